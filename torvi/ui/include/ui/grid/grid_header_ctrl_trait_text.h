// CGridHeaderCtrlTraitText: a column heading with a text colour, a background colour and a
// font of its own, drawn centred; with both colours -1 and no font it looks exactly like
// the visual manager's header. The filter traits derive from it. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_TEXT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_TEXT_H_

#include "mfc/gdi_objects.h"
#include "ui/grid/grid_header_ctrl_trait.h"

class CGridHeaderCtrlTraitText : public CGridHeaderCtrlTrait {
 public:
  CGridHeaderCtrlTraitText() = default;
  CGridHeaderCtrlTraitText(const CGridHeaderCtrlTraitText& other);
  CGridHeaderCtrlTraitText& operator=(const CGridHeaderCtrlTraitText& other);
  ~CGridHeaderCtrlTraitText() override = default;

  static CGridHeaderCtrlTraitText* CreateInstance() { return new CGridHeaderCtrlTraitText; }

  // -1: the DC's text colour, the visual manager's background.
  void SetRowColor(COLORREF text, COLORREF background);
  void SetFont(const LOGFONTW* pLogFont);
  // An "Arial" font of nPointSize tenths of a point, unless the font-size preference is 0.
  void CreatePaintViewHeaderFont(int nPointSize);

  void OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) override;
  void OnDrawHeaderCtrlBorder(CGridHeaderCtrl& header, CDC* pDC, CRect& rect, BOOL bPressed,
                              BOOL bHighlighted) const override;
  void OnDrawLableText(CGridHeaderCtrl& header, CDC* pDC, const CString& text, CRect& rect) const override;

 protected:
  COLORREF m_TextColor = static_cast<COLORREF>(-1);
  COLORREF m_BackColor = static_cast<COLORREF>(-1);
  CFont m_Font;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_TEXT_H_
