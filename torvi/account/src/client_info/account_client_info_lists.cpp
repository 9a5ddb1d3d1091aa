// The lists the account document asks for on behalf of the client information tab: the
// account's kinds (which start the information of each), its notices and settings, the
// handling AEs, the server's clock, the service types (before the login channels they name),
// the account's contacts, bank accounts, associated clients, login channels, commission
// classes and extra settings, and the directories the tab picks from (banks, commission
// classes, a page of clients). Each carries the code -1 the tab takes them by; the document is their
// visitor, so a switch's safe-close chain drops what comes late.
#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "client_info/client_info_texts.h"
#include "torviapi/api_handles.h"

namespace {

// The clients the associated-client pick offers at a time.
constexpr int kClientsPageSize = 50;

template <class HandleClass, class Reply>
void SendForTab(CAccountDocument* document, const boost::shared_ptr<HandleClass>& handle, Reply reply) {
  handle->m_pVistor = document;
  handle->m_fnCallback =
      boost::bind(reply, document, boost::placeholders::_1, client_info::kTabListCode, boost::placeholders::_2);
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
  auto contacts = CAPI_account_contact_listField::CreateInstance();
  auto banks = CAPI_account_bank_listField::CreateInstance();
  auto associated = CAPI_account_associated_client_listField::CreateInstance();
  auto channels = CAPI_account_login_channelField::CreateInstance();
  auto commissions = CAPI_account_commission_listField::CreateInstance();
  auto ext = CAPI_AccountExtListField::CreateInstance();
  if (!client_info::StoreWhole(contacts->GetData().AccountID, account) ||
      !client_info::StoreWhole(banks->GetData().AccountID, account) ||
      !client_info::StoreWhole(associated->GetData().AccountID, account) ||
      !client_info::StoreWhole(channels->GetData().AccountID, account) ||
      !client_info::StoreWhole(commissions->GetData().AccountID, account) ||
      !client_info::StoreWhole(ext->GetData().AccountID, account)) {
    return;
  }
  client_info::StoreWhole(commissions->GetData().Exchange, "HKF");
  auto clients = CAPI_clients_listField::CreateInstance();
  clients->GetData().StartItem = 0;
  clients->GetData().TotalItem = kClientsPageSize;
  auto clock = CAPI_system_setting_requestqueryField::CreateInstance();
  client_info::StoreWhole(clock->GetData().QueryName, "Clock");
  SendForTab(this, clock, &CAccountDocument::API_system_setting_requestquery_RSP);
  SendForTab(this, CAPI_handling_ae_listField::CreateInstance(), &CAccountDocument::API_handling_ae_list_RSP);
  SendForTab(this, types, &CAccountDocument::API_account_type_list_RSP);
  SendForTab(this, notices, &CAccountDocument::API_client_notice_list_RSP);
  SendForTab(this, notice_settings, &CAccountDocument::API_account_noticesetting_list_RSP);
  SendForTab(this, settings, &CAccountDocument::API_account_setting_list_RSP);
  SendForTab(this, CAPI_service_type_list::CreateInstance(), &CAccountDocument::API_service_type_list);
  SendForTab(this, CAPI_commissionclass_listField::CreateInstance(), &CAccountDocument::API_commissionclass_list_RSP);
  SendForTab(this, CAPI_bank_listField::CreateInstance(), &CAccountDocument::API_bank_list_RSP);
  SendForTab(this, clients, &CAccountDocument::API_clients_list_RSP);
  SendForTab(this, contacts, &CAccountDocument::API_contact_list_RSP);
  SendForTab(this, banks, &CAccountDocument::API_account_bank_list_RSP);
  SendForTab(this, associated, &CAccountDocument::API_associated_client_list_RSP);
  SendForTab(this, channels, &CAccountDocument::API_account_login_channel_RSP);
  SendForTab(this, commissions, &CAccountDocument::API_account_commissionclass_list_RSP);
  SendForTab(this, ext, &CAccountDocument::API_account_clientPlm_RSP);
}
