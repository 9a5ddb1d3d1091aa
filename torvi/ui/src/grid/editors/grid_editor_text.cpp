/*
 * Text editors for a grid cell, each ending at most once under the guard of m_Completed. Keys mark
 * the text as modified, and focus loss runs EndEdit, which closes the editor and then reports: the
 * plain editor by an end notice, the Ex editor by its handler, the limit editor by the notice with
 * a formatted number.
 */
#include "ui/grid/editors/grid_editor_text.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "grid/editors/editor_ending.h"
#include "win32/tchar.h"

BEGIN_MESSAGE_MAP(CGridEditorText, CEdit)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
END_MESSAGE_MAP()

CGridEditorText::CGridEditorText(int nRow, int nCol) : m_Row(nRow), m_Col(nCol) {}

BOOL CGridEditorText::PreTranslateMessage(MSG* pMsg) {
  return grid_editors::PreTranslateEditorMessage<CEdit>(*this, pMsg, true);
}

void CGridEditorText::PostNcDestroy() { delete this; }

void CGridEditorText::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  EndEdit(true);
}

void CGridEditorText::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  m_Modified = true;
  // Default passes on the message as it arrived, so the arguments are not needed.
  Default();
}

void CGridEditorText::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  CString text;
  GetWindowText(text);
  NotifyEnd(bSuccess, text);
}

void CGridEditorText::NotifyEnd(bool bSuccess, const CString& text) {
  // A cancelled or untouched edit still sends the notice, but with a mask of 0, so its text is not
  // marked as a new value.
  const UINT mask = bSuccess && m_Modified ? LVIF_TEXT : 0;
  grid_editors::CloseEditor(*this);
  grid_editors::SendEditorEndNotice(*this, m_Row, m_Col, mask, text);
}

// --- CGridEditorTextEx ------------------------------------------------------------------

CGridEditorTextEx::CGridEditorTextEx(int nRow, int nCol, boost::function<void(int, const CString&)> handler)
    : CGridEditorText(nRow, nCol), m_Handler(handler) {}

void CGridEditorTextEx::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  CString text;
  GetWindowText(text);
  grid_editors::CloseEditor(*this);
  // Unlike the base, this calls the handler even when no key was typed.
  if (bSuccess && m_Handler) m_Handler(m_Row, text);
}

// --- CGridLimitEditorText ---------------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridLimitEditorText, CGridEditorText)
  ON_WM_CHAR()
END_MESSAGE_MAP()

CGridLimitEditorText::CGridLimitEditorText(int nRow, int nCol) : CGridEditorText(nRow, nCol) {}

void CGridLimitEditorText::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool digit = nChar >= u'0' && nChar <= u'9';
  // Other characters stop here, so they neither reach the edit nor set m_Modified.
  if (!digit && nChar != u'.' && nChar != u'-' && nChar != VK_BACK) return;
  CGridEditorText::OnChar(nChar, nRepCnt, nFlags);
}

// Turns "1,234.5" into "1234.50"; text that reads as zero, such as "0" or "-", becomes an empty
// string.
CString CGridLimitEditorText::FormatLimit(const CString& text) {
  std::u16string digits;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] != u',') digits.push_back(text[i]);
  }
  const double value = _wtof(digits.c_str());
  if (std::fabs(value) < 0.0000001) return CString();
  CString formatted;
  formatted.Format(u"%.2f", value);
  return formatted;
}

void CGridLimitEditorText::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  CString text;
  GetWindowText(text);
  // An emptied limit keeps the cell as it was.
  if (text.IsEmpty()) {
    grid_editors::CloseEditor(*this);
    return;
  }
  // A typed "0" is not empty above, so it goes out as a notice with empty text.
  NotifyEnd(bSuccess, FormatLimit(text));
}
