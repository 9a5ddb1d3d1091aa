// A ladder pane on HSIF4 (close 17250 on row 1500, bids from 17249, asks from 17251) for the
// gesture tests: working orders filed as the unfilled list files them, list notifications
// and real clicks on a row's cell, and the confirmation boxes answered and recorded.

#ifndef TORVI_DEPTH_LADDER_TESTS_LADDER_GESTURE_FIXTURE_H_
#define TORVI_DEPTH_LADDER_TESTS_LADDER_GESTURE_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_price_column.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "win32/modal_responder.h"

namespace ladder_testing {

struct FiledOrder {
  const char* number;
  int side;
  double price;
  int qty;
  int leaves;
  const char* input_time;  // "20240105 10:00:01"
  int status = 1;
  int others = 0;
  int trigger = 0;  // 1: a working stop-limit trigger order
};

// A confirmation box as the user saw it.
struct SeenBox {
  std::string title;
  std::string text;
};

class LadderGestureTest : public kit_testing::UiTest {
 protected:
  static constexpr double kClose = 17250;

  void SetUp() override;
  void TearDown() override;

  void File(const std::vector<FiledOrder>& orders);
  int Row(double price) { return pane_->Column().FindRow(price); }
  // The list's notification of a click (NM_CLICK, NM_RCLICK, NM_DBLCLK) on a cell.
  void Notify(UINT code, int row, int column);
  // A real left click in the middle of a cell, scrolled into view first.
  void ClickCell(int row, int column);
  // Every request sent of `kind` holding all of `parts`.
  std::vector<std::string> Sent(const std::string& kind, std::vector<std::string> parts = {});
  // Answers every confirmation box with `answer` (IDOK or IDCANCEL) and records it.
  std::unique_ptr<win32::testing::ScopedModalResponder> AnswerBoxes(int answer);
  // Keys reach the pane as the application's loop hands them over: through the windows'
  // PreTranslateMessage first.
  static void Pump();

  LadderEnvironment environment_;
  kit_testing::TestHost host_;
  CLadderOrderDockPane* pane_ = nullptr;
  std::vector<SeenBox> boxes_;
};

}  // namespace ladder_testing

#endif  // TORVI_DEPTH_LADDER_TESTS_LADDER_GESTURE_FIXTURE_H_
