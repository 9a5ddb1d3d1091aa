#include "account/accountdoc_pane.h"
#include "program_hooks.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"

namespace torvi::hooks {

// The permanent client account pane: the account library's dock pane, which opens the
// signed-on account's window inside itself.
CDockablePane* CreateClientAccountPane(CMainFrame& frame, const CString& caption) {
  auto* pane = new CAccountdocPane;
  if (!pane->Create(caption, &frame, CRect(0, 0, 600, 400), TRUE, ID_SHOW_CLIENT_ACCOUNT,
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI)) {
    delete pane;
    return nullptr;
  }
  pane->EnableDocking(CBRS_ALIGN_ANY);
  return pane;
}

CWnd* AccountDocumentWindow(CDockablePane& pane) {
  auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
  return account != nullptr ? account->GetAccountMainFrame() : nullptr;
}

int AccountPaneVisibleState(CDockablePane& pane) {
  auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
  return account != nullptr ? account->GetVisibleState() : 1;
}

bool AccountPaneSavedPlacement(CDockablePane& pane, WINDOWPLACEMENT* placement) {
  auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
  if (account == nullptr || !account->HasSaveMDIPlacement()) return false;
  account->GetMDIPlacement(placement);
  return true;
}

void SaveAccountPanePlacement(CDockablePane& pane) {
  if (auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane)) account->SaveMDIPlacement();
}

}  // namespace torvi::hooks
