/*
 * Supplies the painting steps that the drawn cell traits have in common. Row, sub-item and DC come
 * out of the custom-draw record, and the grid supplies the rectangle, the selection and the row
 * colours. PrepareCell only readies a cell and leaves restoring the text colour to its caller,
 * while DrawFilledCell paints a complete cell and restores the DC itself. A colour of -1 stands
 * for "none" throughout.
 */
#include "grid/traits/trait_drawing.h"

#include <algorithm>

#include "config_store/config_data.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/font.h"
#include "win32/system_metrics.h"

namespace grid_traits {

void RestoreRowState(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD) {
  const int nRow = RowOf(pLVCD);
  // Bits are only added here; a state the row does not have is not cleared.
  if (owner.IsRowSelected(nRow)) pLVCD->nmcd.uItemState |= CDIS_SELECTED;
  if (owner.GetHotItem() == nRow) pLVCD->nmcd.uItemState |= CDIS_HOT;
}

CRect CellRect(CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect rect;
  if (!owner.GetCellRect(nRow, nCol, LVIR_BOUNDS, rect)) rect.SetRectEmpty();
  return rect;
}

COLORREF RowBackground(CGridListCtrlEx& owner, int nRow) {
  COLORREF text = static_cast<COLORREF>(-1);
  COLORREF back = static_cast<COLORREF>(-1);
  // The answer of the call is not looked at: a background counts as soon as it is no longer -1.
  // PrepareCell also wants the call to answer true.
  owner.OnDisplayRowColor(nRow, text, back);
  return back == static_cast<COLORREF>(-1) ? owner.GetBkColor() : back;
}

void DrawOffScreen(CDC& dc, const CRect& cell, COLORREF back, const std::function<void(CDC& memory)>& draw) {
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, cell.Width(), cell.Height());
  CBitmap* previous = memory.SelectObject(&bitmap);
  memory.FillSolidRect(0, 0, cell.Width(), cell.Height(), back);
  // The callback draws in bitmap coordinates, not those of the cell: for a cell whose left edge is
  // 120, x = 4 in memory lands at 124.
  draw(memory);
  dc.BitBlt(cell.left, cell.top, cell.Width(), cell.Height(), &memory, 0, 0, SRCCOPY);
  // The bitmap has to be out of the memory DC before its destructor deletes it.
  memory.SelectObject(previous);
}

void Draw3DFrame(CDC& dc, CRect rect, COLORREF topLeft, COLORREF bottomRight, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    dc.Draw3dRect(&rect, topLeft, bottomRight);
    rect.DeflateRect(1, 1);
  }
}

void HeavySymbolFont(CGridListCtrlEx& owner, LOGFONTW& logfont) {
  logfont = LOGFONTW{};
  // Six characters are the five letters and the terminating zero.
  std::copy_n(u"Arial", 6, logfont.lfFaceName);
  logfont.lfWeight = 900;
  const int points = static_cast<int>(9 * CConfigData::GetInstance()->GetFontIncrement());
  CClientDC dc(&owner);
  // A negative height asks for the character height without internal leading. An increment of 1.2
  // gives 10.8, cut to 10 points, which is 13 pixels at 96 per inch.
  logfont.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
}

void EnsureBoldArialFont(CFont& font, CDC& dc) {
  // A font that already exists is kept, even when this DC has another resolution than the one it
  // was made for.
  if (font.m_hObject != nullptr) return;
  font.CreateFont(-MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Arial");
}

void DrawFilledCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, CFont* font, COLORREF fill, COLORREF textColor,
                    bool sunken, int frames) {
  constexpr COLORREF kNone = static_cast<COLORREF>(-1);
  const int nRow = RowOf(pLVCD);
  CRect rect = CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *DcOf(pLVCD);
  // The order matters: the fill would cover the text, and the frames go last so that they lie over
  // both.
  if (fill != kNone) dc.FillSolidRect(&rect, fill);
  CFont* previousFont = dc.SelectObject(font);
  // kNone also serves as the mark that there is no colour to put back.
  const COLORREF previousText = textColor != kNone ? dc.SetTextColor(textColor) : kNone;
  // The fill stays behind the text whatever background the list left in the DC.
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(owner.GetItemText(nRow, pLVCD->iSubItem), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(previousMode);
  dc.SelectObject(previousFont);
  if (previousText != kNone) dc.SetTextColor(previousText);
  if (sunken) {
    Draw3DFrame(dc, rect, kFrameDark, kFrameLight, frames);
  } else {
    Draw3DFrame(dc, rect, kFrameLight, kFrameDark, frames);
  }
}

COLORREF ListTextColor(const NMLVCUSTOMDRAW* pLVCD) {
  const COLORREF text = pLVCD->clrText;
  // These two values are markers, not colours to draw with, so the system's window text colour
  // takes their place.
  return text == CLR_DEFAULT || text == CLR_NONE ? GetSysColor(COLOR_WINDOWTEXT) : text;
}

COLORREF PrepareCell(CGridListCtrlEx& owner, CDC& dc, const NMLVCUSTOMDRAW* pLVCD, const CRect& rect,
                     COLORREF fallback) {
  const int nRow = RowOf(pLVCD);
  // Selection wins over the row's own colours, which are not even asked for then.
  if (owner.IsRowSelected(nRow)) {
    dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    return dc.SetTextColor(kWhite);
  }
  const COLORREF none = static_cast<COLORREF>(-1);
  COLORREF text = none;
  COLORREF back = none;
  // Only the background is used from this call; the text colour comes from the draw record.
  if (!owner.OnDisplayRowColor(nRow, text, back) || back == none) back = fallback;
  if (back != none) dc.FillSolidRect(&rect, back);
  return dc.SetTextColor(ListTextColor(pLVCD));
}

}  // namespace grid_traits
