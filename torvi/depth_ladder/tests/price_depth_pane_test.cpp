/*
 * Exercises the five-level depth pane and the account executive's form of it in a host window:
 * symbol rows, cached depth, orders, menus, saved state and the thread that polls. Records go into
 * the process's depth cache through CacheSymbolDepth, PollDepth carries the newer ones into the
 * pane's model, and clicks on the grid end as calls on the recording master or messages to the
 * main window. The cache, settings, language and login account outlive a test, so the fixture
 * resets the settings it uses and counts record stamps from above those already cached.
 */
#include "depth_ladder/price_depth_pane.h"

#include "depth_ladder/ae_price_depth_pane.h"
#include "shared_controls/search_account_edit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_name.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/price_depth_traits.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_list_view.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/recording_master_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "ui/panes/split_child_frame.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
namespace five_ids = five_level_ids;

// The setting and the loaded texts are held in two process-wide objects, so both are changed
// together.
void UseDepthPaneLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

std::string DepthPaneUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// The depth cache is the process's, and other tests leave their records in it: a test's
// stamps count from above every stamp it holds for the symbols here, or a pane that polled a
// left record first would take the test's own for an older one.
long long g_stamp_base = 0;

// Takes the highest stamp now cached for the listed symbols as the base. If HSIF4 was left at 219,
// a test's stamp "100" is stored as 319 and counts as newer. A test that caches depth for a
// further symbol needs that symbol in this list too.
void CountStampsFromTheCache() {
  g_stamp_base = 0;
  for (const char* symbol : {"HSIF4", "HHIF4", "MHIJ4"}) {
    boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> record;
    CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr(symbol, record);
    // A symbol with nothing cached leaves the pointer null and does not raise the base.
    if (record) g_stamp_base = std::max(g_stamp_base, std::atoll(record->TimeStamp));
  }
}

// A depth record of `symbol` in the process's depth cache: bids from `bid` down, asks from
// `bid` + 1 up, quantities 10 and 30 on; `stamp` counts from the test's base.
void CacheSymbolDepth(const char* symbol, const char* stamp, double bid) {
  auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(depth->BroadcastSymbol, symbol);
  std::strcpy(depth->TimeStamp, std::to_string(g_stamp_base + std::atoll(stamp)).c_str());
  depth->Count = 1;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    // For a bid of 17250, level 2 holds bid 17248, ask 17253, and quantities 12 and 32.
    depth->Levels[level] = {bid - level, bid + 1 + level, 10 + level, 30 + level};
  }
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(depth);
}

// The host's main frame, writing down the symbols it is asked to open an advanced pane for.
class DepthPaneMainWindow : public kit_testing::TestHost {
 public:
  // One chart or ticker request as the main window received it. The defaulted comparison lets a
  // whole list of them be checked at once.
  struct Chart {
    UINT message;
    std::string symbol;
    LPARAM period;
    bool operator==(const Chart&) const = default;
  };
  std::vector<std::string> asked;
  std::vector<Chart> charts;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // One range check covers the tick data, tick chart and K-chart messages, so it depends on
    // their ids lying between these two.
    if (message >= five_ids::WM_OPEN_TICK_CHART && message <= five_ids::WM_OPEN_ADV_KCHART) {
      // The main frame reads the symbol as a narrow text.
      charts.push_back({message,
                        wParam != 0 ? win32::WideToMultiByte(reinterpret_cast<const char16_t*>(wParam), CP_ACP) : "",
                        lParam});
      return 0;
    }
    if (message == five_ids::WM_OPEN_ADV_PRICE_DEPTH) {
      EXPECT_EQ(wParam, 0u);
      // Here lParam points to a CString, unlike the chart messages, whose symbol comes as a plain
      // text pointer in wParam.
      asked.push_back(DepthPaneUtf8(*reinterpret_cast<const CString*>(lParam)));
      return 0;
    }
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

// Prepares the process-wide state but leaves opening the pane to the test, so a test can write a
// history or a preference first. View and List dereference pane_ and may be used only between Open
// and Close.
class PriceDepthPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    UseDepthPaneLanguage(0);
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader02");
    // Must run before the test caches anything, or its own records would be counted into the base.
    CountStampsFromTheCache();
    // A pane lists the symbols of the saved history when it opens, so a history left by an earlier
    // run would add rows to the test's.
    ClearHistory();
    ASSERT_TRUE(host_.CreateHost(CSize(900, 420)));
    SetMasterDepth(&master_);
  }
  void TearDown() override {
    // Closing the pane writes its symbols to the history, so this has to come before ClearHistory
    // below. The other way round, the next test would start with this one's symbols.
    Close();
    SetMasterDepth(nullptr);
    CConfigData::GetInstance()->SetOrderCom(0);
    std::memset(CCommData::GetInstance()->GetUserLogin().AccountID, 0, 31);
    ClearHistory();
    kit_testing::UiTest::TearDown();
    UseDepthPaneLanguage(0);
  }
  static void ClearHistory() {
    CSettingsStoreSP store;
    // The reference belongs to the store object above it and is good only as long as that object
    // lives.
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    if (registry.CreateKey(AFXGetRegPath(u"Workspace\\PriceDepth"))) {
      registry.Write(u"PriceDepthSymbolHistory2", u"");
      registry.Write(u"PriceDepthSymbolHistory", u"");
    }
  }
  static void WriteHistory(LPCWSTR key, LPCWSTR value) {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(AFXGetRegPath(u"Workspace\\PriceDepth")));
    // Both values are deleted first, so the pane finds just the form under test.
    registry.DeleteValue(u"PriceDepthSymbolHistory2");
    registry.DeleteValue(u"PriceDepthSymbolHistory");
    ASSERT_TRUE(registry.Write(key, value));
  }
  static CString ReadHistory(LPCWSTR key) {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, TRUE);
    CString value;
    // A key that cannot be opened gives an empty text, so a result of "" does not tell a missing
    // history from an empty one.
    if (registry.Open(AFXGetRegPath(u"Workspace\\PriceDepth"))) registry.Read(key, value);
    return value;
  }
  void Open() {
    pane_ = CreatePriceDepth();
    ASSERT_NE(pane_, nullptr);
    ASSERT_TRUE(pane_->Create(u"Price Depth", &host_, WS_CHILD | WS_VISIBLE, 32887));
    pane_->MoveWindow(0, 0, 900, 420);
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(pane_->GetListView(), nullptr);
  }
  void Close() {
    // Nulling the pointer makes a second call harmless, which matters because TearDown closes
    // again after tests that closed the pane themselves.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }
  CPriceDepthRightPartFormView& View() { return *pane_->GetListView(); }
  depth_ladder::CGetTargetList& List() { return View().GetList(); }
  std::string Cell(int row, int column) { return DepthPaneUtf8(List().GetItemText(row, column)); }
  // Adds through the pane's handler and then pumps, so that work posted by the addition is done
  // before the test looks at the rows.
  void Add(const char* code) {
    pane_->GetHandler()->AddSymbolByCode(code);
    win32::PumpUntilIdleForTesting();
  }
  // HSIF4 and HHIF4 with their cached depth shown. The depth cache is the process's: other
  // tests count on MHIJ4 having none.
  void ShowTwoSymbols() {
    Add("HSIF4");
    Add("HHIF4");
    CacheSymbolDepth("HSIF4", "100", 17250);
    CacheSymbolDepth("HHIF4", "100", 5980);
    // Runs one pass on the test's thread, so the depth is in the model now and not whenever the
    // polling thread next gets to it.
    View().PollDepth();
  }
  // Goes to the list view, the grid's parent. The row and column are taken as given, so a test can
  // also name row -1, a click on no row.
  void DoubleClick(int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = List().GetSafeHwnd();
    notice.hdr.idFrom = five_ids::kList;
    notice.hdr.code = NM_DBLCLK;
    notice.iItem = row;
    notice.iSubItem = column;
    View().SendMessage(WM_NOTIFY, five_ids::kList, reinterpret_cast<LPARAM>(&notice));
  }

  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  testsupport::RecordingMasterForTesting master_;
  CPriceDepthPane* pane_ = nullptr;
};

TEST_F(PriceDepthPaneTest, TheEntryPointsRememberThePaneAndReachItWithAccountChanges) {
  // The answer is 1 here and also with a pane open, so the return value does not tell whether a
  // pane was reached.
  EXPECT_EQ(ChangeClientAccountID(u"B1"), 1) << "no pane open";
  EXPECT_EQ(GetPriceDepthPaneRT(), RUNTIME_CLASS(CPriceDepthPane));
  Open();
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), pane_);
  // A second pane replaces the first; closing the first forgets whichever was remembered.
  auto* second = static_cast<CPriceDepthPane*>(RUNTIME_CLASS(CPriceDepthPane)->CreateObject());
  ASSERT_TRUE(second->Create(u"Second", &host_, WS_CHILD, 32888));
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), second);
  // 21593 leaves the five-level pane as it was.
  pane_->GetHandler()->AddSymbolByCode("HSIF4");
  EXPECT_EQ(ChangeClientAccountID(u"B1"), 1);
  // The listed symbol is unchanged, which is how the test sees that the account change did nothing
  // to this pane.
  EXPECT_EQ(View().ListedCodes(), std::vector<std::string>{"HSIF4"});
  Close();
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), nullptr);
  // The fixture knows only pane_, so the second pane has to be closed by the test.
  second->DestroyWindow();
  win32::PumpUntilIdleForTesting();

  // The advanced pane is asked of the main window, an empty symbol too.
  CWinApp app;
  DepthPaneMainWindow main;
  ASSERT_TRUE(main.CreateHost(CSize(100, 100)));
  // The request goes to the application's main window, which is this recorder and not the
  // fixture's host.
  app.m_pMainWnd = &main;
  DepthLadderModule::CreateAdvPriceDepth(CString(u"HSIF4"));
  DepthLadderModule::CreateAdvPriceDepth(CString());
  // The recorder is a local, so the application must let go of it before it is destroyed. The same
  // line sets up the case without a main window.
  app.m_pMainWnd = nullptr;
  DepthLadderModule::CreateAdvPriceDepth(CString(u"MHIJ4"));  // no main window: nothing
  EXPECT_EQ(main.asked, (std::vector<std::string>{"HSIF4", ""}));
}

TEST_F(PriceDepthPaneTest, EachSymbolTakesAPriceAndAQuantityRowFedByNewerCachedDepthOnly) {
  Open();
  EXPECT_TRUE(View().IsPolling());
  EXPECT_FALSE(pane_->IsSymbolTreeVisable()) << "the tree starts hidden";
  EXPECT_EQ(List().GetColumnCount(), CPriceDepthRightPartFormView::kColumnCount);
  Add("HSIF4");
  Add("MHIJ4");
  Add("HSIF4");
  // Three additions of two different symbols, at two rows each, make 4 rows and not 6.
  EXPECT_EQ(List().GetItemCount(), 4) << "a symbol already listed is not added again";
  CacheSymbolDepth("HSIF4", "100", 17250);
  View().PollDepth();
  win32::PumpUntilIdleForTesting();
  // Even rows hold prices and odd rows quantities. Bids run leftwards from column 8 and asks
  // rightwards from column 10, so column 4 is the fifth bid, 17250 - 4 = 17246 with 14, and column
  // 14 the fifth ask, 17251 + 4 = 17255 with 34. MHIJ4 has no cached depth and shows blank prices.
  struct Case {
    int row, column;
    const char* text;
  } const cells[] = {{0, 2, "HSIF4"}, {1, 2, ""},        {0, 8, "17,250"}, {1, 8, "10"},      {0, 4, "17,246"},
                     {1, 4, "14"},    {0, 10, "17,251"}, {1, 10, "30"},    {0, 14, "17,255"}, {1, 14, "34"},
                     {0, 9, ""},      {2, 2, "MHIJ4"},   {2, 8, ""}};
  for (const Case& c : cells) EXPECT_EQ(Cell(c.row, c.column), c.text) << c.row << "," << c.column;

  // A record with the same stamp is not applied; a later one is.
  CacheSymbolDepth("HSIF4", "100", 17300);
  View().PollDepth();
  // The cached record now says 17300, but its stamp is the one already applied, so the old price
  // stays.
  EXPECT_EQ(Cell(0, 8), "17,250");
  CacheSymbolDepth("HSIF4", "101", 17300);
  View().PollDepth();
  EXPECT_EQ(Cell(0, 8), "17,300");
  EXPECT_EQ(View().GetPriceChangeState(0, 8), 1) << "the best bid rose";

  // The current symbol is the price row of the last selected row.
  List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  // Row 3 is MHIJ4's quantity row, so the symbol is read from row 2 above it, and the selection of
  // row 0 loses.
  EXPECT_EQ(DepthPaneUtf8(View().GetCurrentSymbol()), "MHIJ4");

  // Removing the first block leaves the second; Clear All leaves none.
  View().RemoveRow(1);
  // Row 1 is only the quantity row of HSIF4, yet both rows of the block go.
  EXPECT_EQ(View().ListedCodes(), std::vector<std::string>{"MHIJ4"});
  EXPECT_EQ(List().GetItemCount(), 2);
  View().OnClearAll();
  EXPECT_EQ(List().GetItemCount(), 0);
}

TEST_F(PriceDepthPaneTest, TheSymbolsComeBackFromEitherHistoryAndAreSavedInTheNewOne) {
  // Empty parts, from a doubled comma or a trailing bar, must give no symbol. The saved text is
  // always expected with commas, whichever form was read.
  struct Case {
    const char* name;
    LPCWSTR key;
    LPCWSTR history;
    std::vector<std::string> codes;
    const char* saved;
  } const cases[] = {
      {"two commas in a row", u"PriceDepthSymbolHistory2", u"HSIF4,,MHIJ4", {"HSIF4", "MHIJ4"}, "HSIF4,MHIJ4"},
      {"the older | form", u"PriceDepthSymbolHistory", u"HHIF4|HSIG4|", {"HHIF4", "HSIG4"}, "HHIF4,HSIG4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before Open, since the pane takes its symbols from the history while it is being
    // created.
    WriteHistory(c.key, c.history);
    Open();
    EXPECT_EQ(View().ListedCodes(), c.codes);
    // The closing pane is what saves the history, so the values are read only after this.
    Close();
    EXPECT_EQ(DepthPaneUtf8(ReadHistory(u"PriceDepthSymbolHistory2")), c.saved);
    // In the second case this value held the symbols before. It must read empty now, or the older
    // list would remain beside the new one.
    EXPECT_EQ(DepthPaneUtf8(ReadHistory(u"PriceDepthSymbolHistory")), "");
  }
}

TEST_F(PriceDepthPaneTest, TheConfirmationChoiceFollowsThePreferencesAndTheQuestion) {
  Open();
  EXPECT_EQ(pane_->IsConfirmOrder(), 1);
  // Off in the preferences: "No", and the choice is not the user's.
  CConfigData::GetInstance()->SetOrderCom(1);
  // The preference alone does not reach an open pane. This call makes it read the setting again,
  // here turning the choice to "No" and greying both buttons.
  pane_->OnCustomerSettingChange();
  EXPECT_EQ(pane_->IsConfirmOrder(), 0);
  EXPECT_FALSE(pane_->GetDlgItem(five_ids::kConfirmYes)->IsWindowEnabled());
  EXPECT_FALSE(pane_->GetDlgItem(five_ids::kConfirmNo)->IsWindowEnabled());
  CConfigData::GetInstance()->SetOrderCom(0);
  pane_->OnCustomerSettingChange();
  EXPECT_EQ(pane_->IsConfirmOrder(), 1);
  EXPECT_TRUE(pane_->GetDlgItem(five_ids::kConfirmYes)->IsWindowEnabled());
  EXPECT_TRUE(pane_->GetDlgItem(five_ids::kConfirmNo)->IsWindowEnabled());

  // Choosing "No" asks; cancelling keeps "Yes", confirming keeps "No" until the preferences
  // change again.
  struct Case {
    // The dialog's answer and the choice expected after it, 1 for "Yes" and 0 for "No".
    int answer;
    int confirm;
  } const cases[] = {{IDCANCEL, 1}, {IDOK, 0}};
  for (const Case& c : cases) {
    // A sent command does not move the radio buttons as a real click would, so "No" is checked
    // first and the pane finds the state it would see from the user.
    pane_->CheckRadioButton(five_ids::kConfirmYes, five_ids::kConfirmNo, five_ids::kConfirmNo);
    // The question is modal: SendMessage below returns only once it has been answered, so the
    // answer has to be waiting.
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(c.answer)}));
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(five_ids::kConfirmNo, BN_CLICKED),
                       reinterpret_cast<LPARAM>(pane_->GetDlgItem(five_ids::kConfirmNo)->GetSafeHwnd()));
    EXPECT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(pane_->IsConfirmOrder(), c.confirm) << c.answer;
  }
  // The preference itself has not changed since the user confirmed "No", but being told of a
  // change is enough to bring "Yes" back.
  pane_->OnCustomerSettingChange();
  EXPECT_EQ(pane_->IsConfirmOrder(), 1);
}

TEST_F(PriceDepthPaneTest, AQuantityAboveTheMaximumIsClampedWhenReadAndSaved) {
  Open();
  // Read from the settings instead of written as a number, so the test holds for whatever maximum
  // is configured.
  const int maximum = CConfigData::GetInstance()->GetMaxQty();
  pane_->SetDlgItemInt(five_ids::kQtyEdit, static_cast<UINT>(maximum + 5), FALSE);
  ASSERT_TRUE(pane_->SaveState(u"PriceDepthTest"));
  // Saving also corrects the box: maximum + 5 was typed and the maximum is shown, the same value
  // that goes into the store.
  EXPECT_EQ(static_cast<int>(pane_->GetDlgItemInt(five_ids::kQtyEdit, nullptr, FALSE)), maximum);
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  // The section is built with the default index and id, so that it is the one SaveState wrote to
  // when called with the name alone.
  ASSERT_TRUE(registry.Open(pane_->GetSectionStr(u"PriceDepthTest", -1, static_cast<UINT>(-1))));
  int saved = 0;
  ASSERT_TRUE(registry.Read(u"Qty", saved));
  EXPECT_EQ(saved, maximum);
  CString account;
  ASSERT_TRUE(registry.Read(u"AccountID", account));
  EXPECT_EQ(DepthPaneUtf8(account), "trader02");
}

TEST_F(PriceDepthPaneTest, ADoubleClickOnALevelOpensTheAdvancedOrderAtItsPrice) {
  Open();
  Add("HSIF4");
  Add("MHIJ4");
  CacheSymbolDepth("HSIF4", "100", 17250);
  View().PollDepth();
  // Row 1, column 10 is HSIF4's ask quantity, and its price, 17251, comes from row 0 above. The
  // symbol column, the two columns without a level and a click on no row open nothing. MHIJ4 has
  // no cached record, so its price goes out as DBL_MAX.
  struct Case {
    int row, column;
    const char* call;  // null: nothing
  } const cases[] = {
      {0, 8, "CreateAdvOrderDlg(trader02,HSIF4,17250,-1)"},
      {1, 10, "CreateAdvOrderDlg(trader02,HSIF4,17251,-1)"},  // a quantity cell: the price above it
      {0, 2, nullptr},
      {0, 3, nullptr},
      {0, 9, nullptr},
      {-1, 8, nullptr},
      {2, 8, "CreateAdvOrderDlg(trader02,MHIJ4,1.79769e+308,-1)"},  // no price: none proposed
  };
  for (const Case& c : cases) {
    master_.calls.clear();
    DoubleClick(c.row, c.column);
    EXPECT_EQ(master_.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
        << c.row << "," << c.column;
  }
  SetMasterDepth(nullptr);
  master_.calls.clear();
  // This is the click that opened the dialog in the first case, so the missing master is the one
  // thing that can have stopped it.
  DoubleClick(0, 8);
  EXPECT_TRUE(master_.calls.empty()) << "before the host's services nothing happens";
}

TEST_F(PriceDepthPaneTest, APickInABidColumnSellsAndInAnAskColumnBuysWithThePanesChoices) {
  // Holds the value to hand back to the setter at the end, and it is the reverse of the getter's
  // answer: 0 if the popup is enabled now, 1 if not.
  const int saved_popup = CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0 ? 0 : 1;
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  Open();
  Add("HSIF4");
  CacheSymbolDepth("HSIF4", "100", 17250);
  View().PollDepth();
  pane_->SetDlgItemInt(five_ids::kQtyEdit, 3, FALSE);
  struct Case {
    int column;
    bool confirm;
    const char* call;
  } const cases[] = {{8, true, "EnterOrder(trader02,HSIF4,"}, {10, false, "EnterOrder(trader02,HSIF4,"}};
  for (const Case& c : cases) {
    // The confirmation choice differs between the two cases, so the test can see it arrive in the
    // order call.
    pane_->CheckRadioButton(five_ids::kConfirmYes, five_ids::kConfirmNo,
                            c.confirm ? five_ids::kConfirmYes : five_ids::kConfirmNo);
    // The cast gives null for a column of another kind, and the check below stops the test before
    // the trait is used.
    auto* trait = dynamic_cast<CGridColumnTraitPriceExSubMenu*>(List().GetColumnTrait(c.column));
    ASSERT_NE(trait, nullptr);
    CWnd* popup = trait->OnEditBegin(List(), 0, c.column);
    ASSERT_NE(popup, nullptr);
    popup->ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
    CListPopup& list = *trait->GetPopup();
    // The two lists are laid out in opposite directions: the clicked bid is the last row of its
    // list, the clicked ask the first row of its own.
    const int pick = c.column == 8 ? list.GetRowCount() - 1 : 0;  // the clicked price itself
    CRect bounds;
    ASSERT_TRUE(list.GetList().GetItemRect(pick, &bounds, LVIR_BOUNDS));
    master_.calls.clear();
    win32::ClickForTesting(list.GetList().m_hWnd, bounds.CenterPoint());
    win32::PumpUntilIdleForTesting();
    // Read from the pane instead of assumed, since this test does not set it.
    const int t_plus = pane_->GetTPlusStatus();
    // After the T+ status the bid case ends "17250,3,0,1,0,)": quantity 3, side 0 for a sale,
    // confirmation on. The ask case ends "17251,3,1,0,0,)".
    const std::string expected = std::string(c.call) + std::to_string(t_plus) + "," +
                                 (c.column == 8 ? "17250" : "17251") + ",3," + (c.column == 8 ? "0" : "1") + "," +
                                 (c.confirm ? "1" : "0") + ",0,)";
    EXPECT_EQ(master_.calls, std::vector<std::string>{expected});
  }
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_popup);
}

TEST_F(PriceDepthPaneTest, TheMenuGreysWhatTheClickedRowCannotDo) {
  Open();
  Add("HSIF4");
  Add("MHIJ4");
  const UINT row_actions[] = {five_ids::kCmdAdvancedOrder, five_ids::kCmdRemoveSymbol, five_ids::kCmdTickerData,
                              five_ids::kCmdTickerChart};
  // With two symbols, row 1 belongs to the first block, which can only move down. Rows 2 and 3 are
  // both the second block, which can only move up. A click on no row leaves neither move and none
  // of the row's own commands.
  struct Case {
    int row;
    bool up, down, row_action;
  } const cases[] = {{1, false, true, true}, {2, true, false, true}, {3, true, false, true}, {-1, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<UINT> greyed;
    std::vector<UINT> enabled;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      EXPECT_EQ(request.kind, ModalKind::kPopupMenu);
      for (UINT id :
           {five_ids::kCmdMoveUp, five_ids::kCmdMoveDown, five_ids::kCmdInsertSymbol, five_ids::kCmdToggleTree,
            five_ids::kCmdClearAll, row_actions[0], row_actions[1], row_actions[2], row_actions[3]}) {
        // An id that is not in the menu gives -1, which has the greyed bit set, so a missing entry
        // counts as greyed and fails wherever an enabled one is expected.
        const UINT state = ::GetMenuState(request.menu, id, MF_BYCOMMAND);
        ((state & MF_GRAYED) != 0 ? greyed : enabled).push_back(id);
      }
      // Closes the menu without a choice, so no command runs and each case meets the same two
      // symbols.
      return ModalReply::End(0);
    });
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = List().GetSafeHwnd();
    notice.hdr.idFrom = five_ids::kList;
    notice.hdr.code = NM_RCLICK;
    notice.iItem = c.row;
    notice.iSubItem = 8;
    View().SendMessage(WM_NOTIFY, five_ids::kList, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(responder.requests().size(), 1u);
    auto is_enabled = [&](UINT id) { return std::find(enabled.begin(), enabled.end(), id) != enabled.end(); };
    EXPECT_EQ(is_enabled(five_ids::kCmdMoveUp), c.up);
    EXPECT_EQ(is_enabled(five_ids::kCmdMoveDown), c.down);
    for (UINT id : row_actions) EXPECT_EQ(is_enabled(id), c.row_action) << id;
    EXPECT_TRUE(is_enabled(five_ids::kCmdInsertSymbol));
    EXPECT_TRUE(is_enabled(five_ids::kCmdToggleTree));
    EXPECT_TRUE(is_enabled(five_ids::kCmdClearAll));
  }
}

TEST_F(PriceDepthPaneTest, TheChartAndTickerCommandsSendTheSelectedSymbolWhole) {
  Open();
  Add("HSIF4");
  Add("MHIJ4");
  // Selects MHIJ4 by its quantity row, so the commands must find the symbol in the row above.
  List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  CWinApp app;
  DepthPaneMainWindow main;
  ASSERT_TRUE(main.CreateHost(CSize(100, 100)));
  app.m_pMainWnd = &main;
  // Sent in the order of the expected list. Ids 1033 and 1041 open the K-chart with periods 1 and
  // 23, and ids 1042 and 1049 the advanced one with periods 1 and 7.
  for (UINT id : {five_ids::kCmdTickerData, five_ids::kCmdTickerChart, 1033u, 1041u, 1042u, 1049u}) {
    View().SendMessage(WM_COMMAND, id, 0);
  }
  app.m_pMainWnd = nullptr;
  const std::vector<DepthPaneMainWindow::Chart> expected = {
      {five_ids::WM_OPEN_TICK_DATA, "MHIJ4", 0},  {five_ids::WM_OPEN_TICK_CHART, "MHIJ4", 0},
      {five_ids::WM_OPEN_KCHART, "MHIJ4", 1},     {five_ids::WM_OPEN_KCHART, "MHIJ4", 23},
      {five_ids::WM_OPEN_ADV_KCHART, "MHIJ4", 1}, {five_ids::WM_OPEN_ADV_KCHART, "MHIJ4", 7}};
  // The text is compared in full, so a symbol cut after its first character would show up as "M".
  EXPECT_EQ(main.charts, expected);
}

TEST_F(PriceDepthPaneTest, TheTreeShowsAndHidesAndItsPicksAddSymbolsOnce) {
  Open();
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(five_ids::kTreeToggle, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(five_ids::kTreeToggle)->GetSafeHwnd()));
  EXPECT_TRUE(pane_->IsSymbolTreeVisable());
  EXPECT_EQ(pane_->IsDlgButtonChecked(five_ids::kTreeToggle), BST_CHECKED);
  CWnd* tree = pane_->GetSplitFrame()->GetLeftPane();
  ASSERT_NE(tree, nullptr);
  SymbolName name;
  name.Symbol = u"HSIG4";
  // The message carries a pointer to the local name. Because it is sent and not posted, the tree
  // has finished with it when the call returns.
  tree->SendMessage(WM_SYMBOL_TREE_PICK, reinterpret_cast<WPARAM>(&name), 0);
  tree->SendMessage(WM_SYMBOL_TREE_PICK, reinterpret_cast<WPARAM>(&name), 0);
  tree->SendMessage(WM_SYMBOL_TREE_PICK, 0, 0);
  // Three picks leave one symbol: the repeated one is already listed, and the null one names
  // nothing.
  EXPECT_EQ(View().ListedCodes(), std::vector<std::string>{"HSIG4"});
  // A drop on the list while the tree is not dragging adds nothing.
  EXPECT_EQ(View().SendMessage(five_ids::WM_DEPTH_LIST_DROP, 0, 0), 0);
  EXPECT_EQ(View().ListedCodes(), std::vector<std::string>{"HSIG4"});
  // The list's own command works on the same tree as the button, so it hides what the button
  // showed.
  View().OnToggleSymbolTree();
  EXPECT_FALSE(pane_->IsSymbolTreeVisable());
}

TEST_F(PriceDepthPaneTest, ClosingWhileThePollingThreadRunsEndsItFirst) {
  for (int round = 0; round < 3; ++round) {
    Open();
    Add("HSIF4");
    Add("HHIF4");
    // Gives the polling thread a run of new records to be busy with when the window closes.
    for (int stamp = 0; stamp < 20; ++stamp) {
      // Round 0 uses stamps 200 to 219, round 1 uses 300 to 319 and so on. The cache keeps the
      // last round's records, and lower stamps would be ignored as old.
      CacheSymbolDepth("HSIF4", std::to_string(200 + round * 100 + stamp).c_str(), 17250 + stamp);
    }
    ASSERT_TRUE(View().IsPolling());
    // Nothing is checked afterwards. The test passes if closing returns each time while polling
    // was still on just before.
    Close();
  }
}

// A pass that returns has every newer cached record in the model, however another thread's
// pass runs beside it.
TEST_F(PriceDepthPaneTest, APassShowsEachNewerRecordWhenItReturnsWhileAnotherPassRuns) {
  Open();
  Add("HSIF4");
  std::atomic<bool> stop{false};
  // A second caller of the same pass, on top of the pane's own polling thread. It uses the view,
  // so it has to be joined before the pane is closed.
  std::thread other([&] {
    while (!stop.load()) View().PollDepth();
  });
  for (int update = 0; update < 300; ++update) {
    // Each update has a higher stamp than the one before, from 1000 to 1299, so every record
    // counts as new.
    CacheSymbolDepth("HSIF4", std::to_string(1000 + update).c_str(), 17000 + update);
    View().PollDepth();
    // Looks at the model and not at the grid, whose repaint comes later. No messages are pumped
    // here, so the value must be there as soon as the pass returns.
    const CPriceDepthMode::Row row = pane_->GetHandler()->GetMode().GetAt(0);
    // Prices run from 17000 to 17299, five digits each, so the comma belongs after the second:
    // 17123 is expected as 17,123.
    const std::string digits = std::to_string(17000 + update);
    ASSERT_EQ(DepthPaneUtf8(row->best_bid.text), digits.substr(0, 2) + "," + digits.substr(2)) << update;
  }
  stop = true;
  other.join();
}

TEST_F(PriceDepthPaneTest, AQuoteRequestAsksForTheLastSelectedSymbolAndSendsOnlyWhenConfirmed) {
  Open();
  Add("HSIF4");
  Add("MHIJ4");
  // Presses the quote button as a sent command, then pumps so that anything it posted is done
  // before the test counts requests.
  auto press = [this] {
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(five_ids::kQuoteRequest, BN_CLICKED),
                       reinterpret_cast<LPARAM>(pane_->GetDlgItem(five_ids::kQuoteRequest)->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
  };
  // Nothing selected: no question, no request; the hidden quote quantity 0 becomes 1.
  pane_->SetDlgItemInt(five_ids::kQuoteQtyEdit, 0, FALSE);
  {
    // With no answers prepared, the check below is that no dialog was asked for at all.
    ScopedModalResponder responder(win32::testing::RespondInTurn({}));
    press();
    EXPECT_TRUE(responder.requests().empty());
  }
  EXPECT_EQ(pane_->GetQuoteQty(), 1);
  List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  // Row 3 was selected first and row 0 after it, yet MHIJ4 is expected: "last" means lowest in the
  // list, not most recently selected.
  List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  // Cancelling comes first, so its expected count of 0 is not mixed up with the request that the
  // confirmed case sends.
  struct Case {
    int answer;
    size_t sent;
  } const cases[] = {{IDCANCEL, 0}, {IDOK, 1}};
  for (const Case& c : cases) {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(c.answer)}));
    press();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(environment_.Sent({"QUOTEREQUEST", "MHIJ4"}).size(), c.sent) << "the last selected row's symbol";
    EXPECT_TRUE(environment_.Sent({"QUOTEREQUEST", "HSIF4"}).empty());
  }
}

// The pane with its tree (empty: the test has no symbol classes) and two symbols, and the pick list of a best bid, in
// English and in simplified Chinese.
TEST_F(PriceDepthPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  const int saved_popup = CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0 ? 0 : 1;
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  Open();
  ShowTwoSymbols();
  pane_->ShowSymbolTree(TRUE);
  for (int language : {0, 2}) {
    UseDepthPaneLanguage(language);
    pane_->SetLang(language);
    win32::PumpUntilIdleForTesting();
    const std::string name = language == 0 ? "en" : "zh_CN";
    // Taken before the pick list is opened, so the popup cannot cover the cells that are checked.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect list;
    List().GetWindowRect(&list);
    pane_->ScreenToClient(&list);
    // The symbol code, the best bid and the best ask of the first symbol.
    for (int column : {2, 8, 10}) {
      CRect cell;
      ASSERT_TRUE(List().GetSubItemRect(0, column, LVIR_BOUNDS, cell));
      cell.OffsetRect(list.left, list.top);
      EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << name << " column " << column;
    }
    // Changing the language must not put the tree back to its hidden starting state.
    EXPECT_TRUE(pane_->IsSymbolTreeVisable());

    auto* trait = dynamic_cast<CGridColumnTraitPriceExSubMenu*>(List().GetColumnTrait(8));
    ASSERT_NE(trait, nullptr);
    // In the second round the list opened in the first may still be there, and opening the same
    // row would only close it. This first call closes it, so that the next builds the list in the
    // new language.
    if (trait->GetCurrentPopupRow() == 0) trait->OnEditBegin(List(), 0, 8);  // the open row again closes it
    CWnd* popup = trait->OnEditBegin(List(), 0, 8);
    ASSERT_NE(popup, nullptr);
    popup->ShowWindow(SW_SHOWNOACTIVATE);
    win32::PumpUntilIdleForTesting();
    const win32::WindowImageForTesting pick = win32::RenderWindowToImageForTesting(popup->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(pick, CRect(0, 0, pick.width, pick.height)), 0) << name << " the pick list";
    for (const auto& [window, part] : {std::pair<HWND, std::string>{pane_->GetSafeHwnd(), "pane"},
                                       std::pair<HWND, std::string>{popup->GetSafeHwnd(), "pick_list"}}) {
      // The process id in the name keeps test processes that run side by side from writing over
      // each other's pictures.
      const std::string path =
          ::testing::TempDir() + "price_depth_" + part + "_" + name + "_" + std::to_string(getpid()) + ".png";
      ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
      std::printf("%s\n", path.c_str());
      // If the variable names a directory, a second copy goes there without the process id, so
      // each run replaces the pictures of the one before.
      if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
        EXPECT_TRUE(win32::RenderWindowToPngForTesting(
            window, std::string(kept) + "/price_depth_" + part + "_" + name + ".png"));
      }
    }
  }
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_popup);
}

// The account executive's pane: orders and order dialogs go to the account in its box, which
// the host's account changes set as they stand and a loaded layout sets to the current account.
class AEPriceDepthPaneTest : public PriceDepthPaneTest {
 protected:
  // Sets ae_ and pane_ to the same object, so the helpers and the closing inherited from the base
  // fixture work on this pane.
  void OpenAE() {
    // Made as the host makes it: by its run-time class's name.
    CRuntimeClass* made_by = CRuntimeClass::FromName(u"CAEPriceDepthPane");
    // An unknown name gives null, and the test then stops here, before CreateObject is called
    // through it.
    ASSERT_EQ(made_by, RUNTIME_CLASS(CAEPriceDepthPane));
    ae_ = static_cast<CAEPriceDepthPane*>(made_by->CreateObject());
    pane_ = ae_;
    ASSERT_TRUE(ae_->Create(u"AE Price Depth", &host_, WS_CHILD | WS_VISIBLE, 32889));
    ae_->MoveWindow(0, 0, 900, 420);
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(ae_->GetListView(), nullptr);
  }
  // Reads what the box shows on the screen, so that it can be compared with the account the pane
  // itself reports.
  std::string BoxText() {
    CString text;
    ae_->GetDlgItem(five_ids::kAccountBox)->GetWindowText(text);
    return DepthPaneUtf8(text);
  }
  CAEPriceDepthPane* ae_ = nullptr;
};

TEST_F(AEPriceDepthPaneTest, OrdersGoToTheAccountInTheBox) {
  OpenAE();
  EXPECT_EQ(ae_->GetDlgTemplateID(), five_ids::kAEPaneTemplate);
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), ae_);
  EXPECT_EQ(ae_->GetAccountBox().GetSafeHwnd(), ae_->GetDlgItem(five_ids::kAccountBox)->GetSafeHwnd());
  Add("HSIF4");
  CacheSymbolDepth("HSIF4", "100", 17250);
  View().PollDepth();
  // Each step's account, then what a double click on the best bid asks of the host.
  struct Case {
    const char* step;
    const char* account;
    const char* call;
  } const cases[] = {
      {"an empty box", "", "CreateAdvOrderDlg(,HSIF4,17250,-1)"},
      {"the host's account change", "C1001", "CreateAdvOrderDlg(C1001,HSIF4,17250,-1)"},
      {"typed into the box", "C3003", "CreateAdvOrderDlg(C3003,HSIF4,17250,-1)"},
  };
  // The steps share one pane and build on each other: the account typed last, C3003, is still in
  // the box for the pick and the save below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    if (std::strcmp(c.step, "the host's account change") == 0) {
      EXPECT_EQ(ChangeClientAccountID(u"C1001"), 1);
    } else if (std::strcmp(c.step, "typed into the box") == 0) {
      // Setting the text stands in for typing, and the pane must take the account from the box the
      // next time it is needed.
      ae_->SetDlgItemText(five_ids::kAccountBox, u"C3003");
    }
    // Set as it stands: the box's filling is not run on it.
    EXPECT_EQ(BoxText(), c.account);
    EXPECT_EQ(DepthPaneUtf8(ae_->GetClientCode()), c.account);
    master_.calls.clear();
    DoubleClick(0, 8);
    EXPECT_EQ(master_.calls, std::vector<std::string>{c.call});
  }

  // A pick in the bid column sells for the box's account.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  ae_->CheckRadioButton(five_ids::kConfirmYes, five_ids::kConfirmNo, five_ids::kConfirmNo);
  auto* trait = dynamic_cast<CGridColumnTraitPriceExSubMenu*>(List().GetColumnTrait(8));
  ASSERT_NE(trait, nullptr);
  CWnd* popup = trait->OnEditBegin(List(), 0, 8);
  ASSERT_NE(popup, nullptr);
  popup->ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  CListPopup& list = *trait->GetPopup();
  CRect bounds;
  // In a bid column's list the clicked price itself is the last row.
  ASSERT_TRUE(list.GetList().GetItemRect(list.GetRowCount() - 1, &bounds, LVIR_BOUNDS));
  master_.calls.clear();
  win32::ClickForTesting(list.GetList().m_hWnd, bounds.CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(master_.calls.size(), 1u);
  // Only the start of the call is compared, which holds the account and the symbol. What follows
  // depends on the T+ status and on the quantity, which this test leaves alone.
  EXPECT_EQ(master_.calls[0].rfind("EnterOrder(C3003,HSIF4,", 0), 0u) << master_.calls[0];

  // Saved with one account, loaded after another became current: the current one.
  ASSERT_TRUE(ae_->SaveState(u"AEPriceDepthTest"));
  {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, TRUE);
    ASSERT_TRUE(registry.Open(ae_->GetSectionStr(u"AEPriceDepthTest", -1, static_cast<UINT>(-1))));
    CString saved;
    ASSERT_TRUE(registry.Read(u"AccountID", saved));
    // The store really holds C3003, so C2002 in the box after the load cannot have come from the
    // saved layout.
    EXPECT_EQ(DepthPaneUtf8(saved), "C3003");
  }
  CCommData::GetInstance()->GetCurAccountID() = "C2002";
  ae_->LoadState(u"AEPriceDepthTest");
  // Clearing it here also prepares the next load, which must find no current account.
  CCommData::GetInstance()->GetCurAccountID().clear();
  EXPECT_EQ(BoxText(), "C2002");
  // No current account: the box keeps what it shows.
  ae_->LoadState(u"AEPriceDepthTest");
  // The layout still says C3003, so an unchanged C2002 shows that the saved account is not used
  // even when there is no current one.
  EXPECT_EQ(DepthPaneUtf8(ae_->GetClientCode()), "C2002");

  // The visitors are the five-level pane's, the list view among them.
  std::vector<void*> visitors;
  ae_->GetVistors(visitors);
  // The list holds untyped pointers, so this compares plain addresses and needs the view's own
  // address.
  EXPECT_NE(std::find(visitors.begin(), visitors.end(), static_cast<void*>(&View())), visitors.end());
}

// The account executive's pane with its account box and two symbols, in English and in
// simplified Chinese.
TEST_F(AEPriceDepthPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  OpenAE();
  ShowTwoSymbols();
  // Puts a text in the account box, so that the box has something to draw when its picture is
  // checked.
  ChangeClientAccountID(u"C1001");
  for (int language : {0, 2}) {
    UseDepthPaneLanguage(language);
    ae_->SetLang(language);
    win32::PumpUntilIdleForTesting();
    const std::string name = language == 0 ? "en" : "zh_CN";
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(ae_->GetSafeHwnd());
    for (UINT id : {five_ids::kAccountLabel, five_ids::kAccountBox, five_ids::kQtyLabel, five_ids::kQuoteRequest}) {
      CRect control;
      ae_->GetDlgItem(id)->GetWindowRect(&control);
      // The control's rectangle comes in screen coordinates, while the picture starts at the
      // pane's own corner.
      ae_->ScreenToClient(&control);
      EXPECT_GT(testsupport::InkInForTesting(image, control), 0) << name << " control " << id;
    }
    CRect list;
    List().GetWindowRect(&list);
    ae_->ScreenToClient(&list);
    CRect cell;
    ASSERT_TRUE(List().GetSubItemRect(0, 8, LVIR_BOUNDS, cell));
    cell.OffsetRect(list.left, list.top);
    EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << name << " the best bid";
    EXPECT_TRUE(ladder_testing::KeepPicture(ae_->GetSafeHwnd(), "ae_price_depth_" + name));
  }
}

// On the virtual clock: depth updates re-fit the columns during the first 120 seconds after
// the row count changed, and later only repaint the rows.
class PriceDepthRefreshTest : public PriceDepthPaneTest {
 protected:
  void SetUp() override {
    // The clock is replaced before the host and the pane are made, and given back only after the
    // base has closed them. Otherwise some of their timers would run on real time.
    time_ = std::make_unique<base::VirtualTimeForTesting>();
    PriceDepthPaneTest::SetUp();
  }
  void TearDown() override {
    PriceDepthPaneTest::TearDown();
    time_.reset();
  }
  // A depth update as the model reports it, and the 100 ms repaint after it.
  void UpdateAndRepaint() {
    View().ArmRefresh();
    win32::PumpUntilIdleForTesting();
    // 150 ms is past the 100 ms repaint timer. It also adds to the time since the row count
    // changed, which the test has to allow for.
    time_->Advance(base::TimeDelta::FromMilliseconds(150));
    win32::PumpUntilIdleForTesting();
  }
  std::unique_ptr<base::VirtualTimeForTesting> time_;
};

TEST_F(PriceDepthRefreshTest, ColumnsAreRefittedOnlyDuringTheFirst120Seconds) {
  Open();
  Add("HSIF4");
  // A width of 5 serves as a marker: a re-fit makes the column wider, while a plain repaint leaves
  // it alone.
  List().SetColumnWidth(3, 5);
  // The repaint comes at about 119.1 seconds after the row was added, still inside the 120.
  time_->Advance(base::TimeDelta::FromSeconds(119));
  UpdateAndRepaint();
  EXPECT_GT(List().GetColumnWidth(3), 5) << "re-fitted";
  List().SetColumnWidth(3, 5);
  // Together with the 150 ms already spent this makes just over 121 seconds, so the next update
  // falls outside the window.
  time_->Advance(base::TimeDelta::FromSeconds(2));
  UpdateAndRepaint();
  EXPECT_EQ(List().GetColumnWidth(3), 5) << "only repainted";
  // Two updates within 100 ms give one repaint: the second finds the timer pending.
  Add("MHIJ4");
  View().ArmRefresh();
  View().ArmRefresh();
  UpdateAndRepaint();
  // The column was still 5 wide, and the second symbol took the rows from 2 to 4. The re-fit
  // therefore shows that the 120 seconds count from the last change of the row count, not from the
  // opening.
  EXPECT_GT(List().GetColumnWidth(3), 5) << "a new row count starts the window again";
}

}  // namespace
