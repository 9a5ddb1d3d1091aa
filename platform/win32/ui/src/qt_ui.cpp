#include "qt_ui.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "cursor_shapes.h"
#include "display_owner.h"
#include "display_sentinel.h"
#include "display_size_move.h"
#include "gdi_app.h"
#include "gdi_icon_object.h"
#include "win32/rect.h"
#include "win32/size_move.h"
#include "win32/system_metrics.h"
#include "window_state.h"
#include "window_widget.h"

namespace win32::internal {
namespace {

// Once the Qt application is being destroyed, widgets and the event loop are off limits.
std::atomic<bool> g_qt_gone{false};
thread_local bool t_syncing_widget = false;
QTimer* g_wait_timer = nullptr;
// How long a sync waits at most for the events the display sent before it.
constexpr std::chrono::seconds kDisplaySentinelLimit(10);

class SyncScope {
 public:
  SyncScope() : saved_(t_syncing_widget) { t_syncing_widget = true; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;
  ~SyncScope() { t_syncing_widget = saved_; }

 private:
  bool saved_;
};

void OnQtGone() {
  std::vector<WindowWidget*> widgets;
  {
    UiGuard lock(UiLock());
    g_qt_gone.store(true);
    for (auto& [key, window] : StateLocked().windows) {
      if (window->widget) widgets.push_back(std::exchange(window->widget, nullptr));
    }
    for (auto& [tid, queue] : StateLocked().queues) queue->qt_dispatcher = nullptr;
  }
  for (WindowWidget* widget : widgets) delete widget;
  delete g_wait_timer;
  g_wait_timer = nullptr;
}

void WatchQtLifetime() {
  static std::atomic<bool> watching{false};
  if (!watching.exchange(true)) qAddPostRoutine(&OnQtGone);
}

bool OnAppThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && !g_qt_gone.load() && app->thread() == QThread::currentThread();
}

Qt::CursorShape ShapeOf(HCURSOR cursor) {
  switch (PredefinedCursorId(cursor)) {
    case 32513:
      return Qt::IBeamCursor;
    case 32514:
      return Qt::WaitCursor;
    case 32515:
      return Qt::CrossCursor;
    case 32516:
      return Qt::UpArrowCursor;
    case 32642:
      return Qt::SizeFDiagCursor;
    case 32643:
      return Qt::SizeBDiagCursor;
    case 32644:
      return Qt::SizeHorCursor;
    case 32645:
      return Qt::SizeVerCursor;
    case 32640:
    case 32646:
      return Qt::SizeAllCursor;
    case 32648:
      return Qt::ForbiddenCursor;
    case 32649:
      return Qt::PointingHandCursor;
    case 32650:
      return Qt::BusyCursor;
    case 32651:
      return Qt::WhatsThisCursor;
    default:
      return Qt::ArrowCursor;
  }
}

WindowWidget* WidgetOf(HWND window, std::shared_ptr<QImage>* surface) {
  UiGuard lock(UiLock());
  Window* found = FindLocked(window);
  if (!found) return nullptr;
  if (surface) *surface = found->surface;
  return found->widget;
}

// The display stacks the widgets as the window system orders their windows: a window
// above another on the display is the one that takes the clicks there, and one that the
// window system believes covered (and so leaves unpainted) is covered on the display too.
// Only when the order of the shown windows changed, bottom first.
void RestackWidgetsLocked(std::vector<std::pair<HWND, WindowWidget*>>* order) {
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    if (window && window->widget && (window->style & WS_VISIBLE) && !window->minimized) {
      order->emplace_back(top, window->widget);
    }
  }
}

void RestackWidgets() {
  static std::vector<HWND> applied;
  std::vector<std::pair<HWND, WindowWidget*>> order;
  {
    UiGuard lock(UiLock());
    RestackWidgetsLocked(&order);
  }
  std::vector<HWND> handles;
  for (const auto& [handle, widget] : order) handles.push_back(handle);
  if (handles == applied) return;
  applied = std::move(handles);
  SyncScope scope;
  for (auto it = order.rbegin(); it != order.rend(); ++it) it->second->raise();
}

// The window manager keeps a window over the one the display says it belongs over, as the
// window system keeps an owned window over its owner, whatever the manager raises (a
// window it activates, one it maps). A topmost window is over every other already, and
// says nothing. `remapped`: the display took the relation off as it mapped the widget.
void SyncDisplayOwner(HWND handle, WindowWidget* widget, bool remapped) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  WindowWidget* owner = nullptr;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return;
    Window* found = (window->ex_style & WS_EX_TOPMOST) ? nullptr : FindLocked(window->owner);
    owner = found ? found->widget : nullptr;
  }
  const unsigned long over = owner ? static_cast<unsigned long>(owner->winId()) : 0;
  if (!remapped && over == widget->shown_owner()) return;
  widget->set_shown_owner(over);
  ShowDisplayOwner(widget, owner);
}

// A window manager relates a window only to one it manages: an owner mapped again (restored
// from minimised) tells the shown windows it owns again that they belong over it.
void SyncDisplayOwnerOfOwned(HWND owner) {
  std::vector<std::pair<HWND, WindowWidget*>> owned;
  {
    UiGuard lock(UiLock());
    for (HWND top : StateLocked().top_levels) {
      Window* window = FindLocked(top);
      if (window && window->owner == owner && window->widget) owned.emplace_back(top, window->widget);
    }
  }
  for (const auto& [handle, widget] : owned) {
    if (widget->isVisible()) SyncDisplayOwner(handle, widget, true);
  }
}

// The window's text and the icon it shows: its own big or small icon, else its class's.
struct WidgetLabels {
  std::u16string title;
  HICON icon = nullptr;
};

bool LabelsOf(HWND handle, WidgetLabels* labels) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  if (!window || window->parent || window->message_only) return false;
  labels->title = window->text;
  labels->icon = window->big_icon ? window->big_icon : window->small_icon;
  if (!labels->icon && window->window_class) {
    labels->icon = window->window_class->icon ? window->window_class->icon : window->window_class->small_icon;
  }
  return true;
}

void ApplyLabels(WindowWidget* widget, const WidgetLabels& labels) {
  const QString title = QString::fromUtf16(labels.title.data(), static_cast<qsizetype>(labels.title.size()));
  if (widget->windowTitle() != title) {
    widget->setWindowTitle(title);
    ShowDisplayUntitled(widget);
  }
  if (labels.icon == widget->shown_icon()) return;
  widget->set_shown_icon(labels.icon);
  const std::shared_ptr<const IconObject> icon = labels.icon ? FindIcon(labels.icon) : nullptr;
  if (!icon || icon->picture.isNull()) {
    widget->setWindowIcon(QIcon());
    return;
  }
  const QIcon shown(QPixmap::fromImage(icon->picture));
  widget->setWindowIcon(shown);
  // The X display sends a changed icon only with its next flush, which a title, a move or
  // a show makes but an icon alone does not: a window already on the display flushes it now.
  if (widget->windowHandle()) QGuiApplication::sync();
  if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(shown);
}

// A window manager learns of a maximised window through _NET_WM_STATE, which the X display
// sets from the widget's state; the window's own place stays the one the window system
// gave it. Only there: other displays place a maximised widget themselves.
void ShowMaximisedState(WindowWidget* widget, bool maximized) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const Qt::WindowStates states = widget->windowState();
  if (states.testFlag(Qt::WindowMaximized) == maximized) return;
  widget->setWindowState(maximized ? (states | Qt::WindowMaximized) : (states & ~Qt::WindowMaximized));
}

// Whether the rectangle covers the work area the window system places maximised windows in.
bool FillsWorkArea(const RECT& rect) {
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return true;
  return rect.left <= work.left && rect.top <= work.top && rect.right >= work.right && rect.bottom >= work.bottom;
}

Qt::Edges EdgesOf(int edge) {
  switch (edge) {
    case WMSZ_LEFT:
      return Qt::LeftEdge;
    case WMSZ_RIGHT:
      return Qt::RightEdge;
    case WMSZ_TOP:
      return Qt::TopEdge;
    case WMSZ_BOTTOM:
      return Qt::BottomEdge;
    case WMSZ_TOPLEFT:
      return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT:
      return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOMLEFT:
      return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

}  // namespace

bool IsSyncingWidget() { return t_syncing_widget; }

bool EnsureQtApplication() {
  if (g_qt_gone.load()) return false;
  if (QCoreApplication* app = QCoreApplication::instance()) {
    return qobject_cast<QApplication*>(app) && app->thread() == QThread::currentThread();
  }
  {
    UiGuard lock(UiLock());
    if (StateLocked().first_window_thread != CurrentThread()) return false;
  }
  return EnsureGuiApplication() && qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool IsQtUiThread() { return OnAppThread(); }

void* CurrentQtDispatcher() {
  if (!OnAppThread()) return nullptr;
  return QAbstractEventDispatcher::instance();
}

void WakeQtDispatcher(void* dispatcher) { static_cast<QAbstractEventDispatcher*>(dispatcher)->wakeUp(); }

void ProcessQtEvents() {
  if (OnAppThread()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SyncQtWithDisplay() {
  if (!OnAppThread()) return;
  QGuiApplication::sync();
  // What the server sent back before its answer may still wait on Qt's reader thread
  // (display_sentinel.h): handled once the marker sent after it is. A display that stops
  // answering is not waited for without end.
  const std::uint32_t sentinel = SendDisplaySentinel();
  const auto limit = std::chrono::steady_clock::now() + kDisplaySentinelLimit;
  while (!DisplaySentinelArrived(sentinel) && std::chrono::steady_clock::now() < limit) WaitForQtEvents(10);
  // And what handling those events sent (the pictures of windows just exposed) the server
  // handles too.
  QGuiApplication::sync();
}

void WaitForQtEvents(int timeout_ms) {
  if (!OnAppThread()) return;
  if (timeout_ms >= 0) {
    if (!g_wait_timer) {
      WatchQtLifetime();
      g_wait_timer = new QTimer;
      g_wait_timer->setSingleShot(true);
    }
    g_wait_timer->start(timeout_ms);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  if (timeout_ms >= 0 && g_wait_timer) g_wait_timer->stop();
}

void SyncWindowWidget(HWND handle) {
  bool visible = false;
  RECT rect{};
  bool topmost = false;
  bool no_activate = false;
  bool maximized = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window || window->parent || window->message_only) return;
    visible = (window->style & WS_VISIBLE) && !window->minimized;
    rect = window->rect;
    topmost = window->ex_style & WS_EX_TOPMOST;
    no_activate = window->ex_style & WS_EX_NOACTIVATE;
    maximized = window->maximized;
  }
  std::shared_ptr<QImage> surface;
  WindowWidget* widget = WidgetOf(handle, &surface);
  if (!widget) {
    if (!visible || !EnsureQtApplication() || !OnAppThread()) return;
    WatchQtLifetime();
    widget = new WindowWidget(handle);
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) {
      lock.unlock();
      delete widget;
      return;
    }
    window->widget = widget;
    surface = window->surface;
  }
  if (!OnAppThread()) return;
  SyncScope scope;
  WidgetLabels labels;
  if (LabelsOf(handle, &labels)) ApplyLabels(widget, labels);
  widget->SetSurface(std::move(surface));
  widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  // A window that is never activated (a combo box's drop list) never takes the display's
  // keyboard either: a window manager that focuses the windows it maps would send the keys
  // typed next to it.
  widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus, no_activate);
  widget->setAttribute(Qt::WA_ShowWithoutActivating, no_activate);
  // A maximised window the program sized to less than the work area (the main frame cut to
  // its ribbon) is shown at that size: a window manager would keep its maximised window
  // over the whole area, where the window draws nothing.
  if (maximized && !FillsWorkArea(rect)) {
    maximized = false;
    ShowMaximisedState(widget, false);
  }
  widget->setGeometry(rect.left, rect.top, std::max<LONG>(rect.right - rect.left, 1),
                      std::max<LONG>(rect.bottom - rect.top, 1));
  if (visible) {
    const bool mapped = !widget->isVisible();
    const bool created = widget->testAttribute(Qt::WA_WState_Created);
    widget->show();
    // The X window made by this show took its title from Qt, and so did the leader it names.
    if (!created) {
      ShowDisplayUntitled(widget);
      ShowDisplayLeaderUntitled(widget);
    }
    SyncDisplayOwner(handle, widget, mapped);
    if (mapped) SyncDisplayOwnerOfOwned(handle);
    ShowMaximisedState(widget, maximized);
    widget->update();
  } else {
    widget->hide();
  }
  RestackWidgets();
}

void SyncWindowWidgetLabels(HWND window) {
  if (!OnAppThread()) return;
  WindowWidget* widget = WidgetOf(window, nullptr);
  WidgetLabels labels;
  if (!widget || !LabelsOf(window, &labels)) return;
  SyncScope scope;
  ApplyLabels(widget, labels);
}

bool StartDisplaySizeMove(HWND window, int edge) {
  if (!OnAppThread()) return false;
  WindowWidget* widget = WidgetOf(window, nullptr);
  if (!widget || !widget->isVisible()) return false;
  QWindow* shown = widget->windowHandle();
  if (!shown) return false;
  // A press that is over already (a quick click, or a move chosen from the keyboard) is
  // the platform's own loop's: a window manager would wait for its release for ever.
  if (DisplayLeftButton() == DisplayButton::kUp) return false;
  const Qt::Edges edges = edge == 0 ? Qt::Edges() : EdgesOf(edge);
  if (edge != 0 && !edges) return false;
  if (!(edge == 0 ? shown->startSystemMove() : shown->startSystemResize(edges))) return false;
  CancelDisplaySizeMoveOnRelease(shown);
  return true;
}

void RepaintWindowWidget(HWND window, const RECT* painted) {
  if (!OnAppThread()) return;
  std::shared_ptr<QImage> surface;
  WindowWidget* widget = WidgetOf(window, &surface);
  if (!widget) return;
  // A surface made anew (the window was sized) is shown whole; otherwise only what changed
  // is drawn again, so that a header or a cell painted does not copy the whole window.
  const bool same_surface = widget->surface() == surface.get();
  widget->SetSurface(std::move(surface));
  if (!same_surface || painted == nullptr) {
    widget->update();
  } else if (!IsRectEmpty(painted)) {
    widget->update(QRect(painted->left, painted->top, painted->right - painted->left, painted->bottom - painted->top));
  }
}

void DestroyWindowWidget(WindowWidget* widget) {
  if (OnAppThread()) delete widget;
}

void ShowCursorOverWidget(HWND window, HCURSOR cursor) {
  if (!OnAppThread()) return;
  if (WindowWidget* widget = WidgetOf(window, nullptr)) widget->setCursor(QCursor(ShapeOf(cursor)));
}

namespace {

// The primary screen of a real display; none offscreen or off the application's thread.
const QScreen* RealDisplayScreen() {
  // The first window thread asking before anything showed (a sign-on dialog placed as it is
  // made) starts Qt now, so that it is placed on the display rather than on the fixed screen.
  if (!QCoreApplication::instance()) {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (asked == "offscreen" || asked == "minimal" || !EnsureQtApplication()) return nullptr;
  }
  if (!OnAppThread() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return nullptr;
  return QGuiApplication::primaryScreen();
}

}  // namespace

bool DisplayWorkArea(RECT* area) {
  const QScreen* screen = RealDisplayScreen();
  if (!screen) return false;
  const QRect shown = screen->availableGeometry();
  *area = RECT{shown.left(), shown.top(), shown.left() + shown.width(), shown.top() + shown.height()};
  return true;
}

bool DisplayScreenSize(SIZE* size) {
  const QScreen* screen = RealDisplayScreen();
  if (!screen) return false;
  const QRect shown = screen->geometry();
  *size = SIZE{shown.width(), shown.height()};
  return true;
}

bool DisplayHoldsActive(HWND window) {
  if (!OnAppThread() || QGuiApplication::platformName() == QLatin1String("offscreen")) return true;
  WindowWidget* widget = WidgetOf(window, nullptr);
  return !widget || widget->isActiveWindow();
}

void ActivateWindowWidget(HWND window) {
  if (!OnAppThread() || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  WindowWidget* widget = WidgetOf(window, nullptr);
  if (!widget) return;
  SyncScope scope;
  widget->RequestActivation();
}

}  // namespace win32::internal
