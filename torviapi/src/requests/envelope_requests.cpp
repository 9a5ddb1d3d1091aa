// The messages the API object offers beside the message families, on the same tables.
#include <cstring>
#include <string>
#include <string_view>

#include "crypt/digest.h"
#include "requests/request_table.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_BARE_MESSAGE(LogoffMessage, kLogoffRequestType, nullptr);
TORVI_REQUEST_MESSAGE(AccountExtListMessage, AccountExtListField, kApi, "ACCOUNT_EXT_LIST", F(AccountID));
// The server compares digests; the PIN itself never leaves the engine, and is read in place
// rather than copied.
std::string_view PinOf(const AccountPhoneInPinVerifyField& r) {
  return std::string_view(r.PhoneInPin, strnlen(r.PhoneInPin, sizeof(r.PhoneInPin)));
}
TORVI_REQUEST_MESSAGE(PhoneInPinVerifyMessage, AccountPhoneInPinVerifyField, kApi, "ACCOUNT_PHONE_IN_PIN_VERIFY",
                      F(AccountID), F(PhoneInPin).Value(VALUE(MD5Encode(PinOf(r)))));
// The caller's Exchange is not part of the message.
TORVI_REQUEST_MESSAGE(CashBalanceQueryMessage, HandleFundQueryCashBalanceField, kApi, "HANDLEFUND_QUERY_CASHBALANCE",
                      F(AccountID), F(Currency), F(BankAccountNo), F(BalanceSrc), F(BankAccountCurrency));

}  // namespace

TORVI_TABLE_REQUEST(Logoff, RequestLogoffField, LogoffMessage)
TORVI_TABLE_REQUEST(AccountExtList, AccountExtListField, AccountExtListMessage)
TORVI_TABLE_REQUEST(AccountPhoneInPinVerify, AccountPhoneInPinVerifyField, PhoneInPinVerifyMessage)
TORVI_TABLE_REQUEST(HandleFundQueryCashBalance, HandleFundQueryCashBalanceField, CashBalanceQueryMessage)

#include "requests/request_table_end.h"
