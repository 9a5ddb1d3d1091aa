// The cash voucher command's account details: the dialog it shows for a pending voucher, and
// the three requests that fill it (the account's margin values, their query, the AE list).
#include <cfloat>
#include <memory>
#include <string>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/system_user_replies.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The no-value mark counts as nothing.
double AmountOf(double value) { return value == DBL_MAX ? 0.0 : value; }

// The balance as the query of its account's margin values gives it. The futures and stock
// options accounts take every figure; any other type only the margin level and credit.
void TakeQueryValues(CAccountBalanceData& balance, const ClientMarginQueryValueRsp& reply) {
  // Figures that may carry the no-value mark are cleared first, since a single DBL_MAX would swamp
  // any sum it enters.
  const double margin = AmountOf(reply.ClientMargin);
  const double open = AmountOf(reply.OpenBal);
  const double charges = AmountOf(reply.Levy) + AmountOf(reply.ExchangeFee) + AmountOf(reply.Commission);
  const double profit = AmountOf(reply.PL);
  const double cash_io = AmountOf(reply.CashIO);
  const double percent = AmountOf(reply.MarginPercent);
  // Set ahead of the type test because they hold for every type. An account of type 2 returns just
  // below, and its other figures stay as SetData left them from the list reply.
  balance.m_dMarginLevel = percent;
  balance.m_dCreditLimit = reply.CreditLimit;
  const int type = reply.MarginAccountType;
  if (type != 0 && type != 1) return;
  CCommData* data = CCommData::GetInstance();
  const double maintain_percent =
      type == 0 ? data->GetFutureMaintainMarginPercent() : data->GetStockMaintainMarginPercent();
  // MarginPercent is used as a plain factor, while the maintenance figure is a percentage and is
  // divided by 100. A margin of 1000 with factor 1 and 80 percent gives an initial margin of 1000
  // and a maintenance margin of 800.
  balance.m_dInitialMargin = percent * margin;
  balance.m_dMaintainMargin = balance.m_dInitialMargin * maintain_percent / 100;
  balance.m_dCashIO = cash_io;
  balance.m_dCharges = charges;
  balance.m_dCashBalance = cash_io + open - charges;
  const double extra = type == 0 ? profit : reply.AdjustedPremium;
  balance.m_dBuyingPower = balance.m_dCashBalance + reply.CreditLimit - charges + extra - balance.m_dInitialMargin;
  balance.m_dNetAssetValue = balance.m_dCashBalance + profit;
  // The call is what the net asset value lacks to reach the maintenance margin, and never below
  // zero. With cash flow 200, opening balance 500 and charges 50 the cash balance is 650; a loss
  // of 100 makes the net value 550, so a maintenance margin of 800 calls for 250. A profit of 300
  // makes it 950, and the call is 0.
  const double call = balance.m_dMaintainMargin - balance.m_dNetAssetValue;
  balance.m_dMarginCall = call > 0 ? call : 0;
  const char16_t* period = reply.Period == 1 ? u"Day Trade" : u"Overnight";
  // The + 1 copies the terminating zero; both texts have nine letters, so m_szPeriod needs room
  // for ten.
  std::char_traits<char16_t>::copy(balance.m_szPeriod, period, std::char_traits<char16_t>::length(period) + 1);
  balance.m_dOpenBal = open;
  balance.m_dMaxMargin = AmountOf(reply.MaxMargin);
  balance.m_dProfitLoss = profit;
  balance.m_strSpare = u"--";
}

}  // namespace

// The first row with the number decides: if it is no longer pending the result is null, and later
// rows are not searched.
CCashVoucherCmd::Voucher CCashVoucherCmd::FindPendingVoucher(const CString& voucher_no) const {
  if (m_pGridMode == nullptr) return Voucher();
  for (int row = 0; row < m_pGridMode->GetItemCount(); ++row) {
    const Voucher voucher = m_pGridMode->GetItemAt(row);
    if (voucher && voucher->GetVoucherNo().Compare(voucher_no.GetString()) == 0) {
      return voucher->IsPending() ? voucher : Voucher();
    }
  }
  return Voucher();
}

const CString& CCashVoucherCmd::GetDetailsVoucherNo() const {
  // Static because the method returns a reference, which needs an object that outlives the call.
  static const CString kNone;
  return m_pCurrentVoucher ? m_pCurrentVoucher->GetVoucherNo() : kNone;
}

// Starts a chain in which each reply sends the next request: margin values, then their query, then
// the AE list, whose reply fills the dialog. The same Detail is bound into all three callbacks and
// gathers the results.
void CCashVoucherCmd::ShowAccountDetails(Voucher voucher, CWnd* list, int row) {
  if (!voucher || !voucher->IsPending()) return;
  // The dialog is created once and reused, and centred only then. If Create fails, the pointer
  // stays null and the current voucher unchanged, so the next call tries again.
  if (m_pDetailsDlg == nullptr) {
    auto dialog = std::make_unique<CCashVoucherAccountDetailsDlg>(this);
    if (!dialog->Create(static_cast<CWnd*>(nullptr))) return;
    m_pDetailsDlg = std::move(dialog);
    if (list != nullptr) m_pDetailsDlg->CenterWindow(list);
  }
  m_pCurrentVoucher = voucher;
  // A new Detail for each call keeps late replies for an earlier voucher from writing into this
  // one's figures.
  const Detail data = boost::make_shared<CCashVoucherDetail_Data>(voucher, boost::make_shared<CAccountBalanceData>());
  client_marginvalues_list_field field;
  account::StoreText(field.AccountID, account::VoucherWireText(voucher->GetAccountID()));
  // A number from the account code: "FIO" gives 0, "EO" 1, "GFIO" 2 and any other code 3.
  field.MarginAccountType = voucher->GetFromAccountType();
  auto handle = CAPI_client_marginvalues_list_field::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherCmd::OnRspMarginValuesList, this, _1, data, _2);
  handle->Request();
  m_pDetailsDlg->Show(data, list, row, voucher->IsWithinCashLimit());
  m_pDetailsDlg->SetLang(CConfigData::GetInstance()->GetLangue());
}

// A missing or empty reply ends the chain here: no further request is sent and the dialog is not
// filled.
void CCashVoucherCmd::OnRspMarginValuesList(const Handle& handle, Detail data, Closure* /*closure*/) {
  const auto* reply = handle ? account::ReplyOf<tagCLIENT_MARGINVALUES_LIST_RSP>(handle) : nullptr;
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem < 1 || !data) return;
  data->GetBalance()->SetData(reply);
  const auto& item = reply->Items[0];
  ClientMarginQueryValueField query;
  // strnlen stops at the array's end, because an account id that fills the field has no
  // terminating zero.
  account::StoreText(query.AccountID, std::string(item.AccountID, strnlen(item.AccountID, sizeof(item.AccountID))));
  query.MarginAccountType = item.MarginAccountType;
  if (item.MarginAccountType == 0 || item.MarginAccountType == 1) {
    account::StoreText(query.Currency, "HKD");
    account::StoreText(query.Exchange, "HKF");
  } else if (item.MarginAccountType == 2) {
    account::StoreText(query.Currency, "USD");
    account::StoreText(query.Exchange, "NHK");
  }
  auto next = CAPI_client_margin_queryvalue::CreateInstance();
  next->GetData() = query;
  next->m_pVistor = this;
  next->m_fnCallback = boost::bind(&CCashVoucherCmd::OnRspMarginQueryValue, this, _1, data, _2);
  next->Request();
}

void CCashVoucherCmd::OnRspMarginQueryValue(const Handle& handle, Detail data, Closure* /*closure*/) {
  const auto* reply = handle ? account::ReplyOf<ClientMarginQueryValueRsp>(handle) : nullptr;
  if (reply == nullptr || !data) return;
  TakeQueryValues(*data->GetBalance(), *reply);
  auto next = CAPI_handling_ae_listField::CreateInstance();
  next->m_pVistor = this;
  next->m_fnCallback = boost::bind(&CCashVoucherCmd::OnRspHandlingAeList, this, _1, data, _2);
  next->Request();
}

void CCashVoucherCmd::OnRspHandlingAeList(const Handle& handle, Detail data, Closure* closure) {
  const auto* reply = handle ? account::ReplyOf<tagHANDLING_AE_LIST_RSP>(handle) : nullptr;
  if (reply == nullptr || !data) return;
  const CString& handling = data->GetBalance()->GetHandleAEIDStr();
  // Items is tested in the loop condition, not by an early return, so a list without entries still
  // reaches the closure below and the dialog gets its figures without an AE name.
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    if (account::WideOf(reply->Items[i].UserID).CompareNoCase(handling.GetString()) == 0) {
      data->SetAEName(account::WideOf(reply->Items[i].UserName));
      break;
    }
  }
  if (closure != nullptr) {
    *closure = [this, data] {
      if (m_pDetailsDlg != nullptr) m_pDetailsDlg->Fill(data);
    };
  }
}
