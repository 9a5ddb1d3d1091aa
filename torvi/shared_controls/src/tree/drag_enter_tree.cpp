/*
 * Lets a tree start drags and take drops, and leaves their meaning to its parent window. Messages
 * from the drop target are unpacked and passed to the OnTree methods, which tell the parent which
 * item is under the pointer and that a drop took place.
 */
#include "shared_controls/drag_enter_tree.h"

#include "mfc/message_map.h"
#include "win32/message_queue.h"

IMPLEMENT_DYNAMIC(CDragEnterTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CDragEnterTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, &CDragEnterTree::OnBeginDrag)
  ON_MESSAGE(WM_OLE_DRAG_OVER, &CDragEnterTree::OnOleDragOver)
  ON_MESSAGE(WM_OLE_DROP, &CDragEnterTree::OnOleDrop)
  ON_MESSAGE(WM_OLE_DROP_EX, &CDragEnterTree::OnOleDropEx)
END_MESSAGE_MAP()

BOOL CDragEnterTree::RegisterDropTarget() { return m_DropTarget.Register(this); }

BOOL CDragEnterTree::OnTreeDrop(COleDropInfo*) {
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_TREE_ITEM_DROPPED, 0, 0);
  return TRUE;
}

// In MFC, -1 from the extended drop handler means not handled, and the framework then calls the
// plain drop handler, here OnTreeDrop.
DROPEFFECT CDragEnterTree::OnTreeDropEx(COleDropInfo*) { return static_cast<DROPEFFECT>(-1); }

DROPEFFECT CDragEnterTree::OnTreeDragOver(COleDropInfo* pInfo) {
  UINT flags = 0;
  HTREEITEM item = HitTest(pInfo->m_point, &flags);
  if (item != nullptr && (flags & TVHT_ONITEM) != 0) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_TREE_DRAG_OVER_ITEM, reinterpret_cast<WPARAM>(item), 0);
  }
  // Copy everywhere, also over empty space: the parent decides what a drop means.
  return DROPEFFECT_COPY;
}

LRESULT CDragEnterTree::OnOleDragOver(WPARAM wParam, LPARAM) {
  return static_cast<LRESULT>(OnTreeDragOver(reinterpret_cast<COleDropInfo*>(wParam)));
}

LRESULT CDragEnterTree::OnOleDrop(WPARAM wParam, LPARAM) { return OnTreeDrop(reinterpret_cast<COleDropInfo*>(wParam)); }

// The cast through LONG keeps the sign: DROPEFFECT is unsigned, so on 64-bit Windows -1 would
// otherwise arrive as 4294967295 and not be recognised.
LRESULT CDragEnterTree::OnOleDropEx(WPARAM wParam, LPARAM) {
  return static_cast<LRESULT>(static_cast<LONG>(OnTreeDropEx(reinterpret_cast<COleDropInfo*>(wParam))));
}

void CDragEnterTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  m_bDragging = true;
  const auto* notice = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  // The dragged item is selected first, since the data source carries no data that could name it.
  SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(notice->itemNew.hItem));
  COleDataSource source;
  // Returns only when the drag is over, so m_bDragging stays true throughout, drops on this tree
  // included.
  source.DoDragDrop(DROPEFFECT_COPY, nullptr);
  m_bDragging = false;
}

BOOL CDragEnterTree::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    if (HTREEITEM caret = GetSelectedItem()) {
      // TVM_EXPAND returns 0 when nothing was toggled, as for an item without children; Enter then
      // goes to the parent instead.
      if (SendMessage(TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(caret)) == 0) {
        if (CWnd* parent = GetParent()) parent->PostMessage(WM_TREE_ENTER_KEY, 0, 0);
      }
    }
  }
  return CTreeCtrl::PreTranslateMessage(pMsg);
}
