// Request records of the exchange lists and of the maintenance of a client account's master
// data: associated clients, bank accounts, commission classes, contact data and the account
// lists. Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new. Texts are GBK, wide texts UTF-16 (converted
// to GBK when sent). In the update records the bits of UpdateFlag choose which fields go.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_MAINTENANCE_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_MAINTENANCE_REQUESTS_H_

#pragma pack(push, 1)

struct ExchangeMarketListField {
  char Exchange[10] = {};
  char Market[20] = {};
};

// The one layout of the associated-client delete, insert and list records.
struct AccountAssociatedClientKey {
  char AccountID[31] = {};
  char ClientID[30] = {};
};
struct tagACCOUNT_ASSOCIATED_CLIENT_DELETE : AccountAssociatedClientKey {};
struct tagACCOUNT_ASSOCIATED_CLIENT_INSERT : AccountAssociatedClientKey {};
struct tagACCOUNT_ASSOCIATED_CLIENT_LIST : AccountAssociatedClientKey {};

struct tagACCOUNT_ASSOCIATED_CLIENT_UPDATE {
  char AccountID[31] = {};
  char ClientID[30] = {};
  char Nationality[50] = {};            // bit 5
  char Birthday[24] = {};               // bit 6
  char ClientName[255] = {};            // bit 0
  char16_t ClientChineseName[50] = {};  // bit 7
  char ResidentID[50] = {};             // bit 1
  char PassportID[50] = {};             // bit 2
  char BRNumber[50] = {};               // bit 3
  char Gender[30] = {};                 // bit 4
  int UpdateFlag = 0;
};

// The one layout of the bank-account delete and insert records.
struct AccountBankRecord {
  char AccountID[31] = {};
  char BankID[11] = {};
  char BankAccountID[51] = {};
  char Currency[10] = {};
  int IsDefault = 0;
};
struct AccountBankDeleteField : AccountBankRecord {};
struct AccountBankInsertField : AccountBankRecord {};

struct tagACCOUNT_BANK_LIST {
  char AccountID[31] = {};
};

struct AccountBankUpdateField {
  char AccountID[31] = {};
  char BankID[11] = {};         // bit 0
  char BankAccountID[51] = {};  // bit 1
  char Currency[10] = {};       // bit 2
  // The bank account as the server stores it.
  char OldBankID[11] = {};
  char OldBankAccountID[51] = {};
  char OldCurrency[10] = {};
  int IsDefault = 0;  // bit 3
  int UpdateFlag = 0;
};

struct tagACCOUNT_COMMISSION_LIST {
  char AccountID[31] = {};
  char Exchange[10] = {};
};

struct tagACCOUNT_COMMISSION_UPDATE {
  char AccountID[31] = {};
  char Exchange[10] = {};
  int Channel = 0;
  char CommissionClassID[25] = {};  // bit 0
  int UpdateFlag = 0;
};

struct tagACCOUNT_CONTACT_LIST {
  char AccountID[31] = {};
};

struct tagACCOUNT_CONTACT_UPDATE {
  char AccountID[31] = {};
  int SeqNo = 0;
  char HomeNo[256] = {};        // bit 3
  char MobileNo[256] = {};      // bit 4
  char BusinessNo[256] = {};    // bit 5
  char16_t Address[256] = {};   // bit 1
  char Email[512] = {};         // bit 2
  char16_t Attendee[256] = {};  // bit 0
  char FaxNo[20] = {};          // bit 6
  int UpdateFlag = 0;
};

struct tagACCOUNT_COVERED_CALL_LIST {
  char Exchange[10] = {};
  char AccountID[31] = {};
};

struct account_currency_list_field {
  char AccountID[31] = {};
  char Exchange[10] = {};
};

struct tagACCOUNT_DETAILS_LIST {
  char AccountID[31] = {};
};

struct tagACCOUNT_INFORMATION_LIST {
  char AccountID[31] = {};
  char AccountType[6] = {};
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ACCOUNT_MAINTENANCE_REQUESTS_H_
