// The credit orders of the approval tab: an order the server's credit check holds until an
// AE approves or rejects it (CAECreditOrderItem, from the pending list or the credit order
// push), a decided one (CAECreditOrderHistoryItem, from the history list) and the rows of
// one reply (CAECreditOrderList).
//
// Rows are built on the API thread and handed over by boost::shared_ptr; afterwards a grid's
// row changes only through MarkHandling, UnmarkHandling and UpdateByCreditOrderPush, which
// its grid mode runs on the GRID thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_ITEM_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_ITEM_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"

struct tagCREDIT_ORDER_PUSH_RSP;

// A price or amount as the credit grids show it: empty for the no-value mark (the largest
// double), and for a value within 1e-7 of 0 unless `showZero`; `decimals` clamped to 0-15;
// with `group`, thousands separators, and no sign on a value whose printed digits are all 0.
std::u16string FormatCreditPrice(double value, int decimals, bool showZero, bool group);

class CAECreditOrderItem {
 public:
  // What the order's credit decision concerns (GetCreditOrderAction).
  enum typeCreditOrderAction {
    kActionNone = 0,
    kActionNewOrder = 1,
    kActionCancel = 2,
    kActionAmendQty = 3,
    kActionAmendPrice = 4,
    kActionAmendPriceQty = 5,
    kActionChangeStatus = 6,
    kActionTriggerOrder = 7,
    kActionMarketMaking = 8,
  };
  // Where the decision stands (GetCreditStatus).
  enum CreditStatus_type {
    kCreditUnknown = -1,
    kCreditApproved = 0,
    kCreditRejected = 1,
    kCreditPending = 3,
    kCreditCancelled = 6,
    kCreditProcessing = 7,
  };
  // The order status this library sets while an approve or reject is on its way.
  static constexpr int kHandlingStatus = -1;

  CAECreditOrderItem();
  CAECreditOrderItem(const CAECreditOrderItem& other);
  CAECreditOrderItem& operator=(const CAECreditOrderItem&) = delete;
  virtual ~CAECreditOrderItem();

  void SetByListRecord(const tagCLIENT_CREDIT_ORDERS_LIST_RSP::_ItemDataStream* item);
  void SetByCreditOrderPush(const tagCREDIT_ORDER_PUSH_RSP* push);
  // Takes the newer state of the same order that a push brought.
  void UpdateByCreditOrderPush(const boost::shared_ptr<CAECreditOrderItem>& pushed);
  // Always a CAECreditOrderItem, also of a history row.
  boost::shared_ptr<CAECreditOrderItem> Clone() const;

  virtual int GetCreditOrderAction() const;
  virtual int GetCreditStatus() const;
  CString GetActionText() const;
  CString GetCreditStatusText() const;

  bool IsPendingCredit() const;
  // Nonzero when the signed-on user's credit limit covers the credit amount.
  int IsWithinCreditLimit() const;
  // 0 "FIO", 1 "EO", 2 "GFIO" (any letter case), -1 otherwise.
  int GetMarginAccountType() const;
  // 1 when the row changed: a pending row becomes kHandlingStatus, and back.
  int MarkHandling();
  int UnmarkHandling();

  void SetAccountName(const CString& name) { m_strAccountName = name; }
  // In the ANSI code page.
  void SetAccountType(const char* type);

  CString GetExchange() const { return m_strExchange; }
  CString GetOrderNo() const { return m_strOrderNo; }
  CString GetSymbol() const { return m_strSymbol; }
  CString GetCurrency() const { return m_strCurrency; }
  CString GetHandlingAE() const { return m_strHandlingAE; }
  CString GetSalesRep() const { return m_strSalesRep; }
  CString GetAccountName() const { return m_strAccountName; }
  CString GetAccountID() const { return m_strAccountID; }
  CString GetRequestBy() const { return m_strRequestBy; }
  CString GetAppRejBy() const { return m_strAppRejBy; }
  CString GetAppRejComment() const { return m_strAppRejComment; }
  CString GetRemark() const { return m_strRemark; }
  CString GetCreditReason() const { return m_strCreditReason; }
  CString GetAccountType() const { return m_strAccountType; }
  CString GetBuySellText() const;
  CString GetOVText() const;
  CString GetInputDateTimeText() const;
  CString GetAppRejDateTimeText() const;

  const CString& GetPriceText() const { return m_strPrice; }
  const CString& GetQtyText() const { return m_strQty; }
  const CString& GetMarginText() const { return m_strMargin; }
  const CString& GetMarginPercentText() const { return m_strMarginPercent; }
  const CString& GetFromPriceText() const { return m_strFromPrice; }
  const CString& GetToPriceText() const { return m_strToPrice; }
  const CString& GetFromQtyText() const { return m_strFromQty; }
  const CString& GetToQtyText() const { return m_strToQty; }

  int GetBuySell() const { return m_nBuySell; }
  int GetOrderStatus() const { return m_nOrderStatus; }
  int GetSavedOrderStatus() const { return m_nSavedOrderStatus; }
  int GetActionType() const { return m_nActionType; }
  int GetCreditSeqNo() const { return m_nCreditSeqNo; }
  int GetAmendRetStatus() const { return m_nAmendRetStatus; }
  int GetPriceDecimals() const { return m_nPriceDecimals; }
  double GetCreditAmount() const { return m_dCreditAmount; }
  const COleDateTime& GetInputDateTime() const { return m_InputDateTime; }
  const COleDateTime& GetAppRejDateTime() const { return m_AppRejDateTime; }

 protected:
  // The fields in the order the list record and the push share them.
  CString m_strExchange;
  CString m_strOrderNo;
  CString m_strSymbol;
  CString m_strListCurrency;
  CString m_strHandlingAE;
  CString m_strSalesRep;
  CString m_strOrdTypeText;
  CString m_strExpiryDate;
  CString m_strOrderDateTime;
  CString m_strAccountName;
  CString m_strAccountID;
  CString m_strRequestBy;
  CString m_strAppRejBy;
  CString m_strCurrency;
  CString m_strCreditReason;
  CString m_strAccountType;
  CString m_strRemark;
  CString m_strPrice;
  CString m_strQty;
  CString m_strMargin;
  CString m_strMarginPercent;
  int m_nBuySell = 0;
  int m_nOrderStatus = 0;
  int m_nSavedOrderStatus = 0;
  int m_nLeavesQty = 0;
  int m_nOrdType = 0;
  int m_nOV = 0;
  int m_nOpenClose = 0;
  int m_nFIFO = 0;
  int m_nSymbolType = 0;
  int m_nCreditSeqNo = 0;
  int m_nAmendRetStatus = 0;
  CString m_strFromPrice;
  CString m_strToPrice;
  CString m_strFromQty;
  CString m_strToQty;
  int m_nActionType = 0;
  int m_nSavedActionType = 0;
  double m_dCreditAmount = 0;
  COleDateTime m_InputDateTime;
  COleDateTime m_AppRejDateTime;
  int m_nPriceDecimals = 2;
  CString m_strAppRejComment;
  int m_nCreditStatus = 0;
  int m_nTriggerOrder = 0;

 private:
  // The price and quantity texts by action type, and the margin texts of the reason.
  void FormatAmounts(int actionType, bool atAuction, double price, int qty, double fromPrice, double toPrice,
                     int fromQty, int toQty);
  void FormatMargins();
  void TakeSymbolDecimals();
};

// A decided credit order of the history list: its action from its action type alone, its
// status from the list's credit status.
class CAECreditOrderHistoryItem : public CAECreditOrderItem {
 public:
  int GetCreditOrderAction() const override;
  int GetCreditStatus() const override;
};

class CAECreditOrderList : public std::vector<boost::shared_ptr<CAECreditOrderItem>> {
 public:
  // One row for each item that passes the credit limit rule (PassesCreditLimitRule); a null
  // reply appends nothing.
  void SetByPendingList(const tagCLIENT_CREDIT_ORDERS_LIST_RSP* reply);
  void SetByHistoryList(const tagCLIENT_CREDIT_ORDERS_LIST_RSP* reply);

  // Kept: a row whose credit reason's last "CID:4" check has a quantity ("C:") within the
  // user's lot limit, a row not pending, or one within the user's credit limit. Lists and
  // pushes keep rows by the same rule.
  static bool PassesCreditLimitRule(const CAECreditOrderItem& row);
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_ITEM_H_
