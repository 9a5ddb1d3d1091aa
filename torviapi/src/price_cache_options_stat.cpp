#include "torviapi/price_cache_options_stat.h"

#include <cstring>

#include <boost/make_shared.hpp>
#include <boost/unordered_map.hpp>

#include "base/lock.h"

namespace {

// The first prime not below it is the map's starting bucket count.
constexpr size_t kOptionsStatBuckets = 5000;

template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

}  // namespace

struct CSymbolPriceOptionsStat::Map {
  Map() : records(kOptionsStatBuckets) { records.max_load_factor(1.0f); }

  base::Lock lock;
  boost::unordered_map<std::string, boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>> records;
};

CSymbolPriceOptionsStat::CSymbolPriceOptionsStat() : map_(std::make_unique<Map>()) {}
CSymbolPriceOptionsStat::~CSymbolPriceOptionsStat() = default;

// static
CSymbolPriceOptionsStat* CSymbolPriceOptionsStat::GetInstance() {
  static CSymbolPriceOptionsStat instance;
  return &instance;
}

// static
std::string CSymbolPriceOptionsStat::OptionsStatKey(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& record) {
  std::string key(FieldText(record.BroadcastSymbol));
  key += FieldText(record.Month);
  key += FieldText(record.Options);
  return key;
}

void CSymbolPriceOptionsStat::UpdateOptionsStat(boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> record) {
  if (!record || record->Count <= 0) return;
  std::string key = OptionsStatKey(*record);
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> replaced;
  {
    base::AutoLock hold(map_->lock);
    boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>& slot = map_->records[std::move(key)];
    replaced.swap(slot);
    slot = std::move(record);
  }
  // `replaced`, possibly the last holder of the old record and its rows, goes here, unlocked.
}

void CSymbolPriceOptionsStat::GetOptionsStatPtr(const std::string& key,
                                                boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>& record) {
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> stored;
  {
    base::AutoLock hold(map_->lock);
    const auto found = map_->records.find(key);
    if (found == map_->records.end()) return;
    stored = found->second;
  }
  record = boost::make_shared<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>(*stored);
}
