// Reply records of the covered call messages, the internal instrument transfers and the
// instrument vouchers.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_COVERED_CALL_TRANSFER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_COVERED_CALL_TRANSFER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct client_covercall_queryavailable_rsp : _ReferenceNoType {
  char AccountID[31] = {};
  char Symbol[50] = {};
  int AvailableQty = 0;
};

// The rows are the children of the answer's SUMMARY element; ItemCount counts them and the
// base's TotalItem stays 0.
struct tagCLIENT_COVERCALL_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    char TradeNo[21] = {};
    char Symbol[50] = {};
    int FillQty = 0;
    int Qty = 0;
    int CoverShare = 0;
    int CoverQty = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_COVERCALL_QUERYVALUE_RSP)
  int ItemCount = 0;
  char AccountID[31] = {};
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_COVERCALL_REQUESTCREATE_RSP : _ReferenceNoType {};

struct tagCLIENT_COVERCALL_REQUESTAMEND_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  // The server's result text.
  char Result[255] = {};
};

struct tagCLIENT_COVERCALL_REQUESTCANCEL_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  char Result[255] = {};
};

struct tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char SymbolNo[50] = {};
    int Available = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP)
  _ItemDataStream* Items = nullptr;
};

// A refused transfer comes as an answer with its reason in ErrDesc, not as an error_rsp.
struct tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP : _ReferenceNoType {
  int Result = 0;
  char ErrDesc[255] = {};
};

struct tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char FromAccountNo[31] = {};
    char FromAccountType[6] = {};
    char ToAccountNo[31] = {};
    char ToAccountType[6] = {};
    char InputDateTime[24] = {};
    char SymbolNo[50] = {};
    int Qty = 0;
    char Exchange[10] = {};
    int RecordStatus = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct client_instrumentvoucher_list_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char VoucherNo[20] = {};
    char VoucherDate[24] = {};
    char AccountID[31] = {};
    char AccountName[100] = {};
    // The server's 21 and 22 read as 1 and 2.
    int VoucherType = 0;
    char SymbolNo[50] = {};
    int Share = 0;
    double Amount = 0;
    char InputUserID[255] = {};
    char InputDateTime[24] = {};
    char ApprovalUserID[255] = {};
    char ApprovalDateTime[24] = {};
    int VoucherStatus = 0;
    int VoucherSrc = 0;
    int From = 0;
    WCHAR Remark[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(client_instrumentvoucher_list_rsp)
  _ItemDataStream* Items = nullptr;
};

// TotalItem 0.
struct client_instrumentvoucher_rsp : _ReferenceNoType {
  int Result = 0;
};

// TotalItem 0.
struct client_instrumentvoucher_requesthandle_rsp : _ReferenceNoType {
  char VoucherNo[20] = {};
  int VoucherStatus = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_COVERED_CALL_TRANSFER_REPLIES_H_
