// The in-place editors of the client information's two settings grids, one trait a value
// column, choosing per row which editor opens and what it offers:
//
//   CGridColumnTraitLimitComboEdit  the client limit grid (columns 2 and 4): a text editor
//     for the amounts (row 0, row 1 of column 4, row 2 when the company type is 2), which
//     starts with the cell's number without its grouping commas ("0" for an empty cell);
//     combos elsewhere: row 1 the account's choices, row 2 strings 1642 and 1643, row 3 the
//     column's choices, row 4 No and Yes (column 2) or strings 11783 and 11782 (column 4).
//   CGridColumnTraitTypeCombo        the account type grid: the row's choices, row 2 the
//     alternative ones when cell (2, 1) shows string 11817. Its lists never take a text
//     twice, nor a rename to a text they hold.
//
// A combo opens on the choice that begins with the cell's text, or with the cell's text in
// its edit field when no choice does (or there are no choices); rows 2 to 4 remember the
// index found (GetLimitKind, GetTypeKind). Owned by the list from InsertColumnTrait on.
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_SETTING_COMBO_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_SETTING_COMBO_CELLS_H_

#include <utility>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/simple_map.h"
#include "ui/grid/traits/grid_column_trait_combo.h"

class CComboBox;
class CEdit;

class CGridColumnTraitLimitComboEdit : public CGridColumnTraitText {
 public:
  using Choices = CSimpleMap<int, CString>;

  CGridColumnTraitLimitComboEdit();
  ~CGridColumnTraitLimitComboEdit() override;

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override { m_pCombo = nullptr; }
  virtual CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);
  virtual CComboBox* CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

  void AddRow1Item(int key, const CString& text) { m_Row1.Add(key, text); }
  void AddRow3Col2Item(int key, const CString& text) { m_Row3Col2.Add(key, text); }
  void AddRow3Col4Item(int key, const CString& text) { m_Row3Col4.Add(key, text); }
  void ClearItems();
  void ClearRow3Col2Items() { m_Row3Col2.RemoveAll(); }
  void ClearRow3Col4Items() { m_Row3Col4.RemoveAll(); }
  DWORD GetComboStyle() const { return m_ComboStyle; }
  void SetComboStyle(DWORD style) { m_ComboStyle = style; }
  int GetLimitKind() const { return m_nChosen; }
  // Fills the open combo; selects `selection` unless it is -1.
  void LoadList(const Choices& choices, int selection);
  // A cell that opens no editor.
  void LockCell(int row, int column) { m_Locked.emplace_back(row, column); }
  void SetTextLimit(int limit) { m_nTextLimit = limit; }

 private:
  CComboBox* OpenCombo(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit);
  // Finds the cell's text among the combo's items (by prefix) and selects it, else puts the
  // text into the edit field; answers the index found, or -1.
  int FindAndSelect(CComboBox& combo, const CString& text);
  void SizeToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol, const CRect& edit);

  int m_nTextLimit = 0;
  DWORD m_EditStyle;
  Choices m_Row1;
  Choices m_Row3Col2;
  Choices m_Row3Col4;
  CComboBox* m_pCombo = nullptr;
  DWORD m_ComboStyle;
  int m_nMaxItems = 7;
  int m_nDropWidth = 200;
  std::vector<std::pair<int, int>> m_Locked;
  int m_nChosen = 0;
};

class CGridColumnTraitTypeCombo : public CGridColumnTraitCombo {
 public:
  using Choices = CSimpleMap<int, CString>;

  CGridColumnTraitTypeCombo();
  ~CGridColumnTraitTypeCombo() override;

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  void AddRow0Item(int key, const CString& text) { AddUnique(m_Row0, key, text); }
  void AddRow1Item(int key, const CString& text) { AddUnique(m_Row1, key, text); }
  void AddRow2Item(int key, const CString& text) { AddUnique(m_Row2, key, text); }
  void AddRow2AltItem(int key, const CString& text) { AddUnique(m_Row2Alt, key, text); }
  void AddRow34Item(int key, const CString& text) { AddUnique(m_Row34, key, text); }
  void RenameRow0Item(int key, const CString& text) { Rename(m_Row0, key, text); }
  void RenameRow2Item(int key, const CString& text) { Rename(m_Row2, key, text); }
  void RenameRow2AltItem(int key, const CString& text) { Rename(m_Row2Alt, key, text); }
  void RenameRow34Item(int key, const CString& text) { Rename(m_Row34, key, text); }
  void ClearItems() { m_Row1.RemoveAll(); }
  int GetTypeKind() const { return m_nChosen; }

 private:
  static bool Holds(const Choices& choices, const CString& text);
  static void AddUnique(Choices& choices, int key, const CString& text);
  static void Rename(Choices& choices, int key, const CString& text);

  Choices m_Row0;
  Choices m_Row2;
  Choices m_Row1;
  Choices m_Row34;
  Choices m_Row2Alt;
  int m_nChosen = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_SETTING_COMBO_CELLS_H_
