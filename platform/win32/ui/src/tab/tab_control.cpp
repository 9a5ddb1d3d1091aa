// "SysTabControl32" (win32/tab_control.h).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../common_controls/common_control_classes.h"
#include "../common_controls/control_helpers.h"
#include "../controls/control.h"
#include "../controls/control_drawing.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/image_list.h"
#include "win32/input.h"
#include "win32/owner_draw.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/tab_control.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// The frame of the display area, and how far the selected tab stands out.
constexpr int kBorder = 3;
constexpr int kLift = 2;
constexpr int kFirstTab = 2;

class TabControl : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    const int index = static_cast<int>(wparam);
    switch (message) {
      case WM_SIZE:
      case WM_STYLECHANGED:
        Redraw();
        return 0;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        Redraw();
        return 0;
      case WM_LBUTTONDOWN:
        OnButtonDown(PointOf(lparam));
        return 0;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP: {
        NMHDR header{};
        const LRESULT answered = Notify(message == WM_LBUTTONUP ? NM_CLICK : NM_RCLICK, &header);
        if (message == WM_RBUTTONUP && !answered && alive()) return Default(message, wparam, lparam);
        return 0;
      }
      case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wparam));
        return 0;

      case TCM_GETITEMCOUNT:
        return count();
      case TCM_INSERTITEMW:
        return InsertItem(index, reinterpret_cast<const TCITEMW*>(lparam));
      case TCM_DELETEITEM:
        return DeleteItem(index);
      case TCM_DELETEALLITEMS:
        tabs_.clear();
        current_ = focus_ = -1;
        Redraw();
        return TRUE;
      case TCM_GETITEMW:
        return GetItem(index, reinterpret_cast<TCITEMW*>(lparam));
      case TCM_SETITEMW:
        return SetItem(index, reinterpret_cast<const TCITEMW*>(lparam));
      case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lparam);
        if (!rect || !valid(index)) return FALSE;
        *rect = TabRect(index);
        return TRUE;
      }
      case TCM_GETCURSEL:
        return current_;
      case TCM_SETCURSEL: {
        if (!valid(index)) return -1;
        const int previous = current_;
        current_ = focus_ = index;
        Redraw();
        return previous;
      }
      case TCM_GETCURFOCUS:
        return focus_;
      case TCM_SETCURFOCUS:
        if (valid(index)) Choose(index);
        return 0;
      case TCM_HITTEST:
        return HitTest(reinterpret_cast<TCHITTESTINFO*>(lparam));
      case TCM_ADJUSTRECT:
        AdjustRect(wparam != 0, reinterpret_cast<RECT*>(lparam));
        return 0;
      case TCM_SETITEMSIZE: {
        const LRESULT previous = MAKELRESULT(static_cast<WORD>(fixed_width_), static_cast<WORD>(TabHeight()));
        fixed_width_ = static_cast<short>(LOWORD(lparam));
        fixed_height_ = static_cast<short>(HIWORD(lparam));
        Redraw();
        return previous;
      }
      case TCM_SETPADDING:
        padding_ = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        Redraw();
        return 0;
      case TCM_SETMINTABWIDTH: {
        const int previous = min_width_;
        min_width_ = std::max(0, static_cast<int>(lparam));
        Redraw();
        return previous;
      }
      case TCM_GETROWCOUNT:
        return count() > 0 ? 1 : 0;
      case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(images_);
      case TCM_SETIMAGELIST:
        Redraw();
        return reinterpret_cast<LRESULT>(std::exchange(images_, reinterpret_cast<HIMAGELIST>(lparam)));
      case TCM_REMOVEIMAGE:
        for (Tab& tab : tabs_) {
          if (tab.image == index) {
            tab.image = -1;
          } else if (tab.image > index) {
            --tab.image;
          }
        }
        if (images_) ImageList_Remove(images_, index);
        Redraw();
        return 0;
      case TCM_HIGHLIGHTITEM:
        if (!valid(index)) return FALSE;
        tabs_[index].state =
            LOWORD(lparam) ? (tabs_[index].state | TCIS_HIGHLIGHTED) : (tabs_[index].state & ~TCIS_HIGHLIGHTED);
        Redraw();
        return TRUE;
      case TCM_DESELECTALL:
        for (Tab& tab : tabs_) tab.state &= ~TCIS_BUTTONPRESSED;
        Redraw();
        return 0;
      case TCM_SETITEMEXTRA:
        // The param of every tab is one LPARAM; only that size is taken.
        return count() == 0 && wparam <= sizeof(LPARAM);
      case TCM_GETTOOLTIPS:
        return 0;
      case TCM_SETTOOLTIPS:
        return 0;
      case TCM_SETEXTENDEDSTYLE:
        return static_cast<LRESULT>(std::exchange(
            extended_, (extended_ & ~static_cast<DWORD>(wparam ? wparam : 0xFFFFFFFF)) | static_cast<DWORD>(lparam)));
      case TCM_GETEXTENDEDSTYLE:
        return extended_;
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  struct Tab {
    std::u16string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
  };

  int count() const { return static_cast<int>(tabs_.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }
  bool bottom() const { return (style() & TCS_BOTTOM) != 0; }

  LRESULT InsertItem(int index, const TCITEMW* info) {
    if (!info || index < 0) return -1;
    index = std::min(index, count());
    Tab tab;
    Apply(&tab, *info);
    tabs_.insert(tabs_.begin() + index, tab);
    if (current_ < 0) {
      current_ = focus_ = 0;
    } else if (current_ >= index) {
      ++current_;
      focus_ = current_;
    }
    Redraw();
    return index;
  }

  LRESULT DeleteItem(int index) {
    if (!valid(index)) return FALSE;
    tabs_.erase(tabs_.begin() + index);
    if (current_ == index) {
      current_ = -1;
    } else if (current_ > index) {
      --current_;
    }
    focus_ = current_;
    Redraw();
    return TRUE;
  }

  static void Apply(Tab* tab, const TCITEMW& info) {
    if ((info.mask & TCIF_TEXT) && info.pszText) tab->text = info.pszText;
    if (info.mask & TCIF_IMAGE) tab->image = info.iImage;
    if (info.mask & TCIF_PARAM) tab->param = info.lParam;
    if (info.mask & TCIF_STATE) {
      tab->state = (tab->state & ~info.dwStateMask) | (info.dwState & info.dwStateMask);
    }
  }

  LRESULT GetItem(int index, TCITEMW* info) const {
    if (!info || !valid(index)) return FALSE;
    const Tab& tab = tabs_[index];
    if (info->mask & TCIF_TEXT) CopyToBuffer(tab.text, info->pszText, info->cchTextMax);
    if (info->mask & TCIF_IMAGE) info->iImage = tab.image;
    if (info->mask & TCIF_PARAM) info->lParam = tab.param;
    if (info->mask & TCIF_STATE) info->dwState = tab.state & info->dwStateMask;
    return TRUE;
  }

  LRESULT SetItem(int index, const TCITEMW* info) {
    if (!info || !valid(index)) return FALSE;
    Apply(&tabs_[index], *info);
    Redraw();
    return TRUE;
  }

  int TabHeight() const {
    if (fixed_height_ > 0) return fixed_height_;
    int height = LineHeight(Font()) + 2 * padding_.y + 2;
    int cx = 0;
    int cy = 0;
    if (images_ && ImageList_GetIconSize(images_, &cx, &cy)) height = std::max(height, cy + 2 * padding_.y);
    return height;
  }

  int TabWidth(int index) const {
    if ((style() & TCS_FIXEDWIDTH) && fixed_width_ > 0) return fixed_width_;
    int width = MeasureText(Font(), tabs_[index].text).cx + 2 * padding_.x;
    int cx = 0;
    int cy = 0;
    if (images_ && tabs_[index].image >= 0 && ImageList_GetIconSize(images_, &cx, &cy)) {
      width += cx + padding_.x / 2;
    }
    return std::max(width, min_width_);
  }

  // The row of tabs, as the unselected tabs stand; the selected one is lifted over it.
  RECT TabRect(int index) const {
    RECT client;
    GetClientRect(window(), &client);
    int left = kFirstTab;
    for (int i = 0; i < index; ++i) left += TabWidth(i);
    const int height = TabHeight();
    const int top = bottom() ? client.bottom - kLift - height : kLift;
    return {left, top, left + TabWidth(index), top + height};
  }

  void AdjustRect(bool larger, RECT* rect) const {
    if (!rect) return;
    const int tabs = TabHeight() + kLift;
    if (larger) {
      rect->left -= kBorder;
      rect->right += kBorder;
      if (bottom()) {
        rect->top -= kBorder;
        rect->bottom += tabs + kBorder;
      } else {
        rect->top -= tabs + kBorder;
        rect->bottom += kBorder;
      }
      return;
    }
    rect->left += kBorder;
    rect->right -= kBorder;
    if (bottom()) {
      rect->top += kBorder;
      rect->bottom -= tabs + kBorder;
    } else {
      rect->top += tabs + kBorder;
      rect->bottom -= kBorder;
    }
    if (rect->right < rect->left) rect->right = rect->left;
    if (rect->bottom < rect->top) rect->bottom = rect->top;
  }

  LRESULT HitTest(TCHITTESTINFO* info) const {
    if (!info) return -1;
    for (int i = 0; i < count(); ++i) {
      const RECT rect = TabRect(i);
      if (!PtInRect(&rect, info->pt)) continue;
      info->flags = TCHT_ONITEMLABEL;
      int cx = 0;
      int cy = 0;
      if (images_ && tabs_[i].image >= 0 && ImageList_GetIconSize(images_, &cx, &cy) &&
          info->pt.x < rect.left + padding_.x + cx) {
        info->flags = TCHT_ONITEMICON;
      }
      return i;
    }
    info->flags = TCHT_NOWHERE;
    return -1;
  }

  // A user's choice of tab: asked, changed, told.
  void Choose(int index) {
    if (index == current_) return;
    NMHDR header{};
    if (Notify(TCN_SELCHANGING, &header) || !alive() || !valid(index)) return;
    current_ = focus_ = index;
    Redraw();
    Notify(TCN_SELCHANGE, &header);
  }

  void OnButtonDown(POINT point) {
    TCHITTESTINFO hit{point, 0};
    const int index = static_cast<int>(HitTest(&hit));
    if (!(style() & TCS_FOCUSNEVER) && GetFocus() != window()) SetFocus(window());
    if (alive() && index >= 0) Choose(index);
  }

  void OnKeyDown(UINT key) {
    NMTCKEYDOWN notice{};
    notice.wVKey = static_cast<WORD>(key);
    Notify(TCN_KEYDOWN, &notice.hdr);
    if (!alive() || count() == 0) return;
    if (key == VK_LEFT && current_ > 0) Choose(current_ - 1);
    if (key == VK_RIGHT && current_ < count() - 1) Choose(current_ + 1);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT panel = client;
    AdjustRect(false, &panel);
    InflateRect(&panel, kBorder, kBorder);
    DrawEdge(dc, &panel, EDGE_RAISED, BF_RECT | BF_SOFT);
    const bool focused = GetFocus() == window();
    for (int i = 0; i < count() && alive(); ++i) {
      if (i != current_) DrawTab(dc, i, TabRect(i), false, focused);
    }
    if (valid(current_)) {
      RECT lifted = TabRect(current_);
      InflateRect(&lifted, kLift, 0);
      if (bottom()) {
        lifted.top -= 1;
        lifted.bottom += kLift;
      } else {
        lifted.top -= kLift;
        lifted.bottom += 1;
      }
      DrawTab(dc, current_, lifted, true, focused);
    }
  }

  void DrawTab(HDC dc, int index, const RECT& rect, bool selected, bool focused) {
    if (style() & TCS_OWNERDRAWFIXED) {
      DRAWITEMSTRUCT draw{};
      draw.CtlType = ODT_TAB;
      draw.CtlID = static_cast<UINT>(id());
      draw.itemID = static_cast<UINT>(index);
      draw.itemAction = ODA_DRAWENTIRE;
      draw.itemState = selected ? ODS_SELECTED : 0;
      draw.hwndItem = window();
      draw.hDC = dc;
      draw.rcItem = rect;
      draw.itemData = static_cast<ULONG_PTR>(tabs_[index].param);
      const int saved = SaveDC(dc);
      if (HWND to = parent()) SendMessageW(to, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
      RestoreDC(dc, saved);
      return;
    }
    RECT face = rect;
    FillRect(dc, &face, GetSysColorBrush((tabs_[index].state & TCIS_HIGHLIGHTED) ? COLOR_3DLIGHT : COLOR_BTNFACE));
    const UINT edges = bottom() ? (BF_LEFT | BF_RIGHT | BF_BOTTOM) : (BF_LEFT | BF_TOP | BF_RIGHT);
    DrawEdge(dc, &face, EDGE_RAISED, edges | BF_SOFT);
    RECT label = rect;
    InflateRect(&label, -padding_.x, 0);
    int cx = 0;
    int cy = 0;
    if (images_ && tabs_[index].image >= 0 && ImageList_GetIconSize(images_, &cx, &cy)) {
      ImageList_Draw(images_, tabs_[index].image, dc, label.left, (label.top + label.bottom - cy) / 2, ILD_TRANSPARENT);
      label.left += cx + padding_.x / 2;
    }
    DrawControlText(dc, Font(), tabs_[index].text, label,
                    DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, GetSysColor(COLOR_BTNTEXT));
    if (selected && focused) {
      RECT focus = rect;
      InflateRect(&focus, -3, -3);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      DrawFocusRect(dc, &focus);
    }
  }

  std::vector<Tab> tabs_;
  int current_ = -1;
  int focus_ = -1;
  HIMAGELIST images_ = nullptr;
  int fixed_width_ = 0;
  int fixed_height_ = 0;
  int min_width_ = 0;
  POINT padding_{6, 3};
  DWORD extended_ = 0;
};

}  // namespace

void RegisterTabControlClass() {
  RegisterSystemClass(WC_TABCONTROLW, &ControlProc<TabControl>, CS_DBLCLKS, nullptr, 0);
}

}  // namespace win32::internal
