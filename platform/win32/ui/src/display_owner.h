// Tells the display's window manager which window a top-level window belongs over: the
// window system keeps an owned window above its owner, and a window manager restacks the
// windows it manages on its own (raising the window it activates, or one it maps), so it
// must know the relation too. On an X display that is WM_TRANSIENT_FOR; elsewhere nothing.

#ifndef PLATFORM_WIN32_UI_SRC_DISPLAY_OWNER_H_
#define PLATFORM_WIN32_UI_SRC_DISPLAY_OWNER_H_

#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace win32::internal {

// The program's connection to its X display; null off an X display.
xcb_connection_t* DisplayConnection();
// The display's atom of `name`, made when new; XCB_ATOM_NONE (0) when the display fails.
std::uint32_t DisplayAtom(xcb_connection_t* connection, const char* name);

// `owner` null: the widget belongs over no window. Call after the widget was shown: an X
// display takes the relation off a window it maps.
void ShowDisplayOwner(QWidget* widget, QWidget* owner);

// A window without text (a combo box's drop list, a captionless pop-up) has no title on the
// display either: Qt's X display would list it under the program's name. Call after each
// title the widget took and once its X window exists (after it was first shown); a widget
// without one yet is left alone.
void ShowDisplayUntitled(QWidget* widget);

// The window Qt's X display keeps for the whole program (the client leader the program's
// windows name in WM_CLIENT_LEADER) is never shown, yet Qt titles it with the program's name,
// so that a listing of the screen's windows shows a hidden window of that name. It has no
// title either. Call once the widget's X window exists; the first call that finds the leader
// does it.
void ShowDisplayLeaderUntitled(QWidget* widget);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DISPLAY_OWNER_H_
