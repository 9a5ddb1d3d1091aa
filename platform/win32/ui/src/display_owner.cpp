/*
 * Writes and removes X window properties so that the window manager sees the owner and title
 * relations the program keeps for its Qt widgets. Each of the public calls on a widget first gets
 * Qt's own connection and does nothing when there is none. Atoms are looked up by name with a
 * round trip to the server, and the two untitling calls remember the connection they have dealt
 * with in statics, so repeated calls stay cheap. Property changes are only queued by xcb, hence
 * the flush that ends each update.
 */
#include "display_owner.h"

#include <xcb/xcb.h>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <cstring>

namespace win32::internal {

std::uint32_t DisplayAtom(xcb_connection_t* connection, const char* name) {
  // The 0 means "not only if it exists", so the server creates the atom when the name is new.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  // Replies belong to the caller and come from malloc; freeing a null one is harmless.
  std::free(reply);
  return atom;
}

namespace {

// The window a property of 32-bit items names, or none.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  // The length 1 counts 32-bit units, so at most one window id of 4 bytes comes back, and the
  // first 0 leaves the property in place.
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  xcb_window_t named = XCB_WINDOW_NONE;
  // A missing property still gives a reply, with format 0 and no value, so the format and length
  // must be checked before the value is read.
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
    named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return named;
}

}  // namespace

xcb_connection_t* DisplayConnection() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return nullptr;
  // Qt answers null here when it runs on a platform other than X, which callers take as "nothing
  // to do".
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
    // Removing the property, rather than writing a zero window, is what ends the relation.
    xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(connection);
}

void ShowDisplayUntitled(QWidget* widget) {
  // The created test must come before winId() further down, which would otherwise create the
  // native window as a side effect.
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
  // A failed lookup is remembered too: the atoms are not asked for again while the connection
  // stays the same.
  if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
  // WM_NAME already holds the empty text; _NET_WM_NAME is the one Qt filled in.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(widget->winId()), name, utf8, 8, 0,
                      nullptr);
  xcb_flush(connection);
}

void ShowDisplayLeaderUntitled(QWidget* widget) {
  if (!widget->testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t* connection = DisplayConnection();
  if (!connection) return;
  // One leader for the display the widgets are on; the widgets, and so these calls, are the
  // UI thread's alone.
  static xcb_connection_t* done = nullptr;
  // The leader is shared by the program's windows, so one success covers later widgets on this
  // connection.
  if (done == connection) return;
  const xcb_atom_t leader_atom = DisplayAtom(connection, "WM_CLIENT_LEADER");
  const xcb_atom_t name = DisplayAtom(connection, "_NET_WM_NAME");
  if (leader_atom == XCB_ATOM_NONE || name == XCB_ATOM_NONE) return;
  const xcb_window_t leader = WindowProperty(connection, static_cast<xcb_window_t>(widget->winId()), leader_atom);
  if (leader == XCB_WINDOW_NONE) return;
  // Set only once a leader is found, so a call that gave up earlier leaves the next one free to
  // try again.
  done = connection;
  xcb_delete_property(connection, leader, XCB_ATOM_WM_NAME);
  xcb_delete_property(connection, leader, name);
  xcb_flush(connection);
}

}  // namespace win32::internal
