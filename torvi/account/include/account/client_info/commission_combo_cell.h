// CGridColumnTraitCommissionCombo: the commission value column (4) of the client information
// tab's account type list. A click always starts an edit; the editor follows the cell:
//
//   row 0, column 4      an empty text editor with the header's alignment
//   row 1, column 4      none
//   rows 2-4, column 4   a choice of No and Yes (text 1321) with the cell's text selected,
//                        whose place becomes the selected index
//   any other cell       the two-column pick list of the commission classes: the value with
//                        thousands separators ("0" for zero) and the name, the cell's text
//                        selected when it is there
//
// Made with new (or CreateInstance), owned by the list from InsertColumnTrait on. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMMISSION_COMBO_CELL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMMISSION_COMBO_CELL_H_

#include <utility>
#include <vector>

#include "mfc/c_string.h"
#include "ui/grid/grid_column_trait_text.h"

class CComboBox;
class CEdit;
class MultiColumnComboBox;

class CGridColumnTraitCommissionCombo : public CGridColumnTraitText {
 public:
  using Items = std::vector<std::pair<int, CString>>;

  CGridColumnTraitCommissionCombo();
  ~CGridColumnTraitCommissionCombo() override;
  static CGridColumnTraitCommissionCombo* CreateInstance() { return new CGridColumnTraitCommissionCombo; }

  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override;
  virtual CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);
  virtual MultiColumnComboBox* CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

  void AddItem(int value, const CString& name) { m_Items.emplace_back(value, name); }
  void ClearItems() { m_Items.clear(); }
  const Items& GetItems() const { return m_Items; }
  DWORD GetStyle() const { return m_dwStyle; }
  void SetStyle(DWORD style) { m_dwStyle = style; }
  int GetSelectedIndex() const { return m_nSelectedIndex; }

 private:
  CWnd* OpenChoice(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit);
  CWnd* OpenPickList(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit);
  CRect DroppedRect(CGridListCtrlEx& owner, const CRect& edit);

  DWORD m_dwStyle = 0x300663;
  int m_nVisibleItems = 7;
  int m_nDropWidth = 200;
  DWORD m_dwEditStyle = 0x800080;
  Items m_Items;
  CWnd* m_pPickList = nullptr;
  CWnd* m_pChoice = nullptr;
  int m_nSelectedIndex = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMMISSION_COMBO_CELL_H_
