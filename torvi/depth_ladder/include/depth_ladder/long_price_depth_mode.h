// CLongPriceDepthMode: subscribes one symbol to the long depth push and turns every push into
// a fresh CLongPriceDepthContain that it hands to its owner's callback on the UI thread. The
// object is the owner of its registration, so a pane drops it through the safe close; an
// owner that changes symbol calls Clear, which withdraws exactly the key and the call that
// were registered.
//
// Threads: the setters on the UI thread (the callback before the first symbol); the details
// on the thread that delivers them; the push on the data-feed thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_MODE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_MODE_H_

#include <mutex>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

class CLongPriceDepthContain;
struct BasePushRespond;

class CLongPriceDepthMode {
 public:
  using DepthCallback = boost::function<void(boost::shared_ptr<CLongPriceDepthContain>)>;
  enum class DepthCall { kNone, kLongPriceDepth, kLongPriceDepthV2 };

  CLongPriceDepthMode() = default;
  CLongPriceDepthMode(const CLongPriceDepthMode&) = delete;
  CLongPriceDepthMode& operator=(const CLongPriceDepthMode&) = delete;
  // Does not unregister.
  ~CLongPriceDepthMode();

  void SetDetailCallback(DepthCallback callback);
  // Holds the symbol and asks for its details; only an "NHK" symbol is registered.
  void SetSymbol(const std::string& symbol);
  // The same for any exchange.
  void SetLongDepthSymbol(const std::string& symbol);
  // Registers the push of the details' symbol; false for null details.
  bool OnSymbolDetail(void* details);
  // One push into a container and a closure for the UI thread.
  void OnLongPriceDepthPush(const boost::shared_ptr<BasePushRespond>& push, int decimals, int ticks_per_point,
                            double tick_size, boost::function<void()>* out);
  // Withdraws the registration and forgets the symbol; nothing without a symbol.
  void Clear();

  std::string GetSymbol() const;
  DepthCall GetRegisteredDepthCall() const;

 private:
  void AskForDetails(const std::string& symbol);

  mutable std::mutex lock_;
  std::string symbol_;
  DepthCallback callback_;
  bool nhk_only_ = false;
  std::string registered_symbol_;
  DepthCall registered_call_ = DepthCall::kNone;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_MODE_H_
