/*
 * Draws a push button from one picture that holds four equal frames, one for each look, over a
 * copy of the parent's background. The mouse handlers keep the hover and tracking flags and ask
 * for a repaint; DrawItem then picks the frame from those flags and the item state and puts the
 * caption on top. If no picture is loaded, DrawItem falls back to a plain system face, so the
 * button stays usable.
 */
#include "order_ticket/png_button.h"

#include "base/logging.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/gdiplus.h"
#include "win32/input.h"
#include "win32/owner_draw.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"

IMPLEMENT_DYNCREATE(CPngButton, CButton)

BEGIN_MESSAGE_MAP(CPngButton, CButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_ERASEBKGND()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CPngButton::CPngButton() = default;

CPngButton::~CPngButton() = default;

BOOL CPngButton::LoadPngImage(const CString& path, BOOL vertical) {
  // The old picture and sizes go first, so a failed load leaves no image and DrawItem turns to the
  // plain face.
  m_pImage.reset();
  m_nImageWidth = m_nImageHeight = m_nFrameWidth = m_nFrameHeight = 0;
  m_strImagePath = path;
  m_bVertical = vertical ? 1 : 0;
  auto image = std::make_unique<Gdiplus::Image>(path.GetString());
  if (image->GetLastStatus() != Gdiplus::Ok) {
    LOG(WARNING) << "The button picture " << win32::Utf16ToUtf8(path.GetString())
                 << " is missing or is no picture: the button is drawn plain";
    return FALSE;
  }
  m_pImage = std::move(image);
  m_nImageWidth = static_cast<int>(m_pImage->GetWidth());
  m_nImageHeight = static_cast<int>(m_pImage->GetHeight());
  // The four frames lie side by side, or one below the other when vertical. A 400 by 30 picture
  // gives frames of 100 by 30; a vertical one of 100 by 120 gives the same size.
  m_nFrameWidth = m_bVertical ? m_nImageWidth : m_nImageWidth / 4;
  m_nFrameHeight = m_bVertical ? m_nImageHeight / 4 : m_nImageHeight;
  if (GetSafeHwnd() != nullptr) {
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    // Recorded before the resize below, so it holds the button's place and size in parent
    // coordinates from before the picture was fitted.
    m_rcInParent = rect;
    SetWindowPos(nullptr, 0, 0, m_nFrameWidth, m_nFrameHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}

void CPngButton::SetTextAndColor(const CString& text, COLORREF color) {
  SetWindowText(text);
  m_crText = color;
  m_bDrawText = 1;
}

void CPngButton::PreSubclassWindow() {
  // Windows asks the parent to have a button drawn only if it has this style. Setting it here
  // covers buttons from a dialog template too, which are attached after they are created.
  ModifyStyle(0, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
}

void CPngButton::DrawParentBackground(CDC& dc) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect rect;
  GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  CClientDC parent_dc(parent);
  // This copies the pixels the parent already shows at the button's place, so they can be seen
  // through the picture's transparent parts.
  dc.BitBlt(0, 0, rect.Width(), rect.Height(), &parent_dc, rect.left, rect.top, SRCCOPY);
}

void CPngButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  DrawParentBackground(*dc);
  Gdiplus::Graphics graphics(lpDrawItemStruct->hDC);
  // Points to a local object, so it is cleared on both ways out before that object is destroyed.
  m_pGraphics = &graphics;
  const UINT state = lpDrawItemStruct->itemState;
  if (m_pImage == nullptr) {
    m_pGraphics = nullptr;
    DrawPlainFace(*dc, CRect(lpDrawItemStruct->rcItem), state);
    return;
  }
  int frame = kNormalFrame;
  // The disabled frame follows m_bDisabledLook and not the window's enabled state; it comes before
  // pressed, and pressed before hover. The greyed caption, in contrast, follows ODS_DISABLED in
  // DrawText.
  if (m_bDisabledLook == 1) {
    frame = kDisabledFrame;
  } else if (state & ODS_SELECTED) {
    frame = kPressedFrame;
  } else if (m_bHover) {
    frame = kHoverFrame;
  }
  const int source_x = m_bVertical ? 0 : frame * m_nFrameWidth;
  const int source_y = m_bVertical ? frame * m_nFrameHeight : 0;
  m_pGraphics->DrawImage(m_pImage.get(), 0, 0, source_x, source_y, m_nFrameWidth, m_nFrameHeight, Gdiplus::UnitPixel);
  m_pGraphics = nullptr;
  DrawText(*dc, CRect(lpDrawItemStruct->rcItem), state);
}

void CPngButton::DrawPlainFace(CDC& dc, const CRect& item, UINT state) {
  CRect face = item;
  dc.FillSolidRect(&face, ::GetSysColor(COLOR_BTNFACE));
  dc.DrawEdge(&face, (state & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // The picture's text colour is for the picture: on the plain face the text is the
  // system's button text.
  const COLORREF text = m_crText;
  m_crText = ::GetSysColor(COLOR_BTNTEXT);
  DrawText(dc, item, state);
  m_crText = text;
}

void CPngButton::DrawText(CDC& dc, const CRect& item, UINT state) {
  if (m_bDrawText != 1) return;
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return;
  const CSize size = dc.GetTextExtent(text);
  // Half of the spare room goes on each side: a text 40 wide in an item 100 wide starts 30 from
  // its left edge. A pressed button moves it one pixel right and down.
  CPoint at(item.left + (item.Width() - size.cx) / 2, item.top + (item.Height() - size.cy) / 2);
  if (state & ODS_SELECTED) at.Offset(1, 1);
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF color = dc.SetTextColor(m_crText);
  if (state & ODS_DISABLED) {
    ::DrawState(dc.GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text.GetString()), 0, at.x, at.y, size.cx,
                size.cy, DST_PREFIXTEXT | DSS_DISABLED);
  } else {
    CRect placed(at, size);
    dc.DrawText(text, &placed, DT_CENTER | DT_SINGLELINE);
  }
  dc.SetTextColor(color);
  dc.SetBkMode(mode);
}

LRESULT CPngButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Two quick clicks are two clicks, not a click and a double click.
  if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  // The second press of a fast pair thus reaches the button's own window procedure as a plain
  // press, and can give a second click.
  return CButton::DefWindowProc(message, wParam, lParam);
}

void CPngButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    // The request is used up once the mouse leaves, so m_bTracking stops repeated requests while
    // the mouse is inside, and OnMouseLeave clears it so that the next move asks again. The hover
    // time of 1 millisecond makes the hover look appear almost at once.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_HOVER, m_hWnd, 1};
    m_bTracking = TrackMouseEvent(&track) ? 1 : 0;
  }
  CButton::OnMouseMove(nFlags, point);
}

void CPngButton::OnMouseHover(UINT, CPoint) {
  m_bHover = 1;
  Invalidate();
}

void CPngButton::OnMouseLeave() {
  m_bTracking = 0;
  m_bHover = 0;
  Invalidate();
}

void CPngButton::OnLButtonDown(UINT nFlags, CPoint point) {
  Invalidate();
  CButton::OnLButtonDown(nFlags, point);
}

void CPngButton::OnLButtonUp(UINT nFlags, CPoint point) {
  Invalidate();
  CButton::OnLButtonUp(nFlags, point);
}

// Reports the background as erased without painting it; DrawItem covers it from the parent, and a
// separate erase would flicker.
BOOL CPngButton::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CPngButton::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
  return TRUE;
}
