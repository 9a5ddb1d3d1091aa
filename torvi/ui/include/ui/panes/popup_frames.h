// The floating frames a pane library names as its panes' floating frame class
// (CPane::SetMiniFrameRTC). All are serializable, so that the docking manager recreates
// them from a saved layout.
//
// CPopupPaneCaptionFrameWnd behaves as an ordinary window with the system's caption,
// borders and background (WS_OVERLAPPEDWINDOW is added to the style it is made with):
// - a border drag leaves the frame as it is until the mouse is released, and then the
//   frame takes the last rectangle of the drag in one step; a move follows the mouse;
// - keys pressed on the frame itself are ignored;
// - only the first close request reaches the feature pack; later ones do nothing;
// - its archive record is the feature pack's followed by its window placement (length,
//   flags, showCmd, ptMinPosition, ptMaxPosition, rcNormalPosition; 32-bit each); a
//   frame read back is placed there hidden, until the docking manager shows it.
//
// The variants:
// - CPopupPaneCaptionNoResizeableSizeFrameWnd: caption, system menu and minimise box, no
//   sizing border; its record and its recent floating rectangle leave out border and
//   caption;
// - CPopupPaneCaptionStableSizeFrameWnd: after its dock state is restored it takes the
//   size of its pane dialog's template (when that is not empty);
// - CPopupPaneCaptionNotReSizeFrameWnd: does so only when the pane dialog was in a
//   stable-size frame before;
// - CPopupPaneNotCaptionFrameWnd: the style it is made with, unchanged;
// - CPopupPaneCloseIsHidenFrameWnd: every close request reaches the feature pack;
// - CPopupPaneCaptionV2FrameWnd: non-client presses and activation take the system's and
//   the feature pack's default handling.
// On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_POPUP_FRAMES_H_
#define TORVI_UI_INCLUDE_UI_PANES_POPUP_FRAMES_H_

#include "mfc/docking/pane_frame_wnd.h"

class CArchive;
class CRCPaneDialog;

class CPopupPaneCaptionFrameWnd : public CPaneFrameWnd {
  DECLARE_SERIAL(CPopupPaneCaptionFrameWnd)

 public:
  CPopupPaneCaptionFrameWnd();
  ~CPopupPaneCaptionFrameWnd() override;

  BOOL Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              CCreateContext* pContext = nullptr) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The caption, where there is one, is the system's own.
  int GetCaptionHeight() const override { return 0; }
  void Serialize(CArchive& ar) override;

 protected:
  // The style the class adds to the one it is made with.
  virtual DWORD GetAddedStyle() const;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SerializePlacement(CArchive& ar);

  // The window rectangle when a size or move loop began, and the last one proposed.
  CRect m_rectStart;
  CRect m_rectTrack;
  BOOL m_bClosing = FALSE;
};

class CPopupPaneCaptionNoResizeableSizeFrameWnd : public CPopupPaneCaptionFrameWnd {
  DECLARE_SERIAL(CPopupPaneCaptionNoResizeableSizeFrameWnd)

 public:
  CPopupPaneCaptionNoResizeableSizeFrameWnd();
  ~CPopupPaneCaptionNoResizeableSizeFrameWnd() override;

  void Serialize(CArchive& ar) override;
  void SaveRecentFloatingState() override;
  CRect GetRecentFloatingRect() const { return m_rectRecentFloatingRect; }
  // Sizes the frame so that its client area holds the pane dialog's template; nothing for
  // an empty template.
  void TakeTemplateSize(const CRCPaneDialog* pDialog);

 protected:
  DWORD GetAddedStyle() const override;
  // The window rectangle less the border on the right and border and caption below.
  CRect RectWithoutFrame() const;

  CRect m_rectRecentFloatingRect;
};

class CPopupPaneCaptionStableSizeFrameWnd : public CPopupPaneCaptionNoResizeableSizeFrameWnd {
  DECLARE_SERIAL(CPopupPaneCaptionStableSizeFrameWnd)

 public:
  CPopupPaneCaptionStableSizeFrameWnd();
  ~CPopupPaneCaptionStableSizeFrameWnd() override;

  void SetDockState(CDockingManager* pDockManager) override;
};

class CPopupPaneCaptionNotReSizeFrameWnd : public CPopupPaneCaptionNoResizeableSizeFrameWnd {
  DECLARE_SERIAL(CPopupPaneCaptionNotReSizeFrameWnd)

 public:
  CPopupPaneCaptionNotReSizeFrameWnd();
  ~CPopupPaneCaptionNotReSizeFrameWnd() override;

  void SetDockState(CDockingManager* pDockManager) override;
};

class CPopupPaneNotCaptionFrameWnd : public CPopupPaneCaptionFrameWnd {
  DECLARE_SERIAL(CPopupPaneNotCaptionFrameWnd)

 public:
  CPopupPaneNotCaptionFrameWnd();
  ~CPopupPaneNotCaptionFrameWnd() override;

 protected:
  DWORD GetAddedStyle() const override { return 0; }
};

class CPopupPaneCloseIsHidenFrameWnd : public CPopupPaneCaptionFrameWnd {
  DECLARE_SERIAL(CPopupPaneCloseIsHidenFrameWnd)

 public:
  CPopupPaneCloseIsHidenFrameWnd();
  ~CPopupPaneCloseIsHidenFrameWnd() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CPopupPaneCaptionV2FrameWnd : public CPopupPaneCaptionFrameWnd {
  DECLARE_SERIAL(CPopupPaneCaptionV2FrameWnd)

 public:
  CPopupPaneCaptionV2FrameWnd();
  ~CPopupPaneCaptionV2FrameWnd() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_POPUP_FRAMES_H_
