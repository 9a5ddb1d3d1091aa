// CAEClearTradeData: one clearing trade of the exchange day, from an item of the
// SYMBOL_CLEARINGTRADE_LIST reply or of the clearing-trade push, with its display texts built
// once, its price and three date-times; CAEClearTradeContainer: the rows of one reply or one
// push, in item order. Both are held by boost::shared_ptr. A container is filled by one
// thread and then only read, except for the price texts of pushed rows, which the feed sets
// before it hands the container on.

#ifndef TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_DATA_H_
#define TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_DATA_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/df_push_records.h"

struct tagSYMBOL_CLEARINGTRADE_LIST_RSP;

// A server date-time text (yyyymmddhhmmss, fields missing at the end taken as 0) as a
// date-time; an empty or zero text is invalid with 0.0, any other text that does not read
// invalid with -1.0.
COleDateTime ParseRawDateTime(const char* text);

class CAEClearTradeData {
 public:
  CAEClearTradeData();

  // Every member but the Action and TimeStamp texts.
  void SetFromRecord(tagSYMBOL_CLEARINGTRADE_ITEM item);
  // The English name of a trade type 1-16; empty for any other number.
  static CString GetTradeTypeText(int type);
  // The price text again, with `decimals` decimals.
  void SetPriceText(int decimals);

  const COleDateTime& GetCreateTime() const { return m_CreateTime; }
  const COleDateTime& GetAsOfTime() const { return m_AsOf; }
  const COleDateTime& GetModifiedTime() const { return m_Modified; }
  // The time of day in the user's time format; empty for an invalid date-time.
  CString GetCreateTimeText() const;
  CString GetAsOfTimeText() const;
  CString GetModifiedTimeText() const;
  const CString& GetOrigTradeNo() const { return m_strOrigTradeNo; }
  const CString& GetOrigTradeTypeText() const { return m_strOrigTradeType; }

  CString m_strAction;
  CString m_strTimeStamp;
  CString m_strRefNo;
  CString m_strSymbol;
  CString m_strTradeNo;
  CString m_strTradeType;
  CString m_strCompany;
  CString m_strDealQty;
  CString m_strBuySell;
  CString m_strPrice;
  CString m_strClientInfo;
  CString m_strCustomerInfo;
  CString m_strOpenClose;
  CString m_strTrader;
  CString m_strExchangeOrderNo;
  CString m_strDealSrc;
  CString m_strWhose;
  CString m_strOrigTradeNo;
  CString m_strOrigTradeType;
  CString m_strDealNo;
  // The no-value marker until the row is filled.
  double m_dPrice;
  COleDateTime m_CreateTime;
  COleDateTime m_AsOf;
  COleDateTime m_Modified;
};

class CAEClearTradeContainer : public std::vector<boost::shared_ptr<CAEClearTradeData>> {
 public:
  // A row for each of the reply's items; nothing without a reply.
  void FillFromList(const tagSYMBOL_CLEARINGTRADE_LIST_RSP* reply);
  // A row for each of the push's items, with the push's Action and TimeStamp; nothing
  // without a record or with a count of 0 or less.
  void FillFromPush(const tagSYMBOL_CLEARINGTRADE_RSP* push);
  // The rows whose Symbol is not empty.
  int CountRowsWithSymbol() const;
};

#endif  // TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_DATA_H_
