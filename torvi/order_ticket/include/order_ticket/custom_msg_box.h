// The module's two modal confirm-or-cancel boxes with a bold title and a body: CCustomMsgBox
// (template 2001; the order operator's credit-check reconfirmation) and CCustomCusMsgBox
// (template 3308, whose window keeps the size of its hidden frame; the credit-check
// resubmission of new orders). DoModal answers IDOK for CONFIRM and IDCANCEL for CANCEL or
// Esc. Both stay on top, centred on the desktop, and move when dragged anywhere. Made on
// the caller's stack with the module's resources current; on the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CUSTOM_MSG_BOX_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CUSTOM_MSG_BOX_H_

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

// What the two boxes share: the texts, the title font and the start.
class CConfirmMsgBoxBase : public CDialog {
 public:
  // Changes the texts, also of a box on show.
  void SetData(const CString& title, const CString& body);
  const CString& GetTitle() const { return m_strTitle; }
  const CString& GetBody() const { return m_strBody; }
  // The buttons take the language texts of their control numbers.
  virtual void SetLang(int language);

 protected:
  CConfirmMsgBoxBase(UINT template_id, UINT title_id, UINT body_id, CWnd* parent, const CString& title,
                     const CString& body);

  BOOL OnInitDialog() override;
  void OnLButtonDown(UINT flags, CPoint point);

  CString m_strTitle;
  CString m_strBody;

 private:
  void ShowTexts();

  UINT m_nTitleID;
  UINT m_nBodyID;
  CFont m_fontTitle;
};

class CCustomMsgBox : public CConfirmMsgBoxBase {
 public:
  CCustomMsgBox();
  explicit CCustomMsgBox(CWnd* parent);
  CCustomMsgBox(CWnd* parent, const CString& title, const CString& body);

  void OnBnClickedButton1AdvordMsgboxConfirm();
  void OnBnClickedButton1AdvordMsgboxCancel();

 protected:
  DECLARE_MESSAGE_MAP()
};

class CCustomCusMsgBox : public CConfirmMsgBoxBase {
 public:
  CCustomCusMsgBox();
  explicit CCustomCusMsgBox(CWnd* parent);
  CCustomCusMsgBox(CWnd* parent, const CString& title, const CString& body);

  void OnBnClickedButtonAdvordMsgboxConfirm();
  void OnBnClickedButtonAdvordMsgboxCancel();

 protected:
  // The window can neither grow nor shrink: both limits are the frame's size.
  void OnGetMinMaxInfo(MINMAXINFO* info);

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CUSTOM_MSG_BOX_H_
