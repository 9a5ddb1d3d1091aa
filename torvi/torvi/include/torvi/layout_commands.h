// The ribbon's Layout commands: Save Layout (44448) writes the application's window state to
// a ".ws" layout file; Load Layout (44449) checks the chosen file, closes the frame's panes and
// three seconds later applies the file to the frame. A file of another product or of a newer
// profile scheme shows the error box and changes nothing; so does a price alert pane whose
// running alerts the person keeps (its question comes before any pane closes); and so does,
// at the apply, a file that can no longer be read or checked, and the file is then left as it
// is. A save that cannot write its file says so in a message box, with the path and the
// reason. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_LAYOUT_COMMANDS_H_
#define TORVI_TORVI_INCLUDE_TORVI_LAYOUT_COMMANDS_H_

#include <string>

#include "mfc/c_string.h"

class CMainFrame;
class CWnd;

namespace torvi {

void SaveLayout(CMainFrame& frame);
void LoadLayout(CMainFrame& frame);
// The box of a layout that cannot be loaded: with `reason` (why the file could not be read)
// the path and the reason, else the one text of a damaged or incompatible layout.
void ShowLayoutLoadError(CWnd& owner, const CString& path, const std::string& reason);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_LAYOUT_COMMANDS_H_
