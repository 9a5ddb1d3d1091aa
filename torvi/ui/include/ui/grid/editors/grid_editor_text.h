// The edit boxes a grid opens over a cell (CGridColumnTraitEdit and its kin). Each ends
// once, on Enter (accept), Escape (cancel), Tab, the mouse wheel or the loss of the focus
// (accept), then hides, closes itself and is deleted with its window.
//
//   CGridEditorText       tells the grid's parent with LVN_ENDLABELEDIT: the text when it
//                         was accepted after the user typed, mask 0 otherwise
//   CGridEditorTextEx     calls the pane's handler with (row, text) when accepted, typed
//                         into or not, and tells no one else
//   CGridLimitEditorText  takes digits, ".", "-" and backspace only, and tells the number
//                         with two decimals ("" for 0); an emptied box tells nothing
//
// Made with new; the window owns the object from Create on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_TEXT_H_
#define TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_TEXT_H_

#include <boost/function.hpp>

#include "mfc/afxwin.h"

class CGridEditorText : public CEdit {
 public:
  CGridEditorText(int nRow, int nCol);

  // Ends the edit, once.
  virtual void EndEdit(bool bSuccess);

  int GetRow() const { return m_Row; }
  int GetCol() const { return m_Col; }
  bool IsModified() const { return m_Modified; }

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  // Tells the grid's parent; hides and closes the editor after.
  void NotifyEnd(bool bSuccess, const CString& text);
  DECLARE_MESSAGE_MAP()

  int m_Row;
  int m_Col;
  bool m_Completed = false;
  bool m_Modified = false;
};

class CGridEditorTextEx : public CGridEditorText {
 public:
  CGridEditorTextEx(int nRow, int nCol, boost::function<void(int, const CString&)> handler);

  void EndEdit(bool bSuccess) override;

 private:
  boost::function<void(int, const CString&)> m_Handler;
};

class CGridLimitEditorText : public CGridEditorText {
 public:
  CGridLimitEditorText(int nRow, int nCol);

  void EndEdit(bool bSuccess) override;
  // The text the editor tells for `text`: "," dropped, the leading number with two decimals
  // and no grouping, "" for a magnitude below 1e-7.
  static CString FormatLimit(const CString& text);

 protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_TEXT_H_
