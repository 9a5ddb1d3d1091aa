// The fixed display GDI reports: the same on every machine, so layouts are too.
// Private to win32_ui; the window system's screen metrics use the same numbers.

#ifndef PLATFORM_WIN32_UI_SRC_GDI_SCREEN_H_
#define PLATFORM_WIN32_UI_SRC_GDI_SCREEN_H_

namespace win32::internal {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kScreenDpi = 96;

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_GDI_SCREEN_H_
