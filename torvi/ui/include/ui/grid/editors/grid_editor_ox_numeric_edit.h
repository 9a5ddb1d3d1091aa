// The numeric edit a grid opens over a price cell (CGridColumnTraitPriceEdit). It ends
// once, on Enter (accept), Escape (cancel), Tab, the mouse wheel or the loss of the focus
// (accept): when accepted after the user typed it calls the pane's handler with (row,
// value); in every case it then calls its end function (the trait forgets it), hides,
// closes itself and is deleted with its window. It tells the grid nothing. Destroyed before
// it ended, it calls only the end function.
//
// Made with new; the window owns the object from Create on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_OX_NUMERIC_EDIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_OX_NUMERIC_EDIT_H_

#include <boost/function.hpp>

#include "oxedit/ox_numeric_edit.h"

class CGridEditorOXNumericEdit : public COXNumericEdit {
 public:
  CGridEditorOXNumericEdit(int nRow, int nCol, boost::function<void(int, double)> handler,
                           boost::function<void()> onEnd);

  void EndEdit(bool bSuccess);
  // For a trait that goes away while its editor is open.
  void ForgetEndFunction() { m_OnEnd.clear(); }

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 private:
  int m_Row;
  int m_Col;
  bool m_Completed = false;
  bool m_Modified = false;
  boost::function<void(int, double)> m_Handler;
  boost::function<void()> m_OnEnd;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_EDITORS_GRID_EDITOR_OX_NUMERIC_EDIT_H_
