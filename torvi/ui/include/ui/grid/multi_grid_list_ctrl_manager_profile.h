// CMultiGridListCtrlManagerProfile: the profile manager of a multipurpose grid, which keeps
// the grid's sort levels with its column layout. UI thread.
#pragma once

#include "ui/grid/grid_column_manager_profile.h"

class CMultiGridListCtrlManagerProfile : public CGridColumnManagerProfile {
 public:
  using CGridColumnManagerProfile::CGridColumnManagerProfile;

  void LoadConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) override;
  void SaveConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) override;
};
