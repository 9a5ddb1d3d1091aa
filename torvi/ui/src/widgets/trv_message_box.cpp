/*
 * Shows message boxes, modal or modeless, and a modal variant that also asks for a quantity. The
 * free functions point MFC at the widget module's resources, fill a box through its setters and
 * then create its window; OnInitDialog copies those values into the controls and lays them out, so
 * the setters have to run before that. Modal boxes live on the caller's stack and end through
 * EndDialog. Modeless ones live on the heap, end through DestroyWindow and delete themselves in
 * PostNcDestroy.
 */
#include "ui/widgets/trv_message_box.h"

#include "config_store/res_mgr.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/title_caption.h"
#include "widget_resource_ids.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/gdi_icon.h"
#include "win32/input.h"
#include "win32/module.h"
#include "win32/resource_table.h"
#include "win32/text_draw.h"
#include "win32/window_position.h"

using namespace widget_ids;

namespace {

constexpr int kTitlePoints = 11;
// LayOut wraps the text at this many pixels, so a longer text makes the box taller rather than
// ever wider.
constexpr int kMeasureWidth = 446;
constexpr int kIconSize = 30;
constexpr UINT_PTR kPromptTimer = 599;
constexpr UINT kPromptPeriod = 5000;

// The library's templates are found whichever library calls.
class ScopedWidgetResources {
 public:
  ScopedWidgetResources() : previous_(AfxGetResourceHandle()) {
    // If the module isn't loaded, the current resource handle stays in force and the destructor
    // merely sets it again.
    if (HMODULE module = GetModuleHandleW(u"WidgetModule")) AfxSetResourceHandle(module);
  }
  ~ScopedWidgetResources() { AfxSetResourceHandle(previous_); }
  ScopedWidgetResources(const ScopedWidgetResources&) = delete;
  ScopedWidgetResources& operator=(const ScopedWidgetResources&) = delete;

 private:
  HINSTANCE previous_;
};

// The template of a box type; 0 for a type without one.
UINT TemplateOf(UINT nType) {
  if (nType == kTrvMessageBoxOk) return kOkBoxTemplate;
  if (nType == kTrvMessageBoxConfirm) return kConfirmBoxTemplate;
  return 0;
}

// Only a null pointer counts as no text; an empty string is passed on to the setters.
bool HasText(LPCWSTR text) { return text != nullptr; }

// With bTextOnlyWithTitle set, a text that comes without a title is dropped. The modeless box and
// the quantity box ask for this, the plain modal box does not.
void SetUpBox(CTrvMessageBox& box, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszIcon, CSize size,
              bool bTextOnlyWithTitle) {
  if (HasText(lpszTitle)) box.SetTitle(lpszTitle);
  if (HasText(lpszText) && (!bTextOnlyWithTitle || HasText(lpszTitle))) box.SetText(lpszText);
  // A null module means that lpszIcon names one of the system's standard icons. These are shared,
  // so the box doesn't destroy its icon.
  if (lpszIcon != nullptr) box.SetIcon(LoadIconW(nullptr, lpszIcon));
  box.SetBoxSize(size);
}

// The result is in the parent's client coordinates, as MoveWindow expects for a child. A control
// the template lacks gives an empty rectangle.
CRect ChildRect(CWnd* parent, int nID) {
  CRect rect;
  CWnd* child = parent->GetDlgItem(nID);
  if (child == nullptr) return rect;
  child->GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  return rect;
}

void PlaceChild(CWnd* parent, int nID, const CRect& rect) {
  if (CWnd* child = parent->GetDlgItem(nID)) child->MoveWindow(&rect);
}

// A text that can't be loaded comes back empty and must not match, or a box with an empty title
// would get the fixed layout.
bool SameText(UINT nID, const CString& text) {
  const CString wanted = CLangTextReload::LoadText(nID);
  return !wanted.IsEmpty() && wanted == text;
}

}  // namespace

// A modal call returns the button's result, or -1 for an unknown type. A modeless call returns 0
// in every case, so its caller can't tell whether a box was shown, and it leaves pOwner unused.
int TrvMessageBox(CWnd* pOwner, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszIcon, CSize size, UINT nType,
                  int bModal) {
  const UINT template_id = TemplateOf(nType);
  if (template_id == 0) return bModal ? -1 : 0;
  ScopedWidgetResources resources;
  if (bModal) {
    CTrvMessageBox box(template_id, pOwner, TRUE);
    SetUpBox(box, lpszTitle, lpszText, lpszIcon, size, false);
    return static_cast<int>(box.DoModal());
  }
  // The window outlives this call, so the box is on the heap and frees itself when its window is
  // destroyed.
  auto* box = new CTrvMessageBox(template_id, nullptr, FALSE);
  SetUpBox(*box, lpszTitle, lpszText, lpszIcon, size, true);
  if (!box->Create(template_id, nullptr)) {
    delete box;
    return 0;
  }
  box->ShowWindow(SW_SHOW);
  return 0;
}

int QuoteMessageBox(int& nQuantity, CWnd* pOwner, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszIcon, CSize size,
                    UINT nType) {
  // Cleared first, so that an unknown type also leaves a defined quantity behind.
  nQuantity = 0;
  const UINT template_id = TemplateOf(nType);
  if (template_id == 0) return -1;
  ScopedWidgetResources resources;
  CQuoteMessageBox box(template_id, pOwner);
  SetUpBox(box, lpszTitle, lpszText, lpszIcon, size, true);
  const int result = static_cast<int>(box.DoModal());
  nQuantity = box.GetQuantity();
  return result;
}

void MsgPromptDlg(CWnd*, LPCWSTR, LPCWSTR, LPCWSTR) {
  ScopedWidgetResources resources;
  auto* prompt = new CMsgPromptDlg;
  if (!prompt->Create(kPromptTemplate, nullptr)) {
    delete prompt;
    return;
  }
  prompt->ShowWindow(SW_SHOW);
}

IMPLEMENT_DYNAMIC(CTrvMessageBox, CDialog)

BEGIN_MESSAGE_MAP(CTrvMessageBox, CDialog)
  ON_WM_PAINT()
  ON_WM_NCHITTEST()
  ON_BN_CLICKED(kConfirmButton, &CTrvMessageBox::OnConfirm)
  ON_BN_CLICKED(kCancelButton, &CTrvMessageBox::OnCancelButton)
  ON_BN_CLICKED(kOkButton, &CTrvMessageBox::OnOkButton)
END_MESSAGE_MAP()

CTrvMessageBox::CTrvMessageBox(UINT nIDTemplate, CWnd* pParent, int bModal)
    : CDialog(nIDTemplate, pParent), m_bModal(bModal) {}

CTrvMessageBox::~CTrvMessageBox() = default;

void CTrvMessageBox::SetTitle(const CString& strTitle) {
  // The title is shown as it stands, not as a mnemonic.
  m_strTitle = strTitle;
  // "A & B" is stored as "A && B", which the static control draws as "A & B"; SetCaptionFromTitle
  // undoes the doubling for the window caption.
  m_strTitle.Replace(u"&", u"&&");
}

void CTrvMessageBox::SetBoxSize(CSize size) {
  // A zero in either dimension keeps both earlier values, so a caller can pass CSize(0, 0) for the
  // default size.
  if (size.cx == 0 || size.cy == 0) return;
  m_nWidth = size.cx;
  m_nHeight = size.cy;
}

// Runs once per window, because m_fontTitle is created here. The font is a member since the
// control only borrows it and would lose it with a local. At 96 DPI, 11 points give a height of
// -15, the minus sign asking for character height. The caption comes last because it is read back
// from the title control.
void CTrvMessageBox::SetUpTexts() {
  CClientDC dc(this);
  m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_SWISS, u"Arial");
  if (CWnd* title = GetDlgItem(kBoxTitle)) title->SetFont(&m_fontTitle);
  SetDlgItemText(kBoxTitle, m_strTitle.GetString());
  SetDlgItemText(kBoxText, m_strText.GetString());
  SetCaptionFromTitle(*this, kBoxTitle);
}

void CTrvMessageBox::ReloadButtonTexts() { CLangTextReload::ReloadButtons(this); }

BOOL CTrvMessageBox::OnInitDialog() {
  CDialog::OnInitDialog();
  SetUpTexts();
  // This small rectangle only sets the corner from which LayOut shifts the text, to (15, 50)
  // without an icon or (27, 55) with one. LayOutFixed sets its own place.
  PlaceChild(this, kBoxText, CRect(CPoint(15, 15), CSize(15, 15)));
  if (SameText(kFixedLayoutTitle, m_strTitle) || SameText(kOtherFixedLayoutTitle, m_strTitle)) {
    LayOutFixed();
  } else {
    LayOut();
  }
  Invalidate();
  if (m_bModal) SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CenterWindow(GetParent());
  ReloadButtonTexts();
  return TRUE;
}

// Ignores the size asked for with SetBoxSize. The window position given here doesn't last either,
// as OnInitDialog centers the box afterwards.
void CTrvMessageBox::LayOutFixed() {
  PlaceChild(this, kBoxText, CRect(CPoint(15, 50), CSize(220, 90)));
  PlaceChild(this, kOkButton, CRect(CPoint(80, 140), CSize(70, 25)));
  SendDlgItemMessage(kOkButton, BM_SETCHECK, BST_CHECKED, 0);
  MoveWindow(15, 50, 260, 185);
}

// DT_CALCRECT draws nothing and only fits the rectangle to the wrapped text. The text is read from
// the control, so SetUpTexts has to come first.
CSize CTrvMessageBox::MeasureText(int nWidth) const {
  CClientDC dc(const_cast<CTrvMessageBox*>(this));
  CFont* old = dc.SelectObject(GetFont());
  CRect measured(0, 0, nWidth, 0);
  CString text;
  GetDlgItemText(kBoxText, text);
  dc.DrawText(text, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  dc.SelectObject(old);
  return measured.Size();
}

// Stacks the title, text and buttons from top to bottom. After the text, height holds the lower
// edge of what is placed so far, and each group of buttons starts 20 pixels below it and leaves 20
// beneath: a text ending at 80 with buttons 25 high gives a height of 145.
void CTrvMessageBox::LayOut() {
  int width = m_nWidth;
  int height = m_nHeight;
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  const bool icon = m_hIcon != nullptr;
  if (CWnd* title = GetDlgItem(kBoxTitle)) {
    const CRect old = ChildRect(this, kBoxTitle);
    const CPoint at = icon ? CPoint(45, 13) : CPoint(5, 10);
    // Both styles are removed before one is added, so the title is centered across beside an icon,
    // and otherwise starts at the left and is centered only in height.
    title->ModifyStyle(SS_CENTER | SS_CENTERIMAGE, icon ? SS_CENTER : SS_CENTERIMAGE);
    title->MoveWindow(at.x, at.y, width - 5 - at.x, old.Height());
  }
  CRect text = ChildRect(this, kBoxText);
  text.OffsetRect(icon ? CPoint(12, 40) : CPoint(0, 35));
  const CSize needed = MeasureText(kMeasureWidth);
  text.right = text.left + needed.cx;
  text.bottom = text.top + needed.cy;
  PlaceChild(this, kBoxText, text);
  // Adding left and right gives the text the same margin on both sides: a text from 15 to 315
  // needs a width of 330.
  width = std::max(width, static_cast<int>(text.left + text.right));
  height = text.bottom;
  CWnd* confirm = GetDlgItem(kConfirmButton);
  CWnd* cancel = GetDlgItem(kCancelButton);
  if (confirm != nullptr && cancel != nullptr) {
    const CRect confirm_rect = ChildRect(this, kConfirmButton);
    const int button_width = confirm_rect.Width();
    // For a width of 330 and buttons 80 wide, Confirm starts at 75 and Cancel at 165, 10 pixels
    // after Confirm ends.
    const int left = (width - 2 * button_width - 20) / 2;
    const CRect placed(CPoint(left, height + 20), CSize(button_width, confirm_rect.Height()));
    confirm->MoveWindow(&placed);
    const CRect cancel_rect(CPoint(placed.right + 10, placed.top),
                            CSize(button_width, ChildRect(this, kCancelButton).Height()));
    cancel->MoveWindow(&cancel_rect);
    height = cancel_rect.bottom + 20;
  }
  if (CWnd* ok = GetDlgItem(kOkButton)) {
    const CRect ok_rect = ChildRect(this, kOkButton);
    const CRect placed(CPoint((width - ok_rect.Width()) / 2, height + 20), ok_rect.Size());
    ok->MoveWindow(&placed);
    height = placed.bottom + 20;
  }
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The box was resized around its old top left corner, so it has to be centered again.
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
}

void CTrvMessageBox::OnPaint() {
  CPaintDC dc(this);
  // The icon ends at x = 40, just before the title, which LayOut starts at 45 when there is an
  // icon.
  if (m_hIcon != nullptr) DrawIconEx(dc.m_hDC, 10, 5, m_hIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
}

// The box has no title bar, so every point of its own counts as one and the user can drag it
// anywhere. The buttons are windows with their own hit test and still get their clicks.
LRESULT CTrvMessageBox::OnNcHitTest(CPoint) { return HTCAPTION; }

// EndDialog only hides a dialog that DoModal didn't start, so a modeless box is destroyed instead
// and its result is dropped.
void CTrvMessageBox::Finish(int nResult) {
  if (m_bModal) {
    EndDialog(nResult);
  } else {
    DestroyWindow();
  }
}

void CTrvMessageBox::OnConfirm() { Finish(IDOK); }
void CTrvMessageBox::OnCancelButton() { Finish(IDCANCEL); }
void CTrvMessageBox::OnOkButton() { Finish(IDOK); }
// Enter and Escape can arrive as IDOK and IDCANCEL; CDialog's own handlers would call EndDialog
// even for a modeless box.
void CTrvMessageBox::OnOK() { Finish(IDOK); }
void CTrvMessageBox::OnCancel() { Finish(IDCANCEL); }

void CTrvMessageBox::PostNcDestroy() {
  CDialog::PostNcDestroy();
  // A modal box belongs to the stack of its caller and must not be deleted. Nothing may touch the
  // object after this line.
  if (!m_bModal) delete this;
}

IMPLEMENT_DYNAMIC(CQuoteMessageBox, CTrvMessageBox)

BEGIN_MESSAGE_MAP(CQuoteMessageBox, CTrvMessageBox)
  ON_EN_CHANGE(kQuantityEdit, &CQuoteMessageBox::OnQuantityChange)
  ON_BN_CLICKED(kConfirmButton, &CQuoteMessageBox::OnQuoteConfirm)
END_MESSAGE_MAP()

CQuoteMessageBox::CQuoteMessageBox(UINT nIDTemplate, CWnd* pParent) : CTrvMessageBox(nIDTemplate, pParent, TRUE) {}

CQuoteMessageBox::~CQuoteMessageBox() = default;

BOOL CQuoteMessageBox::OnInitDialog() {
  // Skips CTrvMessageBox::OnInitDialog on purpose: it would create the title font a second time
  // and run the layout without a quantity row.
  CDialog::OnInitDialog();
  SetRedraw(FALSE);
  SetUpTexts();
  LayOutQuantity();
  SetRedraw(TRUE);
  Invalidate();
  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CenterWindow(GetParent());
  m_edit.SetFocus();
  ReloadButtonTexts();
  // Sets the Confirm button's first state, disabled, to match the starting quantity "0".
  OnQuantityChange();
  // FALSE keeps the dialog manager from moving the focus away from the quantity edit.
  return FALSE;
}

// Sizes the title and box, adds the quantity row below the title, then moves the text and buttons
// below that row. It needs the title font, so SetUpTexts runs before it.
void CQuoteMessageBox::LayOutQuantity() {
  CRect box;
  GetWindowRect(&box);
  box.right = box.left + m_nWidth;
  box.bottom = box.top + m_nHeight + 15;
  const bool icon = m_hIcon != nullptr;
  CRect title = ChildRect(this, kBoxTitle);
  CSize measured;
  {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_fontTitle);
    measured = dc.GetTextExtent(m_strTitle);
    dc.SelectObject(old);
  }
  if (measured == CSize(0, 0)) measured.cx = 200;
  title.MoveToXY(icon ? 45 : 5, icon ? 13 : 10);
  // A title control 180 wide with a text of 240 grows by 110 to 290, while one that already fits
  // grows by 10. At left 5 it then ends at 295, so a box 280 wide is widened to 295 and gets 25
  // more.
  title.right += title.Width() < measured.cx ? measured.cx - title.Width() + 50 : 10;
  if (box.Width() < title.right) box.right += title.right - box.Width();
  box.right += 25;
  PlaceChild(this, kBoxTitle, title);
  box.bottom += 20;
  SetWindowPos(nullptr, 0, 0, box.Width(), box.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  CFont* text_font = GetDlgItem(kBoxText) != nullptr ? GetDlgItem(kBoxText)->GetFont() : GetFont();
  const CRect row(title.left + 13, title.bottom + 10, title.left + 93, title.bottom + 10 + title.Height());
  m_label.Create(CLangTextReload::LoadText(kQuoteQuantityText).GetString(), WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, row,
                 this, kQuantityLabel);
  m_label.SetFont(text_font);
  const CRect edit_rect(row.right, row.top, row.right + 100, row.bottom);
  m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, edit_rect, this,
                kQuantityEdit);
  m_edit.SetFont(text_font);
  m_edit.SetWindowText(u"0");
  m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(0, 0, 0, 0), this,
                kQuantitySpin);
  // Aligning to the buddy gives the spin control its place at the edit's right edge, which is why
  // it could be created with an empty rectangle.
  m_spin.SetBuddy(&m_edit);
  m_spin.SetRange32(0, 32767);

  // The text keeps the height of its template and the buttons stand on its lower part,
  // unless the text needs that room: then they stand below it.
  CRect text = ChildRect(this, kBoxText);
  text.MoveToXY(text.left, row.bottom + 10);
  // For a text from 100 to 180 that needs 20 pixels, the buttons start at 140 and the text is cut
  // to 135. If it needs 60, they start at 170 and the text ends at 165.
  const int buttons_top =
      std::max(static_cast<int>(text.bottom) - 40, static_cast<int>(text.top) + MeasureText(text.Width()).cy + 10);
  text.bottom = std::min(static_cast<int>(text.bottom), buttons_top - 5);
  PlaceChild(this, kBoxText, text);
  int height = box.Height();
  const auto place_button = [&](int nID, int left) {
    CRect button = ChildRect(this, nID);
    button.MoveToXY(left, buttons_top);
    PlaceChild(this, nID, button);
    return button;
  };
  if (GetDlgItem(kConfirmButton) != nullptr && GetDlgItem(kCancelButton) != nullptr) {
    const CRect confirm = place_button(kConfirmButton, 15);
    const CRect cancel = place_button(kCancelButton, box.Width() - 30 - ChildRect(this, kCancelButton).Width());
    // The box grows by at least 40 pixels, and by more if the lower button would otherwise have
    // less than 40 beneath it.
    height = std::max(height + 40, std::max(confirm.bottom, cancel.bottom) + 40);
  }
  if (GetDlgItem(kOkButton) != nullptr) {
    CRect ok = ChildRect(this, kOkButton);
    ok.OffsetRect(0, 20);
    PlaceChild(this, kOkButton, ok);
  }
  SetWindowPos(nullptr, 0, 0, box.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQuoteMessageBox::OnQuantityChange() {
  // The handler may be called before LayOutQuantity has created the edit.
  if (m_edit.m_hWnd == nullptr) return;
  CString text;
  m_edit.GetWindowText(text);
  if (CWnd* confirm = GetDlgItem(kConfirmButton)) confirm->EnableWindow(text != u"0");
}

// This class's message map is searched before the base's, so Confirm comes here and not to
// OnConfirm. The quantity is read before EndDialog, as the edit is gone once DoModal returns.
void CQuoteMessageBox::OnQuoteConfirm() {
  m_nQuantity = static_cast<int>(GetDlgItemInt(kQuantityEdit, nullptr, TRUE));
  EndDialog(IDOK);
}

// Takes Enter and Escape before the dialog manager can turn them into IDOK or IDCANCEL, which
// would end the box without storing the quantity. In the edit they only move the focus on, to
// Cancel while the quantity is "0" and to Confirm otherwise, so a second key press is needed to
// finish.
BOOL CQuoteMessageBox::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE)) {
    return CTrvMessageBox::PreTranslateMessage(pMsg);
  }
  const HWND focus = ::GetFocus();
  if (focus == nullptr) return TRUE;
  const int id = ::GetDlgCtrlID(focus);
  if (id == kConfirmButton) {
    OnQuoteConfirm();
  } else if (id == kCancelButton) {
    EndDialog(IDCANCEL);
  } else if (focus == m_edit.m_hWnd) {
    CString text;
    m_edit.GetWindowText(text);
    GotoDlgCtrl(GetDlgItem(text == u"0" ? kCancelButton : kConfirmButton));
  }
  return TRUE;
}

IMPLEMENT_DYNAMIC(CMsgPromptDlg, CDialog)

BEGIN_MESSAGE_MAP(CMsgPromptDlg, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CMsgPromptDlg::CMsgPromptDlg() : CDialog(kPromptTemplate, nullptr) {}

CMsgPromptDlg::~CMsgPromptDlg() = default;

BOOL CMsgPromptDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetTimer(kPromptTimer, kPromptPeriod, nullptr);
  return TRUE;
}

void CMsgPromptDlg::OnTimer(UINT_PTR) {}

// The prompt is modeless, so it is destroyed here, which leads to PostNcDestroy and frees the
// object.
void CMsgPromptDlg::OnCancel() { DestroyWindow(); }

void CMsgPromptDlg::PostNcDestroy() {
  CDialog::PostNcDestroy();
  delete this;
}
