// The stored pane list: the record in which the main frame keeps its open panes between
// runs (value "DockingPanes" of the docking manager's settings key), so that a later run
// makes them again by class name with their old control IDs.
//
// Record, in the framework's archive format (mfc/archive.h): the number of entries as a
// 32-bit signed count, then per entry the pane's control ID (32-bit signed) and the pane
// object (its class on first use, then the pane's own record, which holds its recent
// floating rectangle among the base classes' fields).
//
// The record comes from the registry or from a layout file, so it is outside input. The
// reader takes only classes derived from CRCPaneDialog or CRCDockablePane, or the chart pane
// library's K-line panes (CKChartPaneBase), that can be made by name, and checks the class before it makes an object of
// it. The list ends at the first entry it cannot use: a short or damaged record, an unknown or foreign class, a
// reference back to an earlier object, or a pane whose own record fails to read; the
// entries before it are kept, nothing after it is read, and the objects of the failing
// entry are freed. The panes read have no windows yet. UI thread.

#ifndef TORVI_TORVI_PANE_LIST_INCLUDE_TORVI_STORED_PANE_LIST_H_
#define TORVI_TORVI_PANE_LIST_INCLUDE_TORVI_STORED_PANE_LIST_H_

#include <memory>
#include <vector>

#include "win32/types.h"

class CArchive;
class CBasePane;
struct CRuntimeClass;

namespace torvi {

struct StoredPane {
  UINT id = 0;
  // Without a window: deleting it is the owner's way to free it.
  std::unique_ptr<CBasePane> pane;
};

// Whether panes of `pane_class` take part: a class of one of the two RC pane bases, or a
// K-line pane of the chart pane library, with a schema (declared serializable).
bool IsStorablePaneClass(const CRuntimeClass* pane_class);

// Writes the entries of `panes` (control ID, pane) whose class takes part, in their order.
// Throws the archive's exceptions.
void WriteStoredPaneList(CArchive& archive, const std::vector<std::pair<UINT, CBasePane*>>& panes);

// Reads entries as described above; does not throw.
std::vector<StoredPane> ReadStoredPaneList(CArchive& archive);

}  // namespace torvi

#endif  // TORVI_TORVI_PANE_LIST_INCLUDE_TORVI_STORED_PANE_LIST_H_
