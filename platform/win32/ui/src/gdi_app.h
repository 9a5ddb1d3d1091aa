// The Qt application GDI needs for fonts and pixels. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_GDI_APP_H_
#define PLATFORM_WIN32_UI_SRC_GDI_APP_H_

namespace win32::internal {

// Uses the Qt application that exists (the terminal's, a test program's) and makes one
// only when there is none, offscreen when there is no display to show windows on. Call
// before touching fonts. Returns false when the existing application is not a GUI one.
bool EnsureGuiApplication();

// Runs `start`, which makes the Qt application, and puts the whole C locale back as it was
// before, but for LC_NUMERIC, which is "C" afterwards: Qt takes the locale from the
// environment, and the system's code relies on the locale it started with and on "C"
// number formatting. EnsureGuiApplication makes the application through it, whichever side
// (GDI or the window system) asks first.
void StartKeepingCLocale(void (*start)());

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_GDI_APP_H_
