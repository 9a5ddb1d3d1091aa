// The ribbon element classes of the main program beyond the framework's and the shared
// controls' (CMFCRibbonPanelEx, CMFCRibbonButtonNoIconTip), and the product's
// frame UI object:
//   - CMFCRibbonBarEx: the frame's ribbon; its context menu shows with the resources of the
//     current language library, so that its texts are in the user's language;
//   - MfcRibbonStatuMessageBarPane: the server notice icon of the tab row; a click is a
//     plain button click, so choosing it sends its command to the frame;
//   - OpenedWindowMenuItemRibbonButton: an item of the Windows menu listing an open pane;
//     its text is drawn without prefix processing, so an "&" in a caption stays an "&";
//   - CMFCRibbonComboBoxEx: a combo box whose label wraps at its blanks;
//   - CMFCRibbonEditEx: the ribbon's edits;
//   - ProductMainFrameUi / ProductOstrelClientMainFrameUi: decides which application-menu
//     buttons the frame shows, before the frame's window exists.
// UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_RIBBON_ITEMS_H_
#define TORVI_TORVI_INCLUDE_TORVI_RIBBON_ITEMS_H_

#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_edit.h"
#include "mfc/ribbon/ribbon_panel.h"
#include "mfc/ribbon/ribbon_status_bar.h"
#include "shared_controls/ribbon_panel_ex.h"

class CMainFrame;

class CMFCRibbonBarEx : public CMFCRibbonBar {
  DECLARE_DYNAMIC(CMFCRibbonBarEx)

 public:
  BOOL OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CMFCRibbonBaseElement* pHit) override;
};

class MfcRibbonStatuMessageBarPane : public CMFCRibbonStatusBarPane {
  DECLARE_DYNCREATE(MfcRibbonStatuMessageBarPane)

 public:
  MfcRibbonStatuMessageBarPane() = default;
  MfcRibbonStatuMessageBarPane(CMainFrame* owner, UINT id, LPCWSTR text, HICON icon);

  CMainFrame* GetOwnerFrame() const { return m_pOwnerFrame; }
  // The icon stays the caller's.
  void SetIcon(HICON icon) { m_hIcon = icon; }
  void OnClick(CPoint point) override;

 private:
  CMainFrame* m_pOwnerFrame = nullptr;
};

class OpenedWindowMenuItemRibbonButton : public CMFCRibbonButton {
  DECLARE_DYNCREATE(OpenedWindowMenuItemRibbonButton)

 public:
  OpenedWindowMenuItemRibbonButton() = default;
  OpenedWindowMenuItemRibbonButton(UINT id, LPCWSTR text, HICON icon, BOOL always_show_description, HICON small_icon,
                                   BOOL auto_destroy_icon, BOOL alpha_blend_icon);

  int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                     COLORREF clrText = static_cast<COLORREF>(-1)) override;
};

class CMFCRibbonComboBoxEx : public CMFCRibbonComboBox {
  DECLARE_DYNCREATE(CMFCRibbonComboBoxEx)

 public:
  CMFCRibbonComboBoxEx() = default;
  CMFCRibbonComboBoxEx(UINT id, BOOL has_edit, int width, LPCWSTR label, int image = -1);

  // The text, then the positions of its blanks as the places the label may wrap.
  void SetText(LPCWSTR text) override;
  const CArray<int, int>& GetWordIndexes() const { return m_arWordIndexes; }
};

class CMFCRibbonEditEx : public CMFCRibbonEdit {
  DECLARE_DYNCREATE(CMFCRibbonEditEx)

 public:
  CMFCRibbonEditEx() = default;
  CMFCRibbonEditEx(UINT id, int width, LPCWSTR label, int image = -1) : CMFCRibbonEdit(id, width, label, image) {}
};

class ProductMainFrameUi {
 public:
  virtual void SetupMainFrame(CMainFrame* frame) = 0;
  virtual ~ProductMainFrameUi() = default;
};

class ProductOstrelClientMainFrameUi : public ProductMainFrameUi {
 public:
  // The help (30534) and company (30539) buttons, both shown.
  void SetupMainFrame(CMainFrame* frame) override;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_RIBBON_ITEMS_H_
