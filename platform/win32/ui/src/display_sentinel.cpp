#include "display_sentinel.h"

#include <xcb/xcb.h>
#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>

#include "display_owner.h"

namespace win32::internal {
namespace {

// Takes the markers off Qt's events as Qt handles them; everything else goes on to Qt. The
// markers go to a window of the program's own that Qt does not know, which only they reach.
class SentinelFilter : public QAbstractNativeEventFilter {
 public:
  SentinelFilter(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type)
      : connection_(connection), window_(window), type_(type) {}

  bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override {
    if (kind != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* marker = static_cast<const xcb_client_message_event_t*>(message);
    if (marker->window != window_ || marker->type != type_) return false;
    arrived_ = marker->data.data32[0];
    return true;
  }

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t window() const { return window_; }
  xcb_atom_t type() const { return type_; }
  std::uint32_t arrived() const { return arrived_; }

 private:
  xcb_connection_t* const connection_;
  const xcb_window_t window_;
  const xcb_atom_t type_;
  std::uint32_t arrived_ = 0;
};

// The filter of the display the widgets are on, made with its window at the first marker; the
// widgets, and so these calls, are the UI thread's alone. It lives as long as the program, as
// Qt's connection does.
SentinelFilter* FilterOf(xcb_connection_t* connection) {
  static SentinelFilter* filter = nullptr;
  if (filter && filter->connection() == connection) return filter;
  const xcb_atom_t type = DisplayAtom(connection, "_TORVI_DISPLAY_SENTINEL");
  if (type == XCB_ATOM_NONE) return nullptr;
  const xcb_window_t window = xcb_generate_id(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  filter = new SentinelFilter(connection, window, type);
  QCoreApplication::instance()->installNativeEventFilter(filter);
  return filter;
}

}  // namespace

std::uint32_t SendDisplaySentinel() {
  static std::uint32_t sent = 0;
  xcb_connection_t* connection = DisplayConnection();
  SentinelFilter* filter = connection ? FilterOf(connection) : nullptr;
  if (!filter) return 0;
  if (++sent == 0) ++sent;
  xcb_client_message_event_t marker{};
  marker.response_type = XCB_CLIENT_MESSAGE;
  marker.format = 32;
  marker.window = filter->window();
  marker.type = filter->type();
  marker.data.data32[0] = sent;
  // No event mask: the server hands the event to the window's maker, this program.
  xcb_send_event(connection, 0, filter->window(), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&marker));
  xcb_flush(connection);
  return sent;
}

bool DisplaySentinelArrived(std::uint32_t number) {
  xcb_connection_t* connection = DisplayConnection();
  SentinelFilter* filter = connection ? FilterOf(connection) : nullptr;
  return !filter || filter->arrived() == number;
}

}  // namespace win32::internal
