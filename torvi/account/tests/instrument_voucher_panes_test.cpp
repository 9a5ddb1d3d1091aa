// The AE's instrument voucher panes in a test frame, over the test delegate's threads and
// recording broadcasts, driven as the AE drives them: the approval list asked for once and
// filled, clicks on its button cells answered by modal responders, pushes that change rows or
// add them once their account is named; the history's REQUEST with the picked days and the
// typed requester; the tab pane's tabs, language, reconnection and layout; and pictures of
// both tabs in English and simplified Chinese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_window_messages.h"
#include "account/instrument_voucher/instrument_voucher_approval_history_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_tab_pane.h"
#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "instrument_voucher_fixture.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/settings_store.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/account_info_replies.h"
#include "ui/panes/pane_messages.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Closure = InstrumentVoucherApprovalMode::Closure;
using Strings = std::vector<std::string>;

// Hosts the tab pane with its approval and history tabs. Replies and pushes are handed to the
// modes by the helpers below, and each helper settles the grid before it returns, so a test can
// read cells straight after it.
class InstrumentVoucherTabPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override {
    StartHost("instrument_voucher_tabs", 1300, 360);
    // The pane is made through its runtime class, as MFC makes panes dynamically. A class without
    // dynamic creation would give null, which the assertion after the cast catches.
    CObject* made = RUNTIME_CLASS(InstrumentVoucherApprovalTabPane)->CreateObject();
    pane_ = dynamic_cast<InstrumentVoucherApprovalTabPane*>(made);
    ASSERT_NE(nullptr, pane_);
    ASSERT_TRUE(
        pane_->Create(u"INSTRUMENT VOUCHER", frame_, CRect(0, 0, 1280, 330), TRUE, 41901,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    // Grid work does not end with the message queue, so the grid is settled as well before a test
    // looks at it.
    SettleCashVoucherGrid();
  }

  void TearDown() override {
    if (pane_ != nullptr) {
      std::vector<void*> visitors;
      pane_->GetVistors(visitors);
      // The order matters: the road is flushed and the grid settled while the pane is alive, then
      // the window is destroyed, and the messages this causes are pumped before the host stops.
      delegate_->FlushRoad();
      SettleCashVoucherGrid();
      pane_->DestroyWindow();
      pane_ = nullptr;
      win32::PumpUntilIdleForTesting();
    }
    StopHost();
  }

  // These three follow pane_ and are valid only between SetUp and TearDown.
  InstrumentVoucherApprovalPane& approval() { return *pane_->GetApprovalPane(); }
  InstrumentVoucherApprovalHistoryPane& history() { return *pane_->GetHistoryPane(); }
  CMultipurposeGridListCtrl& list() { return approval().GetListForTesting(); }

  // The AE's list as the delivery runs its reply.
  void AnswerList(const std::vector<InstrumentVoucher::ListItem>& rows) {
    // The reply is taken in two steps: OnListRsp reads it and hands back a closure, and running
    // the closure updates the pane. A missing closure would mean that the reply was dropped.
    Closure closure;
    approval().GetMode()->OnListRsp(InstrumentReplied<CAPI_instrumentvoucher_list, instrumentvoucher_list_field>(
                                        InstrumentReply<instrumentvoucher_list_rsp>(rows)),
                                    &closure);
    ASSERT_TRUE(closure);
    closure();
    SettleCashVoucherGrid();
  }
  void LoadPending() {
    // V1 is a pending deposit, V2 a pending withdrawal and V3 a withdrawal already rejected,
    // status 3, so both quantity columns and both button states appear.
    AnswerList({InstrumentListRow("V1", "A1", 1, 500, 1), InstrumentListRow("V2", "A1", 2, 300, 1),
                InstrumentListRow("V3", "A1", 2, 70, 3, "20240302101112")});
  }
  void AnswerHistory(const std::vector<InstrumentVoucher::HistoryItem>& rows) {
    // The history reply takes the same two steps, through its own mode. An empty vector makes a
    // valid reply with a total of 0.
    Closure closure;
    history().GetMode()->OnHistoryListRsp(
        InstrumentReplied<CAPI_instrumentvoucher_history_list, instrumentvoucher_history_list_field>(
            InstrumentReply<instrumentvoucher_history_list_rsp>(rows)),
        &closure);
    ASSERT_TRUE(closure);
    closure();
    SettleCashVoucherGrid();
  }
  // A push of type 40, as the broadcast delivery runs it.
  void Push(const tag_instrumentvoucher_push_rsp& push) {
    // A push alone changes no row. It makes the approval mode ask for the account, and the row
    // follows when AnswerAccount plays the reply.
    delegate_->broadcasts.Deliver("RegInstrumentVoucherPush", "",
                                  boost::make_shared<tag_instrumentvoucher_push_rsp>(push));
    SettleCashVoucherGrid();
  }
  // The account look-up of a pushed voucher answered with `names` (one row each).
  void AnswerAccount(const tag_instrumentvoucher_push_rsp& push, const std::vector<const char*>& names) {
    // The number of names decides the outcome: one name is used for the voucher, while two leave
    // it without a name.
    std::vector<tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream> rows;
    for (const char* name : names) {
      tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream row{};
      std::strcpy(row.AccountID, push.AccountID);
      std::strcpy(row.AccountName, name);
      rows.push_back(row);
    }
    // The voucher waiting for its name is rebuilt from the push and passed in with the answer.
    // That is why a test can add a voucher with this helper alone, without calling Push first.
    auto voucher = boost::make_shared<InstrumentVoucher>();
    voucher->FillFromPush(push);
    Closure closure;
    approval().GetMode()->OnAccountDetailsRsp(
        Replied<CAPI_account_details_list>(InstrumentReply<tagASSOCIATED_ACCOUNT_LIST_RSP>(rows)), voucher, &closure);
    ASSERT_TRUE(closure);
    closure();
    SettleCashVoucherGrid();
  }

  int RowOf(CMultipurposeGridListCtrl& grid, const char* voucher_no, int column = 3) {
    // Rows are looked up by voucher number, so the tests do not depend on where the grid places a
    // new row. Column 3 holds the number in the approval list; -1 means not found.
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Utf8Of(grid.GetItemText(row, column)) == voucher_no) return row;
    }
    return -1;
  }
  std::string Cell(const char* voucher_no, int column) {
    const int row = RowOf(list(), voucher_no);
    // A missing row reads as (none), which keeps it apart from a cell that is there but empty.
    return row < 0 ? "(none)" : Utf8Of(list().GetItemText(row, column));
  }
  void ClickCell(int row, int column) {
    CRect cell;
    // The cell's rectangle is in the list's client coordinates, as the click needs it. The place
    // is worked out anew for each click, since rows and widths may have changed.
    ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // The colour the status column's strategy gives the row.
  COLORREF StatusColour(const char* voucher_no) {
    const auto voucher = approval().GetVoucherAt(RowOf(list(), voucher_no));
    // The value 0x123456 marks a row without a voucher; it equals none of the colours the tests
    // expect.
    return voucher ? InstrumentVoucherStatusColour(voucher->GetStatus()) : 0x123456;
  }
  Strings Labels() {
    Strings labels;
    CMFCTabCtrl& tabs = pane_->GetTabCtrl();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.push_back(Utf8Of(label));
    }
    return labels;
  }
  Strings Headings(CMultipurposeGridListCtrl& grid, int columns) {
    Strings headings;
    // Columns count from 1 here, and column 0 is left out. With columns at 15 the last heading
    // read is that of column 15.
    for (int column = 1; column <= columns; ++column) headings.push_back(Utf8Of(grid.GetColumnHeading(column)));
    return headings;
  }

  InstrumentVoucherApprovalTabPane* pane_ = nullptr;
};

TEST_F(InstrumentVoucherTabPaneTest, OpeningAsksForTheListOnceAndFollowsThePushes) {
  // Creating the pane is enough to send the list request, with both dates empty. The count of 1 is
  // checked again at the end, after pushes and a reconnection.
  EXPECT_EQ(1, Sent({"<INSTRUMENTVOUCHER_LIST", "DateFrom=\"\"", "DateTo=\"\""}));
  EXPECT_EQ(1u, delegate_->broadcasts.CallsOf("RegInstrumentVoucherPush").size());
  EXPECT_EQ(0, Sent({"<INSTRUMENTVOUCHER_HISTORY_LIST"})) << "the history waits for REQUEST";
  EXPECT_EQ((Strings{"INSTRUMENT VOUCHER APPROVAL", "INSTRUMENT VOUCHER HISTORY"}), Labels());
  EXPECT_EQ(1u, pane_->GetTabCtrl().GetTabIcon(0));
  EXPECT_EQ(0u, pane_->GetTabCtrl().GetTabIcon(1));
  LoadPending();
  ASSERT_EQ(3, list().GetItemCount());
  // The first two headings are empty because those columns hold the APPROVE and REJECT buttons.
  EXPECT_EQ((Strings{"", "", "VoucherNo", "Status", "Account ID", "Account Name", "Stock Code", "Withdrawal", "Deposit",
                     "RequestBy", "Date", "App/Rej By", "App/Rej Date Time", "Details", "Remark"}),
            Headings(list(), 15));
  struct Row {
    const char* voucher;
    const char* approve;
    const char* reject;
    const char* status;
    const char* withdrawal;
    const char* deposit;
    const char* decided_at;
  };
  // The type decides the quantity's column: V2, type 2 with 300 shares, fills column 8 and leaves
  // 9 empty, while V1, type 1 with 500, does the reverse. V3 is decided, so its button cells are
  // empty and its digits 20240302101112 show as a date and time.
  for (const Row& r : {Row{"V1", "APPROVE", "REJECT", "Pending", "", "500", ""},
                       Row{"V2", "APPROVE", "REJECT", "Pending", "300", "", ""},
                       Row{"V3", "", "", "Rejected", "70", "", "2024-03-02 10:11:12"}}) {
    EXPECT_EQ(r.approve, Cell(r.voucher, 1)) << r.voucher;
    EXPECT_EQ(r.reject, Cell(r.voucher, 2)) << r.voucher;
    EXPECT_EQ(r.status, Cell(r.voucher, 4)) << r.voucher;
    EXPECT_EQ(r.withdrawal, Cell(r.voucher, 8)) << r.voucher;
    EXPECT_EQ(r.deposit, Cell(r.voucher, 9)) << r.voucher;
    EXPECT_EQ(r.decided_at, Cell(r.voucher, 13)) << r.voucher;
    EXPECT_EQ("Alpha Ltd", Cell(r.voucher, 6));
    EXPECT_EQ("00700", Cell(r.voucher, 7));
    EXPECT_EQ("2024-03-01 09:30:05", Cell(r.voucher, 11));
    EXPECT_EQ("by phone", Cell(r.voucher, 15));
  }
  EXPECT_EQ(RGB(123, 123, 192), StatusColour("V3"));
  // A withdrawal's quantity sits in a pink 3D cell; its deposit cell is the row's own.
  list().FitAllColumns(TRUE);
  // The new column widths must be in place before the picture is taken and the cell rectangles are
  // read, or the two would not match.
  win32::PumpUntilIdleForTesting();
  const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
  CRect withdrawal;
  CRect deposit;
  ASSERT_TRUE(list().GetCellRect(RowOf(list(), "V2"), 8, LVIR_BOUNDS, withdrawal));
  ASSERT_TRUE(list().GetCellRect(RowOf(list(), "V2"), 9, LVIR_BOUNDS, deposit));
  // The pixel lies four in from the left edge, past the 3D border, and at half height.
  EXPECT_EQ(RGB(255, 192, 203), image.PixelAt(withdrawal.left + 4, withdrawal.CenterPoint().y));
  EXPECT_NE(RGB(153, 204, 255), image.PixelAt(deposit.left + 4, deposit.CenterPoint().y));

  // A push of a listed voucher changes its row in place; the name it knew stays.
  Push(InstrumentVoucherPush("V1", "A1", 1, 500, 2));
  // The push of V1 has produced exactly one account request.
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST", "AccountID=\"A1\""}));
  EXPECT_EQ("Pending", Cell("V1", 4)) << "nothing before the account is named";
  // The name in the answer differs from the one in the list on purpose: the row takes the new
  // status, approver and time but must go on showing Alpha Ltd.
  AnswerAccount(InstrumentVoucherPush("V1", "A1", 1, 500, 2), {"Other Name"});
  // Still three rows: the voucher was matched by its number and not added a second time.
  EXPECT_EQ(3, list().GetItemCount());
  EXPECT_EQ("Approved", Cell("V1", 4));
  EXPECT_EQ(RGB(0, 0, 255), StatusColour("V1"));
  EXPECT_EQ("AE02", Cell("V1", 12));
  EXPECT_EQ("2024-03-05 10:11:12", Cell("V1", 13));
  // A decided voucher loses both buttons.
  EXPECT_EQ("", Cell("V1", 1));
  EXPECT_EQ("", Cell("V1", 2));
  EXPECT_EQ("Alpha Ltd", Cell("V1", 6));
  // A new voucher joins once its account query answers, with the one name found.
  AnswerAccount(InstrumentVoucherPush("V9", "A9", 2, 80, 1), {"Nine Ltd"});
  EXPECT_EQ(4, list().GetItemCount());
  EXPECT_EQ("Nine Ltd", Cell("V9", 6));
  // V9 arrives with status 1, so it can be decided at once like a row from the list.
  EXPECT_EQ("APPROVE", Cell("V9", 1));
  // Two accounts found: no name.
  AnswerAccount(InstrumentVoucherPush("V8", "A8", 1, 8, 1), {"One", "Two"});
  EXPECT_EQ("", Cell("V8", 6));
  // A reconnection changes nothing, in either tab.
  pane_->SendMessage(WM_ACCOUNT_RECONNECTED, 0, 0);
  SettleCashVoucherGrid();
  // Five rows are the three loaded, V9 and V8. A list asked for again would show up in the next
  // count as 2.
  EXPECT_EQ(5, list().GetItemCount());
  EXPECT_EQ(1, Sent({"<INSTRUMENTVOUCHER_LIST"}));
  EXPECT_EQ(0, Sent({"<INSTRUMENTVOUCHER_HISTORY_LIST"}));
}

TEST_F(InstrumentVoucherTabPaneTest, AConfirmedDecisionIsSentAndMarkedAndARefusalBringsTheButtonsBack) {
  LoadPending();
  {
    // A rejected voucher has no button to click.
    ScopedModalResponder responder(win32::testing::RespondInTurn({}));
    // With no replies prepared, the test would notice a confirmation that opened for the empty
    // cell.
    ClickCell(RowOf(list(), "V3"), 1);
    EXPECT_TRUE(responder.requests().empty());
  }
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDCANCEL)}));
    // Cancelling the question leaves everything as it was: nothing is sent and the button still
    // reads APPROVE.
    ClickCell(RowOf(list(), "V1"), 1);
    EXPECT_EQ(1u, responder.requests().size());
  }
  SettleCashVoucherGrid();
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE"}));
  EXPECT_EQ("APPROVE", Cell("V1", 1));
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    ClickCell(RowOf(list(), "V2"), 1);
    ASSERT_EQ(1u, responder.requests().size());
  }
  SettleCashVoucherGrid();
  // Approving sends status 2 together with the voucher's own type, here 2 for a withdrawal; the
  // two fields are independent although the numbers agree.
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", "AccountID=\"A1\"", "VoucherNo=\"V2\"",
                     "VoucherType=\"2\"", "VoucherStatus=\"2\""}));
  // The clicked cell shows SENDING and the other one is emptied. The status stays Pending, because
  // sending a decision does not yet decide the voucher.
  EXPECT_EQ("SENDING", Cell("V2", 1));
  EXPECT_EQ("", Cell("V2", 2));
  EXPECT_EQ("Pending", Cell("V2", 4));
  {
    // Neither button acts while the decision is on its way.
    ScopedModalResponder responder(win32::testing::RespondInTurn({}));
    ClickCell(RowOf(list(), "V2"), 1);
    ClickCell(RowOf(list(), "V2"), 2);
    EXPECT_TRUE(responder.requests().empty());
  }
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    // Column 2 is the rejection, which sends status 3. V1 can be decided while V2 is still on its
    // way, so the sending mark belongs to the single row.
    ClickCell(RowOf(list(), "V1"), 2);
  }
  SettleCashVoucherGrid();
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", "VoucherNo=\"V1\"", "VoucherStatus=\"3\""}));
  EXPECT_EQ("", Cell("V1", 1));
  EXPECT_EQ("SENDING", Cell("V1", 2));
  // The server refuses the rejection: the row's buttons come back.
  approval().OnDecisionRefused("V1");
  SettleCashVoucherGrid();
  EXPECT_EQ("APPROVE", Cell("V1", 1));
  EXPECT_EQ("REJECT", Cell("V1", 2));
  // A voucher whose number the decision cannot hold is refused with a message, unsent.
  AnswerAccount(InstrumentVoucherPush("V2345678901234567890", "A1", 1, 5, 1), {"Alpha Ltd"});
  {
    // Two replies are needed: the first answers the confirmation, the second closes the message
    // that follows it.
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK), ModalReply::End(IDOK)}));
    ClickCell(RowOf(list(), "V2345678901234567890"), 1);
    ASSERT_EQ(2u, responder.requests().size());
  }
  SettleCashVoucherGrid();
  // The two requests are those for V2 and V1. The row keeps its button, as no decision is on its
  // way.
  EXPECT_EQ(2, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE"}));
  EXPECT_EQ("APPROVE", Cell("V2345678901234567890", 1));
}

TEST_F(InstrumentVoucherTabPaneTest, TheHistorySendsThePickedDaysAndTheTypedRequesterAndEachAnswerReplacesTheRows) {
  CMultipurposeGridListCtrl& grid = history().GetListForTesting();
  // The history has no button columns, so its columns are numbered differently from the approval
  // list: the quantities are in 5 and 6 here, against 8 and 9 there.
  EXPECT_EQ((Strings{"Status", "Account ID", "Account Name", "Stock Code", "Withdrawal", "Deposit", "Date", "Details",
                     "Request By", "Remark", "App/Rej By", "App/Rej Date Time"}),
            Headings(grid, 12));
  // The history tab must be in front before its edit box can take the focus and its button a
  // click.
  pane_->GetTabCtrl().SetActiveTab(1);
  win32::PumpUntilIdleForTesting();
  history().GetFromPickerForTesting().SetTime(COleDateTime(2024, 3, 1, 0, 0, 0));
  history().GetToPickerForTesting().SetTime(COleDateTime(2024, 3, 31, 0, 0, 0));
  CWnd* edit = history().GetDlgItem(InstrumentVoucherApprovalHistoryPane::kRequestByEdit);
  ASSERT_NE(nullptr, edit);
  edit->SetFocus();
  // The keys are typed in lower case and the box turns them into capitals, so the request below
  // carries AE01.
  win32::TypeTextForTesting(u"ae01");
  win32::PumpUntilIdleForTesting();
  CString typed;
  edit->GetWindowText(typed);
  EXPECT_EQ("AE01", Utf8Of(typed));
  CWnd* button = history().GetDlgItem(InstrumentVoucherApprovalHistoryPane::kRequestButton);
  ASSERT_NE(nullptr, button);
  CRect place;
  button->GetClientRect(&place);
  win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // The days go out as the pickers show them, both ends included as given, with dashes in the
  // year-month-day form.
  EXPECT_EQ(1, Sent({"<INSTRUMENTVOUCHER_HISTORY_LIST", "RequestBy=\"AE01\"", "DateFrom=\"2024-03-01\"",
                     "DateTo=\"2024-03-31\""}));
  AnswerHistory({InstrumentHistoryRow("H1", 2, 40, 3), InstrumentHistoryRow("H2", 1, 15, 2)});
  ASSERT_EQ(2, grid.GetItemCount());
  // The rows keep the order of the reply: row 0 is H1, a rejected withdrawal of 40, and row 1 is
  // H2, an approved deposit of 15. Each has its quantity in one column and nothing in the other.
  EXPECT_EQ("Rejected", Utf8Of(grid.GetItemText(0, 1)));
  EXPECT_EQ("40", Utf8Of(grid.GetItemText(0, 5)));
  EXPECT_EQ("", Utf8Of(grid.GetItemText(0, 6)));
  EXPECT_EQ("15", Utf8Of(grid.GetItemText(1, 6)));
  EXPECT_EQ("2024-03-03 10:11:12", Utf8Of(grid.GetItemText(1, 12)));
  const auto rejected = history().GetVoucherAt(0);
  ASSERT_TRUE(rejected);
  EXPECT_EQ(RGB(123, 123, 192), InstrumentVoucherStatusColour(rejected->GetStatus()));
  // A repeat goes out as it stands; its answer replaces every row.
  win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // Both requests match, so the second click sent the same requester again; the mode does not hold
  // back a repeat.
  EXPECT_EQ(2, Sent({"<INSTRUMENTVOUCHER_HISTORY_LIST", "RequestBy=\"AE01\""}));
  AnswerHistory({InstrumentHistoryRow("H3", 1, 1, 2)});
  // One row where there were two shows that the answer replaced the old rows and was not added to
  // them.
  ASSERT_EQ(1, grid.GetItemCount());
  EXPECT_EQ("Alpha Ltd", Utf8Of(grid.GetItemText(0, 3)));
  // An answer without rows clears the grid and does not leave the previous result standing.
  AnswerHistory({});
  EXPECT_EQ(0, grid.GetItemCount());
}

TEST_F(InstrumentVoucherTabPaneTest, TheLanguageRelabelsTheTabsAndReloadsBothGridsHeadings) {
  // The language in force is changed first, then the message tells the pane, which passes it on to
  // both tabs.
  UseLanguage(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_EQ((Strings{"股票凭证批核", "股票凭证记录"}), Labels());
  EXPECT_EQ("凭证编号", Utf8Of(list().GetColumnHeading(3)));
  // The button columns have no heading in either language.
  EXPECT_EQ("", Utf8Of(list().GetColumnHeading(1)));
  EXPECT_EQ("股票代码", Utf8Of(history().GetListForTesting().GetColumnHeading(4)));
  CString request;
  history().GetDlgItem(InstrumentVoucherApprovalHistoryPane::kRequestButton)->GetWindowText(request);
  // This asks only that the caption is no longer the English one.
  EXPECT_NE("REQUEST", Utf8Of(request));
  // The layout keeps the base's keys under the pane's own section.
  const CString path = AFXGetRegPath(u"Panes", u"Test");
  // A sub-id of -1 adds nothing to the name, while 0x1F is added in lower-case hex right after the
  // index: 3 and 0x1F give 31f.
  EXPECT_EQ(Utf8Of(path + u"CreditSignoffTabDockPane-3"),
            Utf8Of(pane_->GetSectionStr(u"Test", 3, static_cast<UINT>(-1))));
  EXPECT_EQ(Utf8Of(path + u"CreditSignoffTabDockPane-31f"), Utf8Of(pane_->GetSectionStr(u"Test", 3, 0x1F)));
  // The state is saved before it is loaded, so the load has something to find.
  EXPECT_TRUE(pane_->SaveState(u"Test"));
  EXPECT_TRUE(pane_->LoadState(u"Test"));
}

TEST_F(InstrumentVoucherTabPaneTest, PicturesOfBothTabs) {
  LoadPending();
  // V4 brings a fourth status, 4, into the pictures. The push sends the account request and the
  // answer adds the row, so both calls are made.
  Push(InstrumentVoucherPush("V4", "A1", 2, 25, 4));
  AnswerAccount(InstrumentVoucherPush("V4", "A1", 2, 25, 4), {"Alpha Ltd"});
  AnswerHistory({InstrumentHistoryRow("H1", 2, 40, 3), InstrumentHistoryRow("H2", 1, 15, 2)});
  // The rows are loaded once, before the loop, so they must outlast each change of language and
  // tab.
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    for (int tab : {0, 1}) {
      pane_->GetTabCtrl().SetActiveTab(tab);
      win32::PumpUntilIdleForTesting();
      WriteCashVoucherPng(frame_->GetSafeHwnd(), std::string(tab == 0 ? "instrument_approval" : "instrument_history") +
                                                     (language == 0 ? "_en" : "_zh_CN"));
      // The ink is measured in the grid of the tab in front, as the other one is hidden.
      CMultipurposeGridListCtrl& grid = tab == 0 ? list() : history().GetListForTesting();
      const auto image = win32::RenderWindowToImageForTesting(grid.GetSafeHwnd());
      CRect client;
      grid.GetClientRect(&client);
      // More than 400 inked pixels guard against an empty picture; the looks themselves are not
      // compared.
      EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language << " " << tab;
    }
  }
}

}  // namespace
}  // namespace account_testing
