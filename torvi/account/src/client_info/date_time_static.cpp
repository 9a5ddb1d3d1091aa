#include "account/client_info/date_time_static.h"

#include "client_info/label_editor_ending.h"
#include "config_store/config_data.h"
#include "grid/editors/editor_ending.h"
#include "mfc/ole_date_time.h"
#include "win32/listview.h"

IMPLEMENT_DYNAMIC(CDateTimeStatic, CEditableStatic)
IMPLEMENT_DYNAMIC(CStaticDateTimeCtrl, CDateTimeCtrl)

int CDateTimeStatic::s_bEditEnabled = 0;

namespace {

int DigitsAt(const CString& text, int start, int count) {
  int value = 0;
  for (int i = start; i < start + count && i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

CDateTimeStatic::~CDateTimeStatic() {
  if (m_pEditor != nullptr) m_pEditor->m_pLabel = nullptr;
}

void CDateTimeStatic::SetDate(const CString& date) {
  m_strDate = date;
  SetWindowText(CConfigData::GetInstance()->SetFormatDate(date));
}

void CDateTimeStatic::OpenEditor() {
  auto* editor = new CStaticDateTimeCtrl(this);
  if (!editor->Create(WS_CHILD | DTS_RIGHTALIGN, EditorRect(), this, 0)) {
    delete editor;
    return;
  }
  m_pEditor = editor;
  editor->SetFont(GetFont());
  editor->SetStartText(m_strDate);
  if (!m_strDate.IsEmpty()) {
    // A date that does not exist (the 30th of February) leaves the picker where it starts.
    const COleDateTime date(DigitsAt(m_strDate, 0, 4), DigitsAt(m_strDate, 4, 2), DigitsAt(m_strDate, 6, 2), 0, 0, 0);
    if (date.GetStatus() == COleDateTime::valid) editor->SetTime(date);
  }
  editor->ShowWindow(SW_SHOW);
  editor->SetFocus();
}

void CDateTimeStatic::ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  if (LPCWSTR text = CommittedText(pInfo)) {
    const DWORD dateWord = m_pEditor != nullptr ? m_pEditor->GetDateWord() : 0;
    SetDate(CString(text));
    PostValueChanged(static_cast<LPARAM>(dateWord & 0xFFFF));
  }
  m_pEditor = nullptr;
  CEditableStatic::ApplyEditedText(pInfo, pResult);
}

BEGIN_MESSAGE_MAP(CStaticDateTimeCtrl, CDateTimeCtrl)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CStaticDateTimeCtrl::PreTranslateMessage(MSG* pMsg) {
  BOOL consumed = FALSE;
  if (grid_editors::EndOnMessage(
          *pMsg, true, [this](bool accept) { EndEdit(accept); }, consumed)) {
    return consumed;
  }
  return CDateTimeCtrl::PreTranslateMessage(pMsg);
}

void CStaticDateTimeCtrl::OnKillFocus(CWnd* pNewWnd) {
  CDateTimeCtrl::OnKillFocus(pNewWnd);
  // The month calendar of the picker takes the focus while it is open.
  if (SendMessage(DTM_GETMONTHCAL) != 0) return;
  EndEdit(TRUE);
}

void CStaticDateTimeCtrl::EndEdit(BOOL bCommit) {
  if (m_bEnded != 0) return;
  m_bEnded = 1;
  SYSTEMTIME time{};
  CString text;
  if (GetTime(&time) == GDT_VALID) {
    text.Format(u"%04d%02d%02d", time.wYear, time.wMonth, time.wDay);
    m_dwDate = static_cast<DWORD>(time.wYear) | (static_cast<DWORD>(time.wMonth) << 16);
  }
  label_editors::FinishEdit(*this, text, m_strStartText, bCommit != FALSE);
}

void CStaticDateTimeCtrl::PostNcDestroy() {
  // The value forgets its picker however the edit ended.
  if (m_pLabel != nullptr && m_pLabel->m_pEditor == this) m_pLabel->m_pEditor = nullptr;
  delete this;
}
