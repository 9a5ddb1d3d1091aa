// The facade and the host's callback interface: one facade object however many threads ask,
// the answers of its life-cycle operations, the callbacks a host must override, the binding
// of a host to the order sender and the exported entry points.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"

namespace order_ticket_test {
namespace {

using AdvanceOrderModule::IAdvanceOrderReflector;
using AdvanceOrderModule::IOrderTicket;

class BoundReflector : public IAdvanceOrderReflector {
 public:
  BoundReflector() { init(); }
};

TEST(FacadeTest, ThreadsAskingAtOnceGetTheSameObject) {
  constexpr int kThreads = 8;
  std::vector<IOrderTicket*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back([&seen, i] { seen[i] = IOrderTicket::GetInstance(); });
  for (std::thread& thread : threads) thread.join();
  for (IOrderTicket* ticket : seen) EXPECT_EQ(IOrderTicket::GetInstance(), ticket);
}

TEST(FacadeTest, TheLifeCycleAnswersAndExitEmptiesThePaneList) {
  IOrderTicket* ticket = IOrderTicket::GetInstance();
  EXPECT_EQ(0, ticket->Run());
  EXPECT_EQ(1, ticket->SaveState());
  ticket->GetAdvDlgList().AddTail(static_cast<CDockablePane*>(nullptr));
  EXPECT_EQ(0, ticket->Exit());
  EXPECT_TRUE(ticket->GetAdvDlgList().IsEmpty());
  taguserInfo user;
  EXPECT_EQ(1, ticket->SetUserInfo(&user));
}

TEST(FacadeTest, ThePaneCallbacksAreTheHostsToOverride) {
  BoundReflector reflector;
  const auto expect_not_implemented = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ("The method or operation is not implemented.", error.what());
    }
  };
  CRCPaneDialog* pane = nullptr;
  expect_not_implemented([&] { reflector.CreateAdvOrderPane(nullptr, &pane, korvane_common::FuturesOptionsType{}); });
  expect_not_implemented([&] { reflector.CreateQuickOrderPane(nullptr, &pane); });
  expect_not_implemented([&] { reflector.CreateMarketMakerOrderPane(nullptr, &pane); });
  EXPECT_EQ(nullptr, pane);
}

TEST(FacadeTest, AHostIsBoundUntilItGoesAndAnotherHostsEndLeavesItBound) {
  {
    BoundReflector first;
    EXPECT_EQ(&first, CAdvOrderObj::Instance().GetReflector());
    EXPECT_EQ(IOrderTicket::GetInstance(), first.GetAdvOrder());
    {
      BoundReflector second;
      EXPECT_EQ(&second, CAdvOrderObj::Instance().GetReflector());
      IOrderTicket::GetInstance()->init(&first);
    }
    EXPECT_EQ(&first, CAdvOrderObj::Instance().GetReflector()) << "the second host was no longer bound";
  }
  EXPECT_EQ(nullptr, CAdvOrderObj::Instance().GetReflector()) << "a destroyed host is never called";
}

TEST(FacadeTest, LoadResStringFindsTheFrameworksTextsAndAnswersZeroWithout) {
  BoundReflector reflector;
  std::vector<WCHAR> buffer(IAdvanceOrderReflector::kLoadResStringChars, u'#');
  ASSERT_NE(0, reflector.LoadResString(2083, buffer.data()));
  EXPECT_EQ(std::u16string(u"ORDER CONFIRMATION"), std::u16string(buffer.data()));
  EXPECT_EQ(0, reflector.LoadResString(0xFFF0, buffer.data())) << "no such text";
  EXPECT_EQ(0, reflector.LoadResString(2083, nullptr));
}

TEST(FacadeTest, TheExportsAnswerWithoutAHost) {
  EXPECT_NE(nullptr, GetOrderOperator());
  EXPECT_EQ(GetOrderOperator(), GetOrderOperator());
  EXPECT_EQ(nullptr, GetAdvOrderPaneRT());
  MSG message{};
  EXPECT_EQ(0, FilterDllMsg(&message));
  EXPECT_EQ(0, OrderConfirmDlg(nullptr, 0, 0));
  EXPECT_EQ(0, TriggerOrderConfirmDlg(nullptr, 0, 0));
}

TEST(FacadeTest, TheClientOrderCounterCountsUpAcrossThreads) {
  const long first = NextClientOrderReference();
  constexpr int kThreads = 4;
  constexpr int kEach = 1000;
  std::vector<std::vector<long>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&taken, i] {
      for (int n = 0; n < kEach; ++n) taken[i].push_back(NextClientOrderReference());
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<long> all;
  for (const auto& some : taken) all.insert(all.end(), some.begin(), some.end());
  std::sort(all.begin(), all.end());
  ASSERT_EQ(static_cast<std::size_t>(kThreads * kEach), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(first + 1 + static_cast<long>(i), all[i]) << "no number twice";
  EXPECT_EQ(first + kThreads * kEach + 1, NextClientOrderReference());
}

}  // namespace
}  // namespace order_ticket_test
