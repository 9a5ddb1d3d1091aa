// What a grid's last header sort left behind, so that the next sort of the same column in the
// same direction places again only the rows whose key text was set since. The grid notes each
// list message after the list has handled it (CGridListCtrlEx::WindowProc); every text, row
// and column change reaches the list as one.
//
// While `valid`, the rows not flagged `changed` hold the key texts kept in `keys` (as the
// sort reads them, at most kKeyLength code units) and are in sorted order among themselves;
// a flagged row is to be placed again. Anything the memory cannot follow exactly (a sort by
// other means, a column inserted or removed, a text the parent supplies, a row change inside
// another list message, a row number it does not hold) drops it, and the next sort is whole.

#ifndef TORVI_UI_SRC_GRID_GRID_SORT_MEMORY_H_
#define TORVI_UI_SRC_GRID_GRID_SORT_MEMORY_H_

#include <algorithm>
#include <string>
#include <vector>

#include "win32/listview.h"

class CGridColumnTrait;

struct CGridSortMemory {
  // The sort compares texts as read into a buffer of 256 code units.
  static constexpr int kKeyLength = 255;

  bool valid = false;
  int column = -1;
  bool ascending = true;
  CGridColumnTrait* trait = nullptr;
  std::vector<std::u16string> keys;
  std::vector<char> changed;
  // Set once a row or cell took a text the parent supplies: such a key changes without a
  // message, so every sort of the grid is whole.
  bool callbackTexts = false;

  void Drop() {
    valid = false;
    keys.clear();
    changed.clear();
  }

  bool Holds(WPARAM row) const { return static_cast<size_t>(row) < changed.size(); }

  // Whether one of the cells of an LVM_SETITEMTEXTS takes a text the parent supplies.
  static bool AnyCallbackText(const LVCELLTEXTW* cells, size_t count) {
    return std::any_of(cells, cells + count,
                       [](const LVCELLTEXTW& cell) { return cell.pszText == LPSTR_TEXTCALLBACKW; });
  }

  // `nested`: the message came while the list handled another one, so that the row numbers
  // of the two may not agree with the order they are noted in.
  void Note(UINT message, WPARAM wParam, LPARAM lParam, LRESULT result, bool nested) {
    const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
    switch (message) {
      case LVM_SETITEMTEXTW:
      case LVM_SETITEMW: {
        if (item == nullptr || (message == LVM_SETITEMW && (item->mask & LVIF_TEXT) == 0)) return;
        if (item->pszText == LPSTR_TEXTCALLBACKW) return TakeCallbackText();
        if (!valid || item->iSubItem != column) return;
        const WPARAM row = message == LVM_SETITEMW ? static_cast<WPARAM>(item->iItem) : wParam;
        if (nested || !Holds(row)) return Drop();
        changed[row] = 1;
        return;
      }
      case LVM_SETITEMTEXTSW:
        return NoteCells(reinterpret_cast<const LVCELLTEXTW*>(lParam), wParam, nested);
      case LVM_INSERTITEMW:
        if (item != nullptr && (item->mask & LVIF_TEXT) != 0 && item->pszText == LPSTR_TEXTCALLBACKW) {
          return TakeCallbackText();
        }
        if (!valid || result < 0) return;
        if (nested || static_cast<size_t>(result) > changed.size()) return Drop();
        keys.insert(keys.begin() + result, std::u16string());
        changed.insert(changed.begin() + result, 1);
        return;
      case LVM_DELETEITEM:
        if (!valid || result == FALSE) return;
        if (nested || !Holds(wParam)) return Drop();
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(wParam));
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(wParam));
        return;
      case LVM_DELETEALLITEMS:
        if (!valid) return;
        if (nested) return Drop();
        keys.clear();
        changed.clear();
        return;
      case LVM_SORTITEMS:
      case LVM_SORTITEMSEX:
      case LVM_SETITEMCOUNT:
      case LVM_INSERTCOLUMNW:
      case LVM_DELETECOLUMN:
        return Drop();
      default:
        return;
    }
  }

 private:
  // The cells of one LVM_SETITEMTEXTS, as many LVM_SETITEMTEXTs.
  void NoteCells(const LVCELLTEXTW* cells, size_t count, bool nested) {
    if (cells == nullptr) return;
    if (AnyCallbackText(cells, count)) return TakeCallbackText();
    if (!valid) return;
    for (const LVCELLTEXTW* cell = cells; cell != cells + count; ++cell) {
      if (cell->iSubItem != column) continue;
      const auto row = static_cast<WPARAM>(cell->iItem);
      if (nested || !Holds(row)) return Drop();
      changed[row] = 1;
    }
  }

  void TakeCallbackText() {
    callbackTexts = true;
    Drop();
  }
};

#endif  // TORVI_UI_SRC_GRID_GRID_SORT_MEMORY_H_
