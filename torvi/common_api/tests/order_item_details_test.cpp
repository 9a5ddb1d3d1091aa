// The order row's order and symbol details: what a detail adds, and the symbol values a
// row takes from another.
#include <gtest/gtest.h>

#include <cstring>

#include <boost/make_shared.hpp>

#include "common_api/order_row/order_item.h"

namespace {

using Record = COrderItem::Record;

COrderItem Row(int quantity, double price) {
  Record item;
  std::strcpy(item.OrderNo, "D1");
  item.Status = 24;
  item.Qty = quantity;
  item.Price = price;
  return COrderItem(item, false);
}

TEST(OrderItemDetailsTest, AnOrderDetailFillsWhatTheRowLacks) {
  COrderItem row = Row(10, 0);
  tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream detail;
  std::strcpy(detail.Symbol, "HSIZ4");
  std::strcpy(detail.Underlying, "HSI");
  std::strcpy(detail.Reserved, "20241230");
  detail.Side = 2;
  detail.OrderQty = 99;
  detail.Price = 101.5;
  detail.LeavesQty = 7;
  detail.AckStatus = 2;
  row.ApplyOrderDetail(detail);
  EXPECT_EQ(10, row.GetRecord().Qty) << "the row had a quantity";
  EXPECT_DOUBLE_EQ(101.5, row.GetRecord().Price) << "the row had no price";
  EXPECT_EQ(7, row.GetRecord().LeavesQty);
  EXPECT_EQ(2, row.GetRecord().Side);
  EXPECT_EQ(2, row.GetRecord().AckStatus) << "the list item had none";
  detail.AckStatus = 3;
  detail.OrderQty = 5;
  row.ApplyOrderDetail(detail);
  EXPECT_EQ(2, row.GetRecord().AckStatus);
  EXPECT_EQ(CString(u"HSIZ4"), row.GetColumnTexts()[COrderItem::kSymbolSlot]);
  EXPECT_EQ(CString(u"2024-12"), row.GetColumnTexts()[4]);
}

TEST(OrderItemDetailsTest, SymbolDetailsForPushRowsAndCopies) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  detail.DecInPremium = 2;
  std::strcpy(detail.StatusFlag, "1011001");
  std::strcpy(detail.Underlying, "HSI");
  std::strcpy(detail.Exchange, "NHK");
  std::strcpy(detail.ContractTradeDate, "20250115");
  detail.StrikePrice = 18000;
  COrderItem pushed = Row(1, 1);
  pushed.GetRecord().FillPrice = 1234.5;
  pushed.ApplySymbolDetailForPush(detail);
  EXPECT_EQ(CString(u"1,234.50"), pushed.GetColumnTexts()[10]);
  EXPECT_EQ(CString(u"2025-01"), pushed.GetColumnTexts()[4]);
  EXPECT_DOUBLE_EQ(0.01, pushed.GetTickSize());

  auto source = boost::make_shared<COrderItem>(pushed);
  std::strcpy(source->GetRecord().AccountName, "Chan Tai Man");
  COrderItem copy = Row(1, 1);
  copy.CopySymbolDetail(source);
  copy.CopySymbolDetail(nullptr);
  EXPECT_EQ(2, copy.GetPriceDecimals());
  EXPECT_TRUE(copy.GetOptionClassFlag());
  EXPECT_EQ(2, copy.GetRecord().FuturesOptions);
  EXPECT_STREQ("HSI", copy.GetRecord().Underlying);
  EXPECT_EQ(CString(u"2025-01"), copy.GetColumnTexts()[4]);
  EXPECT_EQ(CString(u"Chan Tai Man"), copy.GetColumnTexts()[COrderItem::kAccountNameSlot]);
}

}  // namespace
