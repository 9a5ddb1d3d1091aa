// The date-time picker a grid opens over a cell (CGridColumnTraitDateTime). It ends once,
// on Enter (accept), Escape (cancel), Tab, the mouse wheel or the loss of the focus while
// its month calendar is closed (accept), then hides, closes itself and is deleted with its
// window.
//
//   CGridEditorDateTimeCtrl    tells the grid's parent with LVN_ENDLABELEDIT: the shown
//                              text when it was accepted after a change, mask 0 otherwise
//   CGridEditorDateTimeCtrlEx  calls the pane's handler with (row, time) when accepted after
//                              a change while the picker holds a time, and tells no one
//
// Made with new; the window owns the object from Create on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_DATE_TIME_CTRL_H_
#define TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_DATE_TIME_CTRL_H_

#include <boost/function.hpp>

#include "mfc/common_controls.h"

class CGridEditorDateTimeCtrl : public CDateTimeCtrl {
 public:
  CGridEditorDateTimeCtrl(int nRow, int nCol);

  virtual void EndEdit(bool bSuccess);

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  BOOL OnDateTimeChange(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  bool m_Completed = false;
  bool m_Modified = false;
  int m_Row;
  int m_Col;
};

class CGridEditorDateTimeCtrlEx : public CGridEditorDateTimeCtrl {
 public:
  CGridEditorDateTimeCtrlEx(int nRow, int nCol, boost::function<void(int, const COleDateTime&)> handler);

  void EndEdit(bool bSuccess) override;

 private:
  boost::function<void(int, const COleDateTime&)> m_Handler;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_DATE_TIME_CTRL_H_
