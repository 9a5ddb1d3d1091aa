// Request records of client and user maintenance and of acting on positions: password
// change, verification and policies, password reset with notification e-mails, the e-mail
// server settings, failed-logon counts, account status, forced settlement, strategy splits
// and updates, value and position queries, and client searches. Sent by the CTorviApi
// operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except those marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_ACCOUNT_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_ACCOUNT_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct tagCLIENT_PASSWORD_CHANGE {
  int VersionType = 0;  // korvane_common::TorviVersionType
  char LogonUserID[255] = {};
};

// Both texts arrive enciphered by the caller (the change-password model).
struct tagCLIENT_PASSWORD_CHGVERIFY {
  char e2Rnd_Old[255] = {};
  char NewEncryptPwd[255] = {};
};

struct tagRESET_USERLOGON_FAILCOUNT {
  char LogonCode[31] = {};
  int Type = 0;
  char FailCountOnly[8] = {};
};

// The e-mail server settings; Password is the mail account's, sent as the server expects
// it inside the TLS session.
struct email_config_update_field {
  char SMTP[512] = {};
  bool Authorization = false;
  char UserName[512] = {};
  char Password[256] = {};
  char RequestBy[255] = {};
};

struct generate_password_reset_row {
  char Recipient[512] = {};
  char AccountID[31] = {};
  char AccountName[100] = {};
  int ServiceType = 0;
};

// TotalItem of the base holds the number of recipient rows. Password leaves scrambled.
struct generate_password_reset_field : _ReferenceNoType {
  const generate_password_reset_row* Rows = nullptr;
  char Login[64] = {};
  char Password[256] = {};
  char SMTP[512] = {};
  char SenderName[50] = {};
  char Sendermail[512] = {};
  char Replyto[512] = {};
};

struct tagCLIENT_STATUS_UPDATE {
  char AccountID[31] = {};
  char RequestBy[31] = {};
  int MarginAccountType = 0;  // korvane_common::MarginAccountTypeType
  int Action = 0;
  double LimitValue = 0;
  int Value = 0;
  char Exchange[10] = {};
};

struct tagCLIENT_STOCKHOLDING_QUERYVALUE {
  char AccountID[31] = {};
};

struct client_strategy_requestsplit_row {
  int SplitQty = 0;
  int SplitStrategy = 0;
};

struct client_strategy_requestsplit_field {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char TradeNo[162] = {};
  char Symbol[50] = {};
  int BuySell = 0;
  int Strategy = 0;
  char Exchange[10] = {};
  char SKey[30] = {};
  int RowCount = 0;
  const client_strategy_requestsplit_row* Rows = nullptr;
};

struct client_strategy_requestupdate_field {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char TradeNo[162] = {};
  char Symbol[50] = {};
  int BuySell = 0;
  int Strategy = 0;
  char Exchange[10] = {};
  char SKey[30] = {};
};

struct client_strategyposition_queryvalue_field {
  char AccountID[31] = {};
  char Exchange[10] = {};
};

struct tagCLIENTS_LIST {
  int StartItem = 0;
  int TotalItem = 0;
};

struct shortkey_search_account_list_t {
  char UserID[255] = {};
  char ShortKey[10] = {};
  int StartItem = 0;
  int TotalItem = 0;
};

struct tagLEADER_ASSOCIATED_USERID_LIST {
  char UserID[64] = {};
};

struct tagHANDLING_AE_LIST {};

#pragma pack(pop)

// Naturally aligned records.

struct tagCLIENT_POSITION_FORCESETTLE_ROW {
  char Symbol[50] = {};
  int Qty = 0;
  int Side = 0;
};

// TotalItem is the number of rows, and is sent too.
struct tagCLIENT_POSITION_FORCESETTLE {
  char AccountID[31] = {};
  char Exchange[10] = {};
  int BidSpread = 0;
  int AskSpread = 0;
  int From = 0;
  char RequestBy[255] = {};
  int TotalItem = 0;
  const tagCLIENT_POSITION_FORCESETTLE_ROW* Rows = nullptr;
};

// The product-specific variant: sends neither Exchange nor From.
struct tagTRV_CLIENT_POSITION_FORCESETTLE {
  char AccountID[31] = {};
  char Exchange[10] = {};
  int BidSpread = 0;
  int AskSpread = 0;
  int From = 0;
  char RequestBy[255] = {};
  int TotalItem = 0;
  const tagCLIENT_POSITION_FORCESETTLE_ROW* Rows = nullptr;
};

struct tagCLIENT_VALUES_LIST {
  char Exchange[10] = {};
  char AccountID[31] = {};
  int ValueType = 0;
  int MarginAccountType = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_ACCOUNT_REQUESTS_H_
