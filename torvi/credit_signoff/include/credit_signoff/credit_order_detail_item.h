// CCreditOrderDetailItem: the account figures the credit order detail dialog shows beside one
// credit order: the margin values of its account (CAccountBalanceData, filled from the
// margin-values list, then from the margin query by ApplyMarginQueryValue), the order row
// and the handling AE's name.
//
// Filled on the API thread by the credit order requester and only read after it was handed
// to the UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_ITEM_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_ITEM_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAccountBalanceData;
class CAECreditOrderItem;
struct ClientMarginQueryValueRsp;
struct tagHANDLING_AE_LIST_RSP;

class CCreditOrderDetailItem {
 public:
  CCreditOrderDetailItem();
  ~CCreditOrderDetailItem();

  void SetAccountBalance(boost::shared_ptr<CAccountBalanceData> balance) { m_pBalance = std::move(balance); }
  void SetOrderItem(boost::shared_ptr<CAECreditOrderItem> row) { m_pOrder = std::move(row); }
  const boost::shared_ptr<CAccountBalanceData>& GetAccountBalance() const { return m_pBalance; }
  const boost::shared_ptr<CAECreditOrderItem>& GetOrderItem() const { return m_pOrder; }

  // The name of the list's first user whose id matches the balance's handling AE in any
  // letter case; no match leaves the name as it was.
  void SetHandlingAEName(const tagHANDLING_AE_LIST_RSP* reply);
  const CString& GetHandlingAEName() const { return m_strHandlingAEName; }

  // From the order row.
  CString GetAccountID() const;
  CString GetCurrency() const;
  CString GetRequestBy() const;
  CString GetRemark() const;
  // The credit reason made readable; empty without one.
  CString GetCreditReasonText() const;

  // From the balance.
  CString GetBuyingPowerStr() const;
  CString GetNetAssertValueStr() const;
  CString GetProfitLossStr() const;
  CString GetMarginCallStr() const;
  CString GetInitialMarginStr() const;
  CString GetMaintainMarginStr() const;
  CString GetCashBalanceStr() const;
  CString GetCreditLimitStr() const;
  CString GetMaxMarginStr() const;
  CString GetControlLevelStr() const;
  CString GetMaginClassStr() const;
  // 1 profit, -1 loss, 0 neither.
  int IsProfitOrLoss() const;

  // The margin figures of the query reply into the balance: the margin level and credit
  // limit always; for the futures (0) and stock options (1) types also the margins, cash
  // balance, buying power (the charges taken twice: inside the cash balance and once more),
  // net asset value, margin call and period. The reply's no-value marks become 0 in it.
  static void ApplyMarginQueryValue(CAccountBalanceData& balance, ClientMarginQueryValueRsp& reply);

 private:
  boost::shared_ptr<CAccountBalanceData> m_pBalance;
  boost::shared_ptr<CAECreditOrderItem> m_pOrder;
  CString m_strHandlingAEName;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_DETAIL_ITEM_H_
