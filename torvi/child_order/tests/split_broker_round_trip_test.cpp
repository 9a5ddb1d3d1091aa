// The split road against the test broker through the real sessions: signed on as trader02,
// the split dialog shows a filled order and its fills and splits a fill 3 to one account and
// 2 to another; signed on as ae01, the approval pane lists both, a further split that a raw
// trade client of trader02 asks for arrives by push, and one is approved and one rejected
// with confirmation, their statuses and colours following the pushes; and in the AE's tab
// pane, a split approved in the first tab is listed by the second after REQUEST and exported
// with the broker's row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "child_order/ae_split_order_tab_pane.h"
#include "child_order/child_order_module.h"
#include "child_order/split_order_approval_pane.h"
#include "child_order/split_order_history_pane.h"
#include "child_order/split_order_pane.h"
#include "common_api/module_messages.h"
#include "common_api/safe_close.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "split_test_support.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/modal_loop.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Handle = boost::shared_ptr<CAPITrait>;
using Closure = boost::function<void()>;

// A main frame that panes can dock to, which both tests need as a parent for the pane they show.
class HostFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    // Returning -1 from the create handler makes the window's creation fail, so Create in the test
    // reports it.
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    // The frame must allow docking before a pane is docked to it.
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

void ClickCell(CGridListCtrlEx& list, int row, int column) {
  CRect cell;
  // A row that does not exist, such as -1, fails here. The assertion leaves just this helper, so
  // the calling test goes on.
  ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  // The click's handlers and the messages they post are worked off before the caller looks at the
  // grid. Answers from the broker may still be on their way, so the tests wait for those with
  // PumpUntil.
  win32::PumpUntilIdleForTesting();
}

// Reads the texts from the top row down, so a whole column can be compared in one check that also
// fixes the number of rows.
std::vector<CString> Column(CGridListCtrlEx& list, int column) {
  std::vector<CString> texts;
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
  return texts;
}

// Runs one client module at a time against one broker. A test signs on as the trader, then as the
// AE, and the order and its splits live on in the broker between the two.
class SplitBrokerRoundTripTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // Both users' devices are made known before the broker starts, since the tests sign on as one
    // and then the other.
    broker_.RegisterDevice(testsupport::kSecondTrader);
    broker_.RegisterDevice(testsupport::kAeUser);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    // Takes the first seeded symbol that has a known class of type 1 and is neither a spread nor
    // inactive, so the tests do not depend on a fixed code.
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      const testbroker::SeedClass* symbol_class = broker_.seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        // The cast drops any fraction, so the order price made from it is a whole number.
        close_ = static_cast<int>(symbol.close);
        break;
      }
    }
    ASSERT_FALSE(symbol_.empty());
  }

  void TearDown() override {
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  void SignOn(const std::string& login, const std::string& password, const std::string& account) {
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    // The old module has to be gone before the new one is built: assigning the new one directly
    // would construct it while the old one still lived.
    module_.reset();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, login, password, account));
    // Set after signing on, when the new module's main window is there to be named.
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
  }

  // Withdraws what is pending for the owners, as a closing pane does.
  void SafeClose(std::vector<void*> visitors) {
    bool closed = false;
    // The close is reported through a callback, so the loop is pumped until it has run. Callers
    // destroy their windows after this returns, not before.
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
  }

  // An order of B1 for 10 that fills 5, then 5.
  std::string FilledOrder() {
    // Comparing the reply text makes a control line the broker did not take fail here, instead of
    // as a missing fill much later.
    EXPECT_EQ("fill-next-order-in-parts: the next new order fills 5 at a time",
              broker_.server().RunControlLine("fill-next-order-in-parts 5"));
    struct Answer {
      bool done = false;
      std::string order_no;
    };
    // Shared with the callback, so it stays alive even if the answer comes after the wait below
    // has given up.
    auto answer = std::make_shared<Answer>();
    auto handle = CAPI_client_order_requestcreate_field::CreateInstance();
    tagCLIENT_ORDER_REQUESTCREATE& order = handle->GetData();
    testsupport::PutText(order.AccountID, "B1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 10;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    // Twice the close: a close of 17000 would send "34000".
    testsupport::PutText(order.Price, std::to_string(close_ * 2));
    testsupport::PutText(order.RequestBy, testsupport::kSecondTrader);
    // The address serves as the owner's identity; the int behind it is never read. It is a member
    // and so outlives the call.
    handle->m_pVistor = &owner_;
    // Works in two steps. The callback reads the order number out of the reply and copies it into
    // a string; the closure it hands back stores the result later, so it needs nothing from the
    // reply by then.
    handle->m_fnCallback = [answer](const Handle& replied, Closure* closure) {
      // Any other kind of reply gives null here and an empty number. The answer still counts as
      // done, so the wait ends and the caller's check for an empty number fails.
      const auto* created = dynamic_cast<const tagCLIENT_ORDER_REQUESTCREATE_RSP*>(replied->m_pAPIStruct);
      const std::string number = created ? std::string(created->OrderNo) : std::string();
      *closure = [answer, number] {
        answer->order_no = number;
        answer->done = true;
      };
    };
    handle->Request();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return answer->done; }));
    // Comes after the broker's answer, so the order is in place when prices move. With 10 ordered
    // and 5 filled at a time, the order ends with two fills.
    broker_.server().StepPrices();
    return answer->order_no;
  }

  // trader02 splits `qty` of the order's fill to the account from a trade client of its own.
  void SplitFromTradeClient(const std::string& order_no, int fill, const char* to, int qty) {
    // A second connection for the same trader, apart from the client module, so the split does not
    // pass through the dialog.
    std::unique_ptr<testsupport::TradeClientForTesting> trader =
        broker_.Connect(testsupport::kSecondTrader, testsupport::kSecondTraderPassword);
    ASSERT_TRUE(trader->LogOn("B1"));
    testsupport::ReplyView fills;
    tagCLIENT_ORDER_LISTEXECUTIONS asked;
    testsupport::PutText(asked.OrderNo, order_no);
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_order_listexecutions(&asked), &fills));
    // The fill is counted from 0, so fill 0 needs at least one execution and fill 1 needs two.
    ASSERT_GT(fills.answer.children().size(), static_cast<size_t>(fill));
    tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW row;
    testsupport::PutText(row.ToAccountID, to);
    row.SplitQty = qty;
    tagCLIENT_ORDERFILL_REQUESTSPLIT split;
    testsupport::PutText(split.AccountID, "B1");
    testsupport::PutText(split.OrderNo, order_no);
    testsupport::PutText(split.TradeNo, fills.answer.children()[static_cast<size_t>(fill)].Get("TradeNo"));
    testsupport::PutText(split.RequestBy, testsupport::kSecondTrader);
    split.RowCount = 1;
    // The request points at the row and does not hold it, so both stay in scope until the reply
    // has come.
    split.Rows = &row;
    testsupport::ReplyView accepted;
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_orderfill_requestsplit(&split), &accepted));
    // A reply that arrived may still be a refusal; RetStatus tells whether the split was taken.
    ASSERT_EQ(accepted.answer.Get("RetStatus"), "1") << accepted.xml;
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  // Declared after the broker and dropped in TearDown, so the client goes while its broker still
  // exists.
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::string symbol_;
  int close_ = 0;
  int owner_ = 0;
};

TEST_F(SplitBrokerRoundTripTest, AClientSplitsAFillAndTheAeApprovesOneSplitAndRejectsAnother) {
  SignOn(testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1");
  const std::string order_no = FilledOrder();
  ASSERT_FALSE(order_no.empty());

  CChildOrderModule* module = CChildOrderModule::GetInstance();
  // Widens the number character by character, which is right for plain ASCII such as an order
  // number.
  module->SplitOrder(CString(std::u16string(order_no.begin(), order_no.end()).c_str()));
  CSplitOrderPane* dialog = module->GetPaneForTesting();
  // The header and the fills are waited for together, because a click on a fill makes sense once
  // both have arrived.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return dialog->GetHeaderListForTesting().GetItemCount() == 1 && dialog->GetFillListForTesting().GetItemCount() == 2;
  }));
  EXPECT_THAT(Column(dialog->GetFillListForTesting(), 5), ::testing::ElementsAre(u"5", u"5"));
  CGridListCtrlEx& rows = dialog->GetArrangementListForTesting();
  ClickCell(dialog->GetFillListForTesting(), 0, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == 1; }));
  // Fills in the last row, then clicks its column 1, which adds a blank row below: the grid grows
  // from one row to two to three, and the last stays empty. 3 and 2 use up the fill's 5.
  for (const auto& [account, qty] : {std::pair<const char16_t*, int>{u"AB01", 3}, {u"AB02", 2}}) {
    const int last = rows.GetItemCount() - 1;
    dialog->OnSetArrangementAccount(last, CString(account));
    dialog->OnSetArrangementSplitQty(last, qty);
    ClickCell(rows, last, 1);
  }
  std::vector<std::vector<CString>> boxes;
  {
    // Answers each box with OK and keeps its texts. Two boxes are expected, and the second carries
    // the result.
    ScopedModalResponder responder([&boxes](const ModalRequest& request) {
      boxes.push_back(split_test::WindowTexts(request.window));
      return ModalReply::End(IDOK);
    });
    // The point lies just inside the button's corner, in the button's own coordinates.
    win32::ClickForTesting(dialog->GetDlgItem(11206)->GetSafeHwnd(), CPoint(5, 5));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return boxes.size() == 2; }));
  }
  EXPECT_TRUE(split_test::HasText(boxes[1], u"SPLIT ORDER SUCCESS"));
  EXPECT_THAT(Column(rows, 3), ::testing::ElementsAre(u"Waiting", u"Waiting", u""));
  // Selecting the fill again shows the server's splits.
  ClickCell(dialog->GetFillListForTesting(), 1, 1);
  // Goes by way of the other fill, so the rows are built anew and not simply left standing. The
  // numbers "1." and "2." then come from the broker, and the blank row for a further split follows
  // them.
  ClickCell(dialog->GetFillListForTesting(), 0, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == 3; }));
  EXPECT_THAT(Column(rows, 2), ::testing::ElementsAre(u"1.", u"2.", u""));
  EXPECT_THAT(Column(rows, 4), ::testing::ElementsAre(u"AB01", u"AB02", u""));
  std::vector<void*> visitors;
  // Gathers the owners whose requests may be pending. They are withdrawn here, because the next
  // SignOn destroys the module.
  module->CloseForExit(visitors);
  SafeClose(visitors);

  // The AE's side.
  SignOn(testsupport::kAeUser, testsupport::kAePassword, "AB01");
  CWinAppEx app;
  app.m_pszAppName = u"SplitTests";
  // Keeps the framework from saving the window layout, so one run cannot influence the next.
  app.m_bSaveState = FALSE;
  // Never deleted by the test: an MFC frame window deletes itself when its window is destroyed.
  auto* frame = new HostFrame;
  app.m_pMainWnd = frame;
  ASSERT_TRUE(frame->Create(nullptr, u"Split approval"));
  // Clicks go to cell rectangles and the list is painted later on, so the frame gets a real size
  // and is shown.
  frame->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  auto* pane = new CSplitOrderApprovalPane;
  ASSERT_TRUE(pane->Create(u"SPLIT APPROVAL", frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0x1F));
  pane->EnableDocking(CBRS_ALIGN_ANY);
  frame->DockPane(pane);
  CMultipurposeGridListCtrl& list = pane->GetListForTesting();
  // The two splits made before the AE signed on come with the list request, not by push.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == 2; }));
  EXPECT_THAT(Column(list, 3), ::testing::Each(CString(u"Waiting")));

  // trader02 splits the second fill from a trade client of its own.
  std::unique_ptr<testsupport::TradeClientForTesting> trader =
      broker_.Connect(testsupport::kSecondTrader, testsupport::kSecondTraderPassword);
  ASSERT_TRUE(trader->LogOn("B1"));
  testsupport::ReplyView fills;
  tagCLIENT_ORDER_LISTEXECUTIONS asked;
  testsupport::PutText(asked.OrderNo, order_no);
  ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_order_listexecutions(&asked), &fills));
  ASSERT_EQ(fills.answer.children().size(), 2u);
  tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW row;
  testsupport::PutText(row.ToAccountID, "AB03");
  row.SplitQty = 1;
  tagCLIENT_ORDERFILL_REQUESTSPLIT split;
  testsupport::PutText(split.AccountID, "B1");
  testsupport::PutText(split.OrderNo, order_no);
  // The second fill has not been split yet, so all 5 of it are free for this split of 1.
  testsupport::PutText(split.TradeNo, fills.answer.children()[1].Get("TradeNo"));
  split.RowCount = 1;
  split.Rows = &row;
  testsupport::ReplyView accepted;
  ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_client_orderfill_requestsplit(&split), &accepted));
  // Nothing was requested again, so the third row can come only from the push: two listed and one
  // new.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == 3; })) << "by push";

  // Looks the row up by its receiving account each time, as an index kept from earlier may be
  // wrong once the list changes. An account not listed gives -1.
  const auto rowOf = [&](const char16_t* to) {
    for (int i = 0; i < list.GetItemCount(); ++i) {
      if (pane->GetSplitOrderApprovalItem(i)->m_strToAccountID == to) return i;
    }
    return -1;
  };
  {
    // Both clicks ask for confirmation, and each box is answered with OK.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
    // Column 1 approves and column 2 rejects.
    ClickCell(list, rowOf(u"AB01"), 1);
    ClickCell(list, rowOf(u"AB03"), 2);
  }
  // The click alone does not settle the status, so both rows are waited for until the broker's
  // word has arrived.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return list.GetItemText(rowOf(u"AB01"), 3) == u"Approved" && list.GetItemText(rowOf(u"AB03"), 3) == u"Rejected";
  }));
  // The row nobody touched must not change with its neighbours.
  EXPECT_EQ(list.GetItemText(rowOf(u"AB02"), 3), CString(u"Waiting"));
  EXPECT_EQ(list.GetItemText(rowOf(u"AB01"), 1), CString()) << "no buttons once handled";

  // A refused approval gives the row its buttons back, and the main frame the error.
  ASSERT_EQ("fail-next-answer: the next SPLIT_ORDER_REQUESTHANDLE is answered with error 8104",
            broker_.server().RunControlLine("fail-next-answer SPLIT_ORDER_REQUESTHANDLE 8104"));
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
    ClickCell(list, rowOf(u"AB02"), 1);
  }
  // The button's text is back once the refusal has been worked off; a row being sent or already
  // handled has none.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemText(rowOf(u"AB02"), 1) == u"APPROVE"; }));
  // The main frame is told the broker's error number, whose text it shows.
  const testsupport::WindowMessageForTesting error{kWmApiError, 8104, 0};
  // Searches all messages received so far, as others may have come before or after the error.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const auto& messages = module_->main_window().messages();
    return std::find(messages.begin(), messages.end(), error) != messages.end();
  }));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return list.GetItemText(rowOf(u"AB02"), 3) == u"Waiting"; }))
      << "the refused row waits again";
  // Index -1 means every row. Clearing the selection keeps highlight colours out of the drawing
  // checked below.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  {
    // Records the drawing calls made while it lives, so the list has to be rendered inside this
    // block.
    win32::ScopedGdiTraceForTesting trace;
    list.Invalidate();
    win32::RenderWindowToImageForTesting(list.GetSafeHwnd());
    // Stays invalid if the text is never drawn, and the comparison with blue then fails.
    COLORREF approved = CLR_INVALID;
    for (const auto& call : trace.calls()) {
      if (call.call.find("'Approved'") != std::string::npos) approved = call.text_color;
    }
    EXPECT_EQ(approved, RGB(0, 0, 255));
  }

  // The order matters: pending requests are withdrawn first, then the window goes, which takes the
  // frame object with it, then the pane is deleted, and last the application drops its pointer to
  // the frame.
  std::vector<void*> pane_visitors;
  pane->GetVistors(pane_visitors);
  SafeClose(pane_visitors);
  frame->DestroyWindow();
  delete pane;
  app.m_pMainWnd = nullptr;
}

TEST_F(SplitBrokerRoundTripTest, ASplitApprovedInTheTabPaneIsListedByItsHistoryAndExported) {
  SignOn(testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1");
  const std::string order_no = FilledOrder();
  ASSERT_FALSE(order_no.empty());
  // Splits 2 of the first fill's 5 before the AE signs on, so the approval tab finds the split in
  // its first list.
  SplitFromTradeClient(order_no, 0, "AB02", 2);

  SignOn(testsupport::kAeUser, testsupport::kAePassword, "AB01");
  CWinAppEx app;
  app.m_pszAppName = u"SplitTests";
  app.m_bSaveState = FALSE;
  auto* frame = new HostFrame;
  app.m_pMainWnd = frame;
  ASSERT_TRUE(frame->Create(nullptr, u"Split tabs"));
  frame->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  // Made as a host makes it: by its run-time class.
  auto* pane = dynamic_cast<AESpiltOrderTabPane*>(RUNTIME_CLASS(AESpiltOrderTabPane)->CreateObject());
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(
      pane->Create(u"Split orders", frame, CRect(0, 0, 1050, 300), TRUE, 0x2B, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
  pane->EnableDocking(CBRS_ALIGN_ANY);
  frame->DockPane(pane);
  CMultipurposeGridListCtrl& waiting = pane->GetApprovalPane()->GetListForTesting();
  // One split was made, so one waiting row is expected.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return waiting.GetItemCount() == 1; }));
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
    ClickCell(waiting, 0, 1);
  }
  // The history is asked for after the approval has come back; asked earlier, the broker might not
  // list the split as handled yet.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return waiting.GetItemText(0, 3) == u"Approved"; }));

  // The history tab, over the days around the approval's.
  pane->GetTabCtrl().SetActiveTab(1);
  SplitOrderAppHistroy& history = *pane->GetHistoryPane();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  // A day on either side keeps the approval inside the range even when the test runs across
  // midnight.
  history.GetDateFromForTesting().SetTime(now - COleDateTimeSpan(1, 0, 0, 0));
  history.GetDateToForTesting().SetTime(now + COleDateTimeSpan(1, 0, 0, 0));
  history.GetDlgItem(11242)->SetWindowText(u"trader02");
  win32::ClickForTesting(history.GetDlgItem(11238)->GetSafeHwnd(), CPoint(5, 5));
  CMultipurposeGridListCtrl& handled = history.GetList();
  // The one split comes back as one row, and the checks below read it by column.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return handled.GetItemCount() == 1; }));
  const CString order(std::u16string(order_no.begin(), order_no.end()).c_str());
  EXPECT_EQ(handled.GetItemText(0, 1), CString(u"Approved"));
  EXPECT_EQ(handled.GetItemText(0, 2), order);
  EXPECT_EQ(handled.GetItemText(0, 6), CString(u"AB02"));
  EXPECT_EQ(handled.GetItemText(0, 19), CString(u"AE01")) << "approved by the AE";

  // The process number in the name keeps test runs side by side from writing to the same file.
  const std::string path = testing::TempDir() + "split_history_" + std::to_string(getpid()) + ".csv";
  {
    // Serves two kinds of modal: a save dialog gets the path, and whatever else the right click
    // opens ends with 11244, the choice that leads to the export.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == win32::ModalKind::kSaveFile)
        return ModalReply::File(std::u16string(path.begin(), path.end()));
      return ModalReply::End(static_cast<INT_PTR>(11244));
    });
    CRect cell;
    ASSERT_TRUE(handled.GetCellRect(0, 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(handled.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  // Binary mode leaves the line ends as written. getline takes off the \n alone, which is why the
  // title is compared with its \r.
  std::ifstream file(path, std::ios::binary);
  std::stringstream csv;
  csv << file.rdbuf();
  // Removed before the checks, so a failing one leaves no file behind; the contents are already in
  // memory.
  std::remove(path.c_str());
  std::string title, heading, row;
  std::getline(csv, title);
  // The heading is read just to get to the third line, the first with data.
  std::getline(csv, heading);
  std::getline(csv, row);
  EXPECT_EQ(title, "Split Order History PART \r");
  // Searching backwards from position 0 can match at the very start alone, so this asks whether
  // the row begins with the status and the order number.
  EXPECT_EQ(row.rfind("Approved," + order_no + ",", 0), 0u) << row;
  // The commas on both sides make it a whole field, not a part of a longer one.
  EXPECT_NE(row.find(",AB02,"), std::string::npos) << row;
  EXPECT_NE(row.find(",trader02,"), std::string::npos) << row;

  std::vector<void*> visitors;
  pane->GetVistors(visitors);
  // Pending requests are withdrawn while the pane still exists, as destroying the frame takes the
  // pane along.
  SafeClose(visitors);
  // The pane deletes itself once its window is gone.
  frame->DestroyWindow();
  app.m_pMainWnd = nullptr;
}

}  // namespace
