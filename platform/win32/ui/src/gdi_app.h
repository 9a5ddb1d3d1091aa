// The Qt application GDI needs for fonts and pixels. Private to win32_ui.
#pragma once

namespace win32::internal {

// Uses the Qt application that exists (the terminal's, a test program's) and makes one
// only when there is none, offscreen when there is no display to show windows on. Call
// before touching fonts. Returns false when the existing application is not a GUI one.
bool EnsureGuiApplication();

}  // namespace win32::internal
