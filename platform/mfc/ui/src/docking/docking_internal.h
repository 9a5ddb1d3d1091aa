// What the docking classes share inside mfc_ui.

#ifndef PLATFORM_MFC_UI_SRC_DOCKING_DOCKING_INTERNAL_H_
#define PLATFORM_MFC_UI_SRC_DOCKING_DOCKING_INTERNAL_H_

class CBasePane;

namespace mfc::detail {

// Takes the pane out of its divider, tabbed pane, floating frame, auto-hide strip or MDI
// child, remembering where it was (its recent dock information); the pane is left a
// child of its dock site frame, its visibility unchanged.
void LeaveDockedPlace(CBasePane* pane);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_DOCKING_DOCKING_INTERNAL_H_
