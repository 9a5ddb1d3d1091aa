/*
 * Builds on the heap the three replies that a split needs: order detail, fills and arrangements.
 * Each builder sets TotalItem and an Items array of that same length, then fills the fields the
 * tests look at. The caller passes the result to Answer(), from where the handle owns it.
 */
#include "split_reply_records.h"

namespace split_test {

// With a count above 1 all items are alike, order number included.
tagSIMPLE_ORDER_DETAIL_LIST_RSP* DetailReply(int count, const char* order, const char* symbol) {
  auto* reply = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  reply->TotalItem = count;
  reply->Items = MakeItems<tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream>(count);
  for (int i = 0; i < count; ++i) {
    auto& item = reply->Items[i];
    Put(item.OrderNo, order);
    Put(item.AccountID, "B1");
    Put(item.Symbol, symbol);
    Put(item.OrderDateTime, "20240315093000");
    Put(item.InputDateTime, "20240315092959");
    item.Side = 1;
    item.Price = 12345.5;
    item.OrderQty = 10;
    item.LeavesQty = 4;
    item.FuturesOptions = 1;
  }
  return reply;
}

tagCLIENT_ORDER_LISTEXECUTIONS_RSP* FillReply(const std::vector<Fill>& fills) {
  auto* reply = new tagCLIENT_ORDER_LISTEXECUTIONS_RSP;
  reply->TotalItem = static_cast<int>(fills.size());
  reply->Items = MakeItems<tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream>(reply->TotalItem);
  for (size_t i = 0; i < fills.size(); ++i) {
    auto& item = reply->Items[i];
    Put(item.OrderNo, "ORD1");
    Put(item.TradeNo, fills[i].trade);
    Put(item.FillSymbol, "ZZSPLIT");
    Put(item.FillDateTime, "20240315093100");
    item.FillQty = fills[i].qty;
    item.FillPrice = fills[i].price;
    // Numbers rise with the index, 40 and 41 for two fills, so fills stay distinguishable.
    item.DealNo = 40 + static_cast<int>(i);
    item.ExchangeSeqNo = 70 + static_cast<int>(i);
    item.BuySell = 1;
  }
  return reply;
}

// An empty vector gives TotalItem 0 with a zero-length array, not a null one.
tagCLIENT_ORDERFILL_SPLIT_LIST_RSP* ArrangementReply(const std::vector<Split>& splits) {
  auto* reply = new tagCLIENT_ORDERFILL_SPLIT_LIST_RSP;
  reply->TotalItem = static_cast<int>(splits.size());
  reply->Items = MakeItems<tagCLIENT_ORDERFILL_SPLIT_LIST_RSP::_ItemDataStream>(reply->TotalItem);
  for (size_t i = 0; i < splits.size(); ++i) {
    reply->Items[i].SeqNo = splits[i].seq;
    reply->Items[i].SplitStatus = splits[i].status;
    Put(reply->Items[i].ToAccountID, splits[i].account);
    reply->Items[i].SplitQty = splits[i].qty;
  }
  return reply;
}

}  // namespace split_test
