// CGridHeaderCtrlTraitFilter: the common base of the filter header traits. A filter column
// shows a drop-down button in the rightmost 20 pixels of its heading while the mouse is over
// the header, and the filtered icon there while its filter narrows the column; a click on
// the button opens the trait's popup, a click elsewhere sorts. A filtered column auto-sizes
// 20 pixels wider. Owned by the header. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_FILTER_H_

#include "ui/grid/grid_header_ctrl_trait_text.h"

class CGridHeaderCtrlTraitFilter : public CGridHeaderCtrlTraitText {
 public:
  // The width of the button area at the right of the heading.
  static constexpr int kButtonWidth = 20;

  CGridHeaderCtrlTraitFilter() = default;
  CGridHeaderCtrlTraitFilter(const CGridHeaderCtrlTraitFilter&) = delete;
  CGridHeaderCtrlTraitFilter& operator=(const CGridHeaderCtrlTraitFilter&) = delete;

  BOOL OnClickEditStart(CGridHeaderCtrl& header, int nCol, CPoint point) override;
  void OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) override;
  int GetColumnWidthAuto(CGridHeaderCtrl& header, int nCol) const override;

 protected:
  // HDN_FILTERCHANGE for nCol to the header's parent.
  static void NotifyFilterChange(CGridHeaderCtrl& header, int nCol);

 private:
  void DrawFilteredIcon(CDC* pDC, const CRect& rect) const;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_FILTER_H_
