// The ribbon's Layout commands: Save Layout (44448) writes the application's window state to
// a ".ws" layout file; Load Layout (44449) checks the chosen file, closes the frame's panes and
// three seconds later applies the file to the frame. A file of another product or of a newer
// profile scheme shows the error box and changes nothing. On the UI thread.
#ifndef TORVI_LAYOUT_COMMANDS_H_
#define TORVI_LAYOUT_COMMANDS_H_

class CMainFrame;

namespace torvi {

void SaveLayout(CMainFrame& frame);
void LoadLayout(CMainFrame& frame);

}  // namespace torvi

#endif  // TORVI_LAYOUT_COMMANDS_H_
