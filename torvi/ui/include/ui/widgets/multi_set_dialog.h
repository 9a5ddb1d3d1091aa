// CMultiSetDialog: the "Multiple Choice" dialog in which the user ticks the columns a grid
// shows. The caller hands it its choices before DoModal; Confirm writes every listed
// choice's tick back (IDOK), Cancel leaves them all as they were (IDCANCEL). A choice with
// an empty name is not listed and keeps its state. Pressing anywhere in the dialog moves
// it, as a caption would. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_MULTI_SET_DIALOG_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_MULTI_SET_DIALOG_H_

#include <vector>

#include "mfc/afxwin.h"
#include "mfc/list_ctrl.h"

struct MultiSetChoice {
  CString name;
  // Non-zero when ticked.
  int selected = 0;
};

class CMultiSetDialog : public CDialog {
 public:
  explicit CMultiSetDialog(CWnd* pParent = nullptr);

  // The records stay the caller's and must outlive the dialog.
  void SetChoices(std::vector<MultiSetChoice>* choices) { m_pChoices = choices; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnConfirm();
  void OnCancelChoice();
  void OnLButtonDown(UINT nFlags, CPoint point);
  BOOL OnListItemChanged(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  CListCtrl m_List;
  std::vector<MultiSetChoice>* m_pChoices = nullptr;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_MULTI_SET_DIALOG_H_
