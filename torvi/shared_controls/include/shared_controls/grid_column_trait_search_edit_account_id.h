// The account-id column of the split order lists: only the grid's last row, where a new
// entry is typed, can be edited, in an account search edit with auto-fill. Leaving the
// cell after typing gives the grid the upper-case text (LVN_ENDLABELEDIT with LVIF_TEXT)
// and calls the owner back with the row and the editor's stored account id (which only
// SetAccount on the editor sets); Escape, or leaving without typing, gives no text. Enter
// does not end the edit. The editor ends once, then closes through the safe-close chain
// and deletes itself with its window. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_SEARCH_EDIT_ACCOUNT_ID_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_SEARCH_EDIT_ACCOUNT_ID_H_

#include <boost/function.hpp>

#include "shared_controls/search_account_edit.h"
#include "ui/grid/traits/grid_column_trait_edit.h"

class CGridSearchAccountIdEdit : public CSearchAccountEdit {
  DECLARE_DYNAMIC(CGridSearchAccountIdEdit)

 public:
  CGridSearchAccountIdEdit(int nRow, int nCol);

  // Ends the edit, once; `keepText` gives the grid the text when something was typed.
  void EndEdit(bool keepText);

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnClose();
  void OnAccountIdChange();
  DECLARE_MESSAGE_MAP()

 private:
  int m_nRow;
  int m_nCol;
  int m_Ending = 0;
  int m_Modified = 0;
};

class CGridColumnTraitSearchEditAccountId : public CGridColumnTraitEdit {
 public:
  using SetAccountIdFunc = boost::function<void(int, const CString&)>;

  CGridColumnTraitSearchEditAccountId(const CGridColumnTraitSearchEditAccountId&) = default;
  CGridColumnTraitSearchEditAccountId& operator=(const CGridColumnTraitSearchEditAccountId&) = default;

  static CGridColumnTraitSearchEditAccountId* CreateInstance() { return new CGridColumnTraitSearchEditAccountId; }

  void SetSetAccountIDFunc(SetAccountIdFunc func) { m_SetAccountId = func; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override;

 protected:
  CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

 private:
  CGridColumnTraitSearchEditAccountId() = default;

  SetAccountIdFunc m_SetAccountId;
  CGridSearchAccountIdEdit* m_pEditor = nullptr;
  int m_nRow = -1;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_SEARCH_EDIT_ACCOUNT_ID_H_
