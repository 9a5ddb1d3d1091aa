// CGridColumnConfigProfiles: named layouts of one view. The view's section holds
// "CurrentProfiles" (the names, joined by ", ") and "ActiveProfile"; each layout lives in
// the section "<view>__<profile>", or in the view's own section while there is no profile.
// UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_PROFILES_H_
#define TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_PROFILES_H_

#include "ui/grid/config/grid_column_config_default.h"

class CGridColumnConfigProfiles : public CGridColumnConfigDefault {
 public:
  explicit CGridColumnConfigProfiles(const CString& viewName)
      : CGridColumnConfigDefault(viewName), m_CurrentSection(viewName) {}

  // The active profile's section, settled on at the first call once a profile exists.
  CString GetSectionName() const override;
  // Keeps "CurrentProfiles" and "ActiveProfile" when the layout lives in the view's section.
  void RemoveCurrentConfig() override;

  virtual void SplitSectionName(const CString& section, CString& view, CString& profile) const;
  virtual CString JoinSectionName(const CString& view, const CString& profile) const;
  virtual void GetProfiles(CStringArray& profiles) const;
  virtual CString GetActiveProfile() const;
  virtual bool SetActiveProfile(const CString& profile);
  virtual bool AddProfile(const CString& profile);
  virtual void DeleteProfile(const CString& profile);

 protected:
  mutable CString m_CurrentSection;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_PROFILES_H_
