// The columns of an order list as a table that one builder reads (COrderListView::
// InsertOrderColumn): each row names the column's built-in heading and alignment, the cell
// that draws it, its header's filter and its sorter. The cells that draw from the list's
// orders take the list's callbacks and settings (OrderCellSource), as a model holds its
// columns and their roles. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_COLUMNS_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_COLUMNS_H_

#include <tuple>

#include <boost/function.hpp>

#include "torviapi/context/market_types.h"
#include "ui/grid/tasks/grid_type_filter_tasks.h"

class COrderItem;

enum class OrderCell : unsigned char {
  kPlain,          // the grid's own cell
  kText,           // a text cell
  kOrderNo,        // the order number, in the colour of the order's broker
  kPinnedOrderNo,  // the same, which the column picker never hides
  kStatus,         // the order's status, with its choice pop-up
  kFilledStatus,   // a fill's status
  kSymbol,
  kSide,         // a text in the buy or the sell colour
  kCallPut,      // a text in the call or the put colour
  kNormalPrice,  // a price at the order's decimals
  kPrice,        // the order's price, with its pick list
  kQty,          // the order's quantity, with its pick list
  kShowHide,
  kAck,        // the acknowledgement, with its choice pop-up
  kHiddenAck,  // the same, never shown and no pixel wide
};

enum class OrderFilter : unsigned char {
  kNone,
  kType,           // the column's texts to pick from
  kInputDateTime,  // the input moment, by date and time
  kInputDate,      // the input moment, by date
  kInputTime,      // the input moment, by time
  kOrderDate,
  kFillTime,
  kStatusState,  // the statuses the rows show
  kShowHide,     // the show and hidden switches (OrderCellSource::show_hide_switches)
};

enum class OrderSort : unsigned char { kNone, kPrice, kQty, kDateTime, kFillDate };

struct OrderColumn {
  const char16_t* heading;
  int format;
  OrderCell cell = OrderCell::kPlain;
  OrderFilter filter = OrderFilter::kNone;
  OrderSort sort = OrderSort::kNone;
};

// What the list's cells draw from: the callbacks each get `list` and a row of the grid.
struct OrderCellSource {
  void* list;
  int (*order_no)(const int& row, void* list) = nullptr;
  std::tuple<char, char, char> (*order_no_colour)(const int& row, void* list) = nullptr;
  int (*status)(int row, int column, double& value, void* list) = nullptr;
  int (*filled_status)(const int& row, void* list) = nullptr;
  bool (*others_order)(const int& row, void* list) = nullptr;
  int (*call_put)(int row, int column, double& value, void* list) = nullptr;
  int (*price_qty)(int row, int column, double& value, void* list) = nullptr;
  void (*price_format)(void* list, const int& row, int& decimals, int& ticks_per_point, double& tick_size) = nullptr;
  int (*show_hide)(int row, int column, double& value, void* list) = nullptr;
  int (*ack)(int row, int column, double& value, void* list) = nullptr;
  boost::function<int(int row, int column, double& value)> side;
  // The last arguments of the status cell, and of the price and quantity cells.
  int status_edit = 1;
  int price_edit = 1;
  int price_column_flag = 0;
  // The entries and checks of the show/hide filter.
  GridTypeList show_hide_switches;
};

// What the cells of every order list read of a row's order (null outside the rows).
namespace order_cells {

// The text colour of the order's broker.
std::tuple<char, char, char> OrderNoColourOf(const COrderItem* item);
// The decimals, ticks a point and tick size of the order's prices: 2, 100 and 1 without one.
void PriceFormatOf(const COrderItem* item, int& decimals, int& ticks_per_point, double& tick_size);
// The Show/Hide cell of a done order: 0 shown, 1 hidden; -1 for an order that works.
int DoneOrderShowHideOf(const COrderItem* item);
// The side its record names, as the Buy/Sell texts take it.
korvane_common::BuySellType SideOf(const COrderItem& item);

}  // namespace order_cells

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_COLUMNS_H_
