/*
 * Checks the index from order number to row position: numbers are added with their rows, Finish
 * closes the filling, and Find then answers with the row or -1. Rebuild does the whole round from
 * a list and a key function.
 */
#include "account/order_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OrderPositionsTest, EveryAddedNumberIsFoundAtItsPositionWhateverTheOrderOfTheRuns) {
  struct Case {
    const char* what;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {"one ascending run", {"A1", "A2", "B1", "C7"}},
      {"two runs, as the live map's then the filled map's", {"B2", "D4", "A1", "C3", "E9"}},
      {"no order at all", {"D4", "A1", "E9", "B2", "C3"}},
  };
  for (const Case& c : cases) {
    COrderPositions positions;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) positions.Add(c.numbers[i], static_cast<int>(i));
    positions.Finish();
    EXPECT_EQ(positions.size(), c.numbers.size()) << c.what;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
      EXPECT_EQ(positions.Find(c.numbers[i]), static_cast<int>(i)) << c.what << ": " << c.numbers[i];
    }
    // A0 sorts before all the numbers and Z9 after them, so a miss is tried at both ends.
    EXPECT_EQ(positions.Find("A0"), -1) << c.what;
    EXPECT_EQ(positions.Find("Z9"), -1) << c.what;
  }
}

TEST(OrderPositionsTest, ANumberListedTwiceIsAtItsLaterPlaceAndARebuildForgetsTheOldRows) {
  COrderPositions positions;
  // W2 stands at rows 0 and 2. The later row wins, and four entries leave three numbers.
  positions.Rebuild(std::vector<std::string>{"W2", "W1", "W2", "W3"}, [](const std::string& n) { return n; });
  EXPECT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions.Find("W2"), 2);
  EXPECT_EQ(positions.Find("W1"), 1);
  EXPECT_EQ(positions.Find("W3"), 3);

  positions.Rebuild(std::vector<std::string>{"W3"}, [](const std::string& n) { return n; });
  EXPECT_EQ(positions.Find("W3"), 0);
  EXPECT_EQ(positions.Find("W1"), -1);
}

}  // namespace
