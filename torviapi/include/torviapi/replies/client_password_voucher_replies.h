// Reply records of the client password change and policy, the client status change, the
// cash voucher and fund transfer requests and their handling, the client list and the
// commission classes.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CLIENT_PASSWORD_VOUCHER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CLIENT_PASSWORD_VOUCHER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

// The challenge of the first step. eSESS and eRnd are whole: an answer whose texts do not
// fit is delivered as an error_rsp (kReplyErrTextTooLong), never cut.
struct tagCLIENT_PASSWORD_CHANGE_RSP : _ReferenceNoType {
  int Result = 0;
  char eSESS[255] = {};
  char eRnd[255] = {};
};

struct tagCLIENT_PASSWORD_CHGVERIFY_RSP : _ReferenceNoType {
  int Result = 0;
};

// TotalItem 0.
struct tagCLIENT_PASSWORD_POLICY_RSP : _ReferenceNoType {
  int PasswordMinLen = 0;
  int PasswordMaxLen = 0;
  int PasswordChar_HasNumeric = 0;
  int PasswordChar_HasAlpha = 0;
};

struct tagCLIENT_STATUS_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

// The reply of CLIENT_VOUCHER_REQUESTCREATE and of HANDLEFUND_TRANSFER_CREATE.
struct ClientVoucherRequestCreateRsp : _ReferenceNoType {
  char VoucherNo[20] = {};
  int VoucherStatus = 0;
  char BankAccountNo[50] = {};
};

// The reply of CLIENT_VOUCHER_REQUESTHANDLE and of HANDLEFUND_TRANSFER_HANDLE.
struct ClientVoucherRequestHandleRsp : _ReferenceNoType {
  char VoucherNo[20] = {};
  int VoucherStatus = 0;
};

// One page (TotalItem rows, from StartItem) of TableTotalItem clients.
struct tagCLIENTS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char ClientID[30] = {};
    char ClientName[255] = {};
    char CreateDate[24] = {};
    char ResidentID[50] = {};
    char PassportID[50] = {};
    char BRNumber[50] = {};
    char Gender[30] = {};
    char Nationality[50] = {};
    char Birthday[24] = {};
    WCHAR ClientChineseName[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENTS_LIST_RSP)
  int StartItem = 0;
  int TableTotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCOMMISSINOCLASS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char CommissionClassID[25] = {};
    char Description[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCOMMISSINOCLASS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CLIENT_PASSWORD_VOUCHER_REPLIES_H_
