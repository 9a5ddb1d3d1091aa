#include "display_owner.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>
#include <xcb/xcb.h>

namespace win32::internal {

void ShowDisplayOwner(QWidget* widget, QWidget* owner) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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

}  // namespace win32::internal
