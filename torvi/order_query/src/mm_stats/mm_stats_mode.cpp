/*
 * Holds the latest market-making statistics per account and symbol, and fetches their history.
 * Each push is copied and handed back as a closure that stores it and reports a change;
 * PublishSnapshot later turns the store into rows for the list. A history request goes out through
 * m_Sender, and its reply becomes a closure that gives new rows to the history handler. Closures
 * that reach back into the model first test a weak reference to m_pLife, so they do nothing once
 * it is destroyed.
 */
#include "order_query/mm_stats_mode.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "common_api/safe_close.h"
#include "order_query_text.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/format_date_time_by_type.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The length is bounded by the array, because a full field may carry no terminator.
template <std::size_t N>
CString HistoryText(const char (&field)[N]) {
  return CString(win32::MultiByteToWide(std::string_view(field, strnlen(field, N)), CP_THREAD_ACP).c_str());
}

// Copies the whole array and then forces a terminator, so a field filled to the end loses its last
// character: eight characters in char[8] become seven.
template <std::size_t N>
void CopyField(char (&to)[N], const char (&from)[N]) {
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}

template <std::size_t N>
std::string StoreKey(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Month and day are padded to two digits, so the fifth day of month 3 ends in 03-05.
std::string CalendarDate(const COleDateTime& date) {
  return win32::WideToMultiByte(date.Format(u"%Y-%m-%d").GetString(), CP_THREAD_ACP);
}

}  // namespace

// The numbers are those of the history pane's Column enum. Others, such as the hidden column 0,
// give an empty text.
CString CMMStatsHistoryItem::GetColumnText(int column) const {
  switch (column) {
    case 1:
      return HistoryText(AccountID);
    case 2:
      return HistoryText(OrderDate);
    case 3:
      return HistoryText(Session);
    case 4:
      return HistoryText(Symbol);
    case 5:
      return FormatDurationText(TotalSecond);
    default:
      return CString();
  }
}

// Parses the text again on each call and keeps the result in a member, because a reference is
// returned; the next call on the same item overwrites it. Empty or unreadable text gives the
// invalid status.
const COleDateTime& CMMStatsHistoryItem::GetOrderDateTime() {
  const CString text = FormatDateTimeByType(HistoryText(OrderDate).GetString(), 0);
  COleDateTime value;
  if (text.IsEmpty() || !value.ParseDateTime(text, 0, LOCALE_USER_DEFAULT)) value.SetStatus(COleDateTime::invalid);
  m_OrderDateTime = value;
  return m_OrderDateTime;
}

// By default a handle sends itself. The number in m_pLife is not used: the token matters only
// because it dies with the model.
CMMStatsMode::CMMStatsMode()
    : m_Sender([](const Handle& handle) { handle->Request(); }), m_pLife(boost::make_shared<int>(0)) {}

CMMStatsMode::~CMMStatsMode() = default;

void CMMStatsMode::Start() {
  const boost::weak_ptr<int> life = m_pLife;
  SafeCloseWindow2({this}, [this, life] {
    if (life.lock()) OnReady();
  });
}

void CMMStatsMode::OnReady() {
  if (m_ReadyHandler) m_ReadyHandler();
}

// Registers under this model's address, which the live pane's destructor passes again to
// unregister. Without a broadcast manager nothing is registered.
void CMMStatsMode::RegisterStatisticsPushes(const Pairs& pairs) {
  IBroadcastManage* broadcasts =
      ContextAPIDelegate::s_ptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
  if (broadcasts == nullptr) return;
  for (const auto& [account, symbol] : pairs) {
    broadcasts->RegMarketMakingStatisticsPush(account, symbol, this,
                                              boost::bind(&CMMStatsMode::OnStatisticsPush, this, _1, _2));
  }
}

void CMMStatsMode::OnStatisticsPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure) {
  const auto* record = dynamic_cast<const tagMARKETMAKING_STATISTICS_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  // Copied by value, so the closure does not depend on the push record still existing when it
  // runs.
  const CMMStatsItem item(*record);
  const boost::weak_ptr<int> life = m_pLife;
  *closure = [this, life, item] {
    if (life.lock()) ApplyStatistics(item);
  };
}

void CMMStatsMode::ApplyStatistics(const CMMStatsItem& item) {
  // The first push of a pair creates its entry and later ones overwrite it, so three pushes for
  // one account and symbol still leave one row.
  CMMStatsItem& stored = m_Store[StoreKey(item.AccountID)][StoreKey(item.Symbol)];
  stored = item;
  if (m_ChangedHandler) m_ChangedHandler();
}

void CMMStatsMode::PublishSnapshot() {
  if (m_Store.empty()) return;
  auto rows = boost::make_shared<Rows>();
  for (const auto& [account, symbols] : m_Store) {
    // Each row is a fresh copy, so a push that arrives later cannot change rows a list is already
    // showing.
    for (const auto& [symbol, record] : symbols) rows->push_back(boost::make_shared<CMMStatsItem>(record));
  }
  if (!rows->empty() && m_SnapshotHandler) m_SnapshotHandler(rows);
}

bool CMMStatsMode::RequestHistory(const std::string& account, const std::string& symbol, const COleDateTime& from,
                                  const COleDateTime& to) {
  auto handle = CAPI_mm_exchreq_history_list::CreateInstance();
  tagMM_EXCHREQ_HISTORY_LIST& record = handle->GetData();
  // The equal case is refused to leave room for the terminator: a 16-byte field takes 15 bytes at
  // most. Returning here leaves the request number alone, so an earlier request still counts as
  // the latest.
  if (account.size() >= sizeof(record.AccountID) || symbol.size() >= sizeof(record.Symbol)) return false;
  order_query::StoreText(record.AccountID, account);
  order_query::StoreText(record.Symbol, symbol);
  order_query::StoreText(record.OrderDateFrom, CalendarDate(from));
  order_query::StoreText(record.OrderDateTo, CalendarDate(to));
  handle->m_pVistor = this;
  // Each request takes the next number. If request 1 is answered after request 2 was sent, its
  // closure finds 2 in the counter and drops the rows.
  const int number = ++m_nHistoryRequest;
  const boost::weak_ptr<int> life = m_pLife;
  handle->m_fnCallback = [this, number, life](const Handle& answered, Closure* closure) {
    OnHistoryRsp(answered, closure);
    if (closure == nullptr || !*closure) return;
    // The closure is copied before it is replaced, since the wrapper has to call it. The wrapper
    // tests the life token first, so the counter is not read on a destroyed model.
    const Closure shown = *closure;
    *closure = [this, number, life, shown] {
      if (life.lock() && number == m_nHistoryRequest) shown();
    };
  };
  Send(handle);
  return true;
}

void CMMStatsMode::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

// An error or a reply of another type leaves the closure unset, and the shown rows stay. A valid
// reply without items still delivers an empty list, which clears them.
void CMMStatsMode::OnHistoryRsp(const Handle& handle, Closure* closure) {
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagMM_EXCHREQ_HISTORY_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  auto rows = boost::make_shared<CMMStatsHistoryContain>();
  for (int i = 0; i < reply->TotalItem && reply->Items != nullptr; ++i) {
    const auto& element = reply->Items[i];
    auto row = boost::make_shared<CMMStatsHistoryItem>();
    CopyField(row->AccountID, element.AccountID);
    CopyField(row->OrderDate, element.OrderDate);
    CopyField(row->Session, element.Session);
    CopyField(row->Symbol, element.Symbol);
    row->TotalSecond = element.TotalSecond;
    rows->push_back(row);
  }
  if (m_HistoryHandler && closure != nullptr) {
    // The closure gets its own copy of the handler and so needs nothing from the model to call it.
    const HistoryHandler handler = m_HistoryHandler;
    *closure = [handler, rows] { handler(rows); };
  }
}
