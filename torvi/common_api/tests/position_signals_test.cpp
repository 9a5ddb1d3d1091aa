// The position signals hub.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common_api/position_signals.h"

namespace {

// Tests the hub that keeps a merged set of position summaries for each key and hands the whole set
// to that key's slots. Invoke merges new summaries by symbol and publishes, and Connect publishes
// as well if the key already has a set. The hub is a single shared instance that exists from
// Initialize to Release.
boost::shared_ptr<const SymbolPositionSummary> SummaryOf(const char* symbol, int long_qty) {
  SymbolPositionSummary::SummaryItem item;
  std::strncpy(item.Symbol, symbol, sizeof(item.Symbol) - 1);
  item.LongQty = long_qty;
  boost::shared_ptr<SymbolPositionSummary> summary(new SymbolPositionSummary());
  summary->SetSummaryData(&item);
  return summary;
}

// "A:1,B:2": the symbols and long quantities of a set.
std::string Describe(const PositionSignals::SummarySet& set) {
  std::string text;
  // The text follows the set's own order, so comparing it also checks the sorting.
  for (const auto& s : set)
    text += (text.empty() ? "" : ",") + s->get_symbol() + ":" + std::to_string(s->get_long_qty());
  return text;
}

// Each test gets a hub of its own, so no summaries or slots carry over. hub() may be used only
// between the constructor and the destructor.
class PositionSignalsTest : public ::testing::Test {
 protected:
  PositionSignalsTest() { PositionSignals::Initialize(); }
  ~PositionSignalsTest() override { PositionSignals::Release(); }
  PositionSignals& hub() { return *PositionSignals::Get(); }
};

TEST_F(PositionSignalsTest, ALateSubscriberIsServedAtOnceAndEverySlotHearsEachPublication) {
  // The slots hold references to these vectors, so nothing may be published after the test body
  // ends.
  std::vector<std::string> first, second;
  hub().Invoke("A1", {SummaryOf("B", 2), SummaryOf("A", 1)});
  auto one = hub().Connect("A1", [&](const PositionSignals::SummarySet& set) { first.push_back(Describe(set)); });
  EXPECT_EQ((std::vector<std::string>{"A:1,B:2"}), first) << "sorted";
  hub().Connect("other", [&](const PositionSignals::SummarySet& set) { second.push_back(Describe(set)); });
  EXPECT_TRUE(second.empty()) << "a key without summaries calls nobody";
  auto two = hub().Connect("A1", [&](const PositionSignals::SummarySet& set) { second.push_back(Describe(set)); });
  EXPECT_EQ(2u, first.size()) << "the first slot hears the set again";

  hub().Invoke("A1", {SummaryOf("B", 5)});
  EXPECT_EQ("A:1,B:5", first.back()) << "merged: A kept, B replaced";
  // An empty set removes nothing but is still published. That is the first slot's fourth call,
  // after its own connect, the second connect and the change to B.
  hub().Invoke("A1", {});
  EXPECT_EQ("A:1,B:5", second.back());
  one.disconnect();
  hub().Invoke("A1", {SummaryOf("C", 1)});
  EXPECT_EQ(4u, first.size()) << "a disconnected slot hears nothing";
  EXPECT_EQ("A:1,B:5,C:1", second.back());
}

TEST(PositionSignalsLifeTest, GetIsNullOutsideInitializeAndRelease) {
  PositionSignals::Release();
  EXPECT_EQ(nullptr, PositionSignals::Get());
  PositionSignals::Initialize();
  PositionSignals* first = PositionSignals::Get();
  // A second Initialize keeps the existing hub, and the calls are not counted: one Release is
  // enough to end it.
  PositionSignals::Initialize();
  EXPECT_EQ(first, PositionSignals::Get());
  PositionSignals::Release();
  EXPECT_EQ(nullptr, PositionSignals::Get());
}

}  // namespace
