// The state and procedure of "SysTreeView32" (win32/treeview.h). Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_TREEVIEW_TREE_VIEW_H_
#define PLATFORM_WIN32_UI_SRC_TREEVIEW_TREE_VIEW_H_

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "../common_controls/type_ahead.h"
#include "../controls/control.h"
#include "win32/image_list.h"
#include "win32/treeview.h"

namespace win32::internal {

class TreeView : public Control {
 public:
  using Control::Control;
  ~TreeView() override;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  struct Node {
    std::u16string text;
    bool text_callback = false;
    int image = 0;
    int selected_image = 0;
    UINT state = 0;
    LPARAM param = 0;
    // cChildren: 0, 1 or I_CHILDRENCALLBACK.
    int children_flag = 0;
    // The label text's width in the control's font, -1 until measured; a text given by the
    // parent on demand is measured each time.
    int text_width = -1;
    Node* parent = nullptr;
    std::vector<Node*> children;
  };
  struct Row {
    Node* node;
    int level;
  };

  // Model (tree_view.cpp).
  Node* NodeOf(HTREEITEM item) const;
  static HTREEITEM HandleOf(const Node* node) { return reinterpret_cast<HTREEITEM>(const_cast<Node*>(node)); }
  HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert);
  // Whether the children of `parent` show in rows: it and every item above it are open.
  bool InView(const Node* parent) const;
  BOOL DeleteItem(HTREEITEM item);
  void DeleteNode(Node* node);
  BOOL GetItem(TVITEMW* item);
  BOOL SetItem(const TVITEMW* item);
  void ApplyFields(Node* node, const TVITEMW& item);
  LRESULT GetNextItem(UINT code, HTREEITEM item);
  BOOL SelectItem(UINT code, HTREEITEM item);
  bool Select(Node* node, UINT action);
  bool Expand(Node* node, UINT code);
  bool HasChildren(Node* node);
  void EnsureVisible(Node* node);
  BOOL SortChildren(Node* parent, bool recurse, PFNTVCOMPARE compare, LPARAM value);
  std::u16string TextOf(Node* node);
  int ImageOf(Node* node, bool selected);
  void FillItem(const Node* node, TVITEMW* item) const;
  LRESULT NotifyTree(UINT code, UINT action, Node* old_node, Node* new_node, POINT drag = {0, 0});

  // Geometry (tree_view_paint.cpp).
  const std::vector<Row>& Rows();
  void MarkRowsDirty() { rows_dirty_ = true; }
  int RowOf(Node* node);
  int ItemHeight() const;
  int RowsPerPage() const;
  int Indent(int level) const;
  // Where a label of `level` starts, unscrolled.
  int LabelOffset(int level) const;
  RECT LabelRect(int row, HDC measure);
  // The width of the widest row, unscrolled: what the horizontal bar scrolls over.
  int ContentWidth();
  void ForgetTextWidths();
  BOOL ItemRect(BOOL text_only, RECT* rect);
  HTREEITEM HitTest(TVHITTESTINFO* info);
  void ScrollTo(int x, int top);
  void ClampScroll();
  void UpdateScrollBars();
  void Paint(HDC dc) override;

  // Input (tree_view_input.cpp).
  template <class View>
  friend bool HandleItemViewInput(View& view, UINT message, WPARAM wparam, LPARAM lparam);
  void OnButtonDown(POINT point, bool right, bool double_click);
  void OnKeyDown(UINT key);
  void OnChar(char16_t ch);
  void OnScroll(int bar, WORD code);

  Node root_;
  std::unordered_set<Node*> live_;
  Node* caret_ = nullptr;
  Node* drop_ = nullptr;
  std::vector<Row> rows_;
  bool rows_dirty_ = true;
  HIMAGELIST images_[3] = {nullptr, nullptr, nullptr};
  int indent_ = 19;
  int item_height_ = -1;
  COLORREF background_ = CLR_DEFAULT;
  COLORREF text_colour_ = CLR_DEFAULT;
  COLORREF line_colour_ = CLR_DEFAULT;
  int top_ = 0;
  int scroll_x_ = 0;
  bool updating_scroll_bars_ = false;
  TypeAhead type_ahead_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_TREEVIEW_TREE_VIEW_H_
