// SaveState and LoadState of the panes that keep an MDI placement, for a pane class
// over its feature-pack base: the base's own values first, then the pane's.

#ifndef TORVI_UI_SRC_PANES_PANE_STATE_STEPS_H_
#define TORVI_UI_SRC_PANES_PANE_STATE_STEPS_H_

#include "ui/panes/mdi_placement.h"
#include "win32/types.h"

namespace widget_panes {

template <class Base, class Pane>
BOOL SaveStateWithMDIPlacement(Pane& pane, LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const BOOL result = pane.Base::SaveState(lpszProfileName, nIndex, uiID);
  if (SaveRecentFloatRect(pane, lpszProfileName, nIndex, uiID)) pane.SaveMDIState(lpszProfileName, nIndex, uiID);
  return result;
}

template <class Base, class Pane>
BOOL LoadStateWithMDIPlacement(Pane& pane, LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const BOOL result = pane.Base::LoadState(lpszProfileName, nIndex, uiID);
  pane.LoadMDIState(lpszProfileName, nIndex, uiID);
  return result;
}

}  // namespace widget_panes

#endif  // TORVI_UI_SRC_PANES_PANE_STATE_STEPS_H_
