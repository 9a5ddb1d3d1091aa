// The today-order tab's action bar: the buttons' state by the lists' selection, the single
// actions on the active list, the hot keys, and the three "All" actions.
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "logon_account.h"
#include "module/account_strings.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/embed_frame_wnd.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_order_rules.h"

namespace {

using account::unfilled::StatusIn;

// String resource numbers: the first is the title of ConfirmAll's box, the other three are its
// question, one for each "All" action.
constexpr UINT kAllTitle = 1444;
constexpr UINT kCancelAllText = 1445;
constexpr UINT kInactiveAllText = 1446;
constexpr UINT kReleaseAllText = 1455;

// The list codes of the selection notice, by splitter row.
constexpr int kRowOfList[] = {-1, static_cast<int>(TodayOrderRow::kUnfilled), static_cast<int>(TodayOrderRow::kFilled),
                              static_cast<int>(TodayOrderRow::kTrigger), static_cast<int>(TodayOrderRow::kMarketMaker)};

}  // namespace

// The splitter row that holds the active pane, or -1 while there is no splitter or none of its
// panes is active. -1 must not reach GetList, so callers test the row first.
int CTodayOrderView::ActiveRow() const {
  CSHBtnSplitter* splitter = GetSplitter();
  if (splitter == nullptr) return -1;
  int row = -1;
  int column = -1;
  return splitter->GetActivePane(&row, &column) != nullptr ? row : -1;
}

// single follows the bar's first four buttons: Cancel, Amend, Release, Inactive. Index 4 is Ack,
// and 5 to 7 are the three "All" buttons, which switch together. The indexes are those of
// kActionIds, so a change of order there must be made here too.
void CTodayOrderView::EnableActions(bool single[4], bool ack, bool all) {
  for (int i = 0; i < 4; ++i) m_ActionButtons[static_cast<std::size_t>(i)].EnableWindow(single[i]);
  m_ActionButtons[4].EnableWindow(ack);
  for (std::size_t i = 5; i < 8; ++i) m_ActionButtons[i].EnableWindow(all);
}

// A code from 1 to 4 leaves that list as the one with a selection and sets the bar by what its
// rows allow; code 0 without a detail clears the lists and turns off the whole bar.
LRESULT CTodayOrderView::OnSelectionNotice(WPARAM list, LPARAM detail) {
  const int code = static_cast<int>(list);
  bool none[4] = {false, false, false, false};
  if (code == 0) {
    // A right-click of the filled list posts 0 with a detail: the bar stays.
    if (detail != 0) return 0;
    for (int row = 0; row < kTodayOrderRows; ++row) {
      if (ITodayOrderList* other = GetList(static_cast<TodayOrderRow>(row))) other->ClearSelection();
    }
    EnableActions(none, false, false);
    return 0;
  }
  // The range test guards the index into kRowOfList. A notice from a list that is not the active
  // one is dropped, or it would clear the selection in the list the user is working in.
  if (code < 1 || code > 4 || ActiveRow() != kRowOfList[code]) return 0;
  for (int row = 0; row < kTodayOrderRows; ++row) {
    if (row == kRowOfList[code]) continue;
    if (ITodayOrderList* other = GetList(static_cast<TodayOrderRow>(row))) other->ClearSelection();
  }
  ITodayOrderList* active = GetList(static_cast<TodayOrderRow>(kRowOfList[code]));
  // Filled as cancel, amend, inactive, release, ack, and left at 0 without a list. Inactive and
  // release change places below: {1, 0, 1, 0, 0} becomes single {true, false, false, true}.
  int flags[5] = {0, 0, 0, 0, 0};
  if (active != nullptr) active->GetSelectionActions(flags[0], flags[1], flags[2], flags[3], flags[4]);
  // The bar's order: Cancel, Amend, Release, Inactive.
  bool single[4] = {flags[0] != 0, flags[1] != 0, flags[3] != 0, flags[2] != 0};
  // Code 2 is the filled list: it takes neither single nor "All" actions, so just Ack follows its
  // flag. Of the other lists, Ack is open to code 1 alone.
  if (code == 2) {
    EnableActions(none, flags[4] != 0, false);
  } else {
    EnableActions(single, code == 1 && flags[4] != 0, true);
  }
  return 0;
}

// The single actions ---------------------------------------------------------------------------

void CTodayOrderView::OnCancel() {
  const int row = ActiveRow();
  // The filled row is refused here as well as on the bar, since the hot key comes in without
  // looking at the buttons.
  if (row == static_cast<int>(TodayOrderRow::kFilled)) return;
  if (ITodayOrderList* list = row >= 0 ? GetList(static_cast<TodayOrderRow>(row)) : nullptr) list->CancelSelection();
}

void CTodayOrderView::OnAmend() {
  const int row = ActiveRow();
  if (row == static_cast<int>(TodayOrderRow::kFilled)) return;
  if (ITodayOrderList* list = row >= 0 ? GetList(static_cast<TodayOrderRow>(row)) : nullptr) list->AmendSelection();
}

void CTodayOrderView::OnRelease() {
  const int row = ActiveRow();
  if (row == static_cast<int>(TodayOrderRow::kFilled)) return;
  if (ITodayOrderList* list = row >= 0 ? GetList(static_cast<TodayOrderRow>(row)) : nullptr) list->ReleaseSelection();
}

void CTodayOrderView::OnInactive() {
  const int row = ActiveRow();
  if (row == static_cast<int>(TodayOrderRow::kFilled)) return;
  if (ITodayOrderList* list = row >= 0 ? GetList(static_cast<TodayOrderRow>(row)) : nullptr) {
    list->InactivateSelection();
  }
}

void CTodayOrderView::OnAck() {
  const int row = ActiveRow();
  // Just the unfilled and filled lists take an acknowledgement; -1 fails both tests, so GetList
  // gets a real row.
  if (row != static_cast<int>(TodayOrderRow::kUnfilled) && row != static_cast<int>(TodayOrderRow::kFilled)) return;
  if (ITodayOrderList* list = GetList(static_cast<TodayOrderRow>(row))) list->AckSelection();
}

// Compares a key press with the configured keys before the focused control sees it. TRUE means the
// key is used up, even when the action had nothing to do. The tests run in this order, so of two
// actions set to one key the earlier wins.
BOOL CTodayOrderView::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN) {
    CConfigData* config = CConfigData::GetInstance();
    const WPARAM key = message->wParam;
    const int row = ActiveRow();
    const bool trigger = row == static_cast<int>(TodayOrderRow::kTrigger);
    if (key == config->GetCancellVirtualKeyCode()) {
      OnCancel();
      return TRUE;
    }
    if (key == config->GetInactiveVirtualKeyCode()) {
      // On the trigger list this key is swallowed without an action, and so is the amend key
      // below; the buttons are not bound by this test.
      if (!trigger) OnInactive();
      return TRUE;
    }
    if (key == config->GetAmendVirtualKeyCode()) {
      if (!trigger) OnAmend();
      return TRUE;
    }
    if (key == config->GetAckVirtualKeyCode()) {
      OnAck();
      return TRUE;
    }
    if (key == config->GetReleaseVirtualKeyCode()) {
      OnRelease();
      return TRUE;
    }
  }
  return CBaseFormView::PreTranslateMessage(message);
}

// The "All" actions ----------------------------------------------------------------------------

bool CTodayOrderView::ConfirmAll(UINT text) {
  return TrvMessageBox(this, account::LoadAccountString(kAllTitle), account::LoadAccountString(text), nullptr,
                       CSize(0, 0), kTrvMessageBoxConfirm, 1) == 1;
}

void CTodayOrderView::OnCancelAll() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  // Copies: a cancel may file its row elsewhere before the walk ends.
  const CAccountDocument::OrderVector unfilled = document->GetUnFilledList();
  const CAccountDocument::OrderVector triggers = document->GetTriggerList();
  const CAccountDocument::OrderVector market_making = document->GetMarketMakerList();
  if (!unfilled.empty() && !ConfirmAll(kCancelAllText)) return;
  COrderOperator* orders = GetOrderOperator();
  for (const auto& item : unfilled) {
    // Rows in these states are left out of the mass cancel; the trigger and market-making loops
    // below leave out status 7 alone.
    if (!StatusIn(item->GetRecord().Status, {7, 8, 5, 6, 15})) orders->CancelOrder(item);
  }
  for (const auto& item : triggers) {
    if (item->GetRecord().Status != 7) orders->CancelOrder(item);
  }
  for (const auto& item : market_making) {
    if (item->GetRecord().Status != 7) orders->CancelOrder(item);
  }
}

namespace {

// The status changes of the "All" actions: to_status 3 inactivates, 1 releases.
void ChangeAll(const CAccountDocument::OrderVector& unfilled, const CAccountDocument::OrderVector& triggers,
               const CAccountDocument::OrderVector& market_making, ITodayOrderList* market_maker_list, bool release) {
  COrderOperator* orders = GetOrderOperator();
  const int to_status = release ? 1 : 3;
  for (const auto& item : unfilled) {
    const int status = item->GetRecord().Status;
    // A row is taken just from the states the change can start in: with release, 3 goes to 1;
    // without it, 4 or 1 goes to 3. FromStatus carries the state read here, so the request names
    // both ends of the change.
    if (release ? status != 3 : !StatusIn(status, {4, 1})) continue;
    ClientOrderRequestAmendField request;
    account::StoreText(request.OrderNo, item->GetRecord().OrderNo);
    account::StoreText(request.Exchange, item->GetRecord().Exchange);
    request.Status = 4;
    request.FromStatus = status;
    request.ToStatus = to_status;
    request.From = 1;
    account::StoreText(request.RequestBy, account::LogonAccountId());
    orders->AmendOrder(item, request);
  }
  for (const auto& item : triggers) {
    const int status = item->GetRecord().Status;
    // Triggers use their own numbers: 24 or 20 goes to 27 when inactivated, and 27 goes to 20 when
    // released, whichever of the two it had before.
    if (release ? status != 27 : !StatusIn(status, {24, 20})) continue;
    tagTRIGGER_ORDER_REQUESTAMEND request;
    account::StoreText(request.AccountID, item->GetRecord().AccountID);
    account::StoreText(request.OrderNo, item->GetRecord().OrderNo);
    account::StoreText(request.Exchange, item->GetRecord().Exchange);
    request.TriggerType = item->GetRecord().TriggerType;
    request.Action = 4;
    request.FromStatus = status;
    request.ToStatus = release ? 20 : 27;
    request.From = 1;
    orders->AmendTriggerOrder(item, request);
  }
  // The market-making rows are judged by their list, not by status numbers here, so without that
  // list they are left alone; the two loops above have run by then.
  if (market_maker_list == nullptr) return;
  for (const auto& item : market_making) {
    if (release ? !market_maker_list->IsReleasable(*item) : !market_maker_list->IsInactivatable(*item)) continue;
    tagMARKET_MAKING_REQUESTAMEND_FIELD request;
    request.Status = 4;
    request.FromStatus = item->GetRecord().Status;
    request.ToStatus = to_status;
    account::StoreText(request.RequestBy, account::LogonAccountId());
    orders->AmendMarketMakerOrder(item, request);
  }
}

}  // namespace

void CTodayOrderView::OnInactiveAll() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  if (!document->GetUnFilledList().empty() && !ConfirmAll(kInactiveAllText)) return;
  ChangeAll(document->GetUnFilledList(), document->GetTriggerList(), document->GetMarketMakerList(),
            GetList(TodayOrderRow::kMarketMaker), false);
}

void CTodayOrderView::OnReleaseAll() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  if (!document->GetUnFilledList().empty() && !ConfirmAll(kReleaseAllText)) return;
  ChangeAll(document->GetUnFilledList(), document->GetTriggerList(), document->GetMarketMakerList(),
            GetList(TodayOrderRow::kMarketMaker), true);
}
