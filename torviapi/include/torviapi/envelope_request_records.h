// The request records of the messages the API object builds itself, beside the message
// families: the logoff, ACCOUNT_EXT_LIST, ACCOUNT_PHONE_IN_PIN_VERIFY and
// HANDLEFUND_QUERY_CASHBALANCE.
//
// Plain packed structures, all zero when new; texts are GBK and are read up to their first
// zero byte or their width, whichever comes first.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_ENVELOPE_REQUEST_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_ENVELOPE_REQUEST_RECORDS_H_

#pragma pack(push, 1)

// Never read: the logoff carries no field.
struct RequestLogoffField {};

struct AccountExtListField {
  char AccountID[31] = {};
};

struct AccountPhoneInPinVerifyField {
  char AccountID[31] = {};
  // The PIN itself; only its MD5 digest leaves the engine.
  char PhoneInPin[256] = {};
};

struct HandleFundQueryCashBalanceField {
  // Filled by callers (an exchange code such as "HKF") but not part of the message.
  char Exchange[10] = {};
  char AccountID[31] = {};
  char Currency[10] = {};
  char BankAccountNo[50] = {};
  int BalanceSrc = 0;
  char BankAccountCurrency[10] = {};
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_ENVELOPE_REQUEST_RECORDS_H_
