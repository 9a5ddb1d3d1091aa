/*
 * Shows two modal confirm boxes, each with a title, a body text and a confirm and a cancel button.
 * The base class keeps the texts and does the window set-up, while the derived classes pass it
 * their template and control ids and end the dialog through OnOK or OnCancel. Both message maps
 * chain straight to CDialog, so the base's mouse handler has to be listed in each of them.
 */
#include "order_ticket/custom_msg_box.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_ids.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/title_caption.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace order_ticket_ids;

namespace {

constexpr int kBoxTitlePixels = 18;

}  // namespace

CConfirmMsgBoxBase::CConfirmMsgBoxBase(UINT template_id, UINT title_id, UINT body_id, CWnd* parent,
                                       const CString& title, const CString& body)
    : CDialog(template_id, parent), m_strTitle(title), m_strBody(body), m_nTitleID(title_id), m_nBodyID(body_id) {}

// Before the window exists the texts are just stored, and OnInitDialog puts them in the controls;
// afterwards they are shown at once.
void CConfirmMsgBoxBase::SetData(const CString& title, const CString& body) {
  m_strTitle = title;
  m_strBody = body;
  if (GetSafeHwnd() != nullptr) ShowTexts();
}

// The caption comes last because SetCaptionFromTitle is given the title control's id, not the
// text, so the control must already hold the new title.
void CConfirmMsgBoxBase::ShowTexts() {
  SetDlgItemText(m_nTitleID, m_strTitle.GetString());
  SetDlgItemText(m_nBodyID, m_strBody.GetString());
  SetCaptionFromTitle(*this, m_nTitleID);
}

// The argument is ignored, so the 0 passed by OnInitDialog selects nothing.
void CConfirmMsgBoxBase::SetLang(int) { CLangTextReload::ReloadButtons(this); }

BOOL CConfirmMsgBoxBase::OnInitDialog() {
  CDialog::OnInitDialog();
  // A positive height is the cell height in pixels and does not scale with the display's dpi. The
  // font is a member because WM_SETFONT does not copy it: it must live as long as the title
  // control uses it.
  m_fontTitle.CreateFont(kBoxTitlePixels, 0, 0, 0, FW_HEAVY, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial");
  if (CWnd* title = GetDlgItem(m_nTitleID)) title->SetFont(&m_fontTitle);
  ShowTexts();
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetLang(0);
  return TRUE;
}

// Hands a press on the client area on as a system move command, so the box can be dragged by its
// body.
void CConfirmMsgBoxBase::OnLButtonDown(UINT, CPoint) { SendMessage(WM_SYSCOMMAND, 0xF012, 0); }

BEGIN_MESSAGE_MAP(CCustomMsgBox, CDialog)
  ON_WM_LBUTTONDOWN()
  ON_BN_CLICKED(kCustomMsgBoxConfirm, &CCustomMsgBox::OnBnClickedButton1AdvordMsgboxConfirm)
  ON_BN_CLICKED(kCustomMsgBoxCancel, &CCustomMsgBox::OnBnClickedButton1AdvordMsgboxCancel)
END_MESSAGE_MAP()

CCustomMsgBox::CCustomMsgBox() : CCustomMsgBox(nullptr) {}

CCustomMsgBox::CCustomMsgBox(CWnd* parent) : CCustomMsgBox(parent, CString(), CString()) {}

CCustomMsgBox::CCustomMsgBox(CWnd* parent, const CString& title, const CString& body)
    : CConfirmMsgBoxBase(kCustomMsgBoxDialog, kCustomMsgBoxTitle, kCustomMsgBoxBody, parent, title, body) {}

void CCustomMsgBox::OnBnClickedButton1AdvordMsgboxConfirm() { OnOK(); }

void CCustomMsgBox::OnBnClickedButton1AdvordMsgboxCancel() { OnCancel(); }

BEGIN_MESSAGE_MAP(CCustomCusMsgBox, CDialog)
  ON_WM_LBUTTONDOWN()
  ON_WM_GETMINMAXINFO()
  ON_BN_CLICKED(kCusMsgBoxConfirm, &CCustomCusMsgBox::OnBnClickedButtonAdvordMsgboxConfirm)
  ON_BN_CLICKED(kCusMsgBoxCancel, &CCustomCusMsgBox::OnBnClickedButtonAdvordMsgboxCancel)
END_MESSAGE_MAP()

CCustomCusMsgBox::CCustomCusMsgBox() : CCustomCusMsgBox(nullptr) {}

CCustomCusMsgBox::CCustomCusMsgBox(CWnd* parent) : CCustomCusMsgBox(parent, CString(), CString()) {}

CCustomCusMsgBox::CCustomCusMsgBox(CWnd* parent, const CString& title, const CString& body)
    : CConfirmMsgBoxBase(kCustomCusMsgBoxDialog, kCusMsgBoxTitle, kCusMsgBoxBody, parent, title, body) {}

void CCustomCusMsgBox::OnBnClickedButtonAdvordMsgboxConfirm() { OnOK(); }

void CCustomCusMsgBox::OnBnClickedButtonAdvordMsgboxCancel() { OnCancel(); }

// Pins the smallest and largest track size to the frame control, so the box cannot be resized: a
// 300 by 160 frame gives 300 by 160 for both. The message can arrive before the child controls
// exist, and then the system's limits stand.
void CCustomCusMsgBox::OnGetMinMaxInfo(MINMAXINFO* info) {
  CWnd* frame = GetDlgItem(kCusMsgBoxFrame);
  if (frame == nullptr) return;
  CRect rect;
  frame->GetWindowRect(&rect);
  info->ptMinTrackSize = CPoint(rect.Width(), rect.Height());
  info->ptMaxTrackSize = info->ptMinTrackSize;
}
