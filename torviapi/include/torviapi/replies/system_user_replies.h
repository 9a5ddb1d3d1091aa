// Reply records of the trade server's system tables and of user administration: the
// error-text table, the server list, the AE and leader user lists, the rights list, the
// colours of other brokers' orders, the password policy, and the acknowledgements of the
// e-mail settings update, the password reset with e-mail and the logon fail-count reset.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYSTEM_USER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYSTEM_USER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

// Its error_rsp, for an ERROR answer, has TotalItem 0.
struct tagERROR_CODE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int ErrorCode = 0;
    char ErrorCategory[30] = {};
    char ErrorDesc[255] = {};
    WCHAR SCErrorDesc[50] = {};
    WCHAR TCErrorDesc[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagERROR_CODE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagSERVER_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int Type = 0;
    char Server[16] = {};
    int Port = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagSERVER_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagHANDLING_AE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
    char UserName[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagHANDLING_AE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagLEADER_ASSOCIATED_USERID_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagLEADER_ASSOCIATED_USERID_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagRIGHTS_SETTINGS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char RightsID[11] = {};
    char Name[51] = {};
    char Desc[51] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagRIGHTS_SETTINGS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// The row count is the record's own TotalItem; the base's stays 0.
struct tagOTHERS_ORDER_COLOR_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char BrokerID[30] = {};
    unsigned char Color_R = 0;
    unsigned char Color_G = 0;
    unsigned char Color_B = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagOTHERS_ORDER_COLOR_LIST_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

// TotalItem 0.
struct tagPASSWORD_POLICY_LIST_RSP : _ReferenceNoType {
  int ExpiryDay = 0;
  int CheckLastPinTimes = 0;
  int PasswordMinLen = 0;
  int PasswordMaxLen = 0;
  int PasswordChar_HasNumeric = 0;
  int PasswordChar_HasAlpha = 0;
  char StatusFlag[50] = {};
};

struct tag_EMAIL_CONFIG_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagRESET_PASSWORD_AND_SEND_EMAIL_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagRESET_USERLOGON_FAILCOUNT_RSP : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYSTEM_USER_REPLIES_H_
