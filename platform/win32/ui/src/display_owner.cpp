#include "display_owner.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace win32::internal {

std::uint32_t DisplayAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_connection_t* DisplayConnection() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void ShowDisplayOwner(QWidget* widget, QWidget* owner) {
  xcb_connection_t* connection = DisplayConnection();
  if (!connection) return;
  const auto window = static_cast<xcb_window_t>(widget->winId());
  if (owner) {
    const auto over = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &over);
  } else {
    xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(connection);
}

void ShowDisplayUntitled(QWidget* widget) {
  if (!widget->testAttribute(Qt::WA_WState_Created) || !widget->windowTitle().isEmpty()) return;
  xcb_connection_t* connection = DisplayConnection();
  if (!connection) return;
  // The atoms of the display the widgets are on, asked once; the widgets, and so these
  // calls, are the UI thread's alone.
  static xcb_connection_t* asked = nullptr;
  static xcb_atom_t name = XCB_ATOM_NONE;
  static xcb_atom_t utf8 = XCB_ATOM_NONE;
  if (asked != connection) {
    asked = connection;
    name = DisplayAtom(connection, "_NET_WM_NAME");
    utf8 = DisplayAtom(connection, "UTF8_STRING");
  }
  if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
  // WM_NAME already holds the empty text; _NET_WM_NAME is the one Qt filled in.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(widget->winId()), name, utf8, 8,
                      0, nullptr);
  xcb_flush(connection);
}

}  // namespace win32::internal
