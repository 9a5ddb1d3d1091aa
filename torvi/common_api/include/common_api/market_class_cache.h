// MarketClassCache: the markets, symbol classes, class allow list and settle classes the
// trade server lists after sign-on, and the rules built on them, as the data cache
// (CCommData) holds them for the whole process.
//
// The post-logon loader adds the items of its replies; pane libraries, the symbol database
// queries and the symbol trees read them. Entries are never removed, so item pointers handed
// out stay valid as long as the cache; only the allow list, which is the user's, goes when a
// new sign-on starts (ClearClassLevels). A market item is replaced by a later one of the same
// market; the market-class table, the class map and the allow list keep the first item of a
// key; a class's category slot in the tree takes the latest.
//
// Threads: adding and looking up may happen on any thread; one lock guards the tables
// (shared for look-ups). The tree handed out by GetSymbolClassModel is read without it,
// after the loading.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_CLASS_CACHE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_CLASS_CACHE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/symbol_class_keys.h"
#include "common_api/symbol_class_tree_model.h"
#include "mfc/c_string.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/symbol_reference_replies.h"

class MarketClassCache {
 public:
  using MarketItem = ExchangeMarketListRsp::_ItemDataStream;
  using ClassItem = ExchangeSymbolClassListRsp::_ItemDataStream;
  using AllowItem = SymbolClassAllowListRsp::_ItemDataStream;
  using BatchItem = tagEXCHANGE_SYMBOLS_BATCHLIST_RSP::_ItemDataStream;

  MarketClassCache();
  MarketClassCache(const MarketClassCache&) = delete;
  MarketClassCache& operator=(const MarketClassCache&) = delete;
  ~MarketClassCache();

  // Markets, by exact market code.
  void AddExchangeMarket(const MarketItem* item);
  MarketItem* GetMarketitem(const std::string& market);

  // Classes: the item store, the tree, the market-class table (keyed by exchange and
  // class, the market standing in for the exchange "NHK") and the class map.
  void AddSymbolClass(const ClassItem* item);
  ClassItem* GetClassItemFromMarket(const MarketClassKey& key);
  // The class of the market "HKF"; else the first of that exact code in key order.
  ClassItem* GetMarketClassItem(const CString& symbol_class);
  // The item's Market, or its Exchange when Market is empty.
  static std::string GetMarketFromClassItem(const ClassItem* item);
  ClassItem* GetSymbolClass(const tagSymbolClassKey& key);
  ClassItem* GetClassItem(const std::string& market, const std::string& symbol_class, eClassCategoryType category);
  CSymbolClassTreeModel& GetSymbolClassModel() { return tree_; }

  // Kinds read from flag texts (the allow types look at their first 8 characters only).
  static eClassCategoryType JudgeClassType(std::string_view status_flag);
  static eSymbol_Class_Allow_Type JudgeAllowClassType(std::string_view status_flag);
  static eSymbol_Class_Allow_Type JudgeAllowSymboleType(std::string_view status_flag);

  // The class allow list. GetClassAllowFlag gives twelve '1' (every month allowed) for the
  // market "HKF" and for a listed key, otherwise twelve '0'.
  void AddClassLevel(const AllowItem* item);
  AllowItem* GetClassLevelItem(const MarketClasslevelKey& key);
  AllowItem* GetClassLevelItem(const WCHAR* market, const WCHAR* symbol_class, eSymbol_Class_Allow_Type type);
  CString GetClassAllowFlag(const MarketClasslevelKey& key);
  // A new sign-on: forgets the allow list, which the next sign-on lists for its own user.
  void ClearClassLevels();
  CString GetClassAllowFlag(const WCHAR* market, const WCHAR* symbol_class, eSymbol_Class_Allow_Type type);
  bool HaveClassAllowRight(const std::string& market, const std::string& symbol_class, std::string_view status_flag);
  bool HaveClassAllowRight(const ClassItem* item);

  // Settle classes: a class and the class it settles into physically (the last pair for a
  // class wins). CheckSymbolClass(a, b): a is b or b's settle class.
  void AddSettleSymbolClass(const std::string& symbol_class, const std::string& settle_class);
  std::string GetSettleSymbolClass(const std::string& symbol_class);
  bool CheckSymbolClass(const std::string& symbol_class, const std::string& other);

  // The batch lists of the class entries: nothing in this system fills them, so every
  // look-up finds nothing. ClearSymbolmap frees the class entries; always 1.
  BatchItem* GetSymbolBatch(const tagSymbolClassKey& key, const std::string& symbol);
  int ClearSymbolmap();

 private:
  struct Tables;

  CSymbolClassTreeModel tree_;
  std::unique_ptr<Tables> tables_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_CLASS_CACHE_H_
