#include "quoteboard/quote_board_dock_pane.h"

#include <string>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "crypt/text_cipher.h"
#include "mfc/settings_store.h"
#include "module/dock_pane_frames.h"
#include "module/quoteboard_module.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_view.h"
#include "ui/panes/pane_state_key.h"

IMPLEMENT_SERIAL(CQuoteBoardDockPane, CQuoteTabsDockPane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CQuoteBoardDockPane, CQuoteTabsDockPane)
  ON_MESSAGE(WM_QUOTE_CHANGE_ACCOUNT, &CQuoteBoardDockPane::OnChangeAccountID)
  ON_MESSAGE(WM_QUOTE_BOARD_VIEW_ID, &CQuoteBoardDockPane::OnQuoteBoardViewID)
END_MESSAGE_MAP()

CQuoteBoardDockPane::CQuoteBoardDockPane()
    : CQuoteTabsDockPane([]() -> CFrameWnd* { return new CQuoteBoardMainFrame; }, WM_QUOTE_CHANGE_ACCOUNT) {}

CQuoteBoardDockPane::~CQuoteBoardDockPane() = default;

CQuoteBoardMainFrame* CQuoteBoardDockPane::GetMainFrame() const {
  return static_cast<CQuoteBoardMainFrame*>(m_pMainFrame);
}

// Saved state --------------------------------------------------------------------------------

CString CQuoteBoardDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  return widget_panes::PaneStateKey(*this, u"QuoteBoard", lpszProfileName, nIndex, uiID);
}

BOOL CQuoteBoardDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const BOOL result = CQuoteTabsDockPane::SaveState(lpszProfileName, nIndex, uiID);
  return SaveTabs(GetSectionStr(lpszProfileName, nIndex, uiID), result);
}

bool CQuoteBoardDockPane::HasTabValues(CDocument* document) {
  auto* quote = dynamic_cast<CQuoteBoardDocument*>(document);
  return quote != nullptr && quote->GetQuoteBoardView() != nullptr;
}

void CQuoteBoardDockPane::SaveTabValues(CDocument& document, CSettingsStore& tab) {
  auto& quote = static_cast<CQuoteBoardDocument&>(document);
  tab.Write(u"Title", quote.GetTitle().GetString());
  quote.GetQuoteBoardView()->SaveTabState(tab);
  tab.Write(u"WindowID", m_nWindowId);
}

CQuoteBoardView* CQuoteBoardDockPane::TabToRestore(int index, const CString& title, bool& stop) {
  stop = false;
  if (index > 0) {
    CQuoteBoardView* view = nullptr;
    CString text = title;
    m_pMainFrame->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&view));
    return view;
  }
  CMFCTabCtrl* tabs = m_pMainFrame->FirstTabGroup();
  if (tabs == nullptr || tabs->GetTabsNum() == 0) {
    stop = true;
    return nullptr;
  }
  auto* child = dynamic_cast<CFrameWnd*>(tabs->GetTabWnd(0));
  auto* document = child ? dynamic_cast<CQuoteBoardDocument*>(child->GetActiveDocument()) : nullptr;
  if (document == nullptr) return nullptr;
  document->SetTitle(title.GetString());
  tabs->SetTabLabel(0, title.GetString());
  return document->GetQuoteBoardView();
}

BOOL CQuoteBoardDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const BOOL result = CQuoteTabsDockPane::LoadState(lpszProfileName, nIndex, uiID);
  const CString section = GetSectionStr(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (m_pMainFrame && store.Open(section.GetString())) {
    int count = 0;
    store.Read(u"TabNum", count);
    if (count <= 0) {
      CString title(u"NEW 1");
      m_pMainFrame->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&title), 0);
      return result;
    }
    for (int index = 0; index < count && count < kTabLimit; ++index) {
      CSettingsStoreSP tab_factory;
      CSettingsStore& tab = tab_factory.Create(FALSE, TRUE);
      if (!tab.Open(quoteboard::TabSection(section, index).GetString())) continue;
      CString title;
      tab.Read(u"Title", title);
      bool stop = false;
      CQuoteBoardView* view = TabToRestore(index, title, stop);
      if (stop) break;
      if (view) view->LoadTabState(tab);
    }
  }
  if (m_pMainFrame && m_pMainFrame->GetSafeHwnd()) {
    CRect client;
    GetClientRect(&client);
    m_pMainFrame->PostMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(client.Width(), client.Height()));
  }
  return result;
}

CString CQuoteBoardDockPane::WorkspaceKey(int window_id) {
  const std::string user = CCommData::GetInstance()->GetUserLogin().AccountID;
  std::string enciphered;
  if (user.empty() || !encryptDecrypt(user, enciphered, 1)) return CString();
  CString key;
  key.Format(u"SOFTWARE\\TORVICLIENTG\\%S\\Workspace\\QuoteBoard-%d", enciphered.c_str(), window_id);
  return key;
}

LRESULT CQuoteBoardDockPane::OnQuoteBoardViewID(WPARAM wParam, LPARAM) {
  m_nWindowId = static_cast<int>(wParam);
  const CString key = WorkspaceKey(m_nWindowId);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (key.IsEmpty() || m_pMainFrame == nullptr || !store.Open(key.GetString())) return 0;
  int count = 0;
  store.Read(u"TabNum", count);
  for (int index = 0; index < count && count < kTabLimit; ++index) {
    CSettingsStoreSP tab_factory;
    CSettingsStore& tab = tab_factory.Create(FALSE, FALSE);
    if (!tab.Open(quoteboard::TabSection(key, index).GetString())) continue;
    CString title;
    tab.Read(u"Title", title);
    bool stop = false;
    CQuoteBoardView* view = TabToRestore(index, title, stop);
    if (stop) break;
    int owner = 0;
    tab.Read(u"WindowID", owner);
    if (owner != m_nWindowId) continue;
    // Each saved tab is taken once.
    tab.Write(u"WindowID", 0);
    CString account;
    CString list;
    CString group_infos;
    CString row_groups;
    int qty = 0;
    tab.Read(u"AccountID", account);
    const bool is_list2 = tab.Read(u"AccountIDList2", list) != FALSE;
    if (!is_list2) tab.Read(u"AccountIDList", list);
    tab.Read(u"Qty", qty);
    tab.Read(u"GridGroupInfos", group_infos);
    tab.Read(u"GridRowGroupInfo", row_groups);
    if (view) view->RestoreTabState(account, list, is_list2, group_infos, row_groups, qty, 1);
  }
  return 0;
}

void CQuoteBoardDockPane::OnCustomerSettingChange() {
  quoteboard::ForEachDocument(DocTemplate(), [](CDocument& each) {
    auto* document = dynamic_cast<CQuoteBoardDocument*>(&each);
    if (document == nullptr) return;
    if (CQuoteBoardView* view = document->GetQuoteBoardView()) view->OnCustomerSettingChange();
    for (POSITION at = document->GetFirstViewPosition(); at != nullptr;) document->GetNextView(at)->Invalidate();
  });
}

void CQuoteBoardDockPane::GetVistors(std::vector<void*>& visitors) {
  quoteboard::ForEachDocument(DocTemplate(), [&visitors](CDocument& each) {
    if (auto* document = dynamic_cast<CQuoteBoardDocument*>(&each)) CollectQuoteTabVisitors(*document, visitors);
  });
}
