// CGridColumnConfigWinApp: named layouts in the application profile (CWinApp profile
// strings); nothing is cached. UI thread.
#pragma once

#include "ui/grid/config/grid_column_config_profiles.h"

class CGridColumnConfigWinApp : public CGridColumnConfigProfiles {
 public:
  explicit CGridColumnConfigWinApp(const CString& viewName) : CGridColumnConfigProfiles(viewName) {}

  CString ReadSetting(const CString& section, const CString& key,
                      const CString& defval) const override;
  void WriteSetting(const CString& section, const CString& key, const CString& value) override;
  void RemoveSection(const CString& section) override;
};
