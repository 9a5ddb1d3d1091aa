/*
 * Adds a client account box to the depth pane. The account is held in m_AccountText, which is set
 * by the host's message or by LoadState and read through GetClientCode. UpdateData carries it to
 * and from the box once the window exists; before that the text waits in the member.
 */
#include "depth_ladder/ae_price_depth_pane.h"

#include "common_api/comm_data.h"
#include "config_store/support_feature_base.h"
#include "five_level/five_level_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "shared_controls/search_account_edit.h"
#include "win32/code_page.h"

using namespace five_level_ids;

namespace {

int AccountBoxAutoFill() { return CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0; }

}  // namespace

IMPLEMENT_SERIAL(CAEPriceDepthPane, CPriceDepthPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAEPriceDepthPane, CPriceDepthPane)
  ON_MESSAGE(WM_CHANGE_CLIENT_ACCOUNT, &CAEPriceDepthPane::OnChangeAccount)
END_MESSAGE_MAP()

CAEPriceDepthPane::CAEPriceDepthPane() : m_pAccount(std::make_unique<CSearchAccountEdit>(AccountBoxAutoFill())) {}

// The account box goes before the pane's own parts.
CAEPriceDepthPane::~CAEPriceDepthPane() { m_pAccount.reset(); }

UINT CAEPriceDepthPane::GetDlgTemplateID() const { return kAEPaneTemplate; }

void CAEPriceDepthPane::DoDataExchange(CDataExchange* pDX) {
  CPriceDepthPane::DoDataExchange(pDX);
  DDX_Text(pDX, kAccountBox, m_AccountText);
  // DDX_Control attaches the box on the first exchange and leaves it attached on later ones, so
  // UpdateData can run repeatedly.
  DDX_Control(pDX, kAccountBox, *m_pAccount);
}

LRESULT CAEPriceDepthPane::OnChangeAccount(WPARAM wParam, LPARAM) {
  // The account as the host passes it: set as the box's text, not looked up again.
  if (const auto* account = reinterpret_cast<const CString*>(wParam)) {
    // The text is assigned to the member during the call, and a null wParam leaves the account
    // unchanged.
    m_AccountText = *account;
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  }
  return 0;
}

CString CAEPriceDepthPane::GetClientCode() {
  // Reads the box first so that text just typed counts. Without a window the last stored account
  // is returned.
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_AccountText;
}

void CAEPriceDepthPane::GetVistors(std::vector<void*>& visitors) {
  CPriceDepthPane::GetVistors(visitors);
  m_pAccount->OnOnwerWindowsClose(visitors);
}

BOOL CAEPriceDepthPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // The current account, not the saved one.
  const std::string& current = CCommData::GetInstance()->GetCurAccountID();
  // With no current account, m_AccountText keeps its value; the base class loads its own state in
  // either case.
  if (!current.empty()) {
    m_AccountText = CString(win32::MultiByteToWide(current, CP_ACP).c_str());
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  }
  return CPriceDepthPane::LoadState(lpszProfileName, nIndex, uiID);
}
