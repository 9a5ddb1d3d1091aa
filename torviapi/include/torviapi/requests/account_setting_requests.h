// Request records of the account information update, login channels, notice settings,
// phone-PIN check, price alerts, account search, settings, sign-up, stock holdings and
// account type. Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the two marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_SETTING_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_SETTING_REQUESTS_H_

#include <cstdint>

#pragma pack(push, 1)

// The largest update of the API. Only bits of the low half of UpdateFlag choose fields
// (bit 20 chooses none); the whole 64-bit value is sent.
struct tagACCOUNT_INFORMATION_UPDATE {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char AccountName[100] = {};            // bit 0
  char16_t AccountChineseName[50] = {};  // bit 1
  int AccountNature = 0;                 // bit 2
  char HandlingAE[31] = {};              // bit 3
  char16_t Comment[255] = {};            // bit 4
  int AccountControl = 0;                // bit 5
  int Status = 0;                        // bit 6
  int FIFO = 0;                          // bit 7
  char MarginClassID[25] = {};           // bit 8
  int BullBear = 0;                      // bit 16
  int PingPong = 0;                      // bit 24
  int MMOrder = 0;                       // bit 25
  int PingPong_2Type = 0;                // bit 26
  int AutoReverse = 0;                   // bit 27
  int AutoRearrange = 0;                 // bit 28
  int TOPasCoverCall = 0;                // bit 29
  int Enable = 0;                        // bit 30
  int PriceDepthType = 0;                // bit 17
  int MonthLimitType = 0;                // bit 18
  char CommissionClassID[25] = {};       // bit 9
  double MaxMarginLimit = 0;             // bit 10
  double CreditLimit = 0;                // bit 11
  double PositionLimit = 0;              // bit 12
  char PositionClassID[20] = {};         // bit 15
  double OrderLimit = 0;                 // bit 13
  char ShortKey[10] = {};                // bit 14
  char SymbolClassAllowID[20] = {};      // bit 19
  char TradeRoutingClass[20] = {};       // bit 21
  int AllInOneMarginRights = 0;          // bit 22
  int AllInOneMargin = 0;                // bit 23
  std::int64_t UpdateFlag = 0;
  char Reserved[31] = {};  // never sent
};

// The one layout of the login-channel add and delete records.
struct AccountLoginChannel {
  char AccountID[31] = {};
  int ServiceType = 0;
};
struct tagACCOUNT_LOGIN_CHANNEL_ADD : AccountLoginChannel {};
struct tagACCOUNT_LOGIN_CHANNEL_DELETE : AccountLoginChannel {};

// The one layout of the records that name an account alone.
struct AccountKey {
  char AccountID[31] = {};
};
struct tagACCOUNT_LOGIN_CHANNEL_LIST : AccountKey {};
struct account_noticesetting_list_field : AccountKey {};
struct tagACCOUNT_PHONEINPIN_ISNULL : AccountKey {};
struct account_setting_list_field : AccountKey {};
struct tagACCOUNT_TYPE_LIST : AccountKey {};

struct tagACCOUNT_PRICEALERT_AMENT {
  int ID = 0;
  double AlertPrice = 0;
  int NewStatus = 0;
};

struct tagACCOUNT_PRICEALERT_CREATE {
  char Symbol[50] = {};
  char Exchange[10] = {};
  double AbovePrice = 0;
  double BelowPrice = 0;
  int Side = 0;
  int Status = 0;
  int AlertType = 0;  // sent first
  double TriggerPrice = 0;
  char CreatedTime[24] = {};
  char AlertedTime[24] = {};
  char UpdateDateTime[24] = {};
};

struct tagACCOUNT_PRICEALERT_DELETE {
  int ID = 0;
  int NewStatus = 0;
};

struct tagACCOUNT_PRICEALERT_LIST {
  char AccountID[30] = {};
};

struct tagACCOUNT_SEARCH_LIST {
  char HandlingAE[31] = {};
  char SearchName[100] = {};
  int StartItem = 0;
  int TotalItem = 0;
};

struct account_signup_field {
  char AccountID[31] = {};
  char Pwd[256] = {};
  char Email[512] = {};
};

struct tagACCOUNT_STOCKHOLDING_LIST {
  char Exchange[10] = {};
  char AccountID[31] = {};
};

struct account_type_update_field {
  char AccountID[31] = {};
  int FIOType = 0;
  int EOType = 0;
  int GFIOType = 0;
};

#pragma pack(pop)

// Naturally aligned records.

struct account_noticesetting_update_field {
  char AccountID[31] = {};  // sent only when not empty
  int EnableAEOrder = 0;
};

struct account_setting_update_field {
  char AccountID[31] = {};  // sent only when not empty
  char ActionType[50] = {};
  int ActionValue = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_SETTING_REQUESTS_H_
