/*
 * Runs a modal tabbed dialog whose frame, tab strip and buttons are built in code. A page gets its
 * window from its dialog template only when it is first activated, and a switch first asks the
 * page being left to agree. OK and Apply share one pass over the pages that have a window. The
 * sheet does not own its pages: it holds pointers to them and each page points back to it. A
 * derived sheet makes room for a header by cutting a band off the top of the page rectangle.
 */
#include "mfc/property_sheet.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/resources.h"
#include "mfc/visual_manager.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/tab_control.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
  ON_COMMAND(IDOK, &CPropertySheet::OnSheetOK)
  ON_COMMAND(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
  ON_COMMAND(IDHELP, &CPropertySheet::OnHelp)
  ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanged)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCPropertySheet, CPropertySheet)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Dialog units of the sheet's frame around its pages.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr int kTabRow = 14;
// Least width and height of a page in dialog units; DoModal starts from these, so small pages or
// none still give a usable sheet.
constexpr int kDefaultPage[] = {212, 188};

// The template of a page, as a child of the sheet.
const TorviDialogTemplate* FindPageTemplate(UINT id, HINSTANCE* module) {
  LPCWSTR name = MAKEINTRESOURCEW(id);
  *module = AfxFindResourceHandle(name, RT_DIALOG);
  return win32::FindDialogTemplate(*module, name);
}

}  // namespace

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
  Construct(nIDTemplate, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
  m_nIDTemplate = nIDTemplate;
  m_nIDCaption = nIDCaption;
  m_lpszTemplateName = MAKEINTRESOURCEW(nIDTemplate);
  m_nIDHelp = nIDTemplate;
}

CString CPropertyPage::GetCaption() const {
  CString caption;
  // The string resource wins, then the caption in the page's template, and a page with neither
  // gets an empty caption.
  if (m_nIDCaption != 0 && caption.LoadString(m_nIDCaption)) return caption;
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* found = FindPageTemplate(m_nIDTemplate, &module);
  return found != nullptr && found->caption != nullptr ? CString(found->caption) : CString();
}

void CPropertyPage::SetModified(BOOL bChanged) {
  // The flag is kept even when the sheet has no window yet, and counts at the next call made while
  // it is open.
  m_bModified = bChanged;
  if (m_pSheet == nullptr || m_pSheet->GetSafeHwnd() == nullptr) return;
  bool any = false;
  // Apply follows all the pages together: with two changed pages, clearing one leaves the button
  // enabled.
  for (CPropertyPage* page : m_pSheet->m_pages) any = any || page->m_bModified;
  if (CWnd* apply = m_pSheet->GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(any);
}

// Copies the controls into the members; a failed validation returns FALSE, which keeps the page in
// front.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnSetActive() {
  // The first time the page's own OnInitDialog has just filled it.
  if (m_bFirstSetActive) {
    m_bFirstSetActive = FALSE;
    return TRUE;
  }
  // On later visits the members are written back to the controls, undoing nothing the user typed,
  // since OnKillActive stored it on leaving.
  return UpdateData(FALSE);
}

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  m_strCaption.LoadString(nIDCaption);
  m_pParentWnd = pParentWnd;
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption != nullptr ? pszCaption : u"") {
  m_pParentWnd = pParentWnd;
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  // Pages kept by their owner lose the back pointer, so a later SetModified does not reach a
  // destroyed sheet.
  for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  // Pages are looked up by pointer, so a second entry for the same page would make its index
  // ambiguous.
  if (pPage == nullptr || GetPageIndex(pPage) >= 0) return;
  pPage->m_pSheet = this;
  m_pages.push_back(pPage);
  // The page is already in the list, so the third page is inserted at tab index 2. Tab indexes and
  // list indexes must stay equal.
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.InsertItem(GetPageCount() - 1, pPage->GetCaption());
}

void CPropertySheet::RemovePage(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (page == nullptr) return;
  if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  page->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + nPage);
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.DeleteItem(nPage);
  if (m_nActivePage == nPage) {
    // Cleared before the switch, so that the removed page is not asked for its consent. Removing
    // page 2 of three then activates min(2, 1), the new last page.
    m_nActivePage = -1;
    if (!m_pages.empty()) SetActivePage(std::min(nPage, GetPageCount() - 1));
  } else if (m_nActivePage > nPage) {
    // The pages behind the removed one move down: with page 3 active, removing page 1 makes the
    // active index 2.
    --m_nActivePage;
  }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  // An index outside the list gives null; GetActivePage relies on this when the active index is
  // -1.
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActivePage); }

void CPropertySheet::SetTitle(LPCWSTR lpszText, UINT) {
  m_strCaption = lpszText != nullptr ? lpszText : u"";
  if (GetSafeHwnd() != nullptr) SetWindowText(m_strCaption);
}

BOOL CPropertySheet::CreatePage(CPropertyPage* pPage) {
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* found = FindPageTemplate(pPage->m_nIDTemplate, &module);
  if (found == nullptr) return FALSE;
  // The style is changed on a copy, so the template that was found stays as it is.
  TorviDialogTemplate child = *found;
  // A child window cannot also be a popup, and a page needs no frame of its own. WS_VISIBLE is
  // dropped because SetActivePage shows the page once it is filled; DS_CONTROL lets the Tab key
  // move between the sheet and the page's controls.
  child.style = (child.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE)) |
                WS_CHILD | DS_CONTROL;
  pPage->m_pParentWnd = this;
  if (!pPage->CreateIndirect(&child, this, module)) return FALSE;
  const CRect area = GetPageRect();
  // Above the tab strip it lies on, so that clicks on its controls reach them.
  ::SetWindowPos(pPage->GetSafeHwnd(), HWND_TOP, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  CPropertyPage* next = GetPage(nPage);
  if (next == nullptr) return FALSE;
  if (GetSafeHwnd() == nullptr) {
    // Without a window the choice is only remembered, and OnInitDialog opens the sheet on it.
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  CPropertyPage* current = GetActivePage();
  // Consent comes before any change, so a refusal leaves the current page, the tab and the index
  // untouched.
  if (current != nullptr && current != next && current->GetSafeHwnd() != nullptr && !current->OnKillActive()) {
    return FALSE;
  }
  // The next page is created while the old one is still visible; if that fails, the old page
  // simply stays.
  if (next->GetSafeHwnd() == nullptr && !CreatePage(next)) return FALSE;
  if (current != nullptr && current != next && current->GetSafeHwnd() != nullptr) current->ShowWindow(SW_HIDE);
  m_nActivePage = nPage;
  m_wndTab.SetCurSel(nPage);
  // Fills the controls before the page becomes visible.
  next->OnSetActive();
  next->ShowWindow(SW_SHOW);
  Invalidate();
  return TRUE;
}

// A page that is not in this sheet has index -1, which the other overload refuses.
BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

INT_PTR CPropertySheet::DoModal() {
  // The sheet is as large as its largest page, in the sheet's dialog units.
  int width = kDefaultPage[0];
  int height = kDefaultPage[1];
  for (CPropertyPage* page : m_pages) {
    HINSTANCE module = nullptr;
    if (const TorviDialogTemplate* found = FindPageTemplate(page->m_nIDTemplate, &module)) {
      width = std::max<int>(width, found->cx);
      height = std::max<int>(height, found->cy);
    }
  }
  m_template = TorviDialogTemplate{};
  m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  m_template.cx = static_cast<short>(width + 2 * kMargin + 8);
  m_template.cy = static_cast<short>(height + kTabRow + 3 * kMargin + kButtonHeight + 8);
  m_template.caption = m_strCaption.GetString();
  m_template.fontName = u"MS Shell Dlg";
  m_template.pointSize = 8;

  HWND owner = PreModal();
  // Only an owner that was enabled is disabled, so one that was already disabled is not enabled by
  // mistake at the end.
  const bool enableOwner = owner != nullptr && ::IsWindowEnabled(owner);
  if (enableOwner) ::EnableWindow(owner, FALSE);
  // The result handed back when the window cannot be created.
  m_nModalResult = -1;
  m_bContinueModal = true;
  if (CreateIndirect(&m_template, CWnd::FromHandle(owner), nullptr)) {
    // The flag is set before creation and tested after it, so a sheet ended while it is being
    // created does not enter the loop.
    if (m_bContinueModal) RunModalLoop(MLF_SHOWONIDLE);
    if (m_hWnd != nullptr) ShowWindow(SW_HIDE);
  }
  // The owner is enabled before the sheet is destroyed; otherwise Windows could not activate it
  // and might bring another program's window forward.
  if (enableOwner) ::EnableWindow(owner, TRUE);
  if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  // Page windows and flags are reset so that the same page objects can be used by another DoModal.
  for (CPropertyPage* page : m_pages) {
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page->m_bFirstSetActive = TRUE;
    page->m_bModified = FALSE;
  }
  DestroyWindow();
  m_nActivePage = -1;
  return m_nModalResult;
}

BOOL CPropertySheet::OnInitDialog() {
  CFont* font = GetFont();
  // The size is a placeholder, as for the buttons below; LayoutSheet sets the real one.
  m_wndTab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, CRect(0, 0, 10, 10), this, AFX_IDC_TAB_CONTROL);
  struct ButtonRow {
    UINT id;
    const char16_t* text;
    DWORD style;
  };
  // All four buttons are created, some of them hidden. Apply starts disabled until a page reports
  // a change through SetModified.
  const ButtonRow buttons[] = {
      {IDOK, u"OK", BS_DEFPUSHBUTTON | WS_VISIBLE},
      {IDCANCEL, u"Cancel", WS_VISIBLE},
      {ID_APPLY_NOW, u"&Apply", (m_psh.dwFlags & PSH_NOAPPLYNOW) ? 0u : static_cast<DWORD>(WS_VISIBLE | WS_DISABLED)},
      {IDHELP, u"Help", (m_psh.dwFlags & PSH_HASHELP) ? static_cast<DWORD>(WS_VISIBLE) : 0u},
  };
  for (const ButtonRow& button : buttons) {
    HWND made = ::CreateWindowExW(0, u"BUTTON", button.text, WS_CHILD | WS_TABSTOP | button.style, 0, 0, 10, 10, m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(button.id)), nullptr, nullptr);
    if (font != nullptr) ::SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), FALSE);
  }
  if (font != nullptr) m_wndTab.SetFont(font, FALSE);
  for (int i = 0; i < GetPageCount(); ++i) m_wndTab.InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption());
  // Must come before the first page is activated, because CreatePage places the page by the tab
  // strip's size.
  LayoutSheet();
  // A start index past the end falls back to the first page: 5 in a sheet of three pages opens
  // page 0.
  const int start = m_psh.nStartPage < m_pages.size() ? static_cast<int>(m_psh.nStartPage) : 0;
  if (!m_pages.empty()) SetActivePage(start);
  CenterWindow();
  return TRUE;
}

CRect CPropertySheet::GetPageRect() const {
  CRect area;
  // Before the tab strip exists the rectangle is empty.
  if (m_wndTab.GetSafeHwnd() == nullptr) return area;
  m_wndTab.GetWindowRect(&area);
  ScreenToClient(&area);
  // With FALSE the tab control turns its window rectangle into the display area below the tabs.
  const_cast<CTabCtrl&>(m_wndTab).AdjustRect(FALSE, &area);
  return area;
}

void CPropertySheet::LayoutSheet() {
  CRect client;
  GetClientRect(&client);
  // MapDialogRect scales left and right by the horizontal unit and top and bottom by the vertical
  // one, so one rectangle converts the margin, the button width and the button height together.
  CRect units(kMargin, kMargin, kButtonWidth, kButtonHeight);
  MapDialogRect(&units);
  const int margin = units.left;
  const CSize button(units.right, units.bottom);
  CRect gapRect(kButtonGap, 0, 0, 0);
  MapDialogRect(&gapRect);
  const int top = client.bottom - margin - button.cy;
  // Taking two margins off the height leaves one above the strip and one between it and the
  // buttons.
  m_wndTab.SetWindowPos(nullptr, margin, margin, client.Width() - 2 * margin, top - 2 * margin,
                        SWP_NOZORDER | SWP_NOACTIVATE);
  int right = client.right - margin;
  // Placed from the right edge inwards, so on screen they read OK, Cancel, Apply, Help.
  for (UINT id : {IDHELP, ID_APPLY_NOW, IDCANCEL, IDOK}) {
    HWND item = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    // The button's own style: the sheet itself is not shown yet when it is first laid out.
    const bool shown = item != nullptr && (::GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE) != 0;
    // A hidden Apply or Help takes no room, and the remaining buttons move right.
    if (item == nullptr || ((id == IDHELP || id == ID_APPLY_NOW) && !shown)) continue;
    ::SetWindowPos(item, nullptr, right - button.cx, top, button.cx, button.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    right -= button.cx + gapRect.left;
  }
}

BOOL CPropertySheet::ApplyAll() {
  CPropertyPage* active = GetActivePage();
  // The active page's controls are stored first, since the other pages did this when they were
  // left.
  if (active != nullptr && active->GetSafeHwnd() != nullptr && !active->OnKillActive()) return FALSE;
  for (size_t i = 0; i < m_pages.size(); ++i) {
    CPropertyPage* page = m_pages[i];
    // A page without a window was never shown, so it has no input to apply.
    if (page->GetSafeHwnd() == nullptr || page->OnApply()) continue;
    // The refusing page is brought forward for correction; pages before it in the list have
    // already been applied.
    SetActivePage(static_cast<int>(i));
    return FALSE;
  }
  return TRUE;
}

void CPropertySheet::OnSheetOK() {
  if (ApplyAll()) EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow() {
  if (!ApplyAll()) return;
  // Reached only when every page accepted, so a refused Apply keeps the flags and the button as
  // they were.
  for (CPropertyPage* page : m_pages) page->m_bModified = FALSE;
  if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(FALSE);
}

void CPropertySheet::OnCancel() {
  CPropertyPage* active = GetActivePage();
  // Only the active page can stop the cancel; after that, each page with a window is reset.
  if (active != nullptr && active->GetSafeHwnd() != nullptr && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : m_pages) {
    if (page->GetSafeHwnd() != nullptr) page->OnReset();
  }
  EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PressButton(int nButton) {
  // Indexed by the PSBTN_ values, where OK is 3 and Help is 6. The zeros stand for the wizard
  // buttons, which the next line rejects.
  const UINT ids[] = {0, 0, 0, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
  if (nButton < PSBTN_OK || nButton > PSBTN_HELP || GetSafeHwnd() == nullptr) return FALSE;
  // Sent, not posted, so the button's handler has finished when this returns.
  SendMessage(WM_COMMAND, MAKEWPARAM(ids[nButton], BN_CLICKED),
              reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, static_cast<int>(ids[nButton]))));
  return TRUE;
}

void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult) {
  // A nonzero result makes the tab control keep its present selection.
  CPropertyPage* active = GetActivePage();
  *pResult = active != nullptr && active->GetSafeHwnd() != nullptr && !active->OnKillActive();
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT* pResult) {
  const int chosen = m_wndTab.GetCurSel();
  CPropertyPage* active = GetActivePage();
  // The active page already agreed to go.
  if (active != nullptr && active->GetSafeHwnd() != nullptr) active->ShowWindow(SW_HIDE);
  // With no active page recorded, SetActivePage does not ask the old page a second time.
  m_nActivePage = -1;
  // If the chosen page cannot be created, the old page is activated again, which shows it and
  // moves the tab selection back.
  if (!SetActivePage(chosen) && active != nullptr) SetActivePage(active);
  *pResult = 0;
}

void CMFCPropertySheet::SetLook(PropSheetLook look, int nNavControlWidth) {
  m_look = look;
  m_nNavControlWidth = nNavControlWidth;
}

void CMFCPropertySheet::EnablePageHeader(int nHeaderHeight) {
  // A negative height counts as no header. Without a window the value is only stored, and takes
  // effect when the pages are created.
  m_nHeaderHeight = std::max(0, nHeaderHeight);
  if (GetSafeHwnd() == nullptr) return;
  LayoutSheet();
  for (CPropertyPage* page : m_pages) {
    if (page->GetSafeHwnd() == nullptr) continue;
    const CRect area = GetPageRect();
    page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Invalidate();
}

CRect CMFCPropertySheet::GetPageRect() const {
  CRect area = CPropertySheet::GetPageRect();
  // Capped at the bottom, so a header taller than the area gives an empty rectangle, not an
  // inverted one. With top 30, bottom 200 and a header of 60 the page starts at 90; with 500 it
  // starts at 200.
  area.top = std::min(area.bottom, area.top + m_nHeaderHeight);
  return area;
}

void CMFCPropertySheet::OnDrawPageHeader(CDC* pDC, int, CRect rectHeader) {
  pDC->FillSolidRect(&rectHeader, CMFCVisualManager::GetInstance()->GetLookColors().clrCaption);
}

void CMFCPropertySheet::OnPaint() {
  // Created even if nothing is drawn: it validates the window, and without that WM_PAINT would
  // keep coming.
  CPaintDC paint(this);
  if (m_nHeaderHeight <= 0 || m_nActivePage < 0) return;
  const CRect pages = GetPageRect();
  // The header lies in the band that GetPageRect took away, directly above the page.
  OnDrawPageHeader(&paint, m_nActivePage, CRect(pages.left, pages.top - m_nHeaderHeight, pages.right, pages.top));
}
