// Reply records of the cash voucher lists, the export-mark acknowledgements and the cash
// balance list.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CASH_VOUCHER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CASH_VOUCHER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

// One cash voucher, as the voucher list and the voucher history list give it.
struct CashVoucherItem {
  char VoucherNo[21] = {};
  char VoucherDate[24] = {};
  char AccountID[31] = {};
  char AccountName[100] = {};
  char AccountType[6] = {};
  char ToAccountType[6] = {};
  char Currency[10] = {};
  int VoucherType = 0;
  double Amount = 0;
  double ExceedAmount = 0;
  int Status = 0;
  char InputUserID[255] = {};
  char InputDateTime[24] = {};
  char ApprovalUserID[255] = {};
  char ApprovalDateTime[24] = {};
  WCHAR Remark[255] = {};
  int RequestByFlag = 0;
  int ApproveByFlag = 0;
  int VoucherSrc = 0;
  // The voucher list only; the history leaves it 0.
  int Archive = 0;
};

struct tagCLIENT_CASHVOUCHER_LIST_RSP : _ReferenceNoType {
  using _ItemDataStream = CashVoucherItem;
  TORVI_REPLY_LIST_RECORD(tagCLIENT_CASHVOUCHER_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCASHVOUCHER_HISTORY_LIST_RSP : _ReferenceNoType {
  using _ItemDataStream = CashVoucherItem;
  TORVI_REPLY_LIST_RECORD(tagCASHVOUCHER_HISTORY_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_CASHVOUCHER_MARKLIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char VoucherNo[21] = {};
    char VoucherDate[24] = {};
    char AccountID[31] = {};
    char AccountName[100] = {};
    char AccountType[6] = {};
    char ToAccountType[6] = {};
    char Currency[10] = {};
    int VoucherType = 0;
    double Amount = 0;
    double ExceedAmount = 0;
    int Status = 0;
    char InputUserID[255] = {};
    char InputDateTime[24] = {};
    char ApprovalUserID[255] = {};
    char ApprovalDateTime[24] = {};
    WCHAR Remark[255] = {};
    int RequestByFlag = 0;
    int ApproveByFlag = 0;
    int VoucherSrc = 0;
    int ExportCount = 0;
    int MarkExport = 0;
    char ExternalVoucherNo[21] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_CASHVOUCHER_MARKLIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tag_CLIENT_CASHVOUCHER_MARKEXPORT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tag_CLIENT_CASHVOUCHER_RESETEXPORTCOUNT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagCLIENT_CASHBALANCE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    char Currency[10] = {};
    // The Spare fields keep the layout; no reply fills them.
    double Spare1 = 0;
    double Unsettled = 0;
    double Spare2 = 0;
    double Spare3 = 0;
    double Unpresented = 0;
    double Spare4 = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_CASHBALANCE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CASH_VOUCHER_REPLIES_H_
