// The widget that shows a top-level window's surface on the display, and turns the
// display's events for it into raw input and queued requests of the window system.

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_WIDGET_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_WIDGET_H_

#include <QtWidgets/QWidget>

#include <memory>

#include "win32/types.h"

class QImage;

namespace win32::internal {

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(HWND window);

  void SetSurface(std::shared_ptr<QImage> surface) { surface_ = std::move(surface); }
  const QImage* surface() const { return surface_.get(); }
  // The window's icon the widget shows (null: none).
  HICON shown_icon() const { return shown_icon_; }
  void set_shown_icon(HICON icon) { shown_icon_ = icon; }
  // The display's window the widget is shown to belong over (0: none).
  unsigned long shown_owner() const { return shown_owner_; }
  void set_shown_owner(unsigned long owner) { shown_owner_ = owner; }
  // The window system activated the window and asks the display to follow: the display's
  // report of that activation is its echo, not a change of its own.
  void RequestActivation();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Mouse(QMouseEvent* event, int kind, bool double_click);
  void Key(QKeyEvent* event, bool down);
  // The display moved or sized the window itself: the window follows through its queue.
  void GeometryChanged();

  HWND window_;
  std::shared_ptr<QImage> surface_;
  HICON shown_icon_ = nullptr;
  unsigned long shown_owner_ = 0;
  bool activation_requested_ = false;
};

// Set while the window system moves, sizes, shows or hides widgets itself, so that the
// events this causes are not taken for the display's own.
bool IsSyncingWidget();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_WIDGET_H_
