// Request records of order entry: create, amend, cancel and withdraw orders, preview a new
// order or an amendment, ask for a quote, and the three bare order enquiries. Sent by the
// CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the cancel-all record, which is
// naturally aligned. Prices and dates are texts the callers format; fields marked "never
// sent" ride along for the callers only.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_ENTRY_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_ENTRY_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct tagCLIENT_ORDER_REQUESTCREATE : _ReferenceNoType {
  char AccountID[31] = {};
  int BuySell = 0;  // korvane_common::BuySellType
  int Status = 0;   // the order panes send 1
  int Qty = 0;
  char Symbol[50] = {};
  char Exchange[10] = {};
  char Price[21] = {};  // already formatted by the caller
  char RequestBy[255] = {};
  char16_t Comment[255] = {};
  int FIFO = 0;
  int From = 0;        // input channel code
  int ClientInfo = 0;  // korvane_common::ClientInfoType
  int OI = 0;          // order instruction
  int OV = 0;          // korvane_common::OVType
  char ExpiryDate[24] = {};
  char OrderDate[10] = {};  // never sent: the local entry date, copied into previews
  int OpenClose = 0;
  double Reserved1 = 0;     // never sent
  int Reserved2 = 0;        // never sent
  char Reserved3[24] = {};  // never sent
  int Warning = 0;
  int SettlePosition = 0;
  int T_Plus_1 = 0;
  int CoverQty = 0;
};

// The same order with a numeric price and a sales representative.
struct tagCLIENT_ORDER_PREVIEWCREATE {
  char AccountID[31] = {};
  int BuySell = 0;
  int Status = 0;
  int Qty = 0;
  char Symbol[50] = {};
  char Exchange[10] = {};
  double Price = 0;
  char Comment[255] = {};
  int FIFO = 0;
  int From = 0;
  int ClientInfo = 0;
  int OI = 0;
  int OV = 0;
  char ExpiryDate[24] = {};
  char OrderDate[10] = {};  // never sent
  int OpenClose = 0;
  double Reserved1 = 0;     // never sent
  int Reserved2 = 0;        // never sent
  char Reserved3[24] = {};  // never sent
  int Warning = 0;
  char SalesRep[255] = {};
  int T_Plus_1 = 0;
  int CoverQty = 0;
};

// Status: 1 quantity, 2 price, 3 quantity and price, 4 status; it chooses the From/To pairs.
struct ClientOrderRequestAmendField {
  char OrderNo[21] = {};
  char AccountID[31] = {};
  int Status = 0;
  int FromQty = 0;
  int ToQty = 0;
  char FromPrice[21] = {};
  char ToPrice[21] = {};
  int FromStatus = 0;
  int ToStatus = 0;
  char Comment[255] = {};
  int Warning = 0;
  int From = 0;
  char RequestBy[31] = {};
  char Exchange[10] = {};
};

struct ClientOrderPreviewamendField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  int Status = 0;
  int FromQty = 0;
  int ToQty = 0;
  char FromPrice[21] = {};
  char ToPrice[21] = {};
  char Exchange[10] = {};
};

struct ClientOrderAbortAmendField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  int AmendSeqNo = 0;  // the amendment to withdraw
  char Comment[255] = {};
  int From = 0;
  char RequestBy[31] = {};
  char Exchange[10] = {};
};

struct ClientOrderRequestCancelField {
  char OrderNo[21] = {};
  char AccountID[31] = {};
  int From = 0;
  char RequestBy[31] = {};
  char Exchange[10] = {};
};

struct tag_TRV_CLIENT_ORDER_REQUESTCANCELALL {
  char AccountID[31] = {};
  char RequestBy[31] = {};
};

struct ClientSymbolQuoteRequestField {
  char RequestBy[31] = {};
  int From = 0;
  char Symbol[50] = {};
  int Qty = 0;
  char Exchange[10] = {};
};

// The bare enquiries read nothing from their records.
struct tagCLIENT_ORDER_GETREJREASON {};
struct tagCLIENT_ORDER_LISTINSTRUCTIONS {};
struct tagCLIENT_ORDER_LISTVALIDITIES {};

#pragma pack(pop)

// Naturally aligned.
struct tag_CLIENT_ORDER_REQUESTCANCELALL {
  char AccountID[31] = {};
  int IncludeOtherOrder = 0;
  int From = 0;
  char RequestBy[31] = {};
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_ENTRY_REQUESTS_H_
