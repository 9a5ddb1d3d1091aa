// Starting, stopping and switching the account a document shows, and the owners whose work
// a switch drops; also the fair-price mode and the account-level requests.
#include <vector>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_view.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/view.h"
#include "order_ticket/order_ticket_exports.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/system_user_replies.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/panes/base_reg_and_req.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The title of a document without an account, by UI language.
constexpr const char16_t* kNoAccountTitles[] = {u"NEW 1", u"標籤 1", u"标签 1"};
// OnNULL stores this as the account ID in every UI language; only the title follows the language.
constexpr char kNoAccountID[] = "NEW 1";
// The tab that shows a margin-cut notice: OPEN POSITION.
constexpr int kMarginCutTab = 1;

}  // namespace

// Returns a copy of the list, so a loop over it keeps its place even if a view's hook adds or
// removes a view. The pointers are borrowed, not owned.
std::vector<CView*> CAccountDocument::Views() const {
  return std::vector<CView*>(m_viewList.begin(), m_viewList.end());
}

// Starts the work for the current account. The kept pushes and counters are reset before the
// account check, so a document without an account drops them too. The selected flag is tested as
// well as the ID, because OnNULL leaves the non-empty ID "NEW 1" behind. The balance pane is set
// up last and only if the account's detail is found.
void CAccountDocument::InitRegAndReq() {
  m_vecKeptPushes.clear();
  m_nPushGoStraight = 0;
  m_nSymbolAnswerCount = 0;
  const std::string account_id = GetCurAccountID();
  if (m_nAccountSelected == 0 || account_id.empty()) return;
  for (CView* view : Views()) {
    // Views without the CBaseRegAndReq hooks take no part and are skipped, here and in
    // UnRegAndReq.
    if (auto* hooks = dynamic_cast<CBaseRegAndReq*>(view)) hooks->InitRegAndReq();
  }
  IAccountClientFrame* frame = ClientFrame();
  IAccountBalancePane* pane = frame != nullptr ? frame->GetBalancePane() : nullptr;
  const auto* detail = CCommData::GetInstance()->GetAccountDetail(account_id);
  if (pane == nullptr || detail == nullptr) return;
  if (m_bFairPrice) pane->SetFairPriceFlags();
  pane->ShowMarketColumns(static_cast<unsigned>(detail->AccountTypeFlag));
}

// The counterpart of InitRegAndReq. Each view with hooks stops its requests first and then, if
// `clear` is not 0, empties its data; the balance pane is only told to stop, whatever `clear`
// says.
void CAccountDocument::UnRegAndReq(int clear) {
  m_BtnState = BtnState();
  m_nFilledLoaded = m_nUnFilledLoaded = m_nTriggerLoaded = 0;
  for (CView* view : Views()) {
    auto* hooks = dynamic_cast<CBaseRegAndReq*>(view);
    if (hooks == nullptr) continue;
    hooks->UnRegAndReq();
    if (clear != 0) hooks->ClearData();
  }
  IAccountClientFrame* frame = ClientFrame();
  if (IAccountBalancePane* pane = frame != nullptr ? frame->GetBalancePane() : nullptr) pane->UnRegAndReq();
}

// Collects the owners whose pending work is to be dropped, as plain addresses. The position view
// is the one part the caller can leave out, which the fair-price variant does.
void CAccountDocument::AppendVistors(std::vector<void*>& visitors, bool with_positions) {
  visitors.push_back(this);
  visitors.push_back(m_pStockHoldingModel.get());
  visitors.push_back(GetOrderOperator());
  if (with_positions) {
    if (IPositionMainView* positions = GetPosMainView()) positions->GetVistors(visitors);
  }
  CWnd* today = TodayWindow();
  CFrameWnd* today_frame = today != nullptr ? today->GetParentFrame() : nullptr;
  if (auto* frame = dynamic_cast<IAccountClientFrame*>(today_frame)) {
    if (IAccountBalancePane* pane = frame->GetBalancePane()) pane->GetVistors(visitors);
  }
  for (CView* view : Views()) {
    // A view that owns further visitors lists them itself, in place of the bare view pointer.
    if (auto* owners = dynamic_cast<IVisitorOwnerView*>(view)) {
      owners->GetVistors(visitors);
    } else {
      visitors.push_back(view);
    }
  }
}

void CAccountDocument::GetVistors(std::vector<void*>& visitors) {
  AppendVistors(visitors, true);
  m_pClientCashVoucherCmd->GetVistors(visitors);
}

void CAccountDocument::GetVistors_For_FairPrice(std::vector<void*>& visitors) { AppendVistors(visitors, false); }

// Switches to another account. SafeCloseWindow2 gets the owners of the old work and a callback
// that continues in OnRequestAgain; the weak pointer makes that callback do nothing if the
// document is gone by then. The callback carries only `show_positions`: the account is read from
// the document when it runs, not passed along.
void CAccountDocument::ChangeSubClientID(std::string account_id, int show_positions) {
  m_nFilledRequested = 1;
  m_nAccountSelected = 1;
  std::vector<void*> visitors;
  GetVistors(visitors);
  SafeCloseWindow2(visitors, [document = m_WeakFactory.GetWeakPtr(), show_positions] {
    if (document) document->OnRequestAgain(show_positions);
  });
  // The chain drops the old account's work; the ID changes without waiting for it.
  StoreAccountID(std::move(account_id));
  if (IPositionMainView* positions = GetPosMainView()) positions->EnableControls(FALSE);
  if (IOrderListView* filled = GetFilledView()) {
    if (CGridHeaderCtrlTrait* header = filled->GetFilterHeaderTrait()) header->OnResetListCtrl();
  }
}

// Second half of a switch, run once the old work is closed. The views are emptied before the new
// title appears, so old rows never stand under the new account; the new requests wait until
// OnRequestAccDetail has the detail.
void CAccountDocument::OnRequestAgain(int show_positions) {
  UnRegAndReq(1);
  const std::string account_id = GetCurAccountID();
  SetTitle(account::WideOf(account_id));
  // A switch to an account with a margin-cut notice waiting shows its open positions, which
  // take the notice.
  if (show_positions == 1) SetActiveTabView(kMarginCutTab);
  CCommData::GetInstance()->FindAccountDetailFinal(this, account_id,
                                                   boost::bind(&CAccountDocument::OnRequestAccDetail, this, _1));
}

// The record is copied into the document before InitRegAndReq, so nothing here depends on how long
// `record` lives. A null record returns false and starts no requests.
bool CAccountDocument::OnRequestAccDetail(void* record) {
  if (record == nullptr) return false;
  m_AccountDetail = *static_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream*>(record);
  InitRegAndReq();
  // Whether the new account has strategy positions, which adds or hides its strategy tab.
  if (!GetCurAccountID().empty()) ReqAccountInformationList();
  return true;
}

// Closes the same owners as a switch does, but ends in OnNULL, which leaves the document without
// an account.
bool CAccountDocument::ClearAllReqAndData() {
  std::vector<void*> visitors;
  GetVistors(visitors);
  SafeCloseWindow2(visitors, [document = m_WeakFactory.GetWeakPtr()] {
    if (document) document->OnNULL();
  });
  return true;
}

void CAccountDocument::OnNULL() {
  UnRegAndReq(1);
  StoreAccountID(kNoAccountID);
  SetTitle(ChangSubAccountLang());
  // With the flag at 0, InitRegAndReq returns early although the stored ID is not empty;
  // ChangeSubClientID sets it to 1 again.
  m_nAccountSelected = 0;
}

// Languages 0 to 2 index the title table, so 1 gives the second title; a number outside that range
// gives an empty title.
CString CAccountDocument::ChangSubAccountLang() const {
  const int language = CConfigData::GetInstance()->GetLangue();
  return language >= 0 && language < 3 ? CString(kNoAccountTitles[language]) : CString();
}

// Fair-price mode ------------------------------------------------------------------------

void CAccountDocument::SetFairPrice() {
  m_bFairPrice = true;
  IPositionMainView* positions = GetPosMainView();
  if (positions != nullptr && positions->GetFairPriceFlag()) positions->SetFairPrice(0);
}

// Does nothing unless SetFairPrice has marked the document. Afterwards InitRegAndReq starts
// nothing until an account is selected again.
void CAccountDocument::CloseFairPrice() {
  if (!m_bFairPrice) return;
  IPositionMainView* positions = GetPosMainView();
  if (positions != nullptr && positions->GetFairPriceFlag()) positions->SetFairPrice(1);
  m_nAccountSelected = 0;
}

// Account-level requests --------------------------------------------------------------------

void CAccountDocument::ReqAccountInformationList() {
  auto handle = CAPI_account_information_listField::CreateInstance();
  account::StoreText(handle->GetData().AccountID, GetCurAccountID());
  account::StoreText(handle->GetData().AccountType, "GFIO");
  // The same document pointer that AppendVistors lists first, so the request is tied to an owner
  // that a switch closes.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAccountDocument::HandleClientAccountInformationList, this, _1, _2);
  handle->Request();
}

// Works out the strategy flag from the reply and leaves the tab update to the closure, which the
// caller runs. One item with StrategyType 1 is enough: types 0, 1, 0 give 1, while an empty or
// null list gives 0.
void CAccountDocument::HandleClientAccountInformationList(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_account_information_listField>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagACCOUNT_INFORMATION_LIST_RSP>(handle);
  if (reply == nullptr) return;
  unsigned strategy = 0;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    if (reply->Items[i].StrategyType == 1) strategy = 1;
  }
  m_nStrategyType = strategy;
  if (closure != nullptr) *closure = boost::bind(&CAccountDocument::ApplyStrategyType, this);
}

void CAccountDocument::ApplyStrategyType() {
  if (auto* tabs = dynamic_cast<CAccountView*>(GetAccountView())) tabs->UpdateStrategyTab();
}

// Hands `on_success` to the caller through `closure` instead of running it here, and only when the
// reply is of the expected type.
void CAccountDocument::HandleUserLogonFailCountRSP(const Handle& handle, Closure on_success, Closure* closure) {
  if (!account::IsHandle<CAPI_reset_userlogon_failcountField>(handle)) return;
  account::ThrowIfError(handle);
  if (account::ReplyOf<tagRESET_USERLOGON_FAILCOUNT_RSP>(handle) != nullptr && closure != nullptr)
    *closure = on_success;
}
