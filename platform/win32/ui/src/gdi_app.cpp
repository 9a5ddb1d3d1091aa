#include "gdi_app.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <clocale>
#include <cstdlib>
#include <mutex>
#include <string>

#include "base/logging.h"
#include "win32/path_map.h"

namespace win32::internal {

void StartKeepingCLocale(void (*start)()) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  start();
  std::setlocale(LC_ALL, saved.c_str());
  std::setlocale(LC_NUMERIC, "C");
}

bool EnsureGuiApplication() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  if (QCoreApplication::instance() == nullptr) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a runtime folder only the user may enter, and warns on every start without.
    win32::EnsureUserRuntimeFolder();
    StartKeepingCLocale([] {
      static int argc = 1;
      static char name[] = "torvi";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    });
  }
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    LOG(ERROR) << "GDI needs a GUI application; the running one is not";
    return false;
  }
  return true;
}

}  // namespace win32::internal
