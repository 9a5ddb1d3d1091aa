/*
 * Draws a bitmap button whose magenta pixels are transparent, with its caption centred in bold
 * white on top. DrawItem picks the bitmap for the current state, lays it over the existing
 * background through a mask, and then writes the text in a font derived from the control's own.
 * The mouse handlers only keep the hover flag and ask for a repaint.
 */
#include "order_ticket/txt_bitmap_bt.h"

#include "mfc/dc.h"
#include "win32/input.h"
#include "win32/owner_draw.h"

IMPLEMENT_DYNCREATE(CTxtBitmapBT, CBitmapButton)

BEGIN_MESSAGE_MAP(CTxtBitmapBT, CBitmapButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CTxtBitmapBT::CTxtBitmapBT() = default;

CTxtBitmapBT::~CTxtBitmapBT() = default;

CBitmap* CTxtBitmapBT::ChosenBitmap(UINT state) {
  // A pressed button never shows the hover picture: without a selected bitmap it goes on to the
  // focus and disabled ones, and last to the normal one. Focus is tested before disabled.
  if (state & ODS_SELECTED) {
    if (m_bitmapSel.m_hObject != nullptr) return &m_bitmapSel;
  } else if (m_bHover && m_bmpHover.m_hObject != nullptr) {
    return &m_bmpHover;
  }
  if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != nullptr) return &m_bitmapFocus;
  if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != nullptr) return &m_bitmapDisabled;
  return &m_bitmap;
}

void CTxtBitmapBT::DrawTransparent(CDC& dc, CBitmap& bitmap, const CRect& item) {
  const int width = item.Width();
  const int height = item.Height();
  CDC picture;
  picture.CreateCompatibleDC(&dc);
  CBitmap* old_picture = picture.SelectObject(&bitmap);

  // The mask: 1 where the picture is magenta.
  CDC mask;
  mask.CreateCompatibleDC(&dc);
  CBitmap mask_bitmap;
  mask_bitmap.CreateBitmap(width, height, 1, 1, nullptr);
  CBitmap* old_mask = mask.SelectObject(&mask_bitmap);
  // Copying colour to a one-bit bitmap turns pixels equal to the source's background colour into 1
  // and the others into 0, so this colour must be set before the copy.
  picture.SetBkColor(kTransparent);
  mask.BitBlt(0, 0, width, height, &picture, 0, 0, SRCCOPY);

  // A copy of the picture with its magenta pixels black, so the stored bitmap keeps them.
  CDC copy;
  copy.CreateCompatibleDC(&dc);
  CBitmap copy_bitmap;
  copy_bitmap.CreateCompatibleBitmap(&dc, width, height);
  CBitmap* old_copy = copy.SelectObject(&copy_bitmap);
  copy.BitBlt(0, 0, width, height, &picture, 0, 0, SRCCOPY);
  // Copying one bit to colour gives 1 the background colour and 0 the text colour. With black and
  // white here, the AND blackens the magenta pixels and leaves the others as they are.
  copy.SetBkColor(RGB(0, 0, 0));
  copy.SetTextColor(RGB(255, 255, 255));
  copy.BitBlt(0, 0, width, height, &mask, 0, 0, SRCAND);

  // The background stays under the mask, the picture goes on the rest.
  const COLORREF old_background = dc.SetBkColor(RGB(255, 255, 255));
  const COLORREF old_text = dc.SetTextColor(RGB(0, 0, 0));
  // With the colours now the other way round, the AND keeps the background where the mask is 1 and
  // blackens the rest. The OR that follows then adds the picture there, and its black areas change
  // nothing.
  dc.BitBlt(item.left, item.top, width, height, &mask, 0, 0, SRCAND);
  dc.BitBlt(item.left, item.top, width, height, &copy, 0, 0, SRCPAINT);
  dc.SetBkColor(old_background);
  dc.SetTextColor(old_text);

  // A bitmap must be out of its device context before it is deleted, and the stored one must be
  // free to be selected at the next draw.
  copy.SelectObject(old_copy);
  mask.SelectObject(old_mask);
  picture.SelectObject(old_picture);
}

void CTxtBitmapBT::MakeFonts() {
  // Set before the font is checked, so this is tried once, at the first draw; a font given to the
  // control later is not picked up here.
  m_bFontsMade = 1;
  CFont* font = GetFont();
  if (font == nullptr || font->m_hObject == nullptr) return;
  LOGFONTW look{};
  font->GetLogFont(&look);
  look.lfWeight = FW_BOLD;
  m_fontBold.CreateFontIndirect(&look);
  // Half as large again: a height of -12 becomes -18. The weight set above stays, so the large
  // font is bold too.
  look.lfHeight = look.lfHeight * 3 / 2;
  m_fontLarge.CreateFontIndirect(&look);
}

void CTxtBitmapBT::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect item(lpDrawItemStruct->rcItem);
  CBitmap* bitmap = ChosenBitmap(lpDrawItemStruct->itemState);
  if (bitmap->m_hObject != nullptr) DrawTransparent(*dc, *bitmap, item);
  if (!m_bFontsMade) MakeFonts();
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return;
  CFont& font = m_bLargeText ? m_fontLarge : m_fontBold;
  // If the fonts could not be made, the text is drawn in the font the device context already has.
  CFont* old_font = font.m_hObject != nullptr ? dc->SelectObject(&font) : nullptr;
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF color = dc->SetTextColor(RGB(255, 255, 255));
  dc->DrawText(text, &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc->SetTextColor(color);
  dc->SetBkMode(mode);
  if (old_font != nullptr) dc->SelectObject(old_font);
}

void CTxtBitmapBT::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_HOVER, m_hWnd, 1};
    m_bTracking = TrackMouseEvent(&track) ? 1 : 0;
  }
  CBitmapButton::OnMouseMove(nFlags, point);
}

void CTxtBitmapBT::OnMouseHover(UINT, CPoint) {
  m_bHover = 1;
  Invalidate();
}

void CTxtBitmapBT::OnMouseLeave() {
  m_bTracking = 0;
  m_bHover = 0;
  Invalidate();
}
