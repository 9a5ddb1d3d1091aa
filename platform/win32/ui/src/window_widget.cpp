/*
 * Shows a top-level window's surface in a frameless Qt widget and feeds Qt's events back to the
 * window system. Mouse, wheel, key and input method events become RawInput and go through
 * InjectForWindow. Close, geometry and activation changes are posted as messages, so the window
 * procedure does not run inside the Qt event. Changes the window system made itself are filtered
 * out on the way back, or each one would return as a new request.
 */
#include "window_widget.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <utility>

#include "input_injection.h"
#include "input_keys.h"
#include "qt_ui.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// A move event carries Qt::NoButton and falls to the default as well; its kind tells it from a
// press of the left button.
UINT ButtonKey(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return VK_RBUTTON;
    case Qt::MiddleButton:
      return VK_MBUTTON;
    default:
      return VK_LBUTTON;
  }
}

// QString holds UTF-16 already. The length is passed along, so a null character inside the text
// does not cut it short.
std::u16string Utf16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

}  // namespace

WindowWidget::WindowWidget(HWND window) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), window_(window) {
  // The surface covers the whole exposed area, so Qt need not clear the background before each
  // paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Without tracking, Qt reports moves only while a button is down.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

// Copies just the exposed part, one to one: the same rectangle serves as source and target. Before
// SetSurface there is nothing to draw.
void WindowWidget::paintEvent(QPaintEvent* event) {
  if (!surface_) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), *surface_, event->rect());
}

// The screen point is built from the window system's own rectangle, not from the display's global
// position. With the window at x 100, a local x of 20 gives 120. `kind` must be a RawInput::Kind
// value.
void WindowWidget::Mouse(QMouseEvent* event, int kind, bool double_click) {
  RECT rect{};
  GetWindowRect(window_, &rect);
  const QPoint local = event->position().toPoint();
  RawInput input;
  input.kind = static_cast<RawInput::Kind>(kind);
  input.screen = {rect.left + local.x(), rect.top + local.y()};
  input.key = ButtonKey(event->button());
  input.double_click = double_click;
  InjectForWindow(window_, std::move(input));
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  Mouse(event, static_cast<int>(RawInput::Kind::kMouseDown), false);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  Mouse(event, static_cast<int>(RawInput::Kind::kMouseUp), false);
}

// Qt sends this in place of the second press, so it has to count as a button going down.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Mouse(event, static_cast<int>(RawInput::Kind::kMouseDown), true);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  Mouse(event, static_cast<int>(RawInput::Kind::kMouseMove), false);
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
  RECT rect{};
  GetWindowRect(window_, &rect);
  const QPoint local = event->position().toPoint();
  RawInput input;
  input.kind = RawInput::Kind::kWheel;
  input.screen = {rect.left + local.x(), rect.top + local.y()};
  // Qt gives 120 for a usual wheel notch, the same unit as WHEEL_DELTA, so no scaling is needed.
  // Only the vertical part is used.
  input.wheel_delta = event->angleDelta().y();
  InjectForWindow(window_, std::move(input));
}

// A key without a virtual key code still gets through as VK_PACKET if it types text; with neither
// it is dropped. Text goes with the press only, so a release can't type it again.
void WindowWidget::Key(QKeyEvent* event, bool down) {
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  UINT key = VirtualKeyOfQtKey(event->key(), keypad);
  std::u16string text = Utf16(event->text());
  // Control characters come from the key itself, as Windows makes them.
  if (!text.empty() && text[0] < 0x20) text.clear();
  if (!key) {
    if (text.empty()) return;
    key = VK_PACKET;
  }
  RawInput input;
  input.kind = down ? RawInput::Kind::kKeyDown : RawInput::Kind::kKeyUp;
  input.key = key;
  if (down) input.text = std::move(text);
  InjectForWindow(window_, std::move(input));
}

void WindowWidget::keyPressEvent(QKeyEvent* event) { Key(event, true); }

void WindowWidget::keyReleaseEvent(QKeyEvent* event) { Key(event, false); }

// Sends a press and a release for each UTF-16 unit of the committed text, so a character outside
// the basic plane arrives as two pairs, one per surrogate. Text still being composed is not passed
// on.
void WindowWidget::inputMethodEvent(QInputMethodEvent* event) {
  const std::u16string text = Utf16(event->commitString());
  for (char16_t c : text) {
    RawInput down;
    down.kind = RawInput::Kind::kKeyDown;
    down.key = VK_PACKET;
    down.text = std::u16string(1, c);
    InjectForWindow(window_, std::move(down));
    RawInput up;
    up.kind = RawInput::Kind::kKeyUp;
    up.key = VK_PACKET;
    InjectForWindow(window_, std::move(up));
  }
  event->accept();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window decides, as it would on the close box.
  event->ignore();
  PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Equal rectangles mean the window already knows this geometry, and posting it again would only
// cause needless work.
void WindowWidget::GeometryChanged() {
  if (IsSyncingWidget()) return;
  RECT rect{};
  GetWindowRect(window_, &rect);
  const QRect shown = geometry();
  if (shown.x() == rect.left && shown.y() == rect.top && shown.width() == rect.right - rect.left &&
      shown.height() == rect.bottom - rect.top) {
    return;
  }
  // Each value keeps its low 16 bits: an x of -5 travels as 0xFFFB, so the receiver must read
  // positions as signed.
  PostMessageW(window_, DisplayGeometryMessage(), MAKEWPARAM(shown.x(), shown.y()),
               MAKELPARAM(shown.width(), shown.height()));
}

void WindowWidget::moveEvent(QMoveEvent*) { GeometryChanged(); }

void WindowWidget::resizeEvent(QResizeEvent*) { GeometryChanged(); }

// Only gaining activation is reported; losing it returns early.
void WindowWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || IsSyncingWidget()) return;
  // Offscreen runs activate every widget they show; the window system's own activation
  // is the one that counts there.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  if (!isActiveWindow()) return;
  // The echo of the window system's own request comes late, perhaps once the window system
  // has activated another window: acting on it would take the activation back.
  if (std::exchange(activation_requested_, false)) return;
  PostMessageW(window_, DisplayActivateMessage(), kActivatedByDisplay, 0);
}

void WindowWidget::RequestActivation() {
  // A widget the display holds active already hears of no change.
  activation_requested_ = !isActiveWindow();
  // Comes after the flag is set, because the activation change may be reported before this call
  // returns.
  activateWindow();
}

// Returning false makes Qt hand the Tab key on to keyPressEvent.
bool WindowWidget::focusNextPrevChild(bool) {
  // Tab is a key for the window, not for Qt's focus chain.
  return false;
}

// Registered once, on first use. The system gives the same number for the same name, so it can't
// clash with a program's own messages.
UINT DisplayGeometryMessage() {
  static const UINT message = RegisterWindowMessageW(u"TorviDisplayGeometry");
  return message;
}

UINT DisplayActivateMessage() {
  static const UINT message = RegisterWindowMessageW(u"TorviDisplayActivate");
  return message;
}

}  // namespace win32::internal
