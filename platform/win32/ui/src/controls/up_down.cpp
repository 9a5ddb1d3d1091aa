// "msctls_updown32": arrows that step a position within a range, shown in a buddy window.
#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "foreign_subclass.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/locale.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Steps a position between two limits, and can mirror it as text in a buddy window. Arrow presses,
// repeat timer ticks and arrow keys, including those taken from the buddy by subclassing, all go
// through Step. Step reads the current value, lets the parent veto or alter the change, stores and
// shows the result, then sends a scroll message. With UDS_SETBUDDYINT the buddy's text is the
// source of the value when it is valid, and pos_ is the fallback. The range may run either way, so
// the code sorts the limits before it compares against them.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
LRESULT CALLBACK BuddyProc(HWND buddy, UINT message, WPARAM wparam, LPARAM lparam);

// The buddy's arrow keys reach the up-down through this.
constexpr ForeignSubclass kBuddySubclass{u"TorviUpDownOwner", u"TorviUpDownBuddyProc", &BuddyProc};

class UpDown : public Control {
 public:
  using Control::Control;
  ~UpDown() override { ReleaseBuddy(); }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  bool arrow_keys() const { return (style() & UDS_ARROWKEYS) != 0; }
  // One step up (+1) or down (-1), as an arrow press gives it.
  void Step(int direction, int increment = 1);
  // Called as the buddy is being destroyed. The comparison keeps a newer buddy from being dropped
  // by the end of an older one.
  void ForgetBuddy(HWND buddy) {
    if (buddy_ == buddy) buddy_ = nullptr;
  }

 private:
  bool horizontal() const { return (style() & UDS_HORZ) != 0; }

  // The position, read from the buddy's text when the up-down writes it there.
  int Current(bool* error) const {
    if (error) *error = false;
    if (!buddy_ || !(style() & UDS_SETBUDDYINT)) return pos_;
    WCHAR buffer[64] = {};
    GetWindowTextW(buddy_, buffer, 64);
    std::string digits;
    bool negative = false;
    for (const WCHAR* c = buffer; *c; ++c) {
      // Separators are skipped because ShowInBuddy writes commas itself.
      if (*c == u',' || *c == u' ') continue;
      if (*c == u'-' && digits.empty() && !negative) {
        negative = true;
        continue;
      }
      // Characters beyond ASCII are refused before the narrowing cast, which could otherwise turn
      // them into digits.
      if (*c > 0x7F) return Failed(error);
      digits.push_back(static_cast<char>(*c));
    }
    long long value = 0;
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base_);
    // The whole text has to be used up, since from_chars stops without an error at the first
    // character it can't read. A number too large for long long is reported through problem.
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size()) {
      return Failed(error);
    }
    if (negative) value = -value;
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    if (value < low || value > high) return Failed(error);
    return static_cast<int>(value);
  }

  int Failed(bool* error) const {
    if (error) *error = true;
    return pos_;
  }

  // Takes long long so that a position plus a step near the limits of int can't overflow first.
  // std::clamp needs its bounds in order, hence the min and max.
  int Clamp(long long pos) const {
    return static_cast<int>(std::clamp<long long>(pos, std::min(min_, max_), std::max(min_, max_)));
  }

  void ShowInBuddy() {
    if (!buddy_ || !(style() & UDS_SETBUDDYINT)) return;
    std::string digits;
    // Hexadecimal shows the 32-bit pattern in capitals, without sign or separators: 255 is FF and
    // -1 is FFFFFFFF.
    if (base_ == 16) {
      char buffer[16];
      auto [end, problem] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<unsigned>(pos_), 16);
      (void)problem;
      digits.assign(buffer, end);
      std::transform(digits.begin(), digits.end(), digits.begin(),
                     [](char c) { return static_cast<char>(c >= 'a' ? c - 32 : c); });
    } else {
      // Widening before the negation matters for the lowest int, whose positive counterpart does
      // not fit in an int.
      digits = std::to_string(pos_ < 0 ? -static_cast<long long>(pos_) : pos_);
      if (!(style() & UDS_NOTHOUSANDS)) {
        // Commas go in from the right so that the positions still to come stay valid: 1234567
        // becomes 1234,567 and then 1,234,567. The sign is added afterwards so that it is not
        // counted as a digit.
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
          digits.insert(static_cast<size_t>(i), ",");
        }
      }
      if (pos_ < 0) digits.insert(digits.begin(), '-');
    }
    const std::u16string text(digits.begin(), digits.end());
    SetWindowTextW(buddy_, text.c_str());
  }

  void SetBuddy(HWND buddy) {
    // The old buddy loses its subclass before the new one is taken. A null buddy just ends the
    // pairing.
    ReleaseBuddy();
    buddy_ = buddy;
    if (!buddy_) return;
    Align();
    if (arrow_keys()) kBuddySubclass.Install(buddy_, window());
    ShowInBuddy();
  }

  // Runs at WM_DESTROY and again from the destructor; the second call finds no buddy and does
  // nothing.
  void ReleaseBuddy() {
    if (buddy_) kBuddySubclass.Uninstall(buddy_, window());
    buddy_ = nullptr;
  }

  // UDS_ALIGNLEFT / UDS_ALIGNRIGHT: against the buddy's side, the buddy narrowed by the
  // up-down's width.
  void Align() {
    const DWORD s = style();
    if (!(s & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) || !buddy_) return;
    RECT buddy;
    GetWindowRect(buddy_, &buddy);
    HWND parent_window = GetParent(window());
    POINT corner{buddy.left, buddy.top};
    // GetWindowRect gives screen coordinates, while MoveWindow places a child relative to its
    // parent's client area.
    ScreenToClient(parent_window, &corner);
    const int width = buddy.right - buddy.left;
    const int height = buddy.bottom - buddy.top;
    RECT own;
    GetWindowRect(window(), &own);
    int arrows = own.right - own.left;
    if (arrows <= 0) arrows = GetSystemMetrics(SM_CXVSCROLL);
    // The arrows never take more than the buddy's width, so the width left for it can't go
    // negative. For a buddy 100 wide at x 10 and arrows 16 wide, right alignment gives the buddy
    // 10 to 94 and the arrows 94 to 110.
    arrows = std::min(arrows, width);
    if (s & UDS_ALIGNRIGHT) {
      MoveWindow(buddy_, corner.x, corner.y, width - arrows, height, TRUE);
      MoveWindow(window(), corner.x + width - arrows, corner.y, arrows, height, TRUE);
    } else {
      MoveWindow(buddy_, corner.x + arrows, corner.y, width - arrows, height, TRUE);
      MoveWindow(window(), corner.x, corner.y, arrows, height, TRUE);
    }
  }

  // The increment after the arrow was held for `held_ms`.
  int Increment(UINT held_ms) const {
    int increment = 1;
    // The last entry whose time has passed wins, so the list is expected in rising order of
    // seconds. The default steps by 1, by 5 from 2000 ms and by 20 from 5000 ms. An increment of
    // zero is raised to 1.
    for (const UDACCEL& a : accel_) {
      if (held_ms >= a.nSec * 1000) increment = static_cast<int>(a.nInc);
    }
    return std::max(1, increment);
  }

  // +1 for the up (or right) arrow under the point, -1 for the other one.
  int PartAt(POINT at) const {
    // The split has to match the one in Paint. A height of 21 splits at 10, so y 9 is the up arrow
    // and y 10 the down arrow.
    RECT client;
    GetClientRect(window(), &client);
    if (horizontal()) return at.x >= client.right / 2 ? 1 : -1;
    return at.y < client.bottom / 2 ? 1 : -1;
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    const bool enabled = IsWindowEnabled(window()) != FALSE;
    RECT first = client;
    RECT second = client;
    if (horizontal()) {
      first.right = second.left = client.right / 2;
      DrawArrowButton(dc, first, ArrowDirection::kLeft, pressed_ == -1, enabled);
      DrawArrowButton(dc, second, ArrowDirection::kRight, pressed_ == 1, enabled);
    } else {
      first.bottom = second.top = client.bottom / 2;
      DrawArrowButton(dc, first, ArrowDirection::kUp, pressed_ == 1, enabled);
      DrawArrowButton(dc, second, ArrowDirection::kDown, pressed_ == -1, enabled);
    }
  }

  // The default range runs backward, from 100 to 0, so until a range is set the up arrow lowers
  // the position.
  int min_ = 100;
  int max_ = 0;
  int pos_ = 0;
  int base_ = 10;
  HWND buddy_ = nullptr;
  // 1 or -1 for the arrow held down, 0 for none.
  int pressed_ = 0;
  UINT held_ms_ = 0;
  std::vector<UDACCEL> accel_{{0, 1}, {2, 5}, {5, 20}};
};

void UpDown::Step(int direction, int increment) {
  bool error = false;
  const int current = Current(&error);
  // "Up" moves toward the maximum, whichever way the range runs.
  NMUPDOWN change{};
  change.iPos = current;
  // For a range of 100 to 0, a step up from 50 has a delta of -1 and leads to 49.
  change.iDelta = (max_ >= min_ ? direction : -direction) * increment;
  // A nonzero answer vetoes the step. The handler may also change iDelta, which is why it is read
  // again below, or destroy the control.
  if (Notify(UDN_DELTAPOS, &change.hdr) != 0 || !alive()) return;
  long long next = static_cast<long long>(current) + change.iDelta;
  const int low = std::min(min_, max_);
  const int high = std::max(min_, max_);
  // Wrapping goes to the opposite limit and drops the excess: from 98 in 0 to 100, a step of 5
  // gives 0. Without UDS_WRAP the result is 100.
  if ((style() & UDS_WRAP) && (next < low || next > high)) {
    next = next > high ? low : high;
  }
  pos_ = Clamp(next);
  ShowInBuddy();
  if (HWND to = parent()) {
    // The message has only 16 bits for the position, so 70000 arrives as 4464; UDM_GETPOS32
    // returns the full value.
    SendMessageW(to, horizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos_)),
                 reinterpret_cast<LPARAM>(window()));
  }
}

LRESULT UpDown::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // The previous window in Z order is usually the sibling created just before this one.
      if (style() & UDS_AUTOBUDDY) SetBuddy(GetWindow(window(), GW_HWNDPREV));
      return 0;
    case WM_DESTROY:
      ReleaseBuddy();
      return Default(message, wparam, lparam);
    case UDM_SETRANGE:
      // The maximum is in the low word and the minimum in the high word, both signed 16-bit
      // values.
      max_ = static_cast<SHORT>(LOWORD(lparam));
      min_ = static_cast<SHORT>(HIWORD(lparam));
      pos_ = Clamp(pos_);
      return 0;
    case UDM_GETRANGE:
      return MAKELRESULT(static_cast<WORD>(max_), static_cast<WORD>(min_));
    case UDM_SETRANGE32:
      min_ = static_cast<int>(wparam);
      max_ = static_cast<int>(lparam);
      pos_ = Clamp(pos_);
      return 0;
    case UDM_GETRANGE32:
      if (wparam) *reinterpret_cast<int*>(wparam) = min_;
      if (lparam) *reinterpret_cast<int*>(lparam) = max_;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      // Read before ShowInBuddy overwrites the text the old value may come from.
      const int previous = Current(nullptr);
      pos_ = Clamp(message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lparam)) : static_cast<int>(lparam));
      ShowInBuddy();
      return previous;
    }
    case UDM_GETPOS: {
      bool error = false;
      const int pos = Current(&error);
      return MAKELRESULT(static_cast<WORD>(pos), error ? 1 : 0);
    }
    case UDM_GETPOS32: {
      bool error = false;
      const int pos = Current(&error);
      if (lparam) *reinterpret_cast<BOOL*>(lparam) = error ? TRUE : FALSE;
      return pos;
    }
    case UDM_SETBUDDY: {
      HWND previous = buddy_;
      SetBuddy(reinterpret_cast<HWND>(wparam));
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(buddy_);
    case UDM_SETBASE: {
      // Other bases are refused with 0, which can't be mistaken for a previous base.
      if (wparam != 10 && wparam != 16) return 0;
      const int previous = base_;
      base_ = static_cast<int>(wparam);
      ShowInBuddy();
      return previous;
    }
    case UDM_GETBASE:
      return base_;
    case UDM_SETACCEL: {
      const auto* accel = reinterpret_cast<const UDACCEL*>(lparam);
      // An empty list is refused, so accel_ always has an entry.
      if (!accel || wparam == 0) return FALSE;
      accel_.assign(accel, accel + wparam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* out = reinterpret_cast<UDACCEL*>(lparam);
      const size_t room = wparam ? *reinterpret_cast<WPARAM*>(wparam) : 0;
      if (out) std::copy_n(accel_.begin(), std::min(room, accel_.size()), out);
      return static_cast<LRESULT>(accel_.size());
    }
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and has to step like the first.
    case WM_LBUTTONDBLCLK: {
      if (!IsWindowEnabled(window())) return 0;
      pressed_ = PartAt({static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))});
      held_ms_ = 0;
      // Capture brings the button release here even when the pointer has left the control.
      SetCapture(window());
      Redraw();
      if (buddy_ && GetFocus() != buddy_) SetFocus(buddy_);
      Step(pressed_);
      // Step calls out to the parent, which may have destroyed the control or ended the press, so
      // no timer starts then.
      if (alive() && pressed_) SetTimer(window(), kRepeatTimer, kFirstRepeatMs, nullptr);
      return 0;
    }
    case WM_TIMER:
      if (wparam != kRepeatTimer) return Default(message, wparam, lparam);
      if (!pressed_) {
        KillTimer(window(), kRepeatTimer);
        return 0;
      }
      // The hold time is summed from the timer periods: 500 on the first tick, then 100 more each.
      // The 16th tick reaches 2000 and moves on to the default list's second increment.
      held_ms_ += held_ms_ == 0 ? kFirstRepeatMs : kRepeatMs;
      // Setting the same timer again replaces the long first interval with the short one. It comes
      // before Step because Step may end with the control destroyed.
      SetTimer(window(), kRepeatTimer, kRepeatMs, nullptr);
      Step(pressed_, Increment(held_ms_));
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (!pressed_) return 0;
      // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here. That nested call
      // then returns early, and the parent gets SB_ENDSCROLL once.
      pressed_ = 0;
      KillTimer(window(), kRepeatTimer);
      if (message == WM_LBUTTONUP && GetCapture() == window()) ReleaseCapture();
      Redraw();
      if (HWND to = parent()) {
        SendMessageW(to, horizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(pos_)),
                     reinterpret_cast<LPARAM>(window()));
      }
      return 0;
    case WM_KEYDOWN:
      // For when the control itself has the focus; keys typed in the buddy arrive through
      // BuddyProc.
      if (arrow_keys() && (wparam == VK_UP || wparam == VK_DOWN)) Step(wparam == VK_UP ? 1 : -1);
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

LRESULT CALLBACK BuddyProc(HWND buddy, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* up_down = ControlOf<UpDown>(kBuddySubclass.OwnerOf(buddy));
  if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN) && up_down && up_down->arrow_keys()) {
    up_down->Step(wparam == VK_UP ? 1 : -1);
    // The key stops here, so an edit control as buddy does not also move its caret.
    return 0;
  }
  // The buddy's handle is about to become invalid, so the up-down drops it; the message still goes
  // on to the buddy's own procedure.
  if (message == WM_NCDESTROY && up_down) up_down->ForgetBuddy(buddy);
  return kBuddySubclass.CallPrevious(buddy, message, wparam, lparam);
}

}  // namespace

void RegisterUpDownClass() { RegisterSystemClass(UPDOWN_CLASSW, &ControlProc<UpDown>, 0, nullptr, 0); }

}  // namespace win32::internal
