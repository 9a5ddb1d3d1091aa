// Reply records of the PIN checks, the phone-in PIN test, the account sign-up, an account's
// login channels and three reference lists (exchange markets, service types, the symbol
// classes an account may trade). The logoff reply is logoff_rsp (torviapi/logon_records.h).
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_PIN_CHANNEL_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_PIN_CHANNEL_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct ExchangeMarketListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char Market[20] = {};
    WCHAR EDesc[200] = {};
    WCHAR CDesc[200] = {};
    WCHAR GBDesc[200] = {};
  };
  TORVI_REPLY_LIST_RECORD(ExchangeMarketListRsp)
  _ItemDataStream* Items = nullptr;
};

struct ServiceTypeListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char ServiceType[256] = {};
    WCHAR EDesc[200] = {};
    WCHAR CDesc[200] = {};
    WCHAR GBDesc[200] = {};
  };
  TORVI_REPLY_LIST_RECORD(ServiceTypeListRsp)
  _ItemDataStream* Items = nullptr;
};

struct SymbolClassAllowListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char Market[20] = {};
    char SymbolClass[50] = {};
    int SymbolType = 0;
    char AllowStatusFlag[13] = {};
  };
  TORVI_REPLY_LIST_RECORD(SymbolClassAllowListRsp)
  _ItemDataStream* Items = nullptr;
};

struct tagACCOUNT_LOGIN_CHANNEL_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[64] = {};
    char ClientID[30] = {};
    int ServiceType = 0;
    char CreateDateTime[24] = {};
    char LastPasswordChangeDateTime[24] = {};
    char LastLogonDateTime[24] = {};
    int FailCount = 0;
    char FailLogonDateTime[24] = {};
    char LogonID[64] = {};
    int Status = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagACCOUNT_LOGIN_CHANNEL_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct AccountPhoneInPinVerifyRsp : _ReferenceNoType {
  char AccountID[31] = {};
  int Result = 0;
};

struct UserPinVerifyRsp : _ReferenceNoType {
  char UserID[64] = {};
  int Result = 0;
};

// Always a record, even for an ERROR answer (Result then from that element); TotalItem 0.
struct tagACCOUNT_PHONEINPIN_ISNULL_RSP : _ReferenceNoType {
  int Result = 0;
};

// Always a record, even for an ERROR answer.
struct account_signup_rsp : _ReferenceNoType {
  int Result = 0;
};

struct tagACCOUNT_LOGIN_CHANNEL_ADD_RSP : _ReferenceNoType {
  int IsFirstAddChannel = 0;
  int Result = 0;
};

struct tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ACCOUNT_PIN_CHANNEL_REPLIES_H_
