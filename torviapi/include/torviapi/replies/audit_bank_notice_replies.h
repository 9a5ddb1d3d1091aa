// Reply records of the audit trail lists, the bank list, the collateral account list, the
// client notice settings and the client online-service settings.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUDIT_BANK_NOTICE_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUDIT_BANK_NOTICE_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct AuditTrailActionListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char ActionList[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(AuditTrailActionListRsp)
  _ItemDataStream* Items = nullptr;
};

struct AuditTrailListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char MessageType[255] = {};
    char Action[255] = {};
    char RequestBy[255] = {};
    char AccountID[31] = {};
    char UpdateDateTime[24] = {};
    char Description[3999] = {};
    char OrderNo[21] = {};
    char Session[255] = {};
    // The audited request's own reference, not the reply's.
    char Reference[18] = {};
    // Belongs to the row's fixed layout, which the panes share; no reply fills it.
    char Reserved[237] = {};
  };
  TORVI_REPLY_LIST_RECORD(AuditTrailListRsp)
  _ItemDataStream* Items = nullptr;
};

struct tagtagBANK_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char BankID[11] = {};
    WCHAR BankName[51] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagtagBANK_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountNo[31] = {};
    char AccountType[6] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tag_CLIENT_NOTICE_LIST_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  int ExeNotReceive = 0;
  int LogonNotReceive = 0;
  char LastUpdate[24] = {};
};

struct tag_CLIENT_NOTICE_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

// TotalItem is the number of rows the answer holds; it carries no count of its own.
struct tagCLIENT_ONLINE_QUERY_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int EServiceType = 0;
    int Action = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ONLINE_QUERY_RSP)
  char AccountID[31] = {};
  _ItemDataStream* Items = nullptr;
};

// The base only, TotalItem 0; delivered whatever the answer.
struct tagCLIENT_ONLINE_UPDATE_RSP : _ReferenceNoType {};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUDIT_BANK_NOTICE_REPLIES_H_
