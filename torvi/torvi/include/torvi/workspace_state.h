// CWorkspaceState: the main frame's stored pane list (torvi/stored_pane_list.h) in the
// settings store. The framework keeps the panes' places, but cannot make a pane that does
// not exist when it loads them; so the frame's save step writes the list of its open,
// serializable RC panes, and its restore-before-layout step reads the list and makes every
// pane again, by class, with its old control ID, caption and icon, floated at its recent
// floating rectangle and hidden until the framework's docking state shows it (in MDI mode
// each becomes a tabbed document).
//
// The list is value "DockingPanes" (bytes) of the docking manager's own key,
// "<profile>DockingManager-128" with <profile> AFXGetRegPath("DockingManagers", the
// application's section path); while a layout is saved or loaded the settings store is the
// layout file's, so the list travels with the layout.
//
// The restore skips an entry whose control ID a live pane has already, and ends at the
// first entry it cannot read or a pane that cannot be created; the panes made before stay.
// Made on the stack for one save or one load. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_WORKSPACE_STATE_H_
#define TORVI_TORVI_INCLUDE_TORVI_WORKSPACE_STATE_H_

#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

class CArchive;
class CDockingManager;
class CMainFrame;
class CRCPaneDialog;

class CWorkspaceState {
 public:
  // The value's name in the docking manager's key.
  static constexpr char16_t kValueName[] = u"DockingPanes";

  CWorkspaceState(CMainFrame* frame, CDockingManager* docking_manager);
  virtual ~CWorkspaceState();
  CWorkspaceState(const CWorkspaceState&) = delete;
  CWorkspaceState& operator=(const CWorkspaceState&) = delete;

  // Writes the list; FALSE when the key cannot be made. An empty archive writes nothing.
  virtual BOOL SavePaneList();
  // Reads the list and makes its panes; FALSE when there is no stored list.
  virtual BOOL LoadPaneList();
  // The list record: stores the frame's visible RC panes, or reads and makes the panes.
  virtual void Serialize(CArchive& ar);
  // The broker builds' reads: Serialize, then the build's hooks on every restored dialog.
  virtual void SerializePelmoraProduct(CArchive& ar);
  virtual void SerializeOstrelProduct(CArchive& ar);
  virtual void SerializeClientProduct(CArchive& ar);

  // The pane dialogs the last load made, in creation order.
  const std::vector<CRCPaneDialog*>& GetRestoredDialogs() const { return m_arRestoredDialogs; }
  // The docking manager's settings key.
  static CString StorageKey();

 private:
  CMainFrame* m_pFrame;
  [[maybe_unused]] CDockingManager* m_pDockingManager;
  std::vector<CRCPaneDialog*> m_arRestoredDialogs;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_WORKSPACE_STATE_H_
