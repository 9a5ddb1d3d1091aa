/*
 * Copies a K-line reply into values of its own; a null record or one without bars leaves the bars
 * empty.
 */
#include "torviapi/context/kline_result.h"

KLineResult::KLineResult(const KLineDataRsp* record) {
  if (!record) return;
  if (record->Items && record->TotalItem > 0) bars_.assign(record->Items, record->Items + record->TotalItem);
  type_ = static_cast<_RVK_KLineType>(record->Header.KType);
  symbol_ = std::string(KLineSymbolOf(record->Header));
  trade_date_ = record->Header.BeginTradeDate;
}
