// CSysLinkGroupBox: a group box whose title is a link; a click on it reaches the box's
// parent as the box's own WM_COMMAND. Attached to a group box of a dialog template by
// subclassing. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_SYS_LINK_GROUP_BOX_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_SYS_LINK_GROUP_BOX_H_

#include "mfc/afxwin.h"

class CSysLinkGroupBox : public CButton {
 public:
  CSysLinkGroupBox() = default;

  // The link shows "<a>text</a>".
  void SetLinkText(const CString& text);
  CLinkCtrl& GetLink() { return m_Link; }

 protected:
  void PreSubclassWindow() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnEnable(BOOL bEnable);
  void OnSetFocus(CWnd* pOldWnd);
  DECLARE_MESSAGE_MAP()

  CLinkCtrl m_Link;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_SYS_LINK_GROUP_BOX_H_
