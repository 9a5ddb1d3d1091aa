// The combo box a grid opens over a cell (CGridColumnTraitCombo). It ends once, on Enter
// (accept), Escape (cancel), Tab or the loss of the focus to a window that is neither the
// combo nor its edit field (accept); the mouse wheel scrolls its list instead. A combo
// destroyed before it ended cancels. Then it hides, closes itself and is deleted with its
// window.
//
//   CGridEditorComboBox    tells the grid's parent with LVN_ENDLABELEDIT: the text and the
//                          selected entry's item data (CB_ERR for a free text) when it was
//                          accepted after a change, mask 0 otherwise
//   CGridEditorComboBoxEx  calls the pane's handler with (row, selected index) when accepted
//                          after a change with an entry selected, and tells no one else
//
// Made with new; the window owns the object from Create on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_COMBO_BOX_H_
#define TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_COMBO_BOX_H_

#include <boost/function.hpp>

#include "mfc/afxwin.h"

class CGridEditorComboBox;

// The combo's own edit field: its typing counts as a change, and leaving it for another
// window ends the combo.
class CGridEditorComboBoxEdit : public CEdit {
 protected:
  void OnKillFocus(CWnd* pNewWnd);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  CGridEditorComboBox* Combo() const;
};

class CGridEditorComboBox : public CComboBox {
 public:
  CGridEditorComboBox(int nRow, int nCol, int nMaxWidth);

  virtual void EndEdit(bool bSuccess);
  // CBS_DROPDOWN: the edit field becomes a CGridEditorComboBoxEdit.
  void SubclassEditField();
  void SetModified() { m_Modified = true; }
  // The drop-down width of the list: the widest item text, at most maxWidth, with the
  // scroll bar when the items do not fit, and the width of "0".
  int DroppedWidth();

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnDestroy();
  BOOL OnSelChange();
  BOOL OnSelEndOk();
  BOOL OnDropDown();
  DECLARE_MESSAGE_MAP()

  CGridEditorComboBoxEdit m_Edit;
  bool m_Completed = false;
  bool m_Modified = false;
  int m_Row;
  int m_Col;
  int m_MaxWidth;
};

class CGridEditorComboBoxEx : public CGridEditorComboBox {
 public:
  CGridEditorComboBoxEx(int nRow, int nCol, int nMaxWidth, boost::function<void(int, int)> handler);

  void EndEdit(bool bSuccess) override;

 private:
  boost::function<void(int, int)> m_Handler;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_COMBO_BOX_H_
