/*
 * Extends the long price depth pane with an account box and its own dialog template. GetClientCode
 * returns what the box holds. The host can change the box by message, and loading the pane's state
 * fills it with the current account. The box is a member from construction on but has no window
 * until the dialog's data exchange attaches it, hence the window checks.
 */
#include "depth_ladder/ae_long_price_depth_pane.h"

#include "common_api/comm_data.h"
#include "config_store/support_feature_base.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "shared_controls/search_account_edit.h"
#include "win32/code_page.h"

namespace {

constexpr UINT kAELongTemplate = 8090;
constexpr UINT kAccountBox = 8050;
constexpr UINT kChangeClientAccount = 21593;

int AutoFillMode() { return CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0; }

}  // namespace

IMPLEMENT_SERIAL(CAELongPriceDepthPane, CLongPriceDepthPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAELongPriceDepthPane, CLongPriceDepthPane)
  ON_MESSAGE(WM_INITDIALOG, &CAELongPriceDepthPane::OnAEInitDialog)
  ON_MESSAGE(kChangeClientAccount, &CAELongPriceDepthPane::OnChangeAccount)
END_MESSAGE_MAP()

CAELongPriceDepthPane::CAELongPriceDepthPane() : m_pAccount(std::make_unique<CSearchAccountEdit>(AutoFillMode())) {}

CAELongPriceDepthPane::~CAELongPriceDepthPane() = default;

UINT CAELongPriceDepthPane::GetDlgTemplateID() const { return kAELongTemplate; }

void CAELongPriceDepthPane::DoDataExchange(CDataExchange* pDX) {
  CLongPriceDepthPane::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountBox, *m_pAccount);
}

LRESULT CAELongPriceDepthPane::OnAEInitDialog(WPARAM wParam, LPARAM lParam) {
  // This class's map entry takes WM_INITDIALOG ahead of the base entry, so the base setup has to
  // be called here. It also runs the exchange that attaches the box, which must come before
  // EnableBrowseButton.
  const LRESULT result = OnInitDialogMessage(wParam, lParam);
  if (m_pAccount->GetSafeHwnd() != nullptr) m_pAccount->EnableBrowseButton();
  return result;
}

// The base map lists the same message number, and the entry of this class is the one that runs. A
// null pointer leaves the box unchanged.
LRESULT CAELongPriceDepthPane::OnChangeAccount(WPARAM wParam, LPARAM) {
  // The account as the host passes it; the box does not look it up again.
  if (const auto* account = reinterpret_cast<const CString*>(wParam)) m_pAccount->SetAccount(*account, CString());
  return 0;
}

CString CAELongPriceDepthPane::GetClientCode() {
  CString text;
  // Without a window the text stays empty, which the order code of the base pane takes as no
  // account.
  if (m_pAccount->GetSafeHwnd() != nullptr) m_pAccount->GetWindowText(text);
  return text;
}

void CAELongPriceDepthPane::GetVistors(std::vector<void*>& visitors) {
  CLongPriceDepthPane::GetVistors(visitors);
  m_pAccount->OnOnwerWindowsClose(visitors);
}

BOOL CAELongPriceDepthPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  // The account goes into the same section as the base pane's values, which the base call below
  // writes.
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"AccountID", GetClientCode().GetString());
  }
  return CLongPriceDepthPane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CAELongPriceDepthPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // The current account, not the saved one.
  const std::string& current = CCommData::GetInstance()->GetCurAccountID();
  // With no current account the box keeps its text.
  if (!current.empty() && m_pAccount->GetSafeHwnd() != nullptr) {
    m_pAccount->SetWindowText(CString(win32::MultiByteToWide(current, CP_ACP).c_str()));
  }
  return CLongPriceDepthPane::LoadState(lpszProfileName, nIndex, uiID);
}
