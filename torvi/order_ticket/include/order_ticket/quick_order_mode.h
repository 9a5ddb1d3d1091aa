// CQuickOrderMode: all that lies between a quick order pane and the rest of the system for
// the one symbol the pane trades: the symbol's details (from the cache or asked of the
// server), its price, bid/ask and exchange-status pushes handed to the pane on the UI thread
// as small value objects or a status text, and the quick order built from the pane's values
// and sent through the order module's confirm-then-send road.
//
// The pane sets callbacks (any may stay empty) and the symbol. The mode is the visitor of
// its push registrations and of its details request, so a pane reports it to the safe-close
// chain beside itself. Pushes arrive on the data-feed thread, the details on the API thread;
// every callback runs on the UI thread, and a delivery for a symbol no longer current is
// dropped.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_MODE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_MODE_H_

#include <atomic>
#include <memory>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

struct BasePushRespond;
class CAPITrait;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
struct tagSYMBOL_PRICEINFO_BIDASK_RSP;

namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

// One last-price push.
class CLastPrice {
 public:
  std::string symbol;
  CString price_text;
  int decimals = -1;
  double price;
  // Bit 0: the last price is "AO".
  int flags = 0;
  int ticks_per_point = 0;

  CLastPrice();
  double GetPrice() const { return price; }
  const CString& GetPriceText() const { return price_text; }
  bool IsAO() const { return (flags & 1) != 0; }
};

// One bid/ask push or cached bid/ask record. A missing price is DBL_MAX.
class CPriceInfoBidAsk {
 public:
  std::string symbol;
  int decimals = -1;
  // Bit 1: the bid is "AO"; bit 2: the ask is.
  int flags = 0;
  double bid_price;
  double ask_price;
  int bid_qty = -1;
  int ask_qty = -1;

  CPriceInfoBidAsk();
  double GetBidPrice() const { return bid_price; }
  double GetAskPrice() const { return ask_price; }
  int GetBidQty() const { return bid_qty; }
  int GetAskQty() const { return ask_qty; }
  bool IsBidAO() const { return (flags & 2) != 0; }
  bool IsAskAO() const { return (flags & 4) != 0; }
};

class CQuickOrderMode {
 public:
  using DetailsCallback = boost::function<void(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*)>;
  using InvalidCallback = boost::function<void()>;
  using StatusCallback = boost::function<void(const CString&)>;
  using BidAskCallback = boost::function<void(const boost::shared_ptr<CPriceInfoBidAsk>&)>;
  using LastPriceCallback = boost::function<void(const boost::shared_ptr<CLastPrice>&)>;

  CQuickOrderMode();
  CQuickOrderMode(const CQuickOrderMode&) = delete;
  CQuickOrderMode& operator=(const CQuickOrderMode&) = delete;
  ~CQuickOrderMode();

  void SetSymbolDetailsCallback(DetailsCallback callback) { m_fnDetails = callback; }
  void SetSymbolInvalidCallback(InvalidCallback callback) { m_fnInvalid = callback; }
  void SetExchangeStatusCallback(StatusCallback callback) { m_fnStatus = callback; }
  void SetBidAskCallback(BidAskCallback callback) { m_fnBidAsk = callback; }
  void SetLastPriceCallback(LastPriceCallback callback) { m_fnLastPrice = callback; }

  // UI thread. The same symbol again does nothing; another one unregisters the current one
  // first.
  void SetSymbol(const std::string& symbol);
  void ResetSymbol();
  const std::string& GetSymbol() const { return m_strSymbol; }
  const std::string& GetExchange() const { return m_strExchange; }
  int GetDecimals() const { return m_nDecimals; }
  int GetTicksPerPoint() const { return m_nTicksPerPoint.load(); }

  // Builds the quick order of the current symbol and hands it to the confirm-then-send road.
  // False, after a message, when a value does not fit its field (nothing is cut) or no
  // symbol is current.
  bool BuildQuickOrderRequest(bool buy, double price, int quantity, bool at_auction, int t_plus_1, int confirm);

  // A cached bid/ask record delivered as a pushed one would be.
  void UpdateBidAskFromRecord(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record);

  // The order price text: the price with as many decimals as it needs, at least one.
  static std::string QuickOrderPriceText(double price);

 private:
  void OnSymbolDetailsReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                            const std::string& symbol);
  void OnSymbolRefused(const std::string& symbol);
  void OnSymbolDetails(const boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& details);
  void RegSymbolPush(const std::string& symbol, int decimals, const std::string& ats_code);
  // The push handlers, on the data-feed thread: they may run after the mode went (see the
  // destructor), so they read nothing of it and hand `mode` only to a closure that runs
  // while `alive` lasts.
  static void OnPriceInfoPricePush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                   const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                                   int decimals, int ticks_per_point);
  static void OnPriceInfoBidAskPush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                    const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                                    int decimals);
  static void OnExchangeStatusPush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                   const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                                   const std::string& symbol, const std::string& ats_code);
  void UpdateLastPrice(const boost::shared_ptr<CLastPrice>& price);
  void UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask);
  void UpdateExchangeStatus(const std::string& symbol, const CString& text);
  template <typename Call>
  static boost::function<void()> WhileAlive(const std::weak_ptr<int>& alive, Call call);
  template <typename Call>
  boost::function<void()> WhileAlive(Call call) const;

  std::string m_strSymbol;
  std::string m_strExchange;
  bool m_bRegistered = false;
  DetailsCallback m_fnDetails;
  InvalidCallback m_fnInvalid;
  StatusCallback m_fnStatus;
  BidAskCallback m_fnBidAsk;
  LastPriceCallback m_fnLastPrice;
  std::atomic<int> m_nTicksPerPoint{0};
  int m_nDecimals = 0;
  // Expires when the mode goes; the UI-thread closures hold it weakly.
  std::shared_ptr<int> m_pAlive;
  // The details request: its handler never runs on a mode that went.
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
};

// `text`, a plain number, in the user locale's number form: `digits` fraction digits, or
// with -1 as many as the text has after the locale's decimal separator. The text as it
// stands when the formatter refuses it.
std::u16string FormatLocaleNumber(const std::u16string& text, int digits);

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_MODE_H_
