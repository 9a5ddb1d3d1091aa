// CSymbolSubscriber: how a single-symbol pane follows its symbol. It keeps the symbol's depth,
// price and exchange status pushes registered at the broadcast manager, so that the data feed
// keeps the price caches of the symbol current (their callbacks do nothing: the pane polls the
// caches), asks for the symbol's details when the cache has none, turns the cache records the
// pane polls into display records for the pane's callbacks, and sends the pane's quote
// request. The subscriber's address is the owner of all its registrations and requests.
//
// Threads: SetSymbol, UnRegSymbol, the setters and RequestQuote on the UI thread; the details
// reply on the reply thread; UpdatePriceDepth and UpdatePriceInfo, and with them the depth
// and price callbacks, on the pane's price-update thread. The held symbol is a copy taken
// under a lock, and the registration made is remembered, so that an unregistration withdraws
// exactly the key and the call that were registered, whatever changed meanwhile.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_SYMBOL_SUBSCRIBER_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_SYMBOL_SUBSCRIBER_H_

#include <mutex>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
class CPriceDepth_Data;
class CPriceInfo;
struct BasePushRespond;
struct tagSYMBOL_PRICEDEPTH_RSP;
struct tagSYMBOL_PRICEINFO_PRICE_RSP;

class CSymbolSubscriber {
 public:
  using DepthCallback = boost::function<void(boost::shared_ptr<CPriceDepth_Data>)>;
  using PriceCallback = boost::function<void(boost::shared_ptr<CPriceInfo>)>;
  using StatusCallback = boost::function<void(const CStringW&)>;

  // The five values of the symbol's details that a registration needs.
  struct SymbolValues {
    std::string symbol;
    int decimals = 0;
    int ticks_per_point = 0;
    double tick_size = 0.0;
    std::string ats_code;
  };

  // Which depth push a symbol was registered for.
  enum class DepthCall { kNone, kPriceDepth, kLongPriceDepth, kLongPriceDepthV2 };

  CSymbolSubscriber() = default;
  CSymbolSubscriber(const CSymbolSubscriber&) = delete;
  CSymbolSubscriber& operator=(const CSymbolSubscriber&) = delete;
  // Does not unregister: the pane calls UnRegSymbol before it goes.
  ~CSymbolSubscriber();

  // Unregisters a held symbol, holds the new one and registers it, at once when its details
  // are cached, else when they arrive.
  void SetSymbol(const std::string& symbol);
  // Withdraws what was registered and forgets the symbol; nothing without a symbol.
  void UnRegSymbol();
  std::string GetSymbol() const;
  CStringW GetSymbolText() const;

  void SetDetailCallback(DepthCallback callback);
  void SetUpdateCallback(PriceCallback callback);
  void SetStatusCallback(StatusCallback callback);

  // The held symbol's quote request; nothing without a symbol; its answer is ignored.
  void RequestQuote(int qty);
  // A cache record into a display record for the depth or price callback; dropped without
  // details, for another symbol or without a callback.
  void UpdatePriceDepth(const boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP>& record);
  void UpdatePriceInfo(const boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>& record);

  // The details reply (reply thread).
  void OnSymbolDetailsRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);
  // The exchange status push (data-feed thread): a closure with the status text of the ATS
  // code; DeliverExchangeStatus passes it on while `symbol` is still held (UI thread).
  void OnExchangeStatusPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                            const std::string& symbol, const std::string& ats_code);
  void DeliverExchangeStatus(const std::string& symbol, const CStringW& text);

  // What is registered now (for the panes' tests and state).
  DepthCall GetRegisteredDepthCall() const;

 private:
  void RegSymbol(const SymbolValues& values);
  void DeliverPriceDepth(const boost::shared_ptr<CPriceDepth_Data>& data);
  void DeliverPriceInfo(const boost::shared_ptr<CPriceInfo>& info);

  mutable std::mutex lock_;
  std::string symbol_;
  // The symbol and depth call registered, kNone while nothing is.
  std::string registered_symbol_;
  DepthCall registered_call_ = DepthCall::kNone;
  DepthCallback depth_callback_;
  PriceCallback price_callback_;
  StatusCallback status_callback_;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_SYMBOL_SUBSCRIBER_H_
