// The lists the account document asks for on behalf of the client information tab: the
// account's kinds (which start the information of each), its notices and settings, the
// handling AEs and the server's clock. Each carries the code -1 the tab takes them by; the document is their
// visitor, so a switch's safe-close chain drops what comes late.
#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "client_info/client_info_texts.h"
#include "torviapi/api_handles.h"

namespace {

constexpr long kTabListCode = -1;

template <class HandleClass, class Reply>
void SendForTab(CAccountDocument* document, const boost::shared_ptr<HandleClass>& handle, Reply reply) {
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(reply, document, boost::placeholders::_1, kTabListCode, boost::placeholders::_2);
  handle->Request();
}

}  // namespace

void CAccountDocument::ReqClientInfoLists() {
  const std::string account = GetCurAccountID();
  if (account.empty()) return;
  auto types = CAPI_account_type_listField::CreateInstance();
  auto notices = CAPI_client_notice_list::CreateInstance();
  auto notice_settings = CAPI_account_noticesetting_list::CreateInstance();
  auto settings = CAPI_account_setting_list::CreateInstance();
  // An identifier too long for its field is never cut: nothing goes out.
  if (!client_info::StoreWhole(types->GetData().AccountID, account) ||
      !client_info::StoreWhole(notices->GetData().AccountID, account) ||
      !client_info::StoreWhole(notice_settings->GetData().AccountID, account) ||
      !client_info::StoreWhole(settings->GetData().AccountID, account)) {
    return;
  }
  auto clock = CAPI_system_setting_requestqueryField::CreateInstance();
  client_info::StoreWhole(clock->GetData().QueryName, "Clock");
  SendForTab(this, clock, &CAccountDocument::API_system_setting_requestquery_RSP);
  SendForTab(this, CAPI_handling_ae_listField::CreateInstance(), &CAccountDocument::API_handling_ae_list_RSP);
  SendForTab(this, types, &CAccountDocument::API_account_type_list_RSP);
  SendForTab(this, notices, &CAccountDocument::API_client_notice_list_RSP);
  SendForTab(this, notice_settings, &CAccountDocument::API_account_noticesetting_list_RSP);
  SendForTab(this, settings, &CAccountDocument::API_account_setting_list_RSP);
}
