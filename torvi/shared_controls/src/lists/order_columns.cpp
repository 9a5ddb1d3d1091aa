#include "shared_controls/order_columns.h"

#include <string>

#include <boost/shared_ptr.hpp>

#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls/order_list_view.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace {

using Order = boost::shared_ptr<COrderItem>;
using MomentCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
using StatusFilter = CGridHeaderCtrlTraitStateFilter<COrderItem, COrderItem::InerOrderStateType>;

constexpr int kColumnWidth = 100;

CGridColumnTrait* MakeCell(OrderCell cell, const OrderCellSource& source) {
  switch (cell) {
    case OrderCell::kPlain:
      return nullptr;
    case OrderCell::kText:
      return new CGridColumnTraitText;
    case OrderCell::kOrderNo:
    case OrderCell::kPinnedOrderNo: {
      auto* order_no =
          CGridColumnTraitOrderNoCell::CreateInstance(source.list, source.order_no, source.order_no_colour);
      if (cell == OrderCell::kPinnedOrderNo) order_no->alwaysVisible = 1;
      return order_no;
    }
    case OrderCell::kStatus:
      return CGridColumnTraitStatusCell::CreateInstance(source.list, source.status, source.others_order,
                                                        source.status_edit);
    case OrderCell::kFilledStatus:
      return CGridColumnTraitFilledCell::CreateInstance(source.list, source.filled_status);
    case OrderCell::kSymbol:
      return CGridColumnTraitSymbolCell::CreateInstance();
    case OrderCell::kSide:
      return CGridColumnTraitColorBSText::CreateInstance(source.side);
    case OrderCell::kCallPut:
      return CGridColumnTraitColorCPText::CreateInstance(source.list, source.call_put);
    case OrderCell::kNormalPrice:
      return CGridColumnTraitNormalPriceCell::CreateInstance();
    case OrderCell::kPrice:
      return CGridColumnTraitPriceCell::CreateInstance(source.list, source.price_qty, source.price_format,
                                                       source.others_order, source.price_edit,
                                                       source.price_column_flag);
    case OrderCell::kQty:
      return CGridColumnTraitQtyCell::CreateInstance(source.list, source.price_qty, source.others_order,
                                                     source.price_edit, source.price_column_flag);
    case OrderCell::kShowHide:
      return CGridColumnTraitShowHideCell::CreateInstance(source.list, source.show_hide);
    case OrderCell::kAck:
    case OrderCell::kHiddenAck: {
      auto* ack = CGridColumnTraitAckCell::CreateInstance(source.list, source.ack, 1);
      if (cell == OrderCell::kHiddenAck) ack->alwaysHidden = 1;
      return ack;
    }
  }
  return nullptr;
}

CGridHeaderCtrlTrait* MakeFilter(OrderFilter filter, CMultipurposeGridListCtrl& grid, int column,
                                 const OrderCellSource& source) {
  const auto input = [](Order item) { return item->GetInputDateTimeValue(); };
  switch (filter) {
    case OrderFilter::kNone:
      return nullptr;
    case OrderFilter::kType:
      return CGridHeaderCtrlTraitTypeFilter::CreateInstance();
    case OrderFilter::kInputDateTime:
      return CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(new MomentCreator(input));
    case OrderFilter::kInputDate:
      return CGridHeaderCtrlTraitDateFilter::CreateInstance(new MomentCreator(input));
    case OrderFilter::kInputTime:
      return CGridHeaderCtrlTraitTimeFilter::CreateInstance(new MomentCreator(input));
    case OrderFilter::kOrderDate:
      return CGridHeaderCtrlTraitDateFilter::CreateInstance(
          new MomentCreator([](Order item) { return item->GetOrderDateValue(); }));
    case OrderFilter::kFillTime:
      return CGridHeaderCtrlTraitTimeFilter::CreateInstance(
          new MomentCreator([](Order item) { return item->GetExecTimeValue(); }));
    case OrderFilter::kStatusState:
      return StatusFilter::CreateInstance([](Order item) { return item->GetDisplayStatusCode(); },
                                          [](Order item) { return item->GetStatusText(); });
    case OrderFilter::kShowHide:
      return CGridHeaderCtrlTraitNoneUIFilter::CreateInstance(&grid, column, source.show_hide_switches);
  }
  return nullptr;
}

CGridSorter* MakeSorter(OrderSort sort) {
  switch (sort) {
    case OrderSort::kNone:
      return nullptr;
    case OrderSort::kPrice:
      return CGridSorterPrice::CreateInstance();
    case OrderSort::kQty:
      return CGridSorterQty::CreateInstance();
    case OrderSort::kDateTime:
      return CGridSorterDateTime::CreateInstance();
    case OrderSort::kFillDate:
      return new CGridDateTimeExSorter<COrderItem>([](Order item) { return item->GetExecDateValue(); });
  }
  return nullptr;
}

}  // namespace

namespace order_cells {

std::tuple<char, char, char> OrderNoColourOf(const COrderItem* item) {
  return CCommData::GetInstance()->GetOthersOrderColor(item ? TextOf(item->GetRecord().BrokerID) : std::string());
}

void PriceFormatOf(const COrderItem* item, int& decimals, int& ticks_per_point, double& tick_size) {
  decimals = item ? item->GetPriceDecimals() : 2;
  ticks_per_point = item ? item->GetTicksPerPoint() : 100;
  tick_size = item ? item->GetTickSize() : 1.0;
}

int DoneOrderShowHideOf(const COrderItem* item) {
  if (item == nullptr) return -1;
  const int status = item->GetRecord().Status;
  if (status < 5 || status > 8) return -1;
  return item->GetShowFlag() ? 0 : 1;
}

korvane_common::BuySellType SideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetRecord().BuySell);
}

}  // namespace order_cells

CGridHeaderCtrlTrait* COrderListView::InsertOrderColumn(int column, const CString& heading, const OrderColumn& entry,
                                                        const OrderCellSource& source) {
  CGridHeaderCtrlTrait* filter = MakeFilter(entry.filter, m_Grid, column, source);
  const int width = entry.cell == OrderCell::kHiddenAck ? 0 : kColumnWidth;
  m_Grid.InsertColumnTrait(column, heading, entry.format, width, column - 1, MakeCell(entry.cell, source), filter,
                           MakeSorter(entry.sort));
  return filter;
}
