// CColorHeaderCtrl: a plain header drawn flat in two colours with a bold 9-point "Arial":
// every column but the first (which stays white) is a cell of the background colour with
// its title centred, a 1-pixel white gap between cells and along the bottom. While the
// click highlight is on, the clicked column's title is gold. It offers no context menu.
// Pane libraries subclass their own lists' headers with it. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_COLOR_HEADER_CTRL_H_
#define TORVI_UI_INCLUDE_UI_GRID_COLOR_HEADER_CTRL_H_

#include <memory>

#include "mfc/afxwin.h"
#include "mfc/header_ctrl.h"

class CColorHeaderCtrl : public CHeaderCtrl {
  DECLARE_DYNAMIC(CColorHeaderCtrl)

 public:
  CColorHeaderCtrl();
  ~CColorHeaderCtrl() override;

  void SetHeaderColors(const COLORREF& background, const COLORREF& text);
  void SetClickHighlight(bool bHighlight) { m_bClickHighlight = bHighlight; }
  void SetClickedColumn(int nCol) { m_nClickedCol = nCol; }
  // Takes the gold off the clicked column.
  void RemoveClick();

 protected:
  void OnPaint();
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  COLORREF m_clrBackground = RGB(255, 255, 255);
  COLORREF m_clrText = RGB(0, 0, 0);
  std::unique_ptr<CFont> m_pFont;
  bool m_bClickHighlight = false;
  int m_nClickedCol = -1;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_COLOR_HEADER_CTRL_H_
