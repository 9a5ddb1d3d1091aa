// CGridHeaderCtrlTypeFilterDlg: the check list of a type filter column's popup, with its
// "Select All" box (text 9071 of the user's language). It shows the list it is given sorted
// by text and hands each change of a check back to the column's task creator by the index
// of the text in the list as given. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TYPE_FILTER_DLG_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TYPE_FILTER_DLG_H_

#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/type_filter_task_creator.h"

class CGridHeaderCtrl;

class CGridHeaderCtrlTypeFilterDlg : public CDialog {
 public:
  CGridHeaderCtrlTypeFilterDlg(CGridHeaderCtrl* pHeader, int nCol, CTypeFilterTaskCreatorInterface* pTaskCreator);

  // Shows the list, sorted by text, with its checks; "Select All" is left as it is.
  void SetTypeList(const GridTypeList& types);
  void SetTaskCreator(CTypeFilterTaskCreatorInterface* pTaskCreator) { m_pTaskCreator = pTaskCreator; }
  // Sizes the check list to its items (ten at most in view) and answers the popup's size.
  CSize LayoutSize();
  bool HasUncheckedItem() const;
  CGridListCtrlEx& GetCheckList() { return m_List; }
  CButton& GetSelectAll() { return m_SelectAll; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelectAll();
  void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void Retranslate();

  CGridHeaderCtrl* m_pHeader;
  int m_nCol;
  CTypeFilterTaskCreatorInterface* m_pTaskCreator;
  CGridListCtrlEx m_List;
  CButton m_SelectAll;
  GridTypeList m_Types;
  bool m_bFilling = false;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TYPE_FILTER_DLG_H_
