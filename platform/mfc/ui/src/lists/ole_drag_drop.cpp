/*
 * Runs both ends of an OLE drag and drop for MFC-style classes. On the source side, DoDragDrop
 * waits in OnBeginDrag until the gesture counts as a drag, then enters the system's modal drag
 * loop, which asks a COleDropSource through an adapter whether to go on. On the target side,
 * Register hands the system an adapter that turns each callback into a handler call on
 * COleDropTarget, whose defaults forward to a CView. The target keeps the current data object and
 * the auto-scroll timers between callbacks, so entering, leaving and dropping reset them.
 */
#include "mfc/ole_drag_drop.h"

#include <utility>

#include "mfc/view.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/scroll_bar.h"

namespace {

// What the target answered, within what the source allows; the scroll flag stays.
DROPEFFECT Filter(DROPEFFECT answer, DWORD allowed) {
  // With an answer of copy plus scroll and only move allowed, the copy bit is dropped and the
  // scroll bit alone remains.
  return (answer & DROPEFFECT_SCROLL) | (answer & allowed & ~DROPEFFECT_SCROLL);
}

// The drag's questions to the source, put to a COleDropSource.
class SourceAdapter : public IDropSource {
 public:
  // Holds a bare pointer, so the source must outlive the adapter; in DoDragDrop both last for the
  // whole modal call.
  explicit SourceAdapter(COleDropSource* source) : source_(source) {}
  HRESULT QueryContinueDrag(BOOL escape_pressed, DWORD key_state) override {
    return source_->QueryContinueDrag(escape_pressed, key_state);
  }
  HRESULT GiveFeedback(DWORD effect) override { return source_->GiveFeedback(effect); }

 private:
  COleDropSource* source_;
};

}  // namespace

// ---- COleDataObject ---------------------------------------------------------------------

void COleDataObject::Attach(IDataObject* lpDataObject, BOOL) { data_ = lpDataObject; }
IDataObject* COleDataObject::Detach() { return std::exchange(data_, nullptr); }
// Only forgets the pointer; nothing is called on the data object itself.
void COleDataObject::Release() { data_ = nullptr; }
BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, void*) {
  return data_ != nullptr && data_->HasFormat(cfFormat);
}
HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, void*) {
  return data_ != nullptr ? data_->GetData(cfFormat) : nullptr;
}

// ---- COleDropSource ---------------------------------------------------------------------

COleDropSource::COleDropSource() = default;

// Cancelling is tested before dropping, so Escape wins even when the button is released at the
// same moment. For a started left-button drag, MK_LBUTTON alone continues, no button drops, and
// MK_LBUTTON with MK_RBUTTON cancels. A release before the drag has started counts as a cancel.
SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  if (bEscapePressed || (m_dwButtonCancel != 0 && (dwKeyState & m_dwButtonCancel))) {
    return DRAGDROP_S_CANCEL;
  }
  if (!(dwKeyState & m_dwButtonDrop)) return m_bDragStarted ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
  return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

// Picks the drop and cancel buttons that QueryContinueDrag later tests, with the left button
// winning if both are down. Returns FALSE if no button is held or the gesture ends before it
// becomes a drag.
BOOL COleDropSource::OnBeginDrag(CWnd*) {
  m_bDragStarted = FALSE;
  const DWORD keys = win32::DragKeyState();
  if (keys & MK_LBUTTON) {
    m_dwButtonDrop = MK_LBUTTON;
    m_dwButtonCancel = MK_RBUTTON;
  } else if (keys & MK_RBUTTON) {
    m_dwButtonDrop = MK_RBUTTON;
    m_dwButtonCancel = MK_LBUTTON;
  } else {
    return FALSE;
  }
  // Without a start rectangle there is no distance to wait for, so the drag begins at once.
  if (!has_start_rect_) {
    m_bDragStarted = TRUE;
    return TRUE;
  }
  // Pumps the thread's messages until the pointer leaves the start rectangle. Other messages are
  // still dispatched, so windows keep working during the wait.
  for (;;) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Nothing will move the pointer where nobody is at the mouse.
      if (!win32::PersonCanAnswer()) return FALSE;
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      // The quit message was taken off the queue here, so it is posted again for the outer message
      // loop to see and end on.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return FALSE;
    }
    if (msg.message == WM_MOUSEMOVE) {
      // MSG::pt is in screen coordinates, so m_rectStartDrag must be too. Moves inside the
      // rectangle are swallowed rather than dispatched.
      if (!m_rectStartDrag.PtInRect(msg.pt)) {
        m_bDragStarted = TRUE;
        return TRUE;
      }
      continue;
    }
    if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP ||
        (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
      return FALSE;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// ---- COleDataSource ---------------------------------------------------------------------

COleDataSource::COleDataSource() : data_(std::make_unique<win32::DragDataObject>()) {}
COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, void*) { data_->SetData(cfFormat, hGlobal); }

void COleDataSource::Empty() { data_->Clear(); }

// Returns the effect the target performed, or DROPEFFECT_NONE when the drag never began, was
// cancelled or failed. A null pDropSource uses a local default source, which lives until the modal
// call returns.
DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource) {
  COleDropSource standard;
  COleDropSource* source = pDropSource != nullptr ? pDropSource : &standard;
  // Written on each call, so a reused source does not wait on a rectangle left from an earlier
  // drag.
  source->has_start_rect_ = lpRectStartDrag != nullptr;
  if (lpRectStartDrag != nullptr) source->m_rectStartDrag = *lpRectStartDrag;
  if (!source->OnBeginDrag(CWnd::GetFocus())) return DROPEFFECT_NONE;
  SourceAdapter adapter(source);
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = ::DoDragDrop(data_.get(), &adapter, dwEffects, &effect);
  return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

// ---- COleDropTarget ---------------------------------------------------------------------

int COleDropTarget::nScrollInset = 11;
// Milliseconds the pointer must stay in the edge band before the first scroll.
UINT COleDropTarget::nScrollDelay = 50;
// Least number of milliseconds between two scrolls once scrolling has begun.
UINT COleDropTarget::nScrollInterval = 50;

class COleDropTarget::Adapter : public IDropTarget {
 public:
  explicit Adapter(COleDropTarget* owner) : owner_(owner) {}

  // On entry *effect holds what the source allows, and on return what the target accepts. A
  // refusal is expressed as DROPEFFECT_NONE, not as a failing result.
  HRESULT DragEnter(IDataObject* data, DWORD key_state, POINTL point, DWORD* effect) override {
    owner_->data_object_.Attach(data);
    owner_->scroll_entered_ = base::TimeTicks();
    const DROPEFFECT answer =
        owner_->OnDragEnter(Window(), &owner_->data_object_, key_state, owner_->ClientPoint(point));
    *effect = Filter(answer, *effect);
    return S_OK;
  }
  HRESULT DragOver(DWORD key_state, POINTL point, DWORD* effect) override {
    CWnd* window = Window();
    const CPoint client = owner_->ClientPoint(point);
    DROPEFFECT answer = owner_->OnDragScroll(window, key_state, client);
    // While the answer carries the scroll bit, OnDragOver is not asked; otherwise its answer
    // replaces the one from OnDragScroll.
    if (!(answer & DROPEFFECT_SCROLL)) {
      answer = owner_->OnDragOver(window, &owner_->data_object_, key_state, client);
    }
    *effect = Filter(answer, *effect);
    return S_OK;
  }
  HRESULT DragLeave() override {
    owner_->OnDragLeave(Window());
    owner_->data_object_.Release();
    owner_->scroll_entered_ = base::TimeTicks();
    return S_OK;
  }
  HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
    owner_->data_object_.Attach(data);
    CWnd* window = Window();
    const CPoint client = owner_->ClientPoint(point);
    const DWORD offered = *effect;
    DROPEFFECT dropped = owner_->OnDropEx(window, &owner_->data_object_, offered, offered, client);
    // -1 means OnDropEx did not handle the drop, so the plain OnDrop gets its turn. Any other
    // value, DROPEFFECT_NONE included, is final.
    if (dropped == static_cast<DROPEFFECT>(-1)) {
      dropped = owner_->OnDrop(window, &owner_->data_object_, offered, client) ? offered : DROPEFFECT_NONE;
    }
    *effect = dropped;
    owner_->data_object_.Release();
    owner_->scroll_entered_ = base::TimeTicks();
    return S_OK;
  }

 private:
  CWnd* Window() const { return CWnd::FromHandle(owner_->m_hWnd); }
  COleDropTarget* owner_;
};

COleDropTarget::COleDropTarget() = default;

// The registration refers to adapter_, which goes away with this object, so it has to end first.
COleDropTarget::~COleDropTarget() { Revoke(); }

// A target serves one window at a time: a second Register fails until Revoke. m_hWnd doubles as
// the registered mark and is set only on success, so Revoke has nothing to undo after a failure.
BOOL COleDropTarget::Register(CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr || m_hWnd != nullptr) return FALSE;
  if (!adapter_) adapter_ = std::make_unique<Adapter>(this);
  if (::RegisterDragDrop(pWnd->m_hWnd, adapter_.get()) != S_OK) return FALSE;
  m_hWnd = pWnd->m_hWnd;
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (m_hWnd == nullptr) return;
  ::RevokeDragDrop(m_hWnd);
  m_hWnd = nullptr;
}

// The defaults hand a view's drag to the view itself; other windows accept nothing.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* view = DYNAMIC_DOWNCAST(CView, pWnd);
  return view ? view->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}
DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CView* view = DYNAMIC_DOWNCAST(CView, pWnd);
  return view ? view->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}
BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  CView* view = DYNAMIC_DOWNCAST(CView, pWnd);
  return view ? view->OnDrop(pDataObject, dropEffect, point) : FALSE;
}
DROPEFFECT COleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                    DROPEFFECT dropList, CPoint point) {
  CView* view = DYNAMIC_DOWNCAST(CView, pWnd);
  return view ? view->OnDropEx(pDataObject, dropDefault, dropList, point) : static_cast<DROPEFFECT>(-1);
}
void COleDropTarget::OnDragLeave(CWnd* pWnd) {
  if (CView* view = DYNAMIC_DOWNCAST(CView, pWnd)) view->OnDragLeave();
}

// Scrolls while the pointer rests in the band nScrollInset wide just inside the client edge. In a
// 200 by 100 client area the inner rectangle spans 11 to 189 and 11 to 89, so y = 5 scrolls up and
// y = 89 scrolls down.
DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
  if (pWnd == nullptr) return DROPEFFECT_NONE;
  // A view answers first; DROPEFFECT_SCROLL asks for the scrolling below.
  if (CView* view = DYNAMIC_DOWNCAST(CView, pWnd)) {
    const DROPEFFECT answer = view->OnDragScroll(dwKeyState, point);
    // Any answer but exactly DROPEFFECT_SCROLL is final, even one that combines the scroll bit
    // with copy or move.
    if (answer != DROPEFFECT_SCROLL) return answer;
  }
  const DWORD style = pWnd->GetStyle();
  if (!(style & (WS_HSCROLL | WS_VSCROLL))) return DROPEFFECT_NONE;
  CRect client;
  pWnd->GetClientRect(&client);
  CRect inner = client;
  inner.InflateRect(-nScrollInset, -nScrollInset);
  if (!client.PtInRect(point) || inner.PtInRect(point)) {
    // Leaving the band clears the timer, so coming back has to wait out nScrollDelay again.
    scroll_entered_ = base::TimeTicks();
    return DROPEFFECT_NONE;
  }
  const base::TimeTicks now = base::TimeTicks::Now();
  if (scroll_entered_.is_null()) {
    scroll_entered_ = now;
    last_scroll_ = base::TimeTicks();
  }
  const DROPEFFECT effect = DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
  // With the default timings and entry at 0 ms, a call at 30 ms only reports the effect, one at 50
  // scrolls, one at 80 waits, and one at 100 scrolls again. Time is checked only when a call
  // arrives.
  if ((now - scroll_entered_).InMilliseconds() < static_cast<int64_t>(nScrollDelay)) return effect;
  if (!last_scroll_.is_null() && (now - last_scroll_).InMilliseconds() < static_cast<int64_t>(nScrollInterval)) {
    return effect;
  }
  last_scroll_ = now;
  if (style & WS_VSCROLL) {
    if (point.y < inner.top) pWnd->SendMessage(WM_VSCROLL, SB_LINEUP);
    if (point.y >= inner.bottom) pWnd->SendMessage(WM_VSCROLL, SB_LINEDOWN);
  }
  if (style & WS_HSCROLL) {
    if (point.x < inner.left) pWnd->SendMessage(WM_HSCROLL, SB_LINELEFT);
    if (point.x >= inner.right) pWnd->SendMessage(WM_HSCROLL, SB_LINERIGHT);
  }
  return effect;
}

CPoint COleDropTarget::ClientPoint(POINTL screen) const {
  POINT point{screen.x, screen.y};
  ScreenToClient(m_hWnd, &point);
  return CPoint(point.x, point.y);
}
