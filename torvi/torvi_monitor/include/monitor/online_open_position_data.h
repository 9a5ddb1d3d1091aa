// The online open position pane's data: one open position of a client as the trade server
// computed it at the query (COnlineOpenPositionItem) with the texts the grid shows, the rows
// of one answer (COnlineOpenPositionList), and the query of one market
// (COnlineAllpositionMode). Rows are made on the API thread and only read once handed on.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_DATA_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_DATA_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

struct tagCLIENT_ALLPOSITION_QUERYVALUE_RSP;
class CAPITrait;

class COnlineOpenPositionItem {
 public:
  // One record of the answer, at `index`, and the query's exchange code; a null record or
  // an index outside it leaves the item as it is.
  void SetData(const tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* reply, int index, const std::string& exchange);

  const COleDateTime& GetOpenDate() const { return m_OpenDate; }
  const COleDateTime& GetExpiryDate() const { return m_ExpiryDate; }
  int GetBuySell() const { return m_nBuySell; }
  // "Buy" for 1, "Sell" for 2, else empty, in every language.
  CString GetBuySellText() const;
  // 1 futures, 2 option, 0 otherwise.
  int GetType() const;
  // 2 when not an option, else 1 for a call and 0 for a put.
  int GetCallPut() const;
  // Empty for an invalid date, else in the user's date format.
  CString GetOpenDateText() const;
  CString GetExpiryDateText() const;
  CString GetQtyText() const;
  // With the position's decimals (held to 0-15).
  CString GetTradePriceText() const;
  CString GetCurrentPriceText() const;
  CString GetPLText() const;
  CString GetSymbolClassText() const;

  std::string GetClientCode() const { return m_strClientCode; }
  std::string GetClientName() const { return m_strClientName; }
  std::string GetMarket() const { return m_strMarket; }
  std::string GetCurrency() const { return m_strCurrency; }
  std::string GetSymbol() const { return m_strSymbol; }
  int GetQty() const { return m_nQty; }
  double GetTradePrice() const { return m_dTradePrice; }
  double GetCurrentPrice() const { return m_dCurrentPrice; }
  double GetPL() const { return m_dPL; }

 private:
  std::string m_strClientCode;
  std::string m_strClientName;
  std::string m_strMarket;
  std::string m_strCurrency;
  std::string m_strSymbol;
  COleDateTime m_OpenDate;
  int m_nBuySell = 0;
  int m_nQty = 0;
  double m_dTradePrice = 0;
  double m_dCurrentPrice = 0;
  double m_dPL = 0;
  COleDateTime m_ExpiryDate;
  std::string m_strSymbolClass;
  int m_nDecimals = 0;
  int m_nFutures = 0;
  int m_nCall = 0;
};

class COnlineOpenPositionList : public std::vector<boost::shared_ptr<COnlineOpenPositionItem>> {
 public:
  // A row for each record of the answer, in order; a null answer adds none.
  void Load(const tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* reply, const std::string& exchange);
};

class COnlineAllpositionMode {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Callback = boost::function<void(boost::shared_ptr<COnlineOpenPositionList>)>;
  using Sender = boost::function<void(const Handle&)>;

  COnlineAllpositionMode();

  void SetCallback(Callback callback) { m_Callback = std::move(callback); }
  // Queries one market ("HKF" or "NHK"); the answer comes later through the callback, an
  // empty list after an error.
  void Request(const std::string& exchange);
  // With the callback set now; a request's answer goes to the callback set when it was made.
  void OnResponse(const Handle& handle, const std::string& exchange, Closure* out);
  void OnResponseTo(const Callback& callback, const Handle& handle, const std::string& exchange, Closure* out);

  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 private:
  Callback m_Callback;
  Sender m_Sender;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_DATA_H_
