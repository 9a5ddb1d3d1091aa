/*
 * Keeps the tabs of an option quote dock pane across sessions and passes language and setting
 * changes down to their documents and views. SaveState records the pane's control ID under the
 * signed-on user's path and then saves the tabs under a section key; LoadState builds the same
 * key, recreates the tabs and lets each document read its values. A view ID message that matches
 * the recorded ID runs LoadState again from the user's path. The user's path comes from the logon
 * ID, so the recorded ID is available only after sign-on.
 */
#include "quoteboard/option_price_dock_pane.h"

#include <algorithm>
#include <string>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "crypt/text_cipher.h"
#include "mfc/settings_store.h"
#include "module/dock_pane_frames.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_frames.h"
#include "quoteboard/option_price_view.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"

namespace {

// LoadLastCloseWindowId and SaveLastCloseWindowId share this value name; changing it loses the IDs
// already stored.
constexpr char16_t kLastCloseValue[] = u"OptionsPrice_LastCloseWindowID";

}  // namespace

// The macro creates the pane through its default constructor, so that constructor has to stay.
IMPLEMENT_SERIAL(COptionPriceDockPane, CQuoteTabsDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(COptionPriceDockPane, CQuoteTabsDockPane)
  ON_MESSAGE(WM_OPTION_CHANGE_ACCOUNT, &COptionPriceDockPane::OnChangeAccountID)
  ON_MESSAGE(WM_OPTION_PRICE_VIEW_ID, &COptionPriceDockPane::OnOptionPriceViewID)
END_MESSAGE_MAP()

COptionPriceDockPane::COptionPriceDockPane()
    : CQuoteTabsDockPane([]() -> CFrameWnd* { return new COptionPriceMainFrame; }, WM_OPTION_CHANGE_ACCOUNT) {}

COptionPriceDockPane::~COptionPriceDockPane() = default;

// The cast holds because the factory given to the base constructor makes a COptionPriceMainFrame;
// a null frame stays null.
COptionPriceMainFrame* COptionPriceDockPane::GetMainFrame() const {
  return static_cast<COptionPriceMainFrame*>(m_pMainFrame);
}

int COptionPriceDockPane::OnSafeQuit() {
  OnDestroy();
  return 1;
}

// Saved state --------------------------------------------------------------------------------

// The signed-on user's own workspace, where the main frame also saves a pane it closes: the
// logon ID, as the application names its profile (a client's logon answers the account in
// AccountID, which would part the two).
CString COptionPriceDockPane::GetProfilePath() {
  const auto& id = CCommData::GetInstance()->GetUserLogin().LogonID;
  // The length is bounded by the array size, so an ID that fills its field without a terminator is
  // still read correctly. The reference keeps the array type; with a pointer, sizeof would give
  // the pointer's size.
  const std::string user(id, strnlen(id, sizeof(id)));
  std::string enciphered;
  // An empty path means no user or a failed encipherment, and callers have to test for it before
  // opening a key.
  if (user.empty() || !encryptDecrypt(user, enciphered, 1)) return CString();
  CString path;
  path.Format(u"SOFTWARE\\TORVICLIENTG\\%S\\Workspace\\", enciphered.c_str());
  return path;
}

// Saving and loading find the same section only if they pass the same profile name, index and ID.
CString COptionPriceDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  return widget_panes::PaneStateKey(*this, u"OptionPrice", lpszProfileName, nIndex, uiID);
}

int COptionPriceDockPane::LoadLastCloseWindowId() {
  const CString path = GetProfilePath();
  CSettingsStoreSP factory;
  // The store belongs to the factory, so the reference is good only while the factory lives. It is
  // opened read-only here, while saving asks for a writable one.
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  int id = -1;
  // No path, no key and no value all give -1, which OnOptionPriceViewID takes as nothing recorded.
  if (path.IsEmpty() || !store.Open(path.GetString()) || !store.Read(kLastCloseValue, id)) return -1;
  return id;
}

void COptionPriceDockPane::SaveLastCloseWindowId() {
  const CString path = GetProfilePath();
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (path.IsEmpty() || !store.CreateKey(path.GetString())) return;
  store.Write(kLastCloseValue, GetDlgCtrlID());
}

BOOL COptionPriceDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // Each save overwrites the single recorded ID, so with several panes the last one saved wins.
  SaveLastCloseWindowId();
  const BOOL result = CQuoteTabsDockPane::SaveState(lpszProfileName, nIndex, uiID);
  return SaveTabs(GetSectionStr(lpszProfileName, nIndex, uiID), result);
}

bool COptionPriceDockPane::HasTabValues(CDocument* document) {
  const bool option = dynamic_cast<COptionPriceDocument*>(document) != nullptr;
  DCHECK(option);
  return option;
}

void COptionPriceDockPane::SaveTabValues(CDocument& document, CSettingsStore& tab) {
  // The unchecked cast relies on the document being of the type that HasTabValues tests for.
  static_cast<COptionPriceDocument&>(document).SaveState(tab);
}

BOOL COptionPriceDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const BOOL result = CQuoteTabsDockPane::LoadState(lpszProfileName, nIndex, uiID);
  const CString section = GetSectionStr(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  COptionPriceMainFrame* frame = GetMainFrame();
  if (frame != nullptr && frame->GetSafeHwnd() && store.Open(section.GetString())) {
    int count = 0;
    store.Read(u"TabNum", count);
    if (count < 1) {
      CString name(u"NEW 1");
      // The message carries the address of a local string, so it must be sent and not posted:
      // SendMessage returns only after the handler is done with it.
      frame->SendMessage(WM_OPTION_NEW_TAB, reinterpret_cast<WPARAM>(&name), 0);
      return result;
    }
    // The stored count is capped so that a large value cannot open an unbounded number of tabs.
    const int tabs = std::min(count, kRestoreLimit);
    // Creation starts at 2 because the frame is expected to hold its first tab already: a count of
    // 3 adds "NEW 2" and "NEW 3", and the next loop fills indexes 0 to 2.
    for (int number = 2; number <= tabs; ++number) {
      CString name;
      name.Format(u"NEW %d", number);
      frame->NewTab(name);
    }
    for (int index = 0; index < tabs; ++index) {
      CSettingsStoreSP tab_factory;
      CSettingsStore& tab = tab_factory.Create(FALSE, TRUE);
      // A tab whose section cannot be opened is skipped and keeps its initial values; later tabs
      // are still restored.
      if (!tab.Open(quoteboard::TabSection(section, index).GetString())) continue;
      COptionPriceDocument* document = frame->TabDocument(index);
      if (document == nullptr) continue;
      document->LoadState(tab);
      CMFCTabCtrl* group = frame->FirstTabGroup();
      if (auto* child = group ? dynamic_cast<CFrameWnd*>(group->GetTabWnd(index)) : nullptr) {
        // Loading can change the document's title, so the frame title and the tab label are
        // refreshed afterwards.
        child->OnUpdateFrameTitle(TRUE);
        group->SetTabLabel(index, document->GetTitle().GetString());
      }
    }
    if (CMFCTabCtrl* group = frame->FirstTabGroup()) group->SetActiveTab(0);
  }
  // Posted, so the relayout runs from the message queue after this call has returned.
  if (frame != nullptr && frame->GetSafeHwnd()) frame->PostMessage(WM_OPTION_RELAYOUT, 0, 0);
  return result;
}

LRESULT COptionPriceDockPane::OnOptionPriceViewID(WPARAM wParam, LPARAM) {
  const int id = LoadLastCloseWindowId();
  // The test for -1 comes first so that an incoming -1 cannot match the nothing-recorded result.
  if (id == -1 || id != static_cast<int>(wParam)) return 0;
  const CString path = GetProfilePath();
  LoadState(path.GetString(), -1, static_cast<UINT>(-1));
  return 0;
}

// Changes passed down -----------------------------------------------------------------------------

void COptionPriceDockPane::BeforeViewsMessage(CDocument& document, UINT message) {
  if (message != WM_PANE_SETLANG) return;
  if (auto* option = dynamic_cast<COptionPriceDocument*>(&document)) option->UpdateTitle();
}

void COptionPriceDockPane::OnCustomerSettingChange() {
  quoteboard::ForEachDocument(DocTemplate(), [](CDocument& document) {
    // GetNextView advances the position itself, which is why the loop has no step. Each view is
    // redrawn, but only price views take the setting change.
    for (POSITION at = document.GetFirstViewPosition(); at != nullptr;) {
      CView* view = document.GetNextView(at);
      view->Invalidate();
      if (auto* price = dynamic_cast<COptionPriceView*>(view)) price->OnCustomerSettingChange();
    }
  });
}

void COptionPriceDockPane::GetVistors(std::vector<void*>&) {}

CString COptionPriceDockPane::GetSymbolClass() const {
  // The first tab's document stands for the whole pane; without a frame or document the answer is
  // empty.
  COptionPriceDocument* document = GetMainFrame() ? GetMainFrame()->TabDocument(0) : nullptr;
  return document != nullptr ? document->GetTitle() : CString();
}
