// What a person sees and does, through an X server: an Xvfb of the test program's own (on
// a display number the server picks itself, no window manager), and a connection to it
// that finds the mapped top-level windows, reads the screen's pixels (the server's, not a
// window's own rendering), and clicks and types through the XTest extension. A connection
// belongs to one thread; a test drives the screen from a thread of its own while the UI
// thread sits in its loops. Waits poll the server up to generous limits, never a fixed pause.

#ifndef PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_X_DISPLAY_FOR_TESTING_H_
#define PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_X_DISPLAY_FOR_TESTING_H_

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

namespace kit_testing {

inline constexpr std::chrono::milliseconds kScreenWaitLimit{60000};

// An Xvfb started for this process and stopped with the object. Without Xvfb (or when it
// does not start) `display_name()` is empty and `error()` says why.
class XvfbForTesting {
 public:
  explicit XvfbForTesting(int width = 1280, int height = 1024);
  ~XvfbForTesting();
  XvfbForTesting(const XvfbForTesting&) = delete;
  XvfbForTesting& operator=(const XvfbForTesting&) = delete;

  const std::string& display_name() const { return display_name_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_name_;
  std::string error_;
};

// The display the program's tests run on (the xdisplay test main starts it and sets it).
const std::string& TestDisplayName();
void SetTestDisplayName(const std::string& name);

// A mapped top-level window of the screen (a child of the root window), in screen
// coordinates.
struct XShownWindow {
  unsigned long id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A rectangle of the screen, 0xRRGGBB per pixel, row by row.
struct XScreenImage {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int px, int py) const { return pixels[static_cast<size_t>(py) * width + px]; }
  // How many pixels are `colour`.
  int Count(std::uint32_t colour) const;
  // Written as a PNG for a person to look at; false when it could not be written.
  bool SavePng(const std::string& path) const;
};

class XScreenForTesting {
 public:
  explicit XScreenForTesting(const std::string& display_name = TestDisplayName());
  ~XScreenForTesting();
  XScreenForTesting(const XScreenForTesting&) = delete;
  XScreenForTesting& operator=(const XScreenForTesting&) = delete;

  bool connected() const { return display_ != nullptr; }
  int width() const;
  int height() const;

  // The mapped top-level windows, bottom of the stack first.
  std::vector<XShownWindow> MappedWindows();
  // The topmost mapped window that `match` accepts; false when none did by `limit`.
  bool WaitForWindow(const std::function<bool(const XShownWindow&)>& match, XShownWindow* found,
                     std::chrono::milliseconds limit = kScreenWaitLimit);
  // True once `condition` holds, asked again each few milliseconds; false after `limit`.
  bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kScreenWaitLimit);

  // The screen's pixels, as the server holds them.
  XScreenImage Capture(int x, int y, int width, int height);
  std::uint32_t Pixel(int x, int y);

  // What the window tells the window manager, read from the server: a text property
  // ("_NET_WM_NAME", "WM_NAME"; its bytes, empty when unset), its WM_CLASS as
  // "instance/class", and how many items a property holds (0 when unset).
  std::string TextProperty(unsigned long window, const std::string& name);
  std::string WindowClass(unsigned long window);
  unsigned long PropertyItems(unsigned long window, const std::string& name);
  // A property of 32-bit items (CARDINAL, ATOM, WINDOW) as numbers; empty when unset.
  std::vector<long> NumberProperty(unsigned long window, const std::string& name);
  // A property of atoms (_NET_WM_STATE) as the atoms' names.
  std::vector<std::string> AtomProperty(unsigned long window, const std::string& name);
  // The program's own window inside a top-level window of the screen: under a window
  // manager the window it framed (the one with WM_STATE), else the window itself.
  unsigned long ClientOf(unsigned long top);
  // The window the window manager holds active (_NET_ACTIVE_WINDOW on the root window); 0
  // when it names none.
  unsigned long ActiveWindow();
  // Asks the window manager to close the window, as a task bar's Close does
  // (_NET_CLOSE_WINDOW to the root window).
  void RequestClose(unsigned long client);

  // Input through the server, as a person's: the pointer moves there first.
  void MoveTo(int x, int y);
  void Click(int x, int y, unsigned button = 1);
  void DoubleClick(int x, int y);
  // The button held down, or let go, where the pointer is: a drag is a press, moves and a
  // release.
  void Press(unsigned button = 1);
  void Release(unsigned button = 1);
  // One key by its X name ("Return", "Escape", "Tab", "a"), pressed and released.
  void PressKey(const std::string& key_name);
  // Text of printable ASCII characters, key by key (Shift where a character needs it).
  void TypeText(const std::string& text);
  // The key that carries `key_name` on one of its levels, pressed and released alone, as
  // the keyboard sends it: "KP_7" and "KP_Home" are both the keypad's 7, which the server
  // takes for the one or the other by its NumLock.
  void PressKeyAlone(const std::string& key_name);
  // Whether the server's NumLock is on; and NumLock switched by its key, as a person
  // presses it, until it is `on`.
  bool NumLock();
  void SetNumLock(bool on);
  // Waits until the server has handled what this connection sent.
  void Sync();

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace kit_testing

#endif  // PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_X_DISPLAY_FOR_TESTING_H_
