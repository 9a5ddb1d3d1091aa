// Reply records of an account's money-side settings: bank accounts, commission classes,
// covered-call positions and stock holdings, currencies, the extension record, account and
// notice settings, and the fund cash balance query.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_MONEY_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_MONEY_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagtagACCOUNT_BANK_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char BankID[11] = {};
    WCHAR BankName[51] = {};
    char BankAccountID[51] = {};
    char Currency[10] = {};
    int IsDefault = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagtagACCOUNT_BANK_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_COMMISSION_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char Exchange[10] = {};
    int Channel = 0;
    char CommissionClassID[25] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_COMMISSION_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_COVERED_CALL_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char AccountID[31] = {};
    char OrderNo[21] = {};
    char Symbol[50] = {};
    char StockCode[50] = {};
    char StockName[200] = {};
    int TotalQty = 0;
    int CoveredQty = 0;
    // TotalQty - CoveredQty, never below 0; computed here, not sent.
    int UncoveredQty = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_COVERED_CALL_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_STOCKHOLDING_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char StockCode[50] = {};
    char StockName[200] = {};
    int TotalQty = 0;
    int CoveredQty = 0;
    // As in the covered-call list.
    int UncoveredQty = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_STOCKHOLDING_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_CURRENCY_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Currency[10] = {};
    WCHAR EDesc[10] = {};
    WCHAR GBDesc[10] = {};
    WCHAR CDesc[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_CURRENCY_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// The answer's StatusFlag text is spread over StatusFlag4 to StatusFlag0 by position.
struct AccountExtListRsp : _ReferenceNoType {
  char AccountID[31] = {};
  int TradeLotLimit = 0;
  double PerBankFundTxLimit = 0;
  double DailyBankFundTxLimit = 0;
  char RTQVendor[50] = {};
  char RTQCodePlan[50] = {};
  char RTQEffectiveDate[24] = {};
  char RTQTerminateDate[24] = {};
  char MailOption[10] = {};
  char CIFNo[50] = {};
  char NetBankLogonID[50] = {};
  char NetBankAccountID[50] = {};
  // "Y" or "N" from the fifth character ('1' or '0'), else empty.
  char StatusFlag4[3] = {};
  // 1 when the EnablePDF text is exactly "Y".
  unsigned char EnablePDF = 0;
  // 1 when the third (StatusFlag2) or second (StatusFlag1) character is '1' or absent.
  unsigned char StatusFlag2 = 0;
  unsigned char StatusFlag1 = 0;
  // 1 when the first character is 'J', else 2.
  int StatusFlag0 = 0;
};

struct tagACCOUNT_BANK_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagACCOUNT_BANK_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagACCOUNT_BANK_UPDATE_RSP : _ReferenceNoType {
  int UpdateFlag = 0;
};

struct tagACCOUNT_COMMISSION_UPDATE_RSP : _ReferenceNoType {
  int UpdateFlag = 0;
};

struct tag_ACCOUNT_SETTING_LIST_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  char StatusFlag[50] = {};
};

struct tag_ACCOUNT_SETTING_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tag_ACCOUNT_NOTICESETTING_LIST_RSP : _ReferenceNoType {
  char AccountID[32] = {};
  int RecAEInputOrder = 0;
};

struct tag_ACCOUNT_NOTICESETTING_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct HandleFundQueryCashBalanceRsp : _ReferenceNoType {
  char AccountID[31] = {};
  char Currency[10] = {};
  char BankAccountNo[50] = {};
  double AvailBal = 0;
  double LedgerBal = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_MONEY_REPLIES_H_
