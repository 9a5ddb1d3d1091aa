/*
 * Holds display names for order states, events, actions and choices, and looks up a choice with
 * its bounds checked. The first index is the language, in the order English, Traditional Chinese,
 * Simplified Chinese, and the second is the entry. Meaning rests on position alone, so an entry
 * must sit at the same place in each language row.
 */
#include "shared_controls/order_event_names.h"

#include <iterator>

const CString ApprovalStateNames[kOrderNameLanguages][5] = {
    {u"New", u"Approve", u"Reject", u"Waiting", u""},
    {u"新", u"審批", u"拒絕", u"等待", u""},
    {u"新", u"审批", u"拒绝", u"等待", u""},
};

const CString OrderEventNames[kOrderNameLanguages][17] = {
    {u"Pending", u"Approve", u"Reject", u"Deleted", u"Abort", u"Unknown", u"", u"Staff", u"New", u"Amend", u"Amend Qty",
     u"Amend Price", u"Amend Price&Qty", u"Amend Status", u"Trigger", u"", u""},
    {u"待定", u"審批", u"拒絕", u"刪除", u"中止", u"未知", u"", u"職員", u"新", u"修改", u"修改數量", u"修改價格",
     u"修改價格數量", u"修改狀況", u"觸發", u"", u""},
    {u"待定", u"审批", u"拒绝", u"删除", u"中止", u"未知", u"", u"职员", u"新", u"修改", u"修改数量", u"修改价格",
     u"修改价格数量", u"修改状况", u"触发", u"", u""},
};

// Entries 14 and 17 share one text in each language, so an index cannot be recovered from a name.
const CString OrderActionNames[kOrderNameLanguages][20] = {
    {u"AmendQty", u"AmendPrice", u"AmendPriceQty", u"AmendStatus", u"Inactive", u"Queue",   u"New",
     u"Held",     u"AbortAmend", u"Cancel",        u"Approve",     u"Reject",   u"Pending", u"CreditPending",
     u"AE",       u"AccountID",  u"OAPI",          u"AE",          u"Internet", u"Mobile"},
    {u"修改數量", u"修改價格", u"修改價格數量", u"修改狀況", u"無效",   u"排隊",    u"新",
     u"持有",     u"中止修改", u"取消",         u"審批",     u"拒絕",   u"待定",    u"審批待定",
     u"經紀人",   u"賬戶編號", u"OAPI",         u"經紀人",   u"互聯網", u"移動設備"},
    {u"修改数量", u"修改价格", u"修改价格数量", u"修改状况", u"无效",   u"排队",    u"新",
     u"持有",     u"中止修改", u"取消",         u"审批",     u"拒绝",   u"待定",    u"审批待定",
     u"经纪人",   u"账户编号", u"OAPI",         u"经纪人",   u"互联网", u"移动设备"},
};

// Entries 1 and 8 likewise read the same.
const CString OrderChoiceNames[kOrderNameLanguages][9] = {
    {u"Inactive", u"Cancelled", u"Done", u"Standby", u"Waiting", u"Show", u"Hidden", u"Queue", u"Cancelled"},
    {u"無效", u"取消", u"完成", u"待機", u"等待", u"顯示", u"隱藏", u"排隊", u"取消"},
    {u"无效", u"取消", u"完成", u"待机", u"等待", u"显示", u"隐藏", u"排队", u"取消"},
};

// An index out of range gives an empty string instead of a read past the table: (0, 2) gives
// "Done", (0, 9) an empty string. The limit comes from the table, so it follows added entries.
CString OrderChoiceName(int language, int entry) {
  if (language < 0 || language >= kOrderNameLanguages) return CString();
  if (entry < 0 || entry >= static_cast<int>(std::size(OrderChoiceNames[0]))) return CString();
  return OrderChoiceNames[language][entry];
}
