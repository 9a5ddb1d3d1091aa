// The owner and market filters, the sorting of the maps' orders into the four lists, on
// the UI thread or as a task on the API thread, and the hand-over of new lists to the grid
// modes.
#include <cstring>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/module_exports.h"
#include "order_query/order_query_document.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/packed_fields.h"
#include "ui/widget_module.h"

namespace {

// Channels 0 and 3 are an AE's own entries; every other one is a client's.
bool EnteredByAE(int from) { return from == 0 || from == 3; }

// A record's text field equals `text`, byte for byte, never reading past the field.
template <std::size_t N>
bool FieldIs(const char (&field)[N], const std::string& text) {
  // The size test comes first and keeps both the memcmp and the terminator's index inside the
  // field. With an 8-byte field and the text "AB1", three bytes are compared and field[3] must be
  // zero, so a field holding "AB12" does not match. A text of N bytes or more never matches.
  return text.size() < N && std::memcmp(field, text.data(), text.size()) == 0 && field[text.size()] == '\0';
}

// The rebuild on the API thread: the lists are made there and handed to the UI thread.
class COrderQueryClassOrderTask : public CTask {
 public:
  // The boxes are copied when the task is made, so a box changed before it runs does not alter
  // this rebuild.
  COrderQueryClassOrderTask(COrderQueryDocument* document, const OrderQueryBoxes& boxes)
      : document_(document), boxes_(boxes) {}

  void Run() override {
    using OrderVector = COrderQueryDocument::OrderVector;
    auto filled = boost::make_shared<OrderVector>();
    auto working = boost::make_shared<OrderVector>();
    auto trigger = boost::make_shared<OrderVector>();
    auto market_maker = boost::make_shared<OrderVector>();
    document_->ClassOrder(boxes_.by_me, boxes_.by_other_ae, boxes_.by_my_clients, boxes_.hk_futures,
                          boxes_.stock_options, boxes_.global_futures, filled.get(), working.get(), trigger.get(),
                          market_maker.get(), boxes_.by_other_clients);
    // The bound shared pointers keep the four lists alive until the UI thread has taken them. The
    // final 1 enables the filter boxes again.
    WidgetModule::SendFuncToMainThread(
        boost::bind(&COrderQueryDocument::RefreshAllView, document_, filled, working, trigger, market_maker, 1));
  }
  bool IsOwner(void* owner) const override { return owner != nullptr && owner == document_; }

 private:
  COrderQueryDocument* document_;
  OrderQueryBoxes boxes_;
};

}  // namespace

// An order entered by an AE is judged by request_by and a client's by handling_ae, so two of the
// four boxes bear on it. For user "A1", channel 3 with request_by "B2" passes if other AE is
// ticked; channel 1 with handling_ae "A1" passes if my clients is ticked. Without the leader flag
// each order passes.
int COrderQueryDocument::NeedAddOrder(const std::string& handling_ae, const std::string& request_by, int by_me,
                                      int by_other_ae, int by_my_clients, int by_other_clients, int from) const {
  if (!m_bLeader) return 1;
  const std::string user = UserID();
  if (EnteredByAE(from)) {
    if (by_me != 0 && request_by == user) return 1;
    if (by_other_ae != 0 && request_by != user) return 1;
  } else {
    if (by_my_clients != 0 && handling_ae == user) return 1;
    if (by_other_clients != 0 && handling_ae != user) return 1;
  }
  return 0;
}

int COrderQueryDocument::PassesOwnerFilter(const OrderRow& item) const {
  if (!item) return 0;
  const COrderItem::Record& record = item->GetRecord();
  const OrderQueryBoxes boxes = GetBoxes();
  return NeedAddOrder(TextOf(record.HandlingAE), TextOf(record.RequestBy), boxes.by_me, boxes.by_other_ae,
                      boxes.by_my_clients, boxes.by_other_clients, record.From);
}

// The box itself is the answer, so nonzero means show. An order that is not HKF goes by
// global_futures even if it is an option; for HKF the option flag picks between stock_options and
// hk_futures.
int COrderQueryDocument::IsNeedShow(const OrderRow& item, int hk_futures, int stock_options, int global_futures) {
  if (!item) return 0;
  if (!item->IsHKF()) return global_futures;
  return item->GetOptionClassFlag() ? stock_options : hk_futures;
}

int COrderQueryDocument::isNeedAddForFutureOrSTKOption(const OrderRow& item) const {
  const OrderQueryBoxes boxes = GetBoxes();
  return IsNeedShow(item, boxes.hk_futures, boxes.stock_options, boxes.global_futures);
}

int COrderQueryDocument::IsAddNewItem(const OrderRow& item, int) const { return PassesOwnerFilter(item); }

// The rows put into the lists are shared with the maps, not copied. The market boxes count for
// every user, the owner boxes only with the leader flag. by_other_clients stands last in the
// arguments, apart from the other owner boxes.
void COrderQueryDocument::ClassOrder(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                                     int global_futures, OrderVector* filled, OrderVector* working,
                                     OrderVector* trigger, OrderVector* market_maker, int by_other_clients) {
  if (filled == nullptr || working == nullptr || trigger == nullptr || market_maker == nullptr) return;
  filled->clear();
  working->clear();
  trigger->clear();
  market_maker->clear();
  // NeedAddOrder on the record's fields, the user read once.
  const bool leader = m_bLeader;
  const std::string user = UserID();
  const auto passes = [&](const OrderRow& item) {
    if (!item || IsNeedShow(item, hk_futures, stock_options, global_futures) == 0) return false;
    if (!leader) return true;
    const COrderItem::Record& record = item->GetRecord();
    // These tests must give the same answers as NeedAddOrder, or a rebuild would list other orders
    // than PassesOwnerFilter lets through.
    if (EnteredByAE(record.From)) {
      const bool mine = FieldIs(record.RequestBy, user);
      return (by_me != 0 && mine) || (by_other_ae != 0 && !mine);
    }
    const bool mine = FieldIs(record.HandlingAE, user);
    return (by_my_clients != 0 && mine) || (by_other_clients != 0 && !mine);
  };
  // An order number is listed once in the filled list: the today map's item, which the
  // pushes update, before a fill record of the same order. Both maps are walked in
  // order-number order, so the numbers the first lists come sorted and the second walk
  // steps through them beside its own.
  std::vector<const std::string*> filled_numbers;
  // The numbers gathered in this walk are pointers to the map's own keys, so m_mapTodayOrders must
  // not change until the second walk is done.
  for (const auto& [order_no, item] : m_mapTodayOrders) {
    if (!passes(item)) continue;
    switch (item->GetInerOrderState()) {
      case kWorkingKind:
        working->push_back(item);
        break;
      case kFilledKind:
        filled->push_back(item);
        filled_numbers.push_back(&order_no);
        break;
      case kTriggerKind:
        trigger->push_back(item);
        break;
      // A partly filled order goes into two lists, and its number is noted so that its fill record
      // is not listed as well.
      case kWorkingPartKind:
        working->push_back(item);
        filled->push_back(item);
        filled_numbers.push_back(&order_no);
        break;
      case kMarketMakerKind:
        market_maker->push_back(item);
        break;
      case kMarketMakerPartKind:
        market_maker->push_back(item);
        filled->push_back(item);
        filled_numbers.push_back(&order_no);
        break;
      default:
        break;
    }
  }
  // With filled numbers 102 and 105 and fill records 101, 102 and 107, 101 is added, 102 is
  // skipped as listed, and for 107 next runs to the end and the record is added, if they pass the
  // filters. An order in the plain working kind has no number here, so its fill record can still
  // be listed.
  std::size_t next = 0;
  for (const auto& [order_no, item] : m_mapFilledOrders) {
    while (next < filled_numbers.size() && *filled_numbers[next] < order_no) ++next;
    const bool listed = next < filled_numbers.size() && *filled_numbers[next] == order_no;
    if (listed || !passes(item)) continue;
    filled->push_back(item);
  }
}

void COrderQueryDocument::ClassOrderUseTask(int by_me, int by_other_ae, int by_my_clients, int hk_futures,
                                            int stock_options, int global_futures, int by_other_clients) {
  OrderQueryBoxes boxes;
  boxes.by_me = by_me;
  boxes.by_other_ae = by_other_ae;
  boxes.by_my_clients = by_my_clients;
  boxes.by_other_clients = by_other_clients;
  boxes.hk_futures = hk_futures;
  boxes.stock_options = stock_options;
  boxes.global_futures = global_futures;
  // Stored before the task is queued, so that filters reading GetBoxes work with the same boxes as
  // the rebuild.
  SetBoxes(boxes);
  GetAPITaskManageInstance()->AddTaskInPack(boost::make_shared<COrderQueryClassOrderTask>(this, boxes));
}

// A null list is replaced by an empty one before it reaches SetData. The grid modes take their
// data even without a main view, which is needed just for the panes and the boxes.
void COrderQueryDocument::RefreshAllView(OrderList filled, OrderList working, OrderList trigger, OrderList market_maker,
                                         int reenable) {
  m_pFilledList->SetData(filled ? filled : boost::make_shared<OrderVector>());
  m_pUnFilledList->SetData(working ? working : boost::make_shared<OrderVector>());
  m_pTriggerList->SetData(trigger ? trigger : boost::make_shared<OrderVector>());
  m_pMMOrderList->SetData(market_maker ? market_maker : boost::make_shared<OrderVector>());
  IOrderQueryMainView* main = GetMainView();
  if (main == nullptr) return;
  main->ShowTriggerAndMMPanes(trigger && !trigger->empty(), market_maker && !market_maker->empty());
  if (reenable != 0) main->EnableFilterBoxes(1, 1, 1, 1, 1, 1, 1);
}

void COrderQueryDocument::RefreshOrderQueryView(int trigger, int working, int filled, int rebuild) {
  // Sorts at once on the calling thread, where ClassOrderUseTask leaves the same work to the API
  // thread. RefreshAllView then enables the boxes whatever the other flags are, if there is a main
  // view.
  if (rebuild != 0) {
    const OrderQueryBoxes boxes = ReadBoxes();
    auto filled_list = boost::make_shared<OrderVector>();
    auto working_list = boost::make_shared<OrderVector>();
    auto trigger_list = boost::make_shared<OrderVector>();
    auto market_maker_list = boost::make_shared<OrderVector>();
    ClassOrder(boxes.by_me, boxes.by_other_ae, boxes.by_my_clients, boxes.hk_futures, boxes.stock_options,
               boxes.global_futures, filled_list.get(), working_list.get(), trigger_list.get(), market_maker_list.get(),
               boxes.by_other_clients);
    RefreshAllView(filled_list, working_list, trigger_list, market_maker_list, 1);
  }
  IOrderQueryMainView* main = GetMainView();
  if (IOrderQueryListView* view = GetTriggerView(); view != nullptr && trigger != 0) view->PostSelectionNotice();
  if (IOrderQueryListView* view = GetUnFillView(); view != nullptr && working != 0) view->PostSelectionNotice();
  GetFilledView();
  // StartLoad sets all three flags when it requests nothing, as no reply will then come to enable
  // the boxes. A fill acknowledgement passes 0, 0, 1 and leaves them as they are.
  if (main != nullptr && trigger != 0 && working != 0 && filled != 0) main->EnableFilterBoxes(1, 1, 1, 1, 1, 1, 1);
}
