/*
 * Builds the windows around the option chain documents: a tabbed MDI frame, a child frame for each
 * tab, and a splitter frame holding the tree and the list. The main frame creates documents from
 * its template, links each one to itself and the current account, and then handles tab messages by
 * walking the template's documents. Through that walk it switches polling to the active tab,
 * spreads account changes and finds chains already open elsewhere. A closing child frame first
 * reports to the main frame, so that its document's model is closed while the document still
 * exists.
 */
#include "quoteboard/option_price_frames.h"

#include "common_api/comm_data.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/option_tree_view.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

// The inner MDI frame -----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(COptionPriceMainFrame, CQuoteTabsMainFrame)

BEGIN_MESSAGE_MAP(COptionPriceMainFrame, CQuoteTabsMainFrame)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_OPTION_NEW_TAB, &COptionPriceMainFrame::OnNewTab)
  ON_MESSAGE(WM_OPTION_ACTIVE_TAB, &COptionPriceMainFrame::OnActiveTab)
  ON_MESSAGE(WM_OPTION_CHANGE_ACCOUNT, &COptionPriceMainFrame::OnChangeAccount)
  ON_MESSAGE(WM_OPTION_TAB_CLOSING, &COptionPriceMainFrame::OnTabClosing)
  ON_MESSAGE(WM_OPTION_RELAYOUT, &COptionPriceMainFrame::OnRelayout)
END_MESSAGE_MAP()

COptionPriceMainFrame::COptionPriceMainFrame()
    : CQuoteTabsMainFrame(kResourceId,
                          {kTemplateId, RUNTIME_CLASS(COptionPriceDocument), RUNTIME_CLASS(COptionPriceMDI),
                           RUNTIME_CLASS(COptionPriceView), /*auto_colour=*/true,
                           /*document_menu=*/false}) {}

COptionPriceMainFrame::~COptionPriceMainFrame() = default;

int COptionPriceMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The base class must create its window before tabs can be prepared, and returning -1 makes
  // window creation fail.
  if (CQuoteTabsMainFrame::OnCreate(lpCreateStruct) == -1) return -1;
  // The tabs have to be prepared before the first one is opened, so the frame starts with one tab
  // instead of an empty area.
  PrepareTabs();
  NewTab(u"NEW 1");
  return 0;
}

void COptionPriceMainFrame::OnSize(UINT nType, int cx, int cy) {
  CQuoteTabsMainFrame::OnSize(nType, cx, cy);
  RecalcLayout();
}

LRESULT COptionPriceMainFrame::OnRelayout(WPARAM, LPARAM) {
  RecalcLayout();
  return 0;
}

int COptionPriceMainFrame::GetTabCount() const {
  CMFCTabCtrl* group = FirstTabGroup();
  return group != nullptr ? group->GetTabsNum() : 0;
}

// Goes from the tab's window to its frame and then to that frame's active document. Returns null
// for an index out of range, a window that is not a frame, or a document of another class.
COptionPriceDocument* COptionPriceMainFrame::TabDocument(int index) const {
  CMFCTabCtrl* group = FirstTabGroup();
  if (group == nullptr || index < 0 || index >= group->GetTabsNum()) return nullptr;
  auto* child = dynamic_cast<CFrameWnd*>(group->GetTabWnd(index));
  return child != nullptr ? dynamic_cast<COptionPriceDocument*>(child->GetActiveDocument()) : nullptr;
}

BOOL COptionPriceMainFrame::NewTab(const CString& name) {
  if (!m_pDocTemplate) return FALSE;
  // Kept in scope until the function returns, so it covers both creating the document and opening
  // its tab.
  quoteboard::ScopedQuoteBoardResources resources;
  auto* document = dynamic_cast<COptionPriceDocument*>(m_pDocTemplate->CreateNewDocument());
  if (document == nullptr) return FALSE;
  // The frame is set before the tab opens because the document needs it: ChangeDate returns FALSE
  // without one, and SelectClass cannot look for duplicates.
  document->SetFrame(this);
  document->SetAccount(CCommData::GetInstance()->GetCurAccountID());
  if (name.IsEmpty()) {
    CString untitled;
    // Numbered from the tabs open now, so with two open the next is "NEW 3". After a tab is closed
    // a number can come up again; the title is only a label, not a key.
    untitled.Format(u"NEW %d", GetTabCount() + 1);
    document->SetTitle(untitled);
  } else {
    document->SetTitle(name);
  }
  return OpenTab(document);
}

LRESULT COptionPriceMainFrame::OnNewTab(WPARAM wParam, LPARAM) {
  // wParam points to a CString that belongs to the sender and is read during this call only, so
  // the message must be sent, not posted with a local string.
  if (wParam == 0) return 0;
  // The count is checked before the document is created, so a refused request leaves nothing to
  // undo.
  if (GetTabCount() >= kTabLimit) {
    TrvMessageBox(this, u"OptionPrice", u"Tab open over limit. (10)", nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
    return 0;
  }
  NewTab(*reinterpret_cast<const CString*>(wParam));
  return 0;
}

LRESULT COptionPriceMainFrame::OnActiveTab(WPARAM wParam, LPARAM) {
  if (!m_pDocTemplate) return 0;
  // The tab control names the tab it made active; the MDI activation may follow later.
  CDocument* active_document = TabDocument(static_cast<int>(wParam));
  // If the index names no tab with an option document, the active MDI child decides instead.
  if (active_document == nullptr) {
    CMDIChildWnd* active = MDIGetActive();
    active_document = active != nullptr ? active->GetActiveDocument() : nullptr;
  }
  for (POSITION position = m_pDocTemplate->GetFirstDocPosition(); position != nullptr;) {
    auto* document = dynamic_cast<COptionPriceDocument*>(m_pDocTemplate->GetNextDoc(position));
    // Every option document is visited, so the earlier tab is switched off in the same pass that
    // switches the new one on. If no active document was found, all of them stop polling.
    if (document != nullptr) document->SetPollingEnabled(document == active_document);
  }
  return 0;
}

LRESULT COptionPriceMainFrame::OnChangeAccount(WPARAM wParam, LPARAM) {
  if (!m_pDocTemplate) return 0;
  const auto* account = reinterpret_cast<const CString*>(wParam);
  // A null pointer is treated as an empty account, which makes each document drop its positions
  // and its subscription.
  const std::string text = account != nullptr ? win32::WideToMultiByte(account->GetString(), CP_THREAD_ACP) : "";
  for (POSITION position = m_pDocTemplate->GetFirstDocPosition(); position != nullptr;) {
    auto* document = dynamic_cast<COptionPriceDocument*>(m_pDocTemplate->GetNextDoc(position));
    if (document != nullptr) document->SetAccount(text);
  }
  return 0;
}

LRESULT COptionPriceMainFrame::OnTabClosing(WPARAM wParam, LPARAM) {
  CMFCTabCtrl* group = FirstTabGroup();
  if (group == nullptr || group->GetTabsNum() == 0) return 0;
  OnTabGoing();
  // The closing tab's chain goes: whichever tab is active, the others keep theirs.
  auto* closing = reinterpret_cast<CFrameWnd*>(wParam);
  // A sender that names no frame means the active tab.
  if (closing == nullptr) closing = MDIGetActive();
  auto* document = closing != nullptr ? dynamic_cast<COptionPriceDocument*>(closing->GetActiveDocument()) : nullptr;
  // Only the model is closed here; the document and its windows go later, when the child frame's
  // own close continues.
  if (document != nullptr) document->CloseModel();
  return 0;
}

// Passing null as self excludes no document, so any tab with this chain counts. The cast is needed
// only because HasOtherChain is not const.
bool COptionPriceMainFrame::HasChain(const std::string& market, const std::string& symbol_class,
                                     const std::string& date) const {
  return const_cast<COptionPriceMainFrame*>(this)->HasOtherChain(nullptr, market, symbol_class, date);
}

// The asking document is skipped, so its own chain does not count as a duplicate. The date must
// come without dashes, as IsSameChain compares it with the stored form.
bool COptionPriceMainFrame::HasOtherChain(const COptionPriceDocument* self, const std::string& market,
                                          const std::string& symbol_class, const std::string& date) {
  if (!m_pDocTemplate) return false;
  for (POSITION position = m_pDocTemplate->GetFirstDocPosition(); position != nullptr;) {
    auto* document = dynamic_cast<COptionPriceDocument*>(m_pDocTemplate->GetNextDoc(position));
    if (document != nullptr && document != self && document->IsSameChain(market, symbol_class, date)) return true;
  }
  return false;
}

// A tab's child frame -------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(COptionPriceMDI, CMDIChildWndEx2)

BEGIN_MESSAGE_MAP(COptionPriceMDI, CMDIChildWndEx2)
  ON_WM_CREATE()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

int COptionPriceMDI::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIChildWndEx2::OnCreate(lpCreateStruct) == -1) return -1;
  EnableDocking(CBRS_ALIGN_LEFT);
  EnableAutoHidePanes(CBRS_ALIGN_ANY);
  return 0;
}

void COptionPriceMDI::OnClose() {
  // Guards against a second close arriving while the first is still under way, which would report
  // the same tab as closing twice.
  if (m_bClosing) return;
  m_bClosing = true;
  // An MDI child's parent is the MDI client window, so the main frame is one level further up.
  CWnd* client = GetParent();
  CWnd* main = client != nullptr ? client->GetParent() : nullptr;
  if (main != nullptr && main->IsFrameWnd())
    main->SendMessage(WM_OPTION_TAB_CLOSING, reinterpret_cast<WPARAM>(this), 0);
  // Runs after the closing message because it can destroy this frame and its document. Nothing
  // after it may use this object's members; the host window is taken from CCommData for that
  // reason.
  CMDIChildWndEx2::OnClose();
  CWnd* host = CCommData::GetInstance()->GetMainWnd();
  if (host != nullptr && host->GetSafeHwnd()) host->SendMessage(WM_OPTION_WINDOWS_CHANGED, kOpenWindowsChanged, 0);
}

// The splitter frame ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(COptionPriceFrame, CTreeListFrame)

COptionPriceFrame::COptionPriceFrame()
    : CTreeListFrame({RUNTIME_CLASS(COptionTreeView), kTreeSize, RUNTIME_CLASS(COptionListView), kListSize}) {}

COptionTreeView* COptionPriceFrame::GetTreeView() const { return dynamic_cast<COptionTreeView*>(TreeColumnView()); }

COptionListView* COptionPriceFrame::GetListView() const { return dynamic_cast<COptionListView*>(ListColumnView()); }

// Connects the toggle both ways: the list receives the toggle, and the toggle receives the tree it
// controls. Null is passed on to the list too, which replaces the pointer it held.
void COptionPriceFrame::SetTreeToggle(COptionTreeToggle* toggle) {
  m_pToggle = toggle;
  if (COptionListView* list = GetListView()) list->SetTreeToggle(toggle);
  if (toggle != nullptr) toggle->SetTreeView(GetTreeView());
}

// Returns empty text when there is no list view.
CString COptionPriceFrame::GetSelectedSymbol() const {
  COptionListView* list = GetListView();
  return list != nullptr ? list->GetSelectedSymbol() : CString();
}

void COptionPriceFrame::ShowTreePane(bool show) {
  if (show) {
    ShowTreeColumn(true);
    return;
  }
  int width = 0;
  int least = 0;
  // The width is read before the column is hidden, since hiding may change it and the test below
  // needs the value from before.
  m_Splitter.GetColumnInfo(0, width, least);
  ShowTreeColumn(false);
  // Hidden before its first layout, the tree comes back at its first width.
  if (width <= 0) m_Splitter.SetRowPos(kTreeSize.cx);
}
