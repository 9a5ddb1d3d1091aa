// CPositionQueryValue: one open position of the account, from an item of the
// CLIENT_POSITION_QUERYVALUE reply, with its display texts built once; its open price text
// is built again when its symbol's price decimals are known. CPositionQueryValues: the rows
// of one position query, in reply order, the rows of each reply after those of the one
// before. Both are held by boost::shared_ptr.
//
// A collection is filled on the API thread; what the open position view reads is a copy
// made there (Snapshot), which nothing changes afterwards.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/position_value_replies.h"

class CPositionQueryValue {
 public:
  using Item = client_position_queryvalue_rsp::_ItemDataStream;

  CPositionQueryValue();

  void SetValue(const Item& item);
  // Keeps the decimals and rebuilds the open price text with them.
  void SetDecimals(int decimals);

  const CString& GetSymbol() const { return m_strSymbol; }
  const CString& GetTypeText() const { return m_strType; }
  // The open date in the user's date form; empty for an invalid date.
  CString GetOpenDateText() const;
  const CString& GetOpenTimeText() const { return m_strOpenTime; }
  const CString& GetBuySellText() const { return m_strBuySell; }
  const CString& GetOpenPriceText() const { return m_strOpenPrice; }
  const CString& GetQtyText() const { return m_strQty; }
  const COleDateTime& GetOpenDate() const { return m_OpenDate; }
  double GetOpenPrice() const { return m_dOpenPrice; }
  int GetBuySell() const { return m_nBuySell; }
  int GetDecimals() const { return m_nDecimals; }

 private:
  CString m_strSymbol;
  CString m_strType;
  CString m_strOpenTime;
  CString m_strBuySell;
  CString m_strOpenPrice;
  CString m_strQty;
  COleDateTime m_OpenDate;
  double m_dOpenPrice;
  int m_nBuySell;
  int m_nDecimals;
};

class CPositionQueryValues : public std::vector<boost::shared_ptr<CPositionQueryValue>> {
 public:
  // A row for each of the reply's items whose symbol is not empty; nothing without a reply.
  void SetValues(const client_position_queryvalue_rsp* reply);
  // The rows whose symbol is not empty.
  int GetSymbolCount() const;
  // A copy of the collection and of every row.
  boost::shared_ptr<const CPositionQueryValues> Snapshot() const;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_H_
