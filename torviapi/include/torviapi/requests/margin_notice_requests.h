// Request records of a client's margin values and margin calls (queries, the margin call
// monitor, the margin call reports), the market-maker order list, the notice settings, and
// the online status of a client with the messages an account executive sends to a client's
// screen. Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the three marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARGIN_NOTICE_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARGIN_NOTICE_REQUESTS_H_

#pragma pack(push, 1)

struct ClientMarginQueryValueField {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  char Currency[10] = {};
  char Exchange[10] = {};
};

// CLIENT_MARGINCALL_QUERYVALUE sends both fields, CLIENT_MARGINCALLMONITOR_QUERYVALUE only
// Exchange.
struct ClientMarginCallQueryValueField {
  char Exchange[10] = {};
  int BasicMode = 0;
};

struct tagCLIENT_MARGINCALLREPORT_ADDNEW {
  char AccountID[31] = {};
  char AccountType[6] = {};
};

struct tagCLIENT_MARGINCALLREPORT_LISTALL {};

struct tagCLIENT_MARGINCALLREPORT_LISTDETAIL {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char TradeDate[15] = {};
};

struct tagCLIENT_MARGINCALLREPORT_LISTHISTORY {
  int QueryByAccount = 0;
  char TradeDate[15] = {};  // sent when QueryByAccount is 0
  char AccountID[31] = {};  // these three when it is not
  char BeginTradeDate[15] = {};
  char EndTradeDate[15] = {};
};

struct client_marginvalues_list_field {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  char Reserved[20] = {};  // never sent
};

// The one layout of the records that name an account alone.
struct MarginAccountKey {
  char AccountID[31] = {};
};
struct tagCLIENT_MARKETMAKER_ORDERS_LIST : MarginAccountKey {};
struct tagCLIENT_ONLINE_QUERY : MarginAccountKey {};

// AccountID is sent only when it is not empty.
struct client_notice_list_field {
  char AccountID[31] = {};
};

#pragma pack(pop)

// Naturally aligned records.

struct tagCLIENT_MARGINCALLREPORT_UPDATE {
  char AccountID[31] = {};
  char AccountType[6] = {};
  char16_t FollowUpRemark[255] = {};
  int SMS_Send = 0;    // when RemarkOnly is 0
  int Email_Send = 0;  // when RemarkOnly is 0
  double MarginCallAmount = 0;
  int MarginCallType = 0;  // when RemarkOnly is 0
  int RemarkOnly = 0;      // never sent; non-zero limits the update to remark and amount
};

struct NoticeSettingItem {
  int NoticeType = 0;
  int NotReceive = 0;
};

struct client_notice_update_field {
  char AccountID[31] = {};  // sent only when not empty
  // One setting, sent on the message element when NoticeCount is 0.
  int NoticeType = 0;
  int NotReceive = 0;
  int NoticeCount = 0;
  const NoticeSettingItem* Notices = nullptr;
};

// About 129 KiB, most of it the message body: callers keep it on the heap.
struct tagCLIENT_ONLINE_UPDATE {
  char AccountID[512] = {};
  int EServiceType = 0;
  int Action = 0;
  char16_t Message2Client[65535] = {};
  char16_t Subject[255] = {};
  char RequestBy[255] = {};
  int PromptMsgNow = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARGIN_NOTICE_REQUESTS_H_
