// The state and procedure of "SysListView32" (win32/listview.h). Private to win32_ui.
//
// The class is split by concern: list_view.cpp (the procedure, styles, colours, image
// lists), list_view_items.cpp (items, states and their notices), list_view_columns.cpp
// (columns through the header), list_view_groups.cpp, list_view_layout.cpp (geometry,
// hit tests, scrolling), list_view_paint.cpp (drawing and custom draw),
// list_view_input.cpp (mouse and keys) and list_view_label_edit.cpp.

#ifndef PLATFORM_WIN32_UI_SRC_LISTVIEW_LIST_VIEW_H_
#define PLATFORM_WIN32_UI_SRC_LISTVIEW_LIST_VIEW_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../common_controls/type_ahead.h"
#include "../controls/control.h"
#include "win32/input.h"
#include "win32/listview.h"

namespace win32::internal {

// The timer that starts label editing after a click on the focused selected item.
constexpr UINT_PTR kLabelEditTimer = 0x4C56;

class ListView : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  struct Cell {
    std::u16string text;
    bool text_callback = false;
    int image = I_IMAGENONE;
  };
  struct Item {
    // The label (column 0); cells[c - 1] is column c.
    Cell label;
    std::vector<Cell> cells;
    UINT state = 0;
    LPARAM param = 0;
    int indent = 0;
    int group = I_GROUPIDNONE;
  };
  struct Column {
    int fmt = LVCFMT_LEFT;
    int sub_item = 0;
    int min_width = 0;
    int image = -1;
  };
  struct Group {
    int id = 0;
    std::u16string header;
    std::u16string footer;
    std::u16string subtitle;
    std::u16string task;
    std::u16string description_top;
    std::u16string description_bottom;
    UINT state = LVGS_NORMAL;
    UINT align = LVGA_HEADER_LEFT;
    int title_image = -1;
    int extended_image = -1;
  };
  // A column on screen, in display order.
  struct ColumnBox {
    int index;
    int left;
    int width;
    int fmt;
    int right() const { return left + width; }
  };
  // One horizontal strip of the group view.
  struct Band {
    enum class Kind { kHeader, kItem, kFooter };
    Kind kind;
    int group;  // index into groups_
    int item;   // for kItem
    int top;    // from the top of the content
    int height;
  };
  // What the control shows for one cell (asked of the parent where it keeps it).
  struct Shown {
    std::u16string text;
    int image = I_IMAGENONE;
    UINT state = 0;
    int indent = 0;
  };

  // ---- list_view.cpp ----
  LRESULT OnCreate();
  void OnDestroy();
  LRESULT SetExtendedStyle(DWORD mask, DWORD style);
  LRESULT SetImageList(int which, HIMAGELIST images);
  COLORREF Background() const;
  COLORREF TextColour() const;
  bool owner_data() const { return (list_style() & LVS_OWNERDATA) != 0; }
  // The style as WM_CREATE and WM_STYLECHANGED left it: every cell written or drawn asks
  // for it several times, each a look-up of the window otherwise.
  DWORD list_style() const { return style_ ? *style_ : style(); }
  bool has_focus() const;
  // The font WM_SETFONT gave (the default GUI font without one), kept as the list keeps it
  // on Windows: asking the window, through whatever subclasses it, costs each row written
  // and each cell drawn a round of messages.
  HFONT Font() const;
  LRESULT NotifyParent(UINT code, NMHDR* header) { return Notify(code, header); }

  // ---- list_view_items.cpp ----
  int count() const { return owner_data() ? od_count_ : static_cast<int>(items_.size()); }
  bool valid(int item) const { return item >= 0 && item < count(); }
  LRESULT InsertItem(const LVITEMW* info);
  LRESULT DeleteItem(int item);
  LRESULT DeleteAllItems();
  LRESULT SetItemCount(int new_count, DWORD flags);
  LRESULT GetItem(LVITEMW* info);
  LRESULT SetItem(const LVITEMW* info);
  LRESULT GetItemText(int item, LVITEMW* info);
  LRESULT SetItemText(int item, const LVITEMW* info);
  LRESULT SetItemTexts(const LVCELLTEXTW* cells, int count);
  // A sub-item's text as LVM_SETITEM sets it, without invalidating the row.
  void StoreCellText(Cell& cell, LPCWSTR text);
  UINT StateOf(int item) const;
  UINT ShownState(int item, UINT mask);
  // Changes the masked state bits of one item with LVN_ITEMCHANGING / LVN_ITEMCHANGED;
  // false when vetoed. item -1: every item.
  bool SetState(int item, UINT state, UINT mask);
  bool SetOneState(int item, UINT state, UINT mask);
  void StoreState(int item, UINT state);
  void SelectOnly(int item);
  void SelectRange(int from, int to, bool keep_others);
  void ClearSelection(int except);
  void FocusItem(int item);
  LRESULT GetNextItem(int start, UINT flags);
  int SelectedCount() const;
  LRESULT FindItem(int start, const LVFINDINFOW* find);
  LRESULT Sort(PFNLVCOMPARE compare, LPARAM value, bool by_index);
  void ShiftIndexes(int from, int delta);
  // LVN_ITEMCHANGING (answers whether it was vetoed) or LVN_ITEMCHANGED.
  bool NotifyChange(UINT code, int item, UINT changed, UINT old_state, UINT new_state);
  bool ItemChanging(int item, UINT changed, UINT old_state, UINT new_state) {
    return NotifyChange(LVN_ITEMCHANGING, item, changed, old_state, new_state);
  }
  void ItemChanged(int item, UINT changed, UINT old_state, UINT new_state) {
    NotifyChange(LVN_ITEMCHANGED, item, changed, old_state, new_state);
  }
  LRESULT NotifyItem(UINT code, int item);
  // The cell as shown: its own values, or the parent's answer for callbacks and owner
  // data. `mask` of LVIF_TEXT / LVIF_IMAGE / LVIF_STATE / LVIF_INDENT.
  Shown Show(int item, int column, UINT mask);
  bool AskDisplayInfo(int item, int column, UINT mask, UINT state_mask, Shown* shown, int* group = nullptr);
  Cell* CellOf(int item, int column);
  std::u16string LabelText(int item);

  // ---- list_view_columns.cpp ----
  int column_count() const;
  LRESULT InsertColumn(int index, const LVCOLUMNW* info);
  LRESULT DeleteColumn(int index);
  LRESULT GetColumn(int index, LVCOLUMNW* info) const;
  LRESULT SetColumn(int index, const LVCOLUMNW* info);
  LRESULT SetColumnWidth(int index, int width);
  int ColumnWidth(int index) const;
  int AutoWidth(int index, bool use_header);
  Column ColumnInfo(int index) const;
  LRESULT OnHeaderNotify(NMHDR* header, LPARAM lparam);
  std::vector<ColumnBox> Columns() const;
  // A paint reads the columns and the row height once: its rows' custom draw asks for cell
  // rectangles again and again, each a round of header messages and font metrics otherwise.
  // A column or font change forgets them.
  void RememberPaintColumns(const std::vector<ColumnBox>& columns);
  void ForgetPaintColumns() {
    paint_columns_.reset();
    paint_total_width_ = 0;
  }
  void ForgetPaintRowHeight() { paint_row_height_.reset(); }
  // The columns a paint read, or else the columns read now into `read`: cell rectangles
  // asked during a paint take the paint's own, uncopied.
  const std::vector<ColumnBox>& ColumnsFor(std::vector<ColumnBox>* read) const;
  int TotalColumnWidth() const;

  // ---- list_view_groups.cpp ----
  LRESULT EnableGroupView(bool enable);
  bool group_view() const { return group_view_ && !owner_data(); }
  LRESULT InsertGroup(int index, const LVGROUP* info);
  LRESULT SetGroupInfo(int id, const LVGROUP* info);
  LRESULT GetGroupInfo(int index, LVGROUP* info) const;
  LRESULT RemoveGroup(int id);
  LRESULT RemoveAllGroups();
  LRESULT GroupRect(int id, RECT* rect);
  LRESULT SortGroups(PFNLVGROUPCOMPARE compare, void* value);
  int GroupIndex(int id) const;
  void ApplyGroupFields(Group* group, const LVGROUP& info);
  void ToggleGroup(int group_index);
  int ItemGroup(int item);

  // ---- list_view_layout.cpp ----
  int RowHeight() const;
  int GroupHeaderHeight() const;
  int ItemsTop() const { return header_height_; }
  RECT ItemsArea() const;
  int RowsPerPage() const;
  void LayoutHeader();
  void Relayout();
  void MarkBandsDirty() { bands_dirty_ = true; }
  const std::vector<Band>& Bands();
  int ContentHeight();
  // The item's row on screen (client coordinates); false when it is not shown.
  bool RowRect(int item, RECT* rect);
  // The top of the item's row, in client co-ordinates; false for an item without a row.
  bool RowTop(int item, int* top);
  LRESULT ItemRect(int item, RECT* rect);
  LRESULT SubItemRect(int item, RECT* rect);
  RECT LabelPart(int item, const RECT& row, const std::vector<ColumnBox>& columns, int code);
  // The item whose row is at client y, or -1; *band_out the band found (group view).
  int ItemAtY(int y, const Band** band_out = nullptr);
  LRESULT HitTest(LVHITTESTINFO* info, bool sub_item);
  void ScrollBy(int dx, int dy_pixels);
  void ScrollTo(int x, int y_position);
  void OnScroll(int bar, WORD code);
  LRESULT EnsureVisible(int item, bool partial_ok);
  LRESULT ApproximateViewRect(int items, LPARAM size);
  LRESULT ViewRect(RECT* rect);
  // `known_total`, when not -1, is the width of the columns as ClampScroll has just read it;
  // it stands for a second reading while no message can have gone out since.
  void UpdateScrollBars(int known_total = -1);
  // Returns the width of the columns it read.
  int ClampScroll();
  void InvalidateItem(int item);
  void InvalidateFrom(int item);
  // The position in the vertical scroll: rows outside group view, pixels in it.
  int VerticalPosition() const { return group_view_ ? scroll_y_ : top_; }
  int TopIndex();

  // ---- list_view_paint.cpp ----
  // Through Default, for WM_PAINT and WM_PRINTCLIENT: the rows the DC may draw on.
  void Paint(HDC dc) override;
  void Paint(HDC dc, const RECT& update);
  void PaintRow(HDC dc, NMLVCUSTOMDRAW* draw, LRESULT answer, int item, const RECT& row,
                const std::vector<ColumnBox>& columns, const RECT& update);
  void PaintCell(HDC dc, NMLVCUSTOMDRAW* draw, int item, const ColumnBox& column, const RECT& row,
                 const std::vector<ColumnBox>& columns, bool own_font, const Shown* label);
  void PaintGroupBand(HDC dc, const Band& band, const RECT& rect);
  void PaintGridLines(HDC dc, const std::vector<ColumnBox>& columns);
  void PaintEmpty(HDC dc);
  RECT GroupCollapseBox(const RECT& header) const;
  RECT GroupTaskBox(HDC dc, int group, const RECT& header) const;

  // ---- list_view_input.cpp ----
  template <class View>
  friend bool HandleItemViewInput(View& view, UINT message, WPARAM wparam, LPARAM lparam);
  void OnButtonDown(POINT point, bool right, bool double_click);
  void OnMouseMove(POINT point);
  void OnKeyDown(UINT key);
  void OnChar(char16_t ch);
  int NeighbourItem(int item, UINT key);
  void MoveFocusTo(int item, bool extend, bool keep);
  LRESULT NotifyClick(UINT code, int item, int column, POINT point);
  bool OnGroupClick(const Band& band, POINT point);
  void ToggleCheck(int item);
  void SetHot(int item);
  int TypeAheadMatch(const std::u16string& text, int start);

  // ---- list_view_label_edit.cpp ----
  HWND EditLabel(int item);
  void EndLabelEdit(bool accepted, const std::u16string& text);
  void CancelLabelEdit();

  // Items (ordinary lists).
  std::vector<Item> items_;
  // Owner data: the count and the states the control keeps (LVIS_FOCUSED, LVIS_SELECTED,
  // LVIS_CUT and LVIS_DROPHILITED, which fit a byte).
  int od_count_ = 0;
  std::vector<uint8_t> od_state_;
  std::vector<Column> columns_;
  std::vector<Group> groups_;
  bool group_view_ = false;
  std::vector<Band> bands_;
  std::vector<int> item_band_;
  int content_height_ = 0;
  bool bands_dirty_ = true;

  HFONT font_ = nullptr;
  HWND header_ = nullptr;
  HWND tooltip_ = nullptr;
  int header_height_ = 0;
  DWORD ex_style_ = 0;
  HIMAGELIST images_[4] = {nullptr, nullptr, nullptr, nullptr};
  // The check-box images of LVS_EX_CHECKBOXES, made and owned by the control.
  HIMAGELIST check_images_ = nullptr;
  COLORREF background_ = CLR_DEFAULT;
  COLORREF text_colour_ = CLR_DEFAULT;
  COLORREF text_background_ = CLR_DEFAULT;
  UINT callback_mask_ = 0;
  int selected_column_ = -1;
  UINT hover_time_ = HOVER_DEFAULT;

  int focused_ = -1;
  int selection_mark_ = -1;
  int hot_ = -1;
  bool tracking_leave_ = false;
  // Vertical scroll: the top row outside group view, pixels of content in it.
  int top_ = 0;
  int scroll_y_ = 0;
  int scroll_x_ = 0;
  std::optional<std::vector<ColumnBox>> paint_columns_;
  int paint_total_width_ = 0;
  std::optional<int> paint_row_height_;
  std::optional<DWORD> style_;
  // The line height of the font last measured (a font's metrics never change).
  mutable HFONT measured_font_ = nullptr;
  mutable int line_height_ = 0;
  bool updating_scroll_bars_ = false;
  // Whether the last UpdateScrollBars came to rest (no bar came or went in its last pass).
  bool scroll_bars_settled_ = false;
  // Relayouts finished, whether the last of them left the bars at rest, and the count after
  // the last one an HDN_ITEMCHANGED made: LVM_SETCOLUMN lays out what the header's notice
  // did not.
  unsigned relayouts_ = 0;
  bool last_relayout_settled_ = false;
  unsigned header_change_relayout_ = 0;

  TypeAhead type_ahead_;

  HWND edit_ = nullptr;
  int edit_item_ = -1;
  // The item a click on the focused selection will edit after the double-click time.
  int pending_edit_ = -1;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_LISTVIEW_LIST_VIEW_H_
