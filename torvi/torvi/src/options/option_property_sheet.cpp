#include "torvi/options/option_property_sheet.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/tab_control.h"

namespace {

constexpr UINT kCaption = 30403;
constexpr UINT kTitle = 44086;
constexpr UINT kGeneralTab = 44087;
constexpr UINT kDefaultTab = 44088;
constexpr UINT kDisplayTab = 44197;
constexpr UINT kDefaultText = 44072;
constexpr UINT kApplyCloseText = 44073;
constexpr UINT kApplyText = 44074;
constexpr UINT kCloseText = 44075;
constexpr UINT kSheetIcon = 436;
constexpr UINT kHelpCommand = 57670;

void SetButtonText(CWnd& sheet, UINT id, UINT text) {
  if (CWnd* button = sheet.GetDlgItem(id)) button->SetWindowText(CLangTextReload::LoadText(text));
}

}  // namespace

IMPLEMENT_DYNAMIC(COptionPropertySheet, CMFCPropertySheet)

BEGIN_MESSAGE_MAP(COptionPropertySheet, CMFCPropertySheet)
  ON_WM_SYSCOMMAND()
  ON_COMMAND(COptionPropertySheet::kCloseButton, &COptionPropertySheet::OnCloseSheet)
  ON_COMMAND(ID_APPLY_NOW, &COptionPropertySheet::OnApplyNowCommand)
  ON_COMMAND(COptionPropertySheet::kDefaultButton, &COptionPropertySheet::OnRestoreDefaults)
  ON_COMMAND(COptionPropertySheet::kApplyCloseButton, &COptionPropertySheet::OnApplyAndClose)
  ON_MESSAGE(WM_LANGUAGE_CHANGED, &COptionPropertySheet::OnSetLanguage)
END_MESSAGE_MAP()

COptionPropertySheet::COptionPropertySheet(CWnd* pParentWnd) : CMFCPropertySheet(kCaption, pParentWnd, 0) {
  SetLook(PropSheetLook_Tabs, 100);
  // The row of four buttons the sheet's own buttons are placed by; Help is hidden again.
  m_psh.dwFlags |= PSH_HASHELP;
  AddPage(&m_pageGeneral);
  AddPage(&m_pageDefault);
  AddPage(&m_pageDisplay);
}

COptionPropertySheet::~COptionPropertySheet() = default;

void COptionPropertySheet::Open(CWnd* parent) {
  COptionPropertySheet sheet(parent);
  sheet.EnablePageHeader(0);
  sheet.DoModal();
}

BOOL COptionPropertySheet::OnInitDialog() {
  CMFCPropertySheet::OnInitDialog();
  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  SetIcon(::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kSheetIcon)), TRUE);
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* apply = GetDlgItem(ID_APPLY_NOW);
  if (apply != nullptr) apply->SetWindowText(u"Apply");
  if (ok != nullptr) ok->SetWindowText(u"OK");
  for (int id : {IDCANCEL, IDHELP, IDOK}) {
    if (CWnd* hidden = GetDlgItem(id)) hidden->ShowWindow(SW_HIDE);
  }
  if (ok != nullptr && apply != nullptr) {
    CRect okRect;
    ok->GetWindowRect(&okRect);
    ScreenToClient(&okRect);
    const int left = okRect.left, top = okRect.top, right = okRect.right;
    const auto moveTo = [](CWnd& button, int x, int y) {
      button.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    m_btnDefault.Create(CLangTextReload::LoadText(kDefaultText), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                        okRect, this, kDefaultButton);
    moveTo(m_btnDefault, left - 105, top);
    apply->EnableWindow(TRUE);
    moveTo(*apply, right + 90, top);
    apply->SetWindowText(CLangTextReload::LoadText(kApplyText));
    CRect applyRect;
    apply->GetWindowRect(&applyRect);
    ScreenToClient(&applyRect);
    m_btnClose.Create(CLangTextReload::LoadText(kCloseText), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      applyRect, this, kCloseButton);
    moveTo(m_btnClose, applyRect.right, applyRect.top);
    CRect defaultRect;
    m_btnDefault.GetWindowRect(&defaultRect);
    ScreenToClient(&defaultRect);
    m_btnApplyClose.Create(CLangTextReload::LoadText(kApplyCloseText),
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, defaultRect, this, kApplyCloseButton);
    moveTo(m_btnApplyClose, defaultRect.left + 195, defaultRect.top);
  }
  m_fontSheetButtons.CreatePointFont(85, u"Arial");
  for (CButton* button : {&m_btnDefault, &m_btnClose, &m_btnApplyClose}) {
    if (button->GetSafeHwnd() != nullptr) button->SetFont(&m_fontSheetButtons);
  }
  m_pageGeneral.SetSheet(this);
  RelabelSheet();
  return TRUE;
}

void COptionPropertySheet::RelabelSheet() {
  if (GetSafeHwnd() == nullptr) return;
  CLangTextReload reload;
  // The buttons the sheet names below, the tab strip and the pages are not labels.
  for (UINT id : {kDefaultButton, kCloseButton, kApplyCloseButton, static_cast<UINT>(ID_APPLY_NOW),
                  static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDHELP)}) {
    reload.AddExceptID(id);
  }
  for (int i = 0; i < GetPageCount(); ++i) {
    if (CPropertyPage* page = GetPage(i); page->GetSafeHwnd() != nullptr) reload.AddExceptID(page->GetDlgCtrlID());
  }
  reload.Reload(this);
  SetTitle(CLangTextReload::LoadText(kTitle));
  const struct {
    CPropertyPage* page;
    UINT text;
  } tabs[] = {{&m_pageGeneral, kGeneralTab}, {&m_pageDefault, kDefaultTab}, {&m_pageDisplay, kDisplayTab}};
  for (const auto& tab : tabs) {
    CString text = CLangTextReload::LoadText(tab.text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.GetBuffer();
    GetTabControl()->SetItem(GetPageIndex(tab.page), &item);
    text.ReleaseBuffer();
  }
  SetButtonText(*this, ID_APPLY_NOW, kApplyText);
  m_pageGeneral.RelabelControls();
  m_pageDefault.RelabelControls();
  m_pageDisplay.RelabelControls();
  SetButtonText(*this, kApplyCloseButton, kApplyCloseText);
  SetButtonText(*this, kDefaultButton, kDefaultText);
  SetButtonText(*this, kCloseButton, kCloseText);
  GetTabControl()->Invalidate();
}

void COptionPropertySheet::ApplyPages() {
  if (m_pageGeneral.GetSafeHwnd() != nullptr) m_pageGeneral.ApplyChanges();
  // A refusal has told the user why; the other pages are applied all the same.
  if (m_pageDefault.GetSafeHwnd() != nullptr) m_pageDefault.ApplyChanges();
  if (m_pageDisplay.GetSafeHwnd() != nullptr) {
    m_pageDisplay.ApplyChanges();
    m_pageDisplay.ApplyFontPreview();
  }
  if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->OnCustomerSettingChange();
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    ::PostMessageW(main->GetSafeHwnd(), WM_PREFERENCES_APPLIED, 0, 0);
  }
}

void COptionPropertySheet::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) == SC_CONTEXTHELP) SendMessage(WM_COMMAND, kHelpCommand, 0);
  Default();
}

void COptionPropertySheet::OnCloseSheet() { EndDialog(kEndResult); }

void COptionPropertySheet::OnApplyNowCommand() { ApplyPages(); }

void COptionPropertySheet::OnRestoreDefaults() {
  if (m_pageGeneral.GetSafeHwnd() != nullptr) m_pageGeneral.RestoreDefaults();
  if (m_pageDefault.GetSafeHwnd() != nullptr) m_pageDefault.RestoreDefaults();
  if (m_pageDisplay.GetSafeHwnd() != nullptr) m_pageDisplay.RestoreDefaults();
}

void COptionPropertySheet::OnApplyAndClose() {
  ApplyPages();
  EndDialog(kEndResult);
}

LRESULT COptionPropertySheet::OnSetLanguage(WPARAM, LPARAM) {
  RelabelSheet();
  return 0;
}
