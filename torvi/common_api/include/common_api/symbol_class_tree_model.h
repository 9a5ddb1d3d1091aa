// CSymbolClassTreeModel: the markets of the symbol classes, each with its classes, each with
// one class item per category (eClassCategoryType), as the symbol trees show them.
//
// A market is found by its exact code, the code of a class item's market (its Market, or its
// Exchange when Market is empty); classes are kept under their upper-case codes. The items
// are not owned: they belong to the data cache, which keeps them for the process's life;
// the only items a class owns are the mirror copies it makes for the exchange "NHK", whose
// option classes answer under both the call and the put category. A copy of the model
// duplicates its maps and shares the items.
//
// Not guarded: the data cache fills its model once after sign-on and readers use it after.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_TREE_MODEL_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_TREE_MODEL_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/symbol_class_keys.h"
#include "mfc/c_string.h"
#include "torviapi/replies/symbol_reference_replies.h"

class SymbolClass {
 public:
  using Item = ExchangeSymbolClassListRsp::_ItemDataStream;

  explicit SymbolClass(std::string code = std::string()) : code_(std::move(code)) {}

  // Files the item under its category, replacing an earlier item of it. False, and nothing
  // changed, for a null item or one whose fifth flag is '0' (not offered).
  bool AddClass(Item* item);
  // Null when the class has no item of that category.
  Item* GetClassItem(eClassCategoryType category) const;
  // The item of the lowest category held; null when there is none.
  Item* GetFirstClassItem() const;
  const std::map<eClassCategoryType, Item*>& GetClassMap() const { return categories_; }
  const std::string& code() const { return code_; }

 private:
  std::string code_;
  std::map<eClassCategoryType, Item*> categories_;
  std::vector<boost::shared_ptr<Item>> mirrors_;
};

class Market {
 public:
  using Item = SymbolClass::Item;

  explicit Market(std::string code = std::string()) : code_(std::move(code)) {}

  // Adds the item to its class (made when it is new). True when the class was there before;
  // a new class stays in the market even when its first item was refused.
  bool AddClass(Item* item);
  // The class of `symbol_class` in any letter case; null when there is none.
  SymbolClass* GetSymbolClass(const std::string& symbol_class);
  // True when the market holds a class, empty ones included.
  bool HaveRight() const { return !classes_.empty(); }
  std::map<std::string, SymbolClass>& GetData() { return classes_; }
  const std::string& code() const { return code_; }

 private:
  std::string code_;
  std::map<std::string, SymbolClass> classes_;
};

class CSymbolClassTreeModel {
 public:
  using Item = SymbolClass::Item;

  void AddSymbolClass(Item* item);
  // The market of exactly `market`; null when there is none.
  Market* GetMarket(const std::string& market);
  // The item of a category of a class of a market (the market code in any letter case).
  Item* GetClassItem(const std::string& market, const std::string& symbol_class, eClassCategoryType category);
  // The first item of the first class of that code, in market code order, that holds one.
  Item* Searchclass(const std::string& symbol_class);
  // The item of `category` of the class in the first market, in code order, that holds the
  // class; null when that class lacks the category.
  Item* Searchclass(const std::string& symbol_class, eClassCategoryType category);
  // "code (description)" in the user-interface language: the code for English, GBDesc for
  // traditional and CDesc for simplified Chinese (the code when that text is empty); with
  // `with_underlying`, prefixed by the class's underlying symbol number and a space.
  CString GetClassTreeItemName(const Item* item, bool with_underlying) const;
  CString GetClassTreeItemNameV2(const Item* item, bool with_underlying, bool also) const {
    return GetClassTreeItemName(item, with_underlying && also);
  }
  std::map<std::string, Market>& GetData() { return markets_; }

 private:
  std::map<std::string, Market> markets_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_TREE_MODEL_H_
