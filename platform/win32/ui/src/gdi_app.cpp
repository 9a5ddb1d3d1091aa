#include "gdi_app.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <errno.h>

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

namespace {

std::string ProgramName() {
  const char* name = program_invocation_short_name;
  return name != nullptr && *name != '\0' ? std::string(name) : std::string("torvi");
}

}  // namespace

bool EnsureGuiApplication() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  if (QCoreApplication::instance() == nullptr) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt wants a runtime folder only the user may enter, and warns on every start without.
    win32::EnsureUserRuntimeFolder();
    StartKeepingCLocale([] {
      // The program's own name is the application's, and with it its windows' class on the
      // display (WM_CLASS), which task bars and window switchers group them by.
      static std::string name = ProgramName();
      static int argc = 1;
      static char* argv[] = {name.data(), nullptr};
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
