// "SysTreeView32": rows in view, their geometry, scrolling and drawing.
#include <algorithm>

#include "../common_controls/control_helpers.h"
#include "../controls/control_drawing.h"
#include "tree_view.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Applied on both sides of the text, so a label is 4 pixels wider than its text.
constexpr int kLabelMargin = 2;
// Odd, so that the box has a middle pixel for its strokes: 9 / 2 is 4, which leaves 4 pixels on
// either side of the centre.
constexpr int kButtonSize = 9;

// LineTo leaves out the end point, so callers that need the last pixel pass one more.
void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

}  // namespace

// Flattens the expanded part of the tree, parents before children, and keeps the result until
// rows_dirty_ is set. The reference is to rows_ itself, so a later rebuild changes what the caller
// holds; callers that may run the owner's code in a loop take a copy.
const std::vector<TreeView::Row>& TreeView::Rows() {
  if (!rows_dirty_) return rows_;
  rows_dirty_ = false;
  rows_.clear();
  struct Frame {
    Node* node;
    int level;
  };
  std::vector<Frame> stack;
  // Pushed in reverse so that the first sibling is popped first. With roots A (open, children B
  // and C) and D, the stack gives A, B, C, D.
  for (auto it = root_.children.rbegin(); it != root_.children.rend(); ++it) stack.push_back({*it, 0});
  while (!stack.empty()) {
    const Frame frame = stack.back();
    stack.pop_back();
    rows_.push_back({frame.node, frame.level});
    // The children of a collapsed node are never pushed, so its whole branch stays out, even nodes
    // in it that are marked expanded.
    if (!(frame.node->state & TVIS_EXPANDED)) continue;
    const auto& children = frame.node->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      stack.push_back({*it, frame.level + 1});
    }
  }
  return rows_;
}

// A linear search over the shown rows; -1 also means that the node lies in a collapsed branch.
int TreeView::RowOf(Node* node) {
  const auto& rows = Rows();
  const auto it = std::find_if(rows.begin(), rows.end(), [node](const Row& row) { return row.node == node; });
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

// A height that was set wins. Otherwise the tallest part decides: a font line of 16 gives 19, and
// an icon 32 high raises that to 33.
int TreeView::ItemHeight() const {
  if (item_height_ > 0) return item_height_;
  int height = LineHeight(Font()) + 3;
  height = std::max(height, static_cast<int>(ImageSize(images_[TVSIL_NORMAL]).cy) + 1);
  return std::max(height, static_cast<int>(ImageSize(images_[TVSIL_STATE]).cy) + 1);
}

// Counts whole rows only: a client height of 100 with rows of 19 gives 5. The result is 0 when not
// even one row fits, so callers that need a step or a page raise it to 1.
int TreeView::RowsPerPage() const {
  RECT client;
  GetClientRect(window(), &client);
  return std::max(0, static_cast<int>(client.bottom) / ItemHeight());
}

int TreeView::Indent(int level) const {
  // Lines at the root give the roots a column for their buttons and lines, as every
  // other level has.
  const int columns = level + ((style() & TVS_LINESATROOT) ? 1 : 0);
  // The x where the item's own parts begin, in client coordinates. With indent_ at 19 and no
  // scrolling, level 1 begins at 38 with lines at the root and at 19 without.
  return columns * indent_ - scroll_x_;
}

int TreeView::LabelOffset(int level) const {
  // Indent has already taken the scroll position off; adding it back makes the offset independent
  // of scrolling, as ContentWidth needs.
  int x = Indent(level) + scroll_x_ + 2;
  x += ImageSize(images_[TVSIL_STATE]).cx;
  return x + ImageSize(images_[TVSIL_NORMAL]).cx + (images_[TVSIL_NORMAL] ? 2 : 0);
}

int TreeView::ContentWidth() {
  // A copy: a parent asked for a text may change the tree.
  const std::vector<Row> rows = Rows();
  int width = 0;
  for (const Row& row : rows) {
    Node* node = row.node;
    int text = node->text_width;
    // A negative width means not measured yet.
    if (text < 0) {
      text = MeasureText(Font(), TextOf(node)).cx;
      // The owner may have destroyed the control while giving the text, so the width found so far
      // is returned without touching the nodes again.
      if (!alive()) return width;
      // A text that comes from a callback may differ next time, so its width is measured on each
      // pass and not kept.
      if (!node->text_callback) node->text_width = text;
    }
    width = std::max(width, LabelOffset(row.level) + text + 2 * kLabelMargin);
  }
  return width;
}

void TreeView::ForgetTextWidths() {
  // -1 makes ContentWidth measure the node again. Without this, widths taken with an earlier font
  // or text would go on deciding the scroll range.
  for (Node* node : live_) node->text_width = -1;
}

// The row must be a valid index into Rows(); it need not be in view, and rows above top_ get a
// negative top. Given a DC, the text is measured with the font selected there, which is how Paint
// gets the width of a bold label.
RECT TreeView::LabelRect(int row, HDC measure) {
  const Row& entry = Rows()[row];
  const int top = (row - top_) * ItemHeight();
  const int x = LabelOffset(entry.level) - scroll_x_;
  const std::u16string text = TextOf(entry.node);
  SIZE extent{};
  if (measure) {
    GetTextExtentPoint32W(measure, text.data(), static_cast<int>(text.size()), &extent);
  } else {
    extent = MeasureText(Font(), text);
  }
  return {x, top, x + extent.cx + 2 * kLabelMargin, top + ItemHeight()};
}

BOOL TreeView::ItemRect(BOOL text_only, RECT* rect) {
  if (!rect) return FALSE;
  // The caller passes the item's handle in the first bytes of the rectangle, so it has to be read
  // before the rectangle is written.
  Node* node = NodeOf(*reinterpret_cast<HTREEITEM*>(rect));
  if (!node) return FALSE;
  const int row = RowOf(node);
  // Fails for a node inside a collapsed branch. A row that is merely scrolled away still succeeds,
  // with a rectangle outside the client area.
  if (row < 0) return FALSE;
  if (text_only) {
    *rect = LabelRect(row, nullptr);
    return TRUE;
  }
  RECT client;
  GetClientRect(window(), &client);
  const int top = (row - top_) * ItemHeight();
  *rect = {client.left, top, client.right, top + ItemHeight()};
  return TRUE;
}

HTREEITEM TreeView::HitTest(TVHITTESTINFO* info) {
  if (!info) return nullptr;
  RECT client;
  GetClientRect(window(), &client);
  const POINT pt = info->pt;
  info->hItem = nullptr;
  info->flags = 0;
  // These flags can combine, such as above and to the left. With any of them set no item is looked
  // up, so the division below sees only a y of 0 or more.
  if (pt.y < client.top) info->flags |= TVHT_ABOVE;
  if (pt.y >= client.bottom) info->flags |= TVHT_BELOW;
  if (pt.x < client.left) info->flags |= TVHT_TOLEFT;
  if (pt.x >= client.right) info->flags |= TVHT_TORIGHT;
  if (info->flags) return nullptr;
  // With top_ at 3 and rows 19 high, y = 45 falls in row 3 + 2 = 5.
  const int row = top_ + pt.y / ItemHeight();
  const auto& rows = Rows();
  if (row >= static_cast<int>(rows.size())) {
    info->flags = TVHT_NOWHERE;
    return nullptr;
  }
  Node* node = rows[row].node;
  const int indent = Indent(rows[row].level);
  const RECT label = LabelRect(row, nullptr);
  const int state_left = indent + 2;
  const int icon_left = state_left + ImageSize(images_[TVSIL_STATE]).cx;
  // The zones are tested from right to left, so each test needs only a left edge. Without a state
  // image list, state_left equals icon_left and that zone is empty; without normal images the icon
  // zone vanishes the same way.
  if (pt.x >= label.right) {
    info->flags = TVHT_ONITEMRIGHT;
  } else if (pt.x >= label.left) {
    info->flags = TVHT_ONITEMLABEL;
  } else if (pt.x >= icon_left) {
    info->flags = TVHT_ONITEMICON;
  } else if (pt.x >= state_left) {
    info->flags = TVHT_ONITEMSTATEICON;
  } else if (pt.x >= indent - indent_ && (style() & TVS_HASBUTTONS) && HasChildren(node) &&
             (rows[row].level > 0 || (style() & TVS_LINESATROOT))) {
    info->flags = TVHT_ONITEMBUTTON;
  } else {
    info->flags = TVHT_ONITEMINDENT;
  }
  info->hItem = HandleOf(node);
  return info->hItem;
}

void TreeView::ScrollTo(int x, int top) {
  const int old_x = scroll_x_;
  const int old_top = top_;
  scroll_x_ = x;
  top_ = top;
  ClampScroll();
  // Compared after clamping, so a scroll beyond the end that changes nothing neither touches the
  // bars nor redraws.
  if (old_x == scroll_x_ && old_top == top_) return;
  UpdateScrollBars();
  Redraw();
}

void TreeView::ClampScroll() {
  const int rows = static_cast<int>(Rows().size());
  // The last page stays full: 20 rows with 8 in view allow a top_ of at most 12. Counting at least
  // one row per page keeps top_ on an existing row in a very low window.
  top_ = std::clamp(top_, 0, std::max(0, rows - std::max(1, RowsPerPage())));
  // Leaves early when there is nothing to scroll sideways, which also avoids ContentWidth and the
  // texts it may have to ask for.
  if (scroll_x_ <= 0 || (style() & (TVS_NOHSCROLL | TVS_NOSCROLL))) {
    scroll_x_ = 0;
    return;
  }
  RECT client;
  GetClientRect(window(), &client);
  scroll_x_ = std::clamp(scroll_x_, 0, std::max(0, ContentWidth() - static_cast<int>(client.right)));
}

void TreeView::UpdateScrollBars() {
  // Setting a bar can resize the client area and lead back here; the flag makes such an inner call
  // return at once and leaves the work to the passes below.
  if (updating_scroll_bars_ || (style() & TVS_NOSCROLL)) return;
  updating_scroll_bars_ = true;
  // Rows wider than the control bring the horizontal bar, unless the style keeps it away. A
  // bar that comes or goes changes the client area, and so the other bar's page.
  for (int pass = 0; pass < 3 && alive(); ++pass) {
    RECT before;
    GetClientRect(window(), &before);
    ClampScroll();
    SCROLLINFO vertical{sizeof(vertical), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    // nMax is the last row's index, as the range is inclusive. An empty tree gives -1, an empty
    // range.
    vertical.nMax = static_cast<int>(Rows().size()) - 1;
    vertical.nPage = static_cast<UINT>(RowsPerPage());
    vertical.nPos = top_;
    SetScrollInfo(window(), SB_VERT, &vertical, TRUE);
    // Starts as an empty range, 0 to -1, which is what hides the bar when TVS_NOHSCROLL skips the
    // block below.
    SCROLLINFO horizontal{sizeof(horizontal), SIF_RANGE | SIF_PAGE | SIF_POS, 0, -1, 0, 0, 0};
    if (!(style() & TVS_NOHSCROLL)) {
      horizontal.nMax = ContentWidth() - 1;
      horizontal.nPage = static_cast<UINT>(std::max(0, static_cast<int>(before.right)));
      horizontal.nPos = scroll_x_;
    }
    // ContentWidth may have run the owner's code, so the window is checked again before the second
    // bar is set.
    if (!alive()) break;
    SetScrollInfo(window(), SB_HORZ, &horizontal, TRUE);
    RECT after;
    GetClientRect(window(), &after);
    // An unchanged client area means that neither bar came or went, so the page sizes just set are
    // right.
    if (EqualRect(&before, &after)) break;
  }
  updating_scroll_bars_ = false;
}

void TreeView::Paint(HDC dc) {
  RECT client;
  GetClientRect(window(), &client);
  const COLORREF background = background_ == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : background_;
  FillSolid(dc, client, background);
  HFONT font = Font();
  LOGFONTW bold_description{};
  GetObjectW(font, sizeof(bold_description), &bold_description);
  bold_description.lfWeight = FW_BOLD;
  HFONT bold = CreateFontIndirectW(&bold_description);
  const int saved = SaveDC(dc);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  HPEN pen = CreatePen(PS_SOLID, 1, line_colour_ == CLR_DEFAULT ? GetSysColor(COLOR_BTNSHADOW) : line_colour_);
  SelectObject(dc, pen);
  const std::vector<Row> rows = Rows();
  const int height = ItemHeight();
  const bool focused = GetFocus() == window();
  const bool lines = (style() & TVS_HASLINES) != 0;
  const bool at_root = (style() & TVS_LINESATROOT) != 0;
  for (int row = top_; row < static_cast<int>(rows.size()) && alive(); ++row) {
    const int top = (row - top_) * height;
    // Stops by position and not by RowsPerPage, so a row cut off by the bottom edge is drawn too.
    if (top >= client.bottom) break;
    Node* node = rows[row].node;
    const int level = rows[row].level;
    const int middle = top + height / 2;
    // The middle of the column left of the item, shared by the vertical line and the button box.
    const int stem = Indent(level) - indent_ / 2;
    if (lines && (level > 0 || at_root)) {
      Line(dc, stem, middle, stem + indent_ / 2, middle);
      const auto& siblings = node->parent->children;
      const bool last = siblings.back() == node;
      const bool first_root = level == 0 && siblings.front() == node;
      // The first root has nothing above it, so its line starts at the middle. A last sibling's
      // line ends there, with one more pixel because LineTo omits the end point.
      Line(dc, stem, first_root ? middle : top, stem, last ? middle + 1 : top + height);
      int ancestor_level = level - 1;
      // Each ancestor with a later sibling needs its line carried through this row. For a node at
      // level 3 whose level 1 ancestor has a sibling further down, a line runs the full row height
      // in the level 1 column.
      for (Node* walk = node->parent; walk != &root_; walk = walk->parent, --ancestor_level) {
        const auto& above = walk->parent->children;
        if (above.back() != walk && (ancestor_level > 0 || at_root)) {
          const int x = Indent(ancestor_level) - indent_ / 2;
          Line(dc, x, top, x, top + height);
        }
      }
    }
    if ((style() & TVS_HASBUTTONS) && (level > 0 || at_root) && HasChildren(node)) {
      const RECT box{stem - kButtonSize / 2, middle - kButtonSize / 2, stem + kButtonSize / 2 + 1,
                     middle + kButtonSize / 2 + 1};
      FillSolid(dc, box, background);
      FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
      Line(dc, box.left + 2, middle, box.right - 2, middle);
      // The second stroke turns the minus into a plus on a node that is not expanded.
      if (!(node->state & TVIS_EXPANDED)) Line(dc, stem, box.top + 2, stem, box.bottom - 2);
    }
    int x = Indent(level) + 2;
    // The state image index sits in bits 12 to 15 and counts from one: 0x2000 gives 2, which draws
    // image 1, and 0 draws none.
    const UINT state_image = (node->state & TVIS_STATEIMAGEMASK) >> 12;
    if (images_[TVSIL_STATE]) {
      if (state_image > 0) {
        ImageList_Draw(images_[TVSIL_STATE], static_cast<int>(state_image) - 1, dc, x,
                       middle - ImageSize(images_[TVSIL_STATE]).cy / 2, ILD_TRANSPARENT);
      }
      // The width is reserved even for a node without a state image, so that icons line up with
      // the labels placed by LabelOffset.
      x += ImageSize(images_[TVSIL_STATE]).cx;
    }
    const bool selected = (node->state & TVIS_SELECTED) != 0;
    if (images_[TVSIL_NORMAL]) {
      const int image = ImageOf(node, selected);
      if (image >= 0) {
        ImageList_Draw(images_[TVSIL_NORMAL], image, dc, x, middle - ImageSize(images_[TVSIL_NORMAL]).cy / 2,
                       ILD_TRANSPARENT);
      }
    }
    // Must come before LabelRect, which measures with the font selected in the DC. If the bold
    // font could not be created, the normal one stands in.
    SelectObject(dc, (node->state & TVIS_BOLD) && bold ? bold : font);
    const RECT label = LabelRect(row, dc);
    const std::u16string text = TextOf(node);
    const bool drop = (node->state & TVIS_DROPHILITED) != 0;
    // A drop target is highlighted with or without focus and in the strong colour. A selection
    // without focus shows only with TVS_SHOWSELALWAYS, and then in the weaker one.
    const bool highlighted = drop || (selected && (focused || (style() & TVS_SHOWSELALWAYS)));
    COLORREF colour = text_colour_ == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : text_colour_;
    if (highlighted) {
      const bool strong = drop || focused;
      FillSolid(dc, label, SelectionColour(strong));
      colour = SelectionTextColour(strong);
    }
    SetTextColor(dc, colour);
    RECT text_rect = label;
    InflateRect(&text_rect, -kLabelMargin, 0);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &text_rect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (selected && focused) {
      RECT focus = label;
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      DrawFocusRect(dc, &focus);
      SetBkMode(dc, TRANSPARENT);
    }
  }
  // Puts the earlier pen and font back first, since a GDI object should not be deleted while it is
  // selected into a DC.
  RestoreDC(dc, saved);
  DeleteObject(pen);
  if (bold) DeleteObject(bold);
}

}  // namespace win32::internal
