/*
 * Runs modal boxes whose controls are made in code. A ModalBox owns one popup window, and that
 * window's BoxWindow offers each message to the box's handler before its own handling. Callers
 * construct the box, add controls, name the default button and set the handler, then call Run,
 * which blocks until End has stored a result or a scripted answer has taken its place. The window
 * is created hidden, shown by Run and destroyed with the ModalBox, so controls can still be read
 * after End.
 */
#include "modal_box.h"

#include <algorithm>
#include <cstdlib>

#include "../controls/control.h"
#include "../controls/control_drawing.h"
#include "base/logging.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dialog_message.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

constexpr const char16_t* kBoxClass = u"TorviModalBox";

class BoxWindow : public Control {
 public:
  using Control::Control;

  // The box's background is its class brush; its children draw the rest.
  bool DrawsItself() const override { return false; }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    // A value from the handler is the final answer; an empty one lets the message go on below.
    if (handler_) {
      if (std::optional<LRESULT> answer = handler_(message, wparam, lparam)) return *answer;
    }
    switch (message) {
      case DM_GETDEFID:
        // The low word carries the default button's id, the high word DC_HASDEFID; zero says there
        // is none.
        return box_ && box_->default_id() ? MAKELRESULT(box_->default_id(), DC_HASDEFID) : 0;
      case WM_CLOSE:
        // Closing becomes a Cancel click, so the handler decides what it means, and the window
        // lives on until the ModalBox is destroyed.
        SendMessageW(window(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
      default:
        return Default(message, wparam, lparam);
    }
  }

  // Null until the constructor has linked it, and again once the destructor begins, so messages
  // sent during creation and destruction must allow for that.
  ModalBox* box_ = nullptr;
  ModalBox::Handler handler_;
};

// Registers the class during static initialisation, before a box can be made. COLOR_3DFACE + 1 is
// Win32's way of naming a system colour as the class brush.
const bool g_box_class = [] {
  RegisterSystemClass(kBoxClass, &ControlProc<BoxWindow>, 0, nullptr, COLOR_3DFACE + 1);
  return true;
}();

// A child window cannot own a popup, and disabling has to reach the whole top-level window, so the
// root stands in for it.
HWND TopLevelOf(HWND window) { return window ? GetAncestor(window, GA_ROOT) : nullptr; }

}  // namespace

// client is the inner size; AdjustWindowRectEx adds the frame and caption around it. If creation
// fails, window() is null, and callers test that before they go on.
ModalBox::ModalBox(HWND owner, const std::u16string& caption, SIZE client) : owner_(TopLevelOf(owner)) {
  RECT frame{0, 0, client.cx, client.cy};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  window_ = CreateWindowExW(ex_style, kBoxClass, caption.c_str(), style, 0, 0, frame.right - frame.left,
                            frame.bottom - frame.top, owner_, nullptr, nullptr, nullptr);
  if (auto* box = ControlOf<BoxWindow>(window_)) box->box_ = this;
}

ModalBox::~ModalBox() {
  // Unlinked first, so that messages sent by DestroyWindow do not read a ModalBox that is going
  // away.
  if (auto* box = ControlOf<BoxWindow>(window_)) box->box_ = nullptr;
  if (IsWindow(window_)) DestroyWindow(window_);
}

// rect holds edges, not a size: {260, 292, 340, 316} makes a control of 80 by 24.
HWND ModalBox::Add(LPCWSTR window_class, const std::u16string& text, DWORD style, RECT rect, int id) {
  HWND control = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

void ModalBox::SetHandler(Handler handler) {
  if (auto* box = ControlOf<BoxWindow>(window_)) box->handler_ = std::move(handler);
}

void ModalBox::End(INT_PTR result) {
  // Only records the result, and the first one stays; the loop in Run ends when it sees it.
  if (!result_) result_ = result;
}

INT_PTR ModalBox::Run(ModalRequest request, const std::function<bool(INT_PTR)>& check) {
  RECT box;
  GetWindowRect(window_, &box);
  RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Centres over the owner, or over the screen without one: an owner from 100 to 500 and a box 200
  // wide give x = (600 - 200) / 2 = 200.
  if (owner_) GetWindowRect(owner_, &over);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  SetWindowPos(window_, nullptr, (over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  // Remembered so that an owner which was already disabled, perhaps by an outer box, is not
  // enabled at the end.
  const bool owner_was_enabled = owner_ && IsWindowEnabled(owner_);
  if (owner_was_enabled) EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  if (HWND first = first_focus_ ? first_focus_ : GetDlgItem(window_, default_id_)) {
    SetFocus(first);
  }
  request.window = window_;
  request.owner = owner_;
  // Announced once the box is visible and has its focus, so a responder meets it as a user would.
  // An answer here skips the loop altogether.
  const ModalReply reply = AnnounceModalLoop(request);
  if (reply.action == ModalReply::Action::kEnd) {
    if (check && !check(reply.result)) FailScriptedAnswer(request, reply.result);
    result_ = reply.result;
    scripted_ = reply;
  } else {
    RunModalLoop(
        window_, [this] { return result_.has_value(); }, request.kind);
  }
  // Enabled before the box is hidden; with the owner still disabled, activation could pass to
  // another window.
  if (owner_was_enabled) EnableWindow(owner_, TRUE);
  ShowWindow(window_, SW_HIDE);
  // The owner may have been destroyed while the loop ran.
  if (owner_ && IsWindow(owner_)) SetActiveWindow(owner_);
  return result_.value_or(0);
}

SIZE MeasureWrapped(const std::u16string& text, int max_width) {
  // Uses the font that Add gives each control, so the size fits what is shown later. DT_CALCRECT
  // draws nothing and only adjusts the rectangle, whose right and bottom are then the size.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  RECT rect{0, 0, max_width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {rect.right, rect.bottom};
}

void FailScriptedAnswer(const ModalRequest& request, INT_PTR answer) {
  LOG(FATAL) << "The scripted answer " << answer << " is not one the " << ModalKindName(request.kind) << " can give.";
  std::abort();
}

}  // namespace win32::internal
