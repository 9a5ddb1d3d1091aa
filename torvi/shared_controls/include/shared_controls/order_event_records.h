// The order events the account document raises for the today-order tab's pop-up: a fill,
// a trigger, a rejection, an error and a market-making execution, one record each. The
// document builds a record on the heap only when it posts it, with the message of its kind
// (wParam 0, lParam the record); the receiver owns it from then on and frees it after use.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_RECORDS_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_RECORDS_H_

#include "mfc/c_string.h"
#include "win32/message.h"

inline constexpr UINT WM_ORDER_FILLED_INFO = WM_USER + 355;
inline constexpr UINT WM_ORDER_TRIGGER_INFO = WM_USER + 356;
inline constexpr UINT WM_ORDER_REJECTED_INFO = WM_USER + 357;
inline constexpr UINT WM_ORDER_ERROR_INFO = WM_USER + 358;
inline constexpr UINT WM_ORDER_MARKET_MAKER_INFO = WM_USER + 359;

// The two order hand-overs to the today-order tab. 3525 is posted from the API thread with
// lParam a heap copy of one order-history item (tagCLIENT_ORDER_LISTHISTORY_RSP's
// _ItemDataStream), which the tab owns and frees. 3527 is sent on the UI thread with
// wParam the address of the created order's boost::shared_ptr<COrderItem> (the tab keeps
// its own copy of the pointer, never of the row) and lParam the row's inner order state.
inline constexpr UINT WM_ORDER_HISTORY_ITEM = 3525;
inline constexpr UINT WM_CREATED_ORDER = 3527;

// Message 1379.
struct FilledInfo {
  CString account;
  CString order_no;
  CString symbol;
  double price = 0;
  int ticks_per_point = 0;
  int price_decimals = 0;
  CString quantity;
  CString time;
  bool buy = false;
};

// Message 1380.
struct TriggerInfo {
  CString account;
  CString order_no;
  CString symbol;
  double price = 0;
  int ticks_per_point = 0;
  int price_decimals = 0;
  CString quantity;
  int trigger_type = 0;
  CString trigger_text;
  CString time;
  bool buy = false;
};

// Message 1381.
struct RejectedInfo {
  CString account;
  CString order_no;
  CString symbol;
  double price = 0;
  int ticks_per_point = 0;
  int price_decimals = 0;
  CString quantity;
  CString reason;
  CString time;
  bool buy = false;
  CString requested_by;
};

// Message 1382.
struct ErrorInfo {
  CString account;
  CString order_no;
  CString error_text;
  CString description;
  CString requested_by;
};

// Message 1383.
struct MarketMakerInfo {
  CString account;
  CString order_no;
  CString symbol;
  double price = 0;
  int ticks_per_point = 0;
  int price_decimals = 0;
  CString quantity;
  CString trigger_text;
  CString time;
  bool buy = false;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_RECORDS_H_
