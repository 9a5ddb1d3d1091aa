// A marker the program sends itself through its X display, to learn when Qt has handled the
// events the display sent before it. Qt reads the display's events on a thread of its own and
// hands them to the UI thread from there, so an answer from the server (QGuiApplication::sync)
// says only that the server handled the program's requests: the events it sent back meanwhile
// (a window's exposure, which Qt must see before it draws the window) may still wait on that
// thread, longer on a loaded machine. The server sends the marker after them, and Qt hands
// the events over in order.

#ifndef PLATFORM_WIN32_UI_SRC_DISPLAY_SENTINEL_H_
#define PLATFORM_WIN32_UI_SRC_DISPLAY_SENTINEL_H_

#include <cstdint>

namespace win32::internal {

// UI thread. Sends a new marker and answers its number; 0 off an X display.
std::uint32_t SendDisplaySentinel();

// UI thread. Whether Qt has handed over the marker `number` (and so every event before it).
bool DisplaySentinelArrived(std::uint32_t number);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DISPLAY_SENTINEL_H_
