// CSymbolTreeBuilder: fills a tree control with what the signed-on account may trade, as the
// symbol pickers show it. From the data cache's market and class tree:
//
//   HKF root (13305)             only with the HKF futures (0x1) or stock option (0x2) right
//     INDEX (2323)               not with the stock option right alone
//     STOCK (2324)
//       <class>                  sorted; the first class of a product group also gets
//         UNDERLYING (2325)      its underlying (HKF classes only)
//           <underlying>
//         FUTURES (2319) / OPTIONS (2320): CALL (2321), PUT (2326) / SPREADS (2322)
//   other-markets root (13306)   only with the other markets right (0x4)
//     <market>
//       <class> ...
//
// The rights are bits of the logon account's privilege word. Categories 0-3 of a class
// belong below INDEX (or the market), 4-7 below STOCK; in the HKF market futures and spreads
// need the futures right and the stock side's options the stock option right. FUTURES,
// CALL, PUT and SPREADS show an expand button before their symbols exist: LoadSymbols adds
// them from the symbol database, options grouped by expiry (HKF weekly options by day,
// other HKF options by month, other markets by contract month) in strike order.
//
// Every item carries a level object (common_api/symbol_tree_nodes.h) as its data; the
// builder owns them until it goes, whatever the tree does with its items. ApplyLanguage
// gives every item with a level object the object's text again. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_BUILDER_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_BUILDER_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/symbol_class_tree_model.h"
#include "common_api/symbol_tree_nodes.h"
#include "mfc/tree_ctrl.h"

class CSymbolTreeBuilder {
 public:
  using ClassItem = ExchangeSymbolClassListRsp::_ItemDataStream;

  // The texts of the fixed items.
  static constexpr unsigned kHkfRootText = 13305;
  static constexpr unsigned kOtherMarketsRootText = 13306;
  static constexpr unsigned kIndexText = 2323;
  static constexpr unsigned kStockText = 2324;
  static constexpr unsigned kUnderlyingText = 2325;
  static constexpr unsigned kFuturesText = 2319;
  static constexpr unsigned kOptionsText = 2320;
  static constexpr unsigned kCallText = 2321;
  static constexpr unsigned kPutText = 2326;
  static constexpr unsigned kSpreadsText = 2322;
  // The level types: a category whose symbols load on demand, and an option side.
  static constexpr etree_Level_Type kCategoryLevel = 3;
  static constexpr etree_Level_Type kOptionSideLevel = 4;

  CSymbolTreeBuilder() = default;
  CSymbolTreeBuilder(const CSymbolTreeBuilder&) = delete;
  CSymbolTreeBuilder& operator=(const CSymbolTreeBuilder&) = delete;
  ~CSymbolTreeBuilder() = default;

  void Reset() { m_hHKFRoot = nullptr; }
  void SetModel(CSymbolClassTreeModel* model) { m_pModel = model; }
  void SetTree(CTreeCtrl* tree) { m_pTree = tree; }
  // Adds the market, class and category levels; the items already there stay.
  void Build();
  // Adds the symbols of the item's class and category below it.
  void LoadSymbols(HTREEITEM& item, ClassItem* record);
  // The language argument is not used: the level objects read the current language.
  void ApplyLanguage(int language);

 private:
  HTREEITEM Insert(const CString& text, HTREEITEM parent, HTREEITEM after, CTreeLevle* level, bool children = false,
                   int image = -1);
  HTREEITEM InsertById(unsigned id, HTREEITEM parent, etree_Level_Type type = -1);
  template <class Level>
  Level* Keep(Level* level) {
    m_levels.emplace_back(level);
    return level;
  }
  void FillMarket(Market& market, HTREEITEM indexParent, HTREEITEM stockParent);
  HTREEITEM AddClassItem(ClassItem* record, HTREEITEM parent, bool hkf, bool& underlyingAdded);
  void AddUnderlying(ClassItem* record, HTREEITEM classItem);
  HTREEITEM OptionsItem(HTREEITEM& options, HTREEITEM classItem);
  void AddSymbol(const boost::shared_ptr<SymbolName>& name, HTREEITEM parent, bool hkf);
  void ApplyLanguageBelow(HTREEITEM item);

  CSymbolClassTreeModel* m_pModel = nullptr;
  int m_nHKFFuturesRight = 1;
  int m_nHKFStockOptionRight = 1;
  int m_nOtherMarketsRight = 1;
  CTreeCtrl* m_pTree = nullptr;
  HTREEITEM m_hHKFRoot = nullptr;
  HTREEITEM m_hOtherRoot = nullptr;
  HTREEITEM m_hCurrentClass = nullptr;
  HTREEITEM m_hIndexOptions = nullptr;
  HTREEITEM m_hStockOptions = nullptr;
  std::vector<boost::shared_ptr<CTreeLevle>> m_levels;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_BUILDER_H_
