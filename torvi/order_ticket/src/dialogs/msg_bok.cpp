#include "order_ticket/msg_bok.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "dialogs/dialog_support.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "torviapi/reply_records.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace order_ticket_ids;

namespace {

using order_ticket::ChildRect;

constexpr int kMessageTitlePixels = 18;
// A body that measures nothing still gets room for one line.
const CSize kEmptyBodyExtent(200, 16);

// The server's error list has no text for the errors the terminal gives a request that no
// answer reaches; 0 for any other number.
UINT LocalErrorText(int error_no) {
  if (error_no == kReplyErrNotSent) return kNotSentText;
  if (error_no == kReplyErrConnectionLost) return kConnectionLostText;
  return 0;
}

}  // namespace

bool CMsgBok::IsConnectionError(int error_no) { return LocalErrorText(error_no) != 0; }

BEGIN_MESSAGE_MAP(CMsgBok, CBaseDlg)
  ON_BN_CLICKED(kMsgBokOk, &CMsgBok::OnOK)
  ON_WM_DESTROY()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CMsgBok::BoxList& CMsgBok::OpenBoxes() {
  static BoxList boxes;
  return boxes;
}

CMsgBok::CMsgBok(CWnd* parent, BYTE keep) : CBaseDlg(kMsgBokDialog, parent), m_bKeep(keep) {}

void CMsgBok::SetError(int error_no, LPCWSTR title, LPCWSTR body) {
  if (body != nullptr) {
    m_nErrorNo = kNoErrorNumber;
    m_strTitle.Format(u"%s:%d", title != nullptr ? title : u"", error_no);
    m_strBody = body;
  } else {
    m_nErrorNo = error_no;
    TextsFromErrorNumber();
  }
  if (GetSafeHwnd() != nullptr) ShowTexts();
}

void CMsgBok::TextsFromErrorNumber() {
  m_strBody = CString(CCommData::GetInstance()->GetErroMsg(m_nErrorNo));
  if (m_strBody.IsEmpty() && IsConnectionError(m_nErrorNo))
    m_strBody = order_ticket::LoadOrderTicketString(LocalErrorText(m_nErrorNo));
  m_strTitle.Format(order_ticket::LoadOrderTicketString(kErrorBoxTitleText).GetString(), m_nErrorNo);
}

void CMsgBok::ShowTexts() {
  SetDlgItemText(kMsgBokTitle, m_strTitle.GetString());
  SetDlgItemText(kMsgBokBody, m_strBody.GetString());
  SetCaptionFromTitle(*this, kMsgBokTitle);
  SetDlgItemText(kMsgBokOk, order_ticket::LoadOrderTicketString(kOkText).GetString());
}

void CMsgBok::SetLang(int) {
  if (m_nErrorNo != kNoErrorNumber) TextsFromErrorNumber();
  if (GetSafeHwnd() != nullptr) ShowTexts();
}

BOOL CMsgBok::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  OpenBoxes().AddTail(this);
  m_fontTitle.CreateFont(kMessageTitlePixels, 0, 0, 0, FW_HEAVY, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial");
  if (CWnd* title = GetDlgItem(kMsgBokTitle)) title->SetFont(&m_fontTitle);
  if (CWnd* body = GetDlgItem(kMsgBokBody)) body->ModifyStyle(SS_LEFTNOWORDWRAP | SS_SIMPLE, 0);
  ShowTexts();
  LayOut();
  if (m_bKeep) SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  CenterWindow(GetParent());
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

// The body keeps the template's left edge, reaches to 12 pixels before the box's width and
// is as tall as its text wrapped at that width; the box holds it with room for OK below.
void CMsgBok::LayOut() {
  CWnd* desktop = CWnd::FromHandle(::GetDesktopWindow());
  CenterWindow(desktop);
  CWnd* body = GetDlgItem(kMsgBokBody);
  CWnd* ok = GetDlgItem(kMsgBokOk);
  if (body == nullptr || ok == nullptr) return;
  CRect body_rect = ChildRect(this, kMsgBokBody);
  body_rect.top -= 12;
  body_rect.right = m_nWidth - 12;

  CClientDC dc(body);
  CFont* old = dc.SelectObject(body->GetFont());
  CSize extent = dc.GetTextExtent(m_strBody);
  if (extent.cx == 0 || extent.cy == 0) extent = kEmptyBodyExtent;
  CRect wrapped(0, 0, body_rect.Width(), 0);
  dc.DrawText(m_strBody, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  dc.SelectObject(old);
  body_rect.bottom = body_rect.top + std::max(static_cast<int>(wrapped.Height()), static_cast<int>(extent.cy));
  body->MoveWindow(&body_rect);

  SetWindowPos(nullptr, 0, 0, m_nWidth + 15, body_rect.bottom + 4 * extent.cy, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow(desktop);

  CRect client;
  GetClientRect(&client);
  const CRect ok_rect = ChildRect(this, kMsgBokOk);
  const int x = (client.Width() - ok_rect.Width()) / 2;
  const int y = body_rect.bottom + (client.bottom - body_rect.bottom - ok_rect.Height()) / 2;
  ok->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CMsgBok::OnOK() { DestroyWindow(); }

void CMsgBok::OnCancel() { DestroyWindow(); }

void CMsgBok::OnDestroy() {
  BoxList& boxes = OpenBoxes();
  if (POSITION at = boxes.Find(this)) boxes.RemoveAt(at);
  CBaseDlg::OnDestroy();
}

void CMsgBok::PostNcDestroy() {
  CBaseDlg::PostNcDestroy();
  if (!m_bKeep) delete this;
}

LRESULT CMsgBok::OnNcHitTest(CPoint) { return HTCAPTION; }
