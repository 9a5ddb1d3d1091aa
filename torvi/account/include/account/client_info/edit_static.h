// CEditStatic: a value of the client information tab that a click turns into a multi-line
// edit box (CStaticEdit) over itself while editing is allowed (s_bEditEnabled and its own
// editable flag), or, in click mode, only tells its parent. The value may show a prefix in
// front of what is edited. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EDIT_STATIC_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EDIT_STATIC_H_

#include "account/client_info/font_static.h"
#include "mfc/controls.h"

class CEditStatic : public CEditableStatic {
  DECLARE_DYNAMIC(CEditStatic)

 public:
  // Whether a click may open an editor on any CEditStatic; off at start.
  static int s_bEditEnabled;

  // The most characters the editor takes (0: the edit box's own limit).
  void SetTextLimit(int limit) { m_nTextLimit = limit; }
  // Non-zero: Enter starts a new line instead of ending the edit.
  void SetEnterNewLine(int enterNewLine) { m_bEnterNewLine = enterNewLine; }
  // Non-zero: a click posts kValueChangedMessage and opens nothing.
  void SetClickMode(int mode) { m_nClickMode = mode; }
  void SetAutoHScroll(bool autoScroll) { m_bAutoHScroll = autoScroll; }
  void SetPrefix(const CString& prefix) { m_strPrefix = prefix; }
  const CString& GetPrefix() const { return m_strPrefix; }

 protected:
  void ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) override;
  void OpenEditor() override;
  bool EditEnabled() const override { return s_bEditEnabled != 0; }

 private:
  int m_nTextLimit = 0;
  int m_bEnterNewLine = 0;
  int m_nClickMode = 0;
  bool m_bAutoHScroll = true;
  CString m_strPrefix;
};

// The edit box of a CEditStatic: Enter (unless it makes new lines), Tab, the wheel and
// losing the focus commit, Escape cancels; it deletes itself once destroyed.
class CStaticEdit : public CEdit {
  DECLARE_DYNAMIC(CStaticEdit)

 public:
  void SetEnterNewLine(int enterNewLine) { m_bEnterNewLine = enterNewLine; }
  void SetStartText(const CString& text) { m_strStartText = text; }
  // Ends the edit once; a text equal to the starting one notifies nothing.
  virtual void EndEdit(BOOL bCommit);
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  int m_bEnterNewLine = 0;
  int m_bEnded = 0;
  CString m_strStartText;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EDIT_STATIC_H_
