// CPaneFrameWnd and CMultiPaneFrameWnd: the floating frames of panes.
//
// A floating frame is a pop-up window owned by its pane's frame (the dock site) that
// holds one pane (or a tabbed pane), filling its client area, and takes the pane's
// caption. Create adds a tool-window caption, system menu and sizing border to the style
// it is given; CreateEx uses the style as it is (classes of the program choose their own
// frame there). The frame shows while its pane is visible and hides with it.
// SaveRecentFloatingState (after every move and size) keeps the frame's window rectangle
// as the pane's recent floating rectangle.
//
// Closing (WM_CLOSE) asks the dock site frame (OnCloseMiniFrame); when it agrees the
// panes are hidden and the frame with them. RemovePane takes a pane out (destroying it
// with bDestroy, else handing it back to the dock site hidden); a frame left without panes
// goes. A double click on the caption docks the pane where it was docked last
// (OnDockToRecentPos); a pane that has never been docked stays floating, and the caption's
// default handling applies. CalcExpectedDockedRect answers where the pane would dock if it
// were dropped with the cursor at a point, for a docking preview while the frame is dragged.
//
// The archive record (the docking manager's saved state, and the base of the records of
// derived classes): the window rectangle (four LONGs, screen coordinates), the style
// (DWORD), the caption (CString) and the ID of the pane it holds (UINT, 0 for none).
// Loading makes the window hidden (WS_VISIBLE taken out) under GetParentForLoading; a
// window that cannot be made throws CArchiveException. SetDockState then moves the pane
// with that ID into the frame. The classes are serializable so that the docking manager
// recreates a frame of the same class. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_FRAME_WND_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_FRAME_WND_H_

#include <vector>

#include "mfc/docking/base_pane.h"

class CDockablePane;
class CDockingManager;

class CPaneFrameWnd : public CWnd {
  DECLARE_SERIAL(CPaneFrameWnd)

 public:
  CPaneFrameWnd();
  ~CPaneFrameWnd() override;

  virtual BOOL Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwStyleEx, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        CCreateContext* pContext = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

  virtual void AddPane(CBasePane* pWnd);
  virtual void RemovePane(CBasePane* pWnd, BOOL bDestroy = FALSE, BOOL bNoDelayedDestroy = TRUE);
  // The (first) pane, null for none.
  virtual CWnd* GetPane() const;
  virtual int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
  CFrameWnd* GetDockSiteFrameWnd() const { return m_pDockSite; }
  CDockingManager* GetDockingManager() const;
  // The height of a caption the frame draws in its client area; the base uses the
  // system's caption, so 0.
  virtual int GetCaptionHeight() const { return 0; }
  virtual void SaveRecentFloatingState();
  // Takes the pane with the restored ID (see above) from wherever it is, and shows the
  // frame when the pane is visible.
  virtual void SetDockState(CDockingManager* pDockManager);
  UINT GetRestoredPaneID() const { return m_nRestoredEmbeddedPaneID; }
  // Where the frame's pane would go if it were docked with the cursor at `ptMouse` (screen
  // coordinates): the strip along the side of the dock site's client area that the point is
  // within kDockZone pixels of, as wide (high) as the pane, where the pane may dock there;
  // an empty rectangle otherwise. bDrawTab tells a tab in another pane (never here) and
  // ppTargetBar, when given, receives that pane.
  static constexpr int kDockZone = 20;
  virtual void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                      CDockablePane** ppTargetBar);
  // Docks the pane again at the side it was docked to last; FALSE, changing nothing, for a
  // pane that was never docked or may not dock.
  virtual BOOL OnDockToRecentPos();
  // Shows or hides the frame to match its panes.
  virtual void OnPaneVisibilityChanged();
  // A pane whose window is being destroyed leaves the frame at once; an emptied frame
  // hides and goes with its dock site.
  void OnPaneDestroyed(CBasePane* pWnd);
  void Serialize(CArchive& ar) override;

  // The frame a floating frame being loaded from an archive is made under (set by the
  // docking manager while it loads).
  static CWnd* GetParentForLoading();
  static void SetParentForLoading(CWnd* pParent);

 protected:
  void StoreFrameRecord(CArchive& ar, const CRect& rect);
  void LoadFrameRecord(CArchive& ar, DWORD dwStyleRemove);
  void LayoutPanes();

  void OnSize(UINT nType, int cx, int cy);
  void OnMove(int x, int y);
  void OnClose();
  void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  void OnSetFocus(CWnd* pOldWnd);

  CFrameWnd* m_pDockSite = nullptr;
  std::vector<CBasePane*> m_panes;
  UINT m_nRestoredEmbeddedPaneID = 0;
  // While the record is read: the archive, not the window, owns the object.
  BOOL m_bLoading = FALSE;

  DECLARE_MESSAGE_MAP()
};

class CMultiPaneFrameWnd : public CPaneFrameWnd {
  DECLARE_SERIAL(CMultiPaneFrameWnd)

 public:
  CMultiPaneFrameWnd();
  ~CMultiPaneFrameWnd() override;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_FRAME_WND_H_
