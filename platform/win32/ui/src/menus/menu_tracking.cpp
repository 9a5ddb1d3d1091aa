// TrackPopupMenu: the pop-up menu windows and the modal loop that follows the keys and
// the mouse until an item is chosen or the menu is dismissed.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../controls/control.h"
#include "../controls/control_drawing.h"
#include "menu_table.h"
#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/owner_draw.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

constexpr const char16_t* kMenuClass = u"#32768";
constexpr int kGutter = 20;
constexpr int kArrowRoom = 16;
constexpr int kSeparatorHeight = 8;

struct Layout {
  std::vector<RECT> rows;
  SIZE size{};
};

// One axis of a menu's place: `first`, where it is asked to open, when it fits between `low`
// and `high`; else `second`, the other side of the point or of the parent item, as the
// system's menus flip; else as far inside as it goes.
LONG PlaceOnAxis(LONG first, LONG second, LONG size, LONG low, LONG high) {
  if (first >= low && first + size <= high) return first;
  if (second >= low && second + size <= high) return second;
  return std::clamp<LONG>(first, low, std::max<LONG>(low, high - size));
}

// The menu window of one level of an open menu.
class MenuWindow : public Control {
 public:
  using Control::Control;

  // Opens beside `anchor`: a point for the first level, a sub-menu's item (from its menu's
  // left edge to the item's right) for a sub-menu, which opens right of it level with its top.
  // Inside the work area, as a menu never opens off it nor under the panels: a menu that
  // does not fit opens on the anchor's other side, to the left of it or up from its bottom.
  void Show(HMENU menu, HWND owner, const RECT& anchor, UINT flags) {
    menu_ = menu;
    owner_ = owner;
    items_ = MenuItems(menu);
    layout_ = Measure();
    const SIZE size{layout_.size.cx + 2, layout_.size.cy + 2};
    const LONG right_of = anchor.right;
    const LONG left_of = anchor.left - size.cx;
    const LONG below = anchor.top;
    const LONG above = anchor.bottom - size.cy;
    LONG x = flags & TPM_RIGHTALIGN ? left_of : right_of;
    LONG other_x = flags & TPM_RIGHTALIGN ? right_of : left_of;
    if (flags & TPM_CENTERALIGN) x = other_x = anchor.left - size.cx / 2;
    LONG y = flags & TPM_BOTTOMALIGN ? above : below;
    LONG other_y = flags & TPM_BOTTOMALIGN ? below : above;
    if (flags & TPM_VCENTERALIGN) y = other_y = anchor.top - size.cy / 2;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    x = PlaceOnAxis(x, other_x, size.cx, work.left, work.right);
    y = PlaceOnAxis(y, other_y, size.cy, work.top, work.bottom);
    SetWindowPos(window(), HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

  HMENU menu() const { return menu_; }
  const std::vector<MenuItem>& items() const { return items_; }
  int highlight() const { return highlight_; }
  void SetHighlight(int index) {
    if (index == highlight_) return;
    highlight_ = index;
    Redraw();
  }
  // The row under a screen point, -1 outside the rows.
  int RowAt(POINT screen) const {
    POINT at = screen;
    ScreenToClient(window(), &at);
    for (size_t i = 0; i < layout_.rows.size(); ++i) {
      if (PtInRect(&layout_.rows[i], at)) return static_cast<int>(i);
    }
    return -1;
  }
  RECT RowOnScreen(int index) const {
    RECT row = layout_.rows[static_cast<size_t>(index)];
    POINT corner{row.left, row.top};
    ClientToScreen(window(), &corner);
    return {corner.x, corner.y, corner.x + row.right - row.left, corner.y + row.bottom - row.top};
  }
  bool Contains(POINT screen) const {
    RECT rect;
    GetWindowRect(window(), &rect);
    return PtInRect(&rect, screen) != FALSE;
  }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  Layout Measure() const {
    Layout layout;
    const int line = LineHeight(Font()) + 6;
    int width = 80;
    int y = 1;
    for (const MenuItem& item : items_) {
      int height = item.separator() ? kSeparatorHeight : line;
      int item_width = 0;
      if (item.type & MFT_OWNERDRAW) {
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, item.id, 0, static_cast<UINT>(line), item.data};
        SendMessageW(owner_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        height = static_cast<int>(measure.itemHeight);
        item_width = static_cast<int>(measure.itemWidth);
      } else if (!item.separator()) {
        item_width = MeasureText(Font(), Label(item)).cx + MeasureText(Font(), Accelerator(item)).cx +
                     (Accelerator(item).empty() ? 0 : 24);
      }
      width = std::max(width, item_width + kGutter + kArrowRoom);
      layout.rows.push_back({1, y, 0, y + height});
      y += height;
    }
    for (RECT& row : layout.rows) row.right = 1 + width;
    layout.size = {width, y};
    return layout;
  }

  // The text before and after a tab ("&Copy\tCtrl+C").
  static std::u16string Label(const MenuItem& item) { return item.text.substr(0, item.text.find(u'\t')); }
  static std::u16string Accelerator(const MenuItem& item) {
    const size_t tab = item.text.find(u'\t');
    return tab == std::u16string::npos ? std::u16string() : item.text.substr(tab + 1);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
    for (size_t i = 0; i < items_.size(); ++i) PaintItem(dc, static_cast<int>(i));
  }

  void PaintItem(HDC dc, int index) {
    const MenuItem& item = items_[static_cast<size_t>(index)];
    RECT row = layout_.rows[static_cast<size_t>(index)];
    const bool lit = index == highlight_;
    if (item.type & MFT_OWNERDRAW) {
      DRAWITEMSTRUCT draw{ODT_MENU,
                          0,
                          item.id,
                          ODA_DRAWENTIRE,
                          (lit ? ODS_SELECTED : 0u) | (item.enabled() ? 0u : ODS_GRAYED) |
                              ((item.state & MFS_CHECKED) ? ODS_CHECKED : 0u),
                          reinterpret_cast<HWND>(menu_),
                          dc,
                          row,
                          item.data};
      SendMessageW(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
      return;
    }
    if (item.separator()) {
      RECT line{row.left + 2, (row.top + row.bottom) / 2 - 1, row.right - 2, 0};
      line.bottom = line.top + 2;
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      return;
    }
    if (lit) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    const COLORREF colour = !item.enabled() ? GetSysColor(COLOR_GRAYTEXT)
                            : lit           ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                            : GetSysColor(COLOR_MENUTEXT);
    const HBITMAP picture = (item.state & MFS_CHECKED) ? item.checked_bitmap : item.unchecked_bitmap;
    if (picture != nullptr) {
      DrawMarkPicture(dc, picture, row);
    } else if (item.state & MFS_CHECKED) {
      RECT mark{row.left + 4, row.top + (row.bottom - row.top - kGlyphSize) / 2, 0, 0};
      if (item.type & MFT_RADIOCHECK) {
        DrawRadioButton(dc, mark, true, false, item.enabled());
      } else {
        DrawCheckBox(dc, mark, 1, false, item.enabled());
      }
    }
    RECT text{row.left + kGutter, row.top, row.right - kArrowRoom, row.bottom};
    DrawControlText(dc, Font(), Label(item), text, DT_SINGLELINE | DT_VCENTER, colour);
    DrawControlText(dc, Font(), Accelerator(item), text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, colour);
    if (item.submenu) {
      DrawArrow(dc, {row.right - kArrowRoom, row.top, row.right, row.bottom}, ArrowDirection::kRight, colour);
    }
  }

  // An item's own check-mark picture, centred in the gutter and clipped to it.
  static void DrawMarkPicture(HDC dc, HBITMAP picture, const RECT& row) {
    BITMAP info{};
    if (GetObjectW(picture, sizeof(info), &info) == 0) return;
    const int width = std::min<int>(info.bmWidth, kGutter - 2);
    const int height = std::min<int>(info.bmHeight, row.bottom - row.top);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    BitBlt(dc, row.left + (kGutter - width) / 2, row.top + (row.bottom - row.top - height) / 2, width, height, source,
           0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
  }

  HMENU menu_ = nullptr;
  HWND owner_ = nullptr;
  std::vector<MenuItem> items_;
  Layout layout_;
  int highlight_ = -1;
};

bool g_classes_registered = [] {
  RegisterSystemClass(kMenuClass, &ControlProc<MenuWindow>, CS_SAVEBITS | CS_DBLCLKS, nullptr, 0);
  return true;
}();

// The ending asked for by EndMenu, per thread.
thread_local bool g_end_menu = false;
thread_local bool g_tracking = false;

// The open levels of a tracked menu and what the keys and mouse do to them.
class MenuTracker {
 public:
  MenuTracker(HWND owner, UINT flags) : owner_(owner), flags_(flags) {}
  ~MenuTracker() {
    while (!levels_.empty()) CloseLevel();
  }

  // `initialise`: send WM_INITMENUPOPUP first (the first level's went out already).
  void Open(HMENU menu, const RECT& anchor, UINT flags, int position, bool initialise = true) {
    if (initialise && !(flags_ & TPM_NONOTIFY)) {
      SendMessageW(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, FALSE));
    }
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClass, u"", WS_POPUP | WS_BORDER, 0, 0, 10, 10,
                                  owner_, nullptr, nullptr, nullptr);
    auto* level = ControlOf<MenuWindow>(window);
    if (!level) return;
    level->Show(menu, owner_, anchor, flags);
    levels_.push_back(window);
    SetCapture(levels_.front());
  }

  // Runs until a choice or a dismissal; the chosen command, 0 for none.
  UINT Run() {
    while (!done_) {
      if (g_end_menu || !IsWindow(owner_)) break;
      MSG msg;
      if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        WaitForModalInput(ModalKind::kPopupMenu, levels_.empty() ? nullptr : levels_.front());
        continue;
      }
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (Take(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    return chosen_;
  }

 private:
  MenuWindow* Level(size_t index) const { return ControlOf<MenuWindow>(levels_[index]); }
  MenuWindow* Top() const { return levels_.empty() ? nullptr : Level(levels_.size() - 1); }

  void Select(MenuWindow* level, int index) {
    level->SetHighlight(index);
    if (flags_ & TPM_NONOTIFY || index < 0) return;
    const MenuItem& item = level->items()[static_cast<size_t>(index)];
    const UINT state = item.state | (item.submenu ? MF_POPUP : 0) | (item.type & MFT_OWNERDRAW);
    SendMessageW(owner_, WM_MENUSELECT, MAKEWPARAM(item.submenu ? index : static_cast<int>(item.id), state),
                 reinterpret_cast<LPARAM>(level->menu()));
  }

  void CloseLevel() {
    HWND window = levels_.back();
    levels_.pop_back();
    if (auto* level = ControlOf<MenuWindow>(window); level && !(flags_ & TPM_NONOTIFY)) {
      SendMessageW(owner_, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(level->menu()), 0);
    }
    DestroyWindow(window);
    if (!levels_.empty()) SetCapture(levels_.front());
  }

  // Opens the sub-menu of the highlighted item of the top level.
  void OpenSubmenu() {
    MenuWindow* top = Top();
    const int index = top ? top->highlight() : -1;
    if (index < 0) return;
    const MenuItem& item = top->items()[static_cast<size_t>(index)];
    if (!item.submenu || !item.enabled()) return;
    const RECT row = top->RowOnScreen(index);
    RECT menu{};
    GetWindowRect(top->window(), &menu);
    Open(item.submenu, {menu.left, row.top, row.right, row.bottom}, 0, index);
    MenuWindow* opened = Top();
    if (opened && opened != top) Select(opened, NextSelectable(opened, -1, 1));
  }

  static int NextSelectable(const MenuWindow* level, int from, int step) {
    const int count = static_cast<int>(level->items().size());
    for (int i = 1; i <= count; ++i) {
      const int index = ((from + step * i) % count + count) % count;
      if (!level->items()[static_cast<size_t>(index)].separator()) return index;
    }
    return -1;
  }

  // A choice of item `index` of `level`: a sub-menu opens, an enabled command ends.
  void Activate(size_t level_index, int index) {
    MenuWindow* level = Level(level_index);
    if (!level || index < 0) return;
    const MenuItem& item = level->items()[static_cast<size_t>(index)];
    if (item.submenu) {
      while (levels_.size() > level_index + 1) CloseLevel();
      Select(level, index);
      OpenSubmenu();
      return;
    }
    if (item.separator() || !item.enabled()) return;
    chosen_ = item.id;
    done_ = true;
  }

  bool OnKey(UINT key) {
    MenuWindow* top = Top();
    if (!top) return false;
    switch (key) {
      case VK_UP:
      case VK_DOWN:
        Select(top,
               NextSelectable(top, top->highlight() < 0 && key == VK_UP ? 0 : top->highlight(), key == VK_UP ? -1 : 1));
        return true;
      case VK_RIGHT:
        OpenSubmenu();
        return true;
      case VK_LEFT:
        if (levels_.size() > 1) CloseLevel();
        return true;
      case VK_ESCAPE:
        CloseLevel();
        if (levels_.empty()) done_ = true;
        return true;
      case VK_RETURN:
        Activate(levels_.size() - 1, top->highlight());
        return true;
      default:
        return false;
    }
  }

  // A letter chooses the item whose "&" marks it.
  void OnChar(WCHAR c) {
    MenuWindow* top = Top();
    if (!top) return;
    const auto lower = [](char16_t x) { return x >= u'A' && x <= u'Z' ? static_cast<char16_t>(x + 0x20) : x; };
    const std::vector<MenuItem>& items = top->items();
    for (size_t i = 0; i < items.size(); ++i) {
      const std::u16string& text = items[i].text;
      const size_t amp = text.find(u'&');
      if (amp != std::u16string::npos && amp + 1 < text.size() && lower(text[amp + 1]) == lower(c)) {
        Activate(levels_.size() - 1, static_cast<int>(i));
        return;
      }
    }
  }

  // The level and row under a screen point; false outside every level.
  bool Hit(POINT screen, size_t* level_index, int* row) const {
    for (size_t i = levels_.size(); i-- > 0;) {
      MenuWindow* level = Level(i);
      if (level && level->Contains(screen)) {
        *level_index = i;
        *row = level->RowAt(screen);
        return true;
      }
    }
    return false;
  }

  bool OnMouse(const MSG& msg) {
    POINT screen{static_cast<SHORT>(LOWORD(msg.lParam)), static_cast<SHORT>(HIWORD(msg.lParam))};
    ClientToScreen(msg.hwnd, &screen);
    size_t level_index = 0;
    int row = -1;
    const bool inside = Hit(screen, &level_index, &row);
    const bool choose_button =
        msg.message == WM_LBUTTONUP || (msg.message == WM_RBUTTONUP && (flags_ & TPM_RIGHTBUTTON));
    switch (msg.message) {
      case WM_MOUSEMOVE:
        if (!inside || row < 0) return true;
        while (levels_.size() > level_index + 1 && Level(level_index)->highlight() != row) {
          CloseLevel();
        }
        if (Level(level_index)->highlight() != row) {
          Select(Level(level_index), row);
          if (Level(level_index)->items()[static_cast<size_t>(row)].submenu) OpenSubmenu();
        }
        return true;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
        // A press outside the menu dismisses it.
        if (!inside) done_ = true;
        return true;
      default:
        if (choose_button && inside) Activate(level_index, row);
        return true;
    }
  }

  // The messages the menu takes for itself; the rest are dispatched as usual.
  bool Take(const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      // Other keys may type a letter: translated, never passed to the owner.
      if (!OnKey(static_cast<UINT>(msg.wParam))) TranslateMessage(&msg);
      return true;
    }
    if (msg.message == WM_CHAR) {
      OnChar(static_cast<WCHAR>(msg.wParam));
      return true;
    }
    if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP || msg.message == WM_SYSCHAR) {
      return true;
    }
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST && msg.hwnd) {
      return OnMouse(msg);
    }
    if (msg.message == WM_CANCELMODE) {
      done_ = true;
      return true;
    }
    return false;
  }

  HWND owner_;
  UINT flags_;
  std::vector<HWND> levels_;
  bool done_ = false;
  UINT chosen_ = 0;
};

// Whether a command names an enabled item of the menu, as a person could choose it.
bool Choosable(HMENU menu, UINT command) {
  if (command == 0) return false;
  const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR));
}

}  // namespace
}  // namespace win32::internal

using namespace win32::internal;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params) {
  if (!IsMenu(menu) || !IsWindow(owner)) {
    SetLastError(IsWindow(owner) ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (g_tracking && !(flags & TPM_RECURSE)) return FALSE;
  const bool notify = !(flags & TPM_NONOTIFY);
  g_tracking = true;
  g_end_menu = false;
  if (notify) {
    SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
  }
  win32::ModalRequest request;
  request.kind = win32::ModalKind::kPopupMenu;
  request.owner = owner;
  request.menu = menu;
  request.flags = flags;
  const win32::ModalReply reply = win32::AnnounceModalLoop(request);
  UINT command = 0;
  if (reply.action == win32::ModalReply::Action::kEnd) {
    command = static_cast<UINT>(reply.result);
    if (!Choosable(menu, command)) command = 0;
  } else {
    MenuTracker tracker(owner, flags);
    POINT at{x, y};
    // The menu keeps off the rectangle it is asked to leave free.
    if (params && params->cbSize == sizeof(TPMPARAMS) && PtInRect(&params->rcExclude, at)) {
      at.y = params->rcExclude.bottom;
    }
    tracker.Open(menu, {at.x, at.y, at.x, at.y}, flags, 0, false);
    command = tracker.Run();
  }
  g_tracking = false;
  if (notify) {
    SendMessageW(owner, WM_MENUSELECT, MAKEWPARAM(0, MENU_CLOSED_FLAGS), 0);
    SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
  }
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
  if (command != 0) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  return command != 0;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!g_tracking) return FALSE;
  g_end_menu = true;
  PostMessageW(nullptr, WM_NULL, 0, 0);
  return TRUE;
}
