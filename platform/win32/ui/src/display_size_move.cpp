/*
 * Asks the X server directly for the pointer and its buttons, and ends a window manager's drag
 * once button 1 is up. The queries are round trips that wait for the server's answer, so they do
 * not depend on events still queued in the program. The cancel runs from a repeating timer owned
 * by the dragged window: each tick queries the button, and the first one that does not find it
 * down sends the message and retires the timer.
 */
#include "display_size_move.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <cstdlib>
#include <cstring>

#include "display_owner.h"

namespace win32::internal {
namespace {

// How often the server is asked for the button while the window manager drags.
constexpr int kButtonPollMs = 15;
// The direction value that means "cancel" in a _NET_WM_MOVERESIZE message.
constexpr uint32_t kMoveResizeCancel = 11;

xcb_window_t RootOf(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  // The first screen's root stands for the display; `rem` is 0 when the setup lists no screen, and
  // `data` must not be read then.
  return screens.rem > 0 ? screens.data->root : XCB_NONE;
}

// The pointer as the server has it now; null where it cannot say. Freed with std::free.
xcb_query_pointer_reply_t* QueryPointer(xcb_connection_t* connection) {
  const xcb_window_t root = RootOf(connection);
  if (root == XCB_NONE) return nullptr;
  return xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
}

DisplayButton LeftButtonOn(xcb_connection_t* connection) {
  xcb_query_pointer_reply_t* reply = QueryPointer(connection);
  if (!reply) return DisplayButton::kUnknown;
  // The mask holds modifier keys as well as buttons, so the one bit is picked out; Shift held
  // alone still reads as up.
  const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
  std::free(reply);
  return down ? DisplayButton::kDown : DisplayButton::kUp;
}

void SendCancel(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_window_t root = RootOf(connection);
  if (root == XCB_NONE) return;
  // 18 is the length of the name without its terminator and must change with it.
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, 18, "_NET_WM_MOVERESIZE");
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!atom) return;
  xcb_client_message_event_t event;
  // Clearing the event leaves the root coordinates in data32[0] and [1] at 0.
  std::memset(&event, 0, sizeof(event));
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom->atom;
  event.data.data32[2] = kMoveResizeCancel;
  event.data.data32[3] = XCB_BUTTON_INDEX_1;
  event.data.data32[4] = 1;  // from an application
  std::free(atom);
  // The message goes to the root window with these two masks because that is where a window
  // manager listens for such requests; `event.window` says which window is meant.
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}

}  // namespace

DisplayButton DisplayLeftButton() {
  xcb_connection_t* connection = DisplayConnection();
  return connection ? LeftButtonOn(connection) : DisplayButton::kUnknown;
}

bool DisplayPointer(int* x, int* y) {
  xcb_connection_t* connection = DisplayConnection();
  xcb_query_pointer_reply_t* reply = connection ? QueryPointer(connection) : nullptr;
  // On failure `x` and `y` are left unwritten.
  if (!reply) return false;
  *x = reply->root_x;
  *y = reply->root_y;
  std::free(reply);
  return true;
}

void CancelDisplaySizeMoveOnRelease(QWindow* shown) {
  if (!DisplayConnection()) return;
  // The hand-over is flushed first, so that the window manager has it before any cancel.
  xcb_flush(DisplayConnection());
  const xcb_window_t id = static_cast<xcb_window_t>(shown->winId());
  // The window is the timer's parent, so destroying it in mid-drag also ends the polling and no
  // cancel is sent for a dead id.
  auto* timer = new QTimer(shown);
  timer->setInterval(kButtonPollMs);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, id] {
    xcb_connection_t* connection = DisplayConnection();
    // Only a button known to be down keeps the poll going; an unknown state also cancels, so the
    // timer cannot run on forever without an answer.
    if (connection && LeftButtonOn(connection) == DisplayButton::kDown) return;
    if (connection) SendCancel(connection, id);
    // deleteLater waits for the event loop, so the timer is stopped first to keep it from firing
    // again.
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

}  // namespace win32::internal
