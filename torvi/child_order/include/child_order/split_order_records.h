// The records of the split order dialog: the order's header, its fills and the split
// arrangements of one fill, as the model builds them from the trade server's replies. Held
// by boost::shared_ptr and shared between the model, the dialog and the closures that carry
// them to the UI thread; written only on the UI thread once handed over.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_RECORDS_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_RECORDS_H_

#include <cstdint>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/requests/order_list_requests.h"

// The text of a split arrangement's status: 0 "New", 1 "Approve", 2 "Reject", 3 "Waiting",
// empty for any other.
CString GetSplitStatusText(int status);

namespace SplitOrder {

// The order, from one SIMPLE_ORDER_DETAIL_LIST item.
class COrderDetail {
 public:
  COrderDetail();
  void SetFromReplyItem(const tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream& item);
  // The price text with the symbol's decimals; the strike keeps 2.
  void FormatPrice(int decimals);

  CString m_strOrderNo;
  CString m_strAccountID;
  CString m_strSymbol;
  CString m_strUnderlying;
  CString m_strMonth;
  CString m_strBuySell;
  CString m_strCallPut;
  CString m_strStrike;
  CString m_strPrice;
  CString m_strQty;
  CString m_strFillPrice;
  CString m_strFilledQty;
  CString m_strOutstandingQty;
  CString m_strValidity;
  COleDateTime m_OrderTime;
  COleDateTime m_OrderDate;
  COleDateTime m_InputDate;
  int m_nSide = 0;
  int m_nQty = 0;
  double m_dPrice = 0;
};

// One fill of the order, from one CLIENT_ORDER_LISTEXECUTIONS item.
class CFillRecord {
 public:
  CFillRecord();
  void SetFromReplyItem(const tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream& item);
  void FormatPrice(int decimals);

  CString m_strTradeNo;
  CString m_strFillPrice;
  CString m_strFillQty;
  CString m_strUnused;
  CString m_strSplitQty;
  int m_nDealNo = 0;
  int m_nExchangeSeqNo = 0;
  double m_dFillPrice = 0;
  int m_nFillQty = 0;
  int m_nSplitQty = 0;
  COleDateTime m_FillDate;
  COleDateTime m_FillTime;
  int m_nSide = 0;
  CString m_strBuySell;
  CString m_strFillSymbol;
  CString m_strClearDate;
};

// The fills in reply order, and the symbol of the first.
class CFillRecords {
 public:
  void FormatPrices(int decimals);

  std::vector<boost::shared_ptr<CFillRecord>> m_Records;
  CString m_strSymbol;
};

// One split arrangement row: from the server (statuses 0-3) or being entered (-1).
class CArrangement {
 public:
  enum Status { kEntering = -1, kNew = 0, kApprove = 1, kReject = 2, kWaiting = 3 };

  CArrangement();
  void SetStatus(int status);
  void SetSplitQty(int quantity);
  void SetAccountID(const CString& account);

  CString m_strSeq;
  CString m_strStatus;
  CString m_strAccountID;
  CString m_strSplitQty;
  int m_nStatus = kEntering;
  int m_nSplitQty = 0;
  // Shown in the account cell instead of the account while it is set: why the account
  // typed there was not taken.
  CString m_strAccountNote;
};

class CArrangements {
 public:
  using Row = boost::shared_ptr<CArrangement>;

  // Appends the rows of status New to `out`, sharing them.
  void GetNewArrangements(CArrangements& out) const;
  int64_t SumNewSplitQty() const;
  // Every row but the rejected ones, the row being entered included.
  int64_t SumActiveSplitQty() const;
  // The request rows of the New rows, in order; their count. With none, `rows` is left as
  // it was.
  int FillRequestRows(std::vector<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW>& rows) const;

  std::vector<Row> m_Rows;
};

}  // namespace SplitOrder

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_RECORDS_H_
