/*
 * A modal box that takes one symbol, typed or chosen in the symbol picker, and leaves it in
 * m_strSymbol for the caller when it ends with IDOK. The picker's choice goes into the edit, not
 * the member, so both ways in meet in the same exchange when OnOK runs. The title font is a member
 * because the title control uses it until the window is destroyed.
 */
#include "order_ticket/insert_symbol_dlg.h"

#include <string>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_support.h"
#include "base/logging.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/picker_exports.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"

using namespace amendment_ids;

namespace {

constexpr int kIconSize = 48;
// In tenths of a point, as CreatePointFont expects: 110 is 11 points.
constexpr int kTitleTenthPoints = 110;

}  // namespace

IMPLEMENT_DYNAMIC(CInsertSymbolDlg, CDialog)

BEGIN_MESSAGE_MAP(CInsertSymbolDlg, CDialog)
  ON_BN_CLICKED(kInsertSymbolSearch, &CInsertSymbolDlg::OnBnClickedSearch)
  ON_BN_CLICKED(kInsertSymbolInsert, &CInsertSymbolDlg::OnOK)
  ON_BN_CLICKED(kInsertSymbolCancel, &CInsertSymbolDlg::OnCancel)
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CInsertSymbolDlg::CInsertSymbolDlg(CWnd* parent) : CDialog(kInsertSymbolDialog, parent) {}

CInsertSymbolDlg::~CInsertSymbolDlg() = default;

void CInsertSymbolDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kInsertSymbolEdit, m_strSymbol);
}

BOOL CInsertSymbolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // This limits what is typed or pasted, not text set by the program, so OnBnClickedSearch checks
  // the length of a chosen symbol itself.
  SendDlgItemMessage(kInsertSymbolEdit, EM_LIMITTEXT, kSymbolLimit, 0);
  if (auto* icon = static_cast<CStatic*>(GetDlgItem(kInsertSymbolIcon))) {
    const auto picture =
        static_cast<HICON>(::LoadImageW(order_ticket::ModuleHandle(), MAKEINTRESOURCEW(kInsertSymbolIconImage),
                                        IMAGE_ICON, kIconSize, kIconSize, LR_DEFAULTCOLOR));
    if (picture != nullptr) icon->SetIcon(picture);
  }
  m_fontTitle.CreatePointFont(kTitleTenthPoints, u"Arial");
  if (CWnd* title = GetDlgItem(kInsertSymbolTitle)) title->SetFont(&m_fontTitle);
  order_amendment::ApplyLanguageTexts(this, true);
  SetCaptionFromTitle(*this, kInsertSymbolTitle);
  // The box is for typing a symbol: the first tab stop is the Search button, which would
  // take the keys and leave Enter an empty symbol.
  GotoDlgCtrl(GetDlgItem(kInsertSymbolEdit));
  // FALSE keeps the focus just set; TRUE would let the dialog manager move it to the first tab
  // stop.
  return FALSE;
}

void CInsertSymbolDlg::OnBnClickedSearch() {
  CPoint point;
  ::GetCursorPos(&point);
  WCHAR chosen[kSelectSymbolChars] = {};
  // A picker left without a choice returns 0, and the edit keeps what it held.
  if (SelectSymbol(this, &point, chosen) == 0) return;
  // A symbol longer than the edit takes is refused, never cut: a cut code names another one.
  if (std::char_traits<char16_t>::length(chosen) > static_cast<std::size_t>(kSymbolLimit)) {
    LOG(WARNING) << "The symbol box refuses a chosen symbol longer than it takes";
    return;
  }
  SetDlgItemText(kInsertSymbolEdit, chosen);
}

BOOL CInsertSymbolDlg::PreTranslateMessage(MSG* pMsg) {
  // Enter is taken before the dialog manager sees it, so it inserts the symbol whichever control
  // has the focus.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    OnOK();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CInsertSymbolDlg::OnOK() {
  // The edit has to be read before the dialog ends, since the caller reads m_strSymbol afterwards.
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CInsertSymbolDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  CDialog::OnLButtonDown(nFlags, point);
  // The press is passed on as one on the caption, which lets the dialog be dragged by its client
  // area.
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CInsertSymbolDlg::OnDestroy() {
  CDialog::OnDestroy();
  m_fontTitle.DeleteObject();
}
