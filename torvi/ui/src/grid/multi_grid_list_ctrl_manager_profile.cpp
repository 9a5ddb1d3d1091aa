/*
 * Adds the sort levels of a CMultipurposeGridListCtrl to the column profile, after the base class
 * has dealt with its own part.
 */
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"

#include "ui/grid/multipurpose_grid_list_ctrl.h"

void CMultiGridListCtrlManagerProfile::LoadConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) {
  CGridColumnManagerProfile::LoadConfiguration(owner, config);
  if (auto* grid = DYNAMIC_DOWNCAST(CMultipurposeGridListCtrl, &owner)) {
    grid->LoadConfiguration(config);
  }
}

void CMultiGridListCtrlManagerProfile::SaveConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) {
  CGridColumnManagerProfile::SaveConfiguration(owner, config);
  // While a configuration is being applied, the half-restored sort levels must not be written over
  // the stored ones.
  if (m_ApplyingConfiguration) return;
  if (auto* grid = DYNAMIC_DOWNCAST(CMultipurposeGridListCtrl, &owner)) {
    grid->SaveConfiguration(config);
  }
}
