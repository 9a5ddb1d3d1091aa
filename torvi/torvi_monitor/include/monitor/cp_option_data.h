// The client option position pane's lists: the summary of every client account at one
// percentage (COMPANY_EOSYMBOLSUMMARY_QUERYVALUE) and one account's option trades at it
// (CLIENT_EOSSYMBOLDETAIL_QUERYVALUE), each loaded on the API thread into a list that no
// other thread sees yet, then handed to its view. A percentage is a fraction (0.15 for
// 15 %) everywhere but in the combo box's texts, which PercentageText and
// PercentageFromText turn it into and back.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DATA_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DATA_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/nested_position_replies.h"

struct tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP;

// A fraction as the combo box lists it: 0.125 "12.5%", 1 "100%", 0 "0%".
CString PercentageText(double fraction);
// The fraction of a combo box text: spaces and '%' trimmed from both ends, the rest read as
// a decimal number and divided by 100 ("12.5 %" 0.125); 0 when it does not read.
double PercentageFromText(const CString& text);
// Whether two fractions are the same percentage: equal, or less than the double epsilon
// apart.
bool SamePercentage(double left, double right);

// A random-access sequence of rows for the grid mode, which orders the rows it shows in
// place.
template <class Item>
class COptionRowList {
 public:
  using Row = boost::shared_ptr<Item>;
  using value_type = Row;
  using iterator = typename std::vector<Row>::iterator;
  using const_iterator = typename std::vector<Row>::const_iterator;

  iterator begin() { return m_vecRows.begin(); }
  iterator end() { return m_vecRows.end(); }
  const_iterator begin() const { return m_vecRows.begin(); }
  const_iterator end() const { return m_vecRows.end(); }
  std::size_t size() const { return m_vecRows.size(); }
  bool empty() const { return m_vecRows.empty(); }
  void push_back(const Row& row) { m_vecRows.push_back(row); }
  Row& operator[](std::size_t index) { return m_vecRows[index]; }
  const Row& operator[](std::size_t index) const { return m_vecRows[index]; }
  iterator erase(const_iterator position) { return m_vecRows.erase(position); }
  const std::vector<Row>& GetRows() const { return m_vecRows; }

  // The fraction the reply names.
  double GetPercentage() const { return m_dPercentage; }
  void SetPercentage(double percentage) { m_dPercentage = percentage; }

 private:
  std::vector<Row> m_vecRows;
  double m_dPercentage = 0;
};

// One client account's short option values at the list's percentage; a value the server
// left out has an empty text.
class CCPOptionSummaryItem {
 public:
  CString m_strAccountID;
  CString m_strShortCall;
  CString m_strShortPut;
};

class CCPOptionSummary : public COptionRowList<CCPOptionSummaryItem> {
 public:
  void Load(const tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP& reply);
};

// One option trade of the account.
class CEosSymbolDetailItem {
 public:
  using Record = tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP::_PositionItem;

  // One position record of the reply (a row of its POSITION section).
  void Load(const Record& record);

  const COleDateTime& GetTradeDate() const { return m_TradeDate; }
  // The trade date in the user's date form; empty when it is not a date.
  CString GetTradeDateText() const;
  bool IsBuy() const { return m_nBuySell == 1; }

  CString m_strSymbol;
  CString m_strOrderNo;
  CString m_strTradeNo;
  // In the language current when the row was loaded; the cell is made when drawn.
  CString m_strBuySell;
  CString m_strQty;
  CString m_strPrice;
  // No reply field fills it.
  CString m_strCovered;
  int m_nBuySell = 0;
  COleDateTime m_TradeDate;
};

// The trade date of a record's text: its digits as year (4), month, day, hour, minute and
// second (2 each, missing ones 0), parsed as a date alone; invalid unless the text begins
// with a non-zero number ("20240115" 2024-01-15; "00000000" and "" invalid).
COleDateTime TradeDateOf(const CString& text);

class CEosSymbolDetail : public COptionRowList<CEosSymbolDetailItem> {
 public:
  // A missing record leaves the list empty.
  void Load(const tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP* reply);

  // The account the reply names.
  const CString& GetAccountID() const { return m_strAccountID; }
  void SetAccountID(const CString& account) { m_strAccountID = account; }

 private:
  CString m_strAccountID;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DATA_H_
