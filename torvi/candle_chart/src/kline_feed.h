// What the K-line chart takes from outside for its history: the exchange's clock, the
// context API's K-line request and a symbol's exchange code. The terminal's feed reaches
// CCommData and ContextAPI::Get(); a test installs its own.

#ifndef TORVI_CANDLE_CHART_SRC_KLINE_FEED_H_
#define TORVI_CANDLE_CHART_SRC_KLINE_FEED_H_

#include <ctime>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "base/callback.h"
#include "base/location.h"
#include "base/weak_ptr.h"

class ContextAPISession;
class KLineResult;
enum _RVK_KLineType : std::int32_t;

namespace candle_chart {

class KLineFeed {
 public:
  using Callback = base::Callback<void(boost::shared_ptr<const KLineResult>)>;

  virtual ~KLineFeed() = default;
  // The exchange's current time, seconds since 1970, as the chart reads times: its fields in
  // UTC+8 are the exchange clock's.
  virtual std::time_t ExchangeNow() = 0;
  virtual void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day,
                            unsigned long to_day, base::WeakPtr<ContextAPISession> session,
                            const tracked_objects::Location& location, const Callback& callback) = 0;
  // False when the symbol has no detail record; else its exchange code.
  virtual bool ExchangeOf(const std::string& symbol, std::string* exchange) = 0;
};

// The feed the charts use: the one installed for testing, else the terminal's.
KLineFeed& CurrentKLineFeed();
// Installs `feed` (the caller keeps it alive) until it is called again with null.
void SetKLineFeedForTesting(KLineFeed* feed);

}  // namespace candle_chart

#endif  // TORVI_CANDLE_CHART_SRC_KLINE_FEED_H_
