// The replies of the client information tab: lists turned into rows here, records handed on
// as they are, updates reported by their result, and the service types.
#include <atomic>
#include <cstdlib>
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"

using account::IsHandle;
using account::ReplyOf;
using account::ThrowIfError;

namespace {

using Handle = CAccountDocument::Handle;
using Closure = CAccountDocument::Closure;
using Delegate = ClientInfoViewDeleg;

// A closure runs later, on the UI thread, when the tab's view may have gone in between (its
// destructor takes itself out of the document while the document still waits for answers):
// it runs only while the document still holds the view it was made for.
template <class View>
void WhileViewStays(Closure* closure, const std::atomic<View*>* slot, View* view) {
  // An empty closure stays empty, so a caller may come here even when the step before found
  // nothing to hand over, as ListToDelegate does after HandRowsOver. Wrapping an empty one would
  // give a closure that looks runnable and calls an empty boost::function, which throws.
  if (closure == nullptr || closure->empty()) return;
  // The work has to leave *closure before the wrapper is assigned to it. A wrapper that referred
  // back to *closure would end up calling itself.
  Closure inner = std::move(*closure);
  *closure = [slot, view, inner] {
    // The slot is read when the closure runs, not when it is made, and the result is compared by
    // address. A slot set to null or to another view in the meantime makes the closure do nothing.
    // The slot is a member of the document, so the document must outlive the closure.
    if (slot->load() == view) inner();
  };
}

// A list reply: its rows go to the delegate in a holder of their own, which the delegate
// owns once the closure has run.
template <class HandleClass, class Reply, class Make, class Take>
void HandRowsOver(const Handle& handle, Closure* closure, bool attached, Make make, Take take) {
  // A handle of another class is passed over before its error is looked at, so this reply neither
  // reports the error nor touches the closure.
  if (!IsHandle<HandleClass>(handle)) return;
  // The error is dealt with before `attached` is tested, so a list's error is reported even with
  // no tab to take the rows. The updates differ: UpdateToDelegate drops the error when no delegate
  // is attached.
  ThrowIfError(handle);
  const auto* reply = ReplyOf<Reply>(handle);
  if (reply == nullptr || !attached || closure == nullptr) return;
  // `make` runs now, while the reply is being handled; `take` runs later with the closure. The
  // rows are therefore complete before the UI thread sees them, and the closure doesn't need the
  // reply. Carry is there because boost::function needs a target it can copy, which a lambda
  // holding a std::unique_ptr is not.
  auto rows = account::Carry(make(reply));
  *closure = [rows, take] {
    // Release hands the holder over to `take`, which owns it from here. A null result skips the
    // call, so `take` need not test for it.
    if (auto* held = rows.Release()) take(held);
  };
}

// HandleClass and Reply are named by the caller; Holder is deduced from the delegate method's
// parameter. Holder must be constructible from a const Reply pointer alone. A list whose holder
// needs more, or whose method takes no context, calls HandRowsOver itself, as the login channel
// and system setting replies do.
template <class HandleClass, class Reply, class Holder>
void ListToDelegate(const Handle& handle, Closure* closure, const std::atomic<Delegate*>* slot, long context,
                    void (ClientInfoViewDeleg::*operation)(Holder*, long)) {
  // Read once and used for the attached test, the call and the guard. Reading the slot again for
  // the guard could pair a closure made for one view with the address of another, and the
  // comparison at run time would then pass for the wrong one.
  Delegate* delegate = slot->load();
  HandRowsOver<HandleClass, Reply>(
      handle, closure, delegate != nullptr, [](const Reply* reply) { return std::make_unique<Holder>(reply); },
      [delegate, operation, context](Holder* rows) { (delegate->*operation)(rows, context); });
  WhileViewStays(closure, slot, delegate);
}

// A record reply: the record stays the handle's, which outlives the closure's run.
template <class HandleClass, class Record>
void RecordToDelegate(const Handle& handle, Closure* closure, const std::atomic<Delegate*>* slot, long context,
                      void (ClientInfoViewDeleg::*operation)(Record*, long)) {
  Delegate* delegate = slot->load();
  if (!IsHandle<HandleClass>(handle)) return;
  ThrowIfError(handle);
  // Record is deduced from the delegate method's parameter, so that signature also decides this
  // cast. If the handle holds a structure of another type, the cast gives null and the reply is
  // dropped without an error.
  auto* record = dynamic_cast<Record*>(handle->m_pAPIStruct);
  if (record == nullptr || delegate == nullptr || closure == nullptr) return;
  *closure = boost::bind(operation, delegate, record, context);
  WhileViewStays(closure, slot, delegate);
}

// How an update's error reaches the delegate: both rules give it result 0 when it is
// attached and drop the error otherwise; only kReport then reports the error too.
enum class UpdateError { kReport, kQuiet };

template <class HandleClass, class Reply, class Result>
void UpdateToDelegate(const Handle& handle, Closure* closure, const std::atomic<Delegate*>* slot, long context,
                      void (ClientInfoViewDeleg::*operation)(long, int), UpdateError rule, Result result) {
  Delegate* delegate = slot->load();
  if (!IsHandle<HandleClass>(handle)) return;
  // The error is tested here rather than by ThrowIfError at the top, as lists and records do,
  // because the tab that asked for the update must still be told that it failed.
  if (handle->m_pRspError != nullptr) {
    if (delegate == nullptr) return;
    // A failed update arrives as result 0, the same value a reply carrying 0 would give, so the
    // delegate can't tell the two apart from its arguments.
    if (closure != nullptr) *closure = boost::bind(operation, delegate, context, 0);
    WhileViewStays(closure, slot, delegate);
    // This comes last because a throw leaves the function: the closure must already be set and
    // guarded for the delegate to get its 0. With no closure to fill, the error is still reported.
    if (rule == UpdateError::kReport) ThrowIfError(handle);
    return;
  }
  // From here on the handle carries no error. A missing reply structure leaves the closure as it
  // was, so the delegate hears nothing of the update.
  const auto* reply = ReplyOf<Reply>(handle);
  if (reply == nullptr || delegate == nullptr || closure == nullptr) return;
  *closure = boost::bind(operation, delegate, context, static_cast<int>(result(*reply)));
  WhileViewStays(closure, slot, delegate);
}

// Replies name their outcome field differently, Result in some and UpdateFlag in others. These
// generic lambdas let UpdateToDelegate serve both; picking the wrong one for a reply type that
// lacks the field fails to compile.
constexpr auto kResult = [](const auto& reply) { return reply.Result; };
constexpr auto kUpdateFlag = [](const auto& reply) { return reply.UpdateFlag; };

// An error-only reply, reported only when `report` holds.
void ErrorOnly(const Handle& handle, bool report) {
  // With `report` false an error is dropped silently; nothing here sets a closure, so the tab
  // isn't told either way.
  if (report) ThrowIfError(handle);
}

// The number a service type's text starts with; 0 without leading digits.
int ServiceTypeNumber(const ServiceTypeListRsp::_ItemDataStream& item) {
  int value = 0;
  // The size test stands before the character test, so a field filled to its last byte without a
  // terminator isn't read past its end.
  for (std::size_t i = 0; i < sizeof(item.ServiceType) && item.ServiceType[i] >= '0' && item.ServiceType[i] <= '9';
       ++i) {
    // For "12A" the value goes 0, 1, 12, and the letter ends the loop, giving 12. Leading zeros
    // don't count: "07" gives 7.
    value = value * 10 + (item.ServiceType[i] - '0');
  }
  return value;
}

}  // namespace

// Lists ----------------------------------------------------------------------------------

void CAccountDocument::API_account_bank_list_RSP(const Handle& handle, long context, Closure* closure) {
  // In these calls the compiler checks that the reply structure fits the holder's constructor, but
  // the handle class is matched only at run time. A wrong handle class compiles and then drops
  // each reply without a sign.
  ListToDelegate<CAPI_account_bank_listField, tagtagACCOUNT_BANK_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountBankList);
}

void CAccountDocument::API_account_commissionclass_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_account_commission_listField, tagACCOUNT_COMMISSION_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountCommissionclassList);
}

void CAccountDocument::API_account_information_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_account_information_listField, tagACCOUNT_INFORMATION_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountInformationList);
}

void CAccountDocument::API_account_login_channel_RSP(const Handle& handle, long context, Closure* closure) {
  ClientInfoViewDeleg* delegate = m_pClientInfoDeleg;
  HandRowsOver<CAPI_account_login_channelField, tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(
      handle, closure, delegate != nullptr,
      [this](const tagACCOUNT_LOGIN_CHANNEL_LIST_RSP* reply) {
        // This holder also takes the service type map, which is why ListToDelegate can't serve.
        // The map is passed while the reply is handled, not when the closure runs. `this` is
        // captured only by the making lambda, which runs at once, so the closure doesn't keep it.
        return std::make_unique<CApiDataLoginChannel>(reply, m_mapServiceType);
      },
      [delegate, context](CApiDataLoginChannel* rows) { delegate->HandleAccountLoginChannel(rows, context); });
  WhileViewStays(closure, &m_pClientInfoDeleg, delegate);
}

void CAccountDocument::API_account_type_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_account_type_listField, tagACCOUNT_TYPE_LIST_RSP>(handle, closure, &m_pClientInfoDeleg, context,
                                                                        &ClientInfoViewDeleg::HandleAccountTypeList);
}

void CAccountDocument::API_associated_client_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_account_associated_client_listField, tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAssociatedClientList);
}

void CAccountDocument::API_bank_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_bank_listField, tagtagBANK_LIST_RSP>(handle, closure, &m_pClientInfoDeleg, context,
                                                           &ClientInfoViewDeleg::HandleBankList);
}

void CAccountDocument::API_clients_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_clients_listField, tagCLIENTS_LIST_RSP>(handle, closure, &m_pClientInfoDeleg, context,
                                                              &ClientInfoViewDeleg::HandleClientsList);
}

void CAccountDocument::API_commissionclass_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_commissionclass_listField, tagCOMMISSINOCLASS_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleCommissionclassList);
}

void CAccountDocument::API_contact_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_account_contact_listField, tagACCOUNT_CONTACT_LIST_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleContactList);
}

void CAccountDocument::API_handling_ae_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_handling_ae_listField, tagHANDLING_AE_LIST_RSP>(handle, closure, &m_pClientInfoDeleg, context,
                                                                      &ClientInfoViewDeleg::HandleHandlingAEList);
}

void CAccountDocument::API_marginclass_list_RSP(const Handle& handle, long context, Closure* closure) {
  ListToDelegate<CAPI_marginclass_listField, tagMARGINCLASS_LIST_RSP>(handle, closure, &m_pClientInfoDeleg, context,
                                                                      &ClientInfoViewDeleg::HandleMarginclassList);
}

void CAccountDocument::API_system_setting_requestquery_RSP(const Handle& handle, long, Closure* closure) {
  ClientInfoViewDeleg* delegate = m_pClientInfoDeleg;
  // The delegate's method takes no context, so the request's context value is ignored and the
  // closure calls it with the clock alone.
  HandRowsOver<CAPI_system_setting_requestqueryField, tagSYSTEM_SETTING_REQUESTQUERY_RSP>(
      handle, closure, delegate != nullptr,
      [](const tagSYSTEM_SETTING_REQUESTQUERY_RSP* reply) { return std::make_unique<CApiDataSystemClock>(reply); },
      [delegate](CApiDataSystemClock* clock) { delegate->HandleSystemSettingRequestQuery(clock); });
  WhileViewStays(closure, &m_pClientInfoDeleg, delegate);
}

// Records ----------------------------------------------------------------------------------

void CAccountDocument::API_account_noticesetting_list_RSP(const Handle& handle, long context, Closure* closure) {
  RecordToDelegate<CAPI_account_noticesetting_list>(handle, closure, &m_pClientInfoDeleg, context,
                                                    &ClientInfoViewDeleg::HandleAccountNoticeSettingList);
}

void CAccountDocument::API_account_setting_list_RSP(const Handle& handle, long context, Closure* closure) {
  RecordToDelegate<CAPI_account_setting_list>(handle, closure, &m_pClientInfoDeleg, context,
                                              &ClientInfoViewDeleg::HandleAccountSettingList);
}

void CAccountDocument::API_client_notice_list_RSP(const Handle& handle, long context, Closure* closure) {
  RecordToDelegate<CAPI_client_notice_list>(handle, closure, &m_pClientInfoDeleg, context,
                                            &ClientInfoViewDeleg::HandleClientNoticeList);
}

void CAccountDocument::API_account_clientPlm_RSP(const Handle& handle, long context, Closure* closure) {
  RecordToDelegate<CAPI_AccountExtListField>(handle, closure, &m_pClientInfoDeleg, context,
                                             &ClientInfoViewDeleg::HandleAccountExtList);
}

// Updates ----------------------------------------------------------------------------------

void CAccountDocument::API_account_associated_client_delete_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_associated_client_deleteField, tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountAssociatedClientDelete,
      UpdateError::kReport, kResult);
}

void CAccountDocument::API_account_associated_client_insert_RSP(const Handle& handle, Closure* closure) {
  // The same steps as UpdateToDelegate with kReport, written out because the first argument comes
  // from the reply or its error instead of from a context value. A change to the error rule there
  // has to be repeated here.
  if (!IsHandle<CAPI_account_associated_client_insertField>(handle)) return;
  ClientInfoViewDeleg* delegate = m_pClientInfoDeleg;
  // Without a context value, the reply's reference number tells the tab which insert it was.
  if (handle->m_pRspError != nullptr) {
    if (delegate == nullptr) return;
    if (closure != nullptr) {
      *closure = boost::bind(&ClientInfoViewDeleg::HandleAccountAssociatedClientInsert, delegate,
                             handle->m_pRspError->Reference, 0);
      WhileViewStays(closure, &m_pClientInfoDeleg, delegate);
    }
    // Kept after the closure is filled, so that a throw doesn't cost the tab its result 0. It also
    // runs when there is no closure.
    ThrowIfError(handle);
    return;
  }
  const auto* reply = ReplyOf<tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP>(handle);
  if (reply == nullptr || delegate == nullptr || closure == nullptr) return;
  *closure =
      boost::bind(&ClientInfoViewDeleg::HandleAccountAssociatedClientInsert, delegate, reply->Reference, reply->Result);
  WhileViewStays(closure, &m_pClientInfoDeleg, delegate);
}

void CAccountDocument::API_account_associated_client_update_RSP(const Handle& handle, long context, Closure* closure) {
  // The one update that uses kQuiet: an error reaches the delegate as result 0 and is not reported
  // besides.
  UpdateToDelegate<CAPI_account_associated_client_updateField, tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountAssociatedClientUpdate,
      UpdateError::kQuiet, kUpdateFlag);
}

void CAccountDocument::API_account_bank_delete_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_bank_deleteField, tagACCOUNT_BANK_DELETE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountBankDelete,
      UpdateError::kReport, kResult);
}

void CAccountDocument::API_account_bank_insert_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_bank_insertField, tagACCOUNT_BANK_INSERT_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountBankInsert,
      UpdateError::kReport, kResult);
}

void CAccountDocument::API_account_commissionclass_update_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_commission_updateField, tagACCOUNT_COMMISSION_UPDATE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountCommissionclassUpdate,
      UpdateError::kReport, kUpdateFlag);
}

void CAccountDocument::API_account_contact_update_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_contact_updateField, tagACCOUNT_CONTACT_UPDATE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountContactUpdate,
      UpdateError::kReport, kUpdateFlag);
}

void CAccountDocument::API_account_information_update_RSP(const Handle& handle, long context, Closure* closure) {
  UpdateToDelegate<CAPI_account_information_updateField, tagACCOUNT_INFORMATION_UPDATE_RSP>(
      handle, closure, &m_pClientInfoDeleg, context, &ClientInfoViewDeleg::HandleAccountInformationUpdate,
      UpdateError::kReport, kUpdateFlag);
}

// Error-only replies -------------------------------------------------------------------------

void CAccountDocument::API_account_noticesetting_update_RSP(const Handle& handle, long, Closure*) {
  // An error is reported only while a delegate is attached at the time the reply is handled.
  // Success is not passed on at all.
  if (IsHandle<CAPI_account_noticesetting_update>(handle)) ErrorOnly(handle, m_pClientInfoDeleg != nullptr);
}

void CAccountDocument::API_account_setting_update_RSP(const Handle& handle, long, Closure*) {
  if (IsHandle<CAPI_account_setting_update>(handle)) ErrorOnly(handle, m_pClientInfoDeleg != nullptr);
}

void CAccountDocument::API_client_notice_update_RSP(const Handle& handle, long, Closure*) {
  if (IsHandle<CAPI_client_notice_update>(handle)) ErrorOnly(handle, m_pClientInfoDeleg != nullptr);
}

void CAccountDocument::API_reset_userlogon_failcount_RSP(const Handle& handle, Closure*) {
  // Unlike the three replies above, this error is reported whether or not a client information tab
  // is attached.
  if (IsHandle<CAPI_reset_userlogon_failcountField>(handle)) ErrorOnly(handle, true);
}

// Deliberately without effect here: neither an error nor a result of this reply goes any further.
void CAccountDocument::API_client_status_update_RSP(const Handle&, long, Closure*) {}

// Login channels and service types ------------------------------------------------------------

void CAccountDocument::API_account_login_channel_delete_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_account_login_channel_deleteField>(handle)) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP>(handle);
  IClientInfoView* view = m_pClientInfoView;
  // Only result 1 leads to a new list request; with any other result the tab keeps the rows it
  // has.
  if (reply == nullptr || reply->Result != 1 || view == nullptr || closure == nullptr) return;
  *closure = boost::bind(&IClientInfoView::RequestLoginChannelList, view);
  // The call goes to the view interface, so the guard must watch m_pClientInfoView, not the
  // delegate's slot used by the other replies.
  WhileViewStays(closure, &m_pClientInfoView, view);
}

void CAccountDocument::API_service_type_list(const Handle& handle, long context, Closure* closure) {
  if (!IsHandle<CAPI_service_type_list>(handle)) return;
  ThrowIfError(handle);
  if (const auto* reply = ReplyOf<ServiceTypeListRsp>(handle); reply != nullptr && reply->Items != nullptr) {
    // Entries are added or overwritten, and the map is not cleared first, so types from an earlier
    // reply remain. Types whose texts start with the same number share a key: of "12A" and "12B"
    // the later one in the reply is kept under 12.
    for (int i = 0; i < reply->TotalItem; ++i) m_mapServiceType[ServiceTypeNumber(reply->Items[i])] = reply->Items[i];
  }
  // Done before the delegate is looked at, so the shared data gets the map even with no tab open.
  // A reply without items passes on the map as it stood.
  CCommData::GetInstance()->SetServiceTypeMap(m_mapServiceType);
  ClientInfoViewDeleg* delegate = m_pClientInfoDeleg;
  // boost::bind stores its own copy of the map, so a later reply that changes m_mapServiceType
  // doesn't alter what this closure delivers.
  if (delegate != nullptr && closure != nullptr) {
    *closure = boost::bind(&ClientInfoViewDeleg::HandleServiceTypeList, delegate, m_mapServiceType, context);
    WhileViewStays(closure, &m_pClientInfoDeleg, delegate);
  }
}
