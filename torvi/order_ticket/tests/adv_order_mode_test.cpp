// The order-kind dispatch: which builder fills the record of each of the eleven kinds and
// which road of the order sender takes it, what reaches the road, and what Send answers;
// then a normal order and an OCO order sent through the module's own sender to the broker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "order_ticket/adv_order_mode.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket_test_support.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace order_ticket_test {
namespace {

// A sender whose roads record what reaches them and answer `answer`.
class RecordingSender : public CAdvOrderObj {
 public:
  // Keeps copies of the texts, so a call can be examined after the record is gone. The last field
  // stays 0 except on the market making road, which is the only one to receive source names.
  struct Call {
    std::string road;
    std::string symbol;
    BYTE confirm = 0;
    CWnd* window = nullptr;
    CString option_value;
    std::size_t source_names = 0;
  };

  // The four roads below differ only in the name they note and, for market making, in the count of
  // source names. None of them sends anything.
  int ConfirmAndSendOrder(tagCLIENT_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                          CString option_value) override {
    calls.push_back({"order", record->Symbol, confirm, window, option_value});
    return answer;
  }
  int ConfirmAndSendTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                 CString option_value) override {
    calls.push_back({"trigger", record->Symbol, confirm, window, option_value});
    return answer;
  }
  int ConfirmAndSendConditionOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                   CString option_value) override {
    calls.push_back({"condition", record->Symbol, confirm, window, option_value});
    return answer;
  }
  int ConfirmAndSendMarketMaking(tagMARKET_MAKING_REQUESTCREATE_FIELD* record, BYTE confirm,
                                 const SourceNames& source_names, CWnd* window, CString option_value) override {
    calls.push_back({"market making", record->Symbol, confirm, window, option_value, source_names.size()});
    return answer;
  }

  // One answer serves all four roads; a test changes it to see what Send makes of it.
  int answer = 1;
  std::vector<Call> calls;
};

class AdvanceOrderModeTest : public ::testing::Test {
 protected:
  AdvanceOrderModeTest() {
    // Each builder names itself in the record's symbol and notes the flag it was given.
    const auto name = [this](const char* builder) {
      // The generic parameter lets one helper serve the normal and the trigger record types. It
      // keeps the pointer to the name, which stays valid because the callers pass string literals.
      return [this, builder](auto& record, BYTE flag) {
        // The symbol carries the builder's name to the road, which ties the two together in one
        // recorded call. A name must fit the Symbol field with its terminator.
        std::strcpy(record.Symbol, builder);
        flags_.push_back(flag);
      };
    };
    mode_.SetOrderBuilder(name("order builder"));
    mode_.SetConditionBuilder(name("condition builder"));
    mode_.SetOcoBuilder(name("oco builder"));
    mode_.SetPingPongBuilder(name("ping-pong builder"));
    mode_.SetPingPong2Builder(name("ping-pong 2 builder"));
    mode_.SetMarketMakerBuilder(
        [this](tagMARKET_MAKING_REQUESTCREATE_FIELD& record, BYTE flag, CAdvanceOrderMode::SourceNames& names) {
          EXPECT_TRUE(names.empty()) << "a new map for every order";
          std::strcpy(record.Symbol, "market maker builder");
          // One entry is enough: the sending test expects a count of 1 for this kind and 0 for the
          // others.
          names[1] = "FEED";
          flags_.push_back(flag);
        });
  }

  // Declared before the mode that is built on it, so the sender also outlives the mode.
  RecordingSender sender_;
  CAdvanceOrderMode mode_{sender_};
  std::vector<BYTE> flags_;
};

TEST_F(AdvanceOrderModeTest, EachKindGoesThroughItsBuilderToItsRoad) {
  // Six builders and four roads serve the eleven kinds. Kinds 1, 2, 4, 5, 6 and 7 share the
  // condition builder and its road, while the OCO and both ping-pong kinds have their own builders
  // but share the trigger road.
  const struct {
    int kind;
    const char* builder;
    const char* road;
  } kCases[] = {
      {0, "order builder", "order"},          {1, "condition builder", "condition"},
      {2, "condition builder", "condition"},  {3, "oco builder", "trigger"},
      {4, "condition builder", "condition"},  {5, "condition builder", "condition"},
      {6, "condition builder", "condition"},  {7, "condition builder", "condition"},
      {8, "ping-pong builder", "trigger"},    {9, "market maker builder", "market making"},
      {10, "ping-pong 2 builder", "trigger"},
  };
  CWnd owner;
  // Set once before the loop: the confirm flag, the owner and the option value must hold for all
  // eleven sends.
  mode_.SetConfirm(1);
  mode_.SetOwner(&owner);
  mode_.SetOptionValue(u"1,234.00");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    // Cleared for every kind, so exactly one call and one flag are expected each time.
    sender_.calls.clear();
    flags_.clear();
    EXPECT_TRUE(mode_.Send(c.kind, 1));
    ASSERT_EQ(1u, sender_.calls.size());
    const RecordingSender::Call& call = sender_.calls[0];
    EXPECT_EQ(c.road, call.road);
    EXPECT_EQ(c.builder, call.symbol);
    EXPECT_EQ(1, call.confirm);
    EXPECT_EQ(&owner, call.window);
    EXPECT_EQ(CString(u"1,234.00"), call.option_value);
    EXPECT_EQ(c.kind == 9 ? 1u : 0u, call.source_names);
    EXPECT_EQ(std::vector<BYTE>{1}, flags_) << "the flag reaches the builder unchanged";
  }
}

TEST_F(AdvanceOrderModeTest, APlainOrderIsANormalOrderWhateverTheKind) {
  // The third argument asks for a plain order and overrides kind 3, which would otherwise go to
  // the trigger road. The second is the builder's flag, recorded below as 0.
  EXPECT_TRUE(mode_.SendEx(3, 0, 1));
  ASSERT_EQ(1u, sender_.calls.size());
  EXPECT_EQ("order", sender_.calls[0].road);
  EXPECT_EQ("order builder", sender_.calls[0].symbol);
  EXPECT_EQ(std::vector<BYTE>{0}, flags_);
  EXPECT_TRUE(mode_.SendEx(3, 0, 0));
  // The calls are not cleared between the two sends, so the second one is at index 1.
  EXPECT_EQ("trigger", sender_.calls[1].road) << "without the plain-order flag, the kind's own road";
}

TEST_F(AdvanceOrderModeTest, AKindBeyondTheElevenIsNotSent) {
  // 11 and -1 are the nearest values outside the valid range of 0 to 10.
  EXPECT_FALSE(mode_.Send(11, 1));
  EXPECT_FALSE(mode_.Send(-1, 1));
  EXPECT_FALSE(mode_.SendEx(11, 1, 0));
  EXPECT_TRUE(sender_.calls.empty());
  EXPECT_TRUE(flags_.empty()) << "no builder was called";
}

TEST_F(AdvanceOrderModeTest, SendAnswersWhetherTheRoadAnsweredNonZero) {
  // Kinds 0 and 9 take different roads, and a 0 from either becomes false.
  sender_.answer = 0;
  EXPECT_FALSE(mode_.Send(0, 1));
  EXPECT_FALSE(mode_.Send(9, 1));
  // A value other than 1 shows that any non-zero answer counts as success, not just 1.
  sender_.answer = 7;
  EXPECT_TRUE(mode_.Send(3, 1));
}

TEST_F(AdvanceOrderModeTest, ABuilderNeverSetThrows) {
  CAdvanceOrderMode unset(sender_);
  // One kind for each of the six builders. Calling an empty boost::function throws, and the
  // exception leaves Send before a road is reached.
  for (const int kind : {0, 1, 3, 8, 9, 10}) {
    SCOPED_TRACE(kind);
    EXPECT_THROW(unset.Send(kind, 1), boost::bad_function_call);
  }
  EXPECT_TRUE(sender_.calls.empty());
}

TEST_F(AdvanceOrderModeTest, ThePaneRegistryHasNoOptionValueBeforeAContractSizeAndRemovesOnlyItsPanes) {
  // No contract size has been given yet, so the option value is 0 whatever the price and quantity.
  EXPECT_EQ(0.0, mode_.GetOptionValue(12.5, 10));
  EXPECT_EQ(0, mode_.RemoveOrderPane(nullptr));
  CWnd not_a_pane;
  // A window that was never registered is answered with 0, like a null pointer.
  EXPECT_EQ(0, mode_.RemoveOrderPane(&not_a_pane));
}

// Signs on before each test, because these orders go to the broker and not to a recording sender.
class AdvanceOrderModeSendTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }
  RecordingReflector reflector_;
};

TEST_F(AdvanceOrderModeSendTest, TheModulesOwnSenderSendsWhatTheBuildersMade) {
  // Built without a sender argument, so it uses the module's own.
  CAdvanceOrderMode mode;
  mode.SetOrderBuilder([](tagCLIENT_ORDER_REQUESTCREATE& order, BYTE buy) {
    std::strcpy(order.AccountID, "A1");
    std::strcpy(order.Symbol, "HSIF4");
    std::strcpy(order.Exchange, "HKF");
    std::strcpy(order.Price, "15000");
    // A flag of 0 gives 2 here, which the test looks for in the sent text below.
    order.BuySell = buy ? 1 : 2;
    order.Status = 1;
    order.Qty = 3;
  });
  mode.SetOcoBuilder([](tagTRIGGER_ORDER_REQUESTCREATE& order, BYTE buy) {
    std::strcpy(order.AccountID, "A1");
    std::strcpy(order.Symbol, "HSIF4");
    std::strcpy(order.Exchange, "HKF");
    std::strcpy(order.Price, "18000");
    std::strcpy(order.TriggerPrice, "18100");
    order.TriggerType = 3;
    order.BuySell = buy ? 1 : 2;
    order.Status = 1;
    order.Qty = 1;
  });
  // False does not mean failure here: SendOrder answers 0 after making its request, and Send
  // reports only whether the answer was non-zero. The wait below proves that the order went out.
  EXPECT_FALSE(mode.Send(0, 0)) << "the normal-order road answers 0 after sending";
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE", "Qty=\"3\""));
  EXPECT_NE(std::string::npos, LastSent("CLIENT_ORDER_REQUESTCREATE").find("BuySell=\"2\""));
  EXPECT_TRUE(mode.Send(3, 1)) << "the trigger road answers 1 after sending";
  ASSERT_TRUE(WaitForSent(1, "TRIGGER_ORDER_REQUESTCREATE", "TriggerPrice=\"18100\""));
  // The trigger reply reaches the reflector through a closure on the UI thread, so the test must
  // pump messages until it has run.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return reflector_.answered_triggers().size() == 1; }));
  EXPECT_EQ(0, ApiErrors());
}

}  // namespace
}  // namespace order_ticket_test
