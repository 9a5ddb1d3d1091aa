/*
 * Runs the account executive's MDI window, where a tab is a child frame with its own
 * CAccountDocument. The tab strip and the child frames drive it by messages: to open a tab, to
 * look up a typed account, to follow the active tab and to clear up after a close. A look-up is
 * answered by a callback, which either activates the tab already showing the account or moves the
 * active document to it. The current and the selected account ID are kept in CCommData, and its
 * main window is told of changes by synchronous messages.
 */
#include "account/account_ae_main_frame.h"

#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_view_roles.h"
#include "account/account_window_messages.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "order_ticket/picker_exports.h"
#include "win32/cursor.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace {

constexpr UINT kClientAccountText = 41011;
constexpr UINT kNewTabText = 44062;
// Index given to SetActiveTabView; ChangeSubClientID gets the same number when positions are to be
// shown.
constexpr int kPositionTab = 1;
// Ends in a space and "1", the mark by which ResetFirstTabLabel recognises a label it may replace.
constexpr char16_t kFirstNewTab[] = u"NEW 1";

// Converts to the ANSI code page, the form in which account IDs are stored and compared here. A
// character outside that code page does not survive the conversion.
std::string NarrowOf(const CString& text) { return std::string(CW2A(text.GetString(), CP_ACP)); }

// The window CCommData holds, not this MDI frame. It can be null, so callers test it before
// sending.
CWnd* MainFrame() { return CCommData::GetInstance()->GetMainWnd(); }

// The frame of the document's today tab, else of its first view.
CFrameWnd* FrameOf(CAccountDocument& document) {
  // The cast gives null both for a missing today view and for one that is not a window, and the
  // first view is used instead.
  if (auto* today = dynamic_cast<CWnd*>(document.GetTodayView())) {
    if (CFrameWnd* frame = today->GetParentFrame()) return frame;
  }
  // GetNextView must not be called with a null position, which is what a document without views
  // gives.
  POSITION position = document.GetFirstViewPosition();
  CView* view = position != nullptr ? document.GetNextView(position) : nullptr;
  return view != nullptr ? view->GetParentFrame() : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CAccountAEMainFrame, CMDIFrameWndEx2)

BEGIN_MESSAGE_MAP(CAccountAEMainFrame, CMDIFrameWndEx2)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SYSCOMMAND()
  ON_MESSAGE(WM_ACCOUNT_FRAME_CLOSED, &CAccountAEMainFrame::OnAccountTabClosed)
  ON_MESSAGE(WM_ACCOUNT_TAB_ADD, &CAccountAEMainFrame::OnNewAccountTab)
  ON_MESSAGE(WM_ACCOUNT_TAB_TEXT, &CAccountAEMainFrame::OnAccountIdChanged)
  ON_MESSAGE(WM_ACCOUNT_TAB_ACTIVATED, &CAccountAEMainFrame::OnAccountTabChanged)
  ON_MESSAGE(WM_CHANGE_CLIENT_ACCOUNT, &CAccountAEMainFrame::OnClearAccountTabs)
  ON_MESSAGE(WM_ACCOUNT_TAB_PHONE_IN, &CAccountAEMainFrame::OnPhoneInAccount)
END_MESSAGE_MAP()

CAccountAEMainFrame::CAccountAEMainFrame() : CMDIFrameWndEx2(static_cast<CTorviTabCtrl::TAB_TYPE>(0)) {}

CAccountAEMainFrame::~CAccountAEMainFrame() = default;

// Tells a real account from the label of a new tab by its first three letters, in either case.
// "NEW 1" and "new7" give false, while "A100" and the two-letter "NE" give true. An empty ID is no
// account.
bool CAccountAEMainFrame::IsPhoneInAccount(const std::string& account) {
  if (account.empty()) return false;
  const std::string head = account.substr(0, 3);
  return !(head.size() == 3 && (head[0] == 'n' || head[0] == 'N') && (head[1] == 'e' || head[1] == 'E') &&
           (head[2] == 'w' || head[2] == 'W'));
}

// Each label ends in " 1", so ResetFirstTabLabel still recognises the label it set earlier and can
// replace it after a change of language.
CString CAccountAEMainFrame::FirstTabLabel(int language) {
  switch (language) {
    case 1:
      return CString(u"標籤 1");
    case 2:
      return CString(u"标签 1");
    default:
      return CString(kFirstNewTab);
  }
}

int CAccountAEMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  // The base OnCreate has to make the MDI client area first, since the tabbed groups live in it.
  ApplyTabOptions(TabOptions::kCreated);
  return 0;
}

void CAccountAEMainFrame::OnDestroy() {
  // A look-up still under way must not answer a frame that is gone.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CMDIFrameWndEx2::OnDestroy();
}

void CAccountAEMainFrame::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of the command itself, so they are masked off before comparing.
  // Dragging the caption arrives as 0xF012, and 0xF012 & 0xFFF0 is 0xF010, which is SC_MOVE.
  switch (nID & 0xFFF0) {
    case SC_MOVE:
    case SC_CLOSE:
      return;
    // Restoring is let through from the minimised state only, so a maximised window cannot be
    // brought down to a smaller size.
    case SC_RESTORE:
      if (!IsIconic()) return;
      break;
    default:
      break;
  }
  CMDIFrameWndEx2::OnSysCommand(nID, lParam);
}

// Builds the whole option set afresh and applies it to the tab groups, so a setting wanted on each
// occasion belongs above the switch.
void CAccountAEMainFrame::ApplyTabOptions(TabOptions occasion) {
  CMDITabInfo options;
  options.m_style = CMFCTabCtrl::STYLE_3D;
  options.m_bTabIcons = TRUE;
  options.m_bAutoColor = TRUE;
  switch (occasion) {
    case TabOptions::kCreated:
      options.m_bTabCloseButton = FALSE;
      options.m_bActiveTabCloseButton = FALSE;
      break;
    case TabOptions::kOpened:
      options.m_bTabCloseButton = TRUE;
      options.m_bActiveTabCloseButton = TRUE;
      break;
    case TabOptions::kClosed:
      // The closing tab is still counted, because its frame sends the notice before it really
      // closes. With three tabs, 3 > 2 keeps the buttons for the two that stay; with two, the last
      // one left loses its button and cannot be closed from the strip.
      options.m_bTabCloseButton = GetAccountTabCount() > 2 ? TRUE : FALSE;
      options.m_bActiveTabCloseButton = options.m_bTabCloseButton;
      break;
  }
  EnableMDITabbedGroups(TRUE, options);
}

// Looks at the first tab group only, so tab counts and indexes in this class refer to that group.
// Null when there is no group or its control is of another class.
CTorviTabCtrl* CAccountAEMainFrame::GetFirstMDITabCtrl() {
  const CObList& groups = GetMDITabGroups();
  if (groups.IsEmpty()) return nullptr;
  return DYNAMIC_DOWNCAST(CTorviTabCtrl, groups.GetHead());
}

int CAccountAEMainFrame::GetAccountTabCount() {
  CTorviTabCtrl* tabs = GetFirstMDITabCtrl();
  return tabs != nullptr ? tabs->GetTabsNum() : 0;
}

// Null when no child is active or its document is of another class, which callers must allow for.
CAccountDocument* CAccountAEMainFrame::ActiveAccountDocument() {
  CMDIChildWnd* child = MDIGetActive();
  if (child == nullptr) return nullptr;
  return DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument());
}

void CAccountAEMainFrame::SendCaption(const CString& text) {
  // Passes the address of the characters, which is valid because SendMessage returns only after
  // the receiver has finished. A posted message would leave it with a dangling pointer.
  if (CWnd* main = MainFrame()) main->SendMessage(WM_AE_ACCOUNT_CAPTION, reinterpret_cast<WPARAM>(text.GetString()), 0);
}

void CAccountAEMainFrame::SendAccountChanged(const std::string& account) {
  const CString wide = account::WideOf(account);
  // Here WPARAM is the address of a CString, not of its characters as in SendCaption. The string
  // is a local, so the receiver has to copy what it wants to keep.
  if (CWnd* main = MainFrame()) main->SendMessage(WM_CHANGE_CLIENT_ACCOUNT, reinterpret_cast<WPARAM>(&wide), 0);
}

// True when the account has a tab afterwards, whether found or newly made. An empty account skips
// the search and gets a numbered new tab. False when there is no template, the strip is full or
// the document or frame cannot be made.
bool CAccountAEMainFrame::OpenAccountTab(std::string account) {
  if (ActivateAccountTab(account)) return true;
  CMultiDocTemplateEx* templ = GetAccountDocTemp();
  if (templ == nullptr || GetAccountTabCount() >= CTorviTabCtrl::kMaxTabs) return false;
  account::ScopedAccountResources resources;
  auto* document = DYNAMIC_DOWNCAST(CAccountDocument, templ->CreateNewDocument());
  if (document == nullptr) return false;
  // LoadFrame creates the view from this context and attaches it to the document, so it must be
  // filled in first.
  CCreateContext context;
  context.m_pNewViewClass = templ->m_pViewClass;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = templ;
  auto* frame = static_cast<CFrameWnd*>(templ->m_pFrameClass->CreateObject());
  if (frame == nullptr ||
      !frame->LoadFrame(templ->GetResourceID(), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, &context)) {
    // A frame that failed to load has freed itself; the document goes with its template.
    document->SetMainFrame(nullptr);
    // RemoveDocument also clears the document's link to its template, so the delete that follows
    // does not remove it a second time.
    templ->RemoveDocument(document);
    delete document;
    return false;
  }
  document->SetMainFrame(frame);
  // The views get their initial update here, before the account is set, so they are ready when the
  // document switches to it.
  templ->InitialUpdateFrame(frame, document, TRUE);
  if (!account.empty()) {
    document->SetCurAccountID(account);
  } else {
    // Taken after the new frame is in place, so the new tab is included: with one tab open before,
    // the count is 2 and the title carries a 2.
    const int count = GetAccountTabCount();
    CString title;
    title.Format(account::LoadAccountString(kNewTabText), count);
    document->SetTabIndex(count);
    document->SetTitle(title);
    frame->OnUpdateFrameTitle(TRUE);
  }
  // A single tab keeps the options without a close button; the second tab gives buttons to both.
  if (GetAccountTabCount() > 1) ApplyTabOptions(TabOptions::kOpened);
  RecalcLayout();
  return true;
}

// Searches the documents of the MDI template for one showing this account, passing over those for
// fair price. False means that no tab was activated, and OpenAccountTab then goes on to make one.
bool CAccountAEMainFrame::ActivateAccountTab(std::string account) {
  if (account.empty()) return false;
  CMultiDocTemplateEx* templ = GetAccountDocTemp();
  if (templ == nullptr) return false;
  // GetNextDoc moves the position on, so the continue below cannot loop on the same document.
  for (POSITION position = templ->GetFirstDocPosition(); position != nullptr;) {
    auto* document = DYNAMIC_DOWNCAST(CAccountDocument, templ->GetNextDoc(position));
    if (document == nullptr || document->GetCurAccountID() != account || document->IsForFairPrice()) continue;
    CFrameWnd* frame = FrameOf(*document);
    CTorviTabCtrl* tabs = GetFirstMDITabCtrl();
    if (frame == nullptr || tabs == nullptr) return false;
    const int tab = tabs->GetTabFromHwnd(frame->GetSafeHwnd());
    if (tab < 0) return false;
    // Activation is switched off only around this switch made by code and must be turned on again
    // before leaving. The main window is told by its own message instead.
    tabs->EnableActivate(FALSE);
    tabs->SetActiveTab(tab);
    tabs->EnableActivate(TRUE);
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_AE_ACCOUNT_REACTIVATED, 0, 0);
    return true;
  }
  return false;
}

// The CString belongs to the sender and is only read, unlike the one OnAccountIdChanged takes
// over. A zero WPARAM stands for an empty account and so asks for a new, unassigned tab.
LRESULT CAccountAEMainFrame::OnNewAccountTab(WPARAM wParam, LPARAM) {
  const CString text = wParam != 0 ? *reinterpret_cast<const CString*>(wParam) : CString();
  OpenAccountTab(NarrowOf(text));
  SendCaption(account::LoadAccountString(kClientAccountText));
  ResetFirstTabLabel();
  return 0;
}

LRESULT CAccountAEMainFrame::OnAccountIdChanged(WPARAM wParam, LPARAM) {
  // The strip posts a copy of its own; this frame frees it, an empty one too.
  const std::unique_ptr<CString> owned(reinterpret_cast<CString*>(wParam));
  if (owned == nullptr || owned->IsEmpty()) return 0;
  const std::string account = NarrowOf(*owned);
  CCommData& cache = *CCommData::GetInstance();
  // Set before the look-up starts, because OnAccountDetailFound drops an answer whose account
  // differs from the selected one.
  cache.SetCurSelAccountID(account);
  // The account is bound by value, so the callback knows which request it answers. The frame is
  // bound as a plain pointer, which is why OnDestroy withdraws the look-up.
  cache.FindAccountDetailFinalWithAE(
      this, cache.GetUserLogin().AccountID, account,
      boost::bind(&CAccountAEMainFrame::OnAccountDetailFound, this, boost::placeholders::_1, account));
  SendCaption(*owned);
  return 0;
}

bool CAccountAEMainFrame::OnAccountDetailFound(void* detail, std::string account) {
  CCommData& cache = *CCommData::GetInstance();
  // Each keystroke asks: only the answer for the account typed last counts.
  if (detail == nullptr || cache.GetCurSelAccountID() != account) return true;
  const auto* record = static_cast<const AccountCache::AccountRecord*>(detail);
  // The length is bounded by the field's size, as an ID that fills the field need not end in a
  // zero.
  cache.SetCurAccountID(std::string(record->AccountID, strnlen(record->AccountID, sizeof(record->AccountID))).c_str());
  bool showPositions = false;
  OrderStore::StructMarginCut cut;
  // A margin cut for this very account makes the positions tab the one to show; one for another
  // account is left alone.
  if (cache.GetMarginCut(cut) && cut.AccountID == account) {
    cache.AddMarginCut(cut);
    showPositions = true;
  }
  // An account that already has a tab is brought to the front. Otherwise the active tab changes to
  // it, so typing an account never opens a second tab for it.
  if (ActivateAccountTab(account)) {
    SendAccountChanged(account);
    if (showPositions) {
      if (CAccountDocument* document = ActiveAccountDocument()) document->SetActiveTabView(kPositionTab);
    }
  } else if (CAccountDocument* document = ActiveAccountDocument()) {
    document->ChangeSubClientID(account, showPositions ? 1 : 0);
    SendAccountChanged(account);
  }
  return true;
}

LRESULT CAccountAEMainFrame::OnAccountTabChanged(WPARAM, LPARAM) {
  // Uses up one notice caused by OnClearAccountTabs, so that closing tabs in bulk does not switch
  // accounts for each tab that becomes active on the way.
  if (m_nSkipTabChanges > 0) {
    --m_nSkipTabChanges;
    return 0;
  }
  CAccountDocument* document = ActiveAccountDocument();
  if (document == nullptr) return 0;
  const std::string account = document->GetCurAccountID();
  // A new tab has no account to show again, and its switch would title it with the empty
  // ID, taking its "NEW n" label.
  if (!account.empty()) document->ChangeSubClientID(account, 0);
  // The strip is told of an empty account too; phone-in is then off, since IsPhoneInAccount
  // refuses an empty ID.
  if (CTorviTabCtrl* tabs = GetFirstMDITabCtrl()) {
    tabs->SetCurAccount(account::WideOf(account));
    SendCaption(account::LoadAccountString(kClientAccountText));
    tabs->EnablePhonin(IsPhoneInAccount(account));
  }
  return 0;
}

// Empties the first tab and closes the others, so the window is left with one tab to work in.
LRESULT CAccountAEMainFrame::OnClearAccountTabs(WPARAM wParam, LPARAM) {
  CCommData& cache = *CCommData::GetInstance();
  cache.SetCurAccountID("");
  cache.SetCurSelAccountID("");
  CTorviTabCtrl* tabs = GetFirstMDITabCtrl();
  if (tabs != nullptr && tabs->GetTabWnd(0) != nullptr) {
    if (auto* child = DYNAMIC_DOWNCAST(CFrameWnd, tabs->GetTabWnd(0))) {
      if (auto* document = DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument())) {
        document->ClearAllReqAndData();
      }
    }
    tabs->SetCurTitle(CString(kFirstNewTab));
  }
  // Starts again from zero, so notices expected from an earlier clearing do not swallow later
  // changes made by the user.
  m_nSkipTabChanges = 0;
  if (tabs != nullptr) {
    // The window handles are gathered first, because closing a tab shifts the indexes of those
    // after it.
    std::vector<HWND> closing;
    for (int tab = 1; tab < tabs->GetTabsNum(); ++tab) {
      if (HWND window = tabs->GetTabHwnd(tab)) closing.push_back(window);
    }
    // With three tabs open, two windows are closed and the counter is raised by 4 in all.
    for (HWND window : closing) {
      // Each closed tab changes the active tab twice; those notices are not the user's.
      m_nSkipTabChanges += 2;
      ::SendMessageW(window, WM_CLOSE, 0, 0);
    }
  }
  (void)wParam;
  // Same message as in SendAccountChanged, but with no string and an LPARAM of -1. The receiver
  // must tell the two apart before it uses WPARAM as a pointer.
  if (CWnd* main = MainFrame()) main->SendMessage(WM_CHANGE_CLIENT_ACCOUNT, 0, static_cast<LPARAM>(-1));
  SendCaption(account::LoadAccountString(kClientAccountText));
  return 0;
}

LRESULT CAccountAEMainFrame::OnPhoneInAccount(WPARAM, LPARAM) {
  const CString account = account::WideOf(CCommData::GetInstance()->GetCurAccountID());
  ValidataPhoneIn(account.GetString());
  return 0;
}

LRESULT CAccountAEMainFrame::OnAccountTabClosed(WPARAM, LPARAM) {
  if (CTorviTabCtrl* tabs = GetFirstMDITabCtrl()) tabs->ClearOldData();
  ApplyTabOptions(TabOptions::kClosed);
  ResetFirstTabLabel();
  return 0;
}

void CAccountAEMainFrame::ResetFirstTabLabel() {
  CTorviTabCtrl* tabs = GetFirstMDITabCtrl();
  CString label;
  if (tabs == nullptr || !tabs->GetTabLabel(0, label)) return;
  // "NEW 1" matches and is relabelled in the user's language. "NEW 11" ends in "11" and an account
  // such as "1001" in "01", so both keep their label.
  if (label.GetLength() < 2 || label.Right(2) != u" 1") return;
  tabs->SetTabLabel(0, FirstTabLabel(CConfigData::GetInstance()->GetLangue()));
}

CWnd* CreateAccountFrame(CWnd* parent) {
  account::ScopedAccountResources resources;
  auto* frame = new CAccountAEMainFrame;
  const CString windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW), nullptr,
                                                  ::LoadIconW(nullptr, IDI_APPLICATION));
  CRect rect;
  if (parent != nullptr) parent->GetClientRect(&rect);
  if (!frame->CreateEx(0, windowClass, u"", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, rect,
                       parent, 0, nullptr)) {
    return nullptr;  // a frame that failed to be made has freed itself
  }
  frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  CString account = account::WideOf(logon.AccountID);
  int zero = 0;
  // Opens the first tab, for the logged-in account, by the same route as later ones. Both locals
  // have to last until the handler returns, so the message is sent and not posted.
  frame->SendMessage(WM_ACCOUNT_TAB_ADD, reinterpret_cast<WPARAM>(&account), reinterpret_cast<LPARAM>(&zero));
  return frame;
}
