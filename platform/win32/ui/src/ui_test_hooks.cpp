/*
 * Lets tests act as the user of the window system and look at what came of it. Simulated input is
 * turned into RawInput records in screen coordinates and handed to InjectMouse or InjectKey; those
 * helpers do not pump, so a test calls a pumping function itself to have queued messages
 * dispatched. RecordForSpies offers each message it is given to the live spies, whose shared State
 * holds the filter and the list that the test reads back. The image functions paint the window
 * tree first and then copy the window's part out of its surface.
 */
#include "win32/ui_test_hooks.h"

#include <QtGui/QImage>

#include <algorithm>
#include <mutex>

#include "base/logging.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "dc_surface.h"
#include "input_injection.h"
#include "input_keys.h"
#include "message_delivery.h"
#include "qt_ui.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window_position.h"
#include "window_paint_state.h"
#include "window_state.h"

namespace win32 {

// Shared between the spy and the list of live spies, so a RecordForSpies call that already copied
// the list can finish after the spy is destroyed. The lock guards the filter and the messages; the
// other two fields are set before the state is listed and then only read. A null window watches
// every window.
struct MessageSpyForTesting::State {
  HWND window;
  bool include_descendants;
  mutable std::mutex lock;
  std::function<bool(const SpiedMessage&)> keep;
  std::vector<SpiedMessage> messages;
};

namespace {

// The live spies; the count lets message delivery skip the lock when there are none.
std::mutex g_spies_lock;
// Never freed, so it still exists while static objects are destroyed at exit. Callers hold
// g_spies_lock as long as they use the reference.
std::vector<std::shared_ptr<MessageSpyForTesting::State>>& Spies() {
  static auto* spies = new std::vector<std::shared_ptr<MessageSpyForTesting::State>>;
  return *spies;
}
std::atomic<int> g_spy_count{0};

// A paint loop that never settles (a WM_PAINT handler that does not validate) would keep a
// pump busy for ever; give up after this many messages.
constexpr int kMaxPumpedMessages = 100000;

// The cheap answers come first, and the UI lock is taken only to walk from a window to its
// ancestors. A window that can no longer be found counts as no descendant.
bool Watches(const MessageSpyForTesting::State& spy, HWND window) {
  if (!spy.window) return true;
  if (window == spy.window) return true;
  if (!spy.include_descendants || !window) return false;
  internal::UiGuard lock(internal::UiLock());
  const internal::Window* ancestor = internal::FindLocked(spy.window);
  const internal::Window* found = internal::FindLocked(window);
  return ancestor && found && internal::IsDescendantLocked(ancestor, found);
}

POINT ToScreen(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

// The caller says whether a press is the second of a double click.
void Mouse(internal::RawInput::Kind kind, POINT screen, UINT key = VK_LBUTTON, bool double_click = false) {
  internal::RawInput input;
  input.kind = kind;
  input.screen = screen;
  input.key = key;
  input.double_click = double_click;
  internal::InjectMouse(std::move(input));
}

UINT KeyOf(MouseButtonForTesting button) {
  switch (button) {
    case MouseButtonForTesting::kRight:
      return VK_RBUTTON;
    case MouseButtonForTesting::kMiddle:
      return VK_MBUTTON;
    default:
      return VK_LBUTTON;
  }
}

void Key(internal::RawInput::Kind kind, UINT key, std::u16string text = {}) {
  internal::RawInput input;
  input.kind = kind;
  input.key = key;
  input.text = std::move(text);
  internal::InjectKey(std::move(input));
}

// Dispatches until the queue is empty and returns how many messages were handled; a quit message
// ends the round and is not counted.
int PumpMessages() {
  int count = 0;
  MSG msg;
  while (count < kMaxPumpedMessages && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Left for the loop it was meant for.
      PostQuitMessage(static_cast<int>(msg.wParam));
      // Has to leave the loop here: going on would fetch the quit message just posted over and
      // over.
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    ++count;
  }
  if (count >= kMaxPumpedMessages) LOG(ERROR) << "the queue does not settle; pumping stopped";
  return count;
}

}  // namespace

namespace internal {

void RecordForSpies(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool posted) {
  if (g_spy_count.load(std::memory_order_relaxed) == 0) return;
  std::vector<std::shared_ptr<MessageSpyForTesting::State>> spies;
  {
    std::lock_guard guard(g_spies_lock);
    // Copied so that g_spies_lock is free while filters run; a filter that creates or destroys a
    // spy needs that lock itself.
    spies = Spies();
  }
  // lparam is kept as a plain value, so a pointer in it may no longer be valid when the test reads
  // the entry.
  const SpiedMessage entry{window, message, wparam, lparam, posted};
  for (const auto& spy : spies) {
    if (!Watches(*spy, window)) continue;
    std::function<bool(const SpiedMessage&)> keep;
    {
      std::lock_guard guard(spy->lock);
      // The filter is called on a copy with the spy's lock released, so it may itself read the
      // spy's messages or set another filter without a deadlock.
      keep = spy->keep;
    }
    if (keep && !keep(entry)) continue;
    std::lock_guard guard(spy->lock);
    spy->messages.push_back(entry);
  }
}

}  // namespace internal

MessageSpyForTesting::MessageSpyForTesting(HWND window, bool include_descendants) : state_(std::make_shared<State>()) {
  // The state is filled in before it joins the list, because from then on other threads may read
  // it without a lock on these fields.
  state_->window = window;
  state_->include_descendants = include_descendants;
  std::lock_guard guard(g_spies_lock);
  Spies().push_back(state_);
  g_spy_count.fetch_add(1);
}

MessageSpyForTesting::~MessageSpyForTesting() {
  std::lock_guard guard(g_spies_lock);
  // Ends recording for calls that start later; one that has already copied the list may still add
  // to the state, which its copy keeps alive.
  std::erase(Spies(), state_);
  g_spy_count.fetch_sub(1);
}

// Applies to messages recorded from now on and leaves those already kept. An empty function keeps
// everything.
void MessageSpyForTesting::SetFilter(std::function<bool(const SpiedMessage&)> keep) {
  std::lock_guard guard(state_->lock);
  state_->keep = std::move(keep);
}

// Replaces any filter set before. An empty list matches nothing, so no message is kept.
void MessageSpyForTesting::KeepOnly(std::vector<UINT> messages) {
  SetFilter([messages = std::move(messages)](const SpiedMessage& m) {
    return std::find(messages.begin(), messages.end(), m.message) != messages.end();
  });
}

std::vector<SpiedMessage> MessageSpyForTesting::messages() const {
  std::lock_guard guard(state_->lock);
  return state_->messages;
}

// A null window returns the ids of all recorded messages, in the order they were recorded.
std::vector<UINT> MessageSpyForTesting::ids(HWND window) const {
  std::vector<UINT> result;
  std::lock_guard guard(state_->lock);
  for (const SpiedMessage& m : state_->messages) {
    if (!window || m.hwnd == window) result.push_back(m.message);
  }
  return result;
}

std::string MessageSpyForTesting::Trace() const {
  std::string trace;
  // Works on the copy from messages(), so the lock is not held while the names are looked up.
  for (const SpiedMessage& m : messages()) {
    if (!trace.empty()) trace += ", ";
    trace += MessageNameForTesting(m.message);
  }
  return trace;
}

void MessageSpyForTesting::Clear() {
  std::lock_guard guard(state_->lock);
  state_->messages.clear();
}

void MouseMoveForTesting(HWND window, POINT client_point) {
  MouseMoveAtScreenForTesting(ToScreen(window, client_point));
}

void MouseMoveAtScreenForTesting(POINT screen_point) { Mouse(internal::RawInput::Kind::kMouseMove, screen_point); }

void MouseDownForTesting(HWND window, POINT client_point, MouseButtonForTesting button) {
  Mouse(internal::RawInput::Kind::kMouseDown, ToScreen(window, client_point), KeyOf(button));
}

void MouseUpForTesting(HWND window, POINT client_point, MouseButtonForTesting button) {
  Mouse(internal::RawInput::Kind::kMouseUp, ToScreen(window, client_point), KeyOf(button));
}

void ClickAtScreenForTesting(POINT screen_point, MouseButtonForTesting button) {
  // The pointer is moved first, so the press comes where the pointer already is.
  Mouse(internal::RawInput::Kind::kMouseMove, screen_point);
  Mouse(internal::RawInput::Kind::kMouseDown, screen_point, KeyOf(button));
  Mouse(internal::RawInput::Kind::kMouseUp, screen_point, KeyOf(button));
}

void ClickForTesting(HWND window, POINT client_point, MouseButtonForTesting button) {
  ClickAtScreenForTesting(ToScreen(window, client_point), button);
}

void DoubleClickForTesting(HWND window, POINT client_point) {
  const POINT screen = ToScreen(window, client_point);
  // The full sequence is move, down, up, down marked as double, up, so the window sees an ordinary
  // click before the double one.
  ClickAtScreenForTesting(screen, MouseButtonForTesting::kLeft);
  Mouse(internal::RawInput::Kind::kMouseDown, screen, VK_LBUTTON, true);
  Mouse(internal::RawInput::Kind::kMouseUp, screen, VK_LBUTTON);
}

void DragForTesting(HWND window, POINT from, POINT to, int steps) {
  const POINT start = ToScreen(window, from);
  const POINT end = ToScreen(window, to);
  Mouse(internal::RawInput::Kind::kMouseMove, start);
  Mouse(internal::RawInput::Kind::kMouseDown, start);
  // At least one step, which also keeps the division below away from zero.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing spreads the rounding: from 0 to 10 in 4 steps the pointer visits
    // 2, 5, 7 and 10. The last step always lands exactly on the end.
    const POINT at{start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps};
    Mouse(internal::RawInput::Kind::kMouseMove, at);
  }
  Mouse(internal::RawInput::Kind::kMouseUp, end);
}

// The delta is passed on as given; one notch of a usual wheel is 120.
void WheelForTesting(HWND window, POINT client_point, int delta) {
  const POINT screen = ToScreen(window, client_point);
  Mouse(internal::RawInput::Kind::kMouseMove, screen);
  internal::RawInput input;
  input.kind = internal::RawInput::Kind::kWheel;
  input.screen = screen;
  input.wheel_delta = delta;
  internal::InjectMouse(std::move(input));
}

void KeyDownForTesting(UINT virtual_key) { Key(internal::RawInput::Kind::kKeyDown, virtual_key); }

void KeyUpForTesting(UINT virtual_key) { Key(internal::RawInput::Kind::kKeyUp, virtual_key); }

void KeyPressForTesting(UINT virtual_key) {
  KeyDownForTesting(virtual_key);
  KeyUpForTesting(virtual_key);
}

void TypeTextForTesting(std::u16string_view text) {
  for (char16_t c : text) {
    UINT key = 0;
    bool shift = false;
    if (!internal::KeyOfCharacter(c, &key, &shift)) {
      // A character without a key of its own travels as the text of a VK_PACKET press.
      Key(internal::RawInput::Kind::kKeyDown, VK_PACKET, std::u16string(1, c));
      Key(internal::RawInput::Kind::kKeyUp, VK_PACKET);
      continue;
    }
    // Shift is pressed only if it is not already down, and released only if it was pressed here,
    // so a Shift held by the test stays held.
    const bool press_shift = shift && !(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    if (press_shift) KeyDownForTesting(VK_SHIFT);
    // The Enter key produces a carriage return, so a line feed in the text is sent as one.
    Key(internal::RawInput::Kind::kKeyDown, key, std::u16string(1, c == u'\n' ? u'\r' : c));
    Key(internal::RawInput::Kind::kKeyUp, key);
    if (press_shift) KeyUpForTesting(VK_SHIFT);
  }
}

int PumpUntilIdleForTesting() {
  int total = 0;
  for (;;) {
    int round = PumpMessages();
    base::MessageLoop* loop = base::MessageLoop::current();
    // Only a loop that is not running is run here. Its tasks may post messages, so the queue is
    // pumped again and those count towards the round.
    if (loop && !loop->is_running()) {
      base::RunLoop().RunUntilIdle();
      round += PumpMessages();
    }
    total += round;
    // A round that handled no message means idle. The limit ends the wait when every round brings
    // new messages.
    if (round == 0 || total >= kMaxPumpedMessages) return total;
  }
}

int SyncWithDisplayForTesting() {
  int total = PumpUntilIdleForTesting();
  // Twice: what the events of the first bring is drawn (a window the server has just
  // exposed), and the second has the server handle that too.
  for (int i = 0; i < 2; ++i) {
    internal::SyncQtWithDisplay();
    total += PumpUntilIdleForTesting();
  }
  return total;
}

COLORREF WindowImageForTesting::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Pixels are stored row by row as 0xAARRGGBB, while a COLORREF has red in the lowest byte:
  // 0xFF112233 becomes 0x00332211, and alpha is dropped.
  const uint32_t argb = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

namespace {

QImage RenderToQImage(HWND window) {
  // Painted first, so the copy shows the current state and not what was last drawn. The area
  // returned with the surface cuts out this window's part.
  internal::PaintTreeNow(window, true, true);
  RECT area{};
  std::shared_ptr<QImage> surface = internal::SurfaceForWindow(window, &area);
  if (!surface) return QImage();
  return surface->copy(area.left, area.top, area.right - area.left, area.bottom - area.top)
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

WindowImageForTesting RenderWindowToImageForTesting(HWND window) {
  const QImage image = RenderToQImage(window);
  WindowImageForTesting result;
  // A window without a surface gives the result as it was constructed, with no pixels.
  if (image.isNull()) return result;
  result.width = image.width();
  result.height = image.height();
  result.pixels.reserve(static_cast<size_t>(result.width) * static_cast<size_t>(result.height));
  for (int y = 0; y < image.height(); ++y) {
    // Taken one scan line at a time, so the result is packed to exactly width pixels a row
    // whatever the image's line length in memory.
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    result.pixels.insert(result.pixels.end(), row, row + image.width());
  }
  return result;
}

bool RenderWindowToPngForTesting(HWND window, const std::string& path) {
  const QImage image = RenderToQImage(window);
  // False both when there is nothing to render and when the file cannot be written.
  return !image.isNull() && internal::SavePng(image, path);
}

int FlashCountForTesting(HWND window) {
  internal::UiGuard lock(internal::UiLock());
  internal::Window* found = internal::FindLocked(window);
  // 0 also stands for a window that does not exist, so it alone does not prove that a live window
  // never flashed.
  return found ? found->flash_count : 0;
}

// The count belongs to the shared UI state and not to a window, so a test can compare the values
// before and after an action.
int MessageBeepCountForTesting() {
  internal::UiGuard lock(internal::UiLock());
  return internal::StateLocked().beep_count;
}

}  // namespace win32
