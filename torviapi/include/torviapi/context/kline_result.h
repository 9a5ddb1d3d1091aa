// KLineResult: the bars of one K-line answer, with the symbol, K-line type and trade date of
// its header. It owns its bars: a copy owns a copy of them.
//
// Built on the context thread and handed out as boost::shared_ptr<const KLineResult>; never
// changed afterwards, so any thread may read it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_RESULT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_RESULT_H_

#include <string>
#include <vector>

#include "torviapi/kline_records.h"

struct KLineDataRsp;

class KLineResult {
 public:
  // Null gives the empty result: no bars, type 0, empty symbol, trade date 0.
  explicit KLineResult(const KLineDataRsp* record);

  // The first bar; null when there is none.
  const _RVK_KLineData* GetKLine() const { return bars_.empty() ? nullptr : bars_.data(); }
  int GetKLineCount() const { return static_cast<int>(bars_.size()); }
  _RVK_KLineType GetKLineType() const { return type_; }
  const std::string& GetSymbol() const { return symbol_; }
  unsigned long GetTradeDate() const { return trade_date_; }

 private:
  std::vector<_RVK_KLineData> bars_;
  _RVK_KLineType type_{};
  std::string symbol_;
  unsigned long trade_date_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_RESULT_H_
