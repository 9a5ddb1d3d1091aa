// The client information tab's login channel dialogs: the create password dialog from the
// login channel list's entry row and from message kCreatePassword, the login channel detail
// dialog from the kick-off and details commands, and the account's online state, which the
// tab asks for with every login channel list and after the detail dialog.
#include "account/account_document.h"
#include "account/client_info/channel_detail_dlg.h"
#include "account/client_info/client_info_view.h"
#include "account/client_info/create_password_dlg.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "client_info/client_info_texts.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"

namespace {

constexpr int kOnlineAction = 1;

}  // namespace

INT_PTR CClientInfoView::RunDialog(CDialog& dialog) {
  return m_DialogRunner ? m_DialogRunner(dialog) : dialog.DoModal();
}

void CClientInfoView::OnCreatePassword() { OpenCreatePassword(false); }

void CClientInfoView::OpenCreatePassword(bool from_list) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  CCreatePasswordDlg dialog;
  dialog.SetOwner(this);
  dialog.SetAccountID(account::WideOf(document->GetCurAccountID()));
  if (from_list) {
    dialog.SetClientInfoView(this);
    dialog.SetLoginChannels(m_vecServiceTypes);
  }
  RunDialog(dialog);
}

void CClientInfoView::OnKickOff() { OpenChannelDetails(false); }

void CClientInfoView::OnDetails() { OpenChannelDetails(true); }

void CClientInfoView::OpenChannelDetails(bool with_service_types) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  CChannelDetailDlg dialog;
  dialog.SetAccount(account::WideOf(document->GetCurAccountID()));
  if (m_RightTest) dialog.SetRightTest(m_RightTest);
  // The tab's own service types, else those the document has had answered for its lists.
  if (with_service_types)
    dialog.SetServiceTypeMap(m_mapServiceType.empty() ? document->GetServiceTypeMap() : m_mapServiceType);
  RunDialog(dialog);
  // A kick-off changed what is online.
  RequestOnlineState();
}

void CClientInfoView::RequestOnlineState() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  auto handle = CAPI_client_online_query::CreateInstance();
  if (!client_info::StoreWhole(handle->GetData().AccountID, document->GetCurAccountID())) return;
  const Self self = m_pSelf;
  handle->m_pVistor = this;
  handle->m_fnCallback = [self](const Handle& reply, Closure* closure) {
    CClientInfoView::OnClientOnlineQueryReply(self, reply, closure);
  };
  handle->Request();
}

// The state is only shown: an error leaves the label as it was.
void CClientInfoView::OnClientOnlineQueryReply(const Self& self, const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_online_query>(handle) || closure == nullptr) return;
  const auto* reply = account::ReplyOf<tagCLIENT_ONLINE_QUERY_RSP>(handle);
  if (reply == nullptr) return;
  const std::string account(reply->AccountID, strnlen(reply->AccountID, sizeof reply->AccountID));
  int online = 0;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    if (reply->Items[i].Action == kOnlineAction) ++online;
  }
  *closure = [self, account, online] {
    auto view = self.lock();
    if (view == nullptr || *view == nullptr) return;
    CAccountDocument* document = (*view)->Document();
    // An answer for an account no longer shown is dropped.
    if (document != nullptr && document->GetCurAccountID() == account) (*view)->ShowOnlineState(online);
  };
}
