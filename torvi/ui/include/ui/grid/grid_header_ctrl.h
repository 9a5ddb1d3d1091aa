// CGridHeaderCtrl: the header of every grid. It keeps one header trait per column, which
// draws the column's heading, may take a click for itself (a filter popup) instead of
// letting it sort, and gives the grid the column's sorter and filter. Lays out 24 pixels
// high whatever its font. Lives and dies with its grid, which subclasses it onto the list
// view's header. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_H_

#include <memory>
#include <vector>

#include "mfc/mfc_header_ctrl.h"

class CGridHeaderCtrlTrait;
class CGridListCtrlEx;
class CBitmap;

class CGridHeaderCtrl : public CMFCHeaderCtrl {
  DECLARE_DYNAMIC(CGridHeaderCtrl)

 public:
  CGridHeaderCtrl();
  CGridHeaderCtrl(const CGridHeaderCtrl&) = delete;
  CGridHeaderCtrl& operator=(const CGridHeaderCtrl&) = delete;
  ~CGridHeaderCtrl() override;

  // Takes ownership; nCol lies between 0 and the trait count (which appends).
  void InsertHeaderCtrlTrait(int nCol, CGridHeaderCtrlTrait* pTrait);
  // Callers keep the index within the traits.
  CGridHeaderCtrlTrait* GetHearderCtrlTrait(int nCol) const;
  int GetHeaderCtrlTraitSize() const { return static_cast<int>(m_HeaderTraits.size()); }

  // The standard drawing of one column heading: border, sort arrow, image, bitmap, text.
  void DefaultOnDrawItem(CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted);
  // Draws a bitmap with per-pixel alpha.
  static void DrawAlphaBitmap(CDC* pDC, CPoint point, CSize size, CBitmap* pBitmap);
  int GetColumnWidthAuto(int nCol);

 protected:
  friend class CGridListCtrlEx;

  void OnDrawItem(CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) override;
  void OnLButtonDown(UINT nFlags, CPoint point);
  BOOL OnHdnFilterChangeListDemo(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // The grid tells the header of each column it inserted: a column without a trait of its
  // own gets a text trait.
  void OnInsertItem(int nCol);
  void DeleteHeaderCtrlTrait(int nCol);
  int GetItemBitmapWidth(int nCol);
  int ItemHitTest(CPoint point);

  std::vector<std::unique_ptr<CGridHeaderCtrlTrait>> m_HeaderTraits;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_H_
