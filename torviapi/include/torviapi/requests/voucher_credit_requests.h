// Request records of the back office: cash vouchers and fund transfers, instrument vouchers
// and their lists, decisions on credit-checked orders with their details and history, the
// company's position queries and the price history of EOS symbols. Sent by the CTorviApi
// operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_VOUCHER_CREDIT_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_VOUCHER_CREDIT_REQUESTS_H_

#pragma pack(push, 1)

// VoucherType 11 and 12 are fund transfers, sent as HANDLEFUND_TRANSFER_CREATE.
struct ClientVoucherRequestCreateField {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char ToAccountType[6] = {};  // sent only when not empty
  char Currency[10] = {};
  int VoucherType = 0;
  double Amount = 0;
  char RequestBy[31] = {};
  int From = 0;
  int VoucherStatus = 0;
  int VoucherSrc = 0;
  char16_t Remark[255] = {};
  char Exchange[10] = {};
  char BankAccountNo[50] = {};  // sent only when not empty
  char VoucherDate[15] = {};
  char BankAccountCurrency[10] = {};
};

// VoucherType 11 and 12 are fund transfers, sent as HANDLEFUND_TRANSFER_HANDLE, whose
// status 2 the server knows as 12.
struct ClientVoucherRequestHandleField {
  char AccountID[31] = {};
  char VoucherNo[21] = {};
  int VoucherType = 0;
  char RequestBy[31] = {};
  int From = 0;
  int VoucherStatus = 0;
  char16_t Remark[255] = {};
  char Exchange[10] = {};
};

struct client_instrumentvoucher_requestcreate_field {
  char AccountID[31] = {};
  int VoucherType = 0;
  int VoucherSrc = 0;
  char SymbolNo[50] = {};
  int Share = 0;
  char RequestBy[31] = {};
  int From = 0;
  int VoucherStatus = 0;
  char16_t Remark[255] = {};
};

struct client_instrumentvoucher_requesthandle_field {
  char AccountID[31] = {};
  char VoucherNo[20] = {};
  int VoucherType = 0;
  char RequestBy[31] = {};
  int From = 0;
  int VoucherStatus = 0;
  char16_t Remark[255] = {};
};

struct instrumentvoucher_history_list_field {
  char RequestBy[255] = {};
  char DateFrom[15] = {};
  char DateTo[15] = {};
};

struct instrumentvoucher_list_field {
  char DateFrom[15] = {};
  char DateTo[15] = {};
};

struct CreditOrderRequestHandleField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  int CreditSeqNo = 0;
  int Status = 0;  // the decision
  char Comment[255] = {};
  char RequestBy[31] = {};
  char Exchange[10] = {};
};

struct tagCREDIT_ORDERDETAILS_LIST {
  char OrderNo[21] = {};
  int HistoryOrdersFlag = 0;
};

struct tagCREDIT_ORDERS_HISTORY_LIST {
  char RequestBy[255] = {};
  char OrderDateFrom[15] = {};
  char OrderDateTo[15] = {};
};

struct CompanyPositionQueryValueField {
  char Exchange[10] = {};
};

struct CompanyEopercentageQueryValueField {
  char Exchange[10] = {};
};

struct CompanyEoSymbolSummaryQueryValueField {
  double Percentage = 0;
  char Exchange[10] = {};
};

struct tag_EOSSYMBOLPRICE_HISTORY_QUERY {
  char SymbolClass[50] = {};
  char Month[11] = {};
  char TradeDate[10] = {};
};

struct tag_EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE {
  char SymbolClass[50] = {};
  char Month[11] = {};
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_VOUCHER_CREDIT_REQUESTS_H_
