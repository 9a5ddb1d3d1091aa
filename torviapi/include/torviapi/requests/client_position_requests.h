// Request records of a client's positions and their valuation, the automatic margin cut
// preview, auto-reverse settings, covered calls, and instrument transfers and vouchers.
// Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the two marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_POSITION_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_POSITION_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct tagCLIENT_ALLPOSITION_QUERYVALUE {
  char Exchange[10] = {};
};

struct tagCLIENT_AUTOREVERSE_LIST {
  char Reserved[31] = {};  // never sent: the message carries no attribute
};

struct tagCLIENT_COLLATERAL_ACCOUNT_LISTALL {
  char ClientCode[31] = {};
};

struct client_covercall_queryavailable_field {
  char AccountID[31] = {};
  char Symbol[50] = {};
};

// The one layout of the records that name an account alone.
struct ClientAccountKey {
  char AccountID[31] = {};
};
struct tagCLIENT_COVERCALL_QUERYVALUE : ClientAccountKey {};
struct tagCLIENT_CREDIT_ORDERS_LIST : ClientAccountKey {};
struct tagCLIENT_EXERCISEPOSITION_QUERYVALUE : ClientAccountKey {};

struct ClientCovercallRequestAmendField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char TradeNo[21] = {};
  char Symbol[50] = {};
  int CoverQty = 0;
  char RequestBy[31] = {};
  int From = 0;
};

struct tagCLIENT_COVERCALL_REQUESTCANCEL {
  char OrderNo[21] = {};
  // Sent empty when the API object's product code is "0".
  char AccountID[31] = {};
  char TradeNo[21] = {};
  char Symbol[50] = {};
  int From = 0;
  char RequestBy[31] = {};
};

struct tagCLIENT_COVERCALL_REQUESTCREATE : _ReferenceNoType {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char Symbol[50] = {};
  char TradeNo[21] = {};
  int CoverQty = 0;
  char RequestBy[255] = {};
  int From = 0;
};

struct ClientEosSymbolDetailQueryValueField {
  char AccountID[31] = {};
  double Percentage = 0;
  char Exchange[10] = {};
};

struct tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE {
  char AccountNo[31] = {};
  char AccountType[6] = {};
};

struct tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER {
  int TransferType = 0;
  char FromAccountNo[31] = {};
  char FromAccountType[6] = {};
  char ToAccountNo[31] = {};
  char ToAccountType[6] = {};
  char SymbolNo[50] = {};
  int Qty = 0;
  int Language = 0;
};

struct tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST {
  char ClientCode[31] = {};
  char StartDate[15] = {};
  char EndDate[15] = {};
};

struct client_instrumentvoucher_list_field {
  char AccountID[31] = {};
  char DateFrom[15] = {};
  char DateTo[15] = {};
};

#pragma pack(pop)

// Naturally aligned records.

struct tagCLIENT_AUTOMARGINCUT_PREVIEW {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  char Exchange[10] = {};
  int ThresholdMP = 0;
  char NAV[24] = {};  // the net asset value as the caller formatted it
};

struct tagCLIENT_AUTOREVERSE_UPDATE {
  char Exchange[10] = {};
  char AccountID[31] = {};  // never sent
  char Symbol[50] = {};
  int BidSpread = 0;
  int AskSpread = 0;
  int Status = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_CLIENT_POSITION_REQUESTS_H_
