/*
 * Keeps one account's balance figures as numbers and formats them when asked. SetData takes the
 * account details from a margin reply and SetDataNHK takes two amounts from a push, while the text
 * getters build their result from the current numbers at each call, so no stored text has to be
 * refreshed. Nothing here takes a lock.
 */
#include "common_api/account_balance_data.h"

#include <cfloat>
#include <cstring>

#include "balances/balance_amount_text.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/format_amount_text.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

// Reads only the first entry, so a non-null list must hold at least one. A null reply or list
// changes nothing, the filled mark included.
void CAccountBalanceData::SetData(const tagCLIENT_MARGINVALUES_LIST_RSP* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  const auto& item = reply->Items[0];
  // The account comes from the current login, not from the reply.
  m_strAccountID = CCommData::GetInstance()->GetCurLoginAccountID();
  m_nMarginAccountType = static_cast<korvane_common::MarginAccountTypeType>(item.MarginAccountType);
  m_strAccountType = FormatAccountType(m_nMarginAccountType);
  m_strHandleAEID =
      CStringW(CA2W(std::string(item.HandlingAE, strnlen(item.HandlingAE, sizeof(item.HandlingAE))).c_str(), CP_ACP));
  m_dCreditLimit = item.CreditLimit;
  // DBL_MAX is replaced by 0 here, while a value set earlier is kept.
  if (m_dReserved1 == DBL_MAX) m_dReserved1 = 0;
  if (m_dReserved2 == DBL_MAX) m_dReserved2 = 0;
  m_strMarginClass = CStringW(CA2W(
      std::string(item.MarginClassID, strnlen(item.MarginClassID, sizeof(item.MarginClassID))).c_str(), CP_THREAD_ACP));
  m_bFilled = true;
}

// Updates these two amounts alone and leaves the filled mark as it is.
void CAccountBalanceData::SetDataNHK(const tagCLIENT_MARGINVALUES_PUSH_RSP* push) {
  if (push == nullptr) return;
  m_dOpenBal = push->OpenBal;
  m_dCashIO = push->CashIO;
}

// A type outside 0 to 2 gives an empty text.
CStringW CAccountBalanceData::FormatAccountType(korvane_common::MarginAccountTypeType type) const {
  switch (type) {
    case 0:
      return u"Futures";
    case 1:
      return u"Stock Options";
    case 2:
      return u"Global Futures";
    default:
      return CStringW();
  }
}

CStringW CAccountBalanceData::GetOpenBalStr() const { return BalanceAmountText(m_dOpenBal); }
CStringW CAccountBalanceData::GetCashBalanceStr() const { return BalanceAmountText(m_dCashBalance); }
CStringW CAccountBalanceData::GetCashIOStr() const { return BalanceAmountText(m_dCashIO); }
CStringW CAccountBalanceData::GetBuyingPowerStr() const { return BalanceAmountText(m_dBuyingPower); }
CStringW CAccountBalanceData::GetChargesStr() const { return BalanceAmountText(m_dCharges); }
CStringW CAccountBalanceData::GetCreditLimitStr() const { return BalanceAmountText(m_dCreditLimit); }
CStringW CAccountBalanceData::GetInitialMarginStr() const { return BalanceAmountText(m_dInitialMargin); }
CStringW CAccountBalanceData::GetMaintainMarginStr() const { return BalanceAmountText(m_dMaintainMargin); }
CStringW CAccountBalanceData::GetMarginCallStr() const { return BalanceAmountText(m_dMarginCall); }
CStringW CAccountBalanceData::GetMaxMarginStr() const { return BalanceAmountText(m_dMaxMargin); }
CStringW CAccountBalanceData::GetNetAssertValueStr() const { return BalanceAmountText(m_dNetAssetValue); }
CStringW CAccountBalanceData::GetProfitLossStr() const { return BalanceAmountText(m_dProfitLoss); }
CStringW CAccountBalanceData::GetMarginLevelStr() const { return BalanceAmountText(m_dMarginLevel); }

// The level is held as a ratio and shown without decimals: 0.256 becomes "26%". GetMarginLevelStr
// formats the same ratio without multiplying it.
CStringW CAccountBalanceData::GetMarginLevelPercentStr() const {
  CStringW text;
  text.Format(u"%0.0f%%", m_dMarginLevel * 100);
  return text;
}

// Returns the sign of the profit or loss: 12.5 gives 1, -3 gives -1 and exactly 0 gives 0.
int CAccountBalanceData::IsProfitOrLoss() const {
  if (m_dProfitLoss > 0) return 1;
  return m_dProfitLoss < 0 ? -1 : 0;
}
