/*
 * Stores the grid settings in the application's profile through CWinApp; without an application
 * object reads give the default and writes do nothing.
 */
#include "ui/grid/config/grid_column_config_win_app.h"

#include "mfc/win_app.h"

CString CGridColumnConfigWinApp::ReadSetting(const CString& section, const CString& key, const CString& defval) const {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return defval;
  return app->GetProfileString(section, key, defval);
}

void CGridColumnConfigWinApp::WriteSetting(const CString& section, const CString& key, const CString& value) {
  if (CWinApp* app = AfxGetApp()) app->WriteProfileString(section, key, value);
}

void CGridColumnConfigWinApp::RemoveSection(const CString& section) {
  // A null key makes WriteProfileString delete the whole section.
  if (CWinApp* app = AfxGetApp()) app->WriteProfileString(section, nullptr, nullptr);
}
