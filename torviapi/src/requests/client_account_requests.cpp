// The client account, password, position and strategy messages.
#include "torviapi/requests/client_account_requests.h"

#include <string>
#include <vector>

#include "config_store/byte_scramble.h"
#include "requests/request_table.h"
#include "torviapi/api_helpers.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// The reset password travels scrambled with the constants the server shares (the settings
// store's byte scramble), as lower-case hexadecimal: never as its plain text.
std::string ScrambledPassword(const std::string& password) {
  std::vector<unsigned char> scrambled(password.size());
  config_store::ScrambleBytes(reinterpret_cast<const unsigned char*>(password.data()), scrambled.data(),
                              static_cast<int>(password.size()));
  std::string text;
  HexEncode(scrambled.data(), scrambled.size(), text);
  return text;
}

TORVI_REQUEST_MESSAGE(PasswordChange, tagCLIENT_PASSWORD_CHANGE, kApi, "CLIENT_PASSWORD_CHANGE", F(LogonUserID),
                      F(VersionType));
TORVI_REQUEST_MESSAGE(PasswordChgVerify, tagCLIENT_PASSWORD_CHGVERIFY, kApi, "CLIENT_PASSWORD_CHGVERIFY", F(e2Rnd_Old),
                      F(NewEncryptPwd));
TORVI_REQUEST_BARE_MESSAGE(PasswordPolicy, kApi, "CLIENT_PASSWORD_POLICY");
TORVI_REQUEST_BARE_MESSAGE(PasswordPolicyList, kApi, "PASSWORD_POLICY_LIST");
TORVI_REQUEST_MESSAGE(ResetUserLogonFailCount, tagRESET_USERLOGON_FAILCOUNT, kApi, "RESET_USERLOGON_FAILCOUNT",
                      F(LogonCode), F(Type), F(FailCountOnly));
TORVI_REQUEST_MESSAGE(EmailConfigUpdate, email_config_update_field, kApi, "EMAIL_CONFIG_UPDATE", F(SMTP),
                      F(Authorization), F(UserName), F(Password), F(RequestBy));
TORVI_REQUEST_ROWS(ResetRecipientRow, generate_password_reset_row, F(Recipient), F(AccountID), F(AccountName),
                   F(ServiceType));
TORVI_REQUEST_MESSAGE(ResetPasswordAndSendEmail, generate_password_reset_field, kApi,
                      "REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", F(Login),
                      F(Password).Value(VALUE(ScrambledPassword(::torviapi::requests::Text(r.Password)))),
                      F(SenderName), F(Sendermail), F(Replyto), F(SMTP), LIST(TotalItem, Rows, ResetRecipientRow));
TORVI_REQUEST_MESSAGE(StatusUpdate, tagCLIENT_STATUS_UPDATE, kApi, "CLIENT_STATUS_UPDATE", F(AccountID), F(RequestBy),
                      F(MarginAccountType), F(Action), F(LimitValue).Format("%.4f"), F(Value), F(Exchange));
TORVI_REQUEST_ROWS(ForceSettleRow, tagCLIENT_POSITION_FORCESETTLE_ROW, F(Symbol), F(Qty), F(Side));
TORVI_REQUEST_MESSAGE(PositionForceSettle, tagCLIENT_POSITION_FORCESETTLE, kApi, "CLIENT_POSITION_FORCESETTLE",
                      F(AccountID), F(Exchange), F(BidSpread), F(AskSpread), F(From), F(RequestBy), F(TotalItem),
                      LIST(TotalItem, Rows, ForceSettleRow));
TORVI_REQUEST_MESSAGE(TrvPositionForceSettle, tagTRV_CLIENT_POSITION_FORCESETTLE, kApi,
                      "TRV_CLIENT_POSITION_FORCESETTLE", F(AccountID), F(BidSpread), F(AskSpread), F(RequestBy),
                      F(TotalItem), LIST(TotalItem, Rows, ForceSettleRow));
TORVI_REQUEST_MESSAGE(StockHoldingQueryValue, tagCLIENT_STOCKHOLDING_QUERYVALUE, kApi, "CLIENT_STOCKHOLDING_QUERYVALUE",
                      F(AccountID));
TORVI_REQUEST_MESSAGE(ValuesList, tagCLIENT_VALUES_LIST, kApi, "CLIENT_VALUES_LIST", F(Exchange), F(AccountID),
                      F(ValueType), F(MarginAccountType));
TORVI_REQUEST_ROWS(StrategySplitRow, client_strategy_requestsplit_row, F(SplitQty), F(SplitStrategy));
TORVI_REQUEST_MESSAGE(StrategyRequestSplit, client_strategy_requestsplit_field, kApi, "CLIENT_STRATEGY_REQUESTSPLIT",
                      F(AccountID), F(OrderNo), F(TradeNo), F(Symbol), F(BuySell), F(SKey), F(Strategy), F(Exchange),
                      LIST(RowCount, Rows, StrategySplitRow));
TORVI_REQUEST_MESSAGE(StrategyRequestUpdate, client_strategy_requestupdate_field, kApi, "CLIENT_STRATEGY_REQUESTUPDATE",
                      F(AccountID), F(OrderNo), F(TradeNo), F(Symbol), F(BuySell), F(SKey), F(Strategy), F(Exchange));
TORVI_REQUEST_MESSAGE(StrategyPositionQueryValue, client_strategyposition_queryvalue_field, kApi,
                      "CLIENT_STRATEGYPOSITION_QUERYVALUE", F(AccountID), F(Exchange));
TORVI_REQUEST_MESSAGE(ClientsList, tagCLIENTS_LIST, kApi, "CLIENTS_LIST", F(TotalItem), F(StartItem));
TORVI_REQUEST_MESSAGE(ShortKeySearchAccountList, shortkey_search_account_list_t, kApi, "SHORTKEY_SEARCH_ACCOUNT_LIST",
                      F(UserID), F(ShortKey), F(TotalItem), F(StartItem));
TORVI_REQUEST_MESSAGE(LeaderAssociatedUserIdList, tagLEADER_ASSOCIATED_USERID_LIST, kApi,
                      "LEADER_ASSOCIATED_USERID_LIST", F(UserID));
TORVI_REQUEST_BARE_MESSAGE(HandlingAeList, kApi, "HANDLING_AE_LIST");

}  // namespace

TORVI_TABLE_REQUEST(Req_client_password_change, tagCLIENT_PASSWORD_CHANGE, PasswordChange)
TORVI_TABLE_REQUEST(Req_client_password_chgverify, tagCLIENT_PASSWORD_CHGVERIFY, PasswordChgVerify)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_client_password_policy, PasswordPolicy)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_password_policy_list, PasswordPolicyList)
TORVI_TABLE_REQUEST(Req_reset_userlogon_failcount, tagRESET_USERLOGON_FAILCOUNT, ResetUserLogonFailCount)
TORVI_TABLE_REQUEST(Req_email_config_update, email_config_update_field, EmailConfigUpdate)
TORVI_TABLE_REQUEST(Req_reset_password_and_send_email, generate_password_reset_field, ResetPasswordAndSendEmail)
TORVI_TABLE_REQUEST(Req_client_status_update, tagCLIENT_STATUS_UPDATE, StatusUpdate)
TORVI_TABLE_REQUEST(Req_client_position_forcesettle, tagCLIENT_POSITION_FORCESETTLE, PositionForceSettle)
TORVI_TABLE_REQUEST(Req_trv_client_position_forcesettle, tagTRV_CLIENT_POSITION_FORCESETTLE, TrvPositionForceSettle)
TORVI_TABLE_REQUEST(Req_client_stockholding_queryvalue, tagCLIENT_STOCKHOLDING_QUERYVALUE, StockHoldingQueryValue)
TORVI_TABLE_REQUEST(Req_client_values_list, tagCLIENT_VALUES_LIST, ValuesList)
TORVI_TABLE_REQUEST(Req_client_strategy_requestsplit, client_strategy_requestsplit_field, StrategyRequestSplit)
TORVI_TABLE_REQUEST(Req_client_strategy_requestupdate, client_strategy_requestupdate_field, StrategyRequestUpdate)
TORVI_TABLE_REQUEST(Req_client_strategyposition_queryvalue, client_strategyposition_queryvalue_field,
                    StrategyPositionQueryValue)
TORVI_TABLE_REQUEST(Req_clients_list, tagCLIENTS_LIST, ClientsList)
TORVI_TABLE_REQUEST(Req_shortkey_search_account_list, shortkey_search_account_list_t, ShortKeySearchAccountList)
TORVI_TABLE_REQUEST(Req_leader_associated_userid_list, tagLEADER_ASSOCIATED_USERID_LIST, LeaderAssociatedUserIdList)
TORVI_TABLE_REQUEST(Req_handling_ae_list, tagHANDLING_AE_LIST, HandlingAeList)

#include "requests/request_table_end.h"
