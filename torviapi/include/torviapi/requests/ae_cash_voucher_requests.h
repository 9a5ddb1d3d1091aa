// Request records of the account executive's work: associated accounts and their bulk
// update, authorisations, the executive's order lists, the audit trail, the bank list, cash
// balances and the cash vouchers of a client with their export marking. Sent by the
// CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new. A list is an item count followed by a pointer
// to the caller's items, which must hold at least that many while the operation runs; each
// item is sent as one "ROW".

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_AE_CASH_VOUCHER_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_AE_CASH_VOUCHER_REQUESTS_H_

#pragma pack(push, 1)

struct tagASSOCIATED_ACCOUNT_LIST {
  char HandlingAE[31] = {};
  char Reserved[11] = {};  // never sent
  char AccountID[31] = {};
};

// The one layout of the authorisation create and handle records.
struct AeAuthorizeRequest {
  char UserID[64] = {};
  char AssignToUserID[64] = {};
  int AuthorizeType = 0;
  char Remark[255] = {};
};
struct tagAE_AUTHORIZE_REQUESTHANDLE : AeAuthorizeRequest {};
struct tagAE_AUTHORIZE_REQUESTCREATE : AeAuthorizeRequest {};

// One account of a bulk association update.
struct AssociatedAccountItem {
  char AccountID[31] = {};
};

struct tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE {
  char HandlingAE[255] = {};
  int AccountCount = 0;
  const AssociatedAccountItem* Accounts = nullptr;
};

struct tagAE_ORDERFILL_SPLIT_LIST {
  int SplitStatus = 0;
};

// The one layout of the executive's filled and unfilled order lists.
struct AeOrdersList {
  char HandlingAE[255] = {};
  char Exchange[10] = {};
  int RequestByFlag = 0;
};
struct tagAE_ORDERS_LISTFILL : AeOrdersList {};
struct tagAE_ORDERS_LISTUNFILL : AeOrdersList {};

struct tagAE_TRIGGER_ORDERS_LIST {
  char HandlingAE[255] = {};
  int RequestByFlag = 0;
};

struct tagAUDIT_TRAIL_LIST {
  char UserID[255] = {};
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char LogDate[15] = {};
  char Action[255] = {};
  char RequestBy[255] = {};
};

// No fields: these messages carry no attribute.
struct tagBANK_LIST {};
struct tagCLIENT_CASHVOUCHER_MARKLIST {};

struct tagCASHVOUCHER_HISTORY_LIST {
  char VoucherDateFrom[15] = {};
  char VoucherDateTo[15] = {};
  char RequestBy[30] = {};
};

struct tagCLIENT_CASHBALANCE_LIST {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char Currency[10] = {};
};

struct ClientCashVoucherListField {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char Currency[10] = {};
  char VoucherDateFrom[15] = {};
  char VoucherDateTo[15] = {};
};

struct VoucherMarkItem {
  char VoucherNo[21] = {};
  int Mark = 0;
};

struct tagCLIENT_CASHVOUCHER_MARKEXPORT {
  char AccountType[6] = {};
  int VoucherCount = 0;
  const VoucherMarkItem* Vouchers = nullptr;
};

struct VoucherNoItem {
  char VoucherNo[21] = {};
};

struct tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT {
  char AccountType[6] = {};
  int VoucherCount = 0;
  const VoucherNoItem* Vouchers = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_AE_CASH_VOUCHER_REQUESTS_H_
