// The drag-and-drop helpers of a grid: the drop target that forwards a drag over the grid
// to its virtual operations, and the data source of a drag the grid starts, which tells the
// target that the drag came from its own grid. UI thread.

#ifndef TORVI_UI_SRC_GRID_GRID_DROP_TARGET_H_
#define TORVI_UI_SRC_GRID_GRID_DROP_TARGET_H_

#include "mfc/ole_drag_drop.h"

template <class Grid>
class COleDropTargetWnd : public COleDropTarget {
 public:
  explicit COleDropTargetWnd(Grid& grid) : m_Grid(grid) {}

  DROPEFFECT OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
    m_bDragInside = true;
    return m_Grid.OnDragEnter(pDataObject, dwKeyState, point);
  }
  DROPEFFECT OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
    return m_Grid.OnDragOver(pDataObject, dwKeyState, point);
  }
  void OnDragLeave(CWnd* /*pWnd*/) override {
    m_bDragInside = false;
    m_Grid.OnDragLeave();
  }
  BOOL OnDrop(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override {
    m_bDragInside = false;
    return m_Grid.OnDrop(pDataObject, dropEffect, point);
  }
  // The grid scrolls itself near its edges (OnDragOver).
  DROPEFFECT OnDragScroll(CWnd* /*pWnd*/, DWORD /*dwKeyState*/, CPoint /*point*/) override { return DROPEFFECT_NONE; }

  bool IsDragFromThisGrid() const { return m_bDragFromThisGrid; }
  void SetDragFromThisGrid(bool bFromThis) { m_bDragFromThisGrid = bFromThis; }
  bool IsDragInside() const { return m_bDragInside; }
  void ClearFlags() {
    m_bDragFromThisGrid = false;
    m_bDragInside = false;
  }

 private:
  Grid& m_Grid;
  bool m_bDragFromThisGrid = false;
  bool m_bDragInside = false;
};

template <class Grid>
class COleDataSourceWnd : public COleDataSource {
 public:
  explicit COleDataSourceWnd(COleDropTargetWnd<Grid>* pTarget) : m_pTarget(pTarget) {
    if (m_pTarget != nullptr) m_pTarget->SetDragFromThisGrid(true);
  }
  ~COleDataSourceWnd() override {
    if (m_pTarget != nullptr) m_pTarget->ClearFlags();
  }

 private:
  COleDropTargetWnd<Grid>* m_pTarget;
};

#endif  // TORVI_UI_SRC_GRID_GRID_DROP_TARGET_H_
