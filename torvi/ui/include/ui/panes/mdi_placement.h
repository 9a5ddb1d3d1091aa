// CMDIPlacement: what a dockable pane or pane dialog remembers of the MDI child that
// showed it as a tab (its window placement, and whether one was ever taken or read), and
// how that travels with the pane's state.
//
// Values, through the feature pack's settings store (mfc/settings_store.h), under the key
// "<path><section>-<index>" ("<path><section>-<index><uiID in hex>" when uiID is not -1),
// <path> being AFXGetRegPath(section, profile) and an index of -1 the pane's control ID:
// "IsSavedMDIPlacement" (integer 1) and "MDIPlacement" (the 44 bytes of the record as it
// lies in memory), written only while the pane is an MDI tab. A stored record of any
// other length is not read: the pane keeps what it had. The archive record: the MDI flag
// (32-bit), then, when it is not 0, the placement in the order flags, length,
// ptMaxPosition, ptMinPosition, rcNormalPosition, showCmd. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_MDI_PLACEMENT_H_
#define TORVI_UI_INCLUDE_UI_PANES_MDI_PLACEMENT_H_

#include "mfc/c_string.h"
#include "win32/window_position.h"

class CArchive;
class CBasePane;
class CWnd;

class CMDIPlacement {
 public:
  CMDIPlacement();

  // The key name of a pane's saved values (see above).
  static CString KeyName(LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID, const CWnd& pane);

  // When the pane's parent is an MDI child frame, takes its placement; otherwise nothing.
  void TakeFromMDIChild(const CWnd& pane);
  // Writes the values of a pane that is an MDI tab now, taking the child's placement.
  void Save(const CBasePane& pane, LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  // Reads the values; true when a placement record was read.
  bool Load(const CWnd& pane, LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  // The archive record (see above) of the pane; storing, the placement of the MDI child
  // that holds it is written and answered (a zeroed record when it is not a tab).
  WINDOWPLACEMENT Serialize(CArchive& ar, const CBasePane& pane);

  BOOL IsSaved() const { return m_bSaved; }
  const WINDOWPLACEMENT& Placement() const { return m_placement; }
  WINDOWPLACEMENT& Placement() { return m_placement; }

 private:
  WINDOWPLACEMENT m_placement;
  BOOL m_bSaved = FALSE;
};

namespace widget_panes {

// SaveState's own part for both pane kinds: "RectRecentFloat" under the "Panes" key,
// written as the frame's restored rectangle when the pane floats in a minimised frame.
// nIndex -1 becomes the pane's control ID. False when the key could not be created.
bool SaveRecentFloatRect(CBasePane& pane, LPCWSTR lpszProfileName, int& nIndex, UINT uiID);

}  // namespace widget_panes

#endif  // TORVI_UI_INCLUDE_UI_PANES_MDI_PLACEMENT_H_
