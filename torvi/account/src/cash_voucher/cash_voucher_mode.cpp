#include "account/cash_voucher/cash_voucher_mode.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "base/logging.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// Whether the signed-on account trades the market of the voucher's account type.
bool TradesMarketOf(const std::string& type, int gfio, int fio, int eo) {
  if (type == "FIO") return fio != 0;
  if (type == "EO") return eo != 0;
  if (type == "GFIO") return gfio != 0;
  return false;
}

}  // namespace

void CCashVoucherMode::RequestAllVouchers(int filter) {
  DCHECK(!m_fnListData.empty()) << "the owner installs its list handler before the first request";
  if (filter != 0) m_nCashLimitFilter = filter;
  auto handle = CAPI_cashvoucher_list_field::CreateInstance(ClientCashVoucherListField{});
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherMode::OnCashVoucherListReply, this, _1, _2);
  handle->Request();
}

void CCashVoucherMode::RequestAccountVouchers(const std::string& account, const CString& from, const CString& to) {
  DCHECK(!m_fnListData.empty()) << "the owner installs its list handler before the first request";
  ClientCashVoucherListField record;
  account::StoreText(record.AccountID, account);
  if (!from.IsEmpty() && !to.IsEmpty()) {
    account::StoreText(record.VoucherDateFrom, account::VoucherWireText(from));
    account::StoreText(record.VoucherDateTo, account::VoucherWireText(to));
  }
  auto handle = CAPI_cashvoucher_list_field::CreateInstance(record);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherMode::OnCashVoucherListReply, this, _1, _2);
  handle->Request();
}

void CCashVoucherMode::RequestHistoryList(const std::string& request_by, const COleDateTime& from,
                                          const COleDateTime& to) {
  DCHECK(!m_fnListData.empty()) << "the owner installs its list handler before the first request";
  auto handle = CAPI_cashvoucher_history_list::CreateInstance();
  handle->SetRequestBy(request_by);
  handle->SetDateTimeRange(account::VoucherWireText(from.Format(u"%Y-%m-%d")),
                           account::VoucherWireText(to.Format(u"%Y-%m-%d")));
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherMode::OnHistoryListReply, this, _1, _2);
  handle->Request();
}

void CCashVoucherMode::RequestMarkList() {
  DCHECK(!m_fnMarkList.empty()) << "the owner installs its mark list handler before the first request";
  auto handle = CAPI_client_cashvoucher_marklist::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherMode::OnMarkListReply, this, _1, _2);
  handle->Request();
}

void CCashVoucherMode::RegisterVoucherPush() {
  DCHECK(!m_fnPush.empty()) << "the owner installs its push handler before it follows the pushes";
  GetBroadcastManageInstance()->RegVoucherPush(this, boost::bind(&CCashVoucherMode::HandleVoucherPush, this, _1, _2));
}

void CCashVoucherMode::RegisterClientVoucherPush(const std::string& account, bool on) {
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  if (on) {
    broadcasts->RegistClientVoucherPush(account, this,
                                        boost::bind(&CCashVoucherMode::HandleClientVoucherPush, this, _1, _2));
  } else {
    broadcasts->UnRegistClientVoucherPush(account, this);
  }
}

void CCashVoucherMode::Deliver(const ListHandler& handler, boost::shared_ptr<CCashVoucherContain> vouchers,
                               Closure* closure) {
  if (!handler || closure == nullptr) return;
  *closure = boost::bind(handler, vouchers);
}

void CCashVoucherMode::OnCashVoucherListReply(const Handle& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_CASHVOUCHER_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto vouchers = boost::make_shared<CCashVoucherContain>();
  // A client's logon is its trading account, whose markets limit what it is shown. An AE's
  // logon is its own ID, which names no account record: the server lists only its accounts'
  // vouchers, of every market, so an uncached logon keeps all three.
  int gfio = 4;
  int fio = 1;
  int eo = 2;
  CCommData::GetInstance()->SetCurrentAccountPrivileges(gfio, fio, eo);
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    const CashVoucherItem& item = reply->Items[i];
    if (!TradesMarketOf(TextOf(item.AccountType), gfio, fio, eo)) continue;
    auto voucher = boost::make_shared<CCashVoucherItem>();
    voucher->SetFromListItem(item);
    // The approval list asks with the switch on: what the AE may not decide stays out.
    if (m_nCashLimitFilter != 0 && !voucher->IsWithinCashLimit()) continue;
    vouchers->push_back(voucher);
  }
  Deliver(m_fnListData, vouchers, closure);
}

void CCashVoucherMode::OnHistoryListReply(const Handle& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCASHVOUCHER_HISTORY_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto vouchers = boost::make_shared<CCashVoucherContain>();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    auto voucher = boost::make_shared<CCashVoucherItem>();
    voucher->SetFromListItem(reply->Items[i]);
    if (m_nCashLimitFilter != 0 && !voucher->IsWithinCashLimit()) continue;
    vouchers->push_back(voucher);
  }
  Deliver(m_fnListData, vouchers, closure);
}

void CCashVoucherMode::OnMarkListReply(const Handle& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_CASHVOUCHER_MARKLIST_RSP>(handle);
  if (reply == nullptr) return;
  auto vouchers = boost::make_shared<CCashVoucherContain>();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    auto voucher = boost::make_shared<CCashVoucherItem>();
    voucher->SetFromMarkListItem(reply->Items[i]);
    if (m_nCashLimitFilter != 0 && !voucher->IsWithinCashLimit()) continue;
    vouchers->push_back(voucher);
  }
  Deliver(m_fnMarkList, vouchers, closure);
}

void CCashVoucherMode::HandleVoucherPush(const PushRecord& push, Closure* closure) {
  const auto* record = dynamic_cast<const VoucherPushRsp*>(push.get());
  if (record == nullptr) return;
  auto voucher = boost::make_shared<CCashVoucherItem>();
  voucher->SetFromVoucherPush(*record);
  if (!voucher->IsWithinCashLimit()) return;
  HandlePushedVoucher(voucher, closure);
}

void CCashVoucherMode::HandleClientVoucherPush(const PushRecord& push, Closure* closure) {
  const auto* record = dynamic_cast<const ClientVoucherPushRsp*>(push.get());
  if (record == nullptr) return;
  auto voucher = boost::make_shared<CCashVoucherItem>();
  voucher->SetFromClientVoucherPush(*record);
  HandlePushedVoucher(voucher, closure);
}

void CCashVoucherMode::HandlePushedVoucher(boost::shared_ptr<CCashVoucherItem> voucher, Closure* closure) {
  if (voucher->GetAccountName().IsEmpty()) {
    auto handle = CAPI_account_details_list::CreateInstance();
    account::StoreText(handle->GetData().AccountID, account::VoucherWireText(voucher->GetAccountID()));
    handle->m_pVistor = this;
    handle->m_fnCallback = boost::bind(&CCashVoucherMode::OnAccountDetailsReply, this, _1, voucher, _2);
    handle->Request();
    return;
  }
  if (m_fnPush && closure != nullptr) *closure = boost::bind(m_fnPush, voucher);
}

void CCashVoucherMode::OnAccountDetailsReply(const Handle& handle, boost::shared_ptr<CCashVoucherItem> voucher,
                                             Closure* closure) {
  if (!handle || !voucher) return;
  // The voucher goes to the owner whatever the look-up answers: a pending voucher must
  // reach the AE even when its name cannot be had.
  if (m_fnPush && closure != nullptr) *closure = boost::bind(m_fnPush, voucher);
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem != 1) return;
  CCommData::GetInstance()->AddSubAccount(&reply->Items[0]);
  voucher->SetAccountName(account::WideOf(reply->Items[0].AccountName));
}
