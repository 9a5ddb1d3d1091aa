// CSHBtnSplitter: the four-row static splitter that stacks the order lists of the order
// panes (the today-order tab, the order enquiry). Its first two rows can be hidden and
// shown from code; the bar of a hidden row cannot be dragged. The bar under the third row
// carries a small arrow button that folds the fourth row into the third and brings it back;
// folded, that bar cannot be dragged either, and the fourth row stays folded when the
// splitter changes size. A splitter of fewer rows has no such bar and no button.
//
// UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SH_BTN_SPLITTER_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SH_BTN_SPLITTER_H_

#include "mfc/geometry.h"
#include "mfc/splitter.h"

class CSHBtnSplitter : public CSplitterWnd {
  DECLARE_DYNAMIC(CSHBtnSplitter)

 public:
  CSHBtnSplitter();
  ~CSHBtnSplitter() override;

  // The row's ideal height becomes 0 (its minimum kept), then the layout is redone.
  void HideFirstRow();
  void HideSecondRow();
  // The row's ideal height becomes `height` (its minimum kept), then the layout is redone.
  void ShowFirstRow(int height);
  void ShowSecondRow(int height);
  bool IsFirstRowShown() const { return m_bFirstRowShown; }
  bool IsSecondRowShown() const { return m_bSecondRowShown; }
  bool IsLastRowFolded() const { return m_bLastRowFolded; }
  // Folds or unfolds the fourth row, as a click on the arrow button does.
  void ToggleLastRow();
  // Row 2's height as it stands unfolded: folded, the height it will get back.
  int GetUnfoldedThirdRowHeight() const;

  // Empty until the third bar was drawn.
  const CRect& GetButtonRect() const { return m_ButtonRect; }
  // The bar under row 0, 1 or 2 as last drawn; empty before.
  CRect GetBarRect(int row) const;

  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  void SetRowHeight(int row, int height);
  // Where the arrow cursor stands instead of the bar's: the button, a folded third bar,
  // the bar of a hidden row.
  bool IsArrowPlace(CPoint point) const;
  // Row 2 takes row 3's height too.
  void SqueezeLastRow();

  bool m_bFirstRowShown = true;
  bool m_bSecondRowShown = true;
  bool m_bLastRowFolded = false;
  int m_nSavedRowHeight = 0;
  CRect m_ButtonRect;
  CRect m_FirstBarRect;
  CRect m_SecondBarRect;
  CRect m_ThirdBarRect;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SH_BTN_SPLITTER_H_
