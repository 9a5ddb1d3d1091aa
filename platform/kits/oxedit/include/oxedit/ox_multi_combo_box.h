// COXMultiComboBox: a combo box whose items are rows of texts in columns. The drop-down list
// draws every row across its columns at their widths; the selection field shows, and
// FindString / FindStringExact / SelectString compare, the texts of the master column
// (column 0 unless set otherwise). Item data, the selection and the notifications are the
// combo box's own, so GetItemData(GetCurSel()) is the chosen row's data.
//
// A row added with the plain AddString / InsertString of a single text has that text in
// the master column and empty texts elsewhere. On the control's thread.

#ifndef PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_MULTI_COMBO_BOX_H_
#define PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_MULTI_COMBO_BOX_H_

#include <memory>
#include <vector>

#include "mfc/afxwin.h"

class COXMultiComboBox : public CComboBox {
  DECLARE_DYNAMIC(COXMultiComboBox)

 public:
  COXMultiComboBox();
  ~COXMultiComboBox() override;

  // At least 1 (FALSE otherwise); rows keep the texts of the columns that remain.
  BOOL SetColumnCount(int nCount);
  int GetColumnCount() const { return static_cast<int>(m_widths.size()); }
  // In pixels, 0 or more; FALSE for a column that does not exist. The drop-down list is
  // made at least as wide as all columns together.
  BOOL SetColumnWidth(int nColumn, int nWidth);
  int GetColumnWidth(int nColumn) const;
  // FALSE for a column that does not exist. The rows keep their data and the selection.
  BOOL SetMasterColumn(int nColumn);
  int GetMasterColumn() const { return m_nMasterColumn; }

  // One row of `nCount` texts (more than the column count are dropped); answers the row's
  // index or CB_ERR.
  int AddString(const LPCWSTR* pStrings, int nCount);
  int InsertString(int nIndex, const LPCWSTR* pStrings, int nCount);
  using CComboBox::AddString;
  using CComboBox::GetLBText;
  using CComboBox::InsertString;
  // The text of one column of a row; empty for a row or column that does not exist.
  void GetLBText(int nIndex, int nColumn, CString& rString) const;

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class ColumnList;
  using Row = std::vector<CString>;
  int AddRow(int nIndex, Row row);
  void AttachList();
  void PaintList(CDC& dc, HWND list) const;

  std::vector<int> m_widths;
  int m_nMasterColumn = 0;
  std::vector<Row> m_rows;
  // The row that the next CB_ADDSTRING / CB_INSERTSTRING stands for.
  const Row* m_pPendingRow = nullptr;
  std::unique_ptr<ColumnList> m_list;
};

#endif  // PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_MULTI_COMBO_BOX_H_
