// The account executive, audit trail, bank and cash voucher messages.
#include "torviapi/requests/ae_cash_voucher_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(AssociatedAccountList, tagASSOCIATED_ACCOUNT_LIST, kApi, "ASSOCIATED_ACCOUNT_LIST", F(HandlingAE),
                      F(AccountID));
TORVI_REQUEST_MESSAGE(AuthorizeCreate, tagAE_AUTHORIZE_REQUESTCREATE, kApi, "AE_AUTHORIZE_REQUESTCREATE", F(UserID),
                      F(AssignToUserID), F(AuthorizeType), F(Remark));
TORVI_REQUEST_MESSAGE(AuthorizeHandle, tagAE_AUTHORIZE_REQUESTHANDLE, kApi, "AE_AUTHORIZE_REQUESTHANDLE", F(UserID),
                      F(AssignToUserID), F(AuthorizeType), F(Remark));
TORVI_REQUEST_ROWS(AssociatedAccountRow, AssociatedAccountItem, F(AccountID));
TORVI_REQUEST_MESSAGE(MultiAssociatedAccountUpdate, tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE, kApi,
                      "AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE", F(HandlingAE),
                      LIST(AccountCount, Accounts, AssociatedAccountRow));
TORVI_REQUEST_MESSAGE(OrderFillSplitList, tagAE_ORDERFILL_SPLIT_LIST, kApi, "AE_ORDERFILL_SPLIT_LIST", F(SplitStatus));
TORVI_REQUEST_MESSAGE(OrdersListFill, tagAE_ORDERS_LISTFILL, kApi, "AE_ORDERS_LISTFILL", F(HandlingAE), F(Exchange),
                      F(RequestByFlag));
TORVI_REQUEST_MESSAGE(OrdersListUnfill, tagAE_ORDERS_LISTUNFILL, kApi, "AE_ORDERS_LISTUNFILL", F(HandlingAE),
                      F(Exchange), F(RequestByFlag));
TORVI_REQUEST_MESSAGE(TriggerOrdersList, tagAE_TRIGGER_ORDERS_LIST, kApi, "AE_TRIGGER_ORDERS_LIST", F(HandlingAE),
                      F(RequestByFlag));
TORVI_REQUEST_BARE_MESSAGE(AuditTrailActionList, kApi, "AUDIT_TRAIL_ACTION_LIST");
TORVI_REQUEST_MESSAGE(AuditTrailList, tagAUDIT_TRAIL_LIST, kApi, "AUDIT_TRAIL_LIST", F(UserID), F(AccountID),
                      F(OrderNo), F(LogDate), F(Action), F(RequestBy));
TORVI_REQUEST_BARE_MESSAGE(BankList, kApi, "BANK_LIST");
TORVI_REQUEST_MESSAGE(CashVoucherHistoryList, tagCASHVOUCHER_HISTORY_LIST, kApi, "CASHVOUCHER_HISTORY_LIST",
                      F(VoucherDateFrom), F(VoucherDateTo), F(RequestBy));
TORVI_REQUEST_MESSAGE(CashBalanceList, tagCLIENT_CASHBALANCE_LIST, kApi, "CLIENT_CASHBALANCE_LIST", F(AccountID),
                      F(AccountType), F(Currency));
TORVI_REQUEST_MESSAGE(CashVoucherList, ClientCashVoucherListField, kApi, "CLIENT_CASHVOUCHER_LIST", F(AccountID),
                      F(AccountType), F(Currency), F(VoucherDateFrom), F(VoucherDateTo));
TORVI_REQUEST_ROWS(VoucherMarkRow, VoucherMarkItem, F(VoucherNo), F(Mark));
TORVI_REQUEST_MESSAGE(CashVoucherMarkExport, tagCLIENT_CASHVOUCHER_MARKEXPORT, kApi, "CLIENT_CASHVOUCHER_MARKEXPORT",
                      F(AccountType), LIST(VoucherCount, Vouchers, VoucherMarkRow));
TORVI_REQUEST_BARE_MESSAGE(CashVoucherMarkList, kApi, "CLIENT_CASHVOUCHER_MARKLIST");
TORVI_REQUEST_ROWS(VoucherNoRow, VoucherNoItem, F(VoucherNo));
TORVI_REQUEST_MESSAGE(CashVoucherResetExportCount, tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT, kApi,
                      "CLIENT_CASHVOUCHER_RESETEXPORTCOUNT", F(AccountType),
                      LIST(VoucherCount, Vouchers, VoucherNoRow));

}  // namespace

TORVI_TABLE_REQUEST(Req_ae_associated_account_list, tagASSOCIATED_ACCOUNT_LIST, AssociatedAccountList)
TORVI_TABLE_REQUEST(Req_ae_authorize_requestcreate, tagAE_AUTHORIZE_REQUESTCREATE, AuthorizeCreate)
TORVI_TABLE_REQUEST(Req_ae_authorize_requesthandle, tagAE_AUTHORIZE_REQUESTHANDLE, AuthorizeHandle)
TORVI_TABLE_REQUEST(Req_ae_multi_associated_account_update, tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE,
                    MultiAssociatedAccountUpdate)
TORVI_TABLE_REQUEST(Req_ae_orderfill_split_list, tagAE_ORDERFILL_SPLIT_LIST, OrderFillSplitList)
TORVI_TABLE_REQUEST(Req_ae_orders_listfill, tagAE_ORDERS_LISTFILL, OrdersListFill)
TORVI_TABLE_REQUEST(Req_ae_orders_listunfill, tagAE_ORDERS_LISTUNFILL, OrdersListUnfill)
TORVI_TABLE_REQUEST(Req_ae_trigger_orders_list, tagAE_TRIGGER_ORDERS_LIST, TriggerOrdersList)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_audit_trail_action_list, AuditTrailActionList)
TORVI_TABLE_REQUEST(Req_audit_trail_list, tagAUDIT_TRAIL_LIST, AuditTrailList)
TORVI_TABLE_REQUEST(Req_bank_list, tagBANK_LIST, BankList)
TORVI_TABLE_REQUEST(Req_cashvoucher_history_list, tagCASHVOUCHER_HISTORY_LIST, CashVoucherHistoryList)
TORVI_TABLE_REQUEST(Req_client_cashbalance_list, tagCLIENT_CASHBALANCE_LIST, CashBalanceList)
TORVI_TABLE_REQUEST(Req_client_cashvoucher_list, ClientCashVoucherListField, CashVoucherList)
TORVI_TABLE_REQUEST(Req_client_cashvoucher_markexport, tagCLIENT_CASHVOUCHER_MARKEXPORT, CashVoucherMarkExport)
TORVI_TABLE_REQUEST(Req_client_cashvoucher_marklist, tagCLIENT_CASHVOUCHER_MARKLIST, CashVoucherMarkList)
TORVI_TABLE_REQUEST(Req_client_cashvoucher_resetexportcount, tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT,
                    CashVoucherResetExportCount)

#include "requests/request_table_end.h"
