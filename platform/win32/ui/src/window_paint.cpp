// Update areas, WM_PAINT, surfaces and the DCs over windows.
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <unordered_map>

#include "dc.h"
#include "dc_surface.h"
#include "qt_ui.h"
#include "queue.h"
#include "win32/dc_clip.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/region.h"
#include "win32/window_paint.h"
#include "window_geometry.h"
#include "window_paint_state.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// A WM_PAINT handler that never validates would be sent WM_PAINT for ever; a paint pass
// over a tree gives up after this many rounds.
constexpr int kMaxPaintRounds = 8;

struct OpenDC {
  HWND window;
  HWND root;
  std::shared_ptr<QImage> surface;
};

std::unordered_map<HDC, OpenDC>& OpenDCsLocked() {
  static auto* dcs = new std::unordered_map<HDC, OpenDC>;
  return *dcs;
}

RECT ClientBounds(const Window* window) { return {0, 0, Width(window->client), Height(window->client)}; }

bool RedrawAllowedLocked(const Window* window) {
  for (; window; window = FindLocked(window->parent)) {
    if (window->redraw_off) return false;
  }
  return true;
}

// Visible up to (and not counting) `stop`, which is taken as shown.
bool VisibleUpToLocked(const Window* window, HWND stop) {
  for (; window; window = FindLocked(window->parent)) {
    if (window->handle == stop) return true;
    if (!(window->style & WS_VISIBLE)) return false;
  }
  return true;
}

bool NeedsPaint(const Window* window) { return window->has_update || window->internal_paint; }

// The surface rectangle the window may paint: its own area (client or whole window)
// within the client areas of all its parents.
RECT VisibleSurfaceRectLocked(const Window* window, bool whole_window) {
  RECT area = whole_window ? SurfaceRectLocked(window) : [window] {
    const POINT origin = SurfaceClientOriginLocked(window);
    return RECT{origin.x, origin.y, origin.x + Width(window->client), origin.y + Height(window->client)};
  }();
  for (const Window* parent = FindLocked(window->parent); parent; parent = FindLocked(parent->parent)) {
    const POINT origin = SurfaceClientOriginLocked(parent);
    const RECT client{origin.x, origin.y, origin.x + Width(parent->client), origin.y + Height(parent->client)};
    IntersectRect(&area, &area, &client);
  }
  return area;
}

// Where a DC over the window has its (0, 0) in its root's surface: the window's origin for a
// window DC, its client area's for a client DC.
POINT DcOriginLocked(const Window* window, bool whole_window) {
  if (!whole_window) return SurfaceClientOriginLocked(window);
  const RECT rect = SurfaceRectLocked(window);
  return {rect.left, rect.top};
}

// Rectangles (the DC's logical coordinates) that children and siblings keep for
// themselves under WS_CLIPCHILDREN / WS_CLIPSIBLINGS, and the siblings above an ancestor
// that has WS_CLIPSIBLINGS. A client DC's (0, 0) is the client
// origin, a window DC's the window origin; children are placed in the client area and
// siblings in the parent's.
std::vector<RECT> ClippedAwayLocked(const Window* window, bool whole_window) {
  std::vector<RECT> result;
  const POINT child_shift = whole_window
                                ? POINT{window->client.left - window->rect.left, window->client.top - window->rect.top}
                                : POINT{0, 0};
  const POINT own_origin =
      whole_window ? POINT{window->rect.left, window->rect.top} : POINT{window->client.left, window->client.top};
  if (window->style & WS_CLIPCHILDREN) {
    // A child shows only inside the client area: the part that reaches past it (the frame
    // of a maximised MDI child) keeps nothing of the window's own frame.
    const RECT client = ClientBounds(window);
    for (HWND handle : window->children) {
      const Window* child = FindLocked(handle);
      if (!child || !(child->style & WS_VISIBLE)) continue;
      RECT r{};
      if (!IntersectRect(&r, &child->rect, &client)) continue;
      OffsetRect(&r, child_shift.x, child_shift.y);
      result.push_back(r);
    }
  }
  if ((window->style & WS_CLIPSIBLINGS) && window->parent) {
    for (HWND handle : SiblingsLocked(const_cast<Window*>(window))) {
      if (handle == window->handle) break;
      const Window* sibling = FindLocked(handle);
      if (!sibling || !(sibling->style & WS_VISIBLE)) continue;
      RECT r = sibling->rect;
      OffsetRect(&r, -own_origin.x, -own_origin.y);
      result.push_back(r);
    }
  }
  // What covers an ancestor covers its children too: the siblings above each ancestor that
  // clips its siblings (an MDI child over another one, with the panes and grids inside).
  const POINT dc_origin = DcOriginLocked(window, whole_window);
  // Each ancestor's parent (the holder of it and its siblings) is the next ancestor.
  for (const Window *ancestor = FindLocked(window->parent), *holder = nullptr; ancestor && ancestor->parent;
       ancestor = holder) {
    holder = FindLocked(ancestor->parent);
    if (!(ancestor->style & WS_CLIPSIBLINGS) || !holder) continue;
    const POINT holder_origin = SurfaceClientOriginLocked(holder);
    for (HWND handle : SiblingsLocked(const_cast<Window*>(ancestor))) {
      if (handle == ancestor->handle) break;
      const Window* sibling = FindLocked(handle);
      if (!sibling || !(sibling->style & WS_VISIBLE)) continue;
      RECT r = sibling->rect;
      OffsetRect(&r, holder_origin.x - dc_origin.x, holder_origin.y - dc_origin.y);
      result.push_back(r);
    }
  }
  return result;
}

// The window a picture is being painted of (PaintTreeNow as shown), on this thread: it and
// what is above it count as shown.
thread_local HWND t_painted_as_shown = nullptr;

// Whether the window, or a window between it and its top-level window, is hidden: what is
// drawn there cannot be seen, and must not reach the surface over what can (a pane laid out
// inside a hidden frame before it is shown). The top-level window keeps its surface while
// hidden, and a picture's window and what holds it count as shown.
bool HiddenBelowRootLocked(const Window* window, const Window* root) {
  for (; window && window != root; window = FindLocked(window->parent)) {
    if (window->handle == t_painted_as_shown) return false;
    if (!(window->style & WS_VISIBLE)) return true;
  }
  return false;
}

// A DC over the window, registered so that ReleaseDC / EndPaint find its surface.
HDC OpenWindowDC(HWND handle, bool whole_window, const RECT* limit) {
  std::shared_ptr<QImage> surface;
  POINT origin{};
  RECT clip{};
  std::vector<RECT> excluded;
  HWND root_handle = nullptr;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return nullptr;
    Window* root = RootLocked(window);
    FitSurfaceLocked(root);
    surface = root->surface;
    root_handle = root->handle;
    origin = DcOriginLocked(window, whole_window);
    clip = HiddenBelowRootLocked(window, root) ? RECT{} : VisibleSurfaceRectLocked(window, whole_window);
    if (limit) {
      RECT limited = *limit;
      OffsetRect(&limited, origin.x, origin.y);
      IntersectRect(&clip, &clip, &limited);
    }
    excluded = ClippedAwayLocked(window, whole_window);
  }
  HDC dc = CreateSurfaceDC(surface.get(), origin, clip);
  if (!dc) return nullptr;
  for (const RECT& r : excluded) ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  UiGuard lock(UiLock());
  OpenDCsLocked()[dc] = OpenDC{handle, root_handle, std::move(surface)};
  return dc;
}

bool CloseWindowDC(HDC dc) {
  HWND root = nullptr;
  std::shared_ptr<QImage> surface;
  {
    UiGuard lock(UiLock());
    auto& dcs = OpenDCsLocked();
    auto it = dcs.find(dc);
    if (it == dcs.end()) return false;
    root = it->second.root;
    surface = std::move(it->second.surface);
    dcs.erase(it);
  }
  RECT painted{};
  if (const DeviceContext* context = FindDC(dc); context && context->targeted) {
    const QRect area = context->system_clip;
    painted = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
  }
  ReleaseSurfaceDC(dc);
  if (root) RepaintWindowWidget(root, &painted);
  return true;
}

RECT RegionBox(HRGN region) {
  RECT box{};
  if (region) GetRgnBox(region, &box);
  return box;
}

}  // namespace

namespace win32::internal {

void SetPaintStateLocked(Window* window, bool has_update, bool internal_paint) {
  const bool before = NeedsPaint(window);
  window->has_update = has_update;
  window->internal_paint = internal_paint;
  if (!has_update) window->erase_pending = false;
  const bool after = NeedsPaint(window);
  if (before == after) return;
  ThreadQueue* queue = QueueLocked(window->thread_id);
  if (!queue) return;
  auto& waiting = queue->paint_waiting;
  if (!after) {
    // Not there when the window began to wait before its thread had a queue.
    if (auto it = std::find(waiting.begin(), waiting.end(), window->handle); it != waiting.end()) waiting.erase(it);
    return;
  }
  waiting.push_back(window->handle);
  WakeQueueLocked(queue, QS_PAINT);
}

void InvalidateLocked(Window* window, const RECT* rect, bool erase, bool with_children) {
  if (!window) return;
  const RECT bounds = ClientBounds(window);
  RECT area = bounds;
  if (rect && !IntersectRect(&area, rect, &bounds)) return;
  if (IsRectEmpty(&area)) return;
  // The update area is kept as one rectangle, and the window paints all of it: where the
  // joined rectangle reaches past both pieces, a parent that does not clip its children paints
  // over children that neither piece named, so those draw again over it too.
  bool grown = false;
  if (window->has_update) {
    const RECT before = window->update;
    UnionRect(&window->update, &window->update, &area);
    grown = !EqualRect(&window->update, &before) && !EqualRect(&window->update, &area);
  } else {
    window->update = area;
  }
  window->erase_pending |= erase;
  SetPaintStateLocked(window, true, window->internal_paint);
  if (grown && !(window->style & WS_CLIPCHILDREN)) {
    area = window->update;
    with_children = true;
  }
  if (!with_children) return;
  for (HWND handle : window->children) {
    Window* child = FindLocked(handle);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    RECT covered{};
    if (!IntersectRect(&covered, &area, &child->rect)) continue;
    // A part over the child's frame (its caption, borders or bars) has the child draw its
    // frame again, as when a window that covered them goes.
    RECT on_client{};
    if (!IntersectRect(&on_client, &covered, &child->client) || !EqualRect(&on_client, &covered)) {
      child->frame_pending = true;
      if (!NeedsPaint(child)) SetPaintStateLocked(child, child->has_update, true);
    }
    OffsetRect(&covered, -child->client.left, -child->client.top);
    InvalidateLocked(child, &covered, erase, true);
  }
}

void InvalidateWholeLocked(Window* window) {
  if (!EqualRect(&window->rect, &window->client)) window->frame_pending = true;
  InvalidateLocked(window, nullptr, true, false);
  for (HWND handle : window->children) {
    Window* child = FindLocked(handle);
    if (child && (child->style & WS_VISIBLE)) InvalidateWholeLocked(child);
  }
}

void InvalidateParentAreaLocked(Window* window, const RECT& rect_in_parent) {
  Window* parent = FindLocked(window->parent);
  if (parent) InvalidateLocked(parent, &rect_in_parent, true, true);
}

void ValidateLocked(Window* window, const RECT* rect) {
  if (!window->has_update) return;
  if (rect) {
    RECT joined{};
    UnionRect(&joined, rect, &window->update);
    // The update area is kept as one rectangle: only a rectangle that covers it empties it.
    if (!EqualRect(&joined, rect)) return;
  }
  SetPaintStateLocked(window, false, window->internal_paint);
}

void FitSurfaceLocked(Window* window) {
  const int width = std::max<LONG>(Width(window->rect), 1);
  const int height = std::max<LONG>(Height(window->rect), 1);
  if (window->minimized && window->surface) return;
  if (window->surface && window->surface->width() == width && window->surface->height() == height) {
    return;
  }
  auto surface = std::make_shared<QImage>(width, height, QImage::Format_ARGB32);
  surface->fill(Qt::white);
  if (window->surface) {
    QPainter painter(surface.get());
    painter.drawImage(0, 0, *window->surface);
  }
  window->surface = std::move(surface);
}

namespace {

// Whether `other`, a top-level window above others of its thread, hides every one of them
// that its rectangle holds: a visible plain rectangle (no region, not layered or transparent).
// Only the thread that paints what it hides can uncover that again, and it looks at its queue
// after doing so.
bool HidesWhatItHoldsLocked(const Window* other) {
  if (other->message_only || other->region) return false;
  if (!(other->style & WS_VISIBLE) || other->minimized) return false;
  return !(other->ex_style & (WS_EX_LAYERED | WS_EX_TRANSPARENT));
}

bool HoldsLocked(const Window* other, const Window* top) {
  RECT joined{};
  UnionRect(&joined, &other->rect, &top->rect);
  return EqualRect(&joined, &other->rect);
}

bool HeldBy(const Window* top, const std::vector<const Window*>& above) {
  for (const Window* other : above) {
    if (HoldsLocked(other, top)) return true;
  }
  return false;
}

// The first window the thread is sent WM_PAINT for, looked for in paint order
// (CollectPaintOrderLocked's).
struct PaintSearch {
  DWORD thread_id;
  HWND filter;
  MSG* out;

  // `visible` and `redraw` are IsVisibleLocked and RedrawAllowedLocked of `window`. A child's
  // follow from its parent's and its own, so the subtree of a window that is hidden or does
  // not redraw, whose windows can do neither, is passed over.
  bool InLocked(Window* window, bool visible, bool redraw) const {
    if (!visible || !redraw) return false;
    if (window->thread_id == thread_id && NeedsPaint(window)) {
      MSG msg{window->handle, WM_PAINT, 0, 0, 0, StateLocked().cursor_pos};
      if (MatchesFilterLocked(msg, filter, 0, 0)) {
        *out = msg;
        return true;
      }
    }
    for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
      Window* child = FindLocked(*it);
      if (!child) continue;
      const bool own_parent = child->parent == window->handle;
      const bool child_visible = own_parent ? (child->style & WS_VISIBLE) != 0 : IsVisibleLocked(child);
      const bool child_redraw = own_parent ? !child->redraw_off : RedrawAllowedLocked(child);
      if (InLocked(child, child_visible, child_redraw)) return true;
    }
    return false;
  }
};

// Whether a top-level window of the same thread above `top` holds all of it.
bool CoveredLocked(const Window* top) {
  for (HWND above : StateLocked().top_levels) {
    if (above == top->handle) return false;
    const Window* other = FindLocked(above);
    if (!other || other->thread_id != top->thread_id || !HidesWhatItHoldsLocked(other)) continue;
    if (HoldsLocked(other, top)) return true;
  }
  return false;
}

// Whether the search in paint order would find the window: it waits to be painted, and the
// queue's thread can paint it now.
bool PaintableNowLocked(Window* window, ThreadQueue* queue, HWND filter) {
  if (window->thread_id != queue->thread_id || !IsVisibleLocked(window) || !RedrawAllowedLocked(window)) {
    return false;
  }
  Window* top = RootLocked(window);
  const auto& tops = StateLocked().top_levels;
  if (top->thread_id != queue->thread_id || std::find(tops.begin(), tops.end(), top->handle) == tops.end()) {
    return false;
  }
  const MSG msg{window->handle, WM_PAINT, 0, 0, 0, StateLocked().cursor_pos};
  return MatchesFilterLocked(msg, filter, 0, 0) && !CoveredLocked(top);
}

}  // namespace

bool TakePaintMessageLocked(ThreadQueue* queue, HWND filter, MSG* out) {
  // Most looks find only windows that wait hidden, covered or with redrawing off: those are
  // told from the windows that wait, without the search through every window.
  Window* paintable = nullptr;
  int paintable_count = 0;
  for (HWND waiting : queue->paint_waiting) {
    Window* window = FindLocked(waiting);
    if (!window || !PaintableNowLocked(window, queue, filter)) continue;
    paintable = window;
    ++paintable_count;
  }
  if (paintable_count == 0) return false;
  if (paintable_count == 1) {
    *out = MSG{paintable->handle, WM_PAINT, 0, 0, 0, StateLocked().cursor_pos};
    return true;
  }
  // Of several, the first in paint order. `above` holds the thread's top-level windows met so
  // far that hide what their rectangles hold; kept for its memory from one call to the next,
  // under the window lock.
  static auto* above = new std::vector<const Window*>;
  above->clear();
  const PaintSearch search{queue->thread_id, filter, out};
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    if (!window || window->thread_id != queue->thread_id) continue;
    // A window that cannot be seen (a window of its thread above it holds all of it) paints
    // once it can, as a hidden one does when shown; painting on demand (UpdateWindow, a
    // picture of it) still paints it at once.
    if (!HeldBy(window, *above) && search.InLocked(window, IsVisibleLocked(window), RedrawAllowedLocked(window))) {
      return true;
    }
    if (HidesWhatItHoldsLocked(window)) above->push_back(window);
  }
  return false;
}

void PaintTreeNow(HWND handle, bool with_children, bool as_shown) {
  const HWND shown_before = t_painted_as_shown;
  if (as_shown) t_painted_as_shown = handle;
  struct Restore {
    HWND before;
    ~Restore() { t_painted_as_shown = before; }
  } restore{shown_before};
  for (int round = 0; round < kMaxPaintRounds; ++round) {
    std::vector<HWND> due;
    {
      UiGuard lock(UiLock());
      Window* window = FindLocked(handle);
      if (!window) return;
      std::vector<Window*> order;
      if (with_children) {
        CollectPaintOrderLocked(window, &order);
      } else {
        order.push_back(window);
      }
      for (Window* w : order) {
        if (!NeedsPaint(w) || !RedrawAllowedLocked(w)) continue;
        if (as_shown ? !VisibleUpToLocked(w, handle) : !IsVisibleLocked(w)) continue;
        due.push_back(w->handle);
      }
    }
    if (due.empty()) return;
    for (HWND window : due) SendMessageW(window, WM_PAINT, 0, 0);
  }
}

std::shared_ptr<QImage> SurfaceForWindow(HWND handle, RECT* area) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  if (!window) return nullptr;
  Window* root = RootLocked(window);
  FitSurfaceLocked(root);
  if (area) *area = SurfaceRectLocked(window);
  return root->surface;
}

}  // namespace win32::internal

HDC BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
  if (!paint) return nullptr;
  *paint = PAINTSTRUCT{};
  RECT update{};
  bool erase = false;
  bool frame = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return nullptr;
    if (window->has_update) update = window->update;
    erase = window->erase_pending;
    frame = std::exchange(window->frame_pending, false);
    SetPaintStateLocked(window, false, false);
  }
  if (frame) SendMessageW(handle, WM_NCPAINT, 1, 0);
  // An internal paint without an update area paints nothing: its DC clips everything.
  HDC dc = OpenWindowDC(handle, false, &update);
  if (!dc) return nullptr;
  const BOOL erased =
      erase ? (SendMessageW(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? TRUE : FALSE) : TRUE;
  paint->hdc = dc;
  paint->fErase = erased ? FALSE : TRUE;
  paint->rcPaint = update;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (!paint || !paint->hdc) return FALSE;
  return CloseWindowDC(paint->hdc) ? TRUE : FALSE;
}

HDC GetDC(HWND handle) {
  if (!handle) {
    auto scratch = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32);
    scratch->fill(Qt::white);
    HDC dc = CreateSurfaceDC(scratch.get(), POINT{0, 0}, RECT{0, 0, 1, 1});
    if (dc) {
      UiGuard lock(UiLock());
      OpenDCsLocked()[dc] = OpenDC{nullptr, nullptr, std::move(scratch)};
    }
    return dc;
  }
  return OpenWindowDC(handle, false, nullptr);
}

HDC GetWindowDC(HWND handle) {
  if (!handle) return GetDC(nullptr);
  return OpenWindowDC(handle, true, nullptr);
}

int ReleaseDC(HWND, HDC dc) { return CloseWindowDC(dc) ? 1 : 0; }

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  UiGuard lock(UiLock());
  if (!handle) {
    for (HWND top : StateLocked().top_levels) {
      if (Window* window = FindLocked(top)) InvalidateWholeLocked(window);
    }
    return TRUE;
  }
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  InvalidateLocked(window, rect, erase != FALSE, !(window->style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL InvalidateRgn(HWND handle, HRGN region, BOOL erase) {
  if (!region) return InvalidateRect(handle, nullptr, erase);
  const RECT box = RegionBox(region);
  return InvalidateRect(handle, &box, erase);
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  ValidateLocked(window, rect);
  if (!rect) SetPaintStateLocked(window, window->has_update, false);
  return TRUE;
}

BOOL ValidateRgn(HWND handle, HRGN region) {
  if (!region) return ValidateRect(handle, nullptr);
  const RECT box = RegionBox(region);
  return ValidateRect(handle, &box);
}

BOOL UpdateWindow(HWND handle) {
  if (!IsWindow(handle)) return FALSE;
  PaintTreeNow(handle, false, false);
  return TRUE;
}

BOOL RedrawWindow(HWND handle, const RECT* update_rect, HRGN update_region, UINT flags) {
  RECT box{};
  const RECT* area = update_rect;
  if (!area && update_region) {
    box = RegionBox(update_region);
    area = &box;
  }
  bool with_children = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    with_children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(window->style & WS_CLIPCHILDREN));
    if (flags & RDW_INVALIDATE) {
      InvalidateLocked(window, area, (flags & RDW_ERASE) != 0, with_children);
      if (flags & RDW_FRAME) window->frame_pending = true;
    }
    if (flags & RDW_INTERNALPAINT) SetPaintStateLocked(window, window->has_update, true);
    if (flags & RDW_NOINTERNALPAINT) SetPaintStateLocked(window, window->has_update, false);
    if (flags & RDW_VALIDATE) {
      ValidateLocked(window, area);
      if (flags & RDW_NOFRAME) window->frame_pending = false;
    }
    if (flags & RDW_NOERASE) window->erase_pending = false;
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    PaintTreeNow(handle, !(flags & RDW_NOCHILDREN), false);
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND handle, LPRECT rect, BOOL) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  if (rect) *rect = window->has_update ? window->update : RECT{};
  return window->has_update ? TRUE : FALSE;
}

int SetWindowRgn(HWND handle, HRGN region, BOOL redraw) {
  HRGN old = nullptr;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return 0;
    old = std::exchange(window->region, region);
    if (redraw && IsVisibleLocked(window)) {
      InvalidateWholeLocked(window);
      InvalidateParentAreaLocked(window, window->rect);
    }
  }
  if (old && old != region) DeleteObject(old);
  return 1;
}

int GetWindowRgn(HWND handle, HRGN region) {
  HRGN own = nullptr;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return ERROR;
    own = window->region;
  }
  if (!own || !region) return ERROR;
  return CombineRgn(region, own, nullptr, RGN_COPY);
}
