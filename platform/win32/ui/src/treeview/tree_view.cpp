// "SysTreeView32": the window procedure and the items.
#include "tree_view.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "../common_controls/common_control_classes.h"
#include "../common_controls/control_helpers.h"
#include "../common_controls/item_view_input.h"
#include "../common_controls/stable_sort.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/tchar.h"
#include "win32/window.h"
#include "win32/window_paint.h"

namespace win32::internal {

// Every item is in live_ whatever its depth, so one flat pass frees the tree; nodes do not delete
// their children. No TVN_DELETEITEM is sent here.
TreeView::~TreeView() {
  for (Node* node : live_) delete node;
}

LRESULT TreeView::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (HandleItemViewInput(*this, message, wparam, lparam)) return 0;
  // Holds a handle only for the messages that carry one in lparam; for the others it is a
  // meaningless value and is not used. Handles go through NodeOf before anything is read from
  // them.
  const auto item = reinterpret_cast<HTREEITEM>(lparam);
  switch (message) {
    case WM_SIZE:
      // A taller window shows more rows, which can leave top_ too far down, so the position is
      // corrected before the bars are set from it.
      ClampScroll();
      UpdateScrollBars();
      Redraw();
      return 0;
    case WM_SETFONT: {
      const LRESULT result = Default(message, wparam, lparam);
      // Stored widths belong to the old font. They must go before the scroll bars are updated, as
      // the horizontal range comes from the widest row.
      ForgetTextWidths();
      UpdateScrollBars();
      return result;
    }
    case WM_STYLECHANGED:
      Redraw();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      NMHDR header{};
      Notify(message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &header);
      Redraw();
      return 0;
    }
    case WM_GETDLGCODE:
      // Inside a dialog, this keeps arrow keys and characters for the tree instead of letting them
      // move the focus or pick a mnemonic.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEWHEEL:
      ScrollTo(scroll_x_, top_ + WheelRows(wparam));
      return 0;

    case TVM_INSERTITEMW:
      return reinterpret_cast<LRESULT>(InsertItem(reinterpret_cast<const TVINSERTSTRUCTW*>(lparam)));
    case TVM_DELETEITEM:
      return DeleteItem(item);
    case TVM_EXPAND: {
      Node* node = NodeOf(item);
      return node && Expand(node, static_cast<UINT>(wparam));
    }
    case TVM_GETITEMRECT:
      return ItemRect(static_cast<BOOL>(wparam), reinterpret_cast<RECT*>(lparam));
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(live_.size());
    case TVM_GETINDENT:
      return indent_;
    case TVM_SETINDENT:
      // An indent below 4, zero included, is raised to 4.
      indent_ = std::max(static_cast<int>(wparam), 4);
      Redraw();
      return TRUE;
    case TVM_GETIMAGELIST:
      return wparam <= TVSIL_STATE ? reinterpret_cast<LRESULT>(images_[wparam]) : 0;
    case TVM_SETIMAGELIST: {
      // TVSIL_STATE is 2, the last index of images_. WPARAM is unsigned, so this one test covers
      // every value outside the array.
      if (wparam > TVSIL_STATE) return 0;
      HIMAGELIST previous = images_[wparam];
      images_[wparam] = reinterpret_cast<HIMAGELIST>(lparam);
      UpdateScrollBars();
      Redraw();
      return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETNEXTITEM:
      return GetNextItem(static_cast<UINT>(wparam), item);
    case TVM_SELECTITEM:
      return SelectItem(static_cast<UINT>(wparam), item);
    case TVM_GETITEMW:
      return GetItem(reinterpret_cast<TVITEMW*>(lparam));
    case TVM_SETITEMW:
      return SetItem(reinterpret_cast<const TVITEMW*>(lparam));
    case TVM_GETITEMSTATE: {
      Node* node = NodeOf(reinterpret_cast<HTREEITEM>(wparam));
      return node ? node->state & static_cast<UINT>(lparam) : 0;
    }
    case TVM_GETVISIBLECOUNT:
      return RowsPerPage();
    case TVM_HITTEST:
      return reinterpret_cast<LRESULT>(HitTest(reinterpret_cast<TVHITTESTINFO*>(lparam)));
    case TVM_SORTCHILDREN: {
      // Null and TVI_ROOT both mean the top level. Any other handle must be a live item, or the
      // sort returns 0.
      Node* parent = lparam == 0 || item == TVI_ROOT ? &root_ : NodeOf(item);
      return parent && SortChildren(parent, wparam != 0, nullptr, 0);
    }
    case TVM_SORTCHILDRENCB: {
      const auto* sort = reinterpret_cast<const TVSORTCB*>(lparam);
      if (!sort || !sort->lpfnCompare) return FALSE;
      Node* parent = !sort->hParent || sort->hParent == TVI_ROOT ? &root_ : NodeOf(sort->hParent);
      return parent && SortChildren(parent, wparam != 0, sort->lpfnCompare, sort->lParam);
    }
    case TVM_ENSUREVISIBLE: {
      Node* node = NodeOf(item);
      if (!node) return FALSE;
      EnsureVisible(node);
      return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
      const int previous = ItemHeight();
      // The height is a signed 16-bit value: a wparam of -1 has the low word 0xFFFF, which the
      // cast turns back into -1. Zero and negative heights are all stored as -1, meaning no height
      // set.
      item_height_ = static_cast<int>(static_cast<short>(LOWORD(wparam)));
      if (item_height_ <= 0) item_height_ = -1;
      UpdateScrollBars();
      Redraw();
      return previous;
    }
    case TVM_GETITEMHEIGHT:
      return ItemHeight();
    case TVM_SETBKCOLOR:
      Redraw();
      return static_cast<LRESULT>(std::exchange(background_, static_cast<COLORREF>(lparam)));
    case TVM_GETBKCOLOR:
      // CLR_DEFAULT marks a colour that was never set, which this message reports as -1.
      return background_ == CLR_DEFAULT ? static_cast<LRESULT>(-1) : background_;
    case TVM_SETTEXTCOLOR:
      Redraw();
      return static_cast<LRESULT>(std::exchange(text_colour_, static_cast<COLORREF>(lparam)));
    case TVM_GETTEXTCOLOR:
      return text_colour_ == CLR_DEFAULT ? static_cast<LRESULT>(-1) : text_colour_;
    case TVM_SETLINECOLOR:
      Redraw();
      return static_cast<LRESULT>(std::exchange(line_colour_, static_cast<COLORREF>(lparam)));
    case TVM_GETLINECOLOR:
      return line_colour_;
    default:
      return Default(message, wparam, lparam);
  }
}

// A handle is the node's address, looked up without being dereferenced, so stale handles and
// constants such as TVI_LAST give nullptr. root_ is not in live_ and is not returned either.
TreeView::Node* TreeView::NodeOf(HTREEITEM item) const {
  auto* node = reinterpret_cast<Node*>(item);
  return live_.count(node) ? node : nullptr;
}

void TreeView::ApplyFields(Node* node, const TVITEMW& item) {
  if (item.mask & TVIF_TEXT) {
    // Text given on demand is stored as empty and asked for by TextOf when needed. In both cases
    // the measured width no longer holds.
    node->text_callback = item.pszText == LPSTR_TEXTCALLBACKW;
    node->text = item.pszText && !node->text_callback ? std::u16string(item.pszText) : std::u16string();
    node->text_width = -1;
  }
  if (item.mask & TVIF_IMAGE) node->image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE) node->selected_image = item.iSelectedImage;
  if (item.mask & TVIF_PARAM) node->param = item.lParam;
  if (item.mask & TVIF_CHILDREN) node->children_flag = item.cChildren;
  // Selection, drop highlight and opening change through their own calls.
  constexpr UINT kOwnStates = TVIS_SELECTED | TVIS_DROPHILITED | TVIS_EXPANDED;
  if (item.mask & TVIF_STATE) {
    // With TVIS_BOLD and TVIS_EXPANDED both in stateMask (0x30), the mask becomes 0x10. A selected
    // node (0x02) given state 0x30 ends as 0x12: bold is added, the selection stays, and the
    // opening bit is ignored.
    const UINT mask = item.stateMask & ~kOwnStates;
    node->state = (node->state & ~mask) | (item.state & mask);
  }
}

// The walk stops at root_, which counts as open, so top-level items are in view without any test.
bool TreeView::InView(const Node* parent) const {
  for (const Node* walk = parent; walk != &root_; walk = walk->parent) {
    if (!(walk->state & TVIS_EXPANDED)) return false;
  }
  return true;
}

HTREEITEM TreeView::InsertItem(const TVINSERTSTRUCTW* insert) {
  if (!insert) return nullptr;
  Node* parent = !insert->hParent || insert->hParent == TVI_ROOT ? &root_ : NodeOf(insert->hParent);
  if (!parent) return nullptr;
  auto node = std::make_unique<Node>();
  node->parent = parent;
  ApplyFields(node.get(), insert->item);
  // ApplyFields leaves the opening bit out, so an item inserted as open gets it here, without the
  // expanding notifications.
  if ((insert->item.mask & TVIF_STATE) && (insert->item.stateMask & TVIS_EXPANDED)) {
    node->state |= insert->item.state & TVIS_EXPANDED;
  }
  std::vector<Node*>& siblings = parent->children;
  // The end is the fallback: TVI_LAST, a sibling under another parent, and TVI_SORT for an item
  // whose text comes on demand all leave it as it is.
  size_t at = siblings.size();
  const HTREEITEM after = insert->hInsertAfter;
  if (after == TVI_FIRST) {
    at = 0;
  } else if (after == TVI_SORT && !node->text_callback) {
    // Equal texts are passed over, so a new item goes after its equals: "b" inserted among "a",
    // "B", "c" gets position 2. This expects the siblings to be in order already.
    at = 0;
    while (at < siblings.size() && _wcsicmp(TextOf(siblings[at]).c_str(), node->text.c_str()) <= 0) ++at;
  } else if (Node* sibling = NodeOf(after); sibling && sibling->parent == parent) {
    at = static_cast<size_t>(std::find(siblings.begin(), siblings.end(), sibling) - siblings.begin()) + 1;
  }
  // From here live_ owns the node. It must be in there before its handle is used, or NodeOf would
  // reject it.
  Node* raw = node.release();
  live_.insert(raw);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), raw);
  // Under a closed item the new one is in no row: the rows and the scroll range stay, so that
  // filling closed items with thousands of children costs no walk of the tree per child.
  if (InView(parent)) {
    MarkRowsDirty();
    UpdateScrollBars();
  }
  Redraw();
  return HandleOf(raw);
}

// Children go first, so the parent window hears of them before their own parent. The list is read
// afresh each round because the nested call removes the child from it. Rows are left to the
// caller.
void TreeView::DeleteNode(Node* node) {
  while (!node->children.empty()) {
    Node* child = node->children.back();
    DeleteNode(child);
  }
  // Sent while the node is still whole, so the handler gets its param and can free what it refers
  // to.
  NotifyTree(TVN_DELETEITEMW, 0, node, nullptr);
  // Both pointers must be cleared before the delete, or later selection and drop code would touch
  // freed memory.
  if (caret_ == node) caret_ = nullptr;
  if (drop_ == node) drop_ = nullptr;
  auto& siblings = node->parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
  live_.erase(node);
  delete node;
}

BOOL TreeView::DeleteItem(HTREEITEM item) {
  if (!item || item == TVI_ROOT) {
    while (!root_.children.empty()) DeleteNode(root_.children.back());
  } else {
    Node* node = NodeOf(item);
    if (!node) return FALSE;
    DeleteNode(node);
  }
  // The cached rows still point at freed nodes, so they have to be marked before scrolling reads
  // them.
  MarkRowsDirty();
  ClampScroll();
  UpdateScrollBars();
  Redraw();
  return TRUE;
}

std::u16string TreeView::TextOf(Node* node) {
  if (!node->text_callback) return node->text;
  NMTVDISPINFOW info{};
  WCHAR buffer[260] = {};
  info.item.mask = TVIF_TEXT;
  info.item.hItem = HandleOf(node);
  info.item.pszText = buffer;
  info.item.cchTextMax = 260;
  info.item.lParam = node->param;
  Notify(TVN_GETDISPINFOW, &info.hdr);
  // The handler may have filled all 260 characters without a terminator.
  buffer[259] = u'\0';
  if (info.item.pszText == buffer) return buffer;
  // The handler may also point pszText at its own string, which is copied into the result here. No
  // pointer, or the callback marker left in place, counts as empty text.
  return info.item.pszText && info.item.pszText != LPSTR_TEXTCALLBACKW ? info.item.pszText : u"";
}

int TreeView::ImageOf(Node* node, bool selected) {
  const int image = selected ? node->selected_image : node->image;
  if (image != I_IMAGECALLBACK) return image;
  NMTVDISPINFOW info{};
  info.item.mask = selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE;
  info.item.hItem = HandleOf(node);
  info.item.lParam = node->param;
  // Preset to -1, so a handler that does not answer yields no image rather than the first one in
  // the list.
  info.item.iImage = info.item.iSelectedImage = -1;
  Notify(TVN_GETDISPINFOW, &info.hdr);
  return selected ? info.item.iSelectedImage : info.item.iImage;
}

// Real children outweigh the flag. Otherwise the flag decides, and with I_CHILDRENCALLBACK the
// parent window is asked; no answer leaves cChildren at 0, meaning none.
bool TreeView::HasChildren(Node* node) {
  if (!node->children.empty()) return true;
  if (node->children_flag != I_CHILDRENCALLBACK) return node->children_flag > 0;
  NMTVDISPINFOW info{};
  info.item.mask = TVIF_CHILDREN;
  info.item.hItem = HandleOf(node);
  info.item.lParam = node->param;
  Notify(TVN_GETDISPINFOW, &info.hdr);
  return info.item.cChildren > 0;
}

// A null node gives a zeroed item with a null handle, as when a selection starts from or goes to
// nothing.
void TreeView::FillItem(const Node* node, TVITEMW* item) const {
  item->mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  item->hItem = node ? HandleOf(node) : nullptr;
  item->state = node ? node->state : 0;
  item->stateMask = 0xFFFF;
  item->lParam = node ? node->param : 0;
}

LRESULT TreeView::NotifyTree(UINT code, UINT action, Node* old_node, Node* new_node, POINT drag) {
  NMTREEVIEWW notice{};
  notice.action = action;
  FillItem(old_node, &notice.itemOld);
  FillItem(new_node, &notice.itemNew);
  notice.ptDrag = drag;
  return Notify(code, &notice.hdr);
}

BOOL TreeView::GetItem(TVITEMW* item) {
  if (!item) return FALSE;
  Node* node = NodeOf(item->hItem);
  if (!node) return FALSE;
  if (item->mask & TVIF_TEXT) {
    // With no buffer to fill, the caller learns that the text comes on demand instead of having it
    // fetched.
    if (node->text_callback && !item->pszText) {
      item->pszText = LPSTR_TEXTCALLBACKW;
    } else {
      CopyToBuffer(TextOf(node), item->pszText, item->cchTextMax);
    }
  }
  // Fetching the text can notify the parent window, whose handler may delete this very item, so
  // the handle is checked again before node is read.
  if (!NodeOf(item->hItem)) return FALSE;
  if (item->mask & TVIF_IMAGE) item->iImage = node->image;
  if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = node->selected_image;
  if (item->mask & TVIF_PARAM) item->lParam = node->param;
  if (item->mask & TVIF_STATE) item->state = node->state & item->stateMask;
  if (item->mask & TVIF_CHILDREN) {
    // An item with flag 0 but one inserted child reports 1, and one with flag 1 and no child yet
    // reports 1 from the flag. The callback value is resolved and not handed out.
    item->cChildren = node->children_flag == I_CHILDRENCALLBACK || !node->children.empty() ? (HasChildren(node) ? 1 : 0)
                                                                                           : node->children_flag;
  }
  return TRUE;
}

BOOL TreeView::SetItem(const TVITEMW* item) {
  if (!item) return FALSE;
  Node* node = NodeOf(item->hItem);
  if (!node) return FALSE;
  ApplyFields(node, *item);
  MarkRowsDirty();
  UpdateScrollBars();
  Redraw();
  return TRUE;
}

LRESULT TreeView::GetNextItem(UINT code, HTREEITEM item) {
  Node* node = NodeOf(item);
  auto sibling = [](Node* of, int step) -> Node* {
    if (!of) return nullptr;
    const auto& siblings = of->parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), of);
    const auto index = (it - siblings.begin()) + step;
    return index >= 0 && index < static_cast<std::ptrdiff_t>(siblings.size()) ? siblings[index] : nullptr;
  };
  // Steps through the rows, so children of closed items are skipped and an item in no row has no
  // neighbour. "Visible" here means in an open branch, even if scrolled out of the window.
  auto row = [this](Node* of, int step) -> Node* {
    const int index = of ? RowOf(of) : -1;
    if (index < 0) return nullptr;
    const auto& rows = Rows();
    const int next = index + step;
    return next >= 0 && next < static_cast<int>(rows.size()) ? rows[next].node : nullptr;
  };
  Node* found = nullptr;
  // The low four bits hold the relation; higher bits can carry option flags.
  switch (code & 0xF) {
    case TVGN_ROOT:
      found = root_.children.empty() ? nullptr : root_.children.front();
      break;
    case TVGN_NEXT:
      found = sibling(node, 1);
      break;
    case TVGN_PREVIOUS:
      found = sibling(node, -1);
      break;
    case TVGN_PARENT:
      // root_ is internal, so a top-level item reports no parent.
      found = node && node->parent != &root_ ? node->parent : nullptr;
      break;
    case TVGN_CHILD: {
      // A null handle asks for the first top-level item, while a non-null one that is not live
      // gives nothing.
      Node* of = node ? node : (item ? nullptr : &root_);
      found = of && !of->children.empty() ? of->children.front() : nullptr;
      break;
    }
    case TVGN_FIRSTVISIBLE: {
      const auto& rows = Rows();
      found = top_ < static_cast<int>(rows.size()) ? rows[top_].node : nullptr;
      break;
    }
    case TVGN_NEXTVISIBLE:
      found = row(node, 1);
      break;
    case TVGN_PREVIOUSVISIBLE:
      found = row(node, -1);
      break;
    case TVGN_DROPHILITE:
      found = drop_;
      break;
    case TVGN_CARET:
      found = caret_;
      break;
    case TVGN_LASTVISIBLE:
      found = Rows().empty() ? nullptr : Rows().back().node;
      break;
    default:
      break;
  }
  return reinterpret_cast<LRESULT>(found ? HandleOf(found) : nullptr);
}

BOOL TreeView::SelectItem(UINT code, HTREEITEM item) {
  Node* node = NodeOf(item);
  // Null is allowed and clears the caret or drop highlight; a handle that is not live fails.
  if (item && !node) return FALSE;
  switch (code & 0xF) {
    case TVGN_CARET:
      return Select(node, TVC_UNKNOWN);
    case TVGN_DROPHILITE:
      if (drop_) drop_->state &= ~TVIS_DROPHILITED;
      drop_ = node;
      if (drop_) drop_->state |= TVIS_DROPHILITED;
      Redraw();
      return TRUE;
    case TVGN_FIRSTVISIBLE:
      if (!node) return FALSE;
      // Opens closed ancestors first, since RowOf finds no row for an item under a closed one. It
      // scrolls just far enough to show the item, so ScrollTo then brings it to the top.
      EnsureVisible(node);
      ScrollTo(scroll_x_, RowOf(node));
      return TRUE;
    default:
      return FALSE;
  }
}

// Moves the caret in two steps: TVN_SELCHANGING, which the parent window can refuse by returning
// nonzero, then TVN_SELCHANGED. Handlers may delete items or destroy the control, hence the checks
// after each. Selecting the caret again only scrolls to it and sends neither.
bool TreeView::Select(Node* node, UINT action) {
  if (node == caret_) {
    if (node) EnsureVisible(node);
    return true;
  }
  if (NotifyTree(TVN_SELCHANGINGW, action, caret_, node) || !alive()) return false;
  if (node && !NodeOf(HandleOf(node))) return false;
  // Read after the notification because deleting the old item there has already set caret_ to
  // null.
  Node* old = caret_;
  if (old && NodeOf(HandleOf(old))) old->state &= ~TVIS_SELECTED;
  caret_ = node;
  if (node) {
    node->state |= TVIS_SELECTED;
    EnsureVisible(node);
  }
  Redraw();
  // Opening ancestors in EnsureVisible runs handlers too, so the old item is named only if it is
  // still live.
  NotifyTree(TVN_SELCHANGEDW, action, old && NodeOf(HandleOf(old)) ? old : nullptr, node);
  return true;
}

bool TreeView::Expand(Node* node, UINT code) {
  // Keeps the two action bits: 1 collapses, 2 expands, 3 toggles. Extra flags are dropped, and a
  // code with neither bit returns false.
  const UINT action = code & TVE_TOGGLE;
  const bool expanded = (node->state & TVIS_EXPANDED) != 0;
  bool open = action == TVE_EXPAND;
  if (action == TVE_TOGGLE) open = !expanded;
  if (action == 0) return false;
  // Already in the wanted state, which counts as success and sends no notification.
  if (open == expanded) return true;
  // A children flag of 1 is enough to go on, so a parent window can insert the real children while
  // handling TVN_ITEMEXPANDING below.
  if (open && !HasChildren(node)) return false;
  if (!open && node->children.empty() && !HasChildren(node)) return false;
  if (NotifyTree(TVN_ITEMEXPANDINGW, open ? TVE_EXPAND : TVE_COLLAPSE, nullptr, node)) return false;
  if (!alive() || !NodeOf(HandleOf(node))) return false;
  if (open) {
    // Closing clears TVIS_EXPANDED alone, so TVIS_EXPANDEDONCE still tells that the item has been
    // open.
    node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  } else {
    node->state &= ~TVIS_EXPANDED;
  }
  // Must come before the caret moves, because Select looks up rows and would otherwise use the old
  // ones.
  MarkRowsDirty();
  // Closing over the caret moves it to the item closed.
  if (!open) {
    // Climbs from the caret until an item directly under the closed one turns up. A caret on the
    // closed item itself, or in another branch, is left alone.
    for (Node* walk = caret_; walk; walk = walk->parent) {
      if (walk->parent == node) {
        Select(node, TVC_UNKNOWN);
        break;
      }
    }
  }
  // Moving the caret ran the parent window's handlers, so node may be gone by now.
  if (!alive() || !NodeOf(HandleOf(node))) return false;
  ClampScroll();
  UpdateScrollBars();
  Redraw();
  NotifyTree(TVN_ITEMEXPANDEDW, open ? TVE_EXPAND : TVE_COLLAPSE, nullptr, node);
  return true;
}

// Ancestors are gathered from the inside out and opened in reverse, outermost first. Each opening
// notifies the parent window, which may refuse it or delete items, so handles are checked each
// time and the item may still end up without a row.
void TreeView::EnsureVisible(Node* node) {
  std::vector<Node*> closed;
  for (Node* walk = node->parent; walk && walk != &root_; walk = walk->parent) {
    if (!(walk->state & TVIS_EXPANDED)) closed.push_back(walk);
  }
  for (auto it = closed.rbegin(); it != closed.rend() && alive(); ++it) {
    if (NodeOf(HandleOf(*it))) Expand(*it, TVE_EXPAND);
  }
  if (!alive() || !NodeOf(HandleOf(node))) return;
  const int row = RowOf(node);
  if (row < 0) return;
  // Counts at least one row, so a window lower than a single row can still scroll to the item.
  const int page = std::max(1, RowsPerPage());
  if (row < top_) {
    ScrollTo(scroll_x_, row);
  } else if (row >= top_ + page) {
    // Makes the item the last full row: with 10 rows per page and top_ at 0, row 14 sets the top
    // to 5, showing rows 5 to 14.
    ScrollTo(scroll_x_, row - page + 1);
  }
}

// Sorts positions in a copy of the child list and writes the result back at the end. Without a
// compare function the order is by text, ignoring case.
BOOL TreeView::SortChildren(Node* parent, bool recurse, PFNTVCOMPARE compare, LPARAM value) {
  std::vector<Node*> siblings = parent->children;
  std::vector<int> order(siblings.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::u16string> texts;
  if (!compare) {
    // Fetched once up front, so items with text on demand do not notify the parent window at each
    // comparison.
    for (Node* node : siblings) texts.push_back(TextOf(node));
  }
  StableSortPositions(&order, [&](int a, int b) {
    if (compare) return compare(siblings[a]->param, siblings[b]->param, value);
    return _wcsicmp(texts[a].c_str(), texts[b].c_str());
  });
  // Text requests and the compare function run outside code that may add or delete items. If the
  // list has changed, the positions no longer fit it and the sort is dropped.
  if (!alive() || parent->children != siblings) return FALSE;
  // An order of 2, 0, 1 over A, B, C gives C, A, B; siblings still holds the old sequence, so
  // nothing is overwritten before it is read.
  for (size_t i = 0; i < order.size(); ++i) parent->children[i] = siblings[order[i]];
  if (recurse) {
    // Iterates over a copy because the nested sorts run callbacks that can change the list, and
    // checks that each child is still live before descending.
    for (Node* child : std::vector<Node*>(parent->children)) {
      if (NodeOf(HandleOf(child))) SortChildren(child, true, compare, value);
    }
  }
  MarkRowsDirty();
  Redraw();
  return TRUE;
}

// CS_DBLCLKS makes the system send double-click messages to windows of this class; without it they
// would arrive as plain button presses.
void RegisterTreeViewClass() { RegisterSystemClass(WC_TREEVIEWW, &ControlProc<TreeView>, CS_DBLCLKS, nullptr, 0); }

}  // namespace win32::internal
