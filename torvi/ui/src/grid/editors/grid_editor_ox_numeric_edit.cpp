/*
 * Runs a numeric edit control for one grid cell and hands its number back once. Losing focus
 * accepts the edit through EndEdit, and a window destroyed without EndEdit still gets its end
 * callback from PostNcDestroy.
 */
#include "ui/grid/editors/grid_editor_ox_numeric_edit.h"

#include "grid/editors/editor_ending.h"

CGridEditorOXNumericEdit::CGridEditorOXNumericEdit(int nRow, int nCol, boost::function<void(int, double)> handler,
                                                   boost::function<void()> onEnd)
    : m_Row(nRow), m_Col(nCol), m_Handler(handler), m_OnEnd(onEnd) {}

BOOL CGridEditorOXNumericEdit::PreTranslateMessage(MSG* pMsg) {
  return grid_editors::PreTranslateEditorMessage<COXNumericEdit>(*this, pMsg, true);
}

LRESULT CGridEditorOXNumericEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The edit's own character handling follows; the user has changed the value.
  if (message == WM_CHAR) m_Modified = true;
  const LRESULT result = COXNumericEdit::WindowProc(message, wParam, lParam);
  if (message == WM_KILLFOCUS) EndEdit(true);
  return result;
}

void CGridEditorOXNumericEdit::PostNcDestroy() {
  if (!m_Completed && m_OnEnd) m_OnEnd();
  delete this;
}

// The flag goes up before CloseEditor, so a focus loss raised by closing returns at once, and the
// number is read while the edit still holds it.
void CGridEditorOXNumericEdit::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  const double value = GetValue();
  grid_editors::CloseEditor(*this);
  if (bSuccess && m_Modified && m_Handler) m_Handler(m_Row, value);
  if (m_OnEnd) m_OnEnd();
}
