// The credit-check resubmission against the broker's credit rules: which boxes an order
// refused with 46 or 51 raises for each reason, what the user's answers resend, and that
// the broker accepts what is resent.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/res_mgr.h"
#include "mfc/c_time.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket_test_support.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// Expected box texts are loaded from the module's own string table, so the cases don't repeat the
// wording and follow it when it changes.
std::u16string Text(UINT id) { return std::u16string(order_ticket::LoadOrderTicketString(id).GetString()); }

// How the user answers one window of the resubmission.
struct Answer {
  // A box is answered with OK or Cancel. The credit check dialog has no cancel answer here: it is
  // confirmed each time.
  enum Kind { kConfirmBox, kCancelBox, kCreditDialog } kind;
  // For a box: a text its statics must hold (its title or body).
  std::u16string shows;
  // For the credit check dialog: the remark and cover quantity typed.
  std::u16string remark = u"";
  // Written into the edit even when empty, so a case that leaves it out confirms the dialog with
  // no cover quantity typed.
  std::u16string cover_qty = u"";
};

struct Case {
  const char* name;
  int company;
  const char* error;
  const char* reason;
  // One answer for each window, in the order the windows open. Run fails when one of them is left
  // unused.
  std::vector<Answer> answers;
  // Parts of the resent request; none when nothing may be resent.
  std::vector<std::string> resent;
  // A resent trigger order expires on the day it is resent.
  bool expires_today = false;
};

// Year, month and day as eight digits, the form in which a resent request's ExpiryDate is
// compared.
std::string TodayDate() { return win32::Utf16ToUtf8(CTime::GetCurrentTime().Format(u"%Y%m%d").GetString()); }

class CreditResubmissionTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }

  // The account must be A1, the one Refuse sets the refusal for. CoverQty is 5 so that a quantity
  // carried over from the order can be told from the 2 typed into the dialog.
  static tagCLIENT_ORDER_REQUESTCREATE Order() {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, "16000");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    order.CoverQty = 5;
    return order;
  }

  // Sets no cover quantity, and the trigger cases accordingly look only at the warning, the
  // comment and the expiry date of what is resent.
  static tagTRIGGER_ORDER_REQUESTCREATE Trigger() {
    tagTRIGGER_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, "16000");
    testsupport::PutText(order.TriggerPrice, "16100");
    order.TriggerType = 12;
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    return order;
  }

  // Tells the test broker how to refuse the account's orders. Error 51 with reason CID:4 gives the
  // control line "credit-check A1 1 51 CID:4".
  void Refuse(const char* error, const char* reason) {
    const std::string line = std::string("credit-check A1 1 ") + error + " " + reason;
    // The position must be 0: the broker's reply has to begin with these words, and finding them
    // further on in some other message would not count.
    ASSERT_EQ(0u, broker_.server().RunControlLine(line).find("credit-check:")) << line;
  }

  static void Script(ModalScript& script, const std::vector<Answer>& answers) {
    for (const Answer& answer : answers) {
      if (answer.kind == Answer::kCreditDialog) {
        // Both lambdas copy the answer, because they run when the window opens, well after this
        // loop has ended.
        script.Then([answer](HWND window, kit_testing::IdleSteps& steps) {
          steps.Then([window, answer] {
            ::SetDlgItemTextW(window, kCreditRemarkEdit, answer.remark.c_str());
            ::SetDlgItemTextW(window, kCreditCoverQtyEdit, answer.cover_qty.c_str());
            ClickButton(window, kCreditConfirm);
          });
        });
        continue;
      }
      // A box needs no steps of its own: End supplies the button's result, and the callback checks
      // that the box's texts hold the expected one.
      script.End(answer.kind == Answer::kConfirmBox ? IDOK : IDCANCEL, [answer](HWND box) {
        EXPECT_NE(std::u16string::npos, StaticTexts(box).find(answer.shows))
            << "a box showing " << std::string(answer.shows.begin(), answer.shows.end());
      });
    }
  }

  // Sends the order, answers its windows and checks what follows.
  void Run(const Case& c, bool trigger) {
    SCOPED_TRACE(c.name);
    ScopedCompanyTypeForTesting company(c.company);
    Refuse(c.error, c.reason);
    const std::string api = trigger ? "TRIGGER_ORDER_REQUESTCREATE" : "CLIENT_ORDER_REQUESTCREATE";
    const int sent_before = Sent(api);
    // Several cases run one after another in the same test and the recorded lists carry over, so
    // each check below compares with the counts taken before this sending.
    const std::size_t inserted_before = reflector_.inserted().size() + reflector_.inserted_triggers().size();
    const std::size_t answered_before = reflector_.answered().size() + reflector_.answered_triggers().size();
    ModalScript script;
    // Must be complete before the order is sent, because the refusal's windows open while the test
    // waits further down and nobody else would answer them.
    Script(script, c.answers);
    const std::string today_before = TodayDate();
    if (trigger) {
      tagTRIGGER_ORDER_REQUESTCREATE order = Trigger();
      sender_.SendTriggerOrder(&order, nullptr);
    } else {
      tagCLIENT_ORDER_REQUESTCREATE order = Order();
      sender_.SendOrder(&order, nullptr);
    }
    ASSERT_TRUE(WaitForSent(sent_before + 1, api));
    // None remaining means that each scripted window came and was answered. Only then is it
    // settled whether the order goes out again.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return script.remaining() == 0; })) << "the boxes never came";
    const std::size_t inserted = reflector_.inserted().size() + reflector_.inserted_triggers().size();
    if (c.resent.empty()) {
      // The first sending is recorded once by itself, so one more than before means that no second
      // order followed.
      EXPECT_EQ(inserted_before + 1, inserted) << "nothing resent";
    } else {
      // One entry for the refused order and one for the resent order make two. A third would mean
      // it had been sent again.
      EXPECT_EQ(inserted_before + 2, inserted) << "resent once";
      // The refusal adds no entry to the answered lists, so the single new one must belong to the
      // resent order.
      ASSERT_TRUE(testsupport::PumpUntil([&] {
        return reflector_.answered().size() + reflector_.answered_triggers().size() == answered_before + 1;
      })) << "the broker accepts what is resent";
      // The resent request is the latest by now, so the parts are looked for in it and not in the
      // refused one.
      const std::string request = LastSent(api);
      for (const std::string& part : c.resent)
        EXPECT_NE(std::string::npos, request.find(part)) << part << "\n" << request;
      if (c.expires_today) {
        // Either side of a midnight the resending may have crossed.
        const std::string before = "ExpiryDate=\"" + today_before + "\"";
        const std::string after = "ExpiryDate=\"" + TodayDate() + "\"";
        EXPECT_TRUE(request.find(before) != std::string::npos || request.find(after) != std::string::npos)
            << before << "\n"
            << request;
      }
    }
    EXPECT_EQ(0, ApiErrors()) << "a credit refusal is no API error";
    // Lifts the refusal again, so that the next case meets only the one its own control line asks
    // for.
    broker_.server().RunControlLine("credit-check A1 off");
  }

  // One object for the whole process, which outlives the fixture. The reflector below is made anew
  // for each test.
  CAdvOrderObj& sender_ = CAdvOrderObj::Instance();
  RecordingReflector reflector_;
};

TEST_F(CreditResubmissionTest, AClientOrderRefusedForCredit) {
  // In these cases a 46 is resent with Warning 3 once its window is confirmed, while a 51 only
  // informs and nothing follows. For the position limit the box shows the figure after P without
  // its sign: P:-7 reads 7.00, and a reason with no P reads 0.00.
  const Case kCases[] = {
      {"46 with a price and quantity check: one confirm box, resent with the first cover quantity",
       3,
       "46",
       "CID:2,W:QTY,L:500,S:1,C:7",
       {{Answer::kConfirmBox, Text(kWarningText)}},
       {"Warning=\"3\"", "CoverQty=\"5\"", "Comment=\"\""}},
      {"46 whose warning the user declines",
       3,
       "46",
       "CID:2,W:QTY,L:500,S:1,C:7",
       {{Answer::kCancelBox, Text(kWarningText)}},
       {}},
      {"46 with a margin check: the credit check dialog's remark and cover quantity",
       3,
       "46",
       "CID:3,C:-25000,L:100000,M:150000,V:20",
       {{Answer::kCreditDialog, u"", u"approved by the desk", u"2"}},
       {"Warning=\"3\"", "CoverQty=\"2\"", "Comment=\"approved by the desk\""}},
      {"51 with only a margin check: told, not resent",
       3,
       "51",
       "CID:3,C:-25000,L:100000,M:150000",
       {{Answer::kConfirmBox, u"Margin Shortfall"}},
       {}},
      {"51 with a position limit: the shortfall's absolute value",
       3,
       "51",
       "CID:4,P:-7,Q:20",
       {{Answer::kConfirmBox, u" : 7.00"}},
       {}},
      {"51 with a position limit and no second item: zero", 3, "51", "CID:4", {{Answer::kConfirmBox, u" : 0.00"}}, {}},
      {"46 of the first broker on the trigger price",
       1,
       "46",
       "CID:2,W:TRIGGERPRICE",
       {{Answer::kConfirmBox, Text(kTriggerPriceWarningTitleText)}},
       {"Warning=\"3\""}},
      {"51 of the first broker on the trigger price",
       1,
       "51",
       "CID:2,R:TRIGGERPRICE",
       {{Answer::kConfirmBox, Text(kPriceRestrictionTitleText)}},
       {}},
      {"46 for a staff order: its own confirm box",
       3,
       "46",
       "CID:9",
       {{Answer::kConfirmBox, Text(kStaffOrderConfirmText)}},
       {"Warning=\"3\""}},
  };
  for (const Case& c : kCases) Run(c, false);
}

TEST_F(CreditResubmissionTest, ATriggerOrderRefusedForCredit) {
  // Unlike a client order, a trigger order refused with 51 can be resent: a position limit alone
  // opens the credit check dialog, and its remark goes out as the comment. A bar separates two
  // checks in one reason. With CID:4 and then CID:3 the dialog is confirmed first, the margin box
  // follows, and the margin check decides, so nothing is sent.
  const Case kCases[] = {
      {"46 with a staff order and a quantity check: the quantity's box only",
       3,
       "46",
       "CID:9|CID:2,W:QTY,L:500,S:1,C:7",
       {{Answer::kConfirmBox, Text(kWarningText)}},
       {"Warning=\"3\""}},
      {"46 with a margin check: the dialog's remark as the comment, expiring today",
       3,
       "46",
       "CID:3,C:-25000,L:100000,M:150000",
       {{Answer::kCreditDialog, u"", u"hedge", u""}},
       {"Warning=\"3\"", "Comment=\"hedge\""},
       true},
      {"51 with a margin check: told, not resent",
       3,
       "51",
       "CID:3,C:-25000,L:100000,M:150000",
       {{Answer::kConfirmBox, u"Margin Shortfall"}},
       {}},
      {"51 with a position limit confirmed, then a margin check: the confirmation is discarded",
       3,
       "51",
       "CID:4,P:-7,Q:20|CID:3,C:-25000,L:100000,M:150000",
       {{Answer::kCreditDialog, u"", u"cover", u""}, {Answer::kConfirmBox, u"Margin Shortfall"}},
       {}},
      {"51 with a position limit confirmed alone: resent, expiring today",
       3,
       "51",
       "CID:4,P:-7,Q:20",
       {{Answer::kCreditDialog, u"", u"cover", u""}},
       {"Warning=\"3\"", "Comment=\"cover\""},
       true},
  };
  for (const Case& c : kCases) Run(c, true);
}

TEST_F(CreditResubmissionTest, AnOrderTheHostNeverRecordedRaisesNoBox) {
  // Has no steps to play; it is there so that seen() reports a window that opens.
  ModalScript no_window;
  auto error = boost::make_shared<error_rsp>();
  // The same error and reason as the first client order case, which does raise a box. Here it is
  // the order number, never recorded, that must keep things quiet.
  error->ErrNo = 46;
  std::strcpy(error->ErrDesc, "CID:2,W:QTY,L:500,S:1,C:7");
  sender_.ResubmitCreditCheckedOrder(error, nullptr, 987654321, 0);
  // The trigger variant takes its arguments in another order, with the error second.
  sender_.ResubmitCreditCheckedTriggerOrder(nullptr, error, 987654321);
  EXPECT_TRUE(no_window.seen().empty());
  EXPECT_TRUE(reflector_.inserted().empty());
}

}  // namespace
}  // namespace order_ticket_test
