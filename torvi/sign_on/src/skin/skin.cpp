// The skin's list of skinned windows, its window procedure and its message filter. The
// drawers are in skin_draw.cpp.
#include "skin/skin.h"

#include <cstdlib>
#include <cwctype>

#include "config_store/support_feature_base.h"
#include "skin/skin_draw.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/hook.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/thread.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace sign_on {
namespace {

// One skinned window. AttachSkin allocates the node and links it in, DetachSkin unlinks and frees
// it, and the list owns it in between. No lock guards the list, so attaching, detaching and
// message handling must stay on the thread of the windows.
struct SkinNode {
  SkinNode* next;
  HWND window;
  int kind;
  unsigned state;
  // The procedure that the window had before SkinWndProc replaced it; it gets the passed-on
  // messages and is put back on detaching.
  WNDPROC own_procedure;
};

// Newest first.
SkinNode* g_nodes = nullptr;
// Null while automatic skinning of new windows is off.
HHOOK g_hook = nullptr;
// When not empty, it takes the place of the resource folder in SignOnPicturePath.
std::u16string g_test_picture_folder;

// The action bits of the filter; the low 16 bits carry a return value.
enum Action : unsigned {
  // Sends the message on to TrackState as well, whose actions are added to those of the filter.
  kTrack = 1u << 16,
  kOwnFirst = 1u << 17,
  kDefaultFirst = 1u << 18,
  kDraw = 1u << 19,
  kOwnAfter = 1u << 20,
  kDefaultAfter = 1u << 21,
  // The low 16 bits become the reply, whatever a called procedure returned. kReturnValue | 1
  // answers WM_ERASEBKGND with 1, which says the background is done, so it is not erased before
  // the skin draws.
  kReturnValue = 1u << 23,
};

// Says how a matching class name leads to a kind. kFixed takes the kind from the table row; the
// other rules work it out from the window's styles, which is why their rows hold 0.
enum class Rule { kButton, kBordered, kCombo, kFixed };

struct ClassKind {
  const char16_t* name;
  Rule rule;
  int kind;
};

// Compared in this order; the first match decides.
constexpr ClassKind kClassKinds[] = {
    {u"Button", Rule::kButton, 0},
    {u"Edit", Rule::kBordered, 0},
    {u"msctls_hotkey32", Rule::kBordered, 0},
    {u"SysIPAddress32", Rule::kBordered, 0},
    {u"ListBox", Rule::kBordered, 0},
    {u"SysListView32", Rule::kBordered, 0},
    {u"SysTreeView32", Rule::kBordered, 0},
    {u"ComboBox", Rule::kCombo, 0},
    {u"SysDateTimePick32", Rule::kCombo, 0},
    {u"msctls_updown32", Rule::kFixed, kSkinUpDown},
    {u"ScrollBar", Rule::kFixed, kSkinScrollBar},
    {u"SysMonthCal32", Rule::kFixed, kSkinMonthCal},
    {u"SysTabControl32", Rule::kFixed, kSkinTab},
    {u"msctls_progress32", Rule::kFixed, kSkinProgress},
    {u"msctls_trackbar32", Rule::kFixed, kSkinTrackBar},
    {u"SysLink", Rule::kFixed, kSkinLink},
    {u"ComboLBox", Rule::kFixed, kSkinBordered},
    {u"Static", Rule::kFixed, kSkinStatic},
};

// Ignores case. The loop stops at the shorter name's end, and the last comparison then tells
// "Edit" from a longer name beginning with it.
bool SameName(const char16_t* a, const char16_t* b) {
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (std::towlower(*a) != std::towlower(*b)) return false;
  }
  return *a == *b;
}

// The low five bits hold the button type. A push-like radio button or check box looks like a push
// button and is skinned as one.
int ButtonKind(DWORD style) {
  const DWORD type = style & 0x1F;
  const bool push_like = (style & BS_PUSHLIKE) != 0;
  if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return kSkinPushButton;
  if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return push_like ? kSkinPushButton : kSkinRadioButton;
  // Types from 10 up include the owner-drawn button, 11, which its owner paints.
  if (type == BS_GROUPBOX || type == BS_USERBUTTON || type >= 10) return kSkinNone;
  // The types left are 2, 3, 5 and 6, the check boxes with two and with three states.
  return push_like ? kSkinPushButton : kSkinCheckBox;
}

SkinNode* FindNode(HWND window) {
  for (SkinNode* node = g_nodes; node != nullptr; node = node->next) {
    if (node->window == window) return node;
  }
  return nullptr;
}

void SetBit(unsigned& state, unsigned bit, bool on) { state = on ? (state | bit) : (state & ~bit); }

// Painted in the queue's order, after the parent, which would otherwise paint over it.
void Redraw(HWND window) { ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE); }

// Updates the node's state from the message and returns the actions that SkinWndProc then carries
// out.
unsigned ButtonFilter(SkinNode& node, UINT message, WPARAM wparam) {
  switch (message) {
    case WM_SETTEXT:
    case WM_PAINT:
      // The button's own procedure is left out, as it would paint its own look. DefWindowProc
      // stores the new text or validates the update region, and then the skin draws.
      return kDefaultFirst | kDraw;
    case WM_ERASEBKGND:
      return kReturnValue | 1;
    case BM_SETCHECK:
      // The two bits exclude each other: BST_INDETERMINATE clears the first and sets the second.
      SetBit(node.state, kSkinCheckedOrBuddyRight, wparam == BST_CHECKED);
      SetBit(node.state, kSkinIndeterminate, wparam == BST_INDETERMINATE);
      return kOwnFirst | kDraw;
    case BM_SETSTATE:
      SetBit(node.state, kSkinPressed, wparam != 0);
      return kOwnFirst | kDraw;
    case BM_SETSTYLE:
      // BS_DEFPUSHBUTTON is 1 and BS_PUSHBUTTON is 0, so the low bit tells them apart.
      SetBit(node.state, kSkinDefaultOrFirstHalf, (wparam & 1) != 0);
      return kOwnFirst | kDraw;
    default:
      return kTrack | kOwnFirst;
  }
}

unsigned BorderedFilter(SkinNode& node, UINT message, WPARAM wparam) {
  const bool hot = (node.state & kSkinHot) != 0;
  switch (message) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The control paints or scrolls its contents first, and the skin goes on top; the other way
      // round the control would paint over it.
      return kOwnFirst | kDraw;
    case WM_NCMOUSEMOVE:
      if (hot) return kTrack | kOwnFirst;
      node.state |= kSkinHot;
      return kDefaultFirst | kDraw;
    case EM_SETREADONLY:
      SetBit(node.state, kSkinReadOnly, wparam != 0);
      return kDefaultFirst | kDraw;
    case WM_MOUSELEAVE:
      if (!hot) return kTrack | kOwnFirst;
      node.state &= ~kSkinHot;
      return kDefaultFirst | kDraw;
    default:
      return kTrack | kOwnFirst;
  }
}

// Called for the left button going down or up only, so anything but down clears the pressed bit.
unsigned PressFilter(SkinNode& node, UINT message) {
  SetBit(node.state, kSkinPressed, message == WM_LBUTTONDOWN);
  return kOwnFirst | kDraw;
}

// Finds which half of the up-down the mouse is over and redraws only when that changes. In a
// vertical one 20 pixels high the middle is 10: y = 10 counts as the first half, y = 11 as the
// second.
unsigned UpDownHalf(SkinNode& node, HWND window, LPARAM lparam) {
  RECT client{};
  ::GetClientRect(window, &client);
  const bool horizontal = (node.state & kSkinHorizontal) != 0;
  // The casts keep the sign. While the mouse is captured it can be above or left of the window,
  // and -3 read as unsigned would be 65533 and fall in the second half.
  const int at = horizontal ? static_cast<short>(LOWORD(lparam)) : static_cast<short>(HIWORD(lparam));
  const int half = horizontal ? (client.right - client.left) / 2 : (client.bottom - client.top) / 2;
  const bool first = at <= half;
  // kTrack alone is enough, since TrackState adds the call of the control's own procedure.
  if (first == ((node.state & kSkinDefaultOrFirstHalf) != 0)) return kTrack;
  SetBit(node.state, kSkinDefaultOrFirstHalf, first);
  return kTrack | kOwnFirst | kDraw;
}

// Picks the filter for the node's kind. Besides returning actions it may change node.state, so it
// must run before the drawing.
unsigned FilterMessage(SkinNode& node, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (node.kind) {
    case kSkinPushButton:
    case kSkinCheckBox:
    case kSkinRadioButton:
      return ButtonFilter(node, message, wparam);
    case kSkinBordered:
      return BorderedFilter(node, message, wparam);
    case kSkinCombo:
      // A combo paints itself before the skin draws, whereas an up-down and the kinds under
      // default get only DefWindowProc's handling of WM_PAINT.
      if (message == WM_PAINT || message == WM_NCPAINT) return kOwnFirst | kDraw;
      if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) return PressFilter(node, message);
      return kTrack | kOwnFirst;
    case kSkinUpDown:
      if (message == WM_PAINT || message == WM_NCPAINT) return kDefaultFirst | kDraw;
      if (message == WM_ERASEBKGND) return kReturnValue | 1;
      if (message == WM_MOUSEMOVE) return UpDownHalf(node, window, lparam);
      if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) return PressFilter(node, message);
      return kTrack | kOwnFirst;
    default:
      if (message == WM_PAINT || message == WM_NCPAINT) return kDefaultFirst | kDraw;
      if (message == WM_ERASEBKGND) return kReturnValue | 1;
      return kTrack | kOwnFirst;
  }
}

// Keeps the state common to the kinds: focus, disabled and hot. It is reached only when the filter
// asked for kTrack.
unsigned TrackState(SkinNode& node, HWND window, UINT message, WPARAM wparam) {
  switch (message) {
    case WM_SETFOCUS:
      node.state |= kSkinFocused;
      return kOwnFirst | kDraw;
    case WM_KILLFOCUS:
      node.state &= ~kSkinFocused;
      return kOwnFirst | kDraw;
    case WM_ENABLE:
      SetBit(node.state, kSkinDisabled, wparam == 0);
      return kOwnFirst | kDraw;
    case WM_MOUSEMOVE: {
      // No hot state starts while the left button is held, as when a drag passes over the control.
      if ((node.state & kSkinHot) != 0 || (::GetKeyState(VK_LBUTTON) & 0x8000) != 0) return kOwnAfter;
      // WM_MOUSELEAVE comes only on request, and one request brings one message, so it is asked
      // for at each new entry.
      TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
      ::TrackMouseEvent(&track);
      node.state |= kSkinHot;
      return kOwnFirst | kDraw;
    }
    case WM_MOUSELEAVE:
      if ((node.state & kSkinHot) == 0) return kOwnAfter;
      node.state &= ~kSkinHot;
      return kOwnFirst | kDraw;
    default:
      return kOwnFirst;
  }
}

// Stands in for the procedure of every skinned window. The filter and TrackState choose the
// actions, which then run in a fixed order: calls before drawing, the drawing, calls after it.
LRESULT CALLBACK SkinWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SkinNode* node = FindNode(window);
  if (node == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
  // Copied now, because the node may be freed during a call below while the procedure is still
  // needed.
  const WNDPROC own = node->own_procedure;
  // The control cleans up first; detaching then restores its procedure, which receives the
  // messages that follow, such as WM_NCDESTROY.
  if (message == WM_DESTROY) {
    const LRESULT result = ::CallWindowProcW(own, window, message, wparam, lparam);
    DetachSkin(window);
    return result;
  }
  unsigned actions = FilterMessage(*node, window, message, wparam, lparam);
  if ((actions & kTrack) != 0) actions |= TrackState(*node, window, message, wparam);
  LRESULT result = 0;
  if ((actions & kOwnFirst) != 0) result = ::CallWindowProcW(own, window, message, wparam, lparam);
  if ((actions & kDefaultFirst) != 0) result = ::DefWindowProcW(window, message, wparam, lparam);
  // A procedure called above may have destroyed the window, and with it the node.
  node = FindNode(window);
  // Skipped once the node is gone, since the window is then destroyed or no longer skinned.
  if ((actions & kDraw) != 0 && node != nullptr) DrawSkin(window, node->kind, node->state);
  if ((actions & kOwnAfter) != 0) result = ::CallWindowProcW(own, window, message, wparam, lparam);
  if ((actions & kDefaultAfter) != 0) result = ::DefWindowProcW(window, message, wparam, lparam);
  if ((actions & kReturnValue) != 0) return static_cast<LRESULT>(actions & 0xFFFF);
  return result;
}

// Reads the state the window already has, because the filters see only later changes.
void InitialState(SkinNode& node) {
  const HWND window = node.window;
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
  SetBit(node.state, kSkinDisabled, (style & WS_DISABLED) != 0);
  SetBit(node.state, kSkinFocused, ::GetFocus() == window);
  // Relies on the button kinds having the lowest numbers, up to kSkinRadioButton.
  if (node.kind <= kSkinRadioButton) {
    SetBit(node.state, kSkinDefaultOrFirstHalf, (style & 0x1F) == BS_DEFPUSHBUTTON);
    const LRESULT check = ::SendMessageW(window, BM_GETCHECK, 0, 0);
    SetBit(node.state, kSkinCheckedOrBuddyRight, check == BST_CHECKED);
    SetBit(node.state, kSkinIndeterminate, check == BST_INDETERMINATE);
  } else if (node.kind == kSkinBordered) {
    SetBit(node.state, kSkinReadOnly, (style & ES_READONLY) != 0);
  } else if (node.kind == kSkinUpDown) {
    SetBit(node.state, kSkinHorizontal, (style & UDS_HORZ) != 0);
    const auto buddy = reinterpret_cast<HWND>(::SendMessageW(window, UDM_GETBUDDY, 0, 0));
    SkinNode* buddy_node = buddy != nullptr ? FindNode(buddy) : nullptr;
    // The join is recorded on both windows, so it needs a buddy that is already in the list;
    // otherwise the alignment bits stay clear.
    if (buddy_node == nullptr || buddy_node->kind != kSkinBordered) return;
    if ((style & UDS_ALIGNLEFT) != 0) {
      node.state |= kSkinLeftOfBuddy;
      buddy_node->state |= kSkinDefaultOrFirstHalf;
    } else if ((style & UDS_ALIGNRIGHT) != 0) {
      node.state |= kSkinRightOfBuddy;
      buddy_node->state |= kSkinCheckedOrBuddyRight;
    }
  }
}

// Enumeration can reach a window more than once; AttachSkin returns at once for one that is
// already listed. TRUE keeps the enumeration going.
BOOL CALLBACK AttachTree(HWND window, LPARAM) {
  AttachSkin(window);
  ::EnumChildWindows(window, AttachTree, 0);
  return TRUE;
}

BOOL CALLBACK DetachTree(HWND window, LPARAM) {
  ::EnumChildWindows(window, DetachTree, 0);
  DetachSkin(window);
  return TRUE;
}

LRESULT CALLBACK CallWndHook(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  // The hook runs before the window's procedure gets WM_CREATE, so a window created later is
  // skinned from its start. Other codes are just passed on.
  if (code == HC_ACTION && call->message == WM_CREATE) AttachSkin(call->hwnd);
  return ::CallNextHookEx(g_hook, code, wparam, lparam);
}

}  // namespace

// Compares the whole class name, so a control registered under a class name of its own gets
// kSkinNone.
int GetSkinKind(HWND window) {
  WCHAR name[64] = {};
  if (::GetClassNameW(window, name, 64) == 0) return kSkinNone;
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
  for (const ClassKind& entry : kClassKinds) {
    if (!SameName(name, entry.name)) continue;
    switch (entry.rule) {
      case Rule::kButton:
        return ButtonKind(style);
      case Rule::kBordered:
        return (style & WS_BORDER) != 0 || (ex_style & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE)) != 0 ? kSkinBordered
                                                                                                   : kSkinNone;
      case Rule::kCombo:
        // The value 1 is CBS_SIMPLE, a combo without a drop-down part. For a date picker the same
        // bit is DTS_UPDOWN, which replaces the drop-down calendar with an up-down.
        return (style & 0x3) == CBS_SIMPLE ? kSkinNone : kSkinCombo;
      case Rule::kFixed:
        return entry.kind;
    }
  }
  return kSkinNone;
}

void AttachSkin(HWND window) {
  if (window == nullptr || FindNode(window) != nullptr) return;
  const int kind = GetSkinKind(window);
  if (kind < kSkinPushButton || kind > kSkinStatic) return;
  // calloc leaves every state bit clear, so InitialState starts from zero.
  auto* node = static_cast<SkinNode*>(std::calloc(1, sizeof(SkinNode)));
  if (node == nullptr) return;
  node->window = window;
  node->kind = kind;
  node->next = g_nodes;
  g_nodes = node;
  // Runs before the procedure is replaced, so its BM_GETCHECK and UDM_GETBUDDY go straight to the
  // control.
  InitialState(*node);
  node->own_procedure =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SkinWndProc)));
  Redraw(window);
}

void DetachSkin(HWND window) {
  // Walks over the links rather than the nodes, so the first node is removed in the same way as a
  // later one. A window that is not listed changes nothing.
  for (SkinNode** link = &g_nodes; *link != nullptr; link = &(*link)->next) {
    SkinNode* node = *link;
    if (node->window != window) continue;
    *link = node->next;
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(node->own_procedure));
    std::free(node);
    if (::IsWindow(window)) Redraw(window);
    return;
  }
}

// With a window it switches that one alone; with null it switches all windows of the calling
// thread, and the hook for windows still to come.
void SkinControl(HWND window, BOOL on) {
  if (window != nullptr) {
    if (on) {
      AttachSkin(window);
    } else {
      DetachSkin(window);
    }
    return;
  }
  const DWORD thread = ::GetCurrentThreadId();
  if (on) {
    ::EnumThreadWindows(thread, AttachTree, 0);
    // Installed only once, however often the skin is switched on.
    if (g_hook == nullptr) g_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, CallWndHook, nullptr, thread);
    return;
  }
  ::EnumThreadWindows(thread, DetachTree, 0);
  if (g_hook != nullptr) ::UnhookWindowsHookEx(g_hook);
  g_hook = nullptr;
}

// Leaves *state untouched when the window is not skinned.
bool SkinStateOf(HWND window, unsigned* state) {
  const SkinNode* node = FindNode(window);
  if (node == nullptr) return false;
  *state = node->state;
  return true;
}

int SkinnedWindowCountForTesting() {
  int count = 0;
  for (const SkinNode* node = g_nodes; node != nullptr; node = node->next) ++count;
  return count;
}

std::u16string SignOnPicturePath(const char16_t* file_name) {
  std::u16string folder = g_test_picture_folder;
  if (folder.empty()) {
    WCHAR path[MAX_PATH] = {};
    CSupportFeatureBase feature;
    feature.GetCommonResPath(path);
    folder = path;
  }
  // The parts are joined without a separator, so the folder has to end with one.
  return folder + file_name;
}

void SetCommonResPathForTesting(const std::u16string& folder) { g_test_picture_folder = folder; }

}  // namespace sign_on
