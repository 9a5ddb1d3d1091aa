// The order events of the today-order tab's pop-up: built from a row and the push that
// changed it, and posted to the tab, which owns each record from then on.
#include <memory>
#include <utility>

#include "account/account_document.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/wnd.h"
#include "module/account_strings.h"
#include "shared_controls/order_event_records.h"
#include "torviapi/packed_fields.h"
#include "win32/message_queue.h"
#include "win32/owned_post.h"

namespace {

// The column text of a row's trigger condition.
constexpr int kTriggerTextColumn = 34;

// Events go only to the user who asked for the order.
bool FromRequestingUser(const tagCLIENT_ORDER_PUSH_RSP& push) {
  // The rejected and error events ask this before anything else; RaiseFilledInfo does not, so a
  // fill is announced whoever requested the order.
  return TextOf(push.RequestBy) == TextOf(CCommData::GetInstance()->m_UserLogin.AccountID);
}

CString TimeText(const CString& digits) { return CConfigData::GetInstance()->SetFormatDateTime(digits); }

CString Count(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

// The fields every order record but the error starts with.
template <class Info>
std::unique_ptr<Info> OrderInfo(const COrderItem& row, double price) {
  // The caller passes the price because the events differ: a fill shows the push's deal price, the
  // others the price in the row's record. Any BuySell value but 1 counts as not a buy.
  const COrderItem::Record& record = row.GetRecord();
  auto info = std::make_unique<Info>();
  info->account = account::WideOf(record.AccountID);
  info->order_no = account::WideOf(record.OrderNo);
  info->symbol = account::WideOf(record.Symbol);
  info->price = price;
  info->ticks_per_point = row.GetTicksPerPoint();
  info->price_decimals = row.GetPriceDecimals();
  info->buy = record.BuySell == 1;
  return info;
}

}  // namespace

// Takes ownership on entry, so the record is freed here when there is no tab or its window is not
// yet created. Callers give it up with release() and must not touch it afterwards.
template <class Record>
void CAccountDocument::PostEvent(UINT message, Record* record) {
  std::unique_ptr<Record> owned(record);
  CWnd* today = TodayWindow();
  const HWND window = today != nullptr ? today->GetSafeHwnd() : nullptr;
  // The window frees the record; one destroyed before it takes it leaves that to the post.
  if (window != nullptr) win32::PostOwnedLParam(window, message, 0, std::move(owned));
}

// The result is what COrderItem::UpdateByOrderPush returned for this push, and the row already
// holds the push's changes. Any value outside 0 to 4, such as the -1 AddTodayOrderPush starts
// with, raises nothing.
void CAccountDocument::RaiseOrderEvents(int result, const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push) {
  switch (result) {
    case 0:
    case 1:
      RaiseFilledInfo(row, push);
      break;
    case 2:
    case 3:
      RaiseRejectedInfo(result, row, push);
      break;
    case 4:
      RaiseErrorInfo(push);
      break;
    default:
      break;
  }
}

// Reports one fill. Quantity, price and time come from the push rather than the row, so two fills
// of one order give two events, each with its own figures.
void CAccountDocument::RaiseFilledInfo(const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push) {
  if (!CConfigData::GetInstance()->IsFillInfo()) return;
  const COrderItem::Record& record = row->GetRecord();
  // The market class of the row must be one the account trades.
  const int market_bit = !row->IsHKF() ? 4 : (row->GetOptionClassFlag() ? 2 : 1);
  // An HKF row needs bit 1, or bit 2 when its option class flag is set; any other row needs bit 4.
  // With AccountTypeFlag 5 (4 + 1), HKF rows without the option flag and non-HKF rows are
  // announced, and HKF option rows are not.
  if ((m_AccountDetail.AccountTypeFlag & market_bit) == 0 || record.NoShowPopup == 1) return;
  auto info = OrderInfo<FilledInfo>(*row, push.DealPrice);
  // The record's OrderSymbol, when filled in, replaces the Symbol that OrderInfo has set.
  if (record.OrderSymbol[0] != '\0') info->symbol = account::WideOf(record.OrderSymbol);
  info->quantity = Count(push.DealQty);
  info->time = TimeText(account::WideOf(push.FillExchangeTime));
  PostEvent(WM_ORDER_FILLED_INFO, info.release());
}

// Result 3 is always reported to the requesting user; result 2 only if the push's status is 7.
void CAccountDocument::RaiseRejectedInfo(int result, const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push) {
  if (!FromRequestingUser(push) || (result != 3 && push.Status != 7)) return;
  auto info = OrderInfo<RejectedInfo>(*row, row->GetRecord().Price);
  // The quantity is how much the push took off the order: FromQty 10 and ToQty 4 show 6.
  info->quantity = Count(push.FromQty - push.ToQty);
  info->reason = account::WideOf(push.ErrDesc);
  info->time = TimeText(account::WideOf(push.ReponseTime));
  info->requested_by = account::WideOf(push.RequestBy);
  PostEvent(WM_ORDER_REJECTED_INFO, info.release());
}

// Needs no row: account, order number and texts all come from the push, so this record carries no
// symbol or price.
void CAccountDocument::RaiseErrorInfo(const tagCLIENT_ORDER_PUSH_RSP& push) {
  if (!FromRequestingUser(push)) return;
  auto info = std::make_unique<ErrorInfo>();
  info->account = account::WideOf(push.AccountID);
  info->order_no = account::WideOf(push.OrderNo);
  const UINT text = push.ActionType == 6 ? account::kFillAmendmentFailedText : account::kOrderAmendmentFailedText;
  // The number comes first: ErrNo 12 gives "12, " followed by the loaded text.
  info->error_text.Format(u"%d, %s", push.ErrNo, account::LoadAccountString(text));
  info->description = account::WideOf(push.ErrDesc);
  info->requested_by = account::WideOf(push.RequestBy);
  PostEvent(WM_ORDER_ERROR_INFO, info.release());
}

// Raises nothing for a null row, status 5, a zero quantity, fill information switched off or no
// today tab. PostEvent tests the window again; the test here saves building a record nobody would
// receive.
void CAccountDocument::NotifyTriggerInfo(OrderRow row) {
  if (!row || row->GetRecord().Status == 5 || !CConfigData::GetInstance()->IsFillInfo()) return;
  const COrderItem::Record& record = row->GetRecord();
  if (TodayWindow() == nullptr || record.Qty == 0) return;
  auto info = OrderInfo<TriggerInfo>(*row, record.Price);
  info->quantity = Count(record.Qty);
  info->trigger_type = record.TriggerType;
  info->trigger_text = row->GetColumnTexts()[kTriggerTextColumn];
  info->time = TimeText(account::WideOf(record.TriggerExecutedTime));
  PostEvent(WM_ORDER_TRIGGER_INFO, info.release());
}

// The gates and fields are those of NotifyTriggerInfo, except that no trigger type is set.
void CAccountDocument::NotifyMarketMakerInfo(OrderRow row) {
  if (!row || row->GetRecord().Status == 5 || !CConfigData::GetInstance()->IsFillInfo()) return;
  const COrderItem::Record& record = row->GetRecord();
  if (TodayWindow() == nullptr || record.Qty == 0) return;
  auto info = OrderInfo<MarketMakerInfo>(*row, record.Price);
  info->quantity = Count(record.Qty);
  info->trigger_text = row->GetColumnTexts()[kTriggerTextColumn];
  info->time = TimeText(account::WideOf(record.TriggerExecutedTime));
  PostEvent(WM_ORDER_MARKET_MAKER_INFO, info.release());
}
