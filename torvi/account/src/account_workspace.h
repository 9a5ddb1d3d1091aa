// The application's "Workspace" key, under which the account library's windows keep their
// split positions: "Software\<registry key>\<profile name>\Workspace\"; empty while the
// application has no registry key or profile name (nothing is then read or written). UI thread.

#ifndef TORVI_ACCOUNT_SRC_ACCOUNT_WORKSPACE_H_
#define TORVI_ACCOUNT_SRC_ACCOUNT_WORKSPACE_H_

#include "mfc/c_string.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"

namespace account {

inline CString WorkspacePath() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr ||
      *app->m_pszRegistryKey == 0 || *app->m_pszProfileName == 0) {
    return CString();
  }
  return AFXGetRegPath(u"Workspace");
}

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_ACCOUNT_WORKSPACE_H_
