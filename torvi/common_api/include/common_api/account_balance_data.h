// CAccountBalanceData: one account's margin values for the panes that show a single
// account without the per-currency models (fund transfer, credit approval). The pane fills
// the header from the margin-values list (SetData) and writes the query reply's amounts
// into the public members; the record formats them on request.
//
// A plain value without a lock, copied and moved member by member.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_DATA_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_DATA_H_

#include <string>

#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "win32/types.h"

struct tagCLIENT_MARGINVALUES_LIST_RSP;
struct tagCLIENT_MARGINVALUES_PUSH_RSP;

class CAccountBalanceData {
 public:
  // The header from the reply's first item; the account is the signed-on login's. A null
  // reply or one without items changes nothing.
  void SetData(const tagCLIENT_MARGINVALUES_LIST_RSP* reply);
  // Open balance and cash in/out of a global futures push; null changes nothing.
  void SetDataNHK(const tagCLIENT_MARGINVALUES_PUSH_RSP* push);

  // "Futures", "Stock Options", "Global Futures"; empty for another type.
  CStringW FormatAccountType(korvane_common::MarginAccountTypeType type) const;
  const std::string& GetAccountIDStr() const { return m_strAccountID; }
  const CStringW& GetAccountTypeStr() const { return m_strAccountType; }
  const CStringW& GetHandleAEIDStr() const { return m_strHandleAEID; }
  CStringW GetControlLevelStr() const { return m_strControlLevel; }
  CStringW GetMaginClassStr() const { return m_strMarginClass; }
  korvane_common::MarginAccountTypeType GetMarginAccountType() const { return m_nMarginAccountType; }
  double GetOpenBal() const { return m_dOpenBal; }
  double GetCashBalance() const { return m_dCashBalance; }
  double GetCashIO() const { return m_dCashIO; }

  CStringW GetOpenBalStr() const;
  CStringW GetCashBalanceStr() const;
  CStringW GetCashIOStr() const;
  CStringW GetBuyingPowerStr() const;
  CStringW GetChargesStr() const;
  CStringW GetCreditLimitStr() const;
  CStringW GetInitialMarginStr() const;
  CStringW GetMaintainMarginStr() const;
  CStringW GetMarginCallStr() const;
  CStringW GetMaxMarginStr() const;
  CStringW GetNetAssertValueStr() const;
  CStringW GetProfitLossStr() const;
  // The margin level fraction itself (0.8 gives 0.80).
  CStringW GetMarginLevelStr() const;
  // The margin level as a whole percentage (0.8 gives 80%).
  CStringW GetMarginLevelPercentStr() const;
  // 1 profit, -1 loss, 0 neither.
  int IsProfitOrLoss() const;

  double m_dOpenBal = 0;
  double m_dBuyingPower = 0;
  double m_dNetAssetValue = 0;
  double m_dMarginCall = 0;
  double m_dProfitLoss = 0;
  double m_dInitialMargin = 0;
  double m_dMaintainMargin = 0;
  double m_dCashBalance = 0;
  double m_dCreditLimit = 0;
  double m_dMaxMargin = 0;
  double m_dReserved1 = 0;
  double m_dReserved2 = 0;
  double m_dCharges = 0;
  double m_dMarginLevel = 0.8;
  double m_dCashIO = 0;
  WCHAR m_szPeriod[256] = {};
  CStringW m_strHandleAEID;
  std::string m_strAccountID;
  korvane_common::MarginAccountTypeType m_nMarginAccountType = korvane_common::MARGIN_HK_FUTURES_HKD;
  CStringW m_strMarginClass;
  CStringW m_strControlLevel{u"STD"};
  CStringW m_strAccountType;
  CStringW m_strSpare;
  bool m_bFilled = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_DATA_H_
