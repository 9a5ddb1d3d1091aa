/*
 * Edits a grid cell with a date and time control. Typing and date changes set m_Modified; a key,
 * the wheel or loss of focus leads to EndEdit, which closes the control once and sends its text to
 * the grid's parent, or in the Ex variant passes the time to a handler.
 */
#include "ui/grid/editors/grid_editor_date_time_ctrl.h"

#include "grid/editors/editor_ending.h"

BEGIN_MESSAGE_MAP(CGridEditorDateTimeCtrl, CDateTimeCtrl)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
  ON_NOTIFY_REFLECT_EX(DTN_DATETIMECHANGE, &CGridEditorDateTimeCtrl::OnDateTimeChange)
END_MESSAGE_MAP()

CGridEditorDateTimeCtrl::CGridEditorDateTimeCtrl(int nRow, int nCol) : m_Row(nRow), m_Col(nCol) {}

BOOL CGridEditorDateTimeCtrl::PreTranslateMessage(MSG* pMsg) {
  // Here the wheel does end the edit: it accepts, and the message goes on.
  return grid_editors::PreTranslateEditorMessage<CDateTimeCtrl>(*this, pMsg, true);
}

void CGridEditorDateTimeCtrl::PostNcDestroy() { delete this; }

void CGridEditorDateTimeCtrl::OnKillFocus(CWnd* pNewWnd) {
  CDateTimeCtrl::OnKillFocus(pNewWnd);
  // The focus goes to the month calendar while it is open; that is still editing.
  if (SendMessage(DTM_GETMONTHCAL) != 0) return;
  EndEdit(true);
}

void CGridEditorDateTimeCtrl::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  m_Modified = true;
  Default();
}

BOOL CGridEditorDateTimeCtrl::OnDateTimeChange(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  m_Modified = true;
  *pResult = 0;
  // FALSE lets the parent see the change too.
  return FALSE;
}

void CGridEditorDateTimeCtrl::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  // Set first, since hiding the control can bring OnKillFocus back here.
  m_Completed = true;
  CString text;
  GetWindowText(text);
  const UINT mask = bSuccess && m_Modified ? LVIF_TEXT : 0;
  grid_editors::CloseEditor(*this);
  grid_editors::SendEditorEndNotice(*this, m_Row, m_Col, mask, text);
}

// --- CGridEditorDateTimeCtrlEx ----------------------------------------------------------

CGridEditorDateTimeCtrlEx::CGridEditorDateTimeCtrlEx(int nRow, int nCol,
                                                     boost::function<void(int, const COleDateTime&)> handler)
    : CGridEditorDateTimeCtrl(nRow, nCol), m_Handler(handler) {}

void CGridEditorDateTimeCtrlEx::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  COleDateTime time;
  // Read while the window still exists; when the control yields no time, the handler is not
  // called.
  const bool hasTime = GetTime(time) != FALSE;
  grid_editors::CloseEditor(*this);
  if (bSuccess && m_Modified && hasTime && m_Handler) m_Handler(m_Row, time);
}
