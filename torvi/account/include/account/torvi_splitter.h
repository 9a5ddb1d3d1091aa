// CTorviSplitter: the two-pane splitter of the account library's split frames. It draws its
// own light bar with a thin middle line and a small arrow button in the middle; a click on
// the arrow folds the second pane away by moving the bar past the far edge (the screen's
// height for a bar between rows, its width for one between columns), and a second click
// puts the bar back where it was. Dragging the bar by hand clears the fold; a click on the
// bar beside the arrow drags as any splitter bar does. Created with CreateStatic and its
// views like any static splitter; m_bVertical says the bar lies between two columns.
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TORVI_SPLITTER_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TORVI_SPLITTER_H_

#include "mfc/splitter.h"

class CTorviSplitter : public CSplitterWnd {
  DECLARE_DYNAMIC(CTorviSplitter)

 public:
  static constexpr COLORREF kBarColour = RGB(250, 250, 250);
  static constexpr COLORREF kLineColour = RGB(230, 230, 230);

  CTorviSplitter();
  ~CTorviSplitter() override;

  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;
  void OnInvertTracker(const CRect& rect) override;

  // Moves the ideal height of each row by step pixels (never below 0) and lays the rows out
  // again, which makes the panes lay themselves out after their page was resized. The ideal,
  // not the height a row now has: a page laid out with no room (a hidden tab, a pane not yet
  // placed) squeezes its rows to nothing, and they get their heights back once it has room.
  void NudgeRows(int step);

  bool IsFolded() const { return m_bFolded; }
  const CRect& GetButtonRect() const { return m_ButtonRect; }

  COLORREF m_ArrowColor = RGB(0, 0, 0);
  bool m_bVertical = false;

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawBar(CDC& dc, const CRect& rect);

  bool m_bFolded = false;
  int m_nSavedBarPos = 0;
  CRect m_ButtonRect;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TORVI_SPLITTER_H_
