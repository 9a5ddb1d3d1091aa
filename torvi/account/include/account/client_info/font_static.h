// CFontStatic: a static text of the client information tab (a label or a read-only value),
// and the base of the tab's click-to-edit values (CEditStatic, CComboStatic,
// CDateTimeStatic). Those values report an accepted edit to their parent with
// kValueChangedMessage (wParam: the control ID). UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_FONT_STATIC_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_FONT_STATIC_H_

#include "mfc/controls.h"

struct NMLVDISPINFOW;

class CFontStatic : public CStatic {
  DECLARE_DYNAMIC(CFontStatic)

 public:
  // What a click-to-edit value posts to its parent once an edit was taken.
  static constexpr UINT kValueChangedMessage = 3824;

  // Invalidates the control's rectangle in its parent.
  void RedrawInParent(BOOL bErase);
};

// What the click-to-edit values share: they open an editor on a click and take its
// end-of-edit notice (LVN_ENDLABELEDITW, sent to their parent and reflected to them).
class CEditableStatic : public CFontStatic {
  DECLARE_DYNAMIC(CEditableStatic)

 public:
  // Whether this value may be edited (besides its class's switch); true at start.
  void SetEditable(bool editable) { m_bEditable = editable; }
  bool IsEditable() const { return m_bEditable; }

 protected:
  // Takes a committed text: *pResult is 0; the label then takes the focus and is redrawn.
  virtual void ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult);
  // Opens this kind's editor; called on a click while editing is allowed.
  virtual void OpenEditor() = 0;
  virtual bool EditEnabled() const = 0;
  // The text a committed edit carries, or null.
  static LPCWSTR CommittedText(const NMLVDISPINFOW* pInfo);
  void PostValueChanged(LPARAM lParam = 0);
  // The editor's rectangle: the label's size at its own origin.
  CRect EditorRect() const;

  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnReflectEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bEditable = true;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_FONT_STATIC_H_
