// CEditNameDlg: the small modal box that asks for a name of at most 8 characters (the quote
// tab's price list name). It has no caption bar, so a press anywhere outside its controls
// drags it. The caller gives every text it shows before DoModal and reads GetName() after
// IDOK; an empty name is accepted, judging it is the caller's business. The title is drawn
// heavy; one too long for its line is drawn smaller rather than cut. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EDIT_NAME_DLG_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EDIT_NAME_DLG_H_

#include "mfc/c_string.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CEditNameDlg : public CDialog {
 public:
  enum { IDD = 6036 };

  explicit CEditNameDlg(CWnd* pParent = nullptr);
  ~CEditNameDlg() override;

  void SetTitle(const CString& text) { title = text; }
  void SetLabel(const CString& text) { label = text; }
  void SetHint(const CString& text) { hint = text; }
  void SetOkText(const CString& text) { okText = text; }
  void SetCancelText(const CString& text) { cancelText = text; }
  CString GetName() const { return name; }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void CreateTitleFont(CWnd& titleWnd);

  CString title;
  CString label;
  CString hint;
  CString okText;
  CString cancelText;
  CString name;
  CEdit nameEdit;
  CFont titleFont;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EDIT_NAME_DLG_H_
