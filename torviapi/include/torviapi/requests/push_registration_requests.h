// Registration records of the pushes the trade server sends only for registered types and
// keys. Each request carries the key and "Action": 1 registers, 0 withdraws; a withdrawal
// must carry the keys of the registration it cancels. Pushes without a key take the action
// as an int argument instead of a record. Sent by the CTorviApi operations register_...
// (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the four marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_PUSH_REGISTRATION_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_PUSH_REGISTRATION_REQUESTS_H_

#pragma pack(push, 1)

struct AEOrderPushField {
  char AECode[31] = {};
  int Action = 0;
};

struct tagAE_STATUS_PUSH {
  char UserID[31] = {};
  int Action = 0;
};

// The one layout of the pushes keyed by an account alone.
struct AccountPushKey {
  char AccountID[31] = {};
  int Action = 0;
};
struct tagCLIENT_SCOVERCALL_PUSH : AccountPushKey {};
struct tagCLIENT_INSTRUMENTVOUCHER_PUSH : AccountPushKey {};
struct ClientOrderPushField : AccountPushKey {};
struct tagCLIENT_STATUS_PUSH : AccountPushKey {};
struct ClientStockHoldingPushField : AccountPushKey {};
struct tagCLIENT_VOUCHER_PUSH : AccountPushKey {};

struct tagCLIENT_MARGINDELTA_PUSH {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  int Action = 0;
};

// Exchange "NHK" and Currency go only for MarginAccountType 2.
struct ClientMarginPositionPushField {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  char Currency[10] = {};
  int Action = 0;
};

struct ClientMarginValuesPushField {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  int Action = 0;
  char Currency[10] = {};
};

// The one layout of the pushes keyed by nothing but the action.
struct ActionPushKey {
  int Action = 0;
};
struct tagCREDIT_ORDER_PUSH : ActionPushKey {};
struct tagINSTRUMENTVOUCHER_PUSH : ActionPushKey {};
struct tagVOUCHER_PUSH : ActionPushKey {};

struct tagFOREX_RATE_PUSH {
  char Exchange[10] = {};
  char Currency[10] = {};
  int Action = 0;
};

struct tagUSER_STATUS_PUSH {
  char UserID[64] = {};
  int Action = 0;
};

#pragma pack(pop)

// Naturally aligned records. The login-channel and online pushes send Action unchanged;
// every other registration sends it as 1 or 0.

struct tagACCOUNT_LOGINCHANNEL_PUSH {
  char AccountID[31] = {};
  int Action = 0;
};

struct tagCLIENT_ONLINE_PUSH {
  char AccountID[31] = {};
  int Action = 0;
};

struct MarketMakingStatisticsPushField {
  char AccountID[31] = {};
  char Symbol[50] = {};
  int Action = 0;
};

struct SymbolMMFairValuePushField {
  char OrderNo[21] = {};
  int Action = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_PUSH_REGISTRATION_REQUESTS_H_
