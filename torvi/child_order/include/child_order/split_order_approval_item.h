// CSplitOrderApprovalItem: one split request as the account executives see it, from an item
// of the waiting list (AE_ORDERFILL_SPLIT_LIST), of the history (SPLIT_ORDER_HISTROY_LIST)
// or from a CREDIT_ORDER push; CSplitOrderApproval and CSplitOrderContain are lists of them.
//
// Status: 3 waiting for approval; -2 this AE's approval or rejection is on its way; -1, 0,
// 1 (approved) and 2 (rejected) are the server's. Held by boost::shared_ptr; a row shown in
// a list changes only where its grid mode runs its work.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_ITEM_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_ITEM_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"

struct tagCREDIT_ORDER_PUSH_RSP;

class CSplitOrderApprovalItem {
 public:
  enum Status { kSending = -2, kApproved = 1, kRejected = 2, kWaiting = 3 };

  CSplitOrderApprovalItem();

  void SetFromPendingRow(const tagAE_ORDERFILL_SPLIT_LIST_RSP::_ItemDataStream& item);
  void SetFromHistoryRow(const tagSPLIT_ORDER_HISTORY_LIST_RSP::_ItemDataStream& item);
  void SetFromCreditOrderPush(const tagCREDIT_ORDER_PUSH_RSP& push);

  // The symbol's decimals from the local symbol database; 0 for a symbol it lacks.
  int GetPriceDecimals() const;
  void FormatPrice(int decimals);
  CString GetStatusText() const;
  CString GetBuySellText() const;
  bool IsWaiting() const { return m_nStatus == kWaiting; }
  // 3 to -2; false and no change from any other status.
  bool BeginHandle();
  // -2 back to 3; false and no change from any other status.
  bool CancelHandle();
  // The same from order, trade and split sequence numbers.
  bool IsSameRequest(const CSplitOrderApprovalItem& other) const;
  // Takes the other's sequence number, status, approver and approval date-time.
  bool UpdateFromPush(const CSplitOrderApprovalItem& other);
  boost::shared_ptr<CSplitOrderApprovalItem> Clone() const;

  CString m_strFromOrderNo;
  CString m_strFromTradeNo;
  CString m_strFromAccountID;
  CString m_strFromAccountName;
  CString m_strToAccountID;
  CString m_strToAccountName;
  CString m_strSymbol;
  CString m_strFillPrice;
  CString m_strFillQty;
  CString m_strSplitQty;
  CString m_strSalesRep;
  CString m_strFromDealNo;
  CString m_strRequestBy;
  CString m_strHandlingAE;
  CString m_strComment;
  CString m_strAppRejBy;
  COleDateTime m_RequestDateTime;
  COleDateTime m_AppRejDateTime;
  int m_nStatus = 0;
  int m_nSplitSeqNo = 0;
  double m_dFillPrice = 0;
  int m_nSide = 0;

 private:
  void SetFromListItem(const SplitFillItem& item);
};

class CSplitOrderApproval : public std::vector<boost::shared_ptr<CSplitOrderApprovalItem>> {
 public:
  void AppendPendingRows(const tagAE_ORDERFILL_SPLIT_LIST_RSP& reply);
  // The rows whose symbol is not empty.
  int CountWithSymbol() const;
};

class CSplitOrderContain : public std::vector<boost::shared_ptr<CSplitOrderApprovalItem>> {
 public:
  void AddHistoryRecords(const tagSPLIT_ORDER_HISTORY_LIST_RSP& reply);
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_ITEM_H_
