/*
 * Holds the markets, symbol classes, allowed class levels and settlement classes in memory and
 * answers lookups and permission questions from them. The Add methods copy each item in under an
 * exclusive lock; most lookups take a shared lock and return a pointer to the stored item, or
 * null. A permission question turns status flags into an allow type, joins it with market and
 * class into a key, and asks whether a class level is stored under it. The class map has its own
 * mutex, and no method here holds both locks at once.
 */
#include "common_api/market_class_cache.h"

#include <mutex>
#include <shared_mutex>

#include <boost/make_shared.hpp>

#include "symbols/status_flag.h"
#include "torviapi/packed_fields.h"
#include "win32/code_page.h"

namespace {

using common_api::FlagIsOne;
using common_api::FlagText;

constexpr char kHkfMarket[] = "HKF";
constexpr char16_t kAllMonths[] = u"111111111111";
constexpr char16_t kNoMonth[] = u"000000000000";

std::string AnsiText(const WCHAR* text) { return text ? win32::WideToMultiByte(text, CP_ACP) : std::string(); }

eSymbol_Class_Allow_Type AllowType(bool a, bool b) {
  if (a) return b ? SYMBOL_CLASS_ALLOW_A_AND_B : SYMBOL_CLASS_ALLOW_A;
  return b ? SYMBOL_CLASS_ALLOW_B : SYMBOL_CLASS_ALLOW_PLAIN;
}

}  // namespace

// A class of the class map: its item and its batch list, which nothing fills.
struct ClassEntry {
  MarketClassCache::ClassItem item;
  std::map<std::string, MarketClassCache::BatchItem> batch;
};

struct MarketClassCache::Tables {
  std::shared_mutex lock;
  std::map<std::string, MarketItem> markets;
  // The key's ordering ignores ASCII case, so classes differing only in case share one entry.
  std::map<MarketClassKey, ClassItem> market_classes;
  // Every class item received, in arrival order: what the tree points to.
  std::vector<boost::shared_ptr<ClassItem>> class_items;
  std::map<MarketClasslevelKey, AllowItem> class_levels;
  std::map<std::string, std::string> settle_classes;
  // The class map has a lock of its own, as the symbol map beside it.
  std::mutex class_map_lock;
  std::map<tagSymbolClassKey, std::unique_ptr<ClassEntry>> class_map;
};

MarketClassCache::MarketClassCache() : tables_(std::make_unique<Tables>()) {}

MarketClassCache::~MarketClassCache() = default;

void MarketClassCache::AddExchangeMarket(const MarketItem* item) {
  if (!item) return;
  std::unique_lock hold(tables_->lock);
  tables_->markets[TextOf(item->Market)] = *item;
}

// The pointer outlives the lock because map nodes do not move and no method here erases a market.
// A later AddExchangeMarket for the same market overwrites the item it points to.
MarketClassCache::MarketItem* MarketClassCache::GetMarketitem(const std::string& market) {
  std::shared_lock hold(tables_->lock);
  const auto found = tables_->markets.find(market);
  return found == tables_->markets.end() ? nullptr : &found->second;
}

// Each item goes to the tree, but the two maps keep the first item to arrive under a key and
// ignore later ones.
void MarketClassCache::AddSymbolClass(const ClassItem* item) {
  if (!item) return;
  const std::string code = TextOf(item->Class);
  const std::string exchange = TextOf(item->Exchange);
  {
    std::unique_lock hold(tables_->lock);
    auto stored = boost::make_shared<ClassItem>(*item);
    tables_->class_items.push_back(stored);
    // The tree receives a raw pointer. The shared pointer in class_items keeps the item alive at a
    // fixed address even when the vector grows.
    tree_.AddSymbolClass(stored.get());
    // Classes are filed under their exchange, except those of NHK, which are filed under the
    // item's Market.
    const MarketClassKey key{exchange == "NHK" ? TextOf(item->Market) : exchange, code};
    tables_->market_classes.try_emplace(key, *item);
  }
  // The key's second number is 1 when the status flags begin with "0" and 2 otherwise, which
  // includes empty flags.
  const tagSymbolClassKey key{1, FlagText(item->StatusFlag).substr(0, 1) == "0" ? 1 : 2, code};
  std::lock_guard hold(tables_->class_map_lock);
  if (!tables_->class_map.count(key))
    tables_->class_map.emplace(key, std::make_unique<ClassEntry>(ClassEntry{*item, {}}));
}

MarketClassCache::ClassItem* MarketClassCache::GetClassItemFromMarket(const MarketClassKey& key) {
  std::shared_lock hold(tables_->lock);
  const auto found = tables_->market_classes.find(key);
  return found == tables_->market_classes.end() ? nullptr : &found->second;
}

// HKF is tried first, so a class listed there wins over the same code elsewhere. Otherwise the
// scan returns the first match in key order, that is, from the lowest market name. The scan
// compares case exactly, while the HKF lookup ignores ASCII case.
MarketClassCache::ClassItem* MarketClassCache::GetMarketClassItem(const CString& symbol_class) {
  const std::string code = AnsiText(symbol_class.GetString());
  std::shared_lock hold(tables_->lock);
  auto& classes = tables_->market_classes;
  if (const auto found = classes.find(MarketClassKey{kHkfMarket, code}); found != classes.end()) return &found->second;
  for (auto& [key, item] : classes) {
    if (TextOf(item.Class) == code) return &item;
  }
  return nullptr;
}

std::string MarketClassCache::GetMarketFromClassItem(const ClassItem* item) {
  if (!item) return std::string();
  const std::string market = TextOf(item->Market);
  return market.empty() ? TextOf(item->Exchange) : market;
}

MarketClassCache::ClassItem* MarketClassCache::GetSymbolClass(const tagSymbolClassKey& key) {
  std::lock_guard hold(tables_->class_map_lock);
  const auto found = tables_->class_map.find(key);
  return found == tables_->class_map.end() ? nullptr : &found->second->item;
}

MarketClassCache::ClassItem* MarketClassCache::GetClassItem(const std::string& market, const std::string& symbol_class,
                                                            eClassCategoryType category) {
  std::shared_lock hold(tables_->lock);
  return tree_.GetClassItem(market, symbol_class, category);
}

// Builds a category from 0 to 7, so the enum's numbers must keep this layout. Flag 2 adds 4. Flag
// 4 adds 3 and outranks flag 1, which adds 1 with flag 3 and 2 without it; flag 3 alone adds
// nothing. With flags 1 and 2 set and the others clear, the result is 4 + 2 = 6.
eClassCategoryType MarketClassCache::JudgeClassType(std::string_view status_flag) {
  int category = FlagIsOne(status_flag, 2) ? 4 : 0;
  if (FlagIsOne(status_flag, 4)) {
    category += 3;
  } else if (FlagIsOne(status_flag, 1)) {
    category += FlagIsOne(status_flag, 3) ? 1 : 2;
  }
  return static_cast<eClassCategoryType>(category);
}

eSymbol_Class_Allow_Type MarketClassCache::JudgeAllowClassType(std::string_view status_flag) {
  const std::string_view head = status_flag.substr(0, 8);
  return AllowType(FlagIsOne(head, 1), FlagIsOne(head, 4));
}

// Differs from JudgeAllowClassType in taking the B half from flag 2 instead of flag 4.
eSymbol_Class_Allow_Type MarketClassCache::JudgeAllowSymboleType(std::string_view status_flag) {
  const std::string_view head = status_flag.substr(0, 8);
  return AllowType(FlagIsOne(head, 1), FlagIsOne(head, 2));
}

// Pointers returned earlier by GetClassLevelItem dangle after this call.
void MarketClassCache::ClearClassLevels() {
  std::unique_lock hold(tables_->lock);
  tables_->class_levels.clear();
}

void MarketClassCache::AddClassLevel(const AllowItem* item) {
  if (!item) return;
  std::string market = TextOf(item->Market);
  // The same fallback from market to exchange as in GetMarketFromClassItem; the two must agree, or
  // HaveClassAllowRight would look under a different key.
  if (market.empty()) market = TextOf(item->Exchange);
  const MarketClasslevelKey key{market, TextOf(item->SymbolClass),
                                static_cast<eSymbol_Class_Allow_Type>(LoadPacked(*item, &AllowItem::SymbolType))};
  std::unique_lock hold(tables_->lock);
  // The first item for a key stays, so replacing the levels needs ClearClassLevels beforehand.
  tables_->class_levels.try_emplace(key, *item);
}

MarketClassCache::AllowItem* MarketClassCache::GetClassLevelItem(const MarketClasslevelKey& key) {
  std::shared_lock hold(tables_->lock);
  const auto found = tables_->class_levels.find(key);
  return found == tables_->class_levels.end() ? nullptr : &found->second;
}

MarketClassCache::AllowItem* MarketClassCache::GetClassLevelItem(const WCHAR* market, const WCHAR* symbol_class,
                                                                 eSymbol_Class_Allow_Type type) {
  return GetClassLevelItem(MarketClasslevelKey{AnsiText(market), AnsiText(symbol_class), type});
}

CString MarketClassCache::GetClassAllowFlag(const MarketClasslevelKey& key) {
  // The answer is all or nothing: the stored item's contents are not consulted, only its presence.
  // HKF gets all months even with no level stored.
  if (key.market == kHkfMarket || GetClassLevelItem(key)) return CString(kAllMonths);
  return CString(kNoMonth);
}

CString MarketClassCache::GetClassAllowFlag(const WCHAR* market, const WCHAR* symbol_class,
                                            eSymbol_Class_Allow_Type type) {
  return GetClassAllowFlag(MarketClasslevelKey{AnsiText(market), AnsiText(symbol_class), type});
}

bool MarketClassCache::HaveClassAllowRight(const std::string& market, const std::string& symbol_class,
                                           std::string_view status_flag) {
  return GetClassAllowFlag(MarketClasslevelKey{market, symbol_class, JudgeAllowClassType(status_flag)}) !=
         CString(kNoMonth);
}

bool MarketClassCache::HaveClassAllowRight(const ClassItem* item) {
  if (!item) return false;
  return HaveClassAllowRight(GetMarketFromClassItem(item), TextOf(item->Class), FlagText(item->StatusFlag));
}

void MarketClassCache::AddSettleSymbolClass(const std::string& symbol_class, const std::string& settle_class) {
  if (symbol_class.empty() || settle_class.empty()) return;
  std::unique_lock hold(tables_->lock);
  tables_->settle_classes[symbol_class] = settle_class;
}

std::string MarketClassCache::GetSettleSymbolClass(const std::string& symbol_class) {
  std::shared_lock hold(tables_->lock);
  const auto found = tables_->settle_classes.find(symbol_class);
  return found == tables_->settle_classes.end() ? std::string() : found->second;
}

// The test is one-way. After AddSettleSymbolClass("X", "Y"), CheckSymbolClass("Y", "X") is true
// but CheckSymbolClass("X", "Y") is false, unless Y was given X as its own settlement class.
bool MarketClassCache::CheckSymbolClass(const std::string& symbol_class, const std::string& other) {
  if (symbol_class == other) return true;
  const std::string settle = GetSettleSymbolClass(other);
  // An unknown class yields an empty text, which must not match an empty symbol_class.
  return !settle.empty() && symbol_class == settle;
}

MarketClassCache::BatchItem* MarketClassCache::GetSymbolBatch(const tagSymbolClassKey& key, const std::string& symbol) {
  std::lock_guard hold(tables_->class_map_lock);
  const auto entry = tables_->class_map.find(key);
  if (entry == tables_->class_map.end()) return nullptr;
  const auto found = entry->second->batch.find(symbol);
  return found == entry->second->batch.end() ? nullptr : &found->second;
}

// Destroys the items GetSymbolClass returned earlier. The market classes and the tree keep theirs,
// and the next AddSymbolClass for a key fills the class map again.
int MarketClassCache::ClearSymbolmap() {
  std::lock_guard hold(tables_->class_map_lock);
  tables_->class_map.clear();
  return 1;
}
