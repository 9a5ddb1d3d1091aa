// The MFC shapes of drag and drop (win32/drag_drop.h): COleDataSource offers data and runs
// the drag, COleDropSource decides when it ends, COleDropTarget turns the drag's calls on
// a registered window into virtual calls in its client coordinates, COleDataObject reads
// what is dragged.
//
// A target's OnDragOver is preceded by OnDragScroll, which for a window with scroll bars
// scrolls it one line (WM_VSCROLL / WM_HSCROLL) when the pointer rests within nScrollInset
// pixels of its client edge: after nScrollDelay ms, then every nScrollInterval ms, as the
// drag's repeated drag-over arrives (every win32::kDragOverIntervalMs), on the clock of
// base::TimeTicks. OnDropEx answering -1 (the default) lets OnDrop take the drop. The
// defaults forward a view's drag to the view's own drop virtuals (mfc/view.h). Not COM:
// nothing is reference counted; each object belongs to its creator. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_OLE_DRAG_DROP_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_OLE_DRAG_DROP_H_

#include <memory>

#include "base/time.h"
#include "mfc/cmd_target.h"
#include "mfc/geometry.h"
#include "mfc/wnd.h"
#include "win32/drag_drop.h"

using DROPEFFECT = DWORD;
using SCODE = HRESULT;

class COleDataObject {
 public:
  COleDataObject() = default;
  COleDataObject(const COleDataObject&) = delete;
  COleDataObject& operator=(const COleDataObject&) = delete;
  ~COleDataObject() = default;

  // The object stays its owner's; bAutoRelease is kept for the call's shape.
  void Attach(IDataObject* lpDataObject, BOOL bAutoRelease = TRUE);
  IDataObject* Detach();
  void Release();
  BOOL IsDataAvailable(CLIPFORMAT cfFormat, void* lpFormatEtc = nullptr);
  // A new block the caller frees (GlobalFree), or null.
  HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, void* lpFormatEtc = nullptr);

 private:
  IDataObject* data_ = nullptr;
};

class COleDropSource : public CCmdTarget {
 public:
  COleDropSource();

  // Escape or the other button cancels; releasing the button the drag began with drops.
  virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
  virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
  // With a start rectangle: waits until the pointer leaves it (TRUE) or the button comes
  // up or Escape is pressed (FALSE). Without one the drag begins at once.
  virtual BOOL OnBeginDrag(CWnd* pWnd);

 protected:
  CRect m_rectStartDrag;
  BOOL m_bDragStarted = FALSE;
  DWORD m_dwButtonCancel = 0;
  DWORD m_dwButtonDrop = 0;

 private:
  friend class COleDataSource;
  bool has_start_rect_ = false;
};

class COleDataSource : public CCmdTarget {
 public:
  COleDataSource();
  ~COleDataSource() override;

  // Takes the block (GlobalAlloc); lpFormatEtc is not used.
  void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, void* lpFormatEtc = nullptr);
  void Empty();
  // Runs the drag (win32/drag_drop.h) and answers what the target did, DROPEFFECT_NONE
  // when nothing took it or the drag never began. lpRectStartDrag in screen coordinates.
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                        LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

 private:
  std::unique_ptr<win32::DragDataObject> data_;
};

class COleDropTarget : public CCmdTarget {
 public:
  COleDropTarget();
  ~COleDropTarget() override;

  // FALSE when the window cannot take drops (already registered, or no window).
  BOOL Register(CWnd* pWnd);
  virtual void Revoke();

  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // -1 lets OnDrop take the drop.
  virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                              CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);
  // DROPEFFECT_SCROLL (with the move or copy effect) while the pointer is in the scroll
  // inset of a window with scroll bars, DROPEFFECT_NONE elsewhere.
  virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

  static int nScrollInset;
  static UINT nScrollDelay;
  static UINT nScrollInterval;

 protected:
  HWND m_hWnd = nullptr;

 private:
  class Adapter;
  CPoint ClientPoint(POINTL screen) const;

  std::unique_ptr<Adapter> adapter_;
  COleDataObject data_object_;
  base::TimeTicks scroll_entered_;
  base::TimeTicks last_scroll_;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_OLE_DRAG_DROP_H_
