// The client information tab's limits and state buttons: the values behind the limits, the
// status updates a limit change sends and their refusal, the limit dialog, and the state
// buttons' updates and answers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "account/client_info/client_limit_setting_dlg.h"
#include "account/client_info_option_popups.h"
#include "client_info_view_fixture.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using V = CClientInfoView;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

using Amounts = V::LimitAmounts;

// EditClientLimit normally runs a modal dialog. Here a function stands in for it, so the call
// returns at once: Typed sets the answer, the opened fields keep what the view handed over, and
// Updates counts what went out. Call Typed before each EditClientLimit whose answer matters.
class ClientLimitTest : public ClientInfoViewTest {
 protected:
  // The limit dialog answers "Update" with `typed`, and keeps what it was given.
  void Typed(Amounts typed, bool update = true) {
    // The function outlives this call, so the answer is captured by value; only the fixture itself
    // is captured by pointer.
    view_->SetLimitDialogForTesting([this, typed, update](int mode, bool read_only, Amounts& amounts) {
      opened_mode = mode;
      opened_read_only = read_only;
      // The copy has to come before the next line, which overwrites the view's values with the
      // typed ones.
      opened = amounts;
      amounts = typed;
      return update;
    });
  }
  // The vector is allocated for each call and this side keeps no pointer to it, so the handler is
  // the one that has to free it.
  void AnswerValues(std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream> items) {
    view_->OnClientValuesList(new std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>(std::move(items)));
  }
  // Credit comes before margin in the arguments: Value("HKD", 100, 200) is a credit limit of 100
  // and a margin limit of 200.
  static tagCLIENT_VALUES_LIST_RSP::_ItemDataStream Value(const char* currency, double credit, double margin) {
    tagCLIENT_VALUES_LIST_RSP::_ItemDataStream item;
    std::strcpy(item.Currency, currency);
    item.CreditLimit = credit;
    item.MaxMarginLimit = margin;
    return item;
  }
  // Counts the status updates of account A1 that contain every given fragment, so an empty list
  // counts them all. The count runs over the whole test, not from the last call.
  int Updates(const std::vector<std::string>& parts) {
    std::vector<std::string> all = {"<CLIENT_STATUS_UPDATE", "AccountID=\"A1\"", "RequestBy=\"trader01\""};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }

  // -1 is a mode the dialog is not opened with in these tests, so finding it afterwards proves
  // that the dialog stayed closed.
  int opened_mode = -1;
  bool opened_read_only = false;
  Amounts opened;
};

TEST_F(ClientLimitTest, AShownMarketAsksForBothValueTypes) {
  LoadMarkets({{.type = "EO"}});
  EXPECT_EQ(1, Sent({"<CLIENT_VALUES_LIST", "AccountID=\"A1\"", "ValueType=\"1\"", "MarginAccountType=\"1\""}));
  EXPECT_EQ(1, Sent({"<CLIENT_VALUES_LIST", "ValueType=\"2\"", "Exchange=\"HKF\""}));
  // The requests add up over the test: the 2 expected below are the two EO ones, so a request by
  // GFIO would make it 3.
  view_->OnKindGFIO();
  EXPECT_EQ(2, Sent({"<CLIENT_VALUES_LIST"})) << "GFIO asks for none";
}

TEST_F(ClientLimitTest, ValuesKeepTheirNumbersAndTheTotalIsTheShownMargin) {
  LoadMarkets({{.margin = 1234567.5}});
  // DBL_MAX marks a limit that is not set, and such an entry is left out instead of being kept as
  // a number. So USD is missing from the credit limits and CNY from the margin limits. The total
  // is not in the answer at all; it comes from the market's own margin.
  AnswerValues({Value("HKD", 100, 200), Value("USD", DBL_MAX, 300), Value("CNY", 50, DBL_MAX)});
  EXPECT_EQ((std::map<std::string, double>{{"HKD", 100}, {"CNY", 50}}), view_->GetCreditLimits());
  EXPECT_EQ((std::map<std::string, double>{{"HKD", 200}, {"USD", 300}, {"Total (HKD)", 1234567.5}}),
            view_->GetMarginLimits());
}

// Column 2 edits the margin and column 4 the credit; together with the market they choose the
// mode, 1 and 2 for FIO, 3 and 4 for EO. Only the margin modes send the total, as action 26. GFIO
// has no limits to edit, so it opens nothing and sends nothing.
TEST_F(ClientLimitTest, ALimitChangeSendsItsUpdatesPerMarket) {
  struct Case {
    const char* type;
    int column;
    int mode;
    std::vector<std::vector<std::string>> updates;
  } const kCases[] = {
      {"FIO",
       2,
       1,
       {{"MarginAccountType=\"0\"", "Action=\"26\"", "LimitValue=\"1000"},
        {"MarginAccountType=\"0\"", "Action=\"13\"", "LimitValue=\"1"},
        {"MarginAccountType=\"3\"", "Action=\"13\"", "LimitValue=\"2"},
        {"MarginAccountType=\"2\"", "Action=\"13\"", "LimitValue=\"3"}}},
      {"FIO",
       4,
       2,
       {{"MarginAccountType=\"0\"", "Action=\"12\"", "LimitValue=\"1"},
        {"MarginAccountType=\"3\"", "Action=\"12\"", "LimitValue=\"2"},
        {"MarginAccountType=\"2\"", "Action=\"12\"", "LimitValue=\"3"}}},
      {"EO",
       2,
       3,
       {{"MarginAccountType=\"1\"", "Action=\"26\"", "LimitValue=\"1000"},
        {"MarginAccountType=\"1\"", "Action=\"13\"", "LimitValue=\"1"},
        {"MarginAccountType=\"4\"", "Action=\"13\"", "LimitValue=\"2"}}},
      {"EO",
       4,
       4,
       {{"MarginAccountType=\"1\"", "Action=\"12\"", "LimitValue=\"1"},
        {"MarginAccountType=\"4\"", "Action=\"12\"", "LimitValue=\"2"}}},
      {"GFIO", 2, -1, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + " column " + std::to_string(c.column));
    view_->ClearData();
    // Updates of the earlier cases are still counted, so each case is measured from here. FIO
    // column 2 must add 4, and FIO column 4 must add 3.
    const int before = Updates({});
    LoadMarkets({{.type = c.type}});
    // Without this reset the GFIO case would see the mode left by the EO case before it, and could
    // not tell that no dialog was opened.
    opened_mode = -1;
    // The amounts are the total, then the HKD one, then the two other currencies. The last one, 3,
    // goes out only for FIO; EO sends just 1 and 2 besides the total.
    Typed({1000, 1, 2, 3});
    view_->EditClientLimit(false, c.column);
    EXPECT_EQ(c.mode, opened_mode);
    EXPECT_EQ(before + static_cast<int>(c.updates.size()), Updates({}));
    // No baseline is needed here because no two rows of the table share both account type and
    // action. A new row that repeats such a pair would count 2. The value fragments have no
    // closing quote, so they match by prefix: 1 also matches 1000, and the action is what tells
    // those two apart.
    for (const auto& update : c.updates) EXPECT_EQ(1, Updates(update)) << update[1];
  }
}

TEST_F(ClientLimitTest, TheDialogOpensWithTheKeptValues) {
  LoadMarkets({{.margin = 5000}});
  AnswerValues({Value("HKD", 10, 20), Value("CNY", 30, 40)});
  // The answer is a cancel, so both openings below can look at the incoming values without
  // changing a limit.
  Typed({}, false);
  view_->EditClientLimit(false, 2);
  EXPECT_EQ(5000, opened.total);
  EXPECT_EQ(20, opened.hkd);
  EXPECT_EQ(40, opened.cny);
  EXPECT_EQ(0, opened.usd) << "an absent currency keeps the dialog's own amount";
  // Column 4 takes its values from the credit limits, so HKD is now 10 where the margin opening
  // gave 20.
  view_->EditClientLimit(true, 4);
  EXPECT_TRUE(opened_read_only);
  EXPECT_EQ(10, opened.hkd);
  EXPECT_EQ(0, Updates({})) << "cancel and read-only send nothing";
}

TEST_F(ClientLimitTest, AReadOnlyUpdateSendsNothingAndStartsNoTimer) {
  LoadMarkets({{}});
  // The dialog answers with an update here, not a cancel, so the read-only flag alone must hold
  // the requests back.
  Typed({1, 2, 3, 4});
  view_->EditClientLimit(true, 2);
  EXPECT_EQ(0, Updates({}));
  // The double-click outside edit mode opens it read-only too.
  view_->SendMessage(WM_CLIENT_INFO_FIRST_ROW_VIEW, V::kClientLimitList, MAKELPARAM(0, 2));
  EXPECT_TRUE(opened_read_only);
  EXPECT_EQ(0, Updates({}));
}

TEST_F(ClientLimitTest, TheValuesAreAskedAgainOnceAfterAChange) {
  LoadMarkets({{}});
  // This fills the credit limits first; otherwise the check that they are emptied at the end would
  // pass without the timer doing anything.
  AnswerValues({Value("HKD", 10, 20)});
  Typed({1, 2, 3, 4});
  view_->EditClientLimit(false, 4);
  // Taken after the edit, so that only the requests caused by the timer count as new.
  const int asked = Sent({"<CLIENT_VALUES_LIST"});
  // The timer message is sent directly, so the test does not wait for the real interval. The two
  // new requests are one for each value type.
  view_->SendMessage(WM_TIMER, V::kClientValuesTimer, 0);
  EXPECT_EQ(asked + 2, Sent({"<CLIENT_VALUES_LIST"}));
  EXPECT_TRUE(view_->GetCreditLimits().empty()) << "emptied until the answer";
}

TEST_F(ClientLimitTest, AChangedLimitShowsAtOnceAndAnAnswerOfAnotherTagChangesNothing) {
  LoadMarkets({{.margin = 1000, .credit = 500}});
  ASSERT_EQ(CString(u"500.00"), Cell(V::kClientLimitList, 0, 4));
  Typed({0, 750000, 2, 3});
  view_->EditClientLimit(false, 4);
  EXPECT_EQ(CString(u"750,000.00"), Cell(V::kClientLimitList, 0, 4));
  // Three credit updates went out for FIO, but just one is kept as pending, because only the HKD
  // amount is shown in the cell and may have to be put back.
  ASSERT_EQ(1u, view_->GetPendingUpdates().size());
  CClientInfoView::Closure closure;
  const auto refused = Failed<CAPI_client_status_updateField>(8301);
  // Tag 1000 belongs to no pending update. The error of the reply is still thrown to the caller,
  // but there is no old text to restore.
  EXPECT_EQ(8301, ThrownError([&] { V::OnClientStatusUpdateReply(view_->GetSelf(), refused, 1000, &closure); }))
      << "unknown tag";
  Run(closure);
  EXPECT_EQ(CString(u"750,000.00"), Cell(V::kClientLimitList, 0, 4)) << "another tag changes nothing";
}

// The new text is shown before the server answers, so a refusal has to bring back 500.00. A result
// of 0 is a refusal just like an error, though only the error is thrown.
TEST_F(ClientLimitTest, ARefusedOrFailedLimitRestoresTheOldText) {
  struct Case {
    const char* name;
    bool error;
    int result;
    const char16_t* shown;
  } const kCases[] = {
      {"accepted", false, 1, u"750,000.00"},
      {"result 0", false, 0, u"500.00"},
      {"error", true, 0, u"500.00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty tab, so neither the changed cell nor a pending entry of the
    // case before is carried over.
    view_->ClearData();
    LoadMarkets({{.margin = 1000, .credit = 500}});
    Typed({0, 750000, 2, 3});
    view_->EditClientLimit(false, 4);
    // The pending entry is the HKD credit update, the only one that changes the shown text.
    ASSERT_EQ(1u, view_->GetPendingUpdates().size());
    int tag = -1;
    // The view picks the tag itself, so the test looks for it by trying the numbers from 1 to 99.
    // With exactly one entry pending, the first hit is the right one.
    for (int candidate = 1; candidate < 100 && tag < 0; ++candidate) {
      if (view_->GetPendingUpdates().Holds(candidate)) tag = candidate;
    }
    ASSERT_GT(tag, 0);
    CClientInfoView::Closure closure;
    boost::shared_ptr<CAPITrait> reply;
    if (c.error) {
      reply = Failed<CAPI_client_status_updateField>(8301);
    } else {
      auto* record = new tagCLIENT_STATUS_UPDATE_RSP;
      record->Result = c.result;
      reply = Replied<CAPI_client_status_updateField>(record);
    }
    EXPECT_EQ(c.error ? 8301 : 0,
              ThrownError([&] { V::OnClientStatusUpdateReply(view_->GetSelf(), reply, tag, &closure); }));
    // The cell is checked only after the closure has run, since the reply handler hands its work
    // on the view back through it.
    Run(closure);
    EXPECT_EQ(CString(c.shown), Cell(V::kClientLimitList, 0, 4));
    // The entry is gone after every outcome, accepted or not; a leftover one could still be
    // matched by a later reply.
    EXPECT_EQ(0u, view_->GetPendingUpdates().size());
  }
}

// Odd modes are margin and show the total box; modes 1 and 2 show the USD box, 3 and 4 hide it.
TEST_F(ClientLimitTest, TheDialogShowsItsModeAndRefusesAnAmountThatIsNoNumber) {
  struct Case {
    int mode;
    const char16_t* title;
    bool total_shown;
    bool usd_shown;
  } const kCases[] = {
      {1, u"Client Margin Limit Setting", true, true},
      {2, u"Client Credit Limit Setting", false, true},
      {3, u"Client Margin Limit Setting", true, false},
      {4, u"Client Credit Limit Setting", false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mode);
    CClientLimitSettingDlg dialog(view_);
    dialog.m_nMode = c.mode;
    dialog.m_bReadOnly = 0;
    dialog.SetHkdLimit(1200000);
    CString title;
    CString hkd;
    bool total_shown = false;
    bool usd_shown = false;
    int boxes = 0;
    // Called first for the dialog and then for the message box. The first call enters 12a and
    // posts OK; the dialog refuses it and opens the box, which brings the second call. That one
    // corrects the amount, posts OK again and ends the box, so the dialog then closes with
    // 1200000.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.window == dialog.GetSafeHwnd()) {
        // The controls are read here because they exist only while the dialog is open; after
        // DoModal just the members can be checked.
        dialog.GetDlgItemText(CClientLimitSettingDlg::kTitle, title);
        dialog.GetDlgItemText(CClientLimitSettingDlg::kHkdEdit, hkd);
        total_shown = dialog.GetDlgItem(CClientLimitSettingDlg::kTotalEdit)->IsWindowVisible() != FALSE;
        usd_shown = dialog.GetDlgItem(CClientLimitSettingDlg::kUsdEdit)->IsWindowVisible() != FALSE;
        // A typo first, then the amount with its separators.
        dialog.SetDlgItemText(CClientLimitSettingDlg::kCnyEdit, u"12a");
        // Posted rather than sent, so the dialog handles OK in its own message loop after this
        // function has returned.
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
        return ModalReply::Drive();
      }
      ++boxes;
      dialog.SetDlgItemText(CClientLimitSettingDlg::kCnyEdit, u"1,200,000");
      dialog.PostMessage(WM_COMMAND, IDOK, 0);
      return ModalReply::End(IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(c.title), title);
    EXPECT_EQ(CString(u"1,200,000.00"), hkd);
    EXPECT_EQ(c.total_shown, total_shown);
    EXPECT_EQ(c.usd_shown, usd_shown);
    EXPECT_EQ(1, boxes) << "the typo was refused with a message";
    EXPECT_EQ(1200000, dialog.m_dCny);
    EXPECT_EQ(1200000, dialog.m_dHkd);
  }
}

TEST_F(ClientLimitTest, LimitAmountsAreReadWithoutSeparatorsAndAnEmptyBoxIsZero) {
  struct Case {
    const char16_t* text;
    bool number;
    double amount;
  } const kCases[] = {{u"1,200,000", true, 1200000},
                      {u"", true, 0},
                      {u"  12.5 ", true, 12.5},
                      {u"-3", true, -3},
                      {u"12a", false, 0},
                      {u".", false, 0},
                      {u"1.2.3", false, 0}};
  for (const Case& c : kCases) {
    // Starts at a value that no row expects, so the 0 of the empty box must have been written by
    // the call.
    double amount = -1;
    EXPECT_EQ(c.number, ReadLimitAmount(c.text, amount)) << static_cast<const char*>(CT2A(c.text));
    // The amount is compared only for accepted text; what it holds after a refusal is left open.
    if (c.number) EXPECT_EQ(c.amount, amount);
  }
}

// State buttons ------------------------------------------------------------------------------------

TEST_F(ClientLimitTest, EachStateButtonSendsItsChange) {
  struct Case {
    UINT button;
    std::vector<std::string> request;
  } const kCases[] = {
      {V::kTradeExecMailButton, {"<CLIENT_NOTICE_UPDATE", "AccountID=\"A1\"", "NoticeType=\"3\"", "NotReceive=\"0\""}},
      {V::kClientNoticeButton, {"<CLIENT_NOTICE_UPDATE", "NoticeType=\"0\"", "NotReceive=\"0\""}},
      {V::kNoticeIncludeAeButton, {"<ACCOUNT_NOTICESETTING_UPDATE", "AccountID=\"A1\"", "EnableAEOrder=\"1\""}},
      {V::kEkycButton, {"<ACCOUNT_SETTING_UPDATE", "ActionType=\"EKYC\"", "ActionValue=\"1\""}},
      {V::kAccountActiveButton, {"<ACCOUNT_INFORMATION_UPDATE", "AccountType=\"FIO\"", "Status=\"0\""}},
  };
  // Status 1 makes the account active, so its button goes from 1 to 0 while the others go from 0
  // to 1.
  LoadMarkets({{.status = 1}});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.button);
    view_->SendMessage(WM_CLIENT_INFO_STATE_PICKED, 0, c.button);
    EXPECT_EQ(1, Sent(c.request));
    // The value flips as soon as the state is picked, before any answer; the caption shows
    // PROCESSING meanwhile.
    EXPECT_EQ(CString(u"PROCESSING"), Caption(c.button));
    EXPECT_EQ(c.button == V::kAccountActiveButton ? 0 : 1, view_->GetStateValue(c.button)) << "flipped once";
  }
}

TEST_F(ClientLimitTest, APressOpensTheOtherStateUnlessAChangeIsOnItsWay) {
  // The state starts as off, so the popup must offer a single row, ON.
  view_->SetTradeExecMailState(true, 0);
  ColorSetButton& button = view_->GetStateButton(V::kTradeExecMailButton);
  const auto press = [&] {
    view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kTradeExecMailButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    DocumentHost::Pump();
  };
  press();
  ASSERT_NE(nullptr, button.GetPopup());
  EXPECT_TRUE(button.GetPopup()->IsWindowVisible());
  ASSERT_EQ(1, button.GetPopup()->GetRowCount());
  EXPECT_EQ(CString(u"ON"), button.GetPopup()->GetRowText(0));
  // Hidden first, since a popup still open from the first press would spoil the last check.
  button.GetPopup()->ShowWindow(SW_HIDE);
  // Puts the button into PROCESSING without an answer, the condition in which the next press must
  // do nothing.
  view_->OnStateButtonToggled(V::kTradeExecMailButton);
  press();
  EXPECT_FALSE(button.GetPopup()->IsWindowVisible()) << "PROCESSING takes no second change";
}

TEST_F(ClientLimitTest, AStateUpdateThatFailsFlipsBack) {
  struct Case {
    const char* name;
    bool error;
    int result;
    int value;
  } const kCases[] = {{"accepted", false, 1, 1}, {"result 0", false, 0, 0}, {"error", true, 0, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Back to off for each case. The toggle below then makes it 1 at once, so an accepted update
    // keeps 1 and both failures must return it to 0.
    view_->SetTradeExecMailState(true, 0);
    view_->OnStateButtonToggled(V::kTradeExecMailButton);
    boost::shared_ptr<CAPITrait> reply;
    if (c.error) {
      reply = Failed<CAPI_client_notice_update>(9001);
    } else {
      auto* record = new tag_CLIENT_NOTICE_UPDATE_RSP;
      record->Result = c.result;
      reply = Replied<CAPI_client_notice_update>(record);
    }
    CClientInfoView::Closure closure;
    EXPECT_EQ(c.error ? 9001 : 0,
              ThrownError([&] { V::OnStateUpdateReply(view_->GetSelf(), reply, V::kTradeExecMailButton, &closure); }));
    Run(closure);
    EXPECT_EQ(c.value, view_->GetStateValue(V::kTradeExecMailButton));
    EXPECT_EQ(CString(c.value ? u"ON" : u"OFF"), Caption(V::kTradeExecMailButton));
  }
}

// The result is a set of bits, one for each field the server accepted, and bit 6 is the active
// state. So 1 << 5 is not zero and still refuses this change, which puts the value back to 1.
TEST_F(ClientLimitTest, TheActiveStateRevertsWhenTheServerRefusesIt) {
  struct Case {
    const char* name;
    int result;
    int value;
    const char16_t* caption;
  } const kCases[] = {
      {"bit 6 set", 1 << 6, 0, u"OFF"}, {"bit 6 missing", 1 << 5, 1, u"Active"}, {"error", 0, 1, u"Active"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    view_->ClearData();
    LoadMarkets({{.status = 1}});
    ASSERT_EQ(1, view_->GetStateValue(V::kAccountActiveButton));
    view_->SendActiveStateUpdate();
    int tag = -1;
    for (int candidate = 1; candidate < 200 && tag < 0; ++candidate) {
      if (view_->GetPendingUpdates().Holds(candidate)) tag = candidate;
    }
    ASSERT_GT(tag, 0);
    view_->HandleAccountInformationUpdate(tag, c.result);
    EXPECT_EQ(c.value, view_->GetStateValue(V::kAccountActiveButton));
    EXPECT_EQ(CString(c.caption), Caption(V::kAccountActiveButton));
    // A second answer of the same tag finds nothing.
    view_->HandleAccountInformationUpdate(tag, c.result == 0 ? 1 << 6 : 0);
    // The second answer is the opposite of the first in the accepted case (0) and in the error
    // case (1 << 6), so a tag that was still pending would change the value here.
    EXPECT_EQ(c.value, view_->GetStateValue(V::kAccountActiveButton));
  }
}

// Bit n of the result accepts field n alone: for field 10, 1 << 10 stores 9.00 while 1 << 11
// leaves 1,000.00 in place.
TEST_F(ClientLimitTest, AnInformationUpdateStoresItsFieldOrShowsTheStoredOneAgain) {
  struct Case {
    int bit;
    const char16_t* text;
    int result;
    UINT list;
    int row;
    int column;
    const char16_t* shown;
  } const kCases[] = {
      {8, u"M9", 1 << 8, V::kAccountTypeList, 1, 2, u"M9"},
      {8, u"M9", 0, V::kAccountTypeList, 1, 2, u"M1"},
      {14, u"NEWKEY", 1 << 14, V::kAccountTypeList, 0, 4, u"NEWKEY"},
      {10, u"9.00", 1 << 10, V::kClientLimitList, 0, 2, u"9.00"},
      {10, u"9.00", 1 << 11, V::kClientLimitList, 0, 2, u"1,000.00"},
      {21, u"R2", 1 << 21, V::kClientLimitList, 3, 4, u"R2"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bit);
    view_->ClearData();
    LoadMarkets({{.margin = 1000}});
    // The cell gets the new text first, as an edit would leave it, so that a refusal has something
    // to undo.
    view_->GetList(c.list).SetItemText(c.row, c.column, c.text);
    // Entered by hand under a tag of the test's own choice, so no request has to be sent and no
    // tag searched for.
    view_->GetPendingUpdates().Add(5000, client_info::InfoUpdate{c.bit, V::kFio, c.text});
    view_->HandleAccountInformationUpdate(5000, c.result);
    // The market shown again shows what was stored.
    view_->OnKindEO();
    view_->OnKindFIO();
    EXPECT_EQ(CString(c.shown), Cell(c.list, c.row, c.column));
    EXPECT_EQ(0u, view_->GetPendingUpdates().size());
  }
  // The accepted short key went into the data cache's index too; later tests start clean.
  CCommData::GetInstance()->ClearAccountData();
}

// An accepted margin class and credit limit reach the balance pane of the client's own
// frame: the class text for every market, the limit without its commas for the shown
// market; a refused one reaches nothing.
TEST_F(ClientLimitTest, AnAcceptedMarginClassAndCreditLimitReachTheBalancePane) {
  AccountFrame frame;
  document().SetMainFrame(&frame);
  LoadMarkets({{.margin = 1000}});
  // The credit limit is passed on only for the shown market, so the test depends on FIO being
  // shown.
  ASSERT_EQ(V::kFio, view_->GetMarket());
  const struct {
    int bit;
    const char16_t* text;
    int result;
  } kUpdates[] = {{8, u"MC2", 0}, {8, u"MC2", 1 << 8}, {11, u"1,250,000.5", 0}, {11, u"1,250,000.5", 1 << 11}};
  // Each update gets a tag of its own, counted up from here, so no answer can match an earlier
  // entry.
  int tag = 7000;
  for (const auto& update : kUpdates) {
    // A refusal shows the market again: the person types the class into its cell each time.
    if (update.bit == 8) view_->GetList(V::kAccountTypeList).SetItemText(1, 2, update.text);
    view_->GetPendingUpdates().Add(++tag, client_info::InfoUpdate{update.bit, V::kFio, update.text});
    view_->HandleAccountInformationUpdate(tag, update.result);
  }
  // Two updates were answered for each field, one refused and one accepted, so a single entry in
  // each list shows that the refusals were not passed on.
  EXPECT_EQ(frame.pane.group_texts, (std::vector<CString>{CString(u"MC2")}));
  EXPECT_EQ(frame.pane.market_values, (std::vector<std::pair<double, int>>{{1250000.5, 0}})) << "FIO is market 0";
  // The frame is a local object, and the document must not keep a pointer to it once the test
  // ends.
  document().SetMainFrame(nullptr);
}

// The nature, FIFO and short key the server took reach the account's record in the data
// cache too, and its short-key index; a refused one leaves the record alone.
TEST_F(ClientLimitTest, AcceptedNatureFifoAndShortKeyReachTheDataCache) {
  CCommData* cache = CCommData::GetInstance();
  AccountCache::AccountRecord record;
  testsupport::PutText(record.AccountID, "A1");
  testsupport::PutText(record.ShortKey, "CTM");
  record.AccountNature = 1;
  // The account has to be in the cache before any answer arrives, as the updates change this
  // existing record.
  cache->AddSubAccount(&record);
  LoadMarkets({{.margin = 1000}});
  struct Case {
    int bit;
    UINT control;  // a label, else the account type list's cell
    int row;
    int column;
    const char16_t* text;
    int result;
  } const kCases[] = {
      {2, V::kAccountNature, 0, 0, u"Company", 0},
      {2, V::kAccountNature, 0, 0, u"Company", 1 << 2},
      {7, 0, 0, 2, u"Yes", 1 << 7},
      {14, 0, 0, 4, u"NEWKEY", 0},
      {14, 0, 0, 4, u"NEWKEY", 1 << 14},
  };
  int tag = 6000;
  for (const Case& c : kCases) {
    // A control of 0 means the text belongs in the account type list, at the row and column of the
    // case.
    if (c.control != 0) {
      view_->SetDlgItemText(c.control, c.text);
    } else {
      view_->GetList(V::kAccountTypeList).SetItemText(c.row, c.column, c.text);
    }
    view_->GetPendingUpdates().Add(++tag, client_info::InfoUpdate{c.bit, V::kFio, c.text});
    view_->HandleAccountInformationUpdate(tag, c.result);
    // Looked up again after each answer, so the checks read the record held by the cache and not
    // the local one it was made from.
    const AccountCache::AccountRecord* held = cache->GetAccountDetail("A1");
    ASSERT_NE(nullptr, held);
    const bool taken = c.result != 0;
    SCOPED_TRACE(c.bit);
    // The cache holds the nature as a number: the accepted text Company becomes 3, and a refusal
    // leaves the 1 set above.
    if (c.bit == 2) EXPECT_EQ(taken ? 3 : 1, LoadPacked(*held, &AccountCache::AccountRecord::AccountNature));
    if (c.bit == 7) EXPECT_EQ(1, LoadPacked(*held, &AccountCache::AccountRecord::FIFO));
    if (c.bit == 14) {
      EXPECT_EQ(taken ? "NEWKEY" : "CTM", TextOf(held->ShortKey));
      // The index must follow the record: NEWKEY can be found in it only once the server has
      // accepted the key.
      EXPECT_EQ(taken ? 1u : 0u, cache->GetShortKeyIndex().count("NEWKEY"));
    }
  }
  // The cache is one shared instance, so the account added here would otherwise still be there for
  // later tests.
  cache->ClearAccountData();
}

}  // namespace
}  // namespace account_testing
