// How the company position pane builds its tree: the market, group, category, class,
// expiry, side and symbol nodes with their sums, their cell texts and background colours,
// and the nodes the user opened, opened again after a refresh.
#include <iterator>
#include <set>
#include <string>

#include "monitor/company_position.h"
#include "ui/widgets/format_double_string.h"
#include "win32/window.h"

namespace {

// Between the parts of an open-node key; no class or symbol text holds it.
constexpr const char16_t* kKeyJoint = u"\x1F";

// Siblings alternate between two shades that depend on their level. At level 3 the odd shade also
// depends on whether the node has children: grey for a parent, yellow for a leaf. Levels outside 1
// to 5 keep the colour passed in.
COLORREF ChildColour(int level, bool odd, bool hasChildren, COLORREF unchanged) {
  switch (level) {
    case 1:
      return odd ? RGB(132, 154, 159) : RGB(192, 204, 207);
    case 2:
      return odd ? RGB(183, 196, 198) : RGB(225, 231, 232);
    case 3:
      if (!odd) return RGB(255, 255, 255);
      return hasChildren ? RGB(236, 239, 240) : RGB(255, 255, 153);
    case 4:
      return odd ? RGB(236, 239, 240) : RGB(255, 255, 255);
    case 5:
      return odd ? RGB(255, 255, 153) : RGB(255, 255, 255);
    default:
      return unchanged;
  }
}

CString Number(int value) { return CString(FormatIntegerToString(value, true).c_str()); }

// The open-node set's key of a market's node key, and of a group's.
CString MarketKey(bool hkf, const CString& group, const CString& key) {
  // The parts are market, group for NHK only, then node key. An empty key names the group itself,
  // and the group argument is ignored for HKF. The first three characters are thus the market,
  // which ReopenNodes relies on.
  CString joined = hkf ? u"HKF" : u"NHK";
  if (!hkf) joined += kKeyJoint + group;
  if (!key.IsEmpty()) joined += kKeyJoint + key;
  return joined;
}

}  // namespace

void CCompanyPosition::ClearTree() {
  // The items go before the totals, since each item's data holds the address of an entry in a
  // totals map. The maps are keyed by node pointers, so they cannot outlive the items either.
  m_Tree.DeleteAllItems();
  m_mapHKFKeys.clear();
  m_mapHKFTexts.clear();
  m_mapHKFTotals.clear();
  m_mapNHKTexts.clear();
  m_mapNHKTotals.clear();
  m_pHKFNode = nullptr;
  m_pNHKNode = nullptr;
  // The groups' nodes went with the tree; the groups stay.
  for (auto& [name, group] : m_mapNHKGroups) {
    group.node = nullptr;
    group.keys.clear();
  }
}

// Finds the node with this key, or inserts it, and adds the row's values to its sums. Two rows of
// one class with long quantities 3 and 5 share a class node that shows 8. Null means that the
// insert failed, and the caller must stop there.
CTreeListItem* CCompanyPosition::Step(KeyMap& keys, TextMap& texts, TotalsMap& totals, const CString& key,
                                      const CString& text, CTreeListItem* parent, CTreeListItem* place,
                                      const CompanyPositionTotals& values) {
  const auto found = keys.find(key);
  if (found != keys.end()) {
    totals[found->second].Add(values);
    return found->second;
  }
  CTreeListItem* node = m_Tree.InsertItem(text, parent, place);
  if (node == nullptr) return nullptr;
  keys[key] = node;
  // Holds the full key, not the caption, so that ExpandedKeyOf can get from a node back to its
  // key.
  texts[node] = key;
  CompanyPositionTotals& sums = totals[node];
  sums = values;
  // The tree keeps a pointer into the totals map, so the entry must stay in place as long as the
  // node exists.
  m_Tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(&sums));
  return node;
}

// Walks one row down the tree, adding its values at each level: category, class and symbol, with
// expiry and then Call or Put between class and symbol for options. NHK rows start below their
// group, HKF rows directly below the market.
void CCompanyPosition::InsertRow(bool hkf, const CompanyPositionData& row) {
  const CString category = CategoryOf(hkf, row.m_nSymbolType, row.m_nStockFlag);
  if (category.IsEmpty()) return;
  TextMap& texts = hkf ? m_mapHKFTexts : m_mapNHKTexts;
  TotalsMap& totals = hkf ? m_mapHKFTotals : m_mapNHKTotals;
  KeyMap* keys = &m_mapHKFKeys;
  CTreeListItem* parent = m_pHKFNode;
  if (!hkf) {
    const auto group = m_mapNHKGroups.find(row.m_strGroup);
    // UpdateMarket makes the group nodes beforehand; a row without one has nowhere to go.
    if (row.m_strGroup.IsEmpty() || group == m_mapNHKGroups.end() || group->second.node == nullptr) return;
    keys = &group->second.keys;
    parent = group->second.node;
    // Group nodes are not made by Step, so their sums are added here.
    totals[parent].Add(row.m_Totals);
  }
  if (parent == nullptr) return;
  const CompanyPositionTotals& values = row.m_Totals;
  // The key grows with each level, for example INDEX OPTIONS, INDEX OPTIONS_ABC, and so on down to
  // the call flag. A class found under both futures and options therefore gets two nodes with
  // separate sums.
  CString key = category;
  parent = Step(*keys, texts, totals, key, category, parent, TLI_SORT, values);
  if (parent == nullptr) return;
  // Format writes into key while reading its old text, so the old text is passed from a copy.
  key.Format(u"%s_%s", CString(key).GetString(), row.m_strClass.GetString());
  parent = Step(*keys, texts, totals, key, row.m_strClass, parent, TLI_SORT, values);
  if (parent == nullptr) return;
  if (row.m_nSymbolType == 2) {
    key.Format(u"%s_%s", CString(key).GetString(), row.m_strExpiry.GetString());
    parent = Step(*keys, texts, totals, key, row.m_strExpiry, parent, TLI_SORT, values);
    if (parent == nullptr) return;
    key.Format(u"%s_%d", CString(key).GetString(), row.m_nCallFlag);
    const bool call = row.m_nCallFlag != 0;
    // Asked before Step, which adds the key and would make each node look old.
    const bool isNew = keys->find(key) == keys->end();
    // Placed first or last instead of sorted, so Call stands above Put whichever arrives first.
    parent = Step(*keys, texts, totals, key, call ? u"Call" : u"Put", parent, call ? TLI_FIRST : TLI_LAST, values);
    if (parent == nullptr) return;
    if (isNew) parent->m_crBkColor = RGB(255, 255, 255);
  }
  // A symbol is always a node of its own.
  CTreeListItem* symbol = m_Tree.InsertItem(row.m_strSymbol, parent, TLI_SORT);
  if (symbol == nullptr) return;
  (*keys)[row.m_strSymbol] = symbol;
  texts[symbol] = row.m_strSymbol;
  CompanyPositionTotals& sums = totals[symbol];
  // A symbol's sums are its own row's values, as nothing is added to them later.
  sums = values;
  m_Tree.SetItemData(symbol, reinterpret_cast<DWORD_PTR>(&sums));
  symbol->m_crBkColor = RGB(255, 255, 255);
}

// Colours by position among the siblings, the first child being even. It has to run after the
// inserts, because a sorted insert can shift the nodes behind it.
void CCompanyPosition::SetChildColours(CTreeListItem* parent) {
  int index = 0;
  for (CTreeListItem* child = parent->GetChild(); child != nullptr; child = child->GetNextSibling(), ++index) {
    child->m_crBkColor =
        ChildColour(child->GetLevel(), index % 2 != 0, child->GetChild() != nullptr, child->m_crBkColor);
  }
}

// Writes the sums into the cells once all rows are in. The market node has no entry in the totals,
// so its children are coloured by a call of its own.
void CCompanyPosition::SetCellTexts(TotalsMap& totals, CTreeListItem* market) {
  for (auto& [node, sums] : totals) {
    m_Tree.SetItemText(node, Number(sums.prevLong), CCompanyPositionTree::kPrevLongColumn);
    m_Tree.SetItemText(node, Number(sums.prevShort), CCompanyPositionTree::kPrevShortColumn);
    m_Tree.SetItemText(node, Number(sums.prevNet), CCompanyPositionTree::kPrevNetColumn);
    m_Tree.SetItemText(node, Number(sums.longQty), CCompanyPositionTree::kLongColumn);
    m_Tree.SetItemText(node, Number(sums.shortQty), CCompanyPositionTree::kShortColumn);
    m_Tree.SetItemText(node, Number(sums.totalLong), CCompanyPositionTree::kTotalLongColumn);
    m_Tree.SetItemText(node, Number(sums.totalShort), CCompanyPositionTree::kTotalShortColumn);
    // Net is worked out from the finished sums: 12 long and 5 short give 7. The previous net is
    // instead the sum of the values delivered.
    m_Tree.SetItemText(node, Number(sums.totalLong - sums.totalShort), CCompanyPositionTree::kNetColumn);
    if (node->GetChild() != nullptr) SetChildColours(node);
  }
  SetChildColours(market);
}

// Builds one market's branch from its answer. The order matters: group nodes first, then the rows
// that need them, then texts and colours from the finished sums, and last the open nodes and the
// column widths.
void CCompanyPosition::UpdateMarket(bool hkf, const CompanyPositionRows& rows) {
  if (m_Tree.GetSafeHwnd() == nullptr) return;
  CTreeListItem* market = m_Tree.InsertItem(hkf ? u"HKF" : u"NHK", TLI_ROOT, TLI_SORT);
  if (market == nullptr) return;
  (hkf ? m_pHKFNode : m_pNHKNode) = market;
  m_Tree.Expand(market, TLE_TOGGLE);
  // Recolours the nodes under the root, as a newly sorted market can change the position of the
  // other one.
  SetChildColours(m_Tree.GetRootItem());
  // Drawing is off while the nodes go in one by one, and must be turned on again at the end,
  // followed by an Invalidate to show the result.
  m_Tree.SendMessage(WM_SETREDRAW, FALSE, 0);
  if (!hkf) {
    for (const auto& row : rows) {
      if (row->m_strGroup.IsEmpty()) continue;
      // Many rows may name the same group; they all meet in one entry, which is reset each time
      // before any node exists.
      Group& group = m_mapNHKGroups[row->m_strGroup];
      group.name = row->m_strGroup;
      group.node = nullptr;
      group.keys.clear();
    }
    // Goes through the groups of earlier answers as well, so a group that no longer has rows still
    // gets a node, with sums of zero.
    for (auto& [name, group] : m_mapNHKGroups) {
      group.node = m_Tree.InsertItem(name, market, TLI_SORT);
      if (group.node == nullptr) continue;
      CompanyPositionTotals& sums = m_mapNHKTotals[group.node];
      sums = CompanyPositionTotals{};
      m_Tree.SetItemData(group.node, reinterpret_cast<DWORD_PTR>(&sums));
    }
  }
  for (const auto& row : rows) InsertRow(hkf, *row);
  SetCellTexts(hkf ? m_mapHKFTotals : m_mapNHKTotals, market);
  // Needs the key maps that InsertRow has just filled.
  ReopenNodes(hkf);
  FitColumns();
  m_Tree.SendMessage(WM_SETREDRAW, TRUE, 0);
  m_Tree.Invalidate();
  m_bBusy = false;
}

// Gives the name under which a node's open state is remembered. The market nodes are in none of
// the maps, so they yield an empty key and are not remembered.
CString CCompanyPosition::ExpandedKeyOf(CTreeListItem* node) const {
  if (node == nullptr) return CString();
  const auto hkf = m_mapHKFTexts.find(node);
  if (hkf != m_mapHKFTexts.end()) return MarketKey(true, CString(), hkf->second);
  for (const auto& [name, group] : m_mapNHKGroups) {
    if (group.node == node) return MarketKey(false, name, CString());
  }
  const auto nhk = m_mapNHKTexts.find(node);
  if (nhk == m_mapNHKTexts.end()) return CString();
  // The node's group is its ancestor under the NHK node.
  CTreeListItem* ancestor = node;
  while (ancestor->GetParent() != nullptr && ancestor->GetParent() != m_pNHKNode) ancestor = ancestor->GetParent();
  // Two groups can hold the same node key, such as INDEX FUTURES, so the group's name, read from
  // column 0, is needed to tell them apart.
  return MarketKey(false, CString(ancestor->GetText(0)), nhk->second);
}

void CCompanyPosition::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* notice = reinterpret_cast<NMTREELIST*>(pNMHDR);
  if (pResult != nullptr) *pResult = 0;
  if (notice == nullptr || notice->pItem == nullptr) return;
  const CString key = ExpandedKeyOf(notice->pItem);
  if (key.IsEmpty()) return;
  // The notice comes after the change, so the state is the new one: set means just opened, clear
  // means just closed.
  if (notice->pItem->GetState(TLIS_EXPANDED) != 0) {
    m_setExpanded.insert(key);
  } else {
    m_setExpanded.erase(key);
  }
}

// Opens the nodes whose keys were remembered before the refresh. The node pointers are new, which
// is why the set holds texts instead of nodes.
void CCompanyPosition::ReopenNodes(bool hkf) {
  std::set<CString> found;
  const auto reopen = [this, &found](const CString& key, CTreeListItem* node) {
    if (node == nullptr || m_setExpanded.count(key) == 0) return;
    // Noted as still in use, so that the clean-up below keeps the key.
    found.insert(key);
    m_Tree.Expand(node, TLE_EXPAND);
  };
  if (hkf) {
    for (const auto& [key, node] : m_mapHKFKeys) reopen(MarketKey(true, CString(), key), node);
  } else {
    for (const auto& [name, group] : m_mapNHKGroups) {
      reopen(MarketKey(false, name, CString()), group.node);
      for (const auto& [key, node] : group.keys) reopen(MarketKey(false, name, key), node);
    }
  }
  // Keys of this market that no longer name a node are forgotten.
  const CString prefix = hkf ? u"HKF" : u"NHK";
  for (auto at = m_setExpanded.begin(); at != m_setExpanded.end();) {
    // The other market's keys are left alone, since its answer may not have come yet and its nodes
    // would be missing for that reason only.
    const bool mine = at->Left(3) == prefix;
    // Erase returns the iterator after the removed key, so the walk goes on without touching the
    // one just erased.
    at = mine && found.count(*at) == 0 ? m_setExpanded.erase(at) : std::next(at);
  }
}
