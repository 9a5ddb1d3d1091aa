// The auto-reverse tab pane in a test frame, over the test delegate's threads: the list it
// asks for at once, REQUEST's throttle, the boxes that switch every row of a key with one
// update, the refused update that reloads, double clicks by column, the headings, the
// language and font changes the tab passes on, its visitors, the add/update dialog and
// the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "auto_reverse/pane_texts.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/message_map.h"
#include "order_query/client_auto_reverse_pane.h"
#include "order_query/client_auto_reverse_tab.h"
#include "order_query/client_auto_reverse_update_dlg.h"
#include "shared_controls/sel_symbol.h"
#include "tab_pane_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace auto_reverse_pane_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Gives the text as a standard string, which the tests compare with u"" literals.
std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

using order_query_testing::WritePicture;
using TabFrame = order_query_testing::DockingFrame;

// One row of a list reply as AnswerList builds it; enable is 1 for on and 0 for off.
struct Setting {
  const char* exchange;
  const char* account;
  const char* symbol;
  int bid, ask, enable;
};

// Each test starts with the tab docked in a visible frame and the pane's first list request sent
// but unanswered. Requests go no further than sent_, and a test plays the server by answering a
// captured handle through AnswerList or AnswerUpdate.
class AutoReversePaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep the registry files of tests running side by side apart.
    registry_ = testing::TempDir() + "auto_reverse_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"OrderQueryTests";
    app_.SetRegistryKey(u"OrderQueryTests");
    app_.m_bSaveState = FALSE;
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    // Tasks left in the shared grid queue by an earlier test are dropped before this test's GRID
    // thread starts to serve it.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
    testsupport::PutText(detail.Symbol, "ARVS1");
    testsupport::PutText(detail.Exchange, "SEHK");
    // Makes ARVS1 on SEHK a known symbol, which the tests that save a setting rely on; NOSUCH9 is
    // never added.
    CCommData::GetInstance()->AddToSymbolDetailTempMap("ARVS1", &detail);
    frame_ = new TabFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Auto reverse"));
    frame_->SetWindowPos(nullptr, 0, 0, 760, 380, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    tab_ = new CClientAutoReverseTab;
    // The sender must be replaced before Create, because the pane asks for its list while the tab
    // is being set up, and that first request has to land in sent_.
    tab_->GetPane()->GetModelForTesting().SetSenderForTesting(
        [this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(
        tab_->Create(u"Auto Reverse", frame_, CRect(0, 0, 700, 300), TRUE, 44911,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI));
    tab_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(tab_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  // The order matters: work under way is flushed while the tab still exists, the windows go next,
  // then the safe close is waited for, and only after that are the GRID thread and the delegate
  // taken down.
  void TearDown() override {
    if (tab_ != nullptr) {
      std::vector<void*> visitors;
      tab_->GetVistors(visitors);
    }
    delegate_->FlushRoad([] { win32::PumpUntilIdleForTesting(); });
    Settle();
    if (frame_ != nullptr) frame_->DestroyWindow();
    // A docked tab pane deletes itself with its window.
    tab_ = nullptr;
    // The tab's safe close ends with a message to the main window from the REQUEST thread,
    // which must not come while this thread joins it.
    delegate_->FlushSafeClose([] { win32::PumpUntilIdleForTesting(); });
    CCommData::GetInstance()->UpdateSymbolDetailCache("ARVS1");
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    kit_testing::UiTest::TearDown();
    // The language is held in singletons that outlive the fixture, so a test that switched to
    // language 2 would otherwise pass it on to the next one.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }

  CClientAutoReversePane& pane() { return *tab_->GetPane(); }
  CMultipurposeGridListCtrl& list() { return pane().GetListForTesting(); }

  // Until the GRID queue ran what was queued and the window took its rows.
  void Settle() { order_query_testing::SettleGrid(); }

  // Counts list requests since sent_ was last cleared. Without a clear, the one sent during SetUp
  // is included.
  int Lists() const {
    int count = 0;
    for (const Handle& handle : sent_)
      count += boost::dynamic_pointer_cast<CAPI_client_autoreverse_list>(handle) ? 1 : 0;
    return count;
  }
  // Copies the data of the update requests in the order they were sent, skipping list requests.
  std::vector<tagCLIENT_AUTOREVERSE_UPDATE> Updates() const {
    std::vector<tagCLIENT_AUTOREVERSE_UPDATE> updates;
    for (const Handle& handle : sent_) {
      if (auto update = boost::dynamic_pointer_cast<CAPI_client_autoreverse_update>(handle)) {
        updates.push_back(update->GetData());
      }
    }
    return updates;
  }
  // Searches from the newest request back. With false it returns the newest request that is not a
  // list request, whatever its type; an empty handle means there was none, which the callers
  // assert on.
  Handle LastOf(bool list_request) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      const bool is_list = static_cast<bool>(boost::dynamic_pointer_cast<CAPI_client_autoreverse_list>(*it));
      if (is_list == list_request) return *it;
    }
    return Handle();
  }

  // Answers the request given, or the last list request.
  void AnswerList(const std::vector<Setting>& rows, Handle handle = Handle()) {
    auto* reply = new tagCLIENT_AUTOREVERSE_LIST_RSP;
    reply->TotalItem = static_cast<int>(rows.size());
    // The extra zeroed element keeps the array from being empty when there are no rows; TotalItem
    // carries the true count.
    reply->Items = new tagCLIENT_AUTOREVERSE_LIST_RSP::_ItemDataStream[rows.size() + 1]();
    for (size_t i = 0; i < rows.size(); ++i) {
      testsupport::PutText(reply->Items[i].Exchange, rows[i].exchange);
      testsupport::PutText(reply->Items[i].AccountID, rows[i].account);
      testsupport::PutText(reply->Items[i].Symbol, rows[i].symbol);
      reply->Items[i].BidSpread = rows[i].bid;
      reply->Items[i].AskSpread = rows[i].ask;
      reply->Items[i].Enable = rows[i].enable;
    }
    // The default is chosen at the time of the call, so with two lists outstanding it is the newer
    // one that is answered.
    if (!handle) handle = LastOf(true);
    ASSERT_TRUE(handle);
    handle->SetAPIStructPtr(reply);
    order_query_testing::DeliverReply(handle);
    // The rows reach the list through the GRID queue, so a test may read them only after this
    // wait.
    Settle();
  }
  // Answers the newest request that is not a list. Zero delivers an ordinary update reply; another
  // number delivers an error record carrying it, with no reply structure.
  void AnswerUpdate(int error_no) {
    const Handle handle = LastOf(false);
    ASSERT_TRUE(handle);
    if (error_no != 0) {
      auto* error = new error_rsp;
      error->ErrNo = error_no;
      handle->SetRspErrorPtr(error);
    } else {
      handle->SetAPIStructPtr(new tagCLIENT_AUTOREVERSE_UPDATE_RSP);
    }
    order_query_testing::DeliverReply(handle);
    Settle();
  }
  // The first and third rows share exchange, account and symbol, so they are one key shown on two
  // rows, both on. The other two rows are off. A list request must have been sent beforehand,
  // since this answers the last one.
  void LoadFour() {
    AnswerList({{"HKF", "A1", "FUTA4", 0, 1234567, 1},
                {"SEHK", "A2", "ARVS1", 5, 6, 0},
                {"HKF", "A1", "FUTA4", 7, 8, 1},
                {"HKF", "A3", "FUTB4", 1, 2, 0}});
    ASSERT_EQ(list().GetItemCount(), 4);
  }
  // Runs the command update by hand, as the framework would when idle, and then reads the button.
  // Reading the window alone could show a state older than the last change.
  bool RequestEnabled() {
    CCmdUI state;
    state.m_nID = CClientAutoReversePane::kRequest;
    state.m_pOther = pane().GetDlgItem(CClientAutoReversePane::kRequest);
    state.DoUpdate(&pane(), FALSE);
    return pane().GetDlgItem(CClientAutoReversePane::kRequest)->IsWindowEnabled() != FALSE;
  }
  // Returns the first displayed row with this account and symbol, or -1. For A1 and FUTA4 two rows
  // of LoadFour match, and the upper one is returned.
  int RowOf(const char16_t* account, const char16_t* symbol) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      if (list().GetItemText(row, 2) == account && list().GetItemText(row, 3) == symbol) return row;
    }
    return -1;
  }
  // Sends the notification straight to the pane instead of using the mouse, so a row of -1 can
  // stand for a double click below the rows.
  void DoubleClick(int row, int column) {
    NMITEMACTIVATE activate{};
    activate.hdr.hwndFrom = list().GetSafeHwnd();
    activate.hdr.idFrom = CClientAutoReversePane::kList;
    activate.hdr.code = NM_DBLCLK;
    activate.iItem = row;
    activate.iSubItem = column;
    pane().SendMessage(WM_NOTIFY, CClientAutoReversePane::kList, reinterpret_cast<LPARAM>(&activate));
  }
  // Clicks the centre of the cell in column 1, so the list's own mouse handling runs too. The row
  // must exist, or the assertion on its rectangle fails.
  void ClickBox(int row) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // Reads columns 1 to 5 only; column 0 is left out, so index 0 of the result is the heading of
  // the box column.
  std::vector<std::u16string> Headings() {
    std::vector<std::u16string> headings;
    for (int column = 1; column <= 5; ++column) {
      WCHAR text[64] = {};
      LVCOLUMNW column_info{};
      column_info.mask = LVCF_TEXT;
      column_info.pszText = text;
      column_info.cchTextMax = 64;
      list().GetColumn(column, &column_info);
      headings.emplace_back(text);
    }
    return headings;
  }

  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  // Requests in sending order. Tests clear it after loading, so that later counts cover only what
  // their own steps sent.
  std::vector<Handle> sent_;
  // A plain pointer, because an MFC frame window deletes itself when it is destroyed; TearDown
  // calls DestroyWindow and never delete.
  TabFrame* frame_ = nullptr;
  CClientAutoReverseTab* tab_ = nullptr;
};

TEST_F(AutoReversePaneTest, TheListIsAskedForAtOnceAndRequestWaitsForItsAnswerOrTenTicks) {
  base::VirtualTimeForTesting clock;
  // This one request was sent while SetUp created the tab; the test has done nothing yet.
  EXPECT_EQ(Lists(), 1);
  EXPECT_FALSE(pane().GetDlgItem(CClientAutoReversePane::kAccountEdit)->IsWindowEnabled());
  EXPECT_FALSE(pane().GetDlgItem(CClientAutoReversePane::kAccountLabel)->IsWindowEnabled());
  EXPECT_TRUE(pane().IsRequestPending());
  EXPECT_FALSE(RequestEnabled());
  LoadFour();
  EXPECT_FALSE(pane().IsRequestPending()) << "the answer re-enables REQUEST";
  EXPECT_TRUE(RequestEnabled());
  // Column 5 is the ask spread, shown with thousands separators: 1234567 becomes 1,234,567. Both
  // FUTA4 rows match RowOf, so this also needs the row with bid 0 to stand above the one with 7
  // and 8.
  EXPECT_EQ(Text(list().GetItemText(RowOf(u"A1", u"FUTA4"), 5)), u"1,234,567");
  EXPECT_EQ(Text(list().GetItemText(RowOf(u"A1", u"FUTA4"), 4)), u"0");

  pane().SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kRequest, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane().GetDlgItem(CClientAutoReversePane::kRequest)->GetSafeHwnd()));
  EXPECT_EQ(Lists(), 2);
  // Nine ticks leave the request pending and the tenth, sent after the loop, releases the button
  // although no answer came.
  for (int tick = 1; tick < 10; ++tick) {
    pane().SendMessage(WM_TIMER, CClientAutoReversePane::kRequestTimer, 0);
    EXPECT_TRUE(pane().IsRequestPending()) << tick;
  }
  pane().SendMessage(WM_TIMER, CClientAutoReversePane::kRequestTimer, 0);
  EXPECT_FALSE(pane().IsRequestPending()) << "the tenth tick";
  EXPECT_TRUE(RequestEnabled());
  // A tick with the id 7 after the release leaves the pane not pending.
  pane().SendMessage(WM_TIMER, 7, 0);
  EXPECT_FALSE(pane().IsRequestPending());
}

TEST_F(AutoReversePaneTest, ABoxSwitchesEveryRowOfItsKeyWithOneUpdateAndTheListReloads) {
  LoadFour();
  // Drops the request from SetUp, so the single list counted further down can only be the reload.
  sent_.clear();
  ClickBox(RowOf(u"A1", u"FUTA4"));
  const auto updates = Updates();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_STREQ(updates[0].Symbol, "FUTA4");
  EXPECT_STREQ(updates[0].Exchange, "HKF");
  EXPECT_EQ(updates[0].Status, 0) << "switched off";
  // Both A1 rows were loaded as on, so a count of 2 comes from the click alone. It is taken before
  // any answer arrives: the pane changes its rows at once and does not wait for the server.
  int off = 0;
  for (int shown = 0; shown < list().GetItemCount(); ++shown) {
    if (list().GetItemText(shown, 2) == u"A1") off += pane().GetEnableAt(shown) == 0 ? 1 : 0;
  }
  EXPECT_EQ(off, 2) << "both rows of the key";
  AnswerUpdate(0);
  EXPECT_EQ(Lists(), 1) << "the update's answer reloads";
  EXPECT_TRUE(pane().IsRequestPending());
  // The reload has not been answered, so this click must add nothing; the one update still counted
  // is the one from the first click.
  ClickBox(RowOf(u"A2", u"ARVS1"));
  EXPECT_EQ(Updates().size(), 1u) << "a pending reload's boxes send nothing";
}

TEST_F(AutoReversePaneTest, ARefusedUpdateReloadsSoTheBoxShowsTheServersState) {
  LoadFour();
  sent_.clear();
  // The row was loaded as off, so the click asks for status 1 and shows 1 straight away. After the
  // refusal the reloaded list says 0 again, which proves that the shown state is not kept from the
  // click.
  ClickBox(RowOf(u"A2", u"ARVS1"));
  ASSERT_EQ(Updates().size(), 1u);
  EXPECT_EQ(Updates()[0].Status, 1);
  EXPECT_EQ(pane().GetEnableAt(RowOf(u"A2", u"ARVS1")), 1);
  AnswerUpdate(8003);
  ASSERT_EQ(Lists(), 1) << "the refusal reloads the list";
  LoadFour();
  EXPECT_EQ(pane().GetEnableAt(RowOf(u"A2", u"ARVS1")), 0) << "the server's state again";
}

TEST_F(AutoReversePaneTest, ADoubleClickOpensTheDialogOnlyOnTheSymbolAndSpreads) {
  LoadFour();
  const int row = RowOf(u"A2", u"ARVS1");
  std::vector<std::u16string> titles;
  std::vector<CString> symbols;
  // Called for each modal window while it is open, so the dialog can be read here before the
  // IDCANCEL closes it.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    titles.push_back(request.text);
    auto* dialog = DYNAMIC_DOWNCAST(CClientAutoReverseUpdateDlg, CWnd::FromHandle(request.window));
    if (dialog != nullptr) {
      // Copies the controls into the members, so the checks below see what the dialog shows. The
      // values 0 and 5 are those of the ARVS1 row.
      dialog->UpdateData(TRUE);
      symbols.push_back(dialog->m_strSymbol);
      EXPECT_EQ(dialog->m_nEnable, 0);
      EXPECT_EQ(dialog->m_nBidSpread, 5);
    }
    return ModalReply::End(IDCANCEL);
  });
  for (int column : {1, 2}) DoubleClick(row, column);
  EXPECT_TRUE(symbols.empty()) << "the box and the account do nothing";
  for (int column : {3, 4, 5}) DoubleClick(row, column);
  ASSERT_EQ(symbols.size(), 3u);
  EXPECT_EQ(symbols[0], CString(u"ARVS1"));
  // A double click that hits no row must open nothing, even in a column that otherwise opens the
  // dialog.
  DoubleClick(-1, 3);
  EXPECT_EQ(symbols.size(), 3u);
  EXPECT_TRUE(Updates().empty()) << "a cancelled dialog sends nothing";
}

TEST_F(AutoReversePaneTest, AddNewSavesTheDatabasesSymbolAndExchangeAndRefusesAnUnknownSymbol) {
  LoadFour();
  sent_.clear();
  std::vector<std::u16string> boxes;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    // The message boxes appear while the dialog is still being handled below, so this function is
    // entered again for each of them and has to tell the two kinds apart first.
    if (request.kind == win32::ModalKind::kMessageBox) {
      boxes.push_back(request.text);
      return ModalReply::End(IDOK);
    }
    auto* dialog = DYNAMIC_DOWNCAST(CClientAutoReverseUpdateDlg, CWnd::FromHandle(request.window));
    if (dialog == nullptr) return ModalReply::End(IDCANCEL);
    EXPECT_EQ(dialog->m_nEnable, 0) << "a new setting starts off";
    // All three are tried in the same dialog. A refused symbol leaves it open for the next
    // attempt: the empty one and NOSUCH9 each bring a message box, and only ARVS1 is saved.
    for (const char16_t* symbol : {u"", u"NOSUCH9", u"ARVS1"}) {
      dialog->SetDlgItemText(CClientAutoReverseUpdateDlg::kSymbolEdit, symbol);
      // The fraction is cut, not rounded: 12.7 is sent as 12, where rounding would give 13.
      dialog->SetDlgItemText(CClientAutoReverseUpdateDlg::kBidEdit, u"12.7");
      dialog->SetDlgItemText(CClientAutoReverseUpdateDlg::kAskEdit, u"3");
      dialog->CheckDlgButton(CClientAutoReverseUpdateDlg::kEnableBox, BST_CHECKED);
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReverseUpdateDlg::kSave, BN_CLICKED), 0);
    }
    return ModalReply::End(IDOK);
  });
  pane().SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kAddNew, BN_CLICKED), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], u"Invalid symbol : ");
  EXPECT_EQ(boxes[1], u"Invalid symbol : NOSUCH9");
  const auto updates = Updates();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_STREQ(updates[0].Symbol, "ARVS1") << "the database's symbol";
  EXPECT_STREQ(updates[0].Exchange, "SEHK") << "and its exchange";
  EXPECT_EQ(updates[0].BidSpread, 12) << "whole numbers";
  EXPECT_EQ(updates[0].AskSpread, 3);
  EXPECT_EQ(updates[0].Status, 1);
}

TEST_F(AutoReversePaneTest, AnUpdateAnsweredWhileAListIsPendingReloadsAndOnlyTheLatestListShows) {
  LoadFour();
  sent_.clear();
  ClickBox(RowOf(u"A1", u"FUTA4"));
  ASSERT_EQ(Updates().size(), 1u);
  pane().SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kRequest, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane().GetDlgItem(CClientAutoReversePane::kRequest)->GetSafeHwnd()));
  ASSERT_EQ(Lists(), 1);
  // Kept now, because the answer to the update sends a newer list request, and LastOf(true) would
  // then no longer return this one.
  const Handle pending = LastOf(true);
  AnswerUpdate(0);
  ASSERT_EQ(Lists(), 2) << "the update's answer reloads beside the pending list";
  // Without a handle this answers the newer request, so the lists come back in the reverse of the
  // order they were sent.
  AnswerList({{"HKF", "A1", "FUTA4", 0, 1, 0}});
  // The late answer has two rows of other accounts, so showing it would change both the row count
  // and the account checked below.
  AnswerList({{"HKF", "A9", "FUTZ4", 1, 1, 1}, {"HKF", "A8", "FUTZ4", 1, 1, 1}}, pending);
  ASSERT_EQ(list().GetItemCount(), 1) << "the older list, answered last, is not shown";
  EXPECT_EQ(Text(list().GetItemText(0, 2)), u"A1");
  EXPECT_EQ(pane().GetEnableAt(0), 0) << "the server's state after the update";
}

TEST_F(AutoReversePaneTest, TheSelectorsSymbolIsCheckedAgainWhenSaved) {
  LoadFour();
  sent_.clear();
  // The refused symbol comes first, so no update is in sent_ when ARVS1 is picked, and the single
  // update found then belongs to that pass.
  for (const char16_t* picked : {u"NOSUCH9", u"ARVS1"}) {
    std::vector<std::u16string> boxes;
    // Three windows pass through here, nested in each other: the add dialog, the selector opened
    // from it, and a message box if saving is refused.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == win32::ModalKind::kMessageBox) {
        boxes.push_back(request.text);
        return ModalReply::End(IDOK);
      }
      CWnd* window = CWnd::FromHandle(request.window);
      // The selector is known by its symbol tree.
      if (::GetDlgItem(request.window, CSelSymbol::IDC_TREE) != nullptr) {
        window->SetDlgItemText(CSelSymbol::IDC_SYMBOL_EDIT, picked);
        window->SendMessage(WM_COMMAND, MAKEWPARAM(CSelSymbol::IDC_OK, BN_CLICKED), 0);
        // No result is forced here: the OK command sent just above is what ends the selector.
        return ModalReply::Drive();
      }
      auto* dialog = DYNAMIC_DOWNCAST(CClientAutoReverseUpdateDlg, window);
      if (dialog == nullptr) return ModalReply::End(IDCANCEL);
      dialog->SetDlgItemText(CClientAutoReverseUpdateDlg::kBidEdit, u"4");
      dialog->SetDlgItemText(CClientAutoReverseUpdateDlg::kAskEdit, u"5");
      // SendMessage returns only after the selector has opened and closed, so the symbol box can
      // be read on the next lines.
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReverseUpdateDlg::kSymbolButton, BN_CLICKED), 0);
      CString shown;
      dialog->GetDlgItemText(CClientAutoReverseUpdateDlg::kSymbolEdit, shown);
      EXPECT_EQ(Text(shown), picked) << "the selector's symbol in the box";
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReverseUpdateDlg::kSave, BN_CLICKED), 0);
      // Refused, the dialog stays open and the person cancels it; saved, it has ended.
      if (!boxes.empty())
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReverseUpdateDlg::kCancel, BN_CLICKED), 0);
      return ModalReply::Drive();
    });
    pane().SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kAddNew, BN_CLICKED), 0);
    if (std::u16string(picked) == u"NOSUCH9") {
      EXPECT_EQ(boxes, std::vector<std::u16string>{u"Invalid symbol : NOSUCH9"});
      EXPECT_TRUE(Updates().empty());
    } else {
      EXPECT_TRUE(boxes.empty());
      ASSERT_EQ(Updates().size(), 1u);
      EXPECT_STREQ(Updates()[0].Symbol, "ARVS1");
      EXPECT_STREQ(Updates()[0].Exchange, "SEHK") << "the database's exchange";
      EXPECT_EQ(Updates()[0].BidSpread, 4);
    }
  }
}

TEST_F(AutoReversePaneTest, HeadingTextsOfNoneAndOfThreeTokens) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> headings;
  };
  // An empty text leaves the default headings alone. With three tokens for five columns, the first
  // three are replaced, the fourth is blanked and the fifth keeps its default.
  const Case cases[] = {
      {u"", {u"Enable", u"Account ID", u"Symbol", u"Bid Spread", u"Ask Spread"}},
      {u"On|Acct|Sym", {u"On", u"Acct", u"Sym", u"", u"Ask Spread"}},
  };
  for (const Case& test : cases) {
    // Puts the default headings back before each case, so that no case sees what the one before it
    // left.
    order_query::ApplyHeadings(list(), 7113, 5);
    order_query::ApplyHeadingText(list(), test.text, 5);
    EXPECT_EQ(Headings(), test.headings) << CStringA(test.text).GetString();
  }
}

TEST_F(AutoReversePaneTest, HeadingsLanguageFontAndReconnectReachThePaneThroughTheTab) {
  EXPECT_EQ(Headings(),
            (std::vector<std::u16string>{u"Enable", u"Account ID", u"Symbol", u"Bid Spread", u"Ask Spread"}));
  LoadFour();
  // Taken after the load and compared twice below, so a request sent by the reconnect or by the
  // language change would show up as a higher count.
  const int lists = Lists();
  tab_->SendMessage(kWmDataFeedConnected, 0, 0);
  EXPECT_EQ(Lists(), lists) << "a reconnect sends nothing";
  // The configuration and the resource texts are switched first, and then the tab is told, which
  // passes the change on to the pane and its own label.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  tab_->SetLang(2);
  EXPECT_EQ(Headings()[1], u"账户号码");
  CString label;
  ASSERT_TRUE(tab_->GetTabCtrl().GetTabLabel(0, label));
  EXPECT_EQ(Text(label), u"自动反向");
  CString request;
  pane().GetDlgItemText(CClientAutoReversePane::kRequest, request);
  EXPECT_EQ(Text(request), u"查询");
  tab_->SetFont(14);
  EXPECT_EQ(list().GetFont() != nullptr, true);
  std::vector<void*> visitors;
  tab_->GetVistors(visitors);
  ASSERT_GE(visitors.size(), 2u);
  // The model has to be the last visitor, so adding one behind it in the tab or the pane breaks
  // this check.
  EXPECT_EQ(visitors.back(), &pane().GetModelForTesting()) << "the model, after the grid";
  EXPECT_EQ(Lists(), lists) << "a language change sends nothing";
}

TEST_F(AutoReversePaneTest, PicturesOfTheTabWithRowsAndOfTheDialogInEnglishAndSimplifiedChinese) {
  LoadFour();
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    tab_->SetLang(language);
    // Fits the columns again for each language, since the headings differ in width.
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    const std::string suffix = language == 0 ? "en" : "zh_CN";
    WritePicture(frame_->GetSafeHwnd(), "auto_reverse_" + suffix);
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    // A list drawn without its rows and headings would leave too little ink; the threshold guards
    // against a blank picture, not against a wrong one.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
    // Set only inside the responder, so it stays 0 and fails the check at the end if the double
    // click opens no dialog.
    int ink = 0;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      auto* dialog = DYNAMIC_DOWNCAST(CClientAutoReverseUpdateDlg, CWnd::FromHandle(request.window));
      if (dialog == nullptr) return ModalReply::End(IDCANCEL);
      dialog->ShowWindow(SW_SHOW);
      win32::PumpUntilIdleForTesting();
      WritePicture(request.window, "auto_reverse_dialog_" + suffix);
      CRect area;
      dialog->GetClientRect(&area);
      ink = testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(request.window), area);
      return ModalReply::End(IDCANCEL);
    });
    DoubleClick(RowOf(u"A2", u"ARVS1"), 3);
    EXPECT_GT(ink, 200) << language;
  }
}

}  // namespace
}  // namespace auto_reverse_pane_test
