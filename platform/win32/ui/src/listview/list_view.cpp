// "SysListView32": the window procedure, styles, colours and image lists.
#include "list_view.h"

#include <algorithm>
#include <utility>

#include "../common_controls/check_box_images.h"
#include "../common_controls/common_control_classes.h"
#include "../common_controls/control_helpers.h"
#include "../common_controls/item_view_input.h"
#include "../controls/control_drawing.h"
#include "win32/commctrl.h"
#include "win32/dc_clip.h"
#include "win32/dialog_message.h"
#include "win32/image_list.h"
#include "win32/input.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
// Answers the messages of a report-style list and keeps the state its other methods share:
// extended style, colours, font, image lists, tooltip and header window. Input is offered to a
// common item-view handler first; what that leaves goes through the switch, which unpacks
// parameters and mostly hands them to a method. WM_CREATE must succeed in making the header before
// columns can work, since column order and sizes live there. Changes that affect geometry first
// drop the cached measures (font height, paint columns, group bands), then lay out again and
// redraw. WM_NCDESTROY releases the timer, the image lists and the tooltip.
LRESULT ListView::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (HandleItemViewInput(*this, message, wparam, lparam)) return 0;
  // Many messages carry an item index here, but others reuse the same value: a count for
  // LVM_SETITEMCOUNT, a horizontal distance for LVM_SCROLL, a group id for LVM_REMOVEGROUP. The
  // cast keeps negatives, so a WPARAM of all one bits becomes -1.
  const int item = static_cast<int>(wparam);
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_NCDESTROY:
      OnDestroy();
      return Default(message, wparam, lparam);
    case WM_SIZE:
      Relayout();
      return 0;
    case WM_SETFONT:
      Default(message, wparam, lparam);
      font_ = reinterpret_cast<HFONT>(wparam);
      // A font handle can be reused after its font is deleted, so equal handles do not prove equal
      // metrics. Clearing this makes the next measurement a real one.
      measured_font_ = nullptr;
      ForgetPaintRowHeight();
      if (header_) SendMessageW(header_, WM_SETFONT, wparam, lparam);
      Relayout();
      // lparam only decides whether to redraw at once; the new layout is made either way.
      if (lparam) Redraw();
      return 0;
    case WM_STYLECHANGED:
      if (wparam == static_cast<WPARAM>(GWL_STYLE)) {
        // Refreshed before the layout below, because list_style() and owner_data() read this copy
        // and would otherwise answer with the old style.
        style_ = style();
        if (header_) {
          const DWORD hidden = (style() & LVS_NOCOLUMNHEADER) ? HDS_HIDDEN : 0;
          const auto header_style = static_cast<DWORD>(GetWindowLongW(header_, GWL_STYLE));
          SetWindowLongW(header_, GWL_STYLE, static_cast<LONG>((header_style & ~HDS_HIDDEN) | hidden));
          ShowWindow(header_, hidden ? SW_HIDE : SW_SHOWNA);
        }
        MarkBandsDirty();
        Relayout();
        Redraw();
      }
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      // The second test on header_ matters when there is no header: a notice with a null hwndFrom
      // would otherwise match it.
      if (header && header->hwndFrom == header_ && header_) return OnHeaderNotify(header, lparam);
      return Default(message, wparam, lparam);
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
      // The header's owner-drawn items are drawn by whoever owns the list.
      if (HWND to = parent()) return SendMessageW(to, message, wparam, lparam);
      return FALSE;
    case WM_SETFOCUS: {
      NMHDR header{};
      NotifyParent(NM_SETFOCUS, &header);
      if (focused_ >= 0) InvalidateItem(focused_);
      Redraw();
      return 0;
    }
    case WM_KILLFOCUS: {
      NMHDR header{};
      NotifyParent(NM_KILLFOCUS, &header);
      Redraw();
      return 0;
    }
    case WM_GETDLGCODE:
      // Inside a dialog, arrows and characters come to the list, while Tab and Enter stay with the
      // dialog.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEMOVE:
      OnMouseMove(PointOf(lparam));
      return 0;
    case WM_MOUSELEAVE:
      // Leave tracking ends once this message is sent, so the flag must drop for a later mouse
      // move to ask for it again.
      tracking_leave_ = false;
      if (ex_style_ & (LVS_EX_TRACKSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE)) {
        SetHot(-1);
      }
      return 0;
    case WM_MOUSEWHEEL:
      ScrollBy(0, WheelRows(wparam) * RowHeight());
      return 0;
    case WM_TIMER:
      if (wparam == kLabelEditTimer) {
        // A window timer repeats until killed. pending_edit_ is also emptied before EditLabel
        // runs, so the same click cannot start a second edit, and the index is checked again
        // because items may have been deleted during the wait.
        KillTimer(window(), kLabelEditTimer);
        const int pending = std::exchange(pending_edit_, -1);
        if (valid(pending)) EditLabel(pending);
        return 0;
      }
      return Default(message, wparam, lparam);

    case LVM_GETITEMCOUNT:
      return count();
    case LVM_INSERTITEMW:
      return InsertItem(reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_DELETEITEM:
      return DeleteItem(item);
    case LVM_DELETEALLITEMS:
      return DeleteAllItems();
    case LVM_SETITEMCOUNT:
      return SetItemCount(item, static_cast<DWORD>(lparam));
    case LVM_GETITEMW:
      return GetItem(reinterpret_cast<LVITEMW*>(lparam));
    case LVM_SETITEMW:
      return SetItem(reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_GETITEMTEXTW:
      return GetItemText(item, reinterpret_cast<LVITEMW*>(lparam));
    case LVM_SETITEMTEXTW:
      return SetItemText(item, reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_SETITEMTEXTSW:
      return SetItemTexts(reinterpret_cast<const LVCELLTEXTW*>(lparam), item);
    case LVM_GETITEMSTATE:
      return valid(item) ? ShownState(item, static_cast<UINT>(lparam)) : 0;
    case LVM_SETITEMSTATE: {
      const auto* info = reinterpret_cast<const LVITEMW*>(lparam);
      // -1 is let through because SetState takes it to mean all items; other indexes must exist.
      if (!info || (item != -1 && !valid(item))) return FALSE;
      return SetState(item, info->state, info->stateMask);
    }
    case LVM_GETNEXTITEM:
      return GetNextItem(item, LOWORD(lparam));
    case LVM_GETSELECTEDCOUNT:
      return SelectedCount();
    case LVM_GETSELECTIONMARK:
      return selection_mark_;
    case LVM_SETSELECTIONMARK:
      return std::exchange(selection_mark_, static_cast<int>(lparam));
    case LVM_GETHOTITEM:
      return hot_;
    case LVM_SETHOTITEM: {
      // Read first, since SetHot may replace hot_ and the caller is owed the old value.
      const int previous = hot_;
      SetHot(item);
      return previous;
    }
    case LVM_FINDITEMW:
      return FindItem(item, reinterpret_cast<const LVFINDINFOW*>(lparam));
    case LVM_SORTITEMS:
      return Sort(reinterpret_cast<PFNLVCOMPARE>(lparam), static_cast<LPARAM>(wparam), false);
    case LVM_SORTITEMSEX:
      return Sort(reinterpret_cast<PFNLVCOMPARE>(lparam), static_cast<LPARAM>(wparam), true);
    case LVM_REDRAWITEMS: {
      const int last = static_cast<int>(lparam);
      // The range is inclusive and clipped to the list: from -3 to 500 in a list of 10 items
      // visits 0 to 9.
      for (int i = std::max(0, item); i <= last && i < count(); ++i) {
        RECT row;
        if (RowRect(i, &row)) InvalidateRect(window(), &row, TRUE);
        if (row.top > ItemsArea().bottom) break;
      }
      return TRUE;
    }
    case LVM_UPDATE:
      if (!valid(item)) return FALSE;
      MarkBandsDirty();
      InvalidateItem(item);
      return TRUE;
    case LVM_ARRANGE:
      return TRUE;
    case LVM_SETCALLBACKMASK:
      callback_mask_ = static_cast<UINT>(wparam);
      return TRUE;
    case LVM_GETCALLBACKMASK:
      return callback_mask_;
    case LVM_GETSTRINGWIDTHW: {
      const auto* text = reinterpret_cast<LPCWSTR>(lparam);
      return text ? MeasureText(Font(), text).cx : 0;
    }

    case LVM_INSERTCOLUMNW:
      // Columns remembered for a paint are dropped before the change, so that rectangles asked for
      // while it is under way are not worked out from the old set.
      ForgetPaintColumns();
      return InsertColumn(item, reinterpret_cast<const LVCOLUMNW*>(lparam));
    case LVM_DELETECOLUMN:
      ForgetPaintColumns();
      return DeleteColumn(item);
    case LVM_GETCOLUMNW:
      return GetColumn(item, reinterpret_cast<LVCOLUMNW*>(lparam));
    case LVM_SETCOLUMNW:
      ForgetPaintColumns();
      return SetColumn(item, reinterpret_cast<const LVCOLUMNW*>(lparam));
    case LVM_GETCOLUMNWIDTH:
      return ColumnWidth(item);
    case LVM_SETCOLUMNWIDTH:
      ForgetPaintColumns();
      // The width is a signed 16-bit value: 0xFFFF becomes -1 (LVSCW_AUTOSIZE) and 0xFFFE becomes
      // -2 (LVSCW_AUTOSIZE_USEHEADER). Without the cast to short they would arrive as 65535 and
      // 65534 pixels.
      return SetColumnWidth(item, static_cast<short>(LOWORD(lparam)));
    case LVM_GETCOLUMNORDERARRAY:
      // The header alone holds the display order, so the list passes the request on unchanged.
      return header_ ? SendMessageW(header_, HDM_GETORDERARRAY, wparam, lparam) : FALSE;
    case LVM_SETCOLUMNORDERARRAY: {
      ForgetPaintColumns();
      if (!header_) return FALSE;
      const LRESULT done = SendMessageW(header_, HDM_SETORDERARRAY, wparam, lparam);
      Redraw();
      return done;
    }
    case LVM_GETHEADER:
      return reinterpret_cast<LRESULT>(header_);
    case LVM_SETSELECTEDCOLUMN:
      selected_column_ = item;
      return 0;

    case LVM_GETITEMRECT:
      return ItemRect(item, reinterpret_cast<RECT*>(lparam));
    case LVM_GETSUBITEMRECT:
      return SubItemRect(item, reinterpret_cast<RECT*>(lparam));
    case LVM_GETITEMPOSITION: {
      auto* point = reinterpret_cast<POINT*>(lparam);
      RECT row;
      if (!point || !valid(item) || !RowRect(item, &row)) return FALSE;
      *point = {row.left, row.top};
      return TRUE;
    }
    case LVM_HITTEST:
      return HitTest(reinterpret_cast<LVHITTESTINFO*>(lparam), false);
    case LVM_SUBITEMHITTEST:
      return HitTest(reinterpret_cast<LVHITTESTINFO*>(lparam), true);
    case LVM_ENSUREVISIBLE:
      return EnsureVisible(item, LOWORD(lparam) != 0);
    case LVM_SCROLL:
      ScrollBy(item, static_cast<int>(lparam));
      return TRUE;
    case LVM_GETTOPINDEX:
      return TopIndex();
    case LVM_GETCOUNTPERPAGE:
      return RowsPerPage();
    case LVM_GETORIGIN:
      // Report mode has no origin to give.
      if (auto* point = reinterpret_cast<POINT*>(lparam)) *point = {0, 0};
      return FALSE;
    case LVM_GETVIEWRECT:
      return ViewRect(reinterpret_cast<RECT*>(lparam));
    case LVM_APPROXIMATEVIEWRECT:
      return ApproximateViewRect(item, lparam);
    case LVM_ISITEMVISIBLE: {
      RECT row;
      return valid(item) && RowRect(item, &row);
    }

    case LVM_GETBKCOLOR:
      return Background();
    case LVM_SETBKCOLOR:
      background_ = static_cast<COLORREF>(lparam);
      Redraw();
      return TRUE;
    case LVM_GETTEXTCOLOR:
      return TextColour();
    case LVM_SETTEXTCOLOR:
      text_colour_ = static_cast<COLORREF>(lparam);
      Redraw();
      return TRUE;
    case LVM_GETTEXTBKCOLOR:
      // Only CLR_DEFAULT falls back to the list's background; CLR_NONE is returned as it was set.
      return text_background_ == CLR_DEFAULT ? Background() : text_background_;
    case LVM_SETTEXTBKCOLOR:
      text_background_ = static_cast<COLORREF>(lparam);
      Redraw();
      return TRUE;
    case LVM_GETIMAGELIST:
      // wparam is unsigned, so this one comparison also turns away negative indexes and keeps the
      // access within the four slots.
      return wparam <= LVSIL_GROUPHEADER ? reinterpret_cast<LRESULT>(images_[wparam]) : 0;
    case LVM_SETIMAGELIST:
      return SetImageList(item, reinterpret_cast<HIMAGELIST>(lparam));
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return ex_style_;
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
      return SetExtendedStyle(static_cast<DWORD>(wparam), static_cast<DWORD>(lparam));
    case LVM_GETVIEW:
      return style() & LVS_TYPEMASK;
    case LVM_SETVIEW:
      if (wparam > LV_VIEW_LIST) return -1;
      // The LV_VIEW_ values 0 to 3 equal the LVS_ type bits, so the view goes straight into the
      // style. Setting it sends WM_STYLECHANGED, which does the layout and redraw. LV_VIEW_TILE,
      // being 4, has no such bits and was refused above.
      SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>((style() & ~LVS_TYPEMASK) | static_cast<DWORD>(wparam)));
      return 1;
    case LVM_GETTOOLTIPS:
      return reinterpret_cast<LRESULT>(tooltip_);
    case LVM_SETTOOLTIPS:
      // The replaced window goes back to the caller and is no longer destroyed by OnDestroy.
      return reinterpret_cast<LRESULT>(std::exchange(tooltip_, reinterpret_cast<HWND>(wparam)));
    case LVM_SETHOVERTIME:
      return std::exchange(hover_time_, static_cast<UINT>(lparam));
    case LVM_GETHOVERTIME:
      return hover_time_;

    case LVM_EDITLABELW:
      return reinterpret_cast<LRESULT>(EditLabel(item));
    case LVM_GETEDITCONTROL:
      return reinterpret_cast<LRESULT>(edit_);
    case LVM_CANCELEDITLABEL:
      CancelLabelEdit();
      return 0;

    case LVM_ENABLEGROUPVIEW:
      return EnableGroupView(wparam != 0);
    case LVM_ISGROUPVIEWENABLED:
      return group_view();
    case LVM_INSERTGROUP:
      return InsertGroup(item, reinterpret_cast<const LVGROUP*>(lparam));
    case LVM_SETGROUPINFO:
      return SetGroupInfo(item, reinterpret_cast<const LVGROUP*>(lparam));
    case LVM_GETGROUPINFO:
      // GetGroupInfo works by position, so the id is translated here; the by-index message below
      // passes its value directly.
      return GetGroupInfo(GroupIndex(item), reinterpret_cast<LVGROUP*>(lparam));
    case LVM_GETGROUPINFOBYINDEX:
      return GetGroupInfo(item, reinterpret_cast<LVGROUP*>(lparam)) >= 0;
    case LVM_REMOVEGROUP:
      return RemoveGroup(item);
    case LVM_REMOVEALLGROUPS:
      return RemoveAllGroups();
    case LVM_GETGROUPCOUNT:
      return static_cast<LRESULT>(groups_.size());
    case LVM_HASGROUP:
      return GroupIndex(item) >= 0;
    case LVM_GETGROUPSTATE: {
      const int index = GroupIndex(item);
      return index < 0 ? 0 : groups_[index].state & static_cast<UINT>(lparam);
    }
    case LVM_GETFOCUSEDGROUP:
      return -1;
    case LVM_GETGROUPRECT:
      return GroupRect(item, reinterpret_cast<RECT*>(lparam));
    case LVM_SORTGROUPS:
      return SortGroups(reinterpret_cast<PFNLVGROUPCOMPARE>(wparam), reinterpret_cast<void*>(lparam));
    default:
      return Default(message, wparam, lparam);
  }
}

LRESULT ListView::OnCreate() {
  // Must come before Relayout; until it is set, list_style() asks the window each time.
  style_ = style();
  DWORD header_style = WS_CHILD | HDS_HORZ | HDS_FULLDRAG;
  if (!(style() & LVS_NOSORTHEADER)) header_style |= HDS_BUTTONS;
  if (style() & LVS_NOCOLUMNHEADER) {
    header_style |= HDS_HIDDEN;
  } else {
    header_style |= WS_VISIBLE;
  }
  header_ = CreateWindowExW(0, WC_HEADERW, u"", header_style, 0, 0, 0, 0, window(), nullptr, nullptr, nullptr);
  // -1 from WM_CREATE makes the creation of the list itself fail. A missing tooltip, by contrast,
  // is tolerated.
  if (!header_) return -1;
  // With no WM_SETFONT received yet, Font() gives the default GUI font, so header and rows start
  // out alike.
  SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  // The list's own tooltip window, for owners that look it up (it has no tools).
  tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, u"", WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0, window(), nullptr, nullptr,
                             nullptr);
  Relayout();
  return 0;
}

void ListView::OnDestroy() {
  KillTimer(window(), kLabelEditTimer);
  // With LVS_SHAREIMAGELISTS the lists in the slots belong to the application and are left alone.
  if (!(style() & LVS_SHAREIMAGELISTS)) {
    for (HIMAGELIST& images : images_) {
      // The control's own check images may sit in the state slot. They are skipped here because
      // they are destroyed once below, whatever the sharing style says.
      if (images && images != check_images_) ImageList_Destroy(images);
      images = nullptr;
    }
  }
  if (check_images_) ImageList_Destroy(check_images_);
  check_images_ = nullptr;
  // The tooltip may have been swapped by LVM_SETTOOLTIPS or already destroyed with its owner, so
  // only a living window owned by this list is destroyed.
  if (tooltip_ && IsWindow(tooltip_) && GetWindow(tooltip_, GW_OWNER) == window()) {
    DestroyWindow(tooltip_);
  }
}

LRESULT ListView::SetExtendedStyle(DWORD mask, DWORD value) {
  const DWORD previous = ex_style_;
  // A zero mask means that all bits are replaced by value.
  if (mask == 0) mask = 0xFFFFFFFF;
  ex_style_ = (ex_style_ & ~mask) | (value & mask);
  // Only bits that really flipped are acted on. With old style 0x21, mask 0x04 and value 0xFF, the
  // new style is 0x25 and changed is 0x04, so only the check-box branch runs.
  const DWORD changed = previous ^ ex_style_;
  if (changed & LVS_EX_CHECKBOXES) {
    if (ex_style_ & LVS_EX_CHECKBOXES) {
      if (!check_images_) check_images_ = MakeCheckBoxImages();
      // A state image list set by the application is kept; the built-in images only fill an empty
      // slot.
      if (!images_[LVSIL_STATE]) images_[LVSIL_STATE] = check_images_;
      for (Item& entry : items_) {
        // State image 1 is the unchecked box. Items that already have a state image keep it, and
        // the bits are written directly, without change notices.
        if ((entry.state & LVIS_STATEIMAGEMASK) == 0) entry.state |= INDEXTOSTATEIMAGEMASK(1);
      }
    } else {
      // The images are only taken out of the slot; check_images_ keeps them for the next time the
      // style is turned on and until OnDestroy.
      if (images_[LVSIL_STATE] == check_images_) images_[LVSIL_STATE] = nullptr;
      for (Item& entry : items_) entry.state &= ~LVIS_STATEIMAGEMASK;
    }
  }
  if ((changed & LVS_EX_HEADERDRAGDROP) && header_) {
    const auto header_style = static_cast<DWORD>(GetWindowLongW(header_, GWL_STYLE));
    const DWORD drag = (ex_style_ & LVS_EX_HEADERDRAGDROP) ? HDS_DRAGDROP : 0;
    SetWindowLongW(header_, GWL_STYLE, static_cast<LONG>((header_style & ~HDS_DRAGDROP) | drag));
  }
  if (changed) {
    Relayout();
    Redraw();
  }
  return previous;
}

LRESULT ListView::SetImageList(int which, HIMAGELIST images) {
  if (which < LVSIL_NORMAL || which > LVSIL_GROUPHEADER) return 0;
  HIMAGELIST previous = images_[which];
  images_[which] = images;
  // Clearing the state list while check boxes are on brings back the built-in images, so the boxes
  // do not vanish.
  if (which == LVSIL_STATE && !images && (ex_style_ & LVS_EX_CHECKBOXES)) {
    images_[which] = check_images_;
  }
  ForgetPaintRowHeight();
  MarkBandsDirty();
  Relayout();
  Redraw();
  // The built-in images are reported as null, because a caller may destroy the list it gets back
  // and this one belongs to the control.
  return reinterpret_cast<LRESULT>(previous == check_images_ ? nullptr : previous);
}

// The default is resolved at each call, so a changed system colour is picked up without storing
// it.
COLORREF ListView::Background() const { return background_ == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : background_; }

COLORREF ListView::TextColour() const {
  return text_colour_ == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : text_colour_;
}

// Focus in a child window, such as the label's edit box, does not count as the list's own.
bool ListView::has_focus() const {
  const HWND focus = GetFocus();
  return focus == window();
}

HFONT ListView::Font() const { return font_ != nullptr ? font_ : DefaultGuiFont(); }

// CS_DBLCLKS is needed for the window to receive double-click messages at all.
void RegisterListViewClass() { RegisterSystemClass(WC_LISTVIEWW, &ControlProc<ListView>, CS_DBLCLKS, nullptr, 0); }

}  // namespace win32::internal
