#include "credit_signoff/credit_order_detail_item.h"

#include <cfloat>
#include <string>

#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "common_api/credit_reason_format.h"
#include "credit_fields.h"
#include "credit_signoff/credit_order_item.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/system_user_replies.h"

namespace {

void ClearNoValue(double& value) {
  if (value == DBL_MAX) value = 0;
}

}  // namespace

CCreditOrderDetailItem::CCreditOrderDetailItem() = default;
CCreditOrderDetailItem::~CCreditOrderDetailItem() = default;

void CCreditOrderDetailItem::ApplyMarginQueryValue(CAccountBalanceData& balance, ClientMarginQueryValueRsp& reply) {
  for (double* value : {&reply.ClientMargin, &reply.OpenBal, &reply.CashIO, &reply.Commission, &reply.PL,
                        &reply.ExchangeFee, &reply.Levy, &reply.MaxMargin, &reply.MarginPercent, &reply.CashFreeze}) {
    ClearNoValue(*value);
  }
  balance.m_dMarginLevel = reply.MarginPercent;
  balance.m_dCreditLimit = reply.CreditLimit;
  const int type = reply.MarginAccountType;
  if (type != 0 && type != 1) return;
  CCommData* data = CCommData::GetInstance();
  const double maintain_percent =
      type == 0 ? data->GetFutureMaintainMarginPercent() : data->GetStockMaintainMarginPercent();
  balance.m_dInitialMargin = reply.MarginPercent * reply.ClientMargin;
  balance.m_dMaintainMargin = balance.m_dInitialMargin * maintain_percent / 100;
  const double charges = reply.Levy + reply.ExchangeFee + reply.Commission;
  balance.m_dCashIO = reply.CashIO;
  balance.m_dCharges = charges;
  balance.m_dCashBalance = reply.CashIO + reply.OpenBal - charges;
  const double extra = type == 0 ? reply.PL : reply.AdjustedPremium;
  balance.m_dBuyingPower = balance.m_dCashBalance + balance.m_dCreditLimit - charges + extra - balance.m_dInitialMargin;
  balance.m_dNetAssetValue = balance.m_dCashBalance + reply.PL;
  const double shortfall = balance.m_dNetAssetValue - balance.m_dMaintainMargin;
  balance.m_dMarginCall = shortfall < 0 ? -shortfall : 0;
  const std::u16string period = reply.Period == 1 ? u"Day Trade" : u"Overnight";
  std::char_traits<char16_t>::copy(balance.m_szPeriod, period.c_str(), period.size() + 1);
  balance.m_dOpenBal = reply.OpenBal;
  balance.m_dMaxMargin = reply.MaxMargin;
  balance.m_dProfitLoss = reply.PL;
}

void CCreditOrderDetailItem::SetHandlingAEName(const tagHANDLING_AE_LIST_RSP* reply) {
  if (reply == nullptr || reply->Items == nullptr || !m_pBalance) return;
  const CString& handling = m_pBalance->GetHandleAEIDStr();
  for (int i = 0; i < reply->TotalItem; ++i) {
    if (credit_fields::Wide(reply->Items[i].UserID).CompareNoCase(handling.GetString()) == 0) {
      m_strHandlingAEName = credit_fields::Wide(reply->Items[i].UserName);
      return;
    }
  }
}

CString CCreditOrderDetailItem::GetAccountID() const { return m_pOrder ? m_pOrder->GetAccountID() : CString(); }
CString CCreditOrderDetailItem::GetCurrency() const { return m_pOrder ? m_pOrder->GetCurrency() : CString(); }
CString CCreditOrderDetailItem::GetRequestBy() const { return m_pOrder ? m_pOrder->GetRequestBy() : CString(); }
CString CCreditOrderDetailItem::GetRemark() const { return m_pOrder ? m_pOrder->GetRemark() : CString(); }

CString CCreditOrderDetailItem::GetCreditReasonText() const {
  if (!m_pOrder || m_pOrder->GetCreditReason().IsEmpty()) return CString();
  return CCreditReasonFormat::GetInstance()->GetCreditReasonStr(m_pOrder->GetCreditReason());
}

#define CREDIT_DETAIL_BALANCE_TEXT(Getter) \
  CString CCreditOrderDetailItem::Getter() const { return m_pBalance ? m_pBalance->Getter() : CString(); }
CREDIT_DETAIL_BALANCE_TEXT(GetBuyingPowerStr)
CREDIT_DETAIL_BALANCE_TEXT(GetNetAssertValueStr)
CREDIT_DETAIL_BALANCE_TEXT(GetProfitLossStr)
CREDIT_DETAIL_BALANCE_TEXT(GetMarginCallStr)
CREDIT_DETAIL_BALANCE_TEXT(GetInitialMarginStr)
CREDIT_DETAIL_BALANCE_TEXT(GetMaintainMarginStr)
CREDIT_DETAIL_BALANCE_TEXT(GetCashBalanceStr)
CREDIT_DETAIL_BALANCE_TEXT(GetCreditLimitStr)
CREDIT_DETAIL_BALANCE_TEXT(GetMaxMarginStr)
CREDIT_DETAIL_BALANCE_TEXT(GetControlLevelStr)
CREDIT_DETAIL_BALANCE_TEXT(GetMaginClassStr)
#undef CREDIT_DETAIL_BALANCE_TEXT

int CCreditOrderDetailItem::IsProfitOrLoss() const { return m_pBalance ? m_pBalance->IsProfitOrLoss() : 0; }
