/*
 * Sorts class records into a three-level lookup: market code, then upper-case class code, then
 * category. Records enter through AddSymbolClass, which finds the market and hands them down; the
 * lookups walk the same levels and give null where an entry is missing. The maps hold the caller's
 * raw pointers, so those records must outlive the tree; only the mirrored copies made for "NHK"
 * options are owned here. Label building reads a record and the configured language and does not
 * use the maps.
 */
#include "common_api/symbol_class_tree_model.h"

#include <cctype>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "symbols/status_flag.h"
#include "torviapi/packed_fields.h"

namespace {

using Item = SymbolClass::Item;

// The detour through unsigned char is needed because std::toupper is undefined for negative
// values, which bytes above 127 become where char is signed.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string ClassCode(const Item& item) { return Upper(TextOf(item.Class)); }

bool IsNhk(const Item& item) { return Upper(TextOf(item.Exchange)) == "NHK"; }

}  // namespace

// Returns false for a null or refused record and then leaves the object as it was. A later record
// of the same category replaces the earlier pointer.
bool SymbolClass::AddClass(Item* item) {
  if (!item) return false;
  const std::string_view flags = common_api::FlagText(item->StatusFlag);
  // Only a class the server marks as not offered is refused; a shorter text is offered.
  if (flags.size() >= 5 && flags[4] == '0') return false;
  code_ = ClassCode(*item);
  const eClassCategoryType category = CCommData::JudgeClassType(flags);
  categories_[category] = item;
  // An "NHK" option class answers for calls and puts alike: its copy under the other of the
  // two categories has the call flag turned over.
  if ((category == CLASS_CATEGORY_OPTIONS_CALL || category == CLASS_CATEGORY_OPTIONS_PUT) && IsNhk(*item)) {
    auto mirror = boost::make_shared<Item>(*item);
    // Fills the gap before index 2, so that no terminator stands ahead of the turned flag: flags
    // "1" give a copy that starts "101". `flags` still views the original item, so these writes do
    // not affect the tests.
    for (std::size_t i = flags.size(); i < 2; ++i) mirror->StatusFlag[i] = '0';
    mirror->StatusFlag[2] = flags.size() > 2 && flags[2] == '1' ? '0' : '1';
    categories_[CCommData::JudgeClassType(common_api::FlagText(mirror->StatusFlag))] = mirror.get();
    // categories_ holds only the raw address; this shared pointer keeps the copy alive after
    // `mirror` goes out of scope.
    mirrors_.push_back(mirror);
  }
  return true;
}

Item* SymbolClass::GetClassItem(eClassCategoryType category) const {
  const auto found = categories_.find(category);
  return found == categories_.end() ? nullptr : found->second;
}

Item* SymbolClass::GetFirstClassItem() const { return categories_.empty() ? nullptr : categories_.begin()->second; }

// The result tells whether the class code was already known, not whether the record was taken. A
// refused first record still leaves an entry, one without categories.
bool Market::AddClass(Item* item) {
  if (!item) return false;
  if (SymbolClass* existing = GetSymbolClass(TextOf(item->Class))) {
    existing->AddClass(item);
    return true;
  }
  const std::string code = ClassCode(*item);
  SymbolClass added(code);
  added.AddClass(item);
  classes_.emplace(code, std::move(added));
  return false;
}

SymbolClass* Market::GetSymbolClass(const std::string& symbol_class) {
  const auto found = classes_.find(Upper(symbol_class));
  return found == classes_.end() ? nullptr : &found->second;
}

void CSymbolClassTreeModel::AddSymbolClass(Item* item) {
  if (!item) return;
  const std::string market = MarketClassCache::GetMarketFromClassItem(item);
  markets_.try_emplace(market, market).first->second.AddClass(item);
}

Market* CSymbolClassTreeModel::GetMarket(const std::string& market) {
  const auto found = markets_.find(market);
  return found == markets_.end() ? nullptr : &found->second;
}

// GetMarket compares its key exactly, so the market is upper-cased here; GetSymbolClass
// upper-cases the class code itself.
Item* CSymbolClassTreeModel::GetClassItem(const std::string& market, const std::string& symbol_class,
                                          eClassCategoryType category) {
  Market* found = GetMarket(Upper(market));
  SymbolClass* held = found ? found->GetSymbolClass(symbol_class) : nullptr;
  return held ? held->GetClassItem(category) : nullptr;
}

Item* CSymbolClassTreeModel::Searchclass(const std::string& symbol_class) {
  for (auto& [code, market] : markets_) {
    SymbolClass* held = market.GetSymbolClass(symbol_class);
    // A class whose records were all refused has an empty map and is passed over, so a later
    // market can still answer.
    if (held && !held->GetClassMap().empty()) return held->GetFirstClassItem();
  }
  return nullptr;
}

// The first market that knows the class code settles the answer, even when that is null for the
// category.
Item* CSymbolClassTreeModel::Searchclass(const std::string& symbol_class, eClassCategoryType category) {
  for (auto& [code, market] : markets_) {
    if (SymbolClass* held = market.GetSymbolClass(symbol_class)) return held->GetClassItem(category);
  }
  return nullptr;
}

CString CSymbolClassTreeModel::GetClassTreeItemName(const Item* item, bool with_underlying) const {
  if (!item) return CString();
  const std::string code = TextOf(item->Class);
  const CString wide_code(code.c_str());
  // A class record carries its traditional text in GBDesc and its simplified one in CDesc.
  CString description;
  switch (CConfigData::GetInstance()->GetLangue()) {
    case 0:
      break;
    case 1:
      description = CString(LoadPackedWideText(item->GBDesc, sizeof(item->GBDesc)));
      break;
    case 2:
      description = CString(LoadPackedWideText(item->CDesc, sizeof(item->CDesc)));
      break;
    default:
      description = wide_code;
      break;
  }
  // Language 0 and an empty description both end here, so class ABC is then labelled "ABC (ABC)".
  if (description.IsEmpty()) description = wide_code;
  CString name;
  if (!with_underlying) {
    name.Format(u"%s (%s)", wide_code, description);
    return name;
  }
  CString prefix;
  if (const auto* underlying = CCommData::GetInstance()->GetUnderLyingDetail(code)) {
    prefix = CString(TextOf(underlying->SymbolNo).c_str());
  }
  name.Format(u"%s %s (%s)", prefix, wide_code, description);
  return name;
}
