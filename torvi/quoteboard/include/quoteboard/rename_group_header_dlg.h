// RenameGroupHeaderDlg: the modal box that edits the header of a group of quote rows. It
// opens with the current header in its edit and will not end with OK on an empty edit (the
// focus goes back to it); Escape ends it with IDCANCEL and GetName() still answers the
// header it was given. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_RENAME_GROUP_HEADER_DLG_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_RENAME_GROUP_HEADER_DLG_H_

#include "mfc/c_string.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

class RenameGroupHeaderDlg : public CDialog {
 public:
  enum { IDD = 6029 };

  RenameGroupHeaderDlg(const CString& header, CWnd* pParent = nullptr);
  ~RenameGroupHeaderDlg() override;

  CString& GetName() { return name; }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CString name;
  CEdit nameEdit;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_RENAME_GROUP_HEADER_DLG_H_
