// Reply records of an account's master data: the account information list and its update,
// the account details and associated account lists, the associated clients, the contacts,
// the account types and the two account searches.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_INFO_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_INFO_REPLIES_H_

#include <cstdint>

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagACCOUNT_INFORMATION_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    char AccountName[100] = {};
    WCHAR AccountChineseName[50] = {};
    int AccountNature = 0;
    char HandlingAE[31] = {};
    int AccountControl = 0;
    int Status = 0;
    int ServiceType = 0;
    int FIFO = 0;
    char MarginClassID[25] = {};
    char CommissionClassID[25] = {};
    double MaxMarginLimit = 0;
    double CreditLimit = 0;
    double PositionLimit = 0;
    double OrderLimit = 0;
    int TradeLotLimit = 0;
    WCHAR Comment[255] = {};
    char ShortKey[10] = {};
    char PositionClassID[20] = {};
    int MonthLimitType = 0;
    int StrategyType = 0;
    int BullBearType = 0;
    int PriceDepthType = 0;
    char SymbolClassAllowID[20] = {};
    char RoutingClassID[20] = {};
    int AllInOneMarginRights = 0;
    int AllInOneMargin = 0;
    char AccountOpenDate[24] = {};
    char AccountClosedDate[24] = {};
    int PingPongType = 0;
    int MMOrderType = 0;
    int PingPong_2Type = 0;
    char Currency[10] = {};
    int EOS_MarginType = 0;
    int AutoReverseType = 0;
    int AutoRearrangeCoverCallType = 0;
    int KVNasCoverCallType = 0;
    int ClientFeeType = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_INFORMATION_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// The reply of ACCOUNT_DETAILS_LIST and of ASSOCIATED_ACCOUNT_LIST.
struct tagASSOCIATED_ACCOUNT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountName[100] = {};
    int AccountNature = 0;
    char AccountShortName[100] = {};
    WCHAR AccountChineseName[50] = {};
    char HandlingAE[255] = {};
    WCHAR Comment[255] = {};
    int FIFO = 0;
    char ShortKey[10] = {};
    // Bits 1, 2 and 4 of the server's number only.
    int AccountTypeFlag = 0;
    // ACCOUNT_DETAILS_LIST only.
    int InternetTradeFlag = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagASSOCIATED_ACCOUNT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char ClientID[30] = {};
    char Gender[30] = {};
    char Nationality[50] = {};
    char Birthday[24] = {};
    char ClientName[255] = {};
    WCHAR ClientChineseName[255] = {};
    char ResidentID[50] = {};
    char PassportID[50] = {};
    char BRNumber[50] = {};
    char CreateDate[24] = {};
    char Initial[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_CONTACT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    int SeqNo = 0;
    char HomeNo[256] = {};
    char MobileNo[256] = {};
    char BusinessNo[256] = {};
    WCHAR Address[256] = {};
    char Email[512] = {};
    WCHAR Attendee[256] = {};
    char FaxNo[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_CONTACT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_TYPE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    char MarginableAccount[2] = {};
    char OpenDate[24] = {};
    char ClosedDate[24] = {};
    int AccountVIP = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_TYPE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// The reply of ACCOUNT_SEARCH_LIST and of SHORTKEY_SEARCH_ACCOUNT_LIST: one page of the
// matches (TotalItem rows) out of TableTotalItem.
struct tagACCOUNT_SEARCH_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountName[100] = {};
    char HandlingAE[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_SEARCH_LIST_RSP)
  int StartItem = 0;
  int TableTotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_INFORMATION_UPDATE_RSP : _ReferenceNoType {
  int64_t UpdateFlag = 0;
};

struct tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

// The reply of ACCOUNT_ASSOCIATED_CLINET_UPDATE (so spelled on the wire).
struct tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP : _ReferenceNoType {
  int UpdateFlag = 0;
};

struct tagACCOUNT_CONTACT_UPDATE_RSP : _ReferenceNoType {
  int UpdateFlag = 0;
};

struct account_type_update_rsp : _ReferenceNoType {
  char AccountID[31] = {};
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_INFO_REPLIES_H_
