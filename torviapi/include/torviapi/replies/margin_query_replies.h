// Reply records of the margin queries: one client's margin values, the margin-call monitor's
// values of many clients, the margin settings of a list of clients and the preview of an
// automatic margin cut.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_QUERY_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_QUERY_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

struct ClientMarginQueryValueRsp : _ReferenceNoType {
  int MarginAccountType = 0;
  double ClientMargin = 0;
  double OpenBal = 0;
  int Period = 0;
  double MarginPercent = 0;
  double MaintainPercent = 0;
  double Levy = 0;
  double ExchangeFee = 0;
  double Commission = 0;
  double PL = 0;
  double FPL = 0;
  double MaxMargin = 0;
  double CashIO = 0;
  double CashFreeze = 0;
  double AdjustedPremium = 0;
  double CreditLimit = 0;
  // From the answer for MarginAccountType 2; otherwise "CNY" and "HKF" for the CNY types 3
  // and 4, and "HKD" and "HKF" for the others.
  char Currency[10] = {};
  char Exchange[10] = {};
  double PossibleWithdrawAmount = 0;
  double TransactionAmount = 0;
  double OptionsValue = 0;
  double ContractValue = 0;
  double EqtHKD_MaxMargin = 0;
};

struct tagCLIENT_MARGINCALL_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    // 2, with the answer's Currency, when the server sent none; otherwise Currency is empty.
    int MarginAccountType = 0;
    double Levy = 0;
    double ExchangeFee = 0;
    double Commission = 0;
    double PL = 0;
    double FPL = 0;
    double OptionsValue = 0;
    double ClientMargin = 0;
    double OpenBal = 0;
    double MaxMargin = 0;
    double CreditLimit = 0;
    double CashIO = 0;
    double AdjustedPremium = 0;
    double TransactionAmount = 0;
    int Period = 0;
    double ContractValue = 0;
    double CashFreeze = 0;
    double MarginPercent = 0;
    double MaintainPercent = 0;
    double MarginMagnify = 0;
    int MarginCallAction = 0;
    char HandlingAE[255] = {};
    char AccountName[100] = {};
    char Currency[10] = {};
    double EqtHKD_MaxMargin = 0;
    double KVNLedger = 0;
    double KVNLedgerMV = 0;
    double KVNGLedger = 0;
    double KVNGLedgerMV = 0;
    double CEBalance = 0;
    char SMSLastSent[24] = {};
    double SMSAmount = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_MARGINCALL_QUERYVALUE_RSP)
  int MARGINCALL_SEQNUM = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_MARGINVALUES_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    int MarginAccountType = 0;
    int AccountControl = 0;
    double CreditLimit = 0;
    char HandlingAE[31] = {};
    char MarginClassID[25] = {};
    double MaintainMarginPercent = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_MARGINVALUES_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// The list keeps its count in TotalItem of its own; the base's stays 0.
struct tagCLIENT_AUTOMARGINCUT_PREVIEW_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Symbol[50] = {};
    int Qty = 0;
    // 1 buy; 2 for anything else.
    int Side = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_AUTOMARGINCUT_PREVIEW_RSP)
  int TotalItem = 0;
  char AccountID[31] = {};
  int CancelAllQueuedOrder = 0;
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_QUERY_REPLIES_H_
