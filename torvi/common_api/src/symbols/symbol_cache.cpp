// The symbol map, the symbol-detail cache and the asynchronous look-up.
#include "common_api/symbol_cache.h"

#include <algorithm>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "accounts/lookup_waiters.h"
#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/file_database.h"
#include "module/main_window.h"
#include "symbols/status_flag.h"
#include "symbols/symbol_cache_tables.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/reference_list_requests.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"

namespace {

// The buckets a record map starts with when little or nothing is known to come.
constexpr std::size_t kRecordMapFirstBuckets = 8;

// The buckets that hold `records` entries without the map growing.
std::size_t RecordMapBuckets(std::size_t records) {
  constexpr auto per_bucket = static_cast<std::size_t>(common_api::kMaxLoadFactor);
  return std::max(kRecordMapFirstBuckets, (records + per_bucket - 1) / per_bucket);
}

}  // namespace

namespace common_api {

std::unique_ptr<RecordMap> MakeRecordMap(std::size_t records) {
  auto map = std::make_unique<RecordMap>(RecordMapBuckets(records));
  map->max_load_factor(kMaxLoadFactor);
  return map;
}

void MakeRoom(RecordMap& map, std::size_t records) {
  const std::size_t buckets = RecordMapBuckets(records);
  // Raising the count (to at least `buckets`) only spreads later finds and inserts over more
  // buckets, each begun when first used; the entries stay where they are.
  if (map.unsafe_bucket_count() < buckets) map.rehash(buckets);
}

void StoreRecord(RecordMap& map, const std::string& symbol, const SymbolCache::RecordPtr& record) {
  const auto [entry, inserted] = map.emplace(symbol, record);
  if (!inserted) boost::atomic_store(&entry->second, record);
}

}  // namespace common_api

namespace {

using common_api::FlagIsOne;
using common_api::FlagText;

// The request's symbol field holds 49 characters and its terminator.
constexpr std::size_t kSymbolFieldWidth = sizeof(tagEXCHANGE_SYMBOLDETAILS_LIST::Symbol);

tagSymbolKey KeyOf(const SymbolCache::Record& record) {
  const std::string_view flags = FlagText(record.StatusFlag);
  return {common_api::FlagAt(flags, 4) == '0' ? 1 : 2, common_api::FlagAt(flags, 1) == '0' ? 1 : 2,
          TextOf(record.Symbol)};
}

SymbolCache::RecordPtr CachedCopy(const SymbolCache::Record& record) {
  auto copy = boost::make_shared<SymbolCache::Record>(record);
  copy->TotalItem = 1;
  return copy;
}

// A code of three or more backslash-separated parts is a symbol of the exchange "NHK".
const char* ExchangeOfCode(const std::string& symbol) {
  CStringArray parts;
  return CCommData::Split(CString(symbol.c_str()), CString(u"\\"), parts) >= 3 ? "NHK" : "HKF";
}

}  // namespace

SymbolCache::SymbolCache() : tables_(std::make_unique<Tables>()) {
  tables_->underlyings.max_load_factor(common_api::kMaxLoadFactor);
  tables_->pending.max_load_factor(common_api::kMaxLoadFactor);
}

SymbolCache::~SymbolCache() = default;

// The symbol map ----------------------------------------------------------------------------

void SymbolCache::AddSymbol(const Record* record) {
  if (!record) return;
  std::lock_guard hold(tables_->symbol_lock);
  tables_->symbols.try_emplace(KeyOf(*record), *record);
}

SymbolCache::Record* SymbolCache::GetSymboldetail(tagSymbolKey key) {
  std::lock_guard hold(tables_->symbol_lock);
  const auto found = tables_->symbols.find(key);
  return found == tables_->symbols.end() ? nullptr : &found->second;
}

SymbolCache::Record* SymbolCache::findSymboldetail(std::string symbol) {
  if (Record* future = GetSymboldetail({1, 1, symbol})) return future;
  return GetSymboldetail({1, 2, std::move(symbol)});
}

// The symbol-detail cache -------------------------------------------------------------------

SymbolCache::RecordPtr SymbolCache::GetSymboldetailDB(const char* symbol) {
  if (!symbol) return RecordPtr();
  const std::string code(symbol);
  {
    std::shared_lock hold(tables_->eviction);
    if (const auto found = tables_->details->find(code); found != tables_->details->end())
      return boost::atomic_load(&found->second);
  }
  auto record = boost::make_shared<Record>();
  if (!AfxGetSqliteDB()->GetItemPtr(code, record.get())) return RecordPtr();
  record->TotalItem = 1;
  std::shared_lock hold(tables_->eviction);
  const auto [entry, inserted] = tables_->details->emplace(code, record);
  return inserted ? record : boost::atomic_load(&entry->second);
}

void SymbolCache::AddToSymbolDetailTempMap(const std::string& symbol, const Record* record) {
  if (!record) return;
  std::shared_lock hold(tables_->eviction);
  common_api::StoreRecord(*tables_->details, symbol, CachedCopy(*record));
}

void SymbolCache::MakeRoomForSymbolDetails(std::size_t records) {
  std::unique_lock hold(tables_->eviction);
  common_api::MakeRoom(*tables_->details, tables_->details->size() + records);
}

void SymbolCache::LoadSymbolDetailIntoTempMap(const std::vector<Record>& records) {
  MakeRoomForSymbolDetails(records.size());
  std::shared_lock hold(tables_->eviction);
  common_api::RecordMap& details = *tables_->details;
  const auto store = [&](std::size_t index) {
    common_api::StoreRecord(details, TextOf(records[index].Symbol), CachedCopy(records[index]));
  };
  if (records.size() == 1) {
    store(0);
    return;
  }
  common_api::ParallelChunks(tbb::blocked_range<std::size_t>(0, records.size()),
                             [&](const tbb::blocked_range<std::size_t>& range) {
                               for (std::size_t index = range.begin(); index != range.end(); ++index) store(index);
                             });
}

bool SymbolCache::UpdateSymbolDetailCache(const char* symbol) {
  if (!symbol) return true;
  std::unique_lock hold(tables_->eviction);
  tables_->details->unsafe_erase(std::string(symbol));
  return true;
}

void SymbolCache::SearchSymbolExchangeName(const CString& symbol, CString& exchange) {
  const std::string code = win32::WideToMultiByte(symbol.str(), CP_ACP);
  std::shared_lock hold(tables_->eviction);
  const auto found = tables_->details->find(code);
  if (found == tables_->details->end()) return;
  if (const RecordPtr record = boost::atomic_load(&found->second)) exchange = CString(TextOf(record->Exchange).c_str());
}

// Look-ups ----------------------------------------------------------------------------------

bool SymbolCache::GetSymbolDetailFinal(void* owner, std::string symbol, LookupCallback callback, bool call_at_once) {
  if (symbol.empty() || symbol.size() >= kSymbolFieldWidth) return false;
  if (const RecordPtr record = GetSymboldetailDB(symbol.c_str()); record && owner) {
    if (callback.empty()) return true;
    if (call_at_once) {
      callback(record.get());
      return true;
    }
    // Before the module knows its main window there is nobody to run it.
    boost::function<void()> delivery = [record, callback] { callback(record.get()); };
    if (HWND main_window = common_api::ModuleMainHWND())
      SendMessage(main_window, kWmRunUiFunction, 0, reinterpret_cast<LPARAM>(&delivery));
    return true;
  }
  bool send = false;
  {
    // A request still in flight, whose waiters were all withdrawn, answers this one too.
    std::lock_guard hold(tables_->lookup_lock);
    send = common_api::JoinOrAsk(tables_->pending, tables_->requested, symbol, {owner, std::move(callback)});
  }
  if (send) AskSymbolDetail(symbol);
  return true;
}

void SymbolCache::AskSymbolDetail(const std::string& symbol) {
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  common_api::StoreText(handle->GetData().Symbol, symbol);
  common_api::StoreText(handle->GetData().Exchange, ExchangeOfCode(symbol));
  // The cache asks for itself: no pane's safe close withdraws the request.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&SymbolCache::exchange_symboldetails_list, this, boost::placeholders::_1, symbol,
                                     boost::placeholders::_2);
  handle->Request();
}

void SymbolCache::exchange_symboldetails_list(const boost::shared_ptr<CAPITrait>& handle, std::string symbol,
                                              Reply* reply) {
  if (!boost::dynamic_pointer_cast<CAPI_exchange_symboldetails_list_field>(handle)) return;
  if (handle->m_pRspError) {
    CompleteSymbolLookup(symbol, nullptr);
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  auto* record = dynamic_cast<Record*>(handle->m_pAPIStruct);
  // A request that could not be sent ends as an error does, without a message.
  if (!record || !reply) {
    CompleteSymbolLookup(symbol, nullptr);
    return;
  }
  if (record->TotalItem > 0) AddSymbol(record);
  // The waiters are those of the code asked for, whatever spelling the reply has; the
  // handle, and with it the record, lives as long as the closure.
  *reply = [this, handle, symbol] { CompleteSymbolLookup(symbol, dynamic_cast<Record*>(handle->m_pAPIStruct)); };
}

void SymbolCache::SetSymbolDetailData(Record* record) {
  if (record) CompleteSymbolLookup(TextOf(record->Symbol), record);
}

void SymbolCache::CompleteSymbolLookup(const std::string& symbol, Record* record) {
  LookupWaiters waiters;
  {
    std::lock_guard hold(tables_->lookup_lock);
    tables_->requested.erase(symbol);
    waiters = common_api::TakeWaiters(tables_->pending, symbol, common_api::UnsafeErase());
  }
  if (record) common_api::CallWaiters(waiters, record);
}

void SymbolCache::RemoveGetSymbolDetailFinal(void* owner) {
  std::lock_guard hold(tables_->lookup_lock);
  common_api::RemoveOwnerWaiters(tables_->pending, owner, common_api::UnsafeErase());
}

bool SymbolCache::RemoveGetSymbolBatchListForClassFinal(void*) { return true; }
