/*
 * Draws a tab strip that also carries optional buttons, an account edit and the account's name,
 * and passes what the user does there to the frame two window levels up. AdjustTabs lays out the
 * tabs and then the controls, and leaves the name's position for OnPaint. A change in the edit
 * comes back through OnEnAccountIdChangeEdit, which updates the name, tells the main window and
 * the frame, and settles the focus. Two flags steer that handler: m_bCleared makes it take the id
 * as empty, and m_bSkipRefocus makes it leave the focus alone once.
 */
#include "shared_controls/torvi_tab_ctrl.h"

#include <memory>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/support_feature_base.h"
#include "mfc/dc.h"
#include "mfc/docking/base_pane.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "mfc/view.h"
#include "module/language_text.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/owned_post.h"

IMPLEMENT_DYNAMIC(CTorviTabCtrl, CMFCTabCtrl)

BEGIN_MESSAGE_MAP(CTorviTabCtrl, CMFCTabCtrl)
  ON_WM_PAINT()
  ON_WM_CREATE()
  ON_WM_LBUTTONUP()
  ON_BN_CLICKED(IDC_ADD_BUTTON, &CTorviTabCtrl::OnBnClickedAddButton)
  ON_BN_CLICKED(IDC_CLEAR_BUTTON, &CTorviTabCtrl::OnBnClickedClearButton)
  ON_BN_CLICKED(IDC_PHONE_IN_BUTTON, &CTorviTabCtrl::OnBnClickedPinButton)
  ON_CONTROL(7, IDC_ACCOUNT_EDIT, &CTorviTabCtrl::OnAccountListDropped)
  ON_CONTROL(8, IDC_ACCOUNT_EDIT, &CTorviTabCtrl::OnAccountListDropped)
  ON_CONTROL(EN_ACCOUNT_ID_CHANGE, IDC_ACCOUNT_EDIT, &CTorviTabCtrl::OnEnAccountIdChangeEdit)
  ON_CONTROL(EN_ACCOUNT_ID_NOT_EXIST, IDC_ACCOUNT_EDIT, &CTorviTabCtrl::OnEnAccountIdDoesNotExist)
END_MESSAGE_MAP()

namespace {

using shared_controls::LanguageText;

constexpr UINT kNewTabText = 44061;
constexpr UINT kAccountTipText = 44063;
constexpr UINT kErrorText = 44120;
constexpr UINT kTabLimitText = 44180;
constexpr UINT kNoSuchAccountText = 44183;
constexpr UINT kClearText = 44348;
constexpr UINT kPhoneInText = 44425;
// The message box of the strip: type 1, modal.
constexpr UINT kBoxType = 1;

// Both an empty string and exactly "NEW 1" stand for a tab without an account; the comparison is
// case-sensitive.
bool IsNewTabText(const CString& text) { return text.IsEmpty() || text == u"NEW 1"; }

}  // namespace

// The bits of m_type decide which child objects exist, so a null pointer later means that this
// strip has no such control. Font sizes are in tenths of a point: 160 is 16 point.
CTorviTabCtrl::CTorviTabCtrl(UINT messageTextId, TAB_TYPE type) : m_nMessageTextId(messageTextId), m_type(type) {
  if (m_type & TAB_ADD_BUTTON) m_pAddButton = std::make_unique<CMFCButton>();
  if (m_type & TAB_CLEAR_BUTTON) m_pClearButton = std::make_unique<CMFCButton>();
  if (m_type & TAB_PHONE_IN_BUTTON) m_pPhoneInButton = std::make_unique<CMFCButton>();
  if (m_type & TAB_ACCOUNT_EDIT) {
    m_pAccountEdit = std::make_unique<CSearchAccountEditEx>(CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0);
  }
  m_fontAccountName.CreatePointFont(160, u"Calibri Bold");
  m_fontActiveTab.CreatePointFont(120, u"Calibri Bold");
  m_fontTab.CreatePointFont(120, u"Calibri");
}

CTorviTabCtrl::~CTorviTabCtrl() = default;

int CTorviTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMFCTabCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  constexpr DWORD kButton = WS_CHILD | WS_VISIBLE;
  // The rectangles given here are provisional; AdjustControls moves the controls once the tabs are
  // laid out.
  if (m_pAddButton) m_pAddButton->Create(u"+", kButton, CRect(80, 0, 160, 40), this, IDC_ADD_BUTTON);
  if (m_pPhoneInButton) {
    m_pPhoneInButton->Create(LanguageText(kPhoneInText), kButton | WS_DISABLED, CRect(160, 0, 220, 40), this,
                             IDC_PHONE_IN_BUTTON);
  }
  if (m_pClearButton)
    m_pClearButton->Create(LanguageText(kClearText), kButton, CRect(220, 0, 280, 40), this, IDC_CLEAR_BUTTON);
  if (m_pAccountEdit) {
    if (!m_pAccountEdit->Create(kButton | ES_UPPERCASE, CRect(100, 0, 220, 40), this, IDC_ACCOUNT_EDIT)) return -1;
    // The font is set after Create because sizing the edit to it needs the window. Returning -1
    // above makes the creation of the whole strip fail.
    m_pAccountEdit->SetFont(160, u"Calibri");
    m_pAccountEdit->SetGrayTipString(LanguageText(kAccountTipText));
    m_pAccountEdit->EnableBrowseButton(TRUE);
  }
  return 0;
}

CFont* CTorviTabCtrl::GetTabFont(BOOL bActive) { return bActive ? &m_fontActiveTab : &m_fontTab; }

// The tabs area is narrowed by kAccountRoom while the base class lays out the tabs, which keeps
// that much free at the right end, and is put back at the end. AdjustControls has to run before
// that, since it measures from the narrowed right edge.
void CTorviTabCtrl::AdjustTabs() {
  const CRect area = m_rectTabsArea;
  m_rectTabsArea.right = std::max<LONG>(m_rectTabsArea.left, m_rectTabsArea.right - kAccountRoom);
  CMFCTabCtrl::AdjustTabs();
  m_nTabsExtent = m_nTabsTotalWidth;
  if (!m_rectCloseButton.IsRectEmpty()) {
    // The close button becomes a square at the right end of the active tab, then shrinks by the
    // margins. On a tab 100 wide and 40 high the square is 40 by 40, which leaves 16 by 20 with an
    // account edit and 36 by 36 without.
    const CRect& active = m_arTabs[static_cast<size_t>(m_iActiveTab)]->m_rect;
    const int side = std::min<int>(active.Height(), active.Width());
    m_rectCloseButton.SetRect(active.right - side, active.top, active.right, active.bottom);
    if (m_type & TAB_ACCOUNT_EDIT) {
      m_rectCloseButton.DeflateRect(12, 10);
    } else {
      m_rectCloseButton.DeflateRect(2, 2);
    }
  }
  const bool complete =
      GetVisibleTabsNum() > 0 && m_nTabsHeight != 0 && !(m_bHideSingleTab && GetVisibleTabsNum() <= 1);
  if (complete) AdjustControls();
  m_rectTabsArea = area;
}

// With the tabs area from 0 to 600, tabs 200 wide and all three buttons, these end at 353, the
// edit takes 440 (600 - 160) and the name 610. With tabs 500 wide the buttons end at 653, so the
// edit moves to 656 and the name to 816.
void CTorviTabCtrl::AdjustControls() {
  const CRect& tabs = m_rectTabsArea;
  const int height = std::max<int>(tabs.Height() - 2, 1);
  const int top = tabs.top + 2;
  // The buttons follow the tabs; the edit and the name take the end of the tabs area and the
  // room the tabs leave, unless the buttons reach that far (a narrow group): then they follow
  // the buttons, so that nothing lies under anything else.
  int x = tabs.left + m_nTabsExtent + 2;
  int end = x;
  if (m_pAddButton && m_pAddButton->m_hWnd != nullptr) {
    m_pAddButton->MoveWindow(x, top, 25, height, TRUE);
    x += 25;
    end = x;
  }
  if (m_pPhoneInButton && m_pPhoneInButton->m_hWnd != nullptr) {
    m_pPhoneInButton->MoveWindow(x + 3, top, 60, height, TRUE);
    x += 63;
    end = x;
  }
  if (m_pClearButton && m_pClearButton->m_hWnd != nullptr) {
    m_pClearButton->MoveWindow(x + 3, top, 60, height, TRUE);
    m_pClearButton->Invalidate();
    end = x + 63;
  }
  int nameX = tabs.right + 10;
  if (m_pAccountEdit && m_pAccountEdit->m_hWnd != nullptr) {
    CRect format;
    // The edit's height follows its formatting rectangle, which depends on the font, and is kept
    // to at least 1.
    m_pAccountEdit->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int editX = std::max<int>(tabs.right - 160, end + 3);
    m_pAccountEdit->MoveWindow(editX, tabs.top + 8, 150, std::max<int>(format.Height(), 1), TRUE);
    nameX = std::max(nameX, editX + 150 + 10);
  }
  m_nAccountNameX = nameX;
  m_nAccountNameY = tabs.top + 8;
}

void CTorviTabCtrl::OnPaint() {
  // Created before the early return, because it is the paint DC that validates the update region;
  // without it Windows would go on sending WM_PAINT.
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CMemDC memory(&paint, &client);
  CDC& dc = memory.GetDC();
  DrawTabsArea(dc);
  if (m_rectTabsArea.Width() >= 6 && m_rectTabsArea.Height() >= 6) {
    // Tabs are drawn from last to first and the active one after them, so that it lies over its
    // neighbours where they overlap.
    for (int i = GetTabsNum() - 1; i >= 0; --i) {
      if (i != m_iActiveTab && IsTabVisible(i)) DrawTab(dc, i, FALSE);
    }
    if (IsTabVisible(m_iActiveTab)) DrawTab(dc, m_iActiveTab, TRUE);
    DrawCloseButton(dc);
  }
  if (m_strAccountName.IsEmpty()) return;
  CFont* old = dc.SelectObject(&m_fontAccountName);
  const int mode = dc.SetBkMode(TRANSPARENT);
  const auto colour = m_mapClientNameColors.find(m_strAccountName);
  // CLR_INVALID marks that no colour was set, so the old text colour is restored only when this
  // name has an entry of its own.
  COLORREF previous = CLR_INVALID;
  if (colour != m_mapClientNameColors.end()) previous = dc.SetTextColor(colour->second);
  dc.TextOut(m_nAccountNameX, m_nAccountNameY, m_strAccountName);
  if (previous != CLR_INVALID) dc.SetTextColor(previous);
  dc.SetBkMode(mode);
  dc.SelectObject(old);
}

CWnd* CTorviTabCtrl::OwningFrame() const {
  CWnd* parent = GetParent();
  return parent != nullptr ? parent->GetParent() : nullptr;
}

// Sent, not posted: callers pass the address of a local CString, which is valid only until this
// call returns.
void CTorviTabCtrl::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd* frame = OwningFrame()) frame->SendMessage(message, wParam, lParam);
}

// The post gets a copy of the id text, so later changes to m_strAccountIdText do not reach a
// message still in the queue.
void CTorviTabCtrl::PostAccountText() {
  CWnd* frame = OwningFrame();
  if (frame == nullptr) return;
  // The frame frees the text; a frame destroyed before it takes it leaves that to the post.
  win32::PostOwnedWParam(frame->GetSafeHwnd(), WM_ACCOUNT_TAB_TEXT, std::make_unique<CString>(m_strAccountIdText));
}

// From the name to the strip's end: a name is as wide as it is, and a fixed box would leave
// the end of a long one unpainted or in its old colour.
void CTorviTabCtrl::InvalidateName() {
  CRect client;
  GetClientRect(&client);
  client.left = m_nAccountNameX;
  InvalidateRect(&client);
}

// The focus comes first, since gaining it makes the edit drop a grey tip; the selection then
// covers the real text, and typing replaces it.
void CTorviTabCtrl::FocusAccountEdit() {
  if (!m_pAccountEdit || m_pAccountEdit->m_hWnd == nullptr) return;
  m_pAccountEdit->SetFocus();
  m_pAccountEdit->SetSel(0, -1);
  m_pAccountEdit->SendMessage(EM_SCROLLCARET, 0, 0);
}

// Needs an existing m_pAccountEdit; both callers check that before they call.
void CTorviTabCtrl::EmptyAccount() {
  if (m_pAccountEdit->m_hWnd != nullptr) {
    m_pAccountEdit->SetWindowText(u"");
    FocusAccountEdit();
  }
  m_strAccountName.Empty();
  InvalidateName();
}

BOOL CTorviTabCtrl::SetCurAccount(CString account) {
  if (!m_pAccountEdit) return FALSE;
  if (IsNewTabText(account)) {
    EmptyAccount();
    return TRUE;
  }
  // Reset before SetAccount, so that a change notice from the edit reads the new id from the box
  // instead of taking it as empty.
  m_bCleared = false;
  m_strAccountName = CCommData::GetInstance()->GetAccountName(std::string(CW2A(account)));
  m_pAccountEdit->SetAccount(account, m_strAccountName);
  return TRUE;
}

int CTorviTabCtrl::SetCurTitle(CString title) {
  if (m_pAccountEdit && IsNewTabText(title)) EmptyAccount();
  return 1;
}

int CTorviTabCtrl::SetAccountName(const wchar_t*) {
  m_strAccountName.Empty();
  CRect client;
  GetClientRect(&client);
  client.left = m_nAccountNameX;
  InvalidateRect(&client);
  return 1;
}

// accountEntry must point to an AccountCache::AccountRecord, as the cast checks nothing. strnlen
// stops at the end of the AccountName array, so a name that fills it without a terminator is read
// no further. Null changes nothing and still returns true.
bool CTorviTabCtrl::SetAccountDetail(void* accountEntry) {
  if (accountEntry == nullptr) return true;
  const auto* entry = static_cast<const AccountCache::AccountRecord*>(accountEntry);
  m_strAccountName =
      CString(CA2W(std::string(entry->AccountName, strnlen(entry->AccountName, sizeof(entry->AccountName))).c_str()));
  PostAccountText();
  return true;
}

// Colour 0 removes the entry, so black cannot be stored as a name's own colour. The strip is
// repainted only if the name is the one on show.
void CTorviTabCtrl::SetClientNameTextColor(const CString& name, COLORREF colour) {
  if (colour != 0) {
    m_mapClientNameColors[name] = colour;
  } else {
    m_mapClientNameColors.erase(name);
  }
  if (name == m_strAccountName) InvalidateName();
}

void CTorviTabCtrl::EraseAccountNameColor() {
  m_mapClientNameColors.erase(m_strAccountName);
  InvalidateName();
}

bool CTorviTabCtrl::EnablePhonin(bool enable) {
  if (m_pPhoneInButton && m_pPhoneInButton->m_hWnd != nullptr) m_pPhoneInButton->EnableWindow(enable);
  return true;
}

void CTorviTabCtrl::OnLangChange() {
  if (m_pAccountEdit && m_pAccountEdit->m_hWnd != nullptr) {
    m_pAccountEdit->SetGrayTipString(LanguageText(kAccountTipText));
    m_pAccountEdit->SetLang();
  }
  if (m_pClearButton && m_pClearButton->m_hWnd != nullptr) m_pClearButton->SetWindowText(LanguageText(kClearText));
  if (m_pPhoneInButton && m_pPhoneInButton->m_hWnd != nullptr) {
    m_pPhoneInButton->SetWindowText(LanguageText(kPhoneInText));
  }
  CString label;
  // The first tab counts as a new one if its label ends in " 1", as "NEW 1" does; a label with any
  // other ending is kept.
  if (GetTabLabel(0, label) && label.Right(2) == u" 1") SetTabLabel(0, LanguageText(kNewTabText));
}

void CTorviTabCtrl::OnCbnEditchangeUserList() {
  // The downcast gives null both for a missing frame and for one that is not a CFrameWnd, so
  // either case does nothing.
  if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, OwningFrame())) frame->RecalcLayout(TRUE);
}

void CTorviTabCtrl::FireChangeActiveTab(int nNewTab) {
  CMFCTabCtrl::FireChangeActiveTab(nNewTab);
  CWnd* frame = OwningFrame();
  // The frame is told only when a tab is active and the frame is an MDI frame; it gets the index
  // of the new tab and this strip.
  if (m_iActiveTab >= 0 && frame != nullptr && frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWndEx))) {
    frame->SendMessage(WM_ACCOUNT_TAB_ACTIVATED, static_cast<WPARAM>(nNewTab), reinterpret_cast<LPARAM>(this));
  }
}

void CTorviTabCtrl::BringActiveToTop() {
  if (OwningFrame() == nullptr) return;
  if (CWnd* active = GetActiveWnd()) active->BringWindowToTop();
}

void CTorviTabCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  CMFCTabCtrl::OnLButtonUp(nFlags, point);
  BringActiveToTop();
}

void CTorviTabCtrl::OnAccountListDropped() { BringActiveToTop(); }

// A strip that already has kMaxTabs tabs shows the limit message and sends nothing. Otherwise the
// frame has handled the request by the time SendToFrame returns, and only then is the edit emptied
// and given the focus.
void CTorviTabCtrl::OnBnClickedAddButton() {
  m_bSkipRefocus = 1;
  if (GetTabsNum() >= kMaxTabs) {
    TrvMessageBox(this, LanguageText(m_nMessageTextId), LanguageText(kTabLimitText), nullptr, CSize(0, 0), kBoxType,
                  TRUE);
    return;
  }
  CString empty;
  SendToFrame(WM_ACCOUNT_TAB_ADD, reinterpret_cast<WPARAM>(&empty), 0);
  if (m_pAccountEdit && m_pAccountEdit->m_hWnd != nullptr) {
    m_pAccountEdit->ClearText();
    FocusAccountEdit();
  }
}

// The current account id is read after the send, so the phone-in button follows the state the
// frame has left. m_bCleared then stays set until SetCurAccount gets a real account, or until
// Enter or a click while the edit has the focus.
void CTorviTabCtrl::OnBnClickedClearButton() {
  m_bSkipRefocus = 1;
  CString empty;
  SendToFrame(WM_CHANGE_CLIENT_ACCOUNT, reinterpret_cast<WPARAM>(&empty), 0);
  if (m_pPhoneInButton && m_pPhoneInButton->m_hWnd != nullptr) {
    m_pPhoneInButton->EnableWindow(!CCommData::GetInstance()->GetCurAccountID().empty());
  }
  m_bCleared = true;
}

void CTorviTabCtrl::OnBnClickedPinButton() {
  CString empty;
  SendToFrame(WM_ACCOUNT_TAB_PHONE_IN, reinterpret_cast<WPARAM>(&empty), 0);
}

// The main window hears only of an id that is not empty, by a direct send, while the frame is
// posted the text even when it is empty. The rest moves the focus to the edit unless it is
// somewhere the user is likely to be working.
void CTorviTabCtrl::OnEnAccountIdChangeEdit() {
  if (!m_pAccountEdit) return;
  m_strAccountName = m_pAccountEdit->GetAccountName();
  m_strAccountIdText.Empty();
  if (!m_bCleared) m_pAccountEdit->GetWindowText(m_strAccountIdText);
  InvalidateName();
  if (!m_strAccountIdText.IsEmpty()) {
    if (CWnd* main = CCommData::GetInstance()->GetMainWnd(); main != nullptr && main->m_hWnd != nullptr) {
      main->SendMessage(WM_CLIENT_ID_CHANGE, reinterpret_cast<WPARAM>(&m_strAccountIdText), 0);
    }
  }
  PostAccountText();
  if (m_pPhoneInButton && m_pPhoneInButton->m_hWnd != nullptr) {
    m_pPhoneInButton->EnableWindow(!m_strAccountIdText.IsEmpty());
  }
  CWnd* focus = CWnd::GetFocus();
  if (focus == nullptr) return;
  // The flag works once: the notice that follows a click on the add or clear button uses it up,
  // and the next one may move the focus again.
  if (m_bSkipRefocus != 0) {
    m_bSkipRefocus = 0;
    return;
  }
  WCHAR kind[32] = {};
  ::GetClassNameW(focus->m_hWnd, kind, 32);
  const CString name(kind);
  if (name.CompareNoCase(u"Button") == 0 || name.CompareNoCase(u"SysListView32") == 0) return;
  // FromHandlePermanent returns null for a window without a lasting MFC object instead of making a
  // temporary one, so the class test applies to real panes and views.
  CWnd* permanent = CWnd::FromHandlePermanent(focus->m_hWnd);
  if (permanent != nullptr &&
      (permanent->IsKindOf(RUNTIME_CLASS(CPane)) || permanent->IsKindOf(RUNTIME_CLASS(CView)))) {
    return;
  }
  // Another edit keeps the focus, so that typing there is not cut off; the account edit itself
  // passes and gets its whole text selected.
  if (name.CompareNoCase(u"Edit") == 0 && focus->GetDlgCtrlID() != IDC_ACCOUNT_EDIT) return;
  FocusAccountEdit();
}

void CTorviTabCtrl::OnEnAccountIdDoesNotExist() {
  // The box is modal, so the focus moves once it is closed; the whole id is then selected and
  // typing replaces it.
  TrvMessageBox(this, LanguageText(kErrorText), LanguageText(kNoSuchAccountText), nullptr, CSize(0, 0), kBoxType, TRUE);
  FocusAccountEdit();
}

BOOL CTorviTabCtrl::PreTranslateMessage(MSG* pMsg) {
  const bool enter = pMsg->wParam == VK_RETURN;
  const bool click = pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP;
  if (enter || click) {
    CWnd* focus = CWnd::GetFocus();
    WCHAR kind[32] = {};
    if (focus != nullptr) ::GetClassNameW(focus->m_hWnd, kind, 32);
    // Without an edit in focus, FALSE lets the message go on without passing through the base
    // class.
    if (focus == nullptr || CString(kind).CompareNoCase(u"Edit") != 0) return FALSE;
    if (m_pAccountEdit && focus->m_hWnd == m_pAccountEdit->m_hWnd) {
      m_bCleared = false;
      m_pAccountEdit->SetSel(0, -1);
      m_pAccountEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
  }
  return CMFCTabCtrl::PreTranslateMessage(pMsg);
}
