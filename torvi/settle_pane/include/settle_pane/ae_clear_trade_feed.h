// CAEClearTradeFeed: how the clear trade pane talks to the servers. It asks the trade server
// for the clearing trades of the exchange's day (SYMBOL_CLEARINGTRADE_LIST, the date in the
// exchange's zone, UTC+8), follows the clearing-trade push of the data feed, and hands the
// rows of each reply or push to its update handler; it touches no window.
//
// A pushed row does not carry its symbol's price decimals, so a push goes on once every
// row's symbol detail came, or did not come: a detail that is null, a symbol the cache
// refuses to look up and one whose detail has not come by the deadline count as there,
// and such a row keeps the price text of the push. A push whose rows all lack a symbol
// goes at once.
//
// Threads: a list reply's rows reach the handler on the UI thread (the reply's closure);
// a push's on the data feed's thread, or on the one that delivers the last symbol detail,
// or on the API thread at the deadline. The object's address is the visitor of its
// handles, its subscription and its symbol look-ups, which the owner's safe close drops
// before the object is deleted on the UI thread.

#ifndef TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_FEED_H_
#define TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_FEED_H_

#include <cstdint>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/time.h"
#include "settle_pane/ae_clear_trade_data.h"

struct BasePushRespond;
class CAPITrait;
class CSymbolDetailLife;

class CAEClearTradeFeed {
 public:
  using Rows = boost::shared_ptr<CAEClearTradeContainer>;
  using UpdateHandler = boost::function<void(Rows)>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  using Clock = boost::function<std::int64_t()>;

  // How long a push waits for the symbol details that have not come.
  static constexpr base::TimeDelta kSymbolDetailDeadline = base::TimeDelta::FromSeconds(5);

  CAEClearTradeFeed();
  CAEClearTradeFeed(const CAEClearTradeFeed&) = delete;
  CAEClearTradeFeed& operator=(const CAEClearTradeFeed&) = delete;
  ~CAEClearTradeFeed();

  void SetUpdateHandler(const UpdateHandler& handler) { m_UpdateHandler = handler; }
  // Nothing goes out, and a line is logged, when the exchange's time has no calendar date.
  void RequestClearingTrades();
  void RegisterClearingTradePush();

  // The reply's and the push's functions (API and data feed threads). An error reply
  // throws its error number, which the main frame shows.
  void OnClearingTradeListReply(const Handle& handle, Closure* closure);
  void OnClearingTradePush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  void DeliverAfterSymbolDetails(Rows rows);

  // The calendar date in UTC+8 of a moment in seconds since 1970; false for a moment without
  // one of four-digit year.
  static bool ExchangeTradeDate(std::int64_t seconds, int* year, int* month, int* day);

  // How handles go out; by default their own Request.
  void SetSenderForTesting(Sender sender) { m_Sender = sender; }
  // The exchange's time in seconds since 1970; by default the data cache's.
  void SetClockForTesting(Clock clock) { m_Clock = clock; }

 private:
  UpdateHandler m_UpdateHandler;
  Sender m_Sender;
  Clock m_Clock;
  // Whether the object is still there, for a deadline or detail that comes after it went.
  boost::shared_ptr<CSymbolDetailLife> m_pLife;
};

#endif  // TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_FEED_H_
