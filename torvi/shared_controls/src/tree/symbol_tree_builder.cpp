/*
 * Fills a tree control with markets, classes, option sides and symbols, limited by the account's
 * rights. Build makes the upper levels from the class model through FillMarket and AddClassItem,
 * and leaves the category items empty. LoadSymbols later fills one such item when the control asks
 * for it. Most items carry a level object in their item data, which tells the control what the
 * item is and lets ApplyLanguage fetch its text again.
 */
#include "shared_controls/symbol_tree_builder.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "module/language_text.h"

namespace {

using shared_controls::LanguageText;

constexpr char kHkf[] = "HKF";
// The narrow flag text a weekly-option test reads: at most this many bytes.
constexpr int kFlagBytes = 50;

// The record fields are fixed arrays that may be full with no terminator, so the length is capped
// at N.
template <size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

int Language() { return CConfigData::GetInstance()->GetLangue(); }

CString MarketName(ExchangeMarketListRsp::_ItemDataStream* market) {
  if (market == nullptr) return CString();
  switch (Language()) {
    // A market record carries its traditional text in GBDesc, its simplified one in CDesc.
    case 1:
      return CString(market->GBDesc);
    case 2:
      return CString(market->CDesc);
    default:
      return CString(market->EDesc);
  }
}

// "YYYY-MM" of the first six characters, or "YYYY-MM-DD" of the first eight.
CString ExpiryKey(const CString& date, bool withDay) {
  CString key = date.Left(withDay ? 8 : 6);
  key.Insert(4, u'-');
  if (withDay) key.Insert(7, u'-');
  return key;
}

}  // namespace

// The tree keeps only the raw level pointer, so the level must live as long as the item. A null
// level is allowed and marks an item with plain text. A negative image leaves the image fields
// unset.
HTREEITEM CSymbolTreeBuilder::Insert(const CString& text, HTREEITEM parent, HTREEITEM after, CTreeLevle* level,
                                     bool children, int image) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = const_cast<LPWSTR>(text.GetString());
  insert.item.lParam = reinterpret_cast<LPARAM>(level);
  // Claims children that do not exist yet, so the item shows an expand button and its symbols can
  // be loaded on first expansion.
  if (children) {
    insert.item.mask |= TVIF_CHILDREN;
    insert.item.cChildren = 1;
  }
  if (image >= 0) {
    insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
  }
  return m_pTree->InsertItem(&insert);
}

HTREEITEM CSymbolTreeBuilder::InsertById(unsigned id, HTREEITEM parent, etree_Level_Type type) {
  auto* level = Keep(new CTreeLevelByID);
  level->SetID(id);
  // A type of -1 leaves the level with the type it was constructed with.
  if (type != -1) level->SetType(type);
  return Insert(LanguageText(id), parent, TVI_LAST, level);
}

void CSymbolTreeBuilder::Build() {
  if (m_pTree == nullptr || m_pModel == nullptr) return;
  m_pTree->ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
  m_hOtherRoot = nullptr;
  CCommData* cache = CCommData::GetInstance();
  const bool expand = CConfigData::GetInstance()->IsTreeExpand() != 0;
  std::vector<Market> others;
  for (const auto& [key, value] : m_pModel->GetData()) {
    const std::string code = key;
    Market market = value;
    int other = 0;
    int futures = 0;
    int stockOptions = 0;
    // Rights are read again for each market. FillMarket depends on the two HKF members set here,
    // so they must be stored before it runs.
    cache->SetCurrentAccountPrivileges(other, futures, stockOptions);
    m_nOtherMarketsRight = other;
    m_nHKFFuturesRight = futures;
    m_nHKFStockOptionRight = stockOptions;
    if (code == kHkf) {
      if (m_nHKFFuturesRight == 0 && m_nHKFStockOptionRight == 0) continue;
      if (m_hHKFRoot == nullptr) {
        auto* level = Keep(new CTreeLevelByID);
        level->SetID(kHkfRootText);
        m_hHKFRoot = Insert(LanguageText(kHkfRootText), TVI_ROOT, TVI_LAST, level);
      }
      HTREEITEM index = nullptr;
      // With the stock option right alone there is no index branch. FillMarket then gets a null
      // index parent and skips that whole side.
      if (!(m_nHKFStockOptionRight != 0 && m_nHKFFuturesRight == 0)) index = InsertById(kIndexText, m_hHKFRoot);
      HTREEITEM stock = InsertById(kStockText, m_hHKFRoot);
      FillMarket(market, index, stock);
      if (expand) {
        m_pTree->Expand(m_hHKFRoot, TVE_EXPAND);
        if (index != nullptr) m_pTree->Expand(index, TVE_EXPAND);
        m_pTree->Expand(stock, TVE_EXPAND);
      }
    } else if (m_nOtherMarketsRight != 0) {
      // Other markets wait until the loop is over, so their root comes after the HKF root whatever
      // the order of the model's keys.
      others.push_back(market);
    }
  }
  for (Market& market : others) {
    if (m_hOtherRoot == nullptr) {
      auto* level = Keep(new CTreeLevelByID);
      level->SetID(kOtherMarketsRootText);
      level->SetType(-1);
      m_hOtherRoot = Insert(LanguageText(kOtherMarketsRootText), TVI_ROOT, TVI_LAST, level);
    }
    ExchangeMarketListRsp::_ItemDataStream* record = cache->GetMarketitem(market.code());
    CTreeLevle* level = nullptr;
    // The market code is the fallback text. Without a market record the level stays null too, so a
    // language change leaves that code in place.
    CString text = CString(CA2W(market.code().c_str()));
    if (record != nullptr) {
      auto* marketLevel = Keep(new CTreeMarketLevel);
      marketLevel->SetMarket(record);
      marketLevel->SetNameCallBack(&MarketName);
      level = marketLevel;
      const CString name = MarketName(record);
      if (!name.IsEmpty()) text = name;
    }
    FillMarket(market, Insert(text, m_hOtherRoot, TVI_LAST, level), nullptr);
  }
  if (expand && m_hOtherRoot != nullptr) m_pTree->Expand(m_hOtherRoot, TVE_EXPAND);
}

// Categories 0 to 3 belong to the index side and 4 and up to the stock side; the remainder by 4
// gives futures, call, put or spreads. Category 6, for example, is on the stock side with
// remainder 2, so it becomes a put item under that side's options. A side whose parent is null is
// left out, as the stock side is for markets other than HKF.
void CSymbolTreeBuilder::FillMarket(Market& market, HTREEITEM indexParent, HTREEITEM stockParent) {
  const bool hkf = market.code() == kHkf;
  CCommData* cache = CCommData::GetInstance();
  for (auto& [key, group] : market.GetData()) {
    HTREEITEM sideClass[2] = {nullptr, nullptr};
    m_hIndexOptions = nullptr;
    m_hStockOptions = nullptr;
    bool underlyingAdded = false;
    for (const auto& [category, record] : group.GetClassMap()) {
      if (!cache->HaveClassAllowRight(record)) continue;
      const bool stockSide = category >= 4;
      HTREEITEM parent = stockSide ? stockParent : indexParent;
      if (parent == nullptr) continue;
      HTREEITEM& classItem = sideClass[stockSide ? 1 : 0];
      // The class item is made on the first permitted record of its side, and later records of
      // that side in the group share it.
      if (classItem == nullptr) classItem = AddClassItem(record, parent, hkf, underlyingAdded);
      HTREEITEM& options = stockSide ? m_hStockOptions : m_hIndexOptions;
      const bool futuresRight = !hkf || m_nHKFFuturesRight != 0;
      const bool stockOptionRight = !hkf || m_nHKFStockOptionRight != 0;
      // The init capture of record is there because a lambda could not capture a structured
      // binding by name before C++20.
      const auto category_item = [&, &record = record](unsigned id, HTREEITEM under, etree_Level_Type type) {
        auto* level = Keep(new CClassTypeLevle);
        level->SetID(id);
        level->SetType(type);
        level->SetData(record);
        Insert(LanguageText(id), under, TVI_LAST, level, true);
      };
      switch (category % 4) {
        case 0:
          if (futuresRight) category_item(kFuturesText, classItem, kCategoryLevel);
          break;
        case 1:
        case 2:
          // Only the stock side tests the option right. Index calls and puts are added without a
          // check of the futures right.
          if (stockSide && !stockOptionRight) break;
          category_item(category % 4 == 1 ? kCallText : kPutText, OptionsItem(options, classItem), kOptionSideLevel);
          break;
        default:
          if (futuresRight) category_item(kSpreadsText, classItem, kCategoryLevel);
          break;
      }
    }
  }
}

// Made on first use, so a class without calls or puts gets no options branch. The reference stores
// the new item for the other option side to share.
HTREEITEM CSymbolTreeBuilder::OptionsItem(HTREEITEM& options, HTREEITEM classItem) {
  if (options == nullptr) options = InsertById(kOptionsText, classItem, kCategoryLevel);
  return options;
}

// underlyingAdded is shared by both sides of a group, so only the first class item made gets the
// underlying branch. TVI_SORT places classes by their text, unlike the fixed order of the
// categories below them.
HTREEITEM CSymbolTreeBuilder::AddClassItem(ClassItem* record, HTREEITEM parent, bool hkf, bool& underlyingAdded) {
  auto* level = Keep(new CClassLevle);
  level->SetData(record);
  level->SetNameCallBack(
      boost::bind(&CSymbolClassTreeModel::GetClassTreeItemNameV2, m_pModel, boost::placeholders::_1, hkf, true));
  m_hCurrentClass = Insert(m_pModel->GetClassTreeItemNameV2(record, hkf, true), parent, TVI_SORT, level);
  if (!underlyingAdded) {
    AddUnderlying(record, m_hCurrentClass);
    underlyingAdded = true;
  }
  return m_hCurrentClass;
}

// The result lies two levels below the class: class, branch, underlying. The control climbs two
// parents to get back to the class, so this depth must stay as it is.
void CSymbolTreeBuilder::AddUnderlying(ClassItem* record, HTREEITEM classItem) {
  if (TextOf(record->Exchange) != kHkf) return;
  HTREEITEM branch = InsertById(kUnderlyingText, classItem, -1);
  const CString code(CA2W(TextOf(record->Class).c_str()));
  auto name = boost::make_shared<SymbolName>();
  name->Class = code;
  name->Symbol = code;
  CString text;
  if (auto* underlying = CCommData::GetInstance()->GetUnderLyingDetail(TextOf(record->Class))) {
    text = CString(CA2W(TextOf(underlying->Underlying).c_str()));
    name->Symbol = text;
  } else {
    switch (Language()) {
      case 0:
        text = name->Ename = record->EDesc;
        break;
      case 1:
        text = name->Tname = record->GBDesc;
        break;
      case 2:
        text = name->Cname = record->CDesc;
        break;
      default:
        text = name->Tname = record->EDesc;
        break;
    }
  }
  // An empty description would leave a blank item, so the class code stands in.
  if (text.IsEmpty()) text = code;
  auto* level = Keep(new CUnderlygingLevle);
  level->SetData(name);
  Insert(text, branch, TVI_LAST, level, false, 1);
}

void CSymbolTreeBuilder::AddSymbol(const boost::shared_ptr<SymbolName>& name, HTREEITEM parent, bool hkf) {
  CString label;
  switch (Language()) {
    case 0:
      label = name->Ename;
      break;
    case 1:
      label = name->Tname;
      break;
    case 2:
      label = name->Cname;
      break;
    default:
      label = name->Symbol;
      break;
  }
  if (label.IsEmpty()) label = name->Symbol;
  CString text = label;
  // HKF symbols show the code before the name. With no name in the current language the code fills
  // both places, as in "HSIZ4 (HSIZ4)".
  if (hkf) {
    text = name->Symbol;
    text.AppendFormat(u" (%s)", label.GetString());
  }
  auto* level = Keep(new CSymbolLevle);
  level->SetData(name);
  level->SetHKMarket(hkf);
  Insert(text, parent, TVI_LAST, level, false, 1);
}

// Appends without looking for existing children, so the caller must make sure that item is empty,
// or its symbols appear twice.
void CSymbolTreeBuilder::LoadSymbols(HTREEITEM& item, ClassItem* record) {
  if (m_pTree == nullptr || record == nullptr || item == nullptr) return;
  CCommData* cache = CCommData::GetInstance();
  const std::string market = CCommData::GetMarketFromClassItem(record);
  const std::string symbolClass = TextOf(record->Class);
  const std::string flags = TextOf(record->StatusFlag);
  const CString allow =
      cache->GetClassAllowFlag(MarketClasslevelKey{market, symbolClass, CCommData::JudgeAllowClassType(flags)});
  CSymbolDetailDataBase::SymbolNames names =
      CSymbolDetailDataBase::GetInstance()->GetSymbolNames(market, symbolClass, flags, allow);
  const bool hkf = market == kHkf;
  const int category = CCommData::JudgeClassType(flags);
  // These four are the call and put categories of both sides, which are grouped by expiry below.
  // Other categories are listed flat.
  if (category != 1 && category != 2 && category != 5 && category != 6) {
    for (const auto& name : names) AddSymbol(name, item, hkf);
    return;
  }
  // Sorting by strike before grouping leaves each expiry group in strike order, since members are
  // appended in turn. Equal strikes keep the order the database gave.
  std::stable_sort(names.begin(), names.end(),
                   [](const auto& a, const auto& b) { return a->StrikePrice < b->StrikePrice; });
  // Ordinal order of the keys, as the map's compare of wide strings gives it.
  std::map<std::u16string, std::vector<boost::shared_ptr<SymbolName>>> groups;
  for (const auto& name : names) {
    CString key;
    if (!hkf) {
      key = ExpiryKey(name->ContractTradeDate, false);
    } else {
      char status[kFlagBytes + 1] = {};
      // At most 50 bytes go into a zeroed buffer of 51, so a terminator remains even when the flag
      // text is cut.
      std::strncpy(status, std::string(CW2A(name->StatusFlag)).c_str(), kFlagBytes);
      key = ExpiryKey(name->ExpiryDate, CCommData::IsHKFWeeklyOptions(status));
    }
    groups[std::u16string(key.GetString())].push_back(name);
  }
  for (const auto& [key, members] : groups) {
    // Expiry groups have no level object: a date needs no translation, and ApplyLanguageBelow
    // passes over the text while still visiting the symbols below.
    HTREEITEM group = Insert(CString(key.c_str()), item, TVI_LAST, nullptr);
    for (const auto& name : members) AddSymbol(name, group, hkf);
  }
}

void CSymbolTreeBuilder::ApplyLanguageBelow(HTREEITEM item) {
  if (auto* level = reinterpret_cast<CTreeLevle*>(m_pTree->GetItemData(item))) {
    m_pTree->SetItemText(item, level->GetNameText());
  }
  for (HTREEITEM child = m_pTree->GetChildItem(item); child != nullptr; child = m_pTree->GetNextSiblingItem(child)) {
    ApplyLanguageBelow(child);
  }
}

void CSymbolTreeBuilder::ApplyLanguage(int) {
  if (m_pTree == nullptr) return;
  HTREEITEM root = m_pTree->GetRootItem();
  // Two roots are enough, because Build makes at most the HKF root and the one for other markets.
  for (int i = 0; i < 2 && root != nullptr; ++i, root = m_pTree->GetNextSiblingItem(root)) ApplyLanguageBelow(root);
}
