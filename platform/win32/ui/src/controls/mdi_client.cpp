// The MDI client class and the default procedures of MDI frames and children.
#include <algorithm>
#include <vector>

#include "control.h"
#include "win32/input.h"
#include "win32/mdi.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Manages the document windows inside an MDI frame: the client window creates them, tracks which
// one is active, and moves activation, focus and maximised state between them. Its state follows
// what the child windows report, so a child's window procedure has to pass unhandled messages to
// DefMDIChildProcW; that is how a focus change reaches Activate and a destruction reaches
// ChildGone. DefFrameProcW keeps the client filling the frame and turns menu commands into
// activations. Tiling, cascading and stepping ask the window system for the z order, while the
// client's own list serves to hand out ids.
constexpr int kCascadeStep = 24;

// CreateChild sets this extended style, which tells documents apart from other windows placed in
// the client.
bool IsMdiChild(HWND window) {
  return window != nullptr && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
}

// Only a child with a maximise box takes a maximised child's place maximised; one without
// keeps its own size, and the maximised one is restored under it instead.
bool TakesMaximisedPlace(HWND child) { return (GetWindowLongW(child, GWL_STYLE) & WS_MAXIMIZEBOX) != 0; }

class MdiClient : public Control {
 public:
  explicit MdiClient(HWND window) : Control(window) {}

  bool DrawsItself() const override { return false; }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_CREATE:
        return OnCreate(reinterpret_cast<const CREATESTRUCTW*>(lparam));
      case WM_MDICREATE:
        return reinterpret_cast<LRESULT>(CreateChild(*reinterpret_cast<const MDICREATESTRUCTW*>(lparam)));
      case WM_MDIDESTROY:
        DestroyChild(reinterpret_cast<HWND>(wparam));
        return 0;
      case WM_MDIACTIVATE:
        Activate(reinterpret_cast<HWND>(wparam));
        return 0;
      case WM_MDIGETACTIVE:
        // The caller may pass a BOOL to learn whether the active child is maximised; null skips
        // it.
        if (lparam != 0) {
          *reinterpret_cast<BOOL*>(lparam) = active_ != nullptr && IsZoomed(active_);
        }
        return reinterpret_cast<LRESULT>(active_);
      case WM_MDINEXT:
        Next(reinterpret_cast<HWND>(wparam), lparam != 0);
        return 0;
      case WM_MDIMAXIMIZE:
        ShowWindow(reinterpret_cast<HWND>(wparam), SW_MAXIMIZE);
        return 0;
      case WM_MDIRESTORE:
        ShowWindow(reinterpret_cast<HWND>(wparam), SW_RESTORE);
        return 0;
      case WM_MDITILE:
        return TileWindows(window(), static_cast<UINT>(wparam), nullptr, 0, nullptr);
      case WM_MDICASCADE:
        return CascadeWindows(window(), 0, nullptr, 0, nullptr);
      case WM_MDIICONARRANGE:
        return 0;
      case WM_MDISETMENU:
        return SetFrameMenu(reinterpret_cast<HMENU>(wparam), reinterpret_cast<HMENU>(lparam));
      case WM_MDIREFRESHMENU:
        return reinterpret_cast<LRESULT>(frame_menu_);
      case WM_SIZE: {
        // The default handling comes first; the maximised children are then fitted to the new
        // client area.
        const LRESULT result = Default(message, wparam, lparam);
        RefitMaximised();
        return result;
      }
      case WM_DESTROY:
        // The children go next; none of them is to be activated on the way.
        closing_ = true;
        return Default(message, wparam, lparam);
      default:
        return Default(message, wparam, lparam);
    }
  }

  // Called by DefMDIChildProc when a child goes, however it was destroyed: the child
  // hears that it lost the activation and the next one takes it.
  void ChildGone(HWND child) {
    // Leaving the list also frees the child's id for FreeId. When an inactive child goes, nothing
    // else changes.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (active_ != child) return;
    if (closing_) {
      active_ = nullptr;
      return;
    }
    // The child is still a window while its WM_DESTROY runs, so its place in the z order can be
    // found. When it is the only one, NextInZOrder returns the child itself, which becomes null
    // below.
    HWND next = NextInZOrder(child, false);
    // Tells Activate not to restore and show the old child, which is on its way out.
    dying_ = child;
    Activate(next != child ? next : nullptr);
    dying_ = nullptr;
  }

  HWND active() const { return active_; }
  UINT first_id() const { return first_id_; }

  // Moves the activation to `child`; null only takes it away from the old one. The messages and
  // focus changes sent from here can lead back into this method, so the order of the steps
  // matters.
  void Activate(HWND child) {
    if (child != nullptr && !IsMdiChild(child)) return;
    if (child == active_) {
      // Activating the active child merely raises it; no messages are sent and the focus stays.
      if (child != nullptr) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return;
    }
    HWND old = active_;
    // Read before any message goes out, since a handler could change the old child's state or
    // destroy it.
    const bool was_maximised = old != nullptr && IsWindow(old) && IsZoomed(old);
    // Set before the messages, so that handlers asking for the active child see the new one, and a
    // nested call for the same child ends in the early return above.
    active_ = child;
    if (old != nullptr && IsWindow(old)) {
      SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
      // Both children get the same pair: `wparam` is the one losing the activation, `lparam` the
      // one gaining it.
      SendMessageW(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    }
    if (child == nullptr) return;
    // One child at a time is maximised: the one left behind is restored under the new one,
    // without taking the activation back (also when the new one came maximised itself).
    if (was_maximised && IsWindowVisible(child)) {
      if (!IsZoomed(child) && TakesMaximisedPlace(child)) ShowWindow(child, SW_MAXIMIZE);
      // SW_SHOWNOACTIVATE puts the old child back to its normal size without activating it.
      if (old != dying_) ShowWindow(old, SW_SHOWNOACTIVATE);
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(child, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    HWND focus = GetFocus();
    // The focus stays put if it is already in the child, for instance in one of its controls. The
    // test of `active_` covers a handler above that activated yet another child.
    if (active_ == child && focus != child && !IsChild(child, focus)) SetFocus(child);
  }

  // The MDI children in z order, the topmost first.
  std::vector<HWND> ChildrenInZOrder() const {
    std::vector<HWND> result;
    // GW_CHILD yields the topmost child and GW_HWNDNEXT the one below, which gives the order
    // without sorting.
    for (HWND kid = GetWindow(window(), GW_CHILD); kid != nullptr; kid = GetWindow(kid, GW_HWNDNEXT)) {
      if (IsMdiChild(kid)) result.push_back(kid);
    }
    return result;
  }

 private:
  LRESULT OnCreate(const CREATESTRUCTW* create) {
    // The bars of WS_HSCROLL and WS_VSCROLL show only when children reach past the area.
    ShowScrollBar(window(), SB_BOTH, FALSE);
    // Without creation parameters the first id stays 0xFF00 and there is no window menu.
    if (create != nullptr && create->lpCreateParams != nullptr) {
      const auto* params = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams);
      first_id_ = params->idFirstChild;
      window_menu_ = static_cast<HMENU>(params->hWindowMenu);
    }
    return 0;
  }

  UINT FreeId() const {
    // Takes the lowest id not in use: with 0xFF00 and 0xFF02 taken the result is 0xFF01. The loop
    // ends because `children_` is finite.
    for (UINT id = first_id_;; ++id) {
      const bool taken = std::any_of(children_.begin(), children_.end(),
                                     [&](HWND kid) { return static_cast<UINT>(GetDlgCtrlID(kid)) == id; });
      if (!taken) return id;
    }
  }

  HWND CreateChild(const MDICREATESTRUCTW& create) {
    RECT client{};
    GetClientRect(window(), &client);
    // Children overlap, so each must clip its siblings or it would draw over those above it.
    DWORD style = create.style | WS_CHILD | WS_CLIPSIBLINGS;
    // Unless the client has MDIS_ALLCHILDSTYLES, each child gets the full set of caption, border
    // and buttons, whatever the caller asked for.
    if ((GetWindowLongW(window(), GWL_STYLE) & MDIS_ALLCHILDSTYLES) == 0) {
      style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    }
    int x = create.x;
    int y = create.y;
    int cx = create.cx;
    int cy = create.cy;
    if (x == CW_USEDEFAULT) {
      // Default positions go 0, 24, 48 and so on to 168, and the ninth child starts at 0 again.
      // The caller's y is replaced as well.
      const int step = (cascade_++ % 8) * kCascadeStep;
      x = y = step;
    }
    if (cx == CW_USEDEFAULT) {
      // Three quarters of the client area: 800 by 600 gives 600 by 450. The caller's height is
      // ignored along with the default width.
      cx = client.right * 3 / 4;
      cy = client.bottom * 3 / 4;
    }
    // A new child is maximised when it asks for it, or when the active one is maximised and the
    // new one has a maximise box.
    const bool maximise =
        (style & WS_MAXIMIZE) != 0 || (active_ != nullptr && IsZoomed(active_) && (style & WS_MAXIMIZEBOX) != 0);
    // The window is created at its ordinary size and maximised afterwards with ShowWindow.
    style &= ~WS_MAXIMIZE;
    // The id travels in the menu parameter, as for any child window. The whole MDICREATESTRUCT
    // becomes the creation parameter, where the child finds the caller's `lParam`.
    HWND child = CreateWindowExW(WS_EX_MDICHILD, create.szClass, create.szTitle, style, x, y, cx, cy, window(),
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(FreeId())),
                                 static_cast<HINSTANCE>(create.hOwner), const_cast<MDICREATESTRUCTW*>(&create));
    if (child == nullptr) return nullptr;
    children_.push_back(child);
    // A hidden child waits for whoever shows it to activate it.
    if ((style & WS_VISIBLE) == 0) return child;
    // Done before Activate, which then finds the child maximised already and only has to restore
    // the old one.
    if (maximise) ShowWindow(child, SW_MAXIMIZE);
    Activate(child);
    return child;
  }

  void DestroyChild(HWND child) {
    // The handle comes from a message, so windows that are not documents of this client are
    // ignored.
    if (!IsMdiChild(child) || GetParent(child) != window()) return;
    DestroyWindow(child);
  }

  // The child after `from` (or before it) in z order, wrapping; `from` itself when it is
  // the only one, null when there is none.
  HWND NextInZOrder(HWND from, bool previous) const {
    std::vector<HWND> order = ChildrenInZOrder();
    // Hidden siblings are skipped, but `from` stays even when hidden, because its position is the
    // starting point.
    order.erase(
        std::remove_if(order.begin(), order.end(), [&](HWND kid) { return kid != from && !IsWindowVisible(kid); }),
        order.end());
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) return previous ? order.back() : order.front();
    if (previous) return it == order.begin() ? order.back() : *(it - 1);
    // With A, B, C from top to bottom, the one after C is A, and the one before A is C.
    return (it + 1) == order.end() ? order.front() : *(it + 1);
  }

  void Next(HWND from, bool previous) {
    if (from == nullptr) from = active_;
    if (from == nullptr) return;
    // Forward takes the one below; backward the bottom one, which the forward steps left there.
    HWND target = NextInZOrder(from, false);
    // With A on top of B and C, a forward step activates B and sends A down, giving B, C, A.
    // Stepping backward then takes A from the bottom and restores A, B, C.
    if (previous) {
      const std::vector<HWND> order = ChildrenInZOrder();
      target = order.empty() ? nullptr : order.back();
    }
    if (target == nullptr || target == from) return;
    Activate(target);
    // Cycling forward sends the one left behind to the bottom, so the next step reaches
    // the others before it.
    if (!previous) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  LRESULT SetFrameMenu(HMENU frame_menu, HMENU window_menu) {
    // The previous frame menu is returned, so the caller can put it back later. A null argument
    // leaves the corresponding menu as it is.
    HMENU old = frame_menu_;
    if (frame_menu != nullptr) {
      frame_menu_ = frame_menu;
      if (HWND frame = GetParent(window())) SetMenu(frame, frame_menu);
    }
    if (window_menu != nullptr) window_menu_ = window_menu;
    return reinterpret_cast<LRESULT>(old);
  }

  void RefitMaximised() {
    // The loop runs over a copy of the order, so ShowWindow may change the real one meanwhile.
    for (HWND kid : ChildrenInZOrder()) {
      if (IsZoomed(kid) && IsWindowVisible(kid)) ShowWindow(kid, SW_MAXIMIZE);
    }
  }

  UINT first_id_ = 0xFF00;
  HMENU window_menu_ = nullptr;
  HMENU frame_menu_ = nullptr;
  HWND active_ = nullptr;
  // Counts the children placed by default; only its remainder by 8 is used.
  int cascade_ = 0;
  bool closing_ = false;
  // The child whose WM_DESTROY is running.
  HWND dying_ = nullptr;
  // Visible and hidden children in order of creation. A child is added after its window was
  // created and removed during its WM_DESTROY.
  std::vector<HWND> children_;
};

MdiClient* ClientOf(HWND child) { return child != nullptr ? ControlOf<MdiClient>(GetParent(child)) : nullptr; }

bool RegisterMdiClientClass() {
  // A system colour index plus one stands for a brush in a window class, so the empty area gets
  // the workspace colour.
  RegisterSystemClass(MDICLIENTW, &ControlProc<MdiClient>, 0, nullptr, COLOR_APPWORKSPACE + 1);
  return true;
}

// The class is registered by initialising this constant, during static initialisation.
const bool g_mdi_client_registered = RegisterMdiClientClass();

}  // namespace
}  // namespace win32::internal

using win32::internal::ClientOf;
using win32::internal::MdiClient;

LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* mdi = client != nullptr ? win32::internal::ControlOf<MdiClient>(client) : nullptr;
  if (mdi != nullptr) {
    switch (message) {
      case WM_SIZE: {
        RECT area{};
        GetClientRect(frame, &area);
        // The client always fills the frame's client area. Its own WM_SIZE then refits a maximised
        // child.
        MoveWindow(client, 0, 0, area.right, area.bottom, TRUE);
        return 0;
      }
      case WM_SETFOCUS:
        // A frame that gets the focus passes it on to the active child, or to the client when
        // there is none.
        SetFocus(mdi->active() != nullptr ? mdi->active() : client);
        return 0;
      case WM_COMMAND: {
        const UINT id = LOWORD(wparam);
        // A zero `lparam` means a menu or accelerator, not a control. With 0xFF00 as the first id,
        // command 0xFF02 activates the child with that id; an id no child has falls through to the
        // default handling.
        if (lparam == 0 && id >= mdi->first_id()) {
          for (HWND kid : mdi->ChildrenInZOrder()) {
            if (static_cast<UINT>(GetDlgCtrlID(kid)) == id) {
              mdi->Activate(kid);
              return 0;
            }
          }
        }
        break;
      }
      default:
        break;
    }
  }
  return DefWindowProcW(frame, message, wparam, lparam);
}

LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
  MdiClient* client = ClientOf(child);
  // A window whose parent is not an MDI client is treated as an ordinary one.
  if (client == nullptr) return DefWindowProcW(child, message, wparam, lparam);
  switch (message) {
    case WM_MOUSEACTIVATE:
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
      // A click or a focus change in a child makes it the active one. The message still goes on to
      // DefWindowProcW. The test avoids raising a child that is active already.
      if (client->active() != child) client->Activate(child);
      break;
    case WM_CLOSE:
      // The client does the destroying, so closing takes the same path as a WM_MDIDESTROY sent by
      // the program.
      SendMessageW(GetParent(child), WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command itself, so they are masked off before
      // comparing.
      switch (wparam & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
          SendMessageW(GetParent(child), WM_MDINEXT, reinterpret_cast<WPARAM>(child),
                       (wparam & 0xFFF0) == SC_PREVWINDOW);
          return 0;
        default:
          break;
      }
      break;
    case WM_DESTROY:
      // Called while the handle is still valid, so that the client can find the neighbour that
      // takes over.
      client->ChildGone(child);
      break;
    default:
      break;
  }
  return DefWindowProcW(child, message, wparam, lparam);
}

HWND CreateMDIWindowW(LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM lparam) {
  MDICREATESTRUCTW create{class_name, window_name, instance, x, y, width, height, style, lparam};
  // Sent, not posted, so `create` may live on the stack, and the reply is the new window or null.
  return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

// Belongs in the message loop before TranslateMessage; TRUE means that the key was used and the
// message must not be dispatched.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
  auto* mdi = win32::internal::ControlOf<MdiClient>(client);
  if (mdi == nullptr || msg == nullptr || msg->message != WM_KEYDOWN) return FALSE;
  if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || mdi->active() == nullptr) return FALSE;
  if (msg->wParam == VK_F4) {
    // Goes through the system command, so the child gets its WM_CLOSE and may decline to close.
    SendMessageW(mdi->active(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return TRUE;
  }
  if (msg->wParam == VK_F6) {
    const bool previous = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(mdi->active()), previous);
    return TRUE;
  }
  return FALSE;
}

// The two unnamed parameters, a count and an array of windows, are ignored: the visible MDI
// children are arranged. The result is their number.
WORD TileWindows(HWND client, UINT how, const RECT* rect, UINT, const HWND*) {
  auto* mdi = win32::internal::ControlOf<MdiClient>(client);
  if (mdi == nullptr) return 0;
  std::vector<HWND> kids = mdi->ChildrenInZOrder();
  kids.erase(std::remove_if(kids.begin(), kids.end(), [](HWND kid) { return !IsWindowVisible(kid); }), kids.end());
  if (kids.empty()) return 0;
  RECT area{};
  if (rect != nullptr) {
    area = *rect;
  } else {
    GetClientRect(client, &area);
  }
  const int count = static_cast<int>(kids.size());
  // MDITILE_HORIZONTAL stacks the children from top to bottom at full width; otherwise they stand
  // in columns.
  const bool side_by_side = (how & MDITILE_HORIZONTAL) == 0;
  const int span = side_by_side ? (area.right - area.left) : (area.bottom - area.top);
  for (int i = 0; i < count; ++i) {
    // A maximised or minimised window has to be restored before it can take a place in the tiling.
    if (IsZoomed(kids[i]) || IsIconic(kids[i])) ShowWindow(kids[i], SW_RESTORE);
    // Both edges come from the same formula, so the tiles meet without gaps and the rounding is
    // spread: a span of 100 for 3 children gives 0 to 33, 33 to 66 and 66 to 100.
    const int from = span * i / count;
    const int to = span * (i + 1) / count;
    if (side_by_side) {
      MoveWindow(kids[i], area.left + from, area.top, to - from, area.bottom - area.top, TRUE);
    } else {
      MoveWindow(kids[i], area.left, area.top + from, area.right - area.left, to - from, TRUE);
    }
  }
  return static_cast<WORD>(count);
}

WORD CascadeWindows(HWND client, UINT, const RECT* rect, UINT, const HWND*) {
  auto* mdi = win32::internal::ControlOf<MdiClient>(client);
  if (mdi == nullptr) return 0;
  std::vector<HWND> kids = mdi->ChildrenInZOrder();
  // Starting with the bottom child gives those above it a larger offset, so the captions of the
  // lower ones remain in view.
  std::reverse(kids.begin(), kids.end());
  RECT area{};
  if (rect != nullptr) {
    area = *rect;
  } else {
    GetClientRect(client, &area);
  }
  WORD arranged = 0;
  for (HWND kid : kids) {
    if (!IsWindowVisible(kid)) continue;
    if (IsZoomed(kid) || IsIconic(kid)) ShowWindow(kid, SW_RESTORE);
    // Hidden children take no step, since `arranged` counts only those placed. After eight steps
    // the cascade begins again at the corner.
    const int step = (arranged % 8) * win32::internal::kCascadeStep;
    MoveWindow(kid, area.left + step, area.top + step, (area.right - area.left) * 3 / 4,
               (area.bottom - area.top) * 3 / 4, TRUE);
    ++arranged;
  }
  return arranged;
}
