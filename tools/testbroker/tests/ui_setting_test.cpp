// The panes' settings the trade server keeps per owner, form and symbol: a text stored and
// answered back, nothing for another form or symbol, and the switch that answers the next
// update with Result 0 and stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

using testsupport::kSecondTrader;
using testsupport::PutText;

class UiSettingTest : public BrokerTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
  }

  ReplyView Send(int action, int form, const char* symbol, const char* text = "") {
    tagUI_SETTING request;
    PutText(request.OwnerID, kSecondTrader);
    request.ActionType = action;
    request.FormID = form;
    PutText(request.Symbol, symbol);
    PutText(request.ParameterList, text);
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_ui_setting(&request), &reply));
    return reply;
  }
  std::string Stored(int form, const char* symbol) { return Send(2, form, symbol).answer.Get("ParameterList"); }
  std::string Command(const std::string& line) { return server().RunControlLine(line); }

  std::unique_ptr<TradeClientForTesting> client_;
};

TEST_F(UiSettingTest, TextsAreKeptPerFormAndSymbolAndResultZeroStoresNothing) {
  EXPECT_EQ(Stored(1, "HSIF4"), "");
  EXPECT_EQ(Send(1, 1, "HSIF4", "5,10,20,50").answer.Get("Result"), "1");
  EXPECT_EQ(Stored(1, "HSIF4"), "5,10,20,50");
  EXPECT_EQ(Stored(2, "HSIF4"), "") << "another form";
  EXPECT_EQ(Stored(1, "HHIF4"), "") << "another symbol";

  EXPECT_NE(Command("ui-setting-result-zero").find("Result 0"), std::string::npos);
  EXPECT_EQ(Stored(1, "HSIF4"), "5,10,20,50") << "a load is answered as usual";
  EXPECT_EQ(Send(1, 1, "HSIF4", "1,1,1,1").answer.Get("Result"), "0");
  EXPECT_EQ(Stored(1, "HSIF4"), "5,10,20,50") << "the refused text is not stored";
  EXPECT_EQ(Send(1, 1, "HSIF4", "7,7,7,7").answer.Get("Result"), "1") << "only the next update";
  EXPECT_EQ(Stored(1, "HSIF4"), "7,7,7,7");
  EXPECT_EQ(Command("ui-setting-result-zero now").rfind("error: ", 0), 0u);
}

}  // namespace
}  // namespace testbroker_test
