/*
 * Hosts the client's account frame inside a dockable pane. OnCreate makes a document from the
 * client template, then a child frame and its CAccountView, and finally runs the first update;
 * m_pMainFrame is set once the frame's window exists. Changes of language, font and settings and a
 * reconnection are passed on through ForEachDocument to the template's documents. A pane
 * constructed with an account id is the fair-price kind: it neither saves nor loads state, and its
 * document is found by that id.
 */
#include "account/accountdoc_pane.h"

#include <string_view>
#include <utility>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/account_tab_pages.h"
#include "account/account_view.h"
#include "account/account_window_messages.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "logon_account.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "ui/panes/base_views.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

constexpr UINT kClientAccountText = 41011;
// Entry n goes with states[n] in both SaveState and LoadState. These are stored value names, so a
// renamed one no longer finds what was saved under the old name.
constexpr LPCWSTR kColumnStateValues[] = {u"bAccountTypeColl1", u"bAccountTypeColl2", u"bAccountTypeColl3"};

CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

// Account ids are kept as narrow strings in the system's ANSI code page, and window texts are
// wide; this and Wide convert between the two.
std::string Narrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                CP_ACP);
}

// For account A1 this gives the client account label, a space, A1, a space and the account's name.
CString Caption(const std::string& account) {
  CString caption = account::LoadAccountString(kClientAccountText);
  caption += u" " + Wide(account) + u" ";
  caption += CCommData::GetInstance()->GetAccountName(account);
  return caption;
}

// Gives null for a null frame as well as for a frame of another class, so callers need one check
// only.
IAccountFramePanes* PanesOf(CFrameWnd* frame) {
  auto* client = DYNAMIC_DOWNCAST(CAccountClientMainFrame, frame);
  return client != nullptr ? client->GetAccountPanes() : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CAccountdocPane, CSimpleDockpane)

BEGIN_MESSAGE_MAP(CAccountdocPane, CSimpleDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_ACCOUNT_RECONNECTED, &CAccountdocPane::OnReconnected)
  ON_MESSAGE(WM_SET_ACCOUNT_PANE_TITLE, &CAccountdocPane::OnSetAccountDocPaneTitel)
END_MESSAGE_MAP()

CAccountdocPane::CAccountdocPane() = default;

CAccountdocPane::CAccountdocPane(std::string account_id) : m_strAccountID(std::move(account_id)), m_bFairPrice(true) {}

CAccountdocPane::~CAccountdocPane() = default;

// Does nothing without the client template. The position has already moved on when visit runs, so
// the visitor sees one document at a time, and it cannot stop the walk early.
template <class Visit>
void CAccountdocPane::ForEachDocument(Visit visit) const {
  CSingleDocTemplate* client = GetAccountDocTempForClient();
  if (client == nullptr) return;
  for (POSITION position = client->GetFirstDocPosition(); position != nullptr;) {
    if (CDocument* document = client->GetNextDoc(position)) visit(*document);
  }
}

CAccountDocument* CAccountdocPane::GetAccountDocument() const {
  CAccountDocument* found = nullptr;
  ForEachDocument([&found](CDocument& document) {
    auto* account = DYNAMIC_DOWNCAST(CAccountDocument, &document);
    // The walk goes on to the end, so the test for null is what keeps the first match.
    if (found == nullptr && account != nullptr && !account->IsForFairPrice()) found = account;
  });
  return found;
}

// Matches on m_strAccountID, so that field and the document's account id must change together;
// SwitchSubClientID does this.
CAccountDocument* CAccountdocPane::GetAccountDocumentForFair() const {
  CAccountDocument* found = nullptr;
  ForEachDocument([this, &found](CDocument& document) {
    auto* account = DYNAMIC_DOWNCAST(CAccountDocument, &document);
    if (found == nullptr && account != nullptr && account->IsForFairPrice() &&
        account->GetCurAccountID() == m_strAccountID) {
      found = account;
    }
  });
  return found;
}

int CAccountdocPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  account::ScopedAccountResources resources;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCloseIsHidenFrameWnd));

  // The pane cannot exist without the client template (the program makes it first).
  CSingleDocTemplate* client = GetAccountDocTempForClient();
  auto* document = client != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, client->CreateNewDocument()) : nullptr;
  if (document != nullptr) document->SetCurAccountID(account::FirstAccountId());

  auto* frame = new CAccountClientMainFrame;
  const LPCWSTR window_class =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
  CRect client_rect;
  GetClientRect(&client_rect);
  if (!frame->Create(window_class, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client_rect, this)) {
    return 0;
  }
  // Set only after Create succeeded, as OnSize uses this pointer to decide whether there is a
  // frame to move.
  m_pMainFrame = frame;
  // The frame sits inside the pane and needs no caption or sunken edge of its own.
  // SWP_FRAMECHANGED makes Windows work out the borders anew after the style change.
  frame->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
  frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  // Without a document the pane stays up with an empty frame; creation still counts as successful.
  if (document == nullptr) return 0;

  document->SetMainFrame(frame);
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CAccountView);
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = client;
  context.m_pCurrentFrame = frame;
  // AFX_IDW_PANE_FIRST is the child id that the frame's layout stretches over its free client
  // area; with another id the view would not follow the frame's size.
  CView* view = DYNAMIC_DOWNCAST(CView, frame->CreateView(&context, AFX_IDW_PANE_FIRST));
  // Sends the first update to the views. It has to come after CreateView, since
  // CAccountView::OnInitialUpdate connects the pages built there with the frame's panes.
  client->InitialUpdateFrame(frame, document, TRUE);
  if (view != nullptr) frame->SetActiveView(view);
  frame->RecalcLayout();
  // The position view starts the signed-on account's requests and pushes on its first
  // update. Until the position page is built, the pane starts them itself, so that the
  // today-order tab gets its lists and the account's pushes.
  if (GetAccountTabPageClass(kPositionTabPage) == nullptr && !document->GetCurAccountID().empty()) {
    document->ChangeSubClientID(document->GetCurAccountID(), 0);
  }
  return 0;
}

void CAccountdocPane::OnSize(UINT type, int cx, int cy) {
  CBasePane::OnSize(type, cx, cy);
  // Sizes can arrive before the frame exists or after its window is gone.
  if (m_pMainFrame == nullptr || m_pMainFrame->GetSafeHwnd() == nullptr) return;
  m_pMainFrame->MoveWindow(0, 0, cx, cy, TRUE);
  m_pMainFrame->RecalcLayout();
}

// When the pane's parent is a popup caption frame or an MDI child, the visible title is the
// parent's, so the text goes there; otherwise the pane carries it.
void CAccountdocPane::PlaceCaption(const CString& caption) {
  CWnd* parent = GetParent();
  if (parent != nullptr &&
      (parent->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd)) || parent->IsKindOf(RUNTIME_CLASS(CMDIChildWndEx)))) {
    parent->SetWindowText(caption);
  } else {
    SetWindowText(caption);
  }
}

// wParam points to a CString that stays with the sender and must live until this handler returns;
// the text is copied first.
LRESULT CAccountdocPane::OnSetAccountDocPaneTitel(WPARAM wParam, LPARAM) {
  const auto* text = reinterpret_cast<const CString*>(wParam);
  if (text == nullptr) return 0;
  const CString account = *text;
  m_strAccountID = Narrow(account);
  const CString client_account = account::LoadAccountString(kClientAccountText);
  // The bare client account label stands for no particular account and is shown as it is. Another
  // text is taken as an account id and gets the label and the account's name added.
  PlaceCaption(account == client_account ? client_account : Caption(m_strAccountID));
  return 0;
}

void CAccountdocPane::SetLang(int lang) {
  CSimpleDockpane::SetLang(lang);
  PlaceCaption(Caption(account::FirstAccountId()));
  ForEachDocument([lang](CDocument& document) {
    // The document's own strings are renewed before its views are told, so a view that reads them
    // while handling the message gets the new ones.
    if (auto* account = DYNAMIC_DOWNCAST(CAccountDocument, &document)) account->UpdateMOStr();
    for (POSITION position = document.GetFirstViewPosition(); position != nullptr;) {
      if (CView* view = document.GetNextView(position)) {
        view->SendMessage(WM_ACCOUNT_FRAME_SET_LANG, static_cast<WPARAM>(lang), 0);
      }
    }
  });
}

void CAccountdocPane::SetFont(int font) {
  // The font number reaches the views as a sent message, so each view has dealt with it before the
  // next is asked.
  ForEachDocument([font](CDocument& document) {
    for (POSITION position = document.GetFirstViewPosition(); position != nullptr;) {
      if (CView* view = document.GetNextView(position)) {
        view->SendMessage(WM_ACCOUNT_FRAME_SET_FONT, static_cast<WPARAM>(font), 0);
      }
    }
  });
}

void CAccountdocPane::OnCustomerSettingChange() {
  if (CAccountDocument* document = GetAccountDocument()) document->OnCustomerSettingChange();
  ForEachDocument([](CDocument& document) {
    // Format strings are renewed before the document's views react to the change.
    if (auto* account = DYNAMIC_DOWNCAST(CAccountDocument, &document)) account->UpdateFormatStr();
    for (POSITION position = document.GetFirstViewPosition(); position != nullptr;) {
      CView* view = document.GetNextView(position);
      // CBaseFormView and CBaseView are tried separately because each has its own handler. A view
      // of neither class is passed over.
      if (auto* form = DYNAMIC_DOWNCAST(CBaseFormView, view)) form->OnCustomerSettingChange();
      if (auto* plain = DYNAMIC_DOWNCAST(CBaseView, view)) plain->OnCustomerSettingChange();
    }
  });
}

// Selects each document's current account again, the same call with which OnCreate starts an
// account's requests and pushes.
LRESULT CAccountdocPane::OnReconnected(WPARAM, LPARAM) {
  ForEachDocument([](CDocument& document) {
    if (auto* account = DYNAMIC_DOWNCAST(CAccountDocument, &document)) {
      account->ChangeSubClientID(account->GetCurAccountID(), 0);
    }
  });
  return 0;
}

// SaveState and LoadState both take their key from here; a change in how it is built leaves
// earlier saved states unread.
CString CAccountdocPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  return widget_panes::PaneStateKey(*this, u"Account", lpszProfileName, nIndex, uiID);
}

void CAccountdocPane::GetMDIPlacement(WINDOWPLACEMENT* placement) const {
  if (placement != nullptr) *placement = m_placement.Placement();
}

void CAccountdocPane::SaveMDIPlacement() { m_placement.TakeFromMDIChild(*this); }

BOOL CAccountdocPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // Answers TRUE without writing, so a fair-price pane leaves no stored state and the caller sees
  // no failure.
  if (m_bFairPrice) return TRUE;
  CDockablePane::SaveState(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (store.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    CWnd* parent = GetParent();
    // Visibility is taken from the parent window, the same window LoadState shows or hides;
    // without a parent 0 is stored.
    m_nVisible = parent != nullptr && parent->IsWindowVisible() ? 1 : 0;
    store.Write(u"Visible", m_nVisible);
    if (CAccountDocument* document = GetAccountDocument()) document->SaveState(&store);
    if (IAccountFramePanes* panes = PanesOf(m_pMainFrame)) {
      int states[3] = {};
      panes->GetColumnState(states[0], states[1], states[2]);
      for (int column = 0; column < 3; ++column) store.Write(kColumnStateValues[column], states[column]);
    }
  }
  // Stands outside the key check, so the placement is saved even when the pane's own key could not
  // be created.
  m_placement.Save(*this, u"AccountDockablePane", lpszProfileName, nIndex, uiID);
  return TRUE;
}

BOOL CAccountdocPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  if (m_bFairPrice) return TRUE;
  CDockablePane::LoadState(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  // The second argument opens the store for reading only; SaveState passes FALSE there because it
  // writes.
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  CAccountDocument* document = GetAccountDocument();
  if (!store.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    // Null tells the document that there is no saved state. The pane's visibility, columns and
    // placement are left alone in this case.
    if (document != nullptr) document->LoadState(nullptr);
    return TRUE;
  }
  store.Read(u"Visible", m_nVisible);
  if (document != nullptr) document->LoadState(&store);
  // Without the host's answer the right counts as missing.
  IMaster* master = AccountModule::GetMaster();
  // The right, the host's answer and a stored 1 are all needed. A pane saved as visible is
  // therefore hidden for a user whose HasRight17 is 0.
  const bool shown = master != nullptr && master->HasRight17() != 0 && m_nVisible == 1;
  if (CWnd* parent = GetParent()) parent->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (IAccountFramePanes* panes = PanesOf(m_pMainFrame)) {
    int states[3] = {};
    // The current states serve as starting values, for columns the store holds no value for.
    panes->GetColumnState(states[0], states[1], states[2]);
    for (int column = 0; column < 3; ++column) store.Read(kColumnStateValues[column], states[column]);
    panes->SetColumnState(states[0], states[1], states[2]);
  }
  m_placement.Load(*this, u"AccountDockablePane", lpszProfileName, nIndex, uiID);
  return TRUE;
}

void CAccountdocPane::CloseFairPrice() {
  // The document's own close drops its fair-price work at once; nothing has to be waited for.
  if (CAccountDocument* document = GetAccountDocumentForFair()) document->CloseFairPrice();
}

void CAccountdocPane::SwitchSubClientID(std::string account_id) {
  // The lookup compares with the old m_strAccountID, so it has to run before that changes. Going
  // from A1 to A2, the document is found under A1, takes A2, and only then does the pane take A2,
  // so the next lookup matches again.
  CAccountDocument* document = GetAccountDocumentForFair();
  if (document == nullptr) return;
  document->ChangeSubClientID(account_id, 0);
  // The move comes last because the document still needs the string in the call above.
  m_strAccountID = std::move(account_id);
}
