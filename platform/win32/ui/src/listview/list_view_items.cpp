// "SysListView32": items, their states and the notices about them.
#include <algorithm>
#include <numeric>

#include "../common_controls/control_helpers.h"
#include "../common_controls/stable_sort.h"
#include "list_view.h"
#include "win32/tchar.h"
#include "win32/window_paint.h"

namespace win32::internal {
namespace {

// The states an owner-data list keeps itself; the others are the parent's.
constexpr UINT kOwnStates = LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT | LVIS_DROPHILITED;

// The partial and the substring flag are treated alike: both compare only the start of the text,
// ignoring case. "rep" finds "Report" but not "My report". Without either flag the whole text must
// be equal. A null pattern matches nothing.
bool Matches(const std::u16string& text, const LVFINDINFOW& find) {
  if (!find.psz) return false;
  if (find.flags & (LVFI_PARTIAL | LVFI_SUBSTRING)) {
    const size_t length = std::char_traits<char16_t>::length(find.psz);
    // With these flags an empty pattern has length 0 and so matches any text, an empty one
    // included.
    return text.size() >= length && _wcsnicmp(text.c_str(), find.psz, length) == 0;
  }
  return _wcsicmp(text.c_str(), find.psz) == 0;
}

}  // namespace

// ---- What is shown ----------------------------------------------------------------------

ListView::Cell* ListView::CellOf(int item, int column) {
  // The pointer leads into the item's own storage. Adding cells to the item, or inserting or
  // erasing items, leaves it dangling, so it must not be held across a notice to the parent.
  Item& entry = items_[item];
  if (column == 0) return &entry.label;
  // Column 0 is the label, so column n lives at cells[n - 1]. Cells are made on demand: asking for
  // column 3 of an item without cells creates three default ones and returns cells[2].
  if (entry.cells.size() < static_cast<size_t>(column)) entry.cells.resize(column);
  return &entry.cells[column - 1];
}

// Asks the parent for the fields in `mask` and the state bits in `state_mask`, and copies just
// those into `shown`; the other fields keep what the caller put there. False means the control or
// the item went away during the notice, and `shown` is then untouched.
bool ListView::AskDisplayInfo(int item, int column, UINT mask, UINT state_mask, Shown* shown, int* group) {
  NMLVDISPINFOW info{};
  WCHAR buffer[kListViewTextMax] = {};
  info.item.mask = mask | (state_mask ? LVIF_STATE : 0);
  info.item.iItem = item;
  info.item.iSubItem = column;
  info.item.pszText = buffer;
  info.item.cchTextMax = kListViewTextMax;
  info.item.stateMask = state_mask;
  // A parent that leaves a field alone answers with the values set here, so they are also the
  // defaults.
  info.item.iImage = -1;
  info.item.iGroupId = I_GROUPIDNONE;
  // The param lets the parent find its own data for the item. An owner-data list has no entry in
  // items_ to read it from, only the index.
  if (!owner_data()) {
    info.item.lParam = items_[item].param;
    info.item.state = items_[item].state & state_mask;
  }
  NotifyParent(LVN_GETDISPINFOW, &info.hdr);
  // The parent's handler may destroy the control or delete items, so both are checked before a
  // member or the item is touched again.
  if (!alive() || !valid(item)) return false;
  const LVITEMW& answer = info.item;
  if (mask & LVIF_TEXT) {
    // The parent may fill the buffer or point pszText at a string of its own. A filled buffer gets
    // a final zero by force, as the parent may have used its full length.
    if (answer.pszText == buffer) {
      buffer[kListViewTextMax - 1] = u'\0';
      shown->text = buffer;
    } else if (answer.pszText && answer.pszText != LPSTR_TEXTCALLBACKW) {
      shown->text = answer.pszText;
    }
  }
  if (mask & LVIF_IMAGE) shown->image = answer.iImage;
  // Only the bits asked for are replaced. If `shown` holds LVIS_SELECTED and LVIS_CUT was asked,
  // the selection stays and the cut bit follows the answer.
  if (state_mask) shown->state = (shown->state & ~state_mask) | (answer.state & state_mask);
  if (mask & LVIF_INDENT) shown->indent = answer.iIndent;
  if (group && (mask & LVIF_GROUPID)) *group = answer.iGroupId;
  // With LVIF_DI_SETITEM the parent wants its answer kept. Text then stops being a callback, so
  // Show finds it in the cell next time without a notice. The cell is looked up only now, because
  // the notice may have moved it.
  if ((answer.mask & LVIF_DI_SETITEM) && !owner_data()) {
    Cell* cell = CellOf(item, column);
    if (mask & LVIF_TEXT) {
      cell->text = shown->text;
      cell->text_callback = false;
    }
    if (mask & LVIF_IMAGE) cell->image = shown->image;
  }
  return true;
}

// Gathers what a cell displays. An owner-data list asks the parent for everything but the states
// in od_state_; a normal list asks only for fields marked as callbacks and takes the rest from the
// item.
ListView::Shown ListView::Show(int item, int column, UINT mask) {
  Shown shown;
  if (owner_data()) {
    // State belongs to the row, not to a cell, so it is asked for with column 0 only.
    const UINT state_mask =
        (mask & LVIF_STATE) && column == 0 ? (LVIS_STATEIMAGEMASK | LVIS_OVERLAYMASK | callback_mask_) : 0;
    const UINT ask = mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT);
    if (ask || state_mask) AskDisplayInfo(item, column, ask, state_mask, &shown);
    // Added after the answer, which may have come with a smaller item count; od_state_ is read
    // only if the item still exists.
    if (valid(item)) shown.state |= od_state_[item];
    return shown;
  }
  const Item& entry = items_[item];
  const Cell* cell = nullptr;
  if (column == 0) {
    // Cells start at column 1, so with two cells stored columns 1 and 2 exist and column 3 has
    // none: it shows empty text and no image. Unlike CellOf, reading does not create the cell.
    cell = &entry.label;
  } else if (static_cast<size_t>(column) <= entry.cells.size()) {
    cell = &entry.cells[column - 1];
  }
  UINT ask = 0;
  if (mask & LVIF_TEXT) {
    if (cell && cell->text_callback) {
      ask |= LVIF_TEXT;
    } else if (cell) {
      shown.text = cell->text;
    }
  }
  if (mask & LVIF_IMAGE) {
    shown.image = cell ? cell->image : I_IMAGENONE;
    if (shown.image == I_IMAGECALLBACK) ask |= LVIF_IMAGE;
  }
  UINT state_ask = 0;
  if ((mask & LVIF_STATE) && column == 0) {
    shown.state = entry.state;
    state_ask = callback_mask_;
  }
  if (mask & LVIF_INDENT) {
    shown.indent = entry.indent;
    if (entry.indent == I_INDENTCALLBACK) ask |= LVIF_INDENT;
  }
  // This comes last because the parent may delete or move items in the notice: `entry` and `cell`
  // must not be used after it.
  if (ask || state_ask) AskDisplayInfo(item, column, ask, state_ask, &shown);
  return shown;
}

std::u16string ListView::LabelText(int item) { return Show(item, 0, LVIF_TEXT).text; }

UINT ListView::StateOf(int item) const { return owner_data() ? od_state_[item] : items_[item].state; }

// Combines stored bits with the parent's. With LVIS_CUT in callback_mask_ and a mask of cut and
// selected, the selection comes from the item and the cut bit from the parent. An owner-data list
// also asks for whatever is outside kOwnStates.
UINT ListView::ShownState(int item, UINT mask) {
  UINT ask = mask & callback_mask_;
  if (owner_data()) ask |= mask & ~kOwnStates;
  UINT state = StateOf(item) & mask;
  if (!ask) return state;
  Shown shown;
  // If the item vanished during the notice, the stored bits read before it are the answer.
  if (!AskDisplayInfo(item, 0, 0, ask, &shown)) return state;
  return (state & ~ask) | (shown.state & ask);
}

// ---- Items ---------------------------------------------------------------------------

LRESULT ListView::InsertItem(const LVITEMW* info) {
  // An item is created by its label, so a sub-item is refused here; its cells are filled in later
  // through SetItem.
  if (!info || owner_data() || info->iItem < 0 || info->iSubItem != 0) return -1;
  Item entry;
  entry.label.image = 0;
  if (info->mask & LVIF_TEXT) {
    entry.label.text_callback = info->pszText == LPSTR_TEXTCALLBACKW;
    if (info->pszText && !entry.label.text_callback) entry.label.text = info->pszText;
  }
  if (info->mask & LVIF_IMAGE) entry.label.image = info->iImage;
  if (info->mask & LVIF_PARAM) entry.param = info->lParam;
  if (info->mask & LVIF_INDENT) entry.indent = info->iIndent;
  if (info->mask & LVIF_GROUPID) entry.group = info->iGroupId;
  // Focus and selection are held back from the new entry. They are applied further down by
  // SetOneState, once the item is in the list, so that the parent gets the usual notices and a
  // single-selection list drops its former selection.
  const UINT initial = (info->mask & LVIF_STATE) ? info->state & info->stateMask : 0;
  entry.state = initial & ~(LVIS_FOCUSED | LVIS_SELECTED);
  // A list with check boxes gives the item state image 1, unless the caller chose a state image
  // itself.
  if ((ex_style_ & LVS_EX_CHECKBOXES) && !(entry.state & LVIS_STATEIMAGEMASK)) {
    entry.state |= INDEXTOSTATEIMAGEMASK(1);
  }
  // A position past the end appends: 99 in a list of three items becomes 3.
  int index = std::min(info->iItem, count());
  // A sorting style overrides the position asked for. A callback label has no text to compare at
  // this point, so such an item stays where the caller put it.
  if ((style() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) && !entry.label.text_callback) {
    const bool descending = (style() & LVS_SORTDESCENDING) != 0;
    index = 0;
    while (index < count()) {
      const int order = _wcsicmp(entry.label.text.c_str(), LabelText(index).c_str());
      // Stopping only at a strictly greater label puts equal ones after those already there: "b"
      // into a, b, c passes a and b, stops at c and gets index 2. Descending order turns the
      // comparison round.
      if (descending ? order > 0 : order < 0) break;
      ++index;
    }
  }
  items_.insert(items_.begin() + index, std::move(entry));
  // The stored indexes and the bands are brought up to date before the notice, so a handler that
  // queries the list sees the new numbering.
  ShiftIndexes(index, 1);
  MarkBandsDirty();
  NotifyItem(LVN_INSERTITEM, index);
  // The handler may have deleted the new item or the whole control; the index would then mean
  // nothing to the caller.
  if (!alive() || !valid(index)) return -1;
  if (initial & (LVIS_FOCUSED | LVIS_SELECTED)) {
    SetOneState(index, initial & (LVIS_FOCUSED | LVIS_SELECTED), LVIS_FOCUSED | LVIS_SELECTED);
  }
  InvalidateFrom(index);
  UpdateScrollBars();
  return index;
}

LRESULT ListView::DeleteItem(int item) {
  if (!valid(item) || owner_data()) return FALSE;
  // The editor has to close while its item still exists, as ending it sends a notice that names
  // the item.
  if (edit_item_ == item) CancelLabelEdit();
  // Sent before the erase, so the notice still carries the item's param and the parent can release
  // what hangs on it.
  NotifyItem(LVN_DELETEITEM, item);
  if (!alive() || !valid(item)) return FALSE;
  items_.erase(items_.begin() + item);
  // Indexes on the deleted row become -1 and later ones move up by one. This must follow the erase
  // directly, before anything reads them.
  ShiftIndexes(item, -1);
  MarkBandsDirty();
  // With fewer rows the scroll position may lie past the last page. It is corrected before
  // InvalidateFrom works out where the row is.
  ClampScroll();
  InvalidateFrom(item);
  UpdateScrollBars();
  return TRUE;
}

LRESULT ListView::DeleteAllItems() {
  CancelLabelEdit();
  // A nonzero answer means that the parent does not want a separate LVN_DELETEITEM for each item.
  const LRESULT quiet = NotifyItem(LVN_DELETEALLITEMS, -1);
  if (!alive()) return FALSE;
  if (owner_data()) {
    od_count_ = 0;
    od_state_.clear();
  } else {
    if (!quiet) {
      // The items stay in place while the notices go out, so the indexes and params in them are
      // right. They are cleared together afterwards.
      for (int i = 0; i < count(); ++i) {
        NotifyItem(LVN_DELETEITEM, i);
        if (!alive()) return FALSE;
      }
    }
    items_.clear();
  }
  focused_ = selection_mark_ = hot_ = pending_edit_ = -1;
  top_ = scroll_y_ = 0;
  MarkBandsDirty();
  Redraw();
  UpdateScrollBars();
  return TRUE;
}

// On a normal list this only reserves memory and the count stays as it is. On an owner-data list
// it sets the number of rows.
LRESULT ListView::SetItemCount(int new_count, DWORD flags) {
  if (new_count < 0) return FALSE;
  if (!owner_data()) {
    items_.reserve(static_cast<size_t>(new_count));
    return TRUE;
  }
  const int old_count = od_count_;
  if (edit_item_ >= new_count) CancelLabelEdit();
  od_count_ = new_count;
  // Rows that remain keep their states and added rows start with none. The array must stay as long
  // as od_count_, since valid rows index it directly.
  od_state_.resize(static_cast<size_t>(new_count));
  for (int* index : {&focused_, &selection_mark_, &hot_, &pending_edit_}) {
    if (*index >= new_count) *index = -1;
  }
  // ClampScroll returns the total column width, which is passed on so that it need not be worked
  // out again.
  UpdateScrollBars(ClampScroll());
  if (flags & LVSICF_NOINVALIDATEALL) {
    // Growing from 100 to 120 rows repaints from row 100 on; the rows above are unchanged.
    InvalidateFrom(std::min(old_count, new_count));
  } else {
    Redraw();
  }
  return TRUE;
}

LRESULT ListView::GetItem(LVITEMW* info) {
  if (!info || !valid(info->iItem) || info->iSubItem < 0) return FALSE;
  // Column 0 is accepted even in a list without columns, since the label exists regardless of
  // them.
  if (info->iSubItem > 0 && info->iSubItem >= column_count()) return FALSE;
  const int item = info->iItem;
  const int column = info->iSubItem;
  const UINT mask = info->mask;
  if (owner_data()) {
    Shown shown;
    // Bits the list keeps itself are read from od_state_, unless callback_mask_ hands them to the
    // parent. Bits outside kOwnStates are always the parent's.
    const UINT state_ask =
        (mask & LVIF_STATE) ? (info->stateMask & ~kOwnStates) | (info->stateMask & callback_mask_) : 0;
    const UINT ask = mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_PARAM | LVIF_GROUPID);
    int group = I_GROUPIDNONE;
    if (ask || state_ask) AskDisplayInfo(item, column, ask, state_ask, &shown, &group);
    if (!valid(item)) return FALSE;
    if (mask & LVIF_TEXT) CopyToBuffer(shown.text, info->pszText, info->cchTextMax);
    if (mask & LVIF_IMAGE) info->iImage = shown.image;
    if (mask & LVIF_INDENT) info->iIndent = shown.indent;
    if (mask & LVIF_GROUPID) info->iGroupId = group;
    if (mask & LVIF_STATE) {
      // The asked bits are taken from the parent and the others from od_state_, then the result is
      // cut down to what the caller wanted.
      info->state = ((od_state_[item] & ~state_ask) | shown.state) & info->stateMask;
    }
    return TRUE;
  }
  const Cell* cell = CellOf(item, column);
  if (mask & LVIF_TEXT) {
    // LVIF_NORECOMPUTE returns the callback marker itself instead of asking the parent for the
    // text.
    if (cell->text_callback && (mask & LVIF_NORECOMPUTE)) {
      info->pszText = LPSTR_TEXTCALLBACKW;
    } else {
      CopyToBuffer(Show(item, column, LVIF_TEXT).text, info->pszText, info->cchTextMax);
    }
  }
  // Show may have sent a notice in which the item was deleted, so the index is checked after each
  // such call and `entry` is bound only after the second one.
  if (!valid(item)) return FALSE;
  if (mask & LVIF_IMAGE) info->iImage = Show(item, column, LVIF_IMAGE).image;
  if (!valid(item)) return FALSE;
  const Item& entry = items_[item];
  if (mask & LVIF_PARAM) info->lParam = entry.param;
  if (mask & LVIF_INDENT) info->iIndent = entry.indent;
  if (mask & LVIF_GROUPID) {
    info->iGroupId = entry.group;
    if (entry.group == I_GROUPIDCALLBACK) info->iGroupId = ItemGroup(item);
  }
  if (mask & LVIF_STATE) info->state = ShownState(item, info->stateMask);
  return TRUE;
}

LRESULT ListView::SetItem(const LVITEMW* info) {
  if (!info || !valid(info->iItem) || info->iSubItem < 0) return FALSE;
  const int item = info->iItem;
  const int column = info->iSubItem;
  if (owner_data()) {
    // The parent holds the data of an owner-data list, so only a change of state can be accepted.
    if (info->mask & ~(LVIF_STATE | LVIF_DI_SETITEM)) return FALSE;
    return SetOneState(item, info->state, info->stateMask);
  }
  // A sub-item has just text and image. It changes without the changing and changed notices that
  // the label sends.
  if (column > 0) {
    Cell* cell = CellOf(item, column);
    if (info->mask & LVIF_TEXT) StoreCellText(*cell, info->pszText);
    if (info->mask & LVIF_IMAGE) cell->image = info->iImage;
    InvalidateItem(item);
    return TRUE;
  }
  const UINT changed = info->mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT | LVIF_GROUPID);
  if (changed) {
    // The fields change, not the state, so the same state is given as old and new in both notices.
    const UINT state = items_[item].state;
    // The parent can refuse the change with a nonzero answer. The reference to the item is taken
    // only after this, as the handler may have moved the items.
    if (ItemChanging(item, changed, state, state) || !alive() || !valid(item)) return FALSE;
    Item& entry = items_[item];
    if (changed & LVIF_TEXT) StoreCellText(entry.label, info->pszText);
    if (changed & LVIF_IMAGE) entry.label.image = info->iImage;
    if (changed & LVIF_PARAM) entry.param = info->lParam;
    if (changed & LVIF_INDENT) entry.indent = info->iIndent;
    if (changed & LVIF_GROUPID) {
      entry.group = info->iGroupId;
      // Another group moves the row and those after it, so a repaint of the one row would not be
      // enough.
      MarkBandsDirty();
      Redraw();
      UpdateScrollBars();
    }
    InvalidateItem(item);
    ItemChanged(item, changed, state, state);
    // The fields were already stored, so the call succeeded even if the handler of the changed
    // notice then removed the item.
    if (!alive() || !valid(item)) return TRUE;
  }
  // The state goes its own way with its own pair of notices, so one call can produce two pairs.
  if (info->mask & LVIF_STATE) return SetOneState(item, info->state, info->stateMask);
  return TRUE;
}

LRESULT ListView::GetItemText(int item, LVITEMW* info) {
  if (!info || !valid(item) || info->iSubItem < 0) return 0;
  const std::u16string text = Show(item, info->iSubItem, LVIF_TEXT).text;
  if (!info->pszText || info->cchTextMax <= 0) return 0;
  CopyToBuffer(text, info->pszText, info->cchTextMax);
  // The result is the number of characters copied, without the final zero: a text of 10 in a
  // buffer of 5 gives 4.
  return static_cast<LRESULT>(std::min(text.size(), static_cast<size_t>(info->cchTextMax - 1)));
}

LRESULT ListView::SetItemText(int item, const LVITEMW* info) {
  if (!info || owner_data()) return FALSE;
  // Works on a copy, so the caller's structure keeps its mask and item. The sub-item and the text
  // pointer come from the caller.
  LVITEMW text = *info;
  text.mask = LVIF_TEXT;
  text.iItem = item;
  return SetItem(&text);
}

void ListView::StoreCellText(Cell& cell, LPCWSTR text) {
  // The callback marker is a special pointer value, not a string, so it must be recognised before
  // the text is read. Null empties the cell.
  cell.text_callback = text == LPSTR_TEXTCALLBACKW;
  // Assigned in place: a cell rewritten with a text as short keeps its buffer.
  if (text && !cell.text_callback) {
    cell.text.assign(text);
  } else {
    cell.text.clear();
  }
}

// Writes many cells in one call and returns how many were set. Entries with a bad item or sub-item
// are skipped and not counted.
LRESULT ListView::SetItemTexts(const LVCELLTEXTW* cells, int count) {
  if (!cells || owner_data()) return 0;
  int set = 0;
  int invalidated = -1;
  for (int i = 0; i < count && alive(); ++i) {
    const LVCELLTEXTW& cell = cells[i];
    if (!valid(cell.iItem) || cell.iSubItem < 0) continue;
    if (cell.iSubItem == 0) {
      // The label's text is an item change, with its notices, after which the rows may
      // have moved.
      LVITEMW label{};
      label.mask = LVIF_TEXT;
      label.iItem = cell.iItem;
      label.pszText = const_cast<LPWSTR>(cell.pszText);
      set += SetItem(&label) ? 1 : 0;
      invalidated = -1;
      continue;
    }
    // Consecutive cells of one row invalidate it once: entries for rows 4, 4, 4 and 7 cause two
    // invalidations.
    if (cell.iItem != invalidated) {
      InvalidateItem(cell.iItem);
      invalidated = cell.iItem;
    }
    StoreCellText(*CellOf(cell.iItem, cell.iSubItem), cell.pszText);
    ++set;
  }
  return set;
}

// ---- States ---------------------------------------------------------------------------

void ListView::StoreState(int item, UINT state) {
  if (owner_data()) {
    // The four states in kOwnStates are the lowest bits and fit in a byte. Others would be lost
    // here, which is why callers mask them off first.
    od_state_[item] = static_cast<uint8_t>(state & kOwnStates);
  } else {
    items_[item].state = state;
  }
}

bool ListView::SetState(int item, UINT state, UINT mask) {
  if (item != -1) return SetOneState(item, state, mask);
  // Every item at once. Focus belongs to one item only, so it can only be taken away.
  if (state & LVIS_FOCUSED) mask &= ~LVIS_FOCUSED;
  // Selecting everything makes no sense with single selection, so that bit is ignored. Clearing
  // the selection of all items is still possible.
  if ((style() & LVS_SINGLESEL) && (state & LVIS_SELECTED)) mask &= ~LVIS_SELECTED;
  if (owner_data()) {
    mask &= kOwnStates;
    // Nothing is left to change, so the call succeeds without a repaint or a notice.
    if (!mask) return true;
    for (uint8_t& entry : od_state_) {
      entry = static_cast<uint8_t>((entry & ~mask) | (state & mask));
    }
    if ((mask & LVIS_FOCUSED) && !(state & LVIS_FOCUSED)) focused_ = -1;
    Redraw();
    // Owner data tells of a change to every item with item -1, once.
    ItemChanged(-1, LVIF_STATE, 0, state & mask);
    return true;
  }
  // A normal list sends the notices item by item. The count and alive() are read again on each
  // turn because a handler may delete items or the control.
  for (int i = 0; i < count() && alive(); ++i) SetOneState(i, state, mask);
  return true;
}

// Changes one item in a fixed order: ask the parent, take selection or focus from other items,
// store, then tell the parent. False means that it was refused or the item is gone.
bool ListView::SetOneState(int item, UINT state, UINT mask) {
  if (!valid(item)) return false;
  if (owner_data()) mask &= kOwnStates;
  const UINT old_state = StateOf(item);
  // Bits outside the mask stay. A selected item given LVIS_FOCUSED with a mask of both bits gains
  // the focus and loses the selection.
  const UINT new_state = (old_state & ~mask) | (state & mask);
  // An unchanged state sends no notice, so repeated calls are cheap and a handler that sets the
  // same state again does not loop.
  if (old_state == new_state) return true;
  if (ItemChanging(item, LVIF_STATE, old_state, new_state) || !alive() || !valid(item)) {
    return false;
  }
  // In a single-selection list the old selection goes first, so that two items are not stored as
  // selected at once.
  if ((new_state & LVIS_SELECTED) && !(old_state & LVIS_SELECTED) && (style() & LVS_SINGLESEL)) {
    ClearSelection(item);
  }
  if ((new_state & LVIS_FOCUSED) && focused_ >= 0 && focused_ != item) {
    // The former owner of the focus gets its own notices. This inner call sets no bits, so it does
    // not recurse further.
    SetOneState(focused_, 0, LVIS_FOCUSED);
  }
  if (!alive() || !valid(item)) return false;
  // The notices for the other items may have changed this one as well, so the state is read again
  // instead of reusing old_state.
  const UINT before = StateOf(item);
  const UINT after = (before & ~mask) | (state & mask);
  StoreState(item, after);
  // focused_ is kept in step with the focus bit, as GetNextItem answers from it without looking at
  // the items.
  if (after & LVIS_FOCUSED) {
    focused_ = item;
  } else if (focused_ == item) {
    focused_ = -1;
  }
  InvalidateItem(item);
  ItemChanged(item, LVIF_STATE, before, after);
  return true;
}

// An owner-data list clears the bits directly and reports them once with item -1. A normal list
// goes through SetOneState, so the parent can refuse for single items.
void ListView::ClearSelection(int except) {
  if (owner_data()) {
    bool any = false;
    for (int i = 0; i < od_count_; ++i) {
      if (i != except && (od_state_[i] & LVIS_SELECTED)) {
        od_state_[i] &= static_cast<uint8_t>(~LVIS_SELECTED);
        any = true;
      }
    }
    // No notice and no repaint if nothing but `except` was selected.
    if (any) {
      Redraw();
      ItemChanged(-1, LVIF_STATE, LVIS_SELECTED, 0);
    }
    return;
  }
  for (int i = 0; i < count() && alive(); ++i) {
    if (i != except && (items_[i].state & LVIS_SELECTED)) SetOneState(i, 0, LVIS_SELECTED);
  }
}

void ListView::SelectOnly(int item) {
  // The item itself is left out, so one that is already selected does not lose and regain its
  // selection with extra notices.
  ClearSelection(item);
  if (!alive() || !valid(item)) return;
  SetOneState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  selection_mark_ = item;
}

// The ends may come in either order: 7 and 3 select rows 3 to 7. Selected rows inside the range
// are not cleared first, so they send no notices.
void ListView::SelectRange(int from, int to, bool keep_others) {
  const int low = std::min(from, to);
  const int high = std::max(from, to);
  if (!keep_others) {
    for (int i = 0; i < count() && alive(); ++i) {
      if ((i < low || i > high) && (StateOf(i) & LVIS_SELECTED)) SetOneState(i, 0, LVIS_SELECTED);
    }
  }
  for (int i = low; i <= high && i < count() && alive(); ++i) {
    SetOneState(i, LVIS_SELECTED, LVIS_SELECTED);
  }
}

// SetOneState also takes the focus from the item that had it; the selection is not touched.
void ListView::FocusItem(int item) { SetOneState(item, LVIS_FOCUSED, LVIS_FOCUSED); }

LRESULT ListView::GetNextItem(int start, UINT flags) {
  // The LVNI state flags have the same values as the LVIS states, so they can be compared directly
  // with an item's state.
  const UINT wanted = flags & LVNI_STATEMASK;
  auto matches = [&](int i) {
    if (!wanted) return true;
    // If the list keeps the wanted bits itself, the stored state answers and the parent is not
    // asked for each row passed.
    const bool own = owner_data() ? (wanted & ~kOwnStates) == 0 : (wanted & callback_mask_) == 0;
    const UINT state = own ? StateOf(i) : ShownState(i, wanted);
    return (state & wanted) == wanted;
  };
  // Rows lie under one another, so none has a neighbour to its left or right.
  if (flags & (LVNI_TOLEFT | LVNI_TORIGHT)) return -1;
  if (flags & LVNI_ABOVE) {
    // The start is left out: from row 5 the search runs from 4 down to 0. A start past the end
    // begins at the last row.
    for (int i = std::min(start, count()) - 1; i >= 0; --i) {
      if (matches(i)) return i;
    }
    return -1;
  }
  // At most one item has the focus, so the stored index replaces a scan, unless the parent decides
  // about that bit.
  if (wanted == LVNI_FOCUSED && !(callback_mask_ & LVIS_FOCUSED)) {
    return focused_ > start ? focused_ : -1;
  }
  // The start is left out here too, so -1 begins at row 0.
  for (int i = std::max(start + 1, 0); i < count(); ++i) {
    if (matches(i)) return i;
  }
  return -1;
}

// Counts the stored bits by going through the rows; bits that callback_mask_ leaves to the parent
// are not asked for.
int ListView::SelectedCount() const {
  int selected = 0;
  for (int i = 0; i < count(); ++i) {
    if (StateOf(i) & LVIS_SELECTED) ++selected;
  }
  return selected;
}

LRESULT ListView::FindItem(int start, const LVFINDINFOW* find) {
  if (!find) return -1;
  const int first = std::max(start + 1, 0);
  if (owner_data()) {
    // The texts are with the parent, so it does the search and its answer is returned unchanged.
    // iStart is the first row to look at, one after the caller's start.
    NMLVFINDITEMW notice{};
    notice.iStart = first;
    notice.lvfi = *find;
    return NotifyParent(LVN_ODFINDITEMW, &notice.hdr);
  }
  auto matches = [&](int i) {
    // A search by param takes precedence over the text flags.
    if (find->flags & LVFI_PARAM) return items_[i].param == find->lParam;
    if (find->flags & (LVFI_STRING | LVFI_PARTIAL | LVFI_SUBSTRING)) {
      return Matches(LabelText(i), *find);
    }
    return false;
  };
  for (int i = first; i < count(); ++i) {
    if (matches(i)) return i;
  }
  if (find->flags & LVFI_WRAP) {
    // The second part ends where the first began, so no row is tested twice: with start 4 of 10
    // rows the search covers 5 to 9, then 0 to 4.
    for (int i = 0; i < std::min(first, count()); ++i) {
      if (matches(i)) return i;
    }
  }
  return -1;
}

LRESULT ListView::Sort(PFNLVCOMPARE compare, LPARAM value, bool by_index) {
  if (!compare || owner_data()) return FALSE;
  const int n = count();
  // Positions are sorted instead of the items, so the list stays whole while the caller's
  // comparison runs and may query it.
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::vector<LPARAM> params(static_cast<size_t>(n));
  // The params are copied beforehand so that a comparison that alters the list cannot disturb the
  // values being sorted.
  for (int i = 0; i < n; ++i) params[i] = items_[i].param;
  StableSortPositions(&order,
                      [&](int a, int b) { return compare(by_index ? a : params[a], by_index ? b : params[b], value); });
  // A comparison that changed the items leaves them as they are now.
  if (!alive() || count() != n) return FALSE;
  std::vector<Item> sorted;
  sorted.reserve(static_cast<size_t>(n));
  std::vector<int> new_index(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    sorted.push_back(std::move(items_[order[i]]));
    // new_index is the reverse of order. If order is 2, 0, 1, the item from row 2 comes first and
    // new_index[2] is 0, so a focus on row 2 moves to row 0.
    new_index[order[i]] = i;
  }
  items_ = std::move(sorted);
  for (int* index : {&focused_, &selection_mark_, &hot_, &edit_item_, &pending_edit_}) {
    if (*index >= 0 && *index < n) *index = new_index[*index];
  }
  MarkBandsDirty();
  Redraw();
  return TRUE;
}

void ListView::ShiftIndexes(int from, int delta) {
  for (int* index : {&focused_, &selection_mark_, &hot_, &edit_item_, &pending_edit_}) {
    // -1 stands for no item and must not be shifted. Inserting at 3 turns index 3 into 4; deleting
    // row 3 turns 3 into -1 and 5 into 4.
    if (*index < 0) continue;
    if (delta > 0) {
      if (*index >= from) *index += delta;
    } else if (*index == from) {
      *index = -1;
    } else if (*index > from) {
      *index += delta;
    }
  }
}

// ---- Notices --------------------------------------------------------------------------

bool ListView::NotifyChange(UINT code, int item, UINT changed, UINT old_state, UINT new_state) {
  NMLISTVIEW notice{};
  notice.iItem = item;
  notice.uChanged = changed;
  notice.uOldState = old_state;
  notice.uNewState = new_state;
  // A notice about all items has index -1 and thus a param of zero, as has one from an owner-data
  // list.
  if (!owner_data() && valid(item)) notice.lParam = items_[item].param;
  // For a changing notice a nonzero answer is the parent's refusal.
  return NotifyParent(code, &notice.hdr) != 0;
}

LRESULT ListView::NotifyItem(UINT code, int item) {
  NMLISTVIEW notice{};
  notice.iItem = item;
  if (!owner_data() && valid(item)) notice.lParam = items_[item].param;
  return NotifyParent(code, &notice.hdr);
}

}  // namespace win32::internal
