/*
 * Sends the three order list requests of the enquiry and turns their paged replies into grid rows.
 * RequestSuperOrders builds one record, empties the lists and sends a copy of the record per list.
 * Each reply passes through HandlePage, which sends the follow-up page and leaves a closure that
 * appends the rows. The cycle number travels with every page and is compared twice, once when the
 * reply arrives and once when its closure runs. The lists, modes and pending flags are changed
 * without a lock, so that work has to stay on the thread that built the handler.
 */
#include "master_order_query/super_cmd_hander.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "common_api/comm_data.h"
#include "common_api/reply_helpers.h"
#include "master_order_query/master_order_query_pane.h"
#include "module/master_order_query_module.h"
#include "torviapi/api_handles.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/order_list_replies.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/thread.h"

using boost::placeholders::_1;

namespace {

constexpr UINT kTooLongTitle = 11719;
constexpr UINT kTooLongText = 11720;

// The result is counted in bytes of the thread's code page, so it can be longer than the text's
// character count. Length limits are therefore checked on this result and not on the CString.
std::string Narrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_THREAD_ACP);
}

// N is deduced from the array, so the bound always matches the field. Text longer than N - 1 bytes
// is cut, and the field always ends in a zero.
template <size_t N>
void Copy(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// Whether the page's reply says there is more: the page held rows, the next start lies
// beyond this one and within the table, and the cycle has not yet asked for more pages
// than the table can hold.
bool WantsNextPage(const tagCLIENT_ORDER_LISTHISTORY_RSP& reply, int page_size, int page) {
  // Also keeps a zero page size away from the division below; a list asked for with size 0 ends
  // after its first reply.
  if (page_size <= 0 || reply.TotalItem <= 0) return false;
  // Summed in 64 bits so that a large start plus count cannot wrap. With start 0, 100 rows and a
  // table of 250, next is 100 and paging goes on; with start 200 and 50 rows, next is 250 and it
  // ends.
  const std::int64_t next = static_cast<std::int64_t>(reply.StartItem) + reply.TotalItem;
  if (next <= reply.StartItem || next >= reply.TableTotalItem) return false;
  // Rounds up and adds one spare page: 250 rows at 100 a page give 3 + 1 = 4, so pages 1 to 3 may
  // ask for another and page 4 may not. This bounds the cycle even when the replies hold fewer
  // rows than asked for.
  const std::int64_t most_pages = (static_cast<std::int64_t>(reply.TableTotalItem) + page_size - 1) / page_size + 1;
  return page < most_pages;
}

}  // namespace

// The constructing thread is remembered as the UI thread, which SetSymdetailForOrder later
// compares against. The three vectors made here are afterwards cleared and refilled in place, not
// replaced.
CSuperCmdHander::CSuperCmdHander()
    : m_spTriggerOrders(boost::make_shared<OrderVector>()),
      m_spUnFilledOrders(boost::make_shared<OrderVector>()),
      m_spFilledOrders(boost::make_shared<OrderVector>()),
      m_pTriggerMode(std::make_unique<OrderMode>(new CGridTaskSynProcessStrategy)),
      m_pUnFilledMode(std::make_unique<OrderMode>(new CGridTaskSynProcessStrategy)),
      m_pFilledMode(std::make_unique<OrderMode>(new CGridTaskSynProcessStrategy)),
      m_nUiThread(::GetCurrentThreadId()),
      m_Sender([](const Handle& handle) { handle->Request(); }) {}

CSuperCmdHander::~CSuperCmdHander() {
  // Clears the vectors themselves, so that anyone still sharing one sees an empty list and not old
  // rows.
  m_spTriggerOrders->clear();
  m_spUnFilledOrders->clear();
  m_spFilledOrders->clear();
  // Last first, before the request, the sender and the weak pointers declared after them.
  m_pFilledMode.reset();
  m_pUnFilledMode.reset();
  m_pTriggerMode.reset();
}

void CSuperCmdHander::SetViews(CTriggerView* trigger, CUnFilledView* unfilled, CFilledView* filled) {
  m_pTriggerView = trigger;
  m_pUnFilledView = unfilled;
  m_pFilledView = filled;
}

CSuperCmdHander::OrderList& CSuperCmdHander::ListOf(ListKind kind) {
  switch (kind) {
    case kTriggerList:
      return m_spTriggerOrders;
    case kUnFilledList:
      return m_spUnFilledOrders;
    default:
      return m_spFilledOrders;
  }
}

CSuperCmdHander::OrderMode* CSuperCmdHander::ModeOf(ListKind kind) const {
  switch (kind) {
    case kTriggerList:
      return m_pTriggerMode.get();
    case kUnFilledList:
      return m_pUnFilledMode.get();
    default:
      return m_pFilledMode.get();
  }
}

bool CSuperCmdHander::RequestSuperOrders(const CString& account, const CString& symbol, const CString& sales_rep,
                                         const CString& request_by, int from_index, int others_index,
                                         const CString& underlying, int exchange_index, int account_type_index,
                                         int unfilled_qty, int filled_qty, int trigger_qty) {
  const std::string narrow_symbol = Narrow(symbol);
  const std::string narrow_underlying = Narrow(underlying);
  // A cut identifier names another instrument: refuse it whole.
  if (narrow_symbol.size() > static_cast<size_t>(kMaxSymbolBytes) ||
      narrow_underlying.size() > static_cast<size_t>(kMaxSymbolBytes)) {
    CWnd* owner = m_pPane;
    TrvMessageBox(owner, master_order_query::LoadText(kTooLongTitle), master_order_query::LoadText(kTooLongText),
                  nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
    return false;
  }
  // All three go up before anything is sent; AppendRows lowers them one by one and gives the
  // button back when the last is down.
  m_bPending[kTriggerList] = m_bPending[kUnFilledList] = m_bPending[kFilledList] = true;
  // From here on, pages of the previous cycle are dropped. A refused request returns before this
  // line, so the running cycle, its rows and its flags stay as they are.
  const std::uint64_t cycle = ++m_nCycle;

  SuperOrdersList record;
  Copy(record.AccountID, Narrow(account));
  Copy(record.Symbol, narrow_symbol);
  Copy(record.HandlingAE, Narrow(sales_rep));
  Copy(record.RequestBy, Narrow(request_by));
  Copy(record.Exchange, exchange_index == 1 ? "HKF" : exchange_index == 2 ? "NHK" : "");
  Copy(record.SymbolClass, narrow_underlying);
  // Any other index, such as the pane's initial 3, leaves AccountType as the new record has it.
  if (account_type_index >= 0 && account_type_index <= 2) {
    Copy(record.AccountType, Narrow(CCommData::GetInstance()->GetAccountTypeStr(
                                 static_cast<korvane_common::MarketMarginAccountType>(account_type_index))));
  }
  // The two mappings run in opposite directions: index 1 gives 0 for From but 1 for Others, and
  // index 2 gives 1 and 0. Every other index gives 9 in both.
  record.From = from_index == 1 ? 0 : from_index == 2 ? 1 : 9;
  record.Others = others_index == 1 ? 1 : others_index == 2 ? 0 : 9;
  record.StartItem = 0;
  m_Request = record;

  // The new lists start unfiltered: what the user chose over the old rows is dropped.
  for (ListKind kind : {kTriggerList, kUnFilledList, kFilledList}) {
    ListOf(kind)->clear();
    ModeOf(kind)->ResetFilters();
    ModeOf(kind)->SetData(ListOf(kind));
  }

  // Ordered by ListKind, because the loop indexes it by kind; the parameters come in a different
  // order.
  const int sizes[3] = {trigger_qty, unfilled_qty, filled_qty};
  for (ListKind kind : {kTriggerList, kUnFilledList, kFilledList}) {
    // In a request TotalItem is the page size; in a reply it is the number of rows the page holds.
    record.TotalItem = sizes[kind];
    Send(kind, record, cycle, 1);
  }
  return true;
}

// Each list has its own handle type, so the branches differ only in that type and in the callback.
// The callback captures cycle and page by value, which lets a reply be matched to its request
// whatever has been sent since.
void CSuperCmdHander::Send(ListKind kind, const SuperOrdersList& record, std::uint64_t cycle, int page) {
  Handle handle;
  switch (kind) {
    case kTriggerList: {
      auto typed = CAPI_super_trigger_orders_list_field::CreateInstance();
      static_cast<SuperOrdersList&>(typed->GetData()) = record;
      typed->m_fnCallback = [this, cycle, page](const Handle& h, Closure* c) {
        API_super_trigger_orders_list_RSP(h, c, cycle, page);
      };
      handle = typed;
      break;
    }
    case kUnFilledList: {
      auto typed = CAPI_super_orders_listunfill_field::CreateInstance();
      static_cast<SuperOrdersList&>(typed->GetData()) = record;
      typed->m_fnCallback = [this, cycle, page](const Handle& h, Closure* c) {
        API_super_orders_listunfill_RSP(h, c, cycle, page);
      };
      handle = typed;
      break;
    }
    default: {
      auto typed = CAPI_super_orders_listfill_field::CreateInstance();
      static_cast<SuperOrdersList&>(typed->GetData()) = record;
      typed->m_fnCallback = [this, cycle, page](const Handle& h, Closure* c) {
        API_super_orders_listfill_RSP(h, c, cycle, page);
      };
      handle = typed;
      break;
    }
  }
  handle->m_pVistor = this;
  if (m_Sender) m_Sender(handle);
}

void CSuperCmdHander::API_super_trigger_orders_list_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle,
                                                        int page) {
  if (!reply_helpers::IsHandle<CAPI_super_trigger_orders_list_field>(handle)) return;
  HandlePage(kTriggerList, handle, closure, cycle, page);
}

void CSuperCmdHander::API_super_orders_listunfill_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle,
                                                      int page) {
  if (!reply_helpers::IsHandle<CAPI_super_orders_listunfill_field>(handle)) return;
  HandlePage(kUnFilledList, handle, closure, cycle, page);
}

void CSuperCmdHander::API_super_orders_listfill_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle,
                                                    int page) {
  if (!reply_helpers::IsHandle<CAPI_super_orders_listfill_field>(handle)) return;
  HandlePage(kFilledList, handle, closure, cycle, page);
}

namespace {

// The pointer leads into the handle's own data and is valid only while the handle lives. Null
// means the handle is none of the three types.
const SuperOrdersList* SentRecord(const boost::shared_ptr<CAPITrait>& handle) {
  if (auto* h = dynamic_cast<CAPI_super_trigger_orders_list_field*>(handle.get())) return &h->GetData();
  if (auto* h = dynamic_cast<CAPI_super_orders_listunfill_field*>(handle.get())) return &h->GetData();
  if (auto* h = dynamic_cast<CAPI_super_orders_listfill_field*>(handle.get())) return &h->GetData();
  return nullptr;
}

}  // namespace

void CSuperCmdHander::HandlePage(ListKind kind, const Handle& handle, Closure* closure, std::uint64_t cycle, int page) {
  // A page of an older cycle belongs to lists that are gone.
  if (cycle != m_nCycle.load()) return;
  reply_helpers::ThrowIfError(handle);
  const auto* reply = reply_helpers::ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  const SuperOrdersList* sent = SentRecord(handle);
  if (reply == nullptr || sent == nullptr) return;
  auto records = std::make_unique<Records>();
  // Rows are copied out of the reply. A reply without items still yields an empty set, which goes
  // on to AppendRows so that the list's pending flag falls.
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) records->push_back(reply->Items[i]);

  // Built from the handle's record and not from m_Request, which the UI thread may be rewriting.
  // TotalItem keeps the page size while StartItem moves on: start 100 with 100 rows received asks
  // next from 200.
  if (WantsNextPage(*reply, sent->TotalItem, page)) {
    SuperOrdersList next = *sent;
    next.StartItem = reply->StartItem + reply->TotalItem;
    Send(kind, next, cycle, page + 1);
  }
  if (closure == nullptr) return;
  // A boost::function needs a copyable target, which a captured unique_ptr would prevent. Release
  // hands the records to the row builder, which deletes them.
  auto carried = reply_helpers::Carry(std::move(records));
  *closure = [this, kind, carried, cycle] {
    switch (kind) {
      case kTriggerList:
        AddTriggerOrders(carried.Release(), cycle);
        break;
      case kUnFilledList:
        AddUnFilledOrders(carried.Release(), cycle);
        break;
      default:
        AddFilledOrders(carried.Release(), cycle);
        break;
    }
  };
}

void CSuperCmdHander::AddTriggerOrders(Records* records, std::uint64_t cycle) {
  AppendRows(kTriggerList, records, cycle);
}

void CSuperCmdHander::AddUnFilledOrders(Records* records, std::uint64_t cycle) {
  AppendRows(kUnFilledList, records, cycle);
}

void CSuperCmdHander::AddFilledOrders(Records* records, std::uint64_t cycle) {
  AppendRows(kFilledList, records, cycle);
}

// Ownership is taken first, so the early return frees the records too. The cycle is compared again
// because a new request may have begun between the reply and this closure.
void CSuperCmdHander::AppendRows(ListKind kind, Records* records, std::uint64_t cycle) {
  std::unique_ptr<Records> owned(records);
  if (!owned || cycle != m_nCycle.load()) return;
  for (const COrderItem::Record& record : *owned) {
    auto row = boost::make_shared<COrderItem>(record, true);
    ListKind target = kind;
    // Trigger orders that ended without triggering are no longer waiting.
    if (kind == kTriggerList && (record.Status == 5 || record.Status == 6 || record.Status == 7)) {
      target = kUnFilledList;
    }
    ListOf(target)->push_back(row);
    // The bound callback shares the row, so a detail that comes after the list was cleared still
    // has a live object to fill. strnlen keeps the read inside the field when the symbol has no
    // terminator.
    CCommData::GetInstance()->GetSymbolDetailFinal(
        this, std::string(record.Symbol, strnlen(record.Symbol, sizeof(record.Symbol))),
        boost::bind(&CSuperCmdHander::SetSymdetailForOrder, this, row, _1), true);
  }
  ShowList(kind);
  // A trigger page may have put rows into the unfilled list as well.
  if (kind == kTriggerList) ShowList(kUnFilledList);
  // The first page appended lowers the flag, so the button can return while later pages are still
  // coming in.
  m_bPending[kind] = false;
  if (!m_bPending[kTriggerList] && !m_bPending[kUnFilledList] && !m_bPending[kFilledList] && m_pPane != nullptr) {
    m_pPane->UpdateBtnState();
  }
}

void CSuperCmdHander::ShowList(ListKind kind) {
  OrderMode* mode = ModeOf(kind);
  mode->SetData(ListOf(kind));
}

// Returns true in every case, also when there is no row or no detail to apply.
bool CSuperCmdHander::SetSymdetailForOrder(OrderRow row, void* detail) {
  if (!row || detail == nullptr) return true;
  const auto& record = *static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(detail);
  if (::GetCurrentThreadId() == m_nUiThread) {
    row->ApplySymbolDetail(record);
    return true;
  }
  // The view may be drawing the row: the copy is applied on the UI thread.
  auto copy = boost::make_shared<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(record);
  // The task holds the row and the copy, but the handler only weakly: if the handler is gone by
  // then, the task does nothing. Without a delegate the detail is dropped.
  if (ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr) {
    delegate->PostTaskToMainThread(
        FROM_HERE, base::Bind(&CSuperCmdHander::ApplyDetailOnUi, m_WeakFactory.GetWeakPtr(), row, copy));
  }
  return true;
}

void CSuperCmdHander::ApplyDetailOnUi(OrderRow row, boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> detail) {
  row->ApplySymbolDetail(*detail);
  // The row's texts changed in place: the views draw them again.
  for (ListKind kind : {kTriggerList, kUnFilledList, kFilledList}) ModeOf(kind)->UpdateListItems();
}
