// The window system's use of Qt: the one application object, the UI thread's event loop
// and the widgets that show top-level windows.
//
// The UI thread is the thread of the existing QCoreApplication; when there is none, it
// is the first thread that created a window, which creates a QApplication when it first
// shows a top-level window (tests run their windows on the main test thread, which owns
// the test program's application). Windows of other threads work fully but are shown by no widget. Creating the
// application keeps the C locale as it was (Qt would take it from the environment), with
// LC_NUMERIC "C". No UiLock may be held around these calls: Qt delivers events
// synchronously from some of them.

#ifndef PLATFORM_WIN32_UI_SRC_QT_UI_H_
#define PLATFORM_WIN32_UI_SRC_QT_UI_H_

#include "win32/types.h"

namespace win32::internal {

class WindowWidget;

// True on the thread that runs the Qt application (making it first if allowed).
bool IsQtUiThread();
bool EnsureQtApplication();
// The running thread's Qt event dispatcher when it is the UI thread, else null.
void* CurrentQtDispatcher();
void WakeQtDispatcher(void* dispatcher);
// Delivers pending Qt events without waiting.
void ProcessQtEvents();
// Has the display's server handle what Qt has sent it (QGuiApplication::sync), has Qt
// handle the events the server sent before that (display_sentinel.h), and has the server
// handle what those brought, on the application's thread; elsewhere nothing.
void SyncQtWithDisplay();
// Runs Qt's event loop until an event or a wake-up arrives, at most `timeout_ms`
// (negative: no limit).
void WaitForQtEvents(int timeout_ms);

// Brings the widget of a top-level window in line with the window: made when the window
// shows on the UI thread, moved, sized, shown, hidden, repainted. Call without the lock.
void SyncWindowWidget(HWND window);
// Brings the widget's title and icon on the display in line with the window's text and
// icon (its own, else its class's); the first icon shown becomes the application's, which
// the display gives the windows that have none. SetWindowText calls it; the widget takes
// the labels when it is made, too. Call without the lock.
void SyncWindowWidgetLabels(HWND window);
// Hands a press-and-drag on the window's caption (`edge` 0) or on a border (a WMSZ_ edge)
// to the display's window manager (_NET_WM_MOVERESIZE), which moves or sizes the window
// as it does any program's; the window follows the display's geometry. False, leaving the
// drag to the caller, offscreen, without a window manager that does it, for a window no
// widget shows, or when the X server sees the button already up (a quick click). Once the
// server sees the button up, the hand-over is cancelled, in case the window manager took
// it only after the release. Call without the lock.
bool StartDisplaySizeMove(HWND window, int edge);
// After a DC over the window's surface closed: `painted` is the part of the surface it
// could have changed (empty: it drew nothing); null repaints the whole widget.
void RepaintWindowWidget(HWND window, const RECT* painted = nullptr);
// The widget of a window being destroyed; deleted here (UI thread).
void DestroyWindowWidget(WindowWidget* widget);
// Shows `cursor` over the window's widget.
void ShowCursorOverWidget(HWND window, HCURSOR cursor);
// After the window system activated a window itself, outside offscreen runs, so that the
// display agrees.
void ActivateWindowWidget(HWND window);

// The part of the display's primary screen that windows may take (the screen without
// its panels), when a real display shows the windows; false offscreen.
bool DisplayWorkArea(RECT* area);
// The size of the display's primary screen, when a real display shows the windows; false
// offscreen.
bool DisplayScreenSize(SIZE* size);

// The messages by which the display's own changes to a top-level window (moved or sized
// by the user, activated) and SetForegroundWindow from another thread reach the window
// through its queue; DefWindowProc acts on them.
UINT DisplayGeometryMessage();
UINT DisplayActivateMessage();
// DisplayActivateMessage's wparam when the display activated the window itself (0: asked
// for by SetForegroundWindow from another thread).
constexpr WPARAM kActivatedByDisplay = 1;
// Whether the display still holds the window active; true where the display has no say
// (offscreen, another thread, a window no widget shows). A DisplayActivateMessage of the
// display's handled once the display has activated another window is stale: acting on it would ask the
// display for the old window again, and two such late answers would pass the activation
// to and fro for ever.
bool DisplayHoldsActive(HWND window);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_QT_UI_H_
