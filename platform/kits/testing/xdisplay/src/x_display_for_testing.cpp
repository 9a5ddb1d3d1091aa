/*
 * Starts an Xvfb child, learns its display number through a pipe, and drives and reads that
 * display over an Xlib connection. The display's name sits in one process-wide slot that new
 * connections take by default, so it has to be set before they are made. Queries go to the server
 * each time, and the waiting methods repeat them until a deadline. Input goes out as XTest events
 * followed by Sync, so the server has handled it when the call returns. Without a connection the
 * methods return empty, zero or false values, or do nothing.
 */
#include "kit_testing/x_display_for_testing.h"

// Qt before Xlib, whose macros (Status, Bool, None) Qt's headers cannot take.
#include <QtGui/QImage>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

namespace kit_testing {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds limit) {
  std::string text;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    // Worked out again on each pass, so interruptions and partial reads do not stretch the limit;
    // at least 1 below, since a negative timeout would make poll wait forever.
    const int left =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    const int polled = poll(&ready, 1, std::max(left, 1));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[32];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
    // The number may arrive in pieces; only the newline shows that it is whole.
    if (text.find('\n') != std::string::npos) break;
  }
  const size_t end = text.find('\n');
  // "12\n" gives "12"; a missing newline or an empty line gives an empty result, which the caller
  // takes as a failed start.
  if (end == std::string::npos || end == 0) return {};
  text.resize(end);
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
  }
  return text;
}

std::string& DisplayNameSlot() {
  // Never freed, so the reference stays good even while static objects are destroyed at exit.
  static auto* name = new std::string;
  return *name;
}

}  // namespace

const std::string& TestDisplayName() { return DisplayNameSlot(); }

// There is no lock: set the name before other threads read it. Connections already open keep their
// display.
void SetTestDisplayName(const std::string& name) { DisplayNameSlot() = name; }

XvfbForTesting::XvfbForTesting(int width, int height) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    error_ = "no pipe for Xvfb's display number";
    return;
  }
  const std::string fd_text = std::to_string(pipe_fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    // The server goes with the test program, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipe_fds[0]);
    // Both pipe ends close on exec; clearing the flag on this one lets Xvfb inherit it under the
    // number passed in fd_text.
    fcntl(pipe_fds[1], F_SETFD, 0);
    const int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      dup2(null_fd, STDIN_FILENO);
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy closed, the read below meets the end of the pipe as soon as Xvfb dies,
  // instead of waiting out the whole limit.
  close(pipe_fds[1]);
  if (pid_ < 0) {
    close(pipe_fds[0]);
    error_ = "Xvfb could not be started (fork failed)";
    return;
  }
  const std::string number = ReadDisplayNumber(pipe_fds[0], kScreenWaitLimit);
  close(pipe_fds[0]);
  if (number.empty()) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 127) {
      error_ = "Xvfb is not installed (scripts/install-deps installs it)";
    } else {
      error_ = "Xvfb did not report a display";
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Marks that no child is left, so the destructor signals nothing.
    pid_ = -1;
    return;
  }
  display_name_ = ":" + number;
}

XvfbForTesting::~XvfbForTesting() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

int XScreenImage::Count(std::uint32_t colour) const {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

bool XScreenImage::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  QImage image(width, height, QImage::Format_RGB32);
  for (int py = 0; py < height; ++py) {
    // Captured pixels have a zero top byte, while Format_RGB32 expects 0xff there: 0x102030 is
    // stored as 0xff102030.
    for (int px = 0; px < width; ++px) image.setPixel(px, py, At(px, py) | 0xff000000u);
  }
  return image.save(QString::fromStdString(path), "PNG");
}

XScreenForTesting::XScreenForTesting(const std::string& display_name) {
  // An empty name leaves display_ null, which connected() reports and the other methods check for.
  if (!display_name.empty()) display_ = XOpenDisplay(display_name.c_str());
}

XScreenForTesting::~XScreenForTesting() {
  if (display_) XCloseDisplay(display_);
}

int XScreenForTesting::width() const { return display_ ? DisplayWidth(display_, DefaultScreen(display_)) : 0; }

int XScreenForTesting::height() const { return display_ ? DisplayHeight(display_, DefaultScreen(display_)) : 0; }

// XQueryTree lists children from the bottom of the stack to the top, and the loop keeps that
// order; WaitForWindow relies on it.
std::vector<XShownWindow> XScreenForTesting::MappedWindows() {
  std::vector<XShownWindow> shown;
  if (!display_) return shown;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    return shown;
  }
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
    // InputOnly windows are left out because they draw nothing, though they can be mapped.
    if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) continue;
    XShownWindow window;
    window.id = children[i];
    // X gives the corner outside the border, while the size leaves the border out. With x at 10
    // and a border of 2, the window's content starts at 12.
    window.x = attributes.x + attributes.border_width;
    window.y = attributes.y + attributes.border_width;
    window.width = attributes.width;
    window.height = attributes.height;
    shown.push_back(window);
  }
  if (children) XFree(children);
  return shown;
}

// The condition is asked before the clock is read, so it runs at least once even with a limit of
// zero. It runs on the calling thread, and a slow condition can overrun the limit.
bool XScreenForTesting::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool XScreenForTesting::WaitForWindow(const std::function<bool(const XShownWindow&)>& match, XShownWindow* found,
                                      std::chrono::milliseconds limit) {
  return WaitUntil(
      [&] {
        const std::vector<XShownWindow> windows = MappedWindows();
        // Walks from the top of the stack down, so the first match is the topmost. `found` may be
        // null, and is left untouched when nothing matches.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
          if (!match(*it)) continue;
          if (found) *found = *it;
          return true;
        }
        return false;
      },
      limit);
}

namespace {

// The property's bytes (8-bit formats), numbers (32-bit formats, which Xlib hands over as
// longs) or items, read whole; false when it is unset.
bool ReadProperty(Display* display, Window window, const std::string& name, std::string* bytes, unsigned long* items,
                  std::vector<long>* numbers = nullptr) {
  // True means the atom is looked up but not created: a name nobody has interned cannot be set on
  // any window.
  const Atom atom = XInternAtom(display, name.c_str(), True);
  if (atom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 64 MiB is read in one request.
  if (XGetWindowProperty(display, window, atom, 0, 1L << 24, False, AnyPropertyType, &type, &format, &count, &left,
                         &data) != Success) {
    return false;
  }
  const bool set = type != None;
  if (set && format == 8 && bytes) bytes->assign(reinterpret_cast<const char*>(data), count);
  if (set && format == 32 && numbers) {
    const long* values = reinterpret_cast<const long*>(data);
    numbers->assign(values, values + count);
  }
  // A property that is set but holds no items also gives 0 here; only the return value tells it
  // from an unset one.
  if (items) *items = set ? count : 0;
  if (data) XFree(data);
  return set;
}

}  // namespace

// Only 8-bit properties fill the text; one of another format gives an empty string, as an unset
// one does.
std::string XScreenForTesting::TextProperty(unsigned long window, const std::string& name) {
  std::string text;
  if (display_) ReadProperty(display_, window, name, &text, nullptr);
  return text;
}

std::string XScreenForTesting::WindowClass(unsigned long window) {
  if (!display_) return std::string();
  XClassHint hint{};
  if (!XGetClassHint(display_, window, &hint)) return std::string();
  // A missing half stays empty but the slash remains, as in "name/"; a window without the property
  // gives an empty string instead.
  std::string text = std::string(hint.res_name ? hint.res_name : "") + "/" + (hint.res_class ? hint.res_class : "");
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return text;
}

unsigned long XScreenForTesting::PropertyItems(unsigned long window, const std::string& name) {
  unsigned long items = 0;
  if (display_) ReadProperty(display_, window, name, nullptr, &items);
  return items;
}

std::vector<long> XScreenForTesting::NumberProperty(unsigned long window, const std::string& name) {
  std::vector<long> numbers;
  if (display_) ReadProperty(display_, window, name, nullptr, nullptr, &numbers);
  return numbers;
}

std::vector<std::string> XScreenForTesting::AtomProperty(unsigned long window, const std::string& name) {
  std::vector<std::string> names;
  // Without a connection the list is empty, so XGetAtomName is never reached with a null display.
  for (long atom : NumberProperty(window, name)) {
    char* text = XGetAtomName(display_, static_cast<Atom>(atom));
    if (!text) continue;
    names.emplace_back(text);
    XFree(text);
  }
  return names;
}

// Searches breadth first, starting with `top` itself, so the match nearest the top wins. If no
// window carries WM_STATE, as when no window manager runs, `top` is returned.
unsigned long XScreenForTesting::ClientOf(unsigned long top) {
  if (!display_) return top;
  std::vector<Window> pending{top};
  while (!pending.empty()) {
    const Window window = pending.front();
    pending.erase(pending.begin());
    if (PropertyItems(window, "WM_STATE") > 0) return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) continue;
    pending.insert(pending.end(), children, children + count);
    if (children) XFree(children);
  }
  return top;
}

unsigned long XScreenForTesting::ActiveWindow() {
  if (!display_) return 0;
  const std::vector<long> active = NumberProperty(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : static_cast<unsigned long>(active.front());
}

void XScreenForTesting::RequestClose(unsigned long client) {
  if (!display_) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = client;
  event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2;  // from a pager or task bar
  // The event goes to the root window with the substructure masks because the window manager
  // listens there; the window to close is named inside the event.
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  Sync();
}

XScreenImage XScreenForTesting::Capture(int x, int y, int width, int height) {
  XScreenImage image;
  if (!display_) return image;
  // XGetImage fails for a rectangle that leaves the screen, so the request is clamped first. On a
  // screen 1280 wide, x 1270 with width 50 becomes width 10. Callers should read the position and
  // size from the image, not assume those they asked for.
  x = std::clamp(x, 0, this->width());
  y = std::clamp(y, 0, this->height());
  width = std::clamp(width, 0, this->width() - x);
  height = std::clamp(height, 0, this->height() - y);
  if (width == 0 || height == 0) return image;
  XImage* shot = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!shot) return image;
  image.x = x;
  image.y = y;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      // Drops whatever lies above the 24 colour bits, so that Count and Pixel compare plain
      // 0xRRGGBB values.
      image.pixels[static_cast<size_t>(py) * width + px] =
          static_cast<std::uint32_t>(XGetPixel(shot, px, py)) & 0xffffffu;
    }
  }
  XDestroyImage(shot);
  return image;
}

std::uint32_t XScreenForTesting::Pixel(int x, int y) {
  const XScreenImage image = Capture(x, y, 1, 1);
  // 0 means black, but also that there was no image, as for a point past the right or bottom edge.
  return image.pixels.empty() ? 0 : image.pixels[0];
}

void XScreenForTesting::MoveTo(int x, int y) {
  if (!display_) return;
  // The last argument of the XTest calls is a delay in milliseconds; CurrentTime is 0, so the
  // event happens at once.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  Sync();
}

void XScreenForTesting::Click(int x, int y, unsigned button) {
  if (!display_) return;
  MoveTo(x, y);
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  Sync();
}

void XScreenForTesting::Press(unsigned button) {
  if (!display_) return;
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  Sync();
}

void XScreenForTesting::Release(unsigned button) {
  if (!display_) return;
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  Sync();
}

void XScreenForTesting::DoubleClick(int x, int y) {
  if (!display_) return;
  MoveTo(x, y);
  // The four events go out with no Sync between them, which keeps the clicks close enough together
  // to count as a double click.
  for (int i = 0; i < 2; ++i) {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  }
  Sync();
}

namespace {

// Finds the key that carries the symbol and holds Shift only when the symbol is on the second
// level and not the first. On a US layout "a" is sent plain, while "A" is sent as Shift down, key
// down, key up, Shift up. A symbol that no key carries is skipped silently. The caller has to
// Sync.
void SendKeySym(Display* display, KeySym symbol) {
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return;
  // A symbol on the key's second level needs Shift.
  const bool shifted =
      XkbKeycodeToKeysym(display, code, 0, 0) != symbol && XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
}

}  // namespace

void XScreenForTesting::PressKey(const std::string& key_name) {
  if (!display_) return;
  const KeySym symbol = XStringToKeysym(key_name.c_str());
  // An unknown key name sends nothing and reports nothing.
  if (symbol != NoSymbol) SendKeySym(display_, symbol);
  Sync();
}

void XScreenForTesting::TypeText(const std::string& text) {
  if (!display_) return;
  for (char c : text) {
    // Printable ASCII characters are their own key symbols.
    SendKeySym(display_, static_cast<KeySym>(static_cast<unsigned char>(c)));
    Sync();
  }
}

void XScreenForTesting::PressKeyAlone(const std::string& key_name) {
  if (!display_) return;
  const KeySym symbol = XStringToKeysym(key_name.c_str());
  const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
  if (code == 0) return;
  // No Shift is added, unlike in SendKeySym: KP_7 usually sits on the second level of its key, and
  // a held Shift would turn round what NumLock selects.
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  Sync();
}

bool XScreenForTesting::NumLock() {
  if (!display_) return false;
  XkbStateRec state{};
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return false;
  // locked_mods holds the toggled state, not whether the key is down. The modifier bit is looked
  // up because the keymap decides which one carries NumLock; if none does, the mask is 0 and the
  // answer is false.
  return (state.locked_mods & XkbKeysymToModifiers(display_, XK_Num_Lock)) != 0;
}

void XScreenForTesting::SetNumLock(bool on) {
  // The key toggles, so pressing it when the state is already right would switch it the wrong way.
  if (!display_ || NumLock() == on) return;
  PressKeyAlone("Num_Lock");
  // The result is dropped: if the state has not changed by the limit, the method still returns,
  // and a caller that depends on it can ask NumLock().
  WaitUntil([&] { return NumLock() == on; });
}

void XScreenForTesting::Sync() {
  // False keeps events already queued on this connection. The round trip covers the server only;
  // whether the tested program has reacted yet has to be awaited with WaitUntil.
  if (display_) XSync(display_, False);
}

}  // namespace kit_testing
