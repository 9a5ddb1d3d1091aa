// Reply records of the server-stored price alerts (create, amend, delete, list) and of the
// instrument vouchers with their history.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_PRICE_ALERT_VOUCHER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_PRICE_ALERT_VOUCHER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagPRICE_ALERT_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
  // The new alert's identifier.
  int ID = 0;
};

struct tagPRICE_ALERT_AMEND_RSP : _ReferenceNoType {
  int Result = 0;
  char UpdateDateTime[24] = {};
};

// Answered in an ANSWERS element, unlike the amend reply of the same fields.
struct tagPRICE_ALERT_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
  char UpdateDateTime[24] = {};
};

struct tagPRICE_ALERT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int ID = 0;
    char AccountID[30] = {};
    int AlertType = 0;
    char Exchange[10] = {};
    char Symbol[50] = {};
    double AboveOrEqual = 0;
    double BelowOrEqual = 0;
    int Side = 0;
    int Status = 0;
    double TriggerPrice = 0;
    char CreatedTime[24] = {};
    char AlertedTime[24] = {};
    char UpdateDateTime[24] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagPRICE_ALERT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct instrumentvoucher_list_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char VoucherNo[20] = {};
    char VoucherDate[24] = {};
    char AccountID[31] = {};
    char AccountName[100] = {};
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
  TORVI_REPLY_LIST_RECORD(instrumentvoucher_list_rsp)
  _ItemDataStream* Items = nullptr;
};

struct instrumentvoucher_history_list_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char VoucherNo[20] = {};
    int Status = 0;
    int VoucherType = 0;
    char AccountID[31] = {};
    char AccountName[100] = {};
    char SymbolNo[50] = {};
    // The voucher list's Share.
    int Qty = 0;
    double Amount = 0;
    char InputUserID[255] = {};
    char InputDateTime[24] = {};
    char ApprovalUserID[255] = {};
    char ApprovalDateTime[24] = {};
    WCHAR Remark[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(instrumentvoucher_history_list_rsp)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_PRICE_ALERT_VOUCHER_REPLIES_H_
