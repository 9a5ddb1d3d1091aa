// An order grid as the order list panes build it, with the status, symbol, price,
// acknowledgement, show/hide and coloured quantity cells, over rows the test describes.

#ifndef TORVI_SHARED_CONTROLS_TESTS_ORDER_CELLS_FIXTURE_H_
#define TORVI_SHARED_CONTROLS_TESTS_ORDER_CELLS_FIXTURE_H_

#include <vector>

#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls_test_support.h"

namespace shared_controls_test {

// What the pane answers for one row.
struct OrderRowForTesting {
  CString order;
  int status = 1;
  double flag = 0.0;
  CString symbol = u"HSIZ4";
  CString price = u"21345.50";
  int side = 0;
  int ack = 0;
  int shown = 0;
  int coloured = 0;
  bool blocked = false;
};

// The calls the pane's callbacks saw: (row, column).
struct CallbackCall {
  int row;
  int column;
};

class OrderCellsTest : public ControlTest {
 protected:
  enum Column { kOrder = 1, kStatus = 2, kSymbol = 3, kPrice = 4, kAck = 5, kShowHide = 6, kQty = 7 };

  void SetUp() override;
  // Builds the grid over `rows`; the price cell with `columnFlag`.
  void Build(std::vector<OrderRowForTesting> rows, int columnFlag = 1);
  void ClickCell(int nRow, int nCol);
  // The pixel a little inside the cell's top-left corner, past its frame.
  COLORREF CellFill(const win32::WindowImageForTesting& image, int nRow, int nCol);
  CRect CellInWindow(int nRow, int nCol);
  win32::WindowImageForTesting Render();
  std::vector<win32::SpiedMessage> Messages(UINT message) const;

  static int Status(int row, int column, double& value, void* owner);
  static bool Blocked(const int& row, void* owner);
  static int Side(int row, int column, double& price, void* owner);
  static void Tick(void* owner, const int& row, int& decimals, int& ticksPerPoint, double& tickPrice);
  static int Ack(int row, int column, double& value, void* owner);
  static int Shown(int row, int column, double& value, void* owner);
  static int Coloured(const int& row, void* owner);

  std::vector<OrderRowForTesting> rows_;
  std::vector<CallbackCall> side_calls_;
  CGridListCtrlEx grid_;
  CGridColumnTraitStatusCell* status_ = nullptr;
  CGridColumnTraitPriceCell* price_ = nullptr;
  CGridColumnTraitAckCell* ack_ = nullptr;
};

}  // namespace shared_controls_test

#endif  // TORVI_SHARED_CONTROLS_TESTS_ORDER_CELLS_FIXTURE_H_
