// DefWindowProc: what a window does with the messages its procedure passes on.
#include <algorithm>

#include "controls/scroll_bar_parts.h"
#include "dc_surface.h"
#include "qt_ui.h"
#include "text_convert.h"
#include "win32/brush.h"
#include "win32/cursor.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"
#include "window_geometry.h"
#include "window_paint_state.h"
#include "window_size_move.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// WM_NOTIFYFORMAT's answer for windows that take UTF-16 notifications.
constexpr LRESULT kNotifyFormatUnicode = 2;

struct Snapshot {
  bool exists = false;
  DWORD style = 0;
  DWORD ex_style = 0;
  HWND parent = nullptr;
  bool child = false;
  bool minimized = false;
  bool maximized = false;
  bool active = false;
  RECT client{};
  RECT rect{};
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
  std::u16string text;
};

Snapshot Take(HWND handle, bool with_text = false) {
  Snapshot s;
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  if (!window) return s;
  s.exists = true;
  s.style = window->style;
  s.ex_style = window->ex_style;
  s.parent = window->parent;
  s.child = (window->style & WS_CHILD) && window->parent;
  s.minimized = window->minimized;
  s.maximized = window->maximized;
  s.client = window->client;
  s.rect = window->rect;
  s.background = window->window_class->background;
  s.cursor = window->window_class->cursor;
  ThreadQueue* queue = QueueLocked(window->thread_id);
  s.active = queue && queue->active == RootLocked(window)->handle;
  if (with_text) s.text = window->text;
  return s;
}

// A class brush may be a system colour index plus one, as Windows allows.
HBRUSH ResolveBrush(HBRUSH brush) {
  const auto value = reinterpret_cast<ULONG_PTR>(brush);
  if (value > 0 && value <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

void FillWith(HDC dc, const RECT& rect, int color) { FillRect(dc, &rect, GetSysColorBrush(color)); }

// The caption's buttons where a click on the caption finds them (DefWindowProc's
// WM_NCHITTEST): close at the right end, then maximise and minimise to its left, each a
// square as high as the caption. Answers where the caption's text must end.
LONG PaintCaptionButtons(HDC dc, const RECT& bar, DWORD style) {
  if (!(style & WS_SYSMENU)) return bar.right;
  enum class Glyph { kClose, kMaximise, kMinimise };
  Glyph glyphs[3] = {Glyph::kClose};
  int count = 1;
  if (style & WS_MAXIMIZEBOX) glyphs[count++] = Glyph::kMaximise;
  if (style & WS_MINIMIZEBOX) glyphs[count++] = Glyph::kMinimise;
  const LONG size = bar.bottom - bar.top;
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  LONG right = bar.right;
  for (int i = 0; i < count; ++i, right -= size) {
    RECT box{right - size + 2, bar.top + 2, right - 2, bar.bottom - 2};
    FillWith(dc, box, COLOR_3DFACE);
    DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
    const RECT mark{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
    switch (glyphs[i]) {
      case Glyph::kClose:
        MoveToEx(dc, mark.left, mark.top, nullptr);
        LineTo(dc, mark.right, mark.bottom);
        MoveToEx(dc, mark.right - 1, mark.top, nullptr);
        LineTo(dc, mark.left - 1, mark.bottom);
        break;
      case Glyph::kMaximise:
        MoveToEx(dc, mark.left, mark.top + 1, nullptr);
        LineTo(dc, mark.right, mark.top + 1);
        MoveToEx(dc, mark.left, mark.top, nullptr);
        LineTo(dc, mark.right - 1, mark.top);
        LineTo(dc, mark.right - 1, mark.bottom - 1);
        LineTo(dc, mark.left, mark.bottom - 1);
        LineTo(dc, mark.left, mark.top);
        break;
      case Glyph::kMinimise:
        MoveToEx(dc, mark.left, mark.bottom - 2, nullptr);
        LineTo(dc, mark.right, mark.bottom - 2);
        MoveToEx(dc, mark.left, mark.bottom - 1, nullptr);
        LineTo(dc, mark.right, mark.bottom - 1);
        break;
    }
  }
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  return right;
}

// The frame, caption and scroll bar places, drawn plainly in the system colours.
void PaintFrame(HWND handle) {
  const Snapshot s = Take(handle, true);
  if (!s.exists || EqualRect(&s.rect, &s.client)) return;
  HDC dc = GetWindowDC(handle);
  if (!dc) return;
  const LONG width = s.rect.right - s.rect.left;
  const LONG height = s.rect.bottom - s.rect.top;
  RECT outer{0, 0, width, height};
  int frame = 0;
  if (s.style & WS_THICKFRAME) {
    frame = GetSystemMetrics(SM_CXFRAME);
  } else if ((s.style & WS_DLGFRAME) || (s.ex_style & WS_EX_DLGMODALFRAME)) {
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  } else if (s.style & WS_BORDER) {
    frame = GetSystemMetrics(SM_CXBORDER);
  }
  if (frame > 0) {
    RECT band = outer;
    for (int i = 0; i < frame; ++i) {
      FrameRect(dc, &band, GetSysColorBrush(i == 0 ? COLOR_WINDOWFRAME : COLOR_3DFACE));
      InflateRect(&band, -1, -1);
    }
  }
  RECT inner = outer;
  InflateRect(&inner, -frame, -frame);
  if ((s.style & WS_CAPTION) == WS_CAPTION) {
    const int caption = GetSystemMetrics((s.ex_style & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    RECT bar{inner.left, inner.top, inner.right, inner.top + caption};
    FillWith(dc, bar, s.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(s.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    HGDIOBJ old_font = SelectObject(dc, DefaultGuiFont());
    RECT text = bar;
    text.left += 4;
    text.right = PaintCaptionButtons(dc, bar, s.style);
    DrawTextW(dc, s.text.c_str(), static_cast<int>(s.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old_font);
    inner.top += caption;
  }
  if (s.ex_style & WS_EX_CLIENTEDGE) {
    RECT edge = inner;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    InflateRect(&inner, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  }
  if (s.ex_style & WS_EX_STATICEDGE) {
    RECT edge = inner;
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&inner, -1, -1);
  }
  const RECT client{s.client.left - s.rect.left, s.client.top - s.rect.top, s.client.right - s.rect.left,
                    s.client.bottom - s.rect.top};
  const bool enabled = IsWindowEnabled(handle) != FALSE;
  if (s.style & WS_VSCROLL) {
    const bool left = s.ex_style & WS_EX_LEFTSCROLLBAR;
    RECT bar{left ? inner.left : client.right, client.top, left ? client.left : inner.right, client.bottom};
    DrawScrollBar(dc, OwnScrollValues(handle, SB_VERT), bar, true, enabled);
  }
  if (s.style & WS_HSCROLL) {
    RECT bar{inner.left, client.bottom, client.right, inner.bottom};
    DrawScrollBar(dc, OwnScrollValues(handle, SB_HORZ), bar, false, enabled);
    if (s.style & WS_VSCROLL) {
      RECT corner{client.right, client.bottom, inner.right, inner.bottom};
      FillWith(dc, corner, COLOR_3DFACE);
    }
  }
  ReleaseDC(handle, dc);
}

// The caption shows the title and the active state: it is drawn again at once, as
// Windows does, without repainting the client area.
void RepaintCaption(HWND handle) {
  const Snapshot s = Take(handle);
  if (!s.exists || (s.style & WS_CAPTION) != WS_CAPTION || !IsWindowVisible(handle)) return;
  SendMessageW(handle, WM_NCPAINT, 1, 0);
}

LPCWSTR CursorForHit(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

LRESULT OnSetCursor(HWND handle, WPARAM wparam, LPARAM lparam) {
  const Snapshot s = Take(handle);
  if (s.child && SendMessageW(s.parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
  const auto hit = static_cast<short>(LOWORD(lparam));
  const UINT mouse = HIWORD(lparam);
  if (hit == HTERROR) {
    if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) {
      MessageBeep(0);
    }
    return FALSE;
  }
  if (hit == HTCLIENT) {
    if (!s.cursor) return FALSE;
    SetCursor(s.cursor);
    return TRUE;
  }
  SetCursor(LoadCursorW(nullptr, CursorForHit(hit)));
  return TRUE;
}

LRESULT OnWindowPosChanging(HWND handle, WINDOWPOS* pos) {
  if (!pos || (pos->flags & SWP_NOSIZE)) return 0;
  const Snapshot s = Take(handle);
  if (!s.exists || s.child || s.minimized) return 0;
  if (!(s.style & WS_THICKFRAME) && (s.style & WS_POPUP)) return 0;
  MINMAXINFO limits = DefaultMinMaxInfo(s.style, s.ex_style);
  SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  if (s.maximized) return 0;
  if (s.style & WS_THICKFRAME) {
    pos->cx = std::clamp<int>(pos->cx, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    pos->cy = std::clamp<int>(pos->cy, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
  }
  return 0;
}

LRESULT OnWindowPosChanged(HWND handle, const WINDOWPOS* pos) {
  if (!pos) return 0;
  const Snapshot s = Take(handle);
  if (!s.exists) return 0;
  if (!(pos->flags & SWP_NOCLIENTMOVE)) {
    SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(s.client.left, s.client.top));
  }
  if (!(pos->flags & SWP_NOCLIENTSIZE)) {
    const WPARAM kind = s.minimized ? SIZE_MINIMIZED : s.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    const LONG w = s.minimized ? 0 : s.client.right - s.client.left;
    const LONG h = s.minimized ? 0 : s.client.bottom - s.client.top;
    SendMessageW(handle, WM_SIZE, kind, MAKELPARAM(w, h));
  }
  return 0;
}

LRESULT OnSysCommand(HWND handle, WPARAM wparam) {
  if (RunSizeMoveCommand(handle, wparam)) return 0;
  switch (wparam & 0xFFF0) {
    case SC_CLOSE:
      SendMessageW(handle, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(handle, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(handle, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(handle, SW_RESTORE);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT OnControlColor(UINT message, HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int back = (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW : COLOR_3DFACE;
  SetBkColor(dc, GetSysColor(back));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// A press on one of the window's own scroll bars; false elsewhere.
bool TrackOwnScrollBar(HWND handle, WPARAM hit, LPARAM lparam) {
  if (hit != HTVSCROLL && hit != HTHSCROLL) return false;
  const int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
  TrackScrollBar(handle, handle, nullptr, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, bar == SB_VERT,
                 OwnScrollBarRect(handle, bar), [handle, bar] { return OwnScrollValues(handle, bar); },
                 {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
  return true;
}

LRESULT OnNcButtonUp(HWND handle, WPARAM hit) {
  switch (hit) {
    case HTCLOSE:
      SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case HTMINBUTTON:
      SendMessageW(handle, WM_SYSCOMMAND, IsIconic(handle) ? SC_RESTORE : SC_MINIMIZE, 0);
      break;
    case HTMAXBUTTON:
      SendMessageW(handle, WM_SYSCOMMAND, IsZoomed(handle) ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    default:
      break;
  }
  return 0;
}

template <typename F>
LRESULT WithWindow(HWND handle, F&& f) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  return window ? f(window) : 0;
}

}  // namespace

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message >= 0xC000) {
    if (message == DisplayGeometryMessage()) {
      SetWindowPos(handle, nullptr, static_cast<short>(LOWORD(wparam)), static_cast<short>(HIWORD(wparam)),
                   LOWORD(lparam), HIWORD(lparam), SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (message == DisplayActivateMessage()) {
      // A window that is never activated keeps the activation where it is, however the
      // display came to activate it.
      if (GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_NOACTIVATE) return 0;
      if (wparam == kActivatedByDisplay && !DisplayHoldsActive(handle)) return 0;
      // A disabled window (the owner of a modal dialog or message box) is not activated:
      // as a click on it would, the activation goes to the enabled pop-up it owns, and the
      // display is told again, so that a late activation of the owner never takes the
      // keyboard from the dialog.
      HWND target = IsWindowEnabled(handle) ? handle : GetWindow(handle, GW_ENABLEDPOPUP);
      if (target && target != handle) {
        if (GetActiveWindow() == target) {
          ActivateWindowWidget(target);
        } else {
          SetActiveWindow(target);
        }
      } else if (IsWindowEnabled(handle)) {
        SetActiveWindow(handle);
      }
    }
    return 0;
  }
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      if (create && create->lpszName && !IsAtomName(create->lpszName)) {
        WithWindow(handle, [create](Window* w) {
          w->text = create->lpszName;
          return 0;
        });
      }
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      const Snapshot s = Take(handle);
      if (!lparam) return 0;
      RECT* rect = wparam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0] : reinterpret_cast<RECT*>(lparam);
      *rect = ClientFromWindowRect(*rect, s.style, s.ex_style);
      return 0;
    }
    case WM_NCHITTEST:
      return WithWindow(handle, [lparam](Window* w) {
        return DefaultHitTestLocked(w, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      });
    case WM_NCPAINT:
      PaintFrame(handle);
      return 0;
    case WM_NCACTIVATE:
      RepaintCaption(handle);
      return TRUE;
    case WM_SETTEXT:
      WithWindow(handle, [lparam](Window* w) {
        w->text = lparam ? std::u16string(reinterpret_cast<LPCWSTR>(lparam)) : std::u16string();
        return 0;
      });
      RepaintCaption(handle);
      SyncWindowWidgetLabels(handle);
      return TRUE;
    case WM_GETTEXT:
      return WithWindow(handle, [wparam, lparam](Window* w) {
        return static_cast<LRESULT>(CopyOut(w->text, reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam)));
      });
    case WM_GETTEXTLENGTH:
      return WithWindow(handle, [](Window* w) { return static_cast<LRESULT>(w->text.size()); });
    case WM_SETFONT:
      WithWindow(handle, [wparam](Window* w) {
        w->font = reinterpret_cast<HFONT>(wparam);
        return 0;
      });
      if (LOWORD(lparam)) InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_GETFONT: {
      const LRESULT font = WithWindow(handle, [](Window* w) { return reinterpret_cast<LRESULT>(w->font); });
      return font ? font : reinterpret_cast<LRESULT>(DefaultGuiFont());
    }
    case WM_SETICON: {
      const LRESULT previous = WithWindow(handle, [wparam, lparam](Window* w) {
        HICON& slot = wparam == ICON_BIG ? w->big_icon : w->small_icon;
        return reinterpret_cast<LRESULT>(std::exchange(slot, reinterpret_cast<HICON>(lparam)));
      });
      SyncWindowWidgetLabels(handle);
      return previous;
    }
    case WM_GETICON:
      return WithWindow(handle, [wparam](Window* w) {
        HICON icon = wparam == ICON_BIG ? w->big_icon : w->small_icon;
        if (!icon && wparam == ICON_SMALL2) icon = w->big_icon;
        return reinterpret_cast<LRESULT>(icon);
      });
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_ERASEBKGND: {
      const Snapshot s = Take(handle);
      if (!s.background || !wparam) return 0;
      RECT client{};
      GetClientRect(handle, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, ResolveBrush(s.background));
      return 1;
    }
    case WM_SETCURSOR:
      return OnSetCursor(handle, wparam, lparam);
    case WM_MOUSEACTIVATE: {
      const Snapshot s = Take(handle);
      if (s.child) {
        const LRESULT answer = SendMessageW(s.parent, WM_MOUSEACTIVATE, wparam, lparam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    }
    case WM_WINDOWPOSCHANGING:
      return OnWindowPosChanging(handle, reinterpret_cast<WINDOWPOS*>(lparam));
    case WM_WINDOWPOSCHANGED:
      return OnWindowPosChanged(handle, reinterpret_cast<const WINDOWPOS*>(lparam));
    case WM_SYSCOMMAND:
      return OnSysCommand(handle, wparam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return OnControlColor(message, reinterpret_cast<HDC>(wparam));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      if (BeginPaint(handle, &paint)) EndPaint(handle, &paint);
      return 0;
    }
    case WM_SETREDRAW:
      WithWindow(handle, [wparam](Window* w) {
        w->redraw_off = !wparam;
        if (wparam) MarkPaintPendingLocked(w);
        return 0;
      });
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && !IsIconic(handle)) SetFocus(handle);
      return 0;
    case WM_RBUTTONUP: {
      POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(handle, &point);
      SendMessageW(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle), MAKELPARAM(point.x, point.y));
      return 0;
    }
    case WM_NCRBUTTONUP:
      SendMessageW(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle), lparam);
      return 0;
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      const Snapshot s = Take(handle);
      return s.child ? SendMessageW(s.parent, message, wparam, lparam) : 0;
    }
    case WM_SYSKEYDOWN:
      if (wparam == VK_F4 && (lparam & (1 << 29))) SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_NCLBUTTONDOWN:
      if (!TrackOwnScrollBar(handle, wparam, lparam)) StartSizeMove(handle, wparam, lparam);
      return 0;
    case WM_NCLBUTTONUP:
      return OnNcButtonUp(handle, wparam);
    case WM_NCLBUTTONDBLCLK:
      if (TrackOwnScrollBar(handle, wparam, lparam)) return 0;
      if (wparam == HTCAPTION && IsIconic(handle)) {
        SendMessageW(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
      } else if (wparam == HTCAPTION && (Take(handle).style & WS_MAXIMIZEBOX)) {
        SendMessageW(handle, WM_SYSCOMMAND, IsZoomed(handle) ? SC_RESTORE : SC_MAXIMIZE, 0);
      }
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == handle) ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_NOTIFYFORMAT:
      return kNotifyFormatUnicode;
    default:
      return 0;
  }
}
