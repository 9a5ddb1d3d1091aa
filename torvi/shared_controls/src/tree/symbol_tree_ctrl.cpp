/*
 * Shows the symbol tree, loads symbols when a category is opened and reports picks to the parent
 * window. Double clicks and expansion both end in DbClickOrEnter, which decides by the type of the
 * item's level object. Pushed symbol lists come in through OnUpdateSymbolTree, whose closure runs
 * ReContext to refresh the categories that were already loaded. Tooltips work in two steps:
 * OnToolHitTest names the item, then OnToolTipText supplies the text.
 */
#include "shared_controls/symbol_tree_ctrl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/exception.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "win32/message_queue.h"

IMPLEMENT_DYNAMIC(CSymbolTreeCtrl, CDragEnterTree)

BEGIN_MESSAGE_MAP(CSymbolTreeCtrl, CDragEnterTree)
  ON_NOTIFY_REFLECT(NM_DBLCLK, &CSymbolTreeCtrl::OnDblClk)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &CSymbolTreeCtrl::OnItemExpanding)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CSymbolTreeCtrl::OnToolTipText)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CSymbolTreeCtrl::OnToolTipText)
END_MESSAGE_MAP()

namespace {

// Room of the tooltip's own text buffer, the terminator included.
constexpr int kTipChars = 80;

}  // namespace

// This hook runs both for a control made with Create and for one attached to a dialog through
// DDX_Control, so tooltips work either way.
void CSymbolTreeCtrl::PreSubclassWindow() {
  CDragEnterTree::PreSubclassWindow();
  EnableToolTips(TRUE);
}

int CSymbolTreeCtrl::InitData() {
  m_Builder.Reset();
  m_Builder.SetModel(&CCommData::GetInstance()->GetSymbolClassModel());
  m_Builder.SetTree(this);
  m_Builder.Build();
  return 1;
}

void CSymbolTreeCtrl::InitDataByAccountDetail() {
  InitData();
  if (!m_bUpdateTree || ContextAPIDelegate::s_ptr == nullptr) return;
  if (IBroadcastManage* broadcasts = ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()) {
    // Both the registration and the closure hold a plain this pointer, so the control must outlive
    // them.
    broadcasts->RegNewSymbolsList(this, boost::bind(&CSymbolTreeCtrl::OnUpdateSymbolTree, this, boost::placeholders::_1,
                                                    boost::placeholders::_2));
  }
}

// Null means either no item or an item without a level, such as an expiry group. The type tests
// below then answer false, because DYNAMIC_DOWNCAST accepts null.
CTreeLevle* CSymbolTreeCtrl::LevelOf(HTREEITEM item) const {
  return item != nullptr ? reinterpret_cast<CTreeLevle*>(GetItemData(item)) : nullptr;
}

CClassLevle::Item* CSymbolTreeCtrl::ClassOf(HTREEITEM item) const {
  auto* level = DYNAMIC_DOWNCAST(CClassLevle, LevelOf(item));
  return level != nullptr ? level->GetData() : nullptr;
}

bool CSymbolTreeCtrl::IsProductSelected(HTREEITEM item) {
  return DYNAMIC_DOWNCAST(CSymbolLevle, LevelOf(item)) != nullptr;
}

bool CSymbolTreeCtrl::IsUnderlyingSelected(const HTREEITEM& item) {
  return DYNAMIC_DOWNCAST(CUnderlygingLevle, LevelOf(item)) != nullptr;
}

bool CSymbolTreeCtrl::IsClassSelected(HTREEITEM item) {
  return DYNAMIC_DOWNCAST(CClassLevle, LevelOf(item)) != nullptr;
}

bool CSymbolTreeCtrl::IsEndClassTypeLevel(const HTREEITEM& item) {
  auto* level = DYNAMIC_DOWNCAST(CClassTypeLevle, LevelOf(item));
  return level != nullptr &&
         (level->IsType(CSymbolTreeBuilder::kCategoryLevel) || level->IsType(CSymbolTreeBuilder::kOptionSideLevel));
}

void CSymbolTreeCtrl::DeleteAllSubItems(HTREEITEM item) {
  if (item == nullptr) return;
  HTREEITEM child = GetChildItem(item);
  while (child != nullptr) {
    // The next sibling is fetched first, since the child's handle is invalid once it has been
    // deleted.
    HTREEITEM next = GetNextSiblingItem(child);
    DeleteAllSubItems(child);
    DeleteItem(child);
    child = next;
  }
}

void CSymbolTreeCtrl::DbClickOrEnter(const HTREEITEM& item) {
  try {
    // An item that already has children is not loaded again, because LoadSymbols would append a
    // second set.
    if (IsEndClassTypeLevel(item) && ClassOf(item) != nullptr && GetChildItem(item) == nullptr) {
      HTREEITEM target = item;
      m_Builder.LoadSymbols(target, ClassOf(item));
    } else if (IsUnderlyingSelected(item)) {
      // The underlying sits under a branch item, so its class is the grandparent.
      HTREEITEM classItem = GetParentItem(GetParentItem(item));
      CWnd* parent = GetParent();
      if (IsClassSelected(classItem) && parent != nullptr) {
        // The last argument tells the parent what the pointer is: 1 for a class record, 0 for a
        // SymbolName.
        parent->SendMessage(WM_SYMBOL_TREE_PICK, reinterpret_cast<WPARAM>(ClassOf(classItem)), 1);
      }
    } else if (IsProductSelected(item)) {
      SymbolName* name = static_cast<CSymbolLevle*>(LevelOf(item))->GetData();
      CWnd* parent = GetParent();
      if (name != nullptr && parent != nullptr) {
        parent->SendMessage(WM_SYMBOL_TREE_PICK, reinterpret_cast<WPARAM>(name), 0);
      }
    }
  } catch (CException* e) {
    // Invalid argument exceptions are dropped silently and others are shown to the user. Either
    // way the exception, caught by pointer, has to be released with Delete.
    if (!e->IsKindOf(RUNTIME_CLASS(CInvalidArgException))) e->ReportError();
    e->Delete();
  }
}

void CSymbolTreeCtrl::OnDblClk(NMHDR*, LRESULT* pResult) {
  DbClickOrEnter(GetSelectedItem());
  *pResult = 0;
}

void CSymbolTreeCtrl::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult) {
  HTREEITEM item = reinterpret_cast<NMTREEVIEWW*>(pNMHDR)->itemNew.hItem;
  *pResult = 0;
  TVITEMW children{};
  children.mask = TVIF_CHILDREN;
  children.hItem = item;
  if (GetChildItem(item) != nullptr) {
    children.cChildren = 1;
    SetItem(&children);
    return;
  }
  // Loading happens before the expansion goes on, so the new symbols appear at once. If nothing
  // was loaded, cChildren becomes 0 and the expand button disappears.
  DbClickOrEnter(item);
  children.cChildren = GetChildItem(item) != nullptr ? 1 : 0;
  SetItem(&children);
}

// Does no tree work itself, but hands ReContext back for the caller to run.
void CSymbolTreeCtrl::OnUpdateSymbolTree(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>* closure) {
  if (closure != nullptr) *closure = boost::bind(&CSymbolTreeCtrl::ReContext, this);
}

void CSymbolTreeCtrl::ReContext() {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) UpdateExpandedbranch(root);
}

void CSymbolTreeCtrl::UpdateExpandedbranch(HTREEITEM item) {
  if (IsEndClassTypeLevel(item)) {
    RespondNewSymbolList(item);
    return;
  }
  // Refreshing a category removes only items below it, so child stays valid for finding the next
  // sibling.
  for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child)) {
    UpdateExpandedbranch(child);
  }
}

void CSymbolTreeCtrl::RespondNewSymbolList(HTREEITEM item) {
  // A category without children has not been loaded or came back empty, so there is nothing to
  // replace.
  if (GetChildItem(item) == nullptr) return;
  // The state is read before the children are removed. A collapsed category is just emptied and
  // loads again when next opened, while an open one is refilled now, which works because
  // DbClickOrEnter requires it to be empty.
  const bool expanded = (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
  DeleteAllSubItems(item);
  if (!expanded) return;
  DbClickOrEnter(item);
  Expand(item, TVE_EXPAND);
}

// Only the label counts as a hit, and -1 means no tool. The item handle serves as the tool id, so
// moving to another item counts as a new tool, and the text callback leads to OnToolTipText.
INT_PTR CSymbolTreeCtrl::OnToolHitTest(CPoint point, TOOLINFOW* pTI) const {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  if (item == nullptr || (flags & TVHT_ONITEMLABEL) == 0) return -1;
  if (pTI != nullptr) {
    pTI->hwnd = m_hWnd;
    pTI->uId = reinterpret_cast<UINT_PTR>(item);
    GetItemRect(item, &pTI->rect, TRUE);
    pTI->lpszText = LPSTR_TEXTCALLBACKW;
  }
  return reinterpret_cast<INT_PTR>(item);
}

CString CSymbolTreeCtrl::ClassDescription(HTREEITEM item) const {
  const CClassLevle::Item* record = ClassOf(item);
  if (record == nullptr) return CString();
  // As the item texts read it: the traditional text in GBDesc, the simplified one in CDesc.
  switch (CConfigData::GetInstance()->GetLangue()) {
    case 1:
      return CString(record->GBDesc);
    case 2:
      return CString(record->CDesc);
    default:
      return CString(record->EDesc);
  }
}

BOOL CSymbolTreeCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* tip = reinterpret_cast<const NMTTDISPINFOW*>(pNMHDR);
  if (pNMHDR->idFrom == reinterpret_cast<UINT_PTR>(m_hWnd) && (tip->uFlags & TTF_IDISHWND) != 0) return FALSE;
  const DWORD position = GetMessagePos();
  // Screen coordinates can be negative on a monitor left of or above the primary one. The cast to
  // short keeps the sign: a low word of 0xFF9C becomes -100, not 65436.
  CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
  ScreenToClient(&point);
  HTREEITEM item = HitTest(point);
  CTreeLevle* level = LevelOf(item);
  // Expiry groups carry no level, so they get no tooltip.
  if (level == nullptr) return FALSE;
  CString text;
  if (IsEndClassTypeLevel(item) && ClassOf(item) != nullptr) {
    text = ClassDescription(item);
  } else if (IsUnderlyingSelected(item)) {
    text = ClassDescription(GetParentItem(GetParentItem(item)));
  } else if (IsProductSelected(item)) {
    if (SymbolName* name = static_cast<CSymbolLevle*>(level)->GetData()) text = name->Ename;
  } else {
    text = GetItemText(reinterpret_cast<HTREEITEM>(pNMHDR->idFrom));
  }
  if (pNMHDR->code == TTN_NEEDTEXTA) {
    auto* narrow = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    const std::string bytes = std::string(CW2A(text));
    // Text is cut to 79 units to leave room for the terminator in the structure's own buffer.
    // Using that buffer avoids handing out a pointer into the local string.
    const size_t length = std::min(bytes.size(), static_cast<size_t>(kTipChars - 1));
    std::memcpy(narrow->szText, bytes.data(), length);
    narrow->szText[length] = '\0';
    narrow->lpszText = narrow->szText;
  } else {
    auto* wide = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    const int length = std::min(text.GetLength(), kTipChars - 1);
    std::memcpy(wide->szText, text.GetString(), sizeof(WCHAR) * static_cast<size_t>(length));
    wide->szText[length] = u'\0';
    wide->lpszText = wide->szText;
  }
  *pResult = 0;
  return TRUE;
}

// Falls back to HKF when the item is neither a symbol nor an underlying, or when its code has no
// detail record.
CString CSymbolTreeCtrl::GetExchange(HTREEITEM item) const {
  CString code;
  if (auto* symbol = DYNAMIC_DOWNCAST(CSymbolLevle, LevelOf(item))) {
    if (symbol->GetData() != nullptr) code = symbol->GetData()->Symbol;
  } else if (auto* underlying = DYNAMIC_DOWNCAST(CUnderlygingLevle, LevelOf(item))) {
    if (underlying->GetData()) code = underlying->GetData()->Symbol;
  }
  CString exchange = u"HKF";
  const std::string narrow = std::string(CW2A(code));
  if (auto record = CCommData::GetInstance()->GetSymboldetailDB(narrow.c_str())) {
    exchange =
        CString(CA2W(std::string(record->Exchange, strnlen(record->Exchange, sizeof(record->Exchange))).c_str()));
  }
  return exchange;
}
