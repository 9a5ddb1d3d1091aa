// IsDialogMessage and the tab and group order of dialog controls.
#include "win32/dialog_message.h"

#include <algorithm>

#include "dialog_navigation.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// The controls of the dialog in tab order: children in z order, the children of a
// WS_EX_CONTROLPARENT child taking its place.
void CollectControlsLocked(const Window* parent, std::vector<HWND>* out) {
  // The caller holds the UI lock. Handles without a window are skipped. A WS_EX_CONTROLPARENT
  // child is not listed itself, and if it is hidden or disabled its whole subtree is left out.
  for (HWND handle : parent->children) {
    const Window* child = FindLocked(handle);
    if (!child) continue;
    if (child->ex_style & WS_EX_CONTROLPARENT) {
      if ((child->style & WS_VISIBLE) && IsEnabledLocked(child)) CollectControlsLocked(child, out);
      continue;
    }
    out->push_back(handle);
  }
}

// Returns a copy and drops the lock on return, so callers can send messages to the controls
// without holding it. A control may therefore vanish before it is used.
std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> controls;
  UiGuard lock(UiLock());
  if (const Window* window = FindLocked(dialog)) CollectControlsLocked(window, &controls);
  return controls;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)); }

bool CanTakeFocus(HWND window) {
  const DWORD style = StyleOf(window);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Steps through `controls` from `start` (cyclically) in the direction given, answering
// the first that `accept` takes, or `start` itself.
template <typename Accept>
HWND Step(const std::vector<HWND>& controls, HWND start, bool previous, Accept accept) {
  if (controls.empty()) return nullptr;
  auto it = std::find(controls.begin(), controls.end(), start);
  const int n = static_cast<int>(controls.size());
  // A start that is not in the list is replaced by the index one step before the wanted end. With
  // three controls, going forward starts at 2 and steps to 0; going back starts at 0 and steps to
  // 2.
  int index = it == controls.end() ? (previous ? 0 : n - 1) : static_cast<int>(it - controls.begin());
  // The last of the n steps comes back to the start, so it is tested after all the others.
  for (int step = 0; step < n; ++step) {
    index = (index + (previous ? n - 1 : 1)) % n;
    if (accept(controls[static_cast<size_t>(index)])) return controls[static_cast<size_t>(index)];
  }
  return start;
}

// The control of `dialog` that holds the focus window (itself or an ancestor).
HWND FocusedControl(HWND dialog, const std::vector<HWND>& controls) {
  HWND focus = GetFocus();
  while (focus && focus != dialog) {
    if (std::find(controls.begin(), controls.end(), focus) != controls.end()) return focus;
    focus = GetParent(focus);
  }
  return nullptr;
}

// A control that reports DLGC_HASSETSEL gets its whole text selected, so typing after a Tab
// replaces it.
void FocusControl(HWND control) {
  SetFocus(control);
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessageW(control, EM_SETSEL, 0, -1);
  }
}

// A disabled button only beeps. If no control has the id the command is still sent, with a null
// handle, so Escape works in a dialog without a Cancel button.
void ClickCommand(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// True means the key is used up. The dialog code of the message's target window comes first: a
// control that wants the key gets it by the normal dispatch.
bool HandleKey(HWND dialog, const MSG& msg, LRESULT code) {
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  switch (msg.wParam) {
    case VK_TAB: {
      if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) return false;
      HWND next = GetNextDlgTabItem(dialog, FocusedControl(dialog, ControlsOf(dialog)), shift);
      if (next) FocusControl(next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) return false;
      HWND focused = FocusedControl(dialog, ControlsOf(dialog));
      if (!focused) return true;
      const bool previous = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
      HWND next = GetNextDlgGroupItem(dialog, focused, previous);
      // In a group with no other usable control the step returns the focused one, and nothing
      // happens.
      if (next && next != focused) {
        SetFocus(next);
        // Radio buttons are clicked as well as focused, so the choice follows the arrow keys.
        if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
          SendMessageW(next, BM_CLICK, 0, 0);
        }
      }
      return true;
    }
    case VK_RETURN: {
      if (code & DLGC_WANTMESSAGE) return false;
      HWND focused = FocusedControl(dialog, ControlsOf(dialog));
      // A focused push button takes Return ahead of the dialog's default button.
      if (focused && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        ClickCommand(dialog, GetDlgCtrlID(focused));
        return true;
      }
      const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
      ClickCommand(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
      return true;
    }
    case VK_ESCAPE:
      if (code & DLGC_WANTMESSAGE) return false;
      ClickCommand(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> controls = ControlsOf(dialog);
  return Step(controls, control, previous != FALSE,
              [](HWND candidate) { return (StyleOf(candidate) & WS_TABSTOP) && CanTakeFocus(candidate); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> controls = ControlsOf(dialog);
  auto it = std::find(controls.begin(), controls.end(), control);
  if (it == controls.end()) return control;
  // The group runs from its WS_GROUP control to the control before the next one.
  auto first = it;
  while (first != controls.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  // Starts behind the control, which may carry WS_GROUP itself and would otherwise end its own
  // group at once. With A and D marked and B and C between them, the group of C is A, B, C, and
  // stepping forward from C wraps to A.
  auto last = std::next(it);
  while (last != controls.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  const std::vector<HWND> group(first, last);
  return Step(group, control, previous != FALSE, CanTakeFocus);
}

namespace win32::internal {

void MoveDialogFocus(HWND dialog, WPARAM wparam, LPARAM lparam) {
  // A nonzero low word means wparam is the control to focus; otherwise wparam only gives the
  // direction, nonzero for backwards.
  if (LOWORD(lparam) != 0) {
    HWND control = reinterpret_cast<HWND>(wparam);
    if (control != nullptr && IsChild(dialog, control)) FocusControl(control);
    return;
  }
  HWND next = GetNextDlgTabItem(dialog, FocusedControl(dialog, ControlsOf(dialog)), wparam != 0);
  if (next != nullptr) FocusControl(next);
}

}  // namespace win32::internal

BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
  if (!msg || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
  const bool key = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
  if (key) {
    const LRESULT code =
        msg->hwnd ? SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    // Tried before TranslateMessage, so a key the dialog uses produces no character message here.
    if (msg->message == WM_KEYDOWN && HandleKey(dialog, *msg, code)) return TRUE;
    // The characters of keys the dialog acted on are not passed on either.
    if (msg->message == WM_CHAR && !(code & (DLGC_WANTMESSAGE | DLGC_WANTCHARS))) {
      const bool navigation =
          (msg->wParam == u'\t' && !(code & DLGC_WANTTAB)) || msg->wParam == u'\r' || msg->wParam == 0x1B;
      if (navigation) return TRUE;
    }
  }
  // TRUE tells the caller the message has been dispatched here, so its loop must not dispatch it
  // again.
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}
