// Reply records of the margin call report: the three report lists and the acknowledgements
// of a new or changed entry.
//
// The lists keep their row count in a TotalItem of their own, after the base, whose
// TotalItem stays 0. Packed; narrow texts GBK, wide texts UTF-16, each cut to its width
// and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_CALL_REPORT_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_CALL_REPORT_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagCLIENT_MARGINCALLREPORT_LISTALL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountName[100] = {};
    char AccountType[6] = {};
    double DayEndInitMargin = 0;
    double DayEndMarginCallAmount = 0;
    double DayEndMarginPercent = 0;
    int CallDays = 0;
    int CallStatus = 0;
    WCHAR FollowUpRemark[255] = {};
    char SMS_SendTime[255] = {};
    char Email_SendTime[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_MARGINCALLREPORT_LISTALL_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_MARGINCALLREPORT_LISTDETAIL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    char InputDateTime[30] = {};
    char Currency[10] = {};
    char TradeDate[30] = {};
    int Action = 0;
    // 1 when the answer carried a MarginCallType text at all (so that 0 can be told from
    // "none").
    unsigned char HasMarginCallType = 0;
    int MarginCallType = 0;
    WCHAR FollowUpRemark[255] = {};
    char RequestBy[31] = {};
    double MarginCallAmount = 0;
    int SMS_Send = 0;
    int Email_Send = 0;
    char SMS_Result[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_MARGINCALLREPORT_LISTDETAIL_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_MARGINCALLREPORT_LISTHISTORY_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    double DayEndInitMargin = 0;
    double DayEndMarginCallAmount = 0;
    double DayEndMarginPercent = 0;
    int CallDays = 0;
    int CallStatus = 0;
    WCHAR FollowUpRemark[255] = {};
    char SMS_SendTime[255] = {};
    char Email_SendTime[255] = {};
    char TradeDate[24] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_MARGINCALLREPORT_LISTHISTORY_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_MARGINCALLREPORT_ADDNEW_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagCLIENT_MARGINCALLREPORT_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARGIN_CALL_REPORT_REPLIES_H_
