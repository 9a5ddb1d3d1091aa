// CDragEnterTree: a tree control that starts a drag of its selected item, takes drags from
// other trees of its kind, and tells its parent about both by window messages; Enter on an
// item that cannot open or close is posted to the parent as WM_TREE_ENTER_KEY.
//
// The drag carries no data: a receiver learns what is dragged from the source tree's
// selected item (and its IsDragging flag). The drop side is COleDropTargetEx, which hands
// the drag's calls to the window it serves as WM_OLE_* messages carrying a COleDropInfo
// (an MFC view keeps COleDropTarget's own handling). The tree answers a drag over it with
// the copy effect everywhere, tells its parent about every move over an item
// (WM_TREE_DRAG_OVER_ITEM, wParam the item) and about a drop (WM_TREE_ITEM_DROPPED).
//
// The host registers the drop target (RegisterDropTarget) once the window exists. UI
// thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DRAG_ENTER_TREE_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DRAG_ENTER_TREE_H_

#include "mfc/object.h"
#include "mfc/ole_drag_drop.h"
#include "mfc/tree_ctrl.h"

// The drop target to the window it serves (sent; wParam a COleDropInfo*).
inline constexpr UINT WM_OLE_DRAG_ENTER = WM_USER + 0x7B8;
inline constexpr UINT WM_OLE_DRAG_OVER = WM_USER + 0x7B9;
inline constexpr UINT WM_OLE_DROP = WM_USER + 0x7BA;
// -1 lets the plain drop (WM_OLE_DROP) follow.
inline constexpr UINT WM_OLE_DROP_EX = WM_USER + 0x7BB;
// wParam 0.
inline constexpr UINT WM_OLE_DRAG_LEAVE = WM_USER + 0x7BC;
// The tree to its parent: Enter on an item that cannot open (posted), a drop (sent), a drag
// over an item (sent, wParam the HTREEITEM).
inline constexpr UINT WM_TREE_ENTER_KEY = WM_USER + 0xF3C;
inline constexpr UINT WM_TREE_ITEM_DROPPED = WM_USER + 0xF3D;
inline constexpr UINT WM_TREE_DRAG_OVER_ITEM = WM_USER + 0xF3E;

// What one call of the drag brought; lives on the stack for one message.
class COleDropInfo : public CObject {
 public:
  COleDropInfo(COleDataObject* pDataObject, DWORD dwKeyState, DROPEFFECT dropEffect, DROPEFFECT dropEffectList,
               CPoint point)
      : m_pDataObject(pDataObject),
        m_dwKeyState(dwKeyState),
        m_dropEffect(dropEffect),
        m_dropEffectList(dropEffectList),
        m_point(point) {}
  ~COleDropInfo() override { m_pDataObject = nullptr; }

  COleDataObject* m_pDataObject;
  DWORD m_dwKeyState;
  DROPEFFECT m_dropEffect;
  DROPEFFECT m_dropEffectList;
  // In the client coordinates of the window served.
  CPoint m_point;
};

class COleDropTargetEx : public COleDropTarget {
 public:
  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                      CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
};

class CDragEnterTree : public CTreeCtrl {
  DECLARE_DYNAMIC(CDragEnterTree)

 public:
  CDragEnterTree() = default;
  ~CDragEnterTree() override = default;

  virtual BOOL RegisterDropTarget();
  virtual BOOL OnTreeDrop(COleDropInfo* pInfo);
  // -1: the plain drop follows.
  virtual DROPEFFECT OnTreeDropEx(COleDropInfo* pInfo);
  virtual DROPEFFECT OnTreeDragOver(COleDropInfo* pInfo);

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // True only while a drag begun in this tree runs.
  bool IsDragging() const { return m_bDragging; }

 protected:
  void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnOleDragOver(WPARAM wParam, LPARAM lParam);
  LRESULT OnOleDrop(WPARAM wParam, LPARAM lParam);
  LRESULT OnOleDropEx(WPARAM wParam, LPARAM lParam);

  COleDropTargetEx m_DropTarget;
  bool m_bDragging = false;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DRAG_ENTER_TREE_H_
