// The instrument transfer pane as the client moves shares: the default From and To accounts,
// the available quantities, the transfer's type and fields, the server's three results with
// its Chinese text and the stock kept over a language change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "account/fund_transfer/instrument_transfer_pane.h"
#include "account_test_support.h"
#include "fund_transfer_fixture.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "win32/controls.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Closure = InstrumentTransferPane::Closure;

// The ids are written out as numbers, so a control renumbered in the pane must be renumbered here
// too.
constexpr UINT kInstrumentTemplate = 1656;
constexpr UINT kFromList = 1653;
constexpr UINT kToList = 1654;
constexpr UINT kStockList = 1663;
constexpr UINT kAvailableText = 1665;
constexpr UINT kShareEdit = 11175;
constexpr UINT kInstrumentSubmit = 11191;

// Opens the pane and plays the server by hand. Replies go in the order the pane asks for them: the
// accounts first, then the quantities of the From account they lead it to choose.
class InstrumentTransferPaneTest : public FundTransferPaneTest {
 protected:
  void SetUp() override {
    StartPaneHost("instrument_transfer", 2);
    pane_ = OpenPane<InstrumentTransferPane>(kInstrumentTemplate);
  }
  void TearDown() override { StopPaneHost(pane_); }

  // Each pair is an account number and its type code. Running the closure fills both account boxes
  // and makes the pane ask for the available quantities, so a test that counts those queries must
  // allow for this one.
  void AnswerAccounts(const std::vector<std::pair<std::string, std::string>>& accounts) {
    auto* reply = new tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP;
    reply->TotalItem = static_cast<int>(accounts.size());
    reply->Items = new tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP::_ItemDataStream[accounts.size()];
    for (std::size_t i = 0; i < accounts.size(); ++i) {
      testsupport::PutText(reply->Items[i].AccountNo, accounts[i].first);
      testsupport::PutText(reply->Items[i].AccountType, accounts[i].second);
    }
    Closure closure;
    pane_->RequestClientAC_RSP(Replied<CAPI_client_collateral_account_listall_field>(reply), &closure);
    ASSERT_TRUE(closure);
    closure();
  }
  // Each pair is a symbol and its available quantity. The reply names no account, so it stands for
  // whichever From account was asked about last.
  void AnswerAvailable(const std::vector<std::pair<std::string, int>>& stocks) {
    auto* reply = new tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP;
    reply->TotalItem = static_cast<int>(stocks.size());
    reply->Items = new tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP::_ItemDataStream[stocks.size()];
    for (std::size_t i = 0; i < stocks.size(); ++i) {
      testsupport::PutText(reply->Items[i].SymbolNo, stocks[i].first);
      reply->Items[i].Available = stocks[i].second;
    }
    Closure closure;
    pane_->RequestInstrumentAvailable_RSP(Replied<CAPI_client_instrument_internal_queryavailable_field>(reply),
                                          &closure);
    ASSERT_TRUE(closure);
    closure();
  }
  // CB_GETCURSEL gives the index of the chosen entry, or -1 when nothing is chosen, which is how a
  // cleared box is recognised.
  int Selected(UINT id) { return static_cast<int>(::SendMessageW(Item(pane_, id), CB_GETCURSEL, 0, 0)); }
  // Presses submit and closes what pops up with `answer`. The result has one entry for each box
  // shown, so a size of 1 means the confirmation appeared once.
  std::vector<std::string> Submit(INT_PTR answer) { return PressAnswering(pane_, kInstrumentSubmit, answer); }

  InstrumentTransferPane* pane_ = nullptr;
};

TEST_F(InstrumentTransferPaneTest, TheCollateralAccountIsFromAndTheOtherIsTo) {
  // Nothing has been answered yet: the pane asks for the accounts as it opens.
  EXPECT_EQ(1, Sent({"<CLIENT_COLLATERAL_ACCOUNT_LISTALL"}));
  // B1 has type 7 and becomes From; B1C, with type 1, is left for To. Choosing From is also what
  // sends the quantity query checked below.
  AnswerAccounts({{"B1", "7"}, {"B1C", "1"}});
  EXPECT_EQ("B1", Text(pane_, kFromList));
  EXPECT_EQ("B1C", Text(pane_, kToList));
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE", "AccountNo=\"B1\"", "AccountType=\"7\""}));
  AnswerAvailable({{"XYZ", 300}, {"TCH", 1500}});
  EXPECT_EQ("TCH", Text(pane_, kStockList)) << "the box keeps the stocks sorted";
  EXPECT_EQ("1500", Text(pane_, kAvailableText));
  // XYZ came first in the answer but sorts after TCH, so it is index 1. Reading 300 here proves
  // the quantity follows the symbol and not the order of the reply.
  Choose(pane_, kStockList, 1);
  EXPECT_EQ("300", Text(pane_, kAvailableText));

  Type(pane_, kShareEdit, u"120");
  EXPECT_EQ(1u, Submit(IDCANCEL).size());
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENT_INTERNAL_TRANSFER"})) << "not confirmed";
  EXPECT_EQ(1u, Submit(IDOK).size());
  // Type 7 to type 1 is sent as TransferType 1. Further down, with the type 1 account as From, it
  // becomes 2.
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_INTERNAL_TRANSFER", "TransferType=\"1\"", "FromAccountNo=\"B1\"",
                     "FromAccountType=\"7\"", "ToAccountNo=\"B1C\"", "ToAccountType=\"1\"", "SymbolNo=\"XYZ\"",
                     "Qty=\"120\"", "Language=\"1\""}));
  EXPECT_FALSE(pane_->IsSubmitEnabled());
  // No server answer is given in this test, so submit is switched back on by hand for the second
  // transfer.
  pane_->EnableSubmit();

  // From the cash account: To, the same account, is cleared, and the transfer goes anyway.
  Choose(pane_, kFromList, 1);
  EXPECT_EQ(-1, Selected(kToList));
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE", "AccountNo=\"B1C\"", "AccountType=\"1\""}));
  EXPECT_EQ(1u, Submit(IDOK).size());
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_INTERNAL_TRANSFER", "TransferType=\"2\"", "FromAccountNo=\"B1C\""}));
  // The cut-off value matches B1 as well as B1C, so 0 means neither went out as the To account.
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENT_INTERNAL_TRANSFER", "TransferType=\"2\"", "ToAccountNo=\"B"}));
}

TEST_F(InstrumentTransferPaneTest, ASingleAccountIsBothFromAndTo) {
  AnswerAccounts({{"B1", "7"}});
  // Index 0 is the only entry in each box, so with no second account to offer, both boxes settle
  // on B1.
  EXPECT_EQ(0, Selected(kFromList));
  EXPECT_EQ(0, Selected(kToList));
}

TEST_F(InstrumentTransferPaneTest, TheServersResultIsShownWithItsTextAndTheQuantitiesAskedAgain) {
  AnswerAccounts({{"B1", "7"}, {"B1C", "1"}});
  // A null title means no box is expected: result 0 stays silent, while 2 and 3 share the failure
  // title. All four must still renew the quantities and give submit back.
  struct Case {
    int result;
    const char* title;
  } cases[] = {{1, "Successful."}, {2, "Failure."}, {3, "Failure."}, {0, nullptr}};
  // The accounts' answer has already caused a query, so counting starts from here and each round
  // adds exactly one. Starting at 1, the four rounds expect 2, 3, 4 and 5.
  int asked = Sent({"<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE"});
  for (const Case& c : cases) {
    auto* reply = new tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP;
    reply->Result = c.result;
    // The same text goes with every result, so the success box is also checked for carrying the
    // server's words.
    testsupport::PutText(reply->ErrDesc, "可转股数不足");
    Closure closure;
    pane_->PerformInstrumentInternalTransfer_RSP(Replied<CAPI_client_instrument_internal_transfer_field>(reply),
                                                 &closure);
    ASSERT_TRUE(closure);
    std::vector<std::string> boxes;
    {
      // The responder must be in place before the closure runs, because the result box is modal
      // and would otherwise wait for a user. It notes the text, then ends the box with IDOK.
      ScopedModalResponder responder([&](const ModalRequest& request) {
        boxes.push_back(BoxText(request.window));
        return ModalReply::End(IDOK);
      });
      closure();
    }
    if (c.title == nullptr) {
      EXPECT_TRUE(boxes.empty()) << c.result;
    } else {
      ASSERT_EQ(1u, boxes.size()) << c.result;
      EXPECT_NE(std::string::npos, boxes[0].find(c.title)) << boxes[0];
      EXPECT_NE(std::string::npos, boxes[0].find("可转股数不足")) << boxes[0];
    }
    EXPECT_EQ(++asked, Sent({"<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE"})) << c.result;
    EXPECT_TRUE(pane_->IsSubmitEnabled());
  }
  Closure closure;
  // Here a failed reply does two things: 8003 is thrown, and a closure is still set beforehand.
  // The history pane leaves its closure empty in the same case.
  EXPECT_EQ(8003, ThrownError([&] {
              pane_->PerformInstrumentInternalTransfer_RSP(Failed<CAPI_client_instrument_internal_transfer_field>(8003),
                                                           &closure);
            }));
  ASSERT_TRUE(closure) << "submit comes back after an error";
}

TEST_F(InstrumentTransferPaneTest, ALanguageChangeRebuildsTheBoxesKeepingTheStock) {
  AnswerAccounts({{"B1", "7"}, {"B1C", "1"}});
  AnswerAvailable({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  // The last stock is chosen on purpose: AAA is what the box falls back to, so only a remembered
  // choice can show CCC later.
  Choose(pane_, kStockList, 2);
  // The language in use is switched before the pane is told, so the texts it reloads are already
  // those of language 2.
  UseLanguage(2);
  pane_->SetLang(2);
  EXPECT_EQ("转出", Text(pane_, 1231));
  // The quantities are answered afresh after the change, and CCC has to be found again in the new
  // list, along with its quantity of 3.
  AnswerAvailable({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  EXPECT_EQ("CCC", Text(pane_, kStockList));
  EXPECT_EQ("3", Text(pane_, kAvailableText));
  // Choosing From again asks for the quantities once more; this time the answer lacks CCC, so the
  // remembered stock can't be restored.
  Choose(pane_, kFromList, 0);
  AnswerAvailable({{"AAA", 1}});
  EXPECT_EQ("AAA", Text(pane_, kStockList)) << "a stock no longer there falls back to the first";
}

}  // namespace
}  // namespace account_testing
