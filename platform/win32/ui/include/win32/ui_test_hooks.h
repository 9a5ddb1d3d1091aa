// Test hooks of the window system, for the tests of every layer above it: a message spy,
// input injection, pumping until idle and rendering windows to pixels.
//
// Input is injected as the display would deliver it: it joins the input queue of the
// thread that owns the window under the point (or the capture, or for keys the focus of
// the foreground window's thread) and is routed when that thread takes it, with
// WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE, capture and the deepest visible, enabled
// child under the point. Nothing is delivered before the owner thread pumps its queue
// (PumpUntilIdleForTesting on that thread).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_TEST_HOOKS_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_TEST_HOOKS_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

namespace win32 {

// One message as a window procedure received it from the system.
struct SpiedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // Taken from the queue and dispatched (posted), rather than sent.
  bool posted;
};

// Records, in order, the messages delivered to one window (and, if asked, its
// descendants) or to every window, from construction to destruction. Thread messages
// taken from a queue are recorded with a null hwnd by a spy on every window.
// Thread-safe; the filter runs on the thread that handles the message.
class MessageSpyForTesting {
 public:
  explicit MessageSpyForTesting(HWND window = nullptr, bool include_descendants = false);
  MessageSpyForTesting(const MessageSpyForTesting&) = delete;
  MessageSpyForTesting& operator=(const MessageSpyForTesting&) = delete;
  ~MessageSpyForTesting();

  // Records only what `keep` answers true for (set it before the messages arrive).
  void SetFilter(std::function<bool(const SpiedMessage&)> keep);
  // Shorthand filter: only these message numbers.
  void KeepOnly(std::vector<UINT> messages);

  std::vector<SpiedMessage> messages() const;
  // The message numbers, in order; of one window when `window` is given.
  std::vector<UINT> ids(HWND window = nullptr) const;
  // "WM_CREATE, WM_SIZE, ..." for readable failures.
  std::string Trace() const;
  void Clear();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// "WM_CREATE" for the messages of win32/message.h, "WM_USER+12" / "WM_APP+3" above them,
// "0x00C1F0" otherwise.
std::string MessageNameForTesting(UINT message);

enum class MouseButtonForTesting { kLeft, kRight, kMiddle };

// Points are in the client coordinates of `window`, or on the screen for the *AtScreen
// forms. A click is a move to the point, a press and a release; a double click adds a
// second press that is a double click (WM_xBUTTONDBLCLK for classes with CS_DBLCLKS).
void MouseMoveForTesting(HWND window, POINT client_point);
void MouseMoveAtScreenForTesting(POINT screen_point);
void MouseDownForTesting(HWND window, POINT client_point, MouseButtonForTesting button = MouseButtonForTesting::kLeft);
void MouseUpForTesting(HWND window, POINT client_point, MouseButtonForTesting button = MouseButtonForTesting::kLeft);
void ClickForTesting(HWND window, POINT client_point, MouseButtonForTesting button = MouseButtonForTesting::kLeft);
void ClickAtScreenForTesting(POINT screen_point, MouseButtonForTesting button = MouseButtonForTesting::kLeft);
void DoubleClickForTesting(HWND window, POINT client_point);
// Press at `from`, moves in `steps` even steps, release at `to`.
void DragForTesting(HWND window, POINT from, POINT to, int steps = 4);
// `delta` in WHEEL_DELTA units (120 per notch; positive away from the user).
void WheelForTesting(HWND window, POINT client_point, int delta);

void KeyDownForTesting(UINT virtual_key);
void KeyUpForTesting(UINT virtual_key);
void KeyPressForTesting(UINT virtual_key);
// Each character as a key press with that character: keys of a US layout where there is
// one (with Shift as needed), VK_PACKET otherwise.
void TypeTextForTesting(std::u16string_view text);

// Handles the calling thread's messages and, when it has a base::MessageLoop, its ready
// tasks, until neither is left (timers not yet due and delayed tasks wait). Returns the
// number of messages dispatched.
int PumpUntilIdleForTesting();

// Makes the timers set on `window` due now, as if their periods had passed: each fires once
// the window's thread next takes its messages, and then runs on its period again. Only the
// window's own timers (not its children's); called on the window's thread. Returns how
// many were made due. A test that waits for what a timer of the window does (a redraw, a
// refresh of its rows) need not wait for the period to pass.
int MakeTimersDueForTesting(HWND window);

// Handles the calling thread's messages until none is left (PumpUntilIdleForTesting), then
// has the display's server handle everything the windows have sent it, their pictures
// included, and handles what that brings. Returns the number of messages dispatched.
int SyncWithDisplayForTesting();

// The pixels of a window as shown: its pending WM_PAINT (and its children's) is handled
// first, on the window's thread (the calling one).
struct WindowImageForTesting {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, row by row.
  std::vector<uint32_t> pixels;

  // The pixel as a COLORREF (0x00BBGGRR); CLR_INVALID outside the image.
  COLORREF PixelAt(int x, int y) const;
};
WindowImageForTesting RenderWindowToImageForTesting(HWND window);
// The same, written as a PNG file at the UTF-8 `path`.
bool RenderWindowToPngForTesting(HWND window, const std::string& path);

// How often FlashWindow(Ex) was called for the window and MessageBeep for the process.
int FlashCountForTesting(HWND window);
int MessageBeepCountForTesting();

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_TEST_HOOKS_H_
