// The account information, account setting and price alert messages.
#include "torviapi/requests/account_setting_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(InformationUpdate, tagACCOUNT_INFORMATION_UPDATE, kApi, "ACCOUNT_INFORMATION_UPDATE",
                      F(AccountID), F(AccountType), F(AccountNature).Bit(2), F(AccountChineseName).Bit(1),
                      F(AccountName).Bit(0), F(HandlingAE).Bit(3), F(Comment).Bit(4),
                      F(MaxMarginLimit).Bit(10).Format("%.4f"), F(CreditLimit).Bit(11).Format("%.4f"),
                      F(PositionLimit).Bit(12).Format("%.4f"), F(PositionClassID).Bit(15),
                      F(OrderLimit).Bit(13).Format("%.4f"), F(CommissionClassID).Bit(9), F(BullBear).Bit(16),
                      F(PingPong).Bit(24), F(PriceDepthType).Bit(17), F(MonthLimitType).Bit(18),
                      F(AccountControl).Bit(5), F(Status).Bit(6), F(FIFO).Bit(7), F(ShortKey).Bit(14),
                      F(MarginClassID).Bit(8), F(SymbolClassAllowID).Bit(19), F(TradeRoutingClass).Bit(21),
                      F(AllInOneMarginRights).Bit(22), F(AllInOneMargin).Bit(23), F(MMOrder).Bit(25),
                      F(PingPong_2Type).Bit(26), F(AutoReverse).Bit(27), F(AutoRearrange).Bit(28),
                      F(TOPasCoverCall).Bit(29), F(Enable).Bit(30), F(UpdateFlag).Flag());
TORVI_REQUEST_MESSAGE(LoginChannelAdd, tagACCOUNT_LOGIN_CHANNEL_ADD, kApi, "ACCOUNT_LOGIN_CHANNEL_ADD", F(AccountID),
                      F(ServiceType));
TORVI_REQUEST_MESSAGE(LoginChannelDelete, tagACCOUNT_LOGIN_CHANNEL_DELETE, kApi, "ACCOUNT_LOGIN_CHANNEL_DELETE",
                      F(AccountID), F(ServiceType));
TORVI_REQUEST_MESSAGE(LoginChannelList, tagACCOUNT_LOGIN_CHANNEL_LIST, kApi, "ACCOUNT_LOGIN_CHANNEL_LIST",
                      F(AccountID));
TORVI_REQUEST_MESSAGE(NoticeSettingList, account_noticesetting_list_field, kApi, "ACCOUNT_NOTICESETTING_LIST",
                      F(AccountID));
TORVI_REQUEST_MESSAGE(NoticeSettingUpdate, account_noticesetting_update_field, kApi, "ACCOUNT_NOTICESETTING_UPDATE",
                      F(AccountID).IfNotEmpty(), F(EnableAEOrder));
TORVI_REQUEST_MESSAGE(PhoneInPinIsNull, tagACCOUNT_PHONEINPIN_ISNULL, kApi, "ACCOUNT_PHONEINPIN_ISNULL", F(AccountID));
// Sent as AMEND although the operation and record say AMENT.
TORVI_REQUEST_MESSAGE(PriceAlertAmend, tagACCOUNT_PRICEALERT_AMENT, kApi, "ACCOUNT_PRICEALERT_AMEND", F(ID),
                      F(AlertPrice).Format("%f"), F(NewStatus));
TORVI_REQUEST_MESSAGE(PriceAlertCreate, tagACCOUNT_PRICEALERT_CREATE, kApi, "ACCOUNT_PRICEALERT_CREATE", F(AlertType),
                      F(Symbol), F(Exchange), F(AbovePrice).Format("%f"), F(BelowPrice).Format("%f"), F(Side),
                      F(Status), F(TriggerPrice).Format("%f"), F(CreatedTime), F(AlertedTime), F(UpdateDateTime));
TORVI_REQUEST_MESSAGE(PriceAlertDelete, tagACCOUNT_PRICEALERT_DELETE, kApi, "ACCOUNT_PRICEALERT_DELETE", F(ID),
                      F(NewStatus));
TORVI_REQUEST_MESSAGE(PriceAlertList, tagACCOUNT_PRICEALERT_LIST, kApi, "ACCOUNT_PRICEALERT_LIST", F(AccountID));
TORVI_REQUEST_MESSAGE(SearchList, tagACCOUNT_SEARCH_LIST, kApi, "ACCOUNT_SEARCH_LIST", F(HandlingAE), F(SearchName),
                      F(TotalItem), F(StartItem));
TORVI_REQUEST_MESSAGE(SettingList, account_setting_list_field, kApi, "ACCOUNT_SETTING_LIST", F(AccountID));
TORVI_REQUEST_MESSAGE(SettingUpdate, account_setting_update_field, kApi, "ACCOUNT_SETTING_UPDATE",
                      F(AccountID).IfNotEmpty(), F(ActionType), F(ActionValue));
// The sign-up password goes as the server expects it, inside the TLS session.
TORVI_REQUEST_MESSAGE(SignUp, account_signup_field, kApi, "ACCOUNT_SIGNUP", F(AccountID), F(Pwd), F(Email));
TORVI_REQUEST_MESSAGE(StockHoldingList, tagACCOUNT_STOCKHOLDING_LIST, kApi, "ACCOUNT_STOCKHOLDING_LIST", F(Exchange),
                      F(AccountID));
TORVI_REQUEST_MESSAGE(TypeList, tagACCOUNT_TYPE_LIST, kApi, "ACCOUNT_TYPE_LIST", F(AccountID));
TORVI_REQUEST_MESSAGE(TypeUpdate, account_type_update_field, kApi, "ACCOUNT_TYPE_UPDATE", F(AccountID), F(FIOType),
                      F(EOType), F(GFIOType));

}  // namespace

TORVI_TABLE_REQUEST(Req_account_information_update, tagACCOUNT_INFORMATION_UPDATE, InformationUpdate)
TORVI_TABLE_REQUEST(Req_account_login_channel_add, tagACCOUNT_LOGIN_CHANNEL_ADD, LoginChannelAdd)
TORVI_TABLE_REQUEST(Req_account_login_channel_delete, tagACCOUNT_LOGIN_CHANNEL_DELETE, LoginChannelDelete)
TORVI_TABLE_REQUEST(Req_account_login_channel_list, tagACCOUNT_LOGIN_CHANNEL_LIST, LoginChannelList)
TORVI_TABLE_REQUEST(Req_account_notice_setting_list, account_noticesetting_list_field, NoticeSettingList)
TORVI_TABLE_REQUEST(Req_account_notice_setting_update, account_noticesetting_update_field, NoticeSettingUpdate)
TORVI_TABLE_REQUEST(Req_account_phoneinpin_isnull, tagACCOUNT_PHONEINPIN_ISNULL, PhoneInPinIsNull)
TORVI_TABLE_REQUEST(Req_account_pricealert_ament, tagACCOUNT_PRICEALERT_AMENT, PriceAlertAmend)
TORVI_TABLE_REQUEST(Req_account_pricealert_create, tagACCOUNT_PRICEALERT_CREATE, PriceAlertCreate)
TORVI_TABLE_REQUEST(Req_account_pricealert_delete, tagACCOUNT_PRICEALERT_DELETE, PriceAlertDelete)
TORVI_TABLE_REQUEST(Req_account_pricealert_list, tagACCOUNT_PRICEALERT_LIST, PriceAlertList)
TORVI_TABLE_REQUEST(Req_account_search_list, tagACCOUNT_SEARCH_LIST, SearchList)
TORVI_TABLE_REQUEST(Req_account_setting_list, account_setting_list_field, SettingList)
TORVI_TABLE_REQUEST(Req_account_setting_update, account_setting_update_field, SettingUpdate)
TORVI_TABLE_REQUEST(Req_account_signup, account_signup_field, SignUp)
TORVI_TABLE_REQUEST(Req_account_stockholding_list, tagACCOUNT_STOCKHOLDING_LIST, StockHoldingList)
TORVI_TABLE_REQUEST(Req_account_type_list, tagACCOUNT_TYPE_LIST, TypeList)
TORVI_TABLE_REQUEST(Req_account_type_update, account_type_update_field, TypeUpdate)

#include "requests/request_table_end.h"
