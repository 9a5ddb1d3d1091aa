// A window placement in an archive, as eleven 32-bit numbers in one of two orders: the
// field order of the Windows record (the floating frames' records), or the order of the
// dockable panes' records (flags, length, ptMaxPosition, ptMinPosition,
// rcNormalPosition, showCmd). A short read throws the archive's end-of-file exception.

#ifndef TORVI_UI_SRC_PANES_PLACEMENT_ARCHIVE_H_
#define TORVI_UI_SRC_PANES_PLACEMENT_ARCHIVE_H_

#include "win32/window_position.h"

class CArchive;

namespace widget_panes {

enum class PlacementOrder { kWindowsRecord, kPaneRecord };

void StorePlacement(CArchive& ar, const WINDOWPLACEMENT& placement, PlacementOrder order);
void LoadPlacement(CArchive& ar, WINDOWPLACEMENT& placement, PlacementOrder order);

}  // namespace widget_panes

#endif  // TORVI_UI_SRC_PANES_PLACEMENT_ARCHIVE_H_
