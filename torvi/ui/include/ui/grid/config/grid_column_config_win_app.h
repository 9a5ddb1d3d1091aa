// CGridColumnConfigWinApp: named layouts in the application profile (CWinApp profile
// strings); nothing is cached. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_WIN_APP_H_
#define TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_WIN_APP_H_

#include "ui/grid/config/grid_column_config_profiles.h"

class CGridColumnConfigWinApp : public CGridColumnConfigProfiles {
 public:
  explicit CGridColumnConfigWinApp(const CString& viewName) : CGridColumnConfigProfiles(viewName) {}

  CString ReadSetting(const CString& section, const CString& key, const CString& defval) const override;
  void WriteSetting(const CString& section, const CString& key, const CString& value) override;
  void RemoveSection(const CString& section) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_WIN_APP_H_
