// ClientInfoViewDeleg: how the account document hands the replies of the client
// information tab to it. The tab attaches itself to its document
// (CAccountDocument::SetClientInfoViewDelegPtr); the document's reply functions build the
// rows on the API thread and call these on the UI thread.
//
// `context` is the requester's context value, handed back unchanged. A holder (the
// CApiData... classes) is owned by the operation that receives it; a reply record is the
// request handle's and valid during the call only. A `result` of 0 means the request failed.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_VIEW_DELEG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_VIEW_DELEG_H_

#include <map>

#include "account/client_info_records.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"

class ClientInfoViewDeleg {
 public:
  using ServiceTypeMap = std::map<int, ServiceTypeListRsp::_ItemDataStream>;

  virtual void HandleSystemSettingRequestQuery(CApiDataSystemClock* clock) = 0;
  virtual void HandleAccountInformationList(CApiDataAccountInfo* rows, long context) = 0;
  virtual void HandleAssociatedClientList(CApiDataAssClient* rows, long context) = 0;
  virtual void HandleContactList(CApiDataContactInfo* rows, long context) = 0;
  virtual void HandleAccountInformationUpdate(long context, int result) = 0;
  virtual void HandleAccountContactUpdate(long context, int result) = 0;
  virtual void HandleAccountAssociatedClientUpdate(long context, int result) = 0;
  virtual void HandleMarginclassList(CApiDataMarginclass* rows, long context) = 0;
  virtual void HandleCommissionclassList(CApiDataCommissionclass* rows, long context) = 0;
  virtual void HandleAccountBankList(CApiDataAccountBankList* rows, long context) = 0;
  virtual void HandleAccountBankDelete(long context, int result) = 0;
  virtual void HandleAccountBankInsert(long context, int result) = 0;
  virtual void HandleHandlingAEList(CApiDataHandlingAEList* rows, long context) = 0;
  virtual void HandleAccountLoginChannel(CApiDataLoginChannel* rows, long context) = 0;
  virtual void HandleAccountTypeList(CApiDataAccountTypeList* rows, long context) = 0;
  virtual void HandleClientsList(CApiDataClientsList* rows, long context) = 0;
  virtual void HandleBankList(CApiDataBankList* rows, long context) = 0;
  // The insert has no context value: `reference` is the reply's reference number.
  virtual void HandleAccountAssociatedClientInsert(int reference, int result) = 0;
  virtual void HandleAccountAssociatedClientDelete(long context, int result) = 0;
  virtual void HandleAccountCommissionclassUpdate(long context, int result) = 0;
  virtual void HandleAccountCommissionclassList(CApiDataAccountCommissionclass* rows, long context) = 0;
  virtual void HandleAccountExtList(AccountExtListRsp* record, long context) = 0;
  // The tab writes its date and date-time texts again in the user's current formats.
  virtual void ReformatDateTimes() = 0;
  virtual void HandleServiceTypeList(ServiceTypeMap service_types, long context) = 0;
  virtual void HandleClientNoticeList(tag_CLIENT_NOTICE_LIST_RSP* record, long context) = 0;
  virtual void HandleAccountNoticeSettingList(tag_ACCOUNT_NOTICESETTING_LIST_RSP* record, long context) = 0;
  virtual void HandleAccountSettingList(tag_ACCOUNT_SETTING_LIST_RSP* record, long context) = 0;

 protected:
  ~ClientInfoViewDeleg() = default;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_VIEW_DELEG_H_
