// The display names of order statuses, of the open/close flag and of an order being
// created, in the three languages of the user interface (indexed by the language number
// of CConfigData::GetLangue: 0 English, 1 traditional Chinese, 2 simplified Chinese), and
// the mapping from the server's status and open/close codes to them.
//
// Plain constant tables: every source file that includes the header has its own copy, so
// any library can name a status without linking another. One of the shared protocol headers
// (torvi_protocol).

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_ORDER_STATUS_NAMES_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_ORDER_STATUS_NAMES_H_

#include "win32/types.h"

inline constexpr int kOrderStatusLanguageCount = 3;
inline constexpr int kOrderStatusNameCount = 27;

// The entries that are not server statuses.
inline constexpr int kOrderStatusEntryOpen = 23;
inline constexpr int kOrderStatusEntryClose = 24;
inline constexpr int kOrderStatusEntryNewOrderCreating = 25;
inline constexpr int kOrderStatusEntryTriggerOrderCreating = 26;

constexpr const TCHAR* OrderStatusNameTable[kOrderStatusLanguageCount][kOrderStatusNameCount] = {
    {u"Processing",
     u"None",
     u"New",
     u"Held",
     u"Queue",
     u"Cancelled",
     u"Rejected",
     u"Filled",
     u"Deleted",
     u"Inactive",
     u"Credit New",
     u"Credit Amend",
     u"Amending",
     u"Cancelling",
     u"Pending",
     u"Pend Credit",
     u"Working",
     u"Pend Amend",
     u"Pend Cancel",
     u"Credit Staff",
     u"Staff Inactive",
     u"Staff Active",
     u"",
     u"Open",
     u"Close",
     u"New_Order_Creating",
     u"TriggerNew_Order_Creating"},
    {u"處理中",
     u"無",
     u"新",
     u"暫緩送出",
     u"排隊",
     u"取消",
     u"拒絕",
     u"成交",
     u"刪除",
     u"無效",
     u"批核中",
     u"批核中",
     u"修改中",
     u"取消中",
     u"等待中",
     u"等待批核",
     u"工作中",
     u"等待修改",
     u"等待取消",
     u"信貸職員",
     u"無效職員",
     u"啟動職員",
     u"",
     u"開倉",
     u"平倉",
     u"正在創建新訂單",
     u"正在創建新觸發單"},
    // Entry 25 keeps two traditional characters at its end: the text the users know.
    {u"处理中",
     u"无",
     u"新",
     u"暂缓送出",
     u"排队",
     u"取消",
     u"拒绝",
     u"成交",
     u"删除",
     u"无效",
     u"批核中",
     u"批核中",
     u"修改中",
     u"取消中",
     u"等待中",
     u"等待批核",
     u"工作中",
     u"等待修改",
     u"等待取消",
     u"信贷职员",
     u"无效职员",
     u"激活职员",
     u"",
     u"开仓",
     u"平仓",
     u"正在创建新訂單",
     u"正在创建新触发单"},
};

// The entry that names a server order status code; -1 for a code without a name.
constexpr int OrderStatusEntry(int status_code) {
  struct Code {
    int code;
    int entry;
  };
  constexpr Code kCodes[] = {
      {-1, 0},  {0, 1},   {1, 2},   {2, 3},   {3, 9},   {27, 9},  {4, 4},   {5, 5},   {6, 6},   {7, 8},
      {8, 7},   {9, 10},  {10, 10}, {11, 11}, {12, 11}, {13, 11}, {14, 12}, {15, 13}, {20, 14}, {23, 15},
      {24, 16}, {25, 17}, {26, 18}, {30, 19}, {31, 20}, {32, 21}, {36, 25}, {37, 26},
  };
  for (const Code& known : kCodes) {
    if (known.code == status_code) return known.entry;
  }
  return -1;
}

// The entry of an open/close code: 1 open, 2 close; -1 for any other code.
constexpr int OpenCloseEntry(int open_close) {
  return open_close == 1 ? kOrderStatusEntryOpen : open_close == 2 ? kOrderStatusEntryClose : -1;
}

// The name of `entry` in `language`: an empty text for an entry of -1; a language outside
// 0..2 reads as English, so that no caller reads outside the table.
constexpr const TCHAR* OrderStatusEntryName(int language, int entry) {
  if (entry < 0 || entry >= kOrderStatusNameCount) return u"";
  if (language < 0 || language >= kOrderStatusLanguageCount) language = 0;
  return OrderStatusNameTable[language][entry];
}

constexpr const TCHAR* OrderStatusName(int language, int status_code) {
  return OrderStatusEntryName(language, OrderStatusEntry(status_code));
}

constexpr const TCHAR* OpenCloseName(int language, int open_close) {
  return OrderStatusEntryName(language, OpenCloseEntry(open_close));
}

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_ORDER_STATUS_NAMES_H_
