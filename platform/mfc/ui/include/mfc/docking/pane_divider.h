// CPaneDivider: one strip of docked panes along a side of a frame, and the bar at its
// inner edge that resizes it; CPaneContainer: the panes of a divider as one block.
//
// A divider at the left or right is a column of panes, one above the other; at the top or
// bottom a row of panes side by side. Its size is the strip's width (height); each pane
// keeps a share of the strip's length, in proportion to the extent it was added with.
// Dragging the bar with the mouse, or Move, changes the size; the docking manager keeps
// at least 20 pixels for the client area. Hidden panes give their share to the others; a
// divider without a visible pane takes no room.
//
// A pane may name a class derived from CPaneDivider as the one its dividers are made of
// (CPane::SetDefaultPaneDividerRTC); such a class is created by name (DECLARE_DYNCREATE) and
// given its manager, side and size by Init. Layout hands the rectangle the divider takes
// (strip and bar) to the virtual RepositionPanes, which places the bar and the panes in it;
// IsResizable FALSE keeps the bar from being dragged. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIVIDER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIVIDER_H_

#include <vector>

#include "mfc/docking/base_pane.h"

class CDockingManager;
class CPaneDivider;

class CPaneContainer : public CObject {
  DECLARE_DYNAMIC(CPaneContainer)

 public:
  explicit CPaneContainer(CPaneDivider* pDivider = nullptr) : m_pDivider(pDivider) {}

  // Containers are not nested here: the divider's container is the outermost one.
  CPaneContainer* GetParentPaneContainer() const { return nullptr; }
  CPaneDivider* GetPaneDivider() const { return m_pDivider; }
  // The strip the panes take (bar excluded), in screen coordinates.
  void GetWindowRect(CRect& rect, BOOL bIgnoreVisibility = FALSE) const;
  BOOL IsEmpty() const;

 private:
  CPaneDivider* m_pDivider;
};

class CPaneDivider : public CBasePane {
  DECLARE_DYNCREATE(CPaneDivider)

 public:
  // The bar's thickness in pixels.
  static constexpr int kBarWidth = 4;

  // A divider made by class name; Init gives it its place.
  CPaneDivider();
  CPaneDivider(CDockingManager* pManager, DWORD dwAlignment, int nSize);
  ~CPaneDivider() override;
  void Init(CDockingManager* pManager, DWORD dwAlignment, int nSize);

  // Whether the user may drag the bar to resize the strip.
  BOOL IsResizable() const override { return TRUE; }
  // Places the bar and the panes in `rectNew` (frame client coordinates), the strip and its
  // bar together; through the deferred-position batch when `hdwp` is not null.
  virtual void RepositionPanes(CRect& rectNew, HDWP& hdwp);

  // Makes the bar's window in the frame.
  BOOL CreateBar(CWnd* pFrame);
  DWORD GetCurrentAlignment() const override { return m_dwAlignment; }
  int GetSize() const { return m_nSize; }
  void SetSize(int nSize) { m_nSize = nSize > 0 ? nSize : 1; }

  struct Entry {
    CBasePane* pane;
    int extent;
  };
  const std::vector<Entry>& GetPanes() const { return m_panes; }
  // At position nIndex (-1: the end).
  void AddPane(CBasePane* pBar, int nExtent, int nIndex = -1);
  BOOL RemovePane(CBasePane* pBar);
  BOOL ContainsPane(const CBasePane* pBar) const;
  void ReplacePane(CBasePane* pOld, CBasePane* pNew);
  int IndexOf(const CBasePane* pBar) const;
  int GetVisiblePaneCount() const;

  // Moves the bar by the offset along the divider's direction (the x part for a column, the
  // y part for a row): the strip grows or shrinks by it.
  void Move(CPoint ptOffset, BOOL bAdjustLayout = TRUE);
  // The container holding the pane (bLeftBar TRUE: the pane is the first of the strip);
  // null when the pane is not in this divider.
  CPaneContainer* FindPaneContainer(CBasePane* pBar, BOOL& bLeftBar);
  CPaneContainer* GetRootContainer() { return &m_container; }
  // The strip of panes as last laid out (frame client coordinates, bar excluded).
  CRect GetPanesArea() const { return m_rectPanes; }

  // Done by the docking manager: takes the strip from `rect` and places the panes and the
  // bar in it.
  void Layout(CRect& rect, int nMaxSize);

  // Splits `area` by the divider's side into the bar (kBarWidth wide, at the inner edge) and
  // the strip of panes.
  void SplitArea(const CRect& area, CRect& bar, CRect& strip) const;
  // Moves the bar's window and shares `strip` out among the shown panes.
  void PlacePanes(const CRect& bar, const CRect& strip, HDWP& hdwp);

 protected:
  void OnPaint();
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnCancelMode();

  CDockingManager* m_pManager;
  DWORD m_dwAlignment;
  int m_nSize;
  std::vector<Entry> m_panes;
  CPaneContainer m_container;
  CRect m_rectPanes;
  BOOL m_bTracking = FALSE;
  CPoint m_ptTrackStart;
  int m_nTrackStartSize = 0;

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIVIDER_H_
