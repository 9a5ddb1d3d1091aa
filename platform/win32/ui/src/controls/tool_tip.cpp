// "tooltips_class32": tips that show over their tools after the hover delay, or where
// the program tracks them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../text_convert.h"
#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "foreign_subclass.h"
#include "win32/commctrl.h"
#include "win32/cursor.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/string_table.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Keeps a list of tools and shows the text of one at a time in a popup window. Mouse messages come
// in through TTM_RELAYEVENT or the subclass procedure and meet in Relay, which finds the tool
// under the pointer and starts the show timer. When that fires, Show fetches the text, sizes and
// places the window, and starts the pop timer. Tracked tools bypass the hover path and appear at
// the point last given by TTM_TRACKPOSITION. hover_ and shown_ are indexes into tools_, so a
// change to the order of that list affects them too.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr int kMargin = 3;
LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A TTF_SUBCLASS tool's mouse messages reach its tooltip through this.
constexpr ForeignSubclass kRelaySubclass{u"TorviToolTip", u"TorviToolTipProc", &RelayProc};

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  // Set for LPSTR_TEXTCALLBACK tools: the text is asked for each time.
  bool callback = false;
  std::u16string text;
  LPARAM lparam = 0;
};

// The window and id together are the key: two tools may share an id under different windows.
bool SameTool(const Tool& tool, HWND hwnd, UINT_PTR id) { return tool.hwnd == hwnd && tool.id == id; }

// The window a tool covers: the tool itself for TTF_IDISHWND, else its hwnd.
HWND ToolWindow(const Tool& tool) { return (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd; }

class ToolTip : public Control {
 public:
  using Control::Control;
  ~ToolTip() override {
    for (const Tool& tool : tools_) Unrelay(tool);
  }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Relay(const MSG& msg);

 private:
  // A null info finds nothing, so a handler that got an index back may read info without a check
  // of its own.
  std::optional<size_t> Find(const TOOLINFOW* info) const {
    if (!info) return std::nullopt;
    for (size_t i = 0; i < tools_.size(); ++i) {
      if (SameTool(tools_[i], info->hwnd, info->uId)) return i;
    }
    return std::nullopt;
  }

  static void SetText(Tool* tool, const TOOLINFOW& info) {
    // This test comes before IsAtomName because LPSTR_TEXTCALLBACKW is a marker value, not a
    // pointer that can be read.
    tool->callback = info.lpszText == LPSTR_TEXTCALLBACKW;
    tool->instance = info.hinst;
    tool->text.clear();
    if (tool->callback || !info.lpszText) return;
    if (IsAtomName(info.lpszText)) {
      // A string resource is loaded now, not when the tip shows, and holds at most 511 characters
      // plus the terminator.
      WCHAR buffer[512] = {};
      LoadStringW(info.hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info.lpszText)), buffer, 512);
      tool->text = buffer;
      return;
    }
    tool->text = info.lpszText;
  }

  static Tool FromInfo(const TOOLINFOW& info) {
    Tool tool;
    tool.flags = info.uFlags;
    tool.hwnd = info.hwnd;
    tool.id = info.uId;
    tool.rect = info.rect;
    tool.lparam = info.lParam;
    SetText(&tool, info);
    return tool;
  }

  // The text pointer is written only for a callback tool; for others the caller's lpszText stays
  // as it was, and TTM_GETTEXTW delivers the text.
  void ToInfo(const Tool& tool, TOOLINFOW* info) const {
    info->uFlags = tool.flags;
    info->hwnd = tool.hwnd;
    info->uId = tool.id;
    info->rect = tool.rect;
    info->hinst = tool.instance;
    info->lParam = tool.lparam;
    if (tool.callback) info->lpszText = LPSTR_TEXTCALLBACKW;
  }

  void Subclass(const Tool& tool) {
    if (tool.flags & TTF_SUBCLASS) kRelaySubclass.Install(ToolWindow(tool), window());
  }

  void Unrelay(const Tool& tool) { kRelaySubclass.Uninstall(ToolWindow(tool), window()); }

  // The tool under a point of `hwnd`'s client area.
  std::optional<size_t> ToolAt(HWND hwnd, POINT at) const {
    // The first match in order of adding wins where tools overlap. Tracked tools never match, a
    // TTF_IDISHWND tool matches anywhere in its window whatever its rect says, and PtInRect leaves
    // out the right and bottom edges: a rect of 0,0,10,10 holds 9,9 but not 10,10.
    for (size_t i = 0; i < tools_.size(); ++i) {
      const Tool& tool = tools_[i];
      if (tool.flags & TTF_TRACK) continue;
      if (tool.flags & TTF_IDISHWND) {
        if (ToolWindow(tool) == hwnd) return i;
        continue;
      }
      if (tool.hwnd == hwnd && PtInRect(&tool.rect, at)) return i;
    }
    return std::nullopt;
  }

  // The tool's text now: asked for with TTN_GETDISPINFO when it is a callback.
  std::u16string TextOf(size_t index) {
    Tool& tool = tools_[index];
    if (!tool.callback) return tool.text;
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = window();
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_GETDISPINFOW;
    info.uFlags = tool.flags;
    info.lParam = tool.lparam;
    // The id and window are copied because the handler may add or remove tools, which can leave
    // the reference above dangling.
    const UINT_PTR id = tool.id;
    HWND to = tool.hwnd;
    if (to) SendMessageW(to, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&info));
    // The handler may have destroyed the tip or changed the list, so the index counts only if it
    // still names a tool with the same id.
    if (!alive() || index >= tools_.size() || tools_[index].id != id) return {};
    std::u16string text;
    if (info.lpszText && IsAtomName(info.lpszText)) {
      WCHAR buffer[512] = {};
      LoadStringW(info.hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info.lpszText)), buffer, 512);
      text = buffer;
    } else if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACKW) {
      text = info.lpszText;
    } else {
      // szText need not be terminated: the search stops at its 80 characters. It is also the
      // source when the handler leaves lpszText null, and it is empty if nobody was asked.
      text.assign(info.szText, std::find(info.szText, info.szText + 80, u'\0'));
    }
    // The handler asks for its answer to be kept, so the tool becomes an ordinary text tool and
    // later shows send no notification.
    if (info.uFlags & TTF_DI_SETITEM) {
      tools_[index].callback = false;
      tools_[index].text = text;
    }
    return text;
  }

  // A negative entry means unset and falls back on the double-click time, read afresh at each
  // call. At 500 ms that gives 500 for the initial delay, 5000 for the pop delay and 100 for the
  // reshow delay.
  UINT Delay(int which) const {
    const UINT automatic = GetDoubleClickTime();
    switch (which) {
      case TTDT_INITIAL:
        return delays_[TTDT_INITIAL] >= 0 ? delays_[TTDT_INITIAL] : automatic;
      case TTDT_AUTOPOP:
        return delays_[TTDT_AUTOPOP] >= 0 ? delays_[TTDT_AUTOPOP] : automatic * 10;
      default:
        return delays_[which] >= 0 ? delays_[which] : automatic / 5;
    }
  }

  // Both timers stop even when no tip is visible, which cancels a show still pending. hover_ is
  // left alone: after the pop timer hides a tip, moves within the same tool do not bring it back.
  // Callers that want a fresh start reset hover_ themselves.
  void Hide() {
    KillTimer(window(), kShowTimer);
    KillTimer(window(), kPopTimer);
    if (shown_) {
      shown_.reset();
      ShowWindow(window(), SW_HIDE);
    }
  }

  // Shows the tool's tip at `at` (screen); an empty text shows nothing.
  void Show(size_t index, POINT at) {
    shown_text_ = TextOf(index);
    // TextOf may have run a handler, so neither the window nor the index can be taken for granted
    // here.
    if (!alive() || index >= tools_.size()) return;
    if (shown_text_.empty()) {
      Hide();
      return;
    }
    shown_ = index;
    // Without a positive maximum width the text gets 10000 pixels, so in practice it breaks only
    // at its own line ends. DT_CALCRECT then shrinks the rectangle to the text.
    RECT text{0, 0, max_width_ > 0 ? max_width_ : 10000, 0};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font());
    DrawTextW(dc, shown_text_.c_str(), static_cast<int>(shown_text_.size()), &text, DT_CALCRECT | Format());
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The size adds the margin and one frame pixel on each side: text of 50 by 13 gives 58 by 21.
    // Paint insets by the same 4 pixels, so the two must change together.
    SetWindowPos(window(), HWND_TOPMOST, at.x, at.y, text.right + 2 * kMargin + 2, text.bottom + 2 * kMargin + 2,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Redraw();
    // A tracked tip stays until the program ends it, so it gets no pop timer.
    if (!(tools_[index].flags & TTF_TRACK)) {
      SetTimer(window(), kPopTimer, Delay(TTDT_AUTOPOP), nullptr);
    }
  }

  // Measuring and painting share these flags; if they differed, lines could wrap differently from
  // the size computed in Show.
  UINT Format() const { return DT_WORDBREAK | DT_EXPANDTABS | ((style() & TTS_NOPREFIX) ? DT_NOPREFIX : 0); }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    if (back_colour_) {
      FillSolid(dc, client, *back_colour_);
    } else {
      FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    }
    FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT text = client;
    InflateRect(&text, -kMargin - 1, -kMargin - 1);
    DrawControlText(dc, Font(), shown_text_, text, Format(),
                    text_colour_ ? *text_colour_ : GetSysColor(COLOR_INFOTEXT));
  }

  std::vector<Tool> tools_;
  bool active_ = true;
  // The tool under the last relayed move, whether or not its tip is visible. Relay compares
  // against it to notice when the pointer enters another tool.
  std::optional<size_t> hover_;
  std::optional<size_t> shown_;
  // Filled by Show and read by Paint, so a repaint never sends a notification.
  std::u16string shown_text_;
  int max_width_ = -1;
  // Milliseconds indexed by the TTDT_ constants, with -1 for unset.
  int delays_[4] = {-1, -1, -1, -1};
  POINT track_{0, 0};
  std::optional<COLORREF> back_colour_;
  std::optional<COLORREF> text_colour_;
};

void ToolTip::Relay(const MSG& msg) {
  switch (msg.message) {
    case WM_MOUSEMOVE: {
      if (!active_) return;
      // Coordinates are signed, since a captured mouse can be left of or above the client area:
      // 0xFFFB is -5, not 65531.
      const POINT at{static_cast<SHORT>(LOWORD(msg.lParam)), static_cast<SHORT>(HIWORD(msg.lParam))};
      const std::optional<size_t> tool = ToolAt(msg.hwnd, at);
      // Moves within one tool do not restart the timer, so the delay runs from entry. Two empty
      // values compare equal as well, which covers moves outside every tool.
      if (tool == hover_) return;
      // Hide kills the show timer, so it has to run before the new one is set.
      Hide();
      hover_ = tool;
      if (tool) SetTimer(window(), kShowTimer, Delay(TTDT_INITIAL), nullptr);
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSELEAVE:
    case WM_MOUSEWHEEL:
      Hide();
      hover_.reset();
      return;
    default:
      return;
  }
}

LRESULT ToolTip::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto* info = reinterpret_cast<const TOOLINFOW*>(lparam);
  switch (message) {
    case TTM_ADDTOOLW: {
      // Adding a tool whose window and id are already listed fails and leaves the first one
      // unchanged.
      if (!info || Find(info)) return FALSE;
      tools_.push_back(FromInfo(*info));
      Subclass(tools_.back());
      return TRUE;
    }
    case TTM_DELTOOLW: {
      const std::optional<size_t> index = Find(info);
      if (!index) return 0;
      if (shown_ == index || hover_ == index) Hide();
      hover_.reset();
      Unrelay(tools_[*index]);
      tools_.erase(tools_.begin() + static_cast<std::ptrdiff_t>(*index));
      return 0;
    }
    case TTM_UPDATETIPTEXTW:
    case TTM_SETTOOLINFOW: {
      const std::optional<size_t> index = Find(info);
      if (!index) return 0;
      if (message == TTM_SETTOOLINFOW) {
        tools_[*index] = FromInfo(*info);
      } else {
        SetText(&tools_[*index], *info);
      }
      if (shown_ == index) {
        // A visible tip is shown again at its present corner, so new text resizes it in place, and
        // empty text hides it.
        RECT rect;
        GetWindowRect(window(), &rect);
        Show(*index, {rect.left, rect.top});
      }
      return 0;
    }
    case TTM_NEWTOOLRECTW: {
      const std::optional<size_t> index = Find(info);
      if (index) tools_[*index].rect = info->rect;
      return 0;
    }
    case TTM_GETTOOLINFOW: {
      const std::optional<size_t> index = Find(info);
      if (!index) return FALSE;
      ToInfo(tools_[*index], const_cast<TOOLINFOW*>(info));
      return TRUE;
    }
    case TTM_GETTEXTW: {
      const std::optional<size_t> index = Find(info);
      if (!index || !info->lpszText) return 0;
      const Tool& tool = tools_[*index];
      CopyOut(tool.text, info->lpszText, wparam ? static_cast<int>(wparam) : 80);
      // wparam is the buffer size with its terminator, and 0 stands for 80. A text of 100
      // characters thus reports 79, and "Save" with a size of 10 reports 4.
      return static_cast<LRESULT>(std::min<size_t>(tool.text.size(), wparam ? wparam - 1 : 79));
    }
    case TTM_GETTOOLCOUNT:
      return static_cast<LRESULT>(tools_.size());
    case TTM_ACTIVATE:
      active_ = wparam != 0;
      if (!active_) Hide();
      return 0;
    case TTM_RELAYEVENT:
      if (const auto* msg = reinterpret_cast<const MSG*>(lparam)) Relay(*msg);
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      const int previous = max_width_;
      max_width_ = static_cast<int>(lparam);
      return previous;
    }
    case TTM_GETMAXTIPWIDTH:
      return max_width_;
    case TTM_SETDELAYTIME: {
      const auto value = static_cast<SHORT>(LOWORD(lparam));
      if (wparam == TTDT_AUTOMATIC) {
        // One value sets all the delays in proportion: 500 gives 500 for the initial, 5000 for the
        // pop and 100 for the reshow delay. A negative value returns them all to the double-click
        // time.
        for (int& d : delays_) d = value < 0 ? -1 : value;
        if (value >= 0) {
          delays_[TTDT_AUTOPOP] = value * 10;
          delays_[TTDT_RESHOW] = value / 5;
        }
      } else if (wparam < 4) {
        delays_[wparam] = value < 0 ? -1 : value;
      }
      return 0;
    }
    case TTM_GETDELAYTIME:
      return wparam < 4 ? static_cast<LRESULT>(Delay(static_cast<int>(wparam))) : 0;
    case TTM_TRACKACTIVATE: {
      const std::optional<size_t> index = Find(info);
      if (!wparam) {
        // Ending a tool that is not the one shown leaves the visible tip alone; an unknown or null
        // tool hides whatever is up.
        if (!index || shown_ == index) Hide();
        return 0;
      }
      if (index) Show(*index, track_);
      return 0;
    }
    case TTM_TRACKPOSITION:
      // The point is kept even when nothing is shown, because TTM_TRACKACTIVATE places the tip
      // there.
      track_ = {static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
      if (shown_ && (tools_[*shown_].flags & TTF_TRACK)) {
        SetWindowPos(window(), HWND_TOPMOST, track_.x, track_.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
      }
      return 0;
    case TTM_SETTIPBKCOLOR:
      back_colour_ = static_cast<COLORREF>(wparam);
      Redraw();
      return 0;
    case TTM_SETTIPTEXTCOLOR:
      text_colour_ = static_cast<COLORREF>(wparam);
      Redraw();
      return 0;
    case TTM_GETTIPBKCOLOR:
      return static_cast<LRESULT>(back_colour_ ? *back_colour_ : GetSysColor(COLOR_INFOBK));
    case TTM_GETTIPTEXTCOLOR:
      return static_cast<LRESULT>(text_colour_ ? *text_colour_ : GetSysColor(COLOR_INFOTEXT));
    case TTM_POP:
      Hide();
      hover_.reset();
      return 0;
    case TTM_UPDATE:
      Redraw();
      return 0;
    case WM_TIMER:
      if (wparam == kShowTimer) {
        // Windows timers repeat, so this one is stopped after its first tick.
        KillTimer(window(), kShowTimer);
        if (hover_ && *hover_ < tools_.size()) {
          POINT at;
          GetCursorPos(&at);
          // The tip goes below the pointer's position at this moment, not where it entered the
          // tool. A cursor height of 32 puts it 20 pixels lower.
          Show(*hover_, {at.x, at.y + GetSystemMetrics(SM_CYCURSOR) / 2 + 4});
        }
      } else if (wparam == kPopTimer) {
        Hide();
      }
      return 0;
    case WM_NCHITTEST:
      // Mouse messages pass through to the window of the same thread below, so a tip under the
      // pointer does not interrupt the hover.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return Default(message, wparam, lparam);
  }
}

LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_MOUSELEAVE lies outside the mouse message range and needs its own test. The tool's window
  // still gets each message through CallPrevious below.
  if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE) {
    if (auto* tip = ControlOf<ToolTip>(kRelaySubclass.OwnerOf(window))) {
      // Relay reads neither the time nor the screen point, so both stay zero.
      MSG msg{window, message, wparam, lparam, 0, {0, 0}};
      tip->Relay(msg);
    }
  }
  return kRelaySubclass.CallPrevious(window, message, wparam, lparam);
}

}  // namespace

void RegisterToolTipClass() { RegisterSystemClass(TOOLTIPS_CLASSW, &ControlProc<ToolTip>, CS_SAVEBITS, nullptr, 0); }

}  // namespace win32::internal
