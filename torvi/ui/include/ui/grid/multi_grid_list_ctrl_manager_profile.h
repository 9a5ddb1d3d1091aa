// CMultiGridListCtrlManagerProfile: the profile manager of a multipurpose grid, which keeps
// the grid's sort levels with its column layout. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MULTI_GRID_LIST_CTRL_MANAGER_PROFILE_H_
#define TORVI_UI_INCLUDE_UI_GRID_MULTI_GRID_LIST_CTRL_MANAGER_PROFILE_H_

#include "ui/grid/grid_column_manager_profile.h"

class CMultiGridListCtrlManagerProfile : public CGridColumnManagerProfile {
 public:
  using CGridColumnManagerProfile::CGridColumnManagerProfile;

  void LoadConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) override;
  void SaveConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MULTI_GRID_LIST_CTRL_MANAGER_PROFILE_H_
