/*
 * Routes OLE drag and drop calls by the kind of window under the cursor. A CView goes to the
 * COleDropTarget base handler, while another window gets the arguments packed in a COleDropInfo
 * and sent as a message, whose result becomes the return value. Without a window the answer is 0,
 * which reads as no drop effect or FALSE.
 */
#include "mfc/view.h"
#include "shared_controls/drag_enter_tree.h"

namespace {

bool IsView(CWnd* pWnd) { return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)); }

// SendMessage returns only after the window has answered, so info can live on the caller's stack.
// A handler must not keep the pointer.
LRESULT Tell(CWnd* pWnd, UINT message, COleDropInfo& info) {
  return pWnd != nullptr ? pWnd->SendMessage(message, reinterpret_cast<WPARAM>(&info), 0) : 0;
}

}  // namespace

DROPEFFECT COleDropTargetEx::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (IsView(pWnd)) return COleDropTarget::OnDragEnter(pWnd, pDataObject, dwKeyState, point);
  COleDropInfo info(pDataObject, dwKeyState, 0, 0, point);
  return static_cast<DROPEFFECT>(Tell(pWnd, WM_OLE_DRAG_ENTER, info));
}

DROPEFFECT COleDropTargetEx::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (IsView(pWnd)) return COleDropTarget::OnDragOver(pWnd, pDataObject, dwKeyState, point);
  COleDropInfo info(pDataObject, dwKeyState, 0, 0, point);
  return static_cast<DROPEFFECT>(Tell(pWnd, WM_OLE_DRAG_OVER, info));
}

BOOL COleDropTargetEx::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  if (IsView(pWnd)) return COleDropTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
  COleDropInfo info(pDataObject, 0, dropEffect, 0, point);
  return static_cast<BOOL>(Tell(pWnd, WM_OLE_DROP, info));
}

// MFC asks OnDropEx first and calls OnDrop only when this returns -1, so the answer to
// WM_OLE_DROP_EX decides whether WM_OLE_DROP can follow.
DROPEFFECT COleDropTargetEx::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                      DROPEFFECT dropList, CPoint point) {
  if (IsView(pWnd)) return COleDropTarget::OnDropEx(pWnd, pDataObject, dropDefault, dropList, point);
  COleDropInfo info(pDataObject, 0, dropDefault, dropList, point);
  return static_cast<DROPEFFECT>(Tell(pWnd, WM_OLE_DROP_EX, info));
}

void COleDropTargetEx::OnDragLeave(CWnd* pWnd) {
  if (IsView(pWnd)) {
    COleDropTarget::OnDragLeave(pWnd);
    return;
  }
  if (pWnd != nullptr) pWnd->SendMessage(WM_OLE_DRAG_LEAVE, 0, 0);
}
