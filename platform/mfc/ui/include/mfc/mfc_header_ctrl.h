// CMFCHeaderCtrl: a header control drawn in the visual manager's look, keeping the sort
// state of its columns.
//
// The sort state: per column 1 ascending, -1 descending, 0 unsorted (m_mapColumnsStatus);
// one sorted column at a time unless multiple sort is on. Painting fills the background
// (OnFillBackground), then draws each item in its order (OnDrawItem with its index, and
// whether it is pressed or under the mouse) and last the area right of the items
// (OnDrawItem with -1), all in a bitmap the header keeps from paint to paint (made again
// only when the header's size changes) and then copied to the screen. The default item drawing frames the item, draws
// the sort arrow (OnDrawSortArrow, m_bAscending telling its direction), the item's image and its text. Clicks and
// tracking are the header control's own. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MFC_HEADER_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MFC_HEADER_CTRL_H_

#include "mfc/gdi_objects.h"
#include "mfc/header_ctrl.h"
#include "mfc/map.h"

class CMFCHeaderCtrl : public CHeaderCtrl {
  DECLARE_DYNAMIC(CMFCHeaderCtrl)

 public:
  CMFCHeaderCtrl();
  ~CMFCHeaderCtrl() override;

  // `bAdd` keeps the other sorted columns (with multiple sort on).
  void SetSortColumn(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
  void RemoveSortColumn(int iColumn);
  void RemoveAllSortColumns();
  // The first sorted column, -1 for none.
  int GetSortColumn() const;
  int GetColumnState(int iColumn) const;
  BOOL IsAscending() const;
  void EnableMultipleSort(BOOL bEnable = TRUE);
  BOOL IsMultipleSort() const { return m_bMultipleSort; }
  // Selects the header's font into the DC; answers the one it replaced.
  CFont* SelectFont(CDC* pDC);

 protected:
  virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
  virtual void OnFillBackground(CDC* pDC);
  virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);

  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseLeave();
  void OnCancelMode();
  DECLARE_MESSAGE_MAP()

  int ItemAt(CPoint point);

  CMap<int, int, int, int> m_mapColumnsStatus;
  BOOL m_bMultipleSort = FALSE;
  BOOL m_bAscending = TRUE;
  BOOL m_bIsMousePressed = FALSE;
  BOOL m_bTracked = FALSE;
  int m_nHighlightedItem = -1;

 private:
  // What OnPaint draws in before the screen, kept between paints.
  CBitmap m_bmpPaint;
  CSize m_sizePaint;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MFC_HEADER_CTRL_H_
