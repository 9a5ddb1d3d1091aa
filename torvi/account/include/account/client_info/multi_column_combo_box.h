// MultiColumnComboBox: the two-column pick list a grid cell opens (the commission classes of
// the client information tab). It is always a drop-down list, whatever style it is given.
// It ends once, as the grid's combo does: Enter (also typed), Tab and the loss of the focus
// to a window other than itself or its inner edit commit; Escape, and a window destroyed
// before it ended, cancel. The grid's parent then hears LVN_ENDLABELEDIT for the cell; a
// commit carries the text and the chosen row's item data only when a choice was confirmed
// (a selection change or its end), which any typed character but Enter takes back.
//
//   CGridEditorMultiColumnComboBoxEdit  the inner edit of a combo with an edit part: losing
//     the focus to another window ends the combo with Enter.
//
// Made with new; the window owns the object from Create on. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_MULTI_COLUMN_COMBO_BOX_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_MULTI_COLUMN_COMBO_BOX_H_

#include <utility>
#include <vector>

#include "oxedit/ox_multi_combo_box.h"

class CGridEditorMultiColumnComboBoxEdit : public CEdit {
 protected:
  void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()
};

class MultiColumnComboBox : public COXMultiComboBox {
 public:
  using Items = std::vector<std::pair<int, CString>>;

  // The cell (`row`, `column`) it edits; `trait_value` is the creating trait's, kept.
  MultiColumnComboBox(int row, int column, int trait_value);
  ~MultiColumnComboBox() override;

  // CBS_DROPDOWNLIST is added to `dwStyle`.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Appends the (data, text) pairs to the combo's own list.
  virtual void AddItems(const Items& items);
  const Items& GetItems() const { return m_Items; }
  virtual void EndEdit(bool commit);
  bool IsEnded() const { return m_bEnded; }
  bool IsSelectionConfirmed() const { return m_bSelectionConfirmed; }
  int GetRow() const { return m_nRow; }
  int GetColumn() const { return m_nColumn; }

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnDestroy();
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  BOOL OnSelectionConfirmed();
  BOOL OnDropDownOrCloseUp() { return FALSE; }
  DECLARE_MESSAGE_MAP()

 private:
  CGridEditorMultiColumnComboBoxEdit m_Edit;
  bool m_bEnded = false;
  bool m_bSelectionConfirmed = false;
  int m_nRow;
  int m_nColumn;
  [[maybe_unused]] int m_nTraitValue;
  Items m_Items;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_MULTI_COLUMN_COMBO_BOX_H_
