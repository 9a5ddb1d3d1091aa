// The window text of a dialog that has no caption bar and draws its title in a control of
// its own. No caption shows that text, but the desktop names the window by it (a task
// bar, a window switcher, the window manager's list), so it is the title the person reads
// in the dialog rather than the program's name. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_TITLE_CAPTION_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_TITLE_CAPTION_H_

#include "win32/types.h"

class CWnd;

// The dialog's window text becomes the text of its child `title_id` as the control shows
// it: on one line, and with the "&" prefixes resolved unless the control shows them as
// they stand. Nothing when the dialog has no such child.
void SetCaptionFromTitle(CWnd& dialog, UINT title_id);

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_TITLE_CAPTION_H_
