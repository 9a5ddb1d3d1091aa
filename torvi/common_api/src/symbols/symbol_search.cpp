// The search list, the symbol search, the underlyings and an option's underlying future.
#include <atomic>
#include <cctype>

#include "common_api/comm_data.h"
#include "common_api/symbol_cache.h"
#include "symbols/class_month_permission.h"
#include "symbols/status_flag.h"
#include "symbols/symbol_cache_tables.h"
#include "torviapi/packed_fields.h"

namespace {

using common_api::FlagAt;
using common_api::FlagIsOne;
using common_api::FlagText;

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Upper(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}

// Whether `code` holds `upper_text` (already upper case) in any letter case.
bool ContainsFolded(const std::string& code, const std::string& upper_text) {
  if (upper_text.size() > code.size()) return false;
  for (std::size_t start = 0; start + upper_text.size() <= code.size(); ++start) {
    std::size_t matched = 0;
    while (matched < upper_text.size() && Upper(code[start + matched]) == upper_text[matched]) ++matched;
    if (matched == upper_text.size()) return true;
  }
  return false;
}

// Whether a cached symbol belongs in the search list of an account with these privileges.
bool Searchable(const SymbolCache::Record& record, int hkf_futures, int global_futures) {
  const std::string_view flags = FlagText(record.StatusFlag);
  if (FlagAt(flags, 1) != '0') return false;
  if (FlagIsOne(flags, 2) && FlagIsOne(flags, 20)) return false;
  const std::string exchange = TextOf(record.Exchange);
  const bool market_allowed = (exchange == "HKF" && hkf_futures) || (exchange == "NHK" && global_futures);
  return market_allowed && common_api::ClassAllowsExpiryMonth(record);
}

}  // namespace

void SymbolCache::PrepareListForSymbolSearch() {
  int global_futures = 0;
  int hkf_futures = 0;
  int stock_options = 0;
  CCommData::GetInstance()->SetCurrentAccountPrivileges(global_futures, hkf_futures, stock_options);
  std::unique_ptr<common_api::RecordMap> list;
  {
    std::shared_lock hold(tables_->eviction);
    // Room for all the new list can hold, so that filling it does not grow it step by step.
    list = common_api::MakeRecordMap(tables_->search_list->size() + tables_->details->size());
    // A new list keeps what the old one held: preparing again adds and refreshes only.
    common_api::ScanRecords(*tables_->search_list, [&](const std::string& symbol, const RecordPtr& record) {
      common_api::StoreRecord(*list, symbol, record);
      return false;
    });
    common_api::ScanRecords(*tables_->details, [&](const std::string& symbol, const RecordPtr& record) {
      if (record && Searchable(*record, hkf_futures, global_futures)) common_api::StoreRecord(*list, symbol, record);
      return false;
    });
  }
  {
    std::unique_lock hold(tables_->eviction);
    tables_->search_list.swap(list);
  }
}

void SymbolCache::ForgetSymbolSearchList() {
  auto empty = common_api::MakeRecordMap();
  std::unique_lock hold(tables_->eviction);
  tables_->search_list.swap(empty);
}

void SymbolCache::SymbolContains(bool, const std::string& text, int limit, bool use_search_list,
                                 SymbolDetailMap& result) {
  const std::string wanted = Upper(text);
  std::atomic<long> held(static_cast<long>(result.size()));
  common_api::RecordMap found;
  {
    std::shared_lock hold(tables_->eviction);
    const common_api::RecordMap& source = use_search_list ? *tables_->search_list : *tables_->details;
    common_api::ScanRecords(source, [&](const std::string& symbol, const RecordPtr& record) {
      if (!record || !ContainsFolded(symbol, wanted)) return false;
      const bool added = found.emplace(symbol, record).second && !result.count(symbol);
      return added && ++held > limit;
    });
  }
  for (const auto& [symbol, record] : found) result[symbol] = record;
}

void SymbolCache::AddUnderLying(const UnderlyingItem* item) {
  if (item) tables_->underlyings.emplace(TextOf(item->Underlying), *item);
}

SymbolCache::UnderlyingItem* SymbolCache::GetUnderLyingDetail(std::string name) {
  const auto found = tables_->underlyings.find(Upper(std::move(name)));
  return found == tables_->underlyings.end() ? nullptr : &found->second;
}

SymbolCache::UnderlyingItem* SymbolCache::GetUnderlyingBySymbolNo(const std::string& symbol_no) {
  for (auto& [name, item] : tables_->underlyings) {
    if (item.DefaultValue && TextOf(item.SymbolNo) == symbol_no) return &item;
  }
  return nullptr;
}

bool SymbolCache::GetUnderlyingSymbol(std::string exchange, std::string symbol_class, std::string status_flags,
                                      std::string expiry_date, Record& result) {
  if (status_flags.size() >= 2 && !(status_flags[0] == '1' && status_flags[1] == '0')) return false;
  std::erase(expiry_date, '-');
  const std::string month = expiry_date.substr(0, 6);
  const std::string settle_class = CCommData::GetInstance()->GetSettleSymbolClass(symbol_class);
  std::mutex match_lock;
  RecordPtr match;
  {
    std::shared_lock hold(tables_->eviction);
    common_api::ScanRecords(*tables_->details, [&](const std::string&, const RecordPtr& record) {
      if (!record || TextOf(record->Exchange) != exchange) return false;
      const std::string record_class = TextOf(record->Class);
      if (record_class != symbol_class && (settle_class.empty() || record_class != settle_class)) return false;
      const std::string_view flags = FlagText(record->StatusFlag);
      if (TextOf(record->ExpiryDate).substr(0, 6) != month || FlagAt(flags, 1) != '0' || FlagAt(flags, 2) != '0')
        return false;
      std::lock_guard hold_match(match_lock);
      if (!match) match = record;
      return true;
    });
  }
  if (!match) return false;
  result = *match;
  return true;
}
