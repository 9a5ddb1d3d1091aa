/*
 * Lets the user type a symbol or pick one through CSelSymbol, then checks it against the symbol
 * database on confirm. The edit box is the source of the text and m_szSymbol is its narrow copy,
 * refreshed by ReadEdit after each change. A picked symbol is written to the edit box rather than
 * to m_szSymbol, so both ways of entry go through the same path.
 */
#include "shared_controls/syb_sel_dlg.h"

#include <cstring>
#include <string>

#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "shared_controls/sel_symbol.h"
#include "win32/cursor.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/window.h"

BEGIN_MESSAGE_MAP(CSybSelDlg, CDialog)
  ON_BN_CLICKED(IDC_CONFIRM, &CSybSelDlg::OnBnClickedBtnSymbolSelect)
  ON_BN_CLICKED(IDC_SYMBOL_BUTTON, &CSybSelDlg::OnStnClickedStaticSelectSymbol)
  ON_EN_CHANGE(IDC_SYMBOL_EDIT, &CSybSelDlg::OnEnChangeEditSymbolSelect)
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr int kSelectedChars = 256;

}  // namespace

CSybSelDlg::CSybSelDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CSybSelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  POINT cursor{};
  ::GetCursorPos(&cursor);
  // Opens near the mouse: a cursor at (400, 300) puts the top left corner at (350, 320). The
  // second call only raises the window to topmost.
  SetWindowPos(nullptr, cursor.x - 50, cursor.y + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendDlgItemMessage(IDC_SYMBOL_EDIT, EM_LIMITTEXT, 50, 0);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CSybSelDlg::SetLang(int) { ApplyControlTexts(this); }

BOOL CSybSelDlg::OnEraseBkgnd(CDC* pDC) {
  CDialog::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(&client);
  // The frame is drawn after the base class has filled the background, which would otherwise paint
  // over it.
  pDC->Draw3dRect(&client, RGB(192, 192, 192), RGB(128, 128, 128));
  return TRUE;
}

// The limit counts bytes after conversion, not characters, so a short text of multibyte characters
// can exceed it. A text that is too long is still copied up to kSymbolBytes, but the result is
// false. Clearing the buffer first removes the tail of a longer earlier text.
bool CSybSelDlg::ReadEdit() {
  CString text;
  GetDlgItemText(IDC_SYMBOL_EDIT, text);
  const std::string narrow = std::string(CW2A(text));
  const size_t length = std::min(narrow.size(), static_cast<size_t>(kSymbolBytes));
  std::memset(m_szSymbol, 0, sizeof(m_szSymbol));
  std::memcpy(m_szSymbol, narrow.data(), length);
  return narrow.size() <= static_cast<size_t>(kSymbolBytes);
}

void CSybSelDlg::OnEnChangeEditSymbolSelect() { ReadEdit(); }

// Returns FALSE and leaves buffer untouched unless the dialog ends with IDOK. chars includes the
// terminator and must be at least 1: with 256, at most 255 characters are copied.
int CSybSelDlg::SelectSymbol(CWnd* pWnd, const CPoint& point, WCHAR* buffer, int chars) {
  CSelSymbol dialog(pWnd, point);
  if (dialog.DoModal() != IDOK) return FALSE;
  const CString& symbol = dialog.GetSymbolStr();
  const int length = std::min(symbol.GetLength(), chars - 1);
  std::memcpy(buffer, symbol.GetString(), sizeof(WCHAR) * static_cast<size_t>(length));
  buffer[length] = u'\0';
  return TRUE;
}

void CSybSelDlg::OnStnClickedStaticSelectSymbol() {
  CRect button;
  GetDlgItem(IDC_SYMBOL_BUTTON)->GetWindowRect(&button);
  WCHAR chosen[kSelectedChars] = {};
  if (SelectSymbol(this, button.BottomRight(), chosen, kSelectedChars)) SetDlgItemText(IDC_SYMBOL_EDIT, chosen);
}

void CSybSelDlg::OnBnClickedBtnSymbolSelect() {
  CString symbol;
  if (ReadEdit()) {
    symbol = CString(CA2W(m_szSymbol));
    CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
  }
  // symbol is also empty when ReadEdit refused an overlong text, so that case shares the message
  // and the clearing below with a failed search. Both branches end in OnOK.
  if (!symbol.IsEmpty()) {
    SetDlgItemText(IDC_SYMBOL_EDIT, symbol);
    ReadEdit();
  } else {
    WCHAR text[CResMgr::kResStringBufferChars] = {};
    CResMgr::GetInstance()->LoadResString(kNoSuchSymbolText, text);
    MessageBox(text, nullptr, MB_OK);
    SetDlgItemText(IDC_SYMBOL_EDIT, u"");
    std::memset(m_szSymbol, 0, sizeof(m_szSymbol));
  }
  OnOK();
}
