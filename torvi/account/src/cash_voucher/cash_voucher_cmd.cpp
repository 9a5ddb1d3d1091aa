/*
 * Sends a user's approval or rejection of a pending voucher and keeps the grid row in step with
 * it. The row is marked as being handled once the request has gone out; an error reply hands back
 * a closure that makes it pending again. Both changes find the row by voucher number through the
 * grid mode and do nothing without one. The client command builds on the same requester for its
 * list requests and passes voucher pushes on to the breakdown view.
 */
#include "account/cash_voucher/cash_voucher_cmd.h"

#include <algorithm>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/trv_message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The exchange a decision names: the Hong Kong exchange for its futures and stock options,
// the global one for global futures.
const char* DecisionExchangeOf(const std::string& account_type) {
  if (account_type == "FIO" || account_type == "EO") return "HKF";
  if (account_type == "GFIO") return "NHK";
  return "";
}

}  // namespace

// The requester exists from construction on, so the destructor and GetVistors use it without a
// null test.
CCashVoucherCmd::CCashVoucherCmd() : m_pRequester(std::make_unique<CCashVoucherMode>()) {}

// The window is destroyed while its dialog object still exists. The handlers are emptied because
// the requester, a member, outlives this body, and a push handler bound by SetSummaryAccount
// points at the derived command, whose part is already gone here.
CCashVoucherCmd::~CCashVoucherCmd() {
  if (m_pDetailsDlg != nullptr) m_pDetailsDlg->DestroyWindow();
  m_pDetailsDlg.reset();
  m_pRequester->SetListDataHandler({});
  m_pRequester->SetPushHandler({});
  m_pRequester->SetMarkListHandler({});
}

// The voucher is taken before the box opens, so the answer applies to the voucher that was asked
// about even if the rows move meanwhile.
void CCashVoucherCmd::ConfirmHandleVoucher(CGridListCtrlEx* list, int row, bool approve) {
  if (m_pGridMode == nullptr) return;
  const Voucher voucher = m_pGridMode->GetItemAt(row);
  if (!voucher || !voucher->IsPending()) return;
  const CString title =
      account::LoadAccountString(approve ? account::kApproveConfirmTitleText : account::kRejectConfirmTitleText);
  const CString text = account::LoadAccountString(approve ? account::kApproveConfirmText : account::kRejectConfirmText);
  CWnd* owner = list != nullptr ? list->GetParent() : nullptr;
  if (TrvMessageBox(owner, title.GetString(), text.GetString(), nullptr, CSize(229, 110), kTrvMessageBoxConfirm, 1) !=
      IDOK) {
    return;
  }
  HandleVoucher(voucher, approve);
}

void CCashVoucherCmd::HandleVoucher(Voucher voucher, bool approve) {
  if (!voucher) return;
  ClientVoucherRequestHandleField field;
  account::StoreText(field.AccountID, account::VoucherWireText(voucher->GetAccountID()));
  account::StoreText(field.VoucherNo, account::VoucherWireText(voucher->GetVoucherNo()));
  field.VoucherType = voucher->GetVoucherType();
  account::StoreText(field.RequestBy, TextOf(CCommData::GetInstance()->GetUserLogin().AccountID));
  field.From = 0;
  // The same numbers as the voucher's own status: 2 reads as approved and 3 as rejected in
  // VoucherStatusText.
  field.VoucherStatus = approve ? 2 : 3;
  const CString& remark = voucher->GetRemark();
  // Cuts the remark to leave the field's last char16_t out of the copy: with room for 128, a
  // remark of 200 gives 127 characters, or 254 bytes.
  const int length = std::min(remark.GetLength(), static_cast<int>(sizeof(field.Remark) / sizeof(char16_t)) - 1);
  std::memcpy(&field.Remark, remark.GetString(), static_cast<std::size_t>(length) * sizeof(char16_t));
  account::StoreText(field.Exchange, DecisionExchangeOf(voucher->GetAccountType()));
  auto handle = CAPI_cashvoucher_request::CreateInstance(field);
  const Closure restore = boost::bind(&CCashVoucherCmd::RestoreVoucherStatus, this, voucher);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherCmd::OnRspVoucherHandle, this, _1, restore, _2);
  handle->Request();
  MarkVoucherHandling(voucher, approve);
}

// Goes by number because MarkVoucherHandling swapped a changed clone into the grid, so the bound
// voucher is no longer the row itself. RestorePending acts only on status 10, so a row that a push
// has meanwhile set to 2 stays approved.
void CCashVoucherCmd::RestoreVoucherStatus(Voucher voucher) {
  if (m_pGridMode == nullptr || !voucher) return;
  m_pGridMode->ChangeVoucher(voucher->GetVoucherNo(), [](CCashVoucherItem& row) { return row.RestorePending(); });
}

void CCashVoucherCmd::MarkVoucherHandling(Voucher voucher, bool approve) {
  if (m_pGridMode == nullptr || !voucher) return;
  m_pGridMode->ChangeVoucher(voucher->GetVoucherNo(),
                             [approve](CCashVoucherItem& row) { return row.MarkHandling(approve); });
}

// The restoring closure is stored before ThrowIfError, as a throw would skip anything after it.
void CCashVoucherCmd::OnRspVoucherHandle(const Handle& handle, Closure restore, Closure* closure) {
  if (!handle || handle->m_pRspError == nullptr) return;
  if (closure != nullptr) *closure = restore;
  account::ThrowIfError(handle);
}

// These are the pointers a request can carry as its m_pVistor; HandleVoucher and the details
// requests store this command there.
void CCashVoucherCmd::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  visitors.push_back(m_pRequester.get());
}

void CCashVoucherCmd::SetClientVoucherPush(const std::string& account, int on) {
  m_pRequester->RegisterClientVoucherPush(account, on != 0);
}

void CClientCashVoucherCmd::SetSummaryAccount(const std::string& account, int type) {
  m_strAccount = account;
  m_nAccountType = type;
  GetRequester()->SetPushHandler(boost::bind(&CClientCashVoucherCmd::OnClientVoucherPush, this, _1));
}

void CClientCashVoucherCmd::RequestCashVoucherList(const std::string& account, const CString& from, const CString& to) {
  GetRequester()->RequestAccountVouchers(account, from, to);
}

void CClientCashVoucherCmd::SetVoucherListHandler(CCashVoucherMode::ListHandler handler) {
  GetRequester()->SetListDataHandler(handler);
}

void CClientCashVoucherCmd::NotifyBreakdownView(int account_type, const std::string& account_id) {
  if (m_pBreakdownView != nullptr) m_pBreakdownView->ChangeAccount(account_type, account_id);
}

// Without a breakdown view the push is dropped, not kept for later.
void CClientCashVoucherCmd::OnClientVoucherPush(boost::shared_ptr<CCashVoucherItem> voucher) {
  if (m_pBreakdownView != nullptr) m_pBreakdownView->OnCashVoucherUpdate(voucher);
}
