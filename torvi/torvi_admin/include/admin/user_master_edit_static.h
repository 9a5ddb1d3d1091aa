// CUserMasterEditStatic: a static text that becomes an edit box when clicked, while
// g_bLabelEditEnabled is set. The label may carry a fixed prefix that it shows but that is
// not edited. Enter, Tab, the wheel and leaving the editor commit; Escape cancels. A changed,
// committed text becomes the label's (after the prefix) and WM_LABEL_EDIT_DONE, with the
// label's control ID, is posted to the parent. The editor, CUserMasterStaticEdit, deletes
// itself when its window goes. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_EDIT_STATIC_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_EDIT_STATIC_H_

#include "mfc/controls.h"

// Whether a click on any click-to-edit label opens its editor; 0 at start.
extern int g_bLabelEditEnabled;

class CUserMasterStaticEdit : public CEdit {
 public:
  explicit CUserMasterStaticEdit(const CString& starting_text) : m_strStart(starting_text) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Ends the editing once: a changed text is reported to the label's parent.
  void EndEdit(bool commit);
  bool IsDone() const { return m_nDone != 0; }

 protected:
  void OnKillFocus(CWnd* pNewWnd);
  void OnNcDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  int m_nDone = 0;
  CString m_strStart;
};

class CUserMasterEditStatic : public CStatic {
  DECLARE_DYNCREATE(CUserMasterEditStatic)

 public:
  void SetTextLimit(unsigned limit) { m_nTextLimit = limit; }
  unsigned GetTextLimit() const { return m_nTextLimit; }
  void SetPrefix(const CString& prefix) { m_strPrefix = prefix; }
  const CString& GetPrefix() const { return m_strPrefix; }
  // The open editor, or null.
  CUserMasterStaticEdit* GetEditor() const { return m_pEditor; }

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  friend class CUserMasterStaticEdit;

  unsigned m_nTextLimit = 0;
  CString m_strPrefix;
  CUserMasterStaticEdit* m_pEditor = nullptr;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_EDIT_STATIC_H_
