// The tabbed frames of the pane libraries, whose tab strips are CTorviTabCtrl
// (shared_controls/torvi_tab_ctrl.h):
//   - CMDIClientAreaWnd2: the MDI client area of CMDIFrameWndEx2. It is MFC's client area
//     (classic windows, one strip of MDI tabs, or tab groups, and their saved state under
//     "<profile>MDIClientArea-<frame id>", value "MDITabsState") whose strips are
//     CTorviTabCtrl of the frame's message text and tab type. With the account edit in the
//     type, strips and groups take 32x32 icons (the single strip the children's own), and in
//     tabbed groups each group's images are the application's icons 30160 and 412: a tab
//     without an icon of its own shows 30160. Groups of other types show no icons.
//   - CMDIFrameWndEx2: the MDI frame over that client area: (message text 7, type 7) by
//     default, (text, type) given, or, with one value, (the value as the message text,
//     type 7). The account frames use the one-value form with 0, the quote boards
//     (44181 or 44486, type 1). An account text the strip posts (WM_ACCOUNT_TAB_TEXT) is
//     the frame's to free: a derived frame that handles the message deletes the CString,
//     and this frame deletes the ones nobody handles.
//   - CMDIChildWndEx2: its children; a child's caption is exactly its document's title
//     (no window number), empty without a document.
//   - CFrameWndEx2: the single-document frame beside them.
// UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MDI_FRAME_WND_EX2_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MDI_FRAME_WND_EX2_H_

#include "mfc/frame_wnd_ex.h"
#include "mfc/mdi_ex.h"
#include "shared_controls/torvi_tab_ctrl.h"

class CMDIClientAreaWnd2 : public CMDIClientAreaWnd {
  DECLARE_DYNAMIC(CMDIClientAreaWnd2)

 public:
  // The application's icons of the tab groups' image lists.
  static constexpr UINT kGroupIcon = 30160;
  static constexpr UINT kSecondGroupIcon = 412;

  CMDIClientAreaWnd2(UINT messageTextId, CTorviTabCtrl::TAB_TYPE type);
  ~CMDIClientAreaWnd2() override;

  CTorviTabCtrl::TAB_TYPE GetTabType() const { return m_type; }
  UINT GetMessageTextId() const { return m_nMessageTextId; }

 protected:
  CMFCTabCtrl* CreateTabStrip() override;
  CMFCTabCtrl* CreateTabGroup(CMFCTabCtrl* pWndTab) override;
  int IconIndexFor(CMFCTabCtrl& tabs, HWND child) override;

 private:
  struct Images;
  bool HasAccountEdit() const { return (m_type & CTorviTabCtrl::TAB_ACCOUNT_EDIT) != 0; }
  // The 32x32 images of a strip or group, attached to it; a group's start with the
  // application's two icons.
  Images& ImagesOf(CMFCTabCtrl& tabs, bool group);

  CTorviTabCtrl::TAB_TYPE m_type;
  UINT m_nMessageTextId;
  std::vector<std::unique_ptr<Images>> m_images32;
};

class CMDIFrameWndEx2 : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(CMDIFrameWndEx2)

 public:
  CMDIFrameWndEx2();
  CMDIFrameWndEx2(UINT messageTextId, CTorviTabCtrl::TAB_TYPE type);
  explicit CMDIFrameWndEx2(CTorviTabCtrl::TAB_TYPE value);
  ~CMDIFrameWndEx2() override;

  CMDIClientAreaWnd& GetClientArea() override { return m_wndClientArea2; }
  CMDIClientAreaWnd2& GetClientArea2() { return m_wndClientArea2; }

 protected:
  LRESULT OnAccountTabText(WPARAM wParam, LPARAM lParam);

  CMDIClientAreaWnd2 m_wndClientArea2;

  DECLARE_MESSAGE_MAP()
};

class CMDIChildWndEx2 : public CMDIChildWndEx {
  DECLARE_DYNCREATE(CMDIChildWndEx2)

 public:
  CMDIChildWndEx2() = default;
  ~CMDIChildWndEx2() override = default;

  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
};

class CFrameWndEx2 : public CFrameWndEx {
  DECLARE_DYNCREATE(CFrameWndEx2)

 public:
  CFrameWndEx2() = default;
  ~CFrameWndEx2() override = default;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MDI_FRAME_WND_EX2_H_
