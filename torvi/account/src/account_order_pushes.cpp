// The client order pushes: how each one changes the order book, the pushes kept back while
// the lists load, and the look-ups made for an order first seen in a push.
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account_order_classes.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The inner order state of a row before a push, as one mark, and how the push's outcome
// turns a mark into its part-filled twin or back.
struct StateMarks {
  // At most one mark is set at a time, so the order in which ApplyToLiveRow tests them does not
  // decide the outcome.
  bool working = false;
  bool working_part = false;
  bool trigger = false;
  bool trigger_part = false;
  bool market_maker = false;
  bool market_maker_part = false;

  // State 1 and unknown states set no mark, and ApplyToLiveRow then moves the row between no
  // lists.
  explicit StateMarks(int state)
      : working(state == 0),
        working_part(state == 3),
        trigger(state == 2),
        trigger_part(state == 4),
        market_maker(state == 5),
        market_maker_part(state == 6) {}

  // Picks between moving a row and adding it to a second list. From state 0 to 3, working becomes
  // working_part: the row stays in the working list and is appended to the filled one. From 3 to
  // 1, working_part becomes working: the row is moved out of the working list. The two turns of a
  // pair need different states, so one cannot undo the other.
  void Correct(int state) {
    Turn(working_part, working, state == 1);
    Turn(working, working_part, state == 3);
    Turn(trigger_part, trigger, state == 1);
    Turn(trigger, trigger_part, state == 4);
    Turn(market_maker_part, market_maker, state == 1);
    Turn(market_maker, market_maker_part, state == 6);
  }

 private:
  static void Turn(bool& from, bool& to, bool when) {
    if (from && when) {
      from = false;
      to = true;
    }
  }
};

// A new order of these statuses, pushed without a fill, already carries what the order
// detail would add.
bool NeedsNoDetail(int status, int fill_type) {
  // With any fill type but 0 the detail is requested, whatever the status.
  return fill_type == 0 && (status == 1 || status == 9 || status == 20 || status == 23 || status == 30);
}

}  // namespace

// Changes nothing itself: the order book is touched only when the closure is run. A record of
// another type leaves the closure unset.
void CAccountDocument::RtnClient_Order_Push(const PushRecord& push, Closure* closure) {
  auto* record = dynamic_cast<tagCLIENT_ORDER_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  // The delivery waits while the closure runs, so the record outlives it.
  *closure = boost::bind(&CAccountDocument::AddTodayOrderPush, this, record);
}

// Entry point for one push, live or replayed. The order number is looked up in the live map first,
// then in the filled map, and an order in neither is added as new. Pushes of fill type 10 are
// dropped before they can be kept back.
void CAccountDocument::AddTodayOrderPush(tagCLIENT_ORDER_PUSH_RSP* push) {
  if (push == nullptr || push->FillType == 10) return;
  if (m_nPushGoStraight == 0) {
    // Stored as a copy, because the delivered record does not outlive its delivery.
    // HandleHistoryPush replays these once the lists are in.
    m_vecKeptPushes.push_back(*push);
    return;
  }
  m_nLastPushRef = push->RefNo;
  const std::string order_no = TextOf(push->OrderNo);
  std::array<bool, kListKinds> refresh = {};
  int result = -1;
  int changed = 0;
  OrderRow row;
  if (const auto live = m_mapLiveOrders.find(order_no); live != m_mapLiveOrders.end()) {
    // This shared copy keeps the row alive for the events below, even after ApplyToLiveRow has
    // erased its entry from the live map.
    row = live->second;
    result = ApplyToLiveRow(row, *push, &changed, refresh);
  } else if (const auto filled = m_mapFilledOrders.find(order_no); filled != m_mapFilledOrders.end()) {
    row = filled->second;
    if (row) {
      // A filled row counts as changed unless UpdateByOrderPush resets this, whereas a live row
      // starts from 0.
      changed = 1;
      result = row->UpdateByOrderPush(push, &changed);
    }
  } else {
    // The local row stays null here, so a new order raises no event and AddPushedOrder alone says
    // which list to refresh.
    AddPushedOrder(*push, refresh);
  }
  if (row) {
    RaiseOrderEvents(result, row, *push);
    if (changed != 0) {
      const int state = row->GetInerOrderState();
      // Adds the lists the row now belongs in to those a move has already marked. State 3 has the
      // bits 2 and 4, so lists 1 and 2 are refreshed.
      for (int list = 0; list < kListKinds; ++list) {
        if (account_orders::IsInList(state, list)) refresh[list] = true;
      }
    }
  }
  if (refresh[kTrigger] || refresh[kWorking] || refresh[kFilled] || refresh[kMarketMaker]) {
    RefreshTodayOrderView(refresh[kTrigger], refresh[kWorking], refresh[kFilled], refresh[kMarketMaker], 0);
  }
}

// Updates a live row and moves it between the lists to match. Returns the update's result for
// RaiseOrderEvents and marks in refresh both lists touched by a move.
int CAccountDocument::ApplyToLiveRow(const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push, int* changed,
                                     std::array<bool, kListKinds>& refresh) {
  // The old state must be read before the update overwrites it; the choice of move depends on both
  // old and new state.
  StateMarks marks(row->GetInerOrderState());
  const int result = row->UpdateByOrderPush(&push, changed);
  row->RebuildDateTimeTexts();
  const int state = row->GetInerOrderState();
  marks.Correct(state);
  const int status = row->GetRecord().Status;
  const auto mark = [&refresh](ListKind first, ListKind second) { refresh[first] = refresh[second] = true; };
  if (row->HasFill()) {
    if (marks.working_part) {
      AppendFilledOrder2Vec(row);
      mark(kFilled, kWorking);
    } else if (marks.working) {
      MoveUnFilled2Filled2Vec(row);
      mark(kFilled, kWorking);
    } else if (marks.trigger_part) {
      AppendFilledOrder2Vec(row);
      mark(kTrigger, kFilled);
    } else if (marks.trigger) {
      // A filled trigger order goes straight to the filled list for these statuses; for any other
      // it becomes a working order first. The market-maker branch below makes the same choice on
      // status 8 alone.
      if (status == 24 || status == 25 || status == 26 || status == 8) {
        MoveTriggerOrder2Filled2Vec(row);
        mark(kFilled, kTrigger);
      } else {
        MoveTriggerOrder2UnFilled2Vec(row);
        mark(kWorking, kTrigger);
      }
    } else if (marks.market_maker_part) {
      AppendFilledOrder2Vec(row);
      mark(kMarketMaker, kFilled);
    } else if (marks.market_maker) {
      if (status == 8) {
        MoveMarketMakerOrder2Filled2Vec(row);
        mark(kMarketMaker, kFilled);
      } else {
        MoveMarketMakerOrder2UnFilled2Vec(row);
        mark(kMarketMaker, kWorking);
      }
    }
    // Only a fully filled row changes maps; a part-filled one (3, 4 or 6) stays in the live map,
    // where its next push will find it. Market-maker orders also end their fair value push here.
    if (state == 1) {
      const std::string order_no = TextOf(row->GetRecord().OrderNo);
      // The row may be the map's last owner: keep it alive across the move.
      const OrderRow keep = row;
      m_mapLiveOrders.erase(order_no);
      m_mapFilledOrders[order_no] = keep;
      if (keep->GetRecord().MMOrder != 0) UnRegMMOrderFairValuePush(order_no);
    }
  } else if (marks.trigger && state == 0) {
    // Without a fill, the one move left is a trigger or market-maker order that has become
    // working. Correct() does not act on state 0, so the mark still tells the old list.
    MoveTriggerOrder2UnFilled2Vec(row);
    mark(kTrigger, kWorking);
  } else if (marks.market_maker && state == 0) {
    MoveMarketMakerOrder2UnFilled2Vec(row);
    mark(kMarketMaker, kWorking);
  }
  return result;
}

// Files an order first seen in a push: into a map at once, and into a list either now or after its
// symbol look-up.
void CAccountDocument::AddPushedOrder(const tagCLIENT_ORDER_PUSH_RSP& push, std::array<bool, kListKinds>& refresh) {
  const PanelFlags flags = ReadPanelFlags();
  const bool both_hk = flags.futures != 0 && flags.stock_options != 0;
  OrderRow row = boost::make_shared<COrderItem>();
  row->SetByOrderPush(&push);
  row->RebuildDateTimeTexts();

  // Stays null when an order without a fill is in a state other than 0, 2 or 5; such a row enters
  // no map and no list.
  OrderMap* orders = nullptr;
  int (CAccountDocument::*append)(OrderRow) = nullptr;
  ListKind list = kWorking;
  if (row->HasFill()) {
    orders = &m_mapFilledOrders;
    append = &CAccountDocument::AppendFilledOrder2Vec;
    list = kFilled;
  } else {
    switch (row->GetInerOrderState()) {
      case 2:
        orders = &m_mapLiveOrders;
        append = &CAccountDocument::AppendTriggerOrder2Vec;
        list = kTrigger;
        break;
      case 5:
        orders = &m_mapLiveOrders;
        append = &CAccountDocument::AppendMarketMakerOrder2Vec;
        list = kMarketMaker;
        break;
      case 0:
        orders = &m_mapLiveOrders;
        append = &CAccountDocument::AppendUnFilled2Vec;
        list = kWorking;
        break;
      default:
        break;
    }
  }
  if (orders != nullptr) {
    // emplace leaves a row already stored under this number in place, and inserted tells the two
    // cases apart.
    const bool inserted = orders->emplace(TextOf(row->GetRecord().OrderNo), row).second;
    if (inserted && both_hk) {
      // The look-up lists the row once its symbol is known.
      GetOrderDetailForPush(row);
    } else if (inserted || !both_hk) {
      if (inserted) {
        // The row is appended below without waiting for the symbol detail, which
        // SetSymdetailForOrder applies when it is delivered.
        CCommData::GetInstance()->GetSymbolDetailFinal(
            this, TextOf(row->GetRecord().Symbol), boost::bind(&CAccountDocument::SetSymdetailForOrder, this, row, _1),
            true);
      }
      (this->*append)(row);
      refresh[list] = true;
    }
  }
  if (!NeedsNoDetail(row->GetRecord().Status, push.FillType)) RequestOrderDetail(row);
}

// The callback holds a share of the row, so the row lives until the answer comes even if the maps
// drop it meanwhile.
void CAccountDocument::RequestOrderDetail(const OrderRow& row) {
  auto handle = CAPI_simple_order_detail_list::CreateInstance();
  handle->SetOrderNo(TextOf(row->GetRecord().OrderNo));
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_simple_order_detail_list_RSP, this, _1, row, _2);
  handle->Request();
}

// Runs the kept-back pushes once the filled, working and trigger lists have all loaded; until then
// it returns without effect. The market-maker list is not waited for.
void CAccountDocument::HandleHistoryPush() {
  if (m_nFilledLoaded == 0 || m_nUnFilledLoaded == 0 || m_nTriggerLoaded == 0) return;
  // Must be set before the loop: AddTodayOrderPush would otherwise put each push back into
  // m_vecKeptPushes.
  m_nPushGoStraight = 1;
  std::vector<tagCLIENT_ORDER_PUSH_RSP> kept;
  kept.swap(m_vecKeptPushes);
  for (tagCLIENT_ORDER_PUSH_RSP& push : kept) {
    const std::string order_no = TextOf(push.OrderNo);
    // Orders the lists already hold only have their data updated, with no events and no single
    // moves; ClassOrder follows once for the whole book. An unknown order takes the normal path,
    // and a later kept push for it then finds it in a map.
    if (const auto live = m_mapLiveOrders.find(order_no); live != m_mapLiveOrders.end()) {
      if (live->second) live->second->UpdateByOrderPush(&push);
    } else if (const auto filled = m_mapFilledOrders.find(order_no); filled != m_mapFilledOrders.end()) {
      if (filled->second) filled->second->UpdateByOrderPush(&push);
    } else {
      AddTodayOrderPush(&push);
    }
  }
  const PanelFlags flags = ReadPanelFlags();
  ClassOrder(flags.futures, flags.stock_options, flags.global);
}

// Look-ups -------------------------------------------------------------------------------

int CAccountDocument::GetOrderDetailForPush(OrderRow row) {
  if (!row) return 0;
  const std::string symbol = TextOf(row->GetRecord().Symbol);
  // Returns 1 if the symbol was at hand and the row is listed already. A return of 0 means a null
  // row or a request sent, in which case exchange_symboldetails_list_ForPush lists the row on the
  // answer.
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    row->ApplySymbolDetailForPush(*detail);
    AddNewOrderToListCtrl(row);
    return 1;
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  account::StoreText(handle->GetData().Exchange, "HKF");
  account::StoreText(handle->GetData().Symbol, symbol);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAccountDocument::exchange_symboldetails_list_ForPush, this, _1, row, _2);
  handle->Request();
  return 0;
}

// Works like GetOrderDetailForPush, with the account name as the missing piece: the row is listed
// now if the account is known, otherwise by the reply handler.
int CAccountDocument::GetAccountDetailForPush(OrderRow row) {
  if (!row) return 0;
  const std::string account_id = TextOf(row->GetRecord().AccountID);
  if (const auto* detail = CCommData::GetInstance()->GetAccountDetail(account_id)) {
    row->SetAccountName(detail);
    AddNewOrderToListCtrl(row);
    return 1;
  }
  auto handle = CAPI_account_details_list::CreateInstance();
  account::StoreText(handle->GetData().AccountID, account_id);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_details_list_RSP_ForPush, this, _1, row, _2);
  handle->Request();
  return 0;
}

bool CAccountDocument::SetSymdetailForOrder(OrderRow row, void* detail) {
  // Counts each answer, including one with a null row or no detail, so the count follows answers
  // and not successes.
  ++m_nSymbolAnswerCount;
  if (row && detail != nullptr) row->ApplySymbolDetail(*static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(detail));
  return true;
}

// Shares the counter with SetSymdetailForOrder.
bool CAccountDocument::SetSymdetailForHistoryOrder(OrderRow row, void* detail) {
  return SetSymdetailForOrder(std::move(row), detail);
}

// The untyped detail must point to an item of the account list reply. Unlike the symbol answers,
// this one is not counted.
bool CAccountDocument::SetAccountNameForOrder(OrderRow row, void* detail) {
  if (row && detail != nullptr)
    row->SetAccountName(static_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream*>(detail));
  return true;
}
