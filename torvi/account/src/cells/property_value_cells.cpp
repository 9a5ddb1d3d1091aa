/*
 * Draws a two-part property table: grey name cells in bold Calibri, and value cells with small
 * decimals and a fold triangle in row 0. Both traits paint the whole cell in the item pre-paint
 * and then suppress the default drawing. Fonts are rebuilt lazily, when a flag says they are out
 * of date, by whichever of painting and measuring comes first. The DrawnWidth methods repeat the
 * font choices and indents of the painting, so a change to one must be made in the other. Name
 * cells fix their font choice at construction, while value cells ask for the language each time.
 */
#include "account/property_value_cells.h"

#include "cells/account_cell_drawing.h"
#include "config_store/config_data.h"
#include "win32/region.h"

using namespace account_cells;

namespace {

constexpr COLORREF kNameFill = RGB(230, 230, 230);
constexpr int kLargePoints = 11;
constexpr int kSmallPoints = 9;
// The size at which the point sizes above apply unchanged.
constexpr double kUnscaledSize = 85.0;
constexpr int kNameIndent = 5;
constexpr int kValueIndent = 3;
// The fold triangle's room at the right of row 0, and the raised frame's.
constexpr int kTriangleRoom = 16;
constexpr int kFrameRoom = 2;

void RaisedTwice(CDC& dc, const CRect& rect) {
  grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
}

// The negative height asks for a character height rather than a cell height: 11 points at 96 dpi
// give MulDiv(11, 96, 72) = 15, so -15. The old font is deleted first because CreateFont needs an
// empty CFont, and it must not be selected in a DC at that time.
void MakeCalibri(CFont& font, CDC& dc, int points) {
  font.DeleteObject();
  font.CreateFont(-MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Calibri");
}

// The rectangle is taken by value, so the indent does not reach the caller. Transparent mode keeps
// the fill already painted behind the letters.
void DrawLine(CDC& dc, const CString& text, CRect rect, int indent, UINT vertical = DT_VCENTER) {
  rect.left += indent;
  const int mode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &rect, DT_LEFT | vertical | DT_SINGLELINE);
  dc.SetBkMode(mode);
}

}  // namespace

// --- The names --------------------------------------------------------------------------

CGridColumnTraitProperty::CGridColumnTraitProperty(const int& language) : m_bLargeFont(language == 0) {}
CGridColumnTraitProperty::~CGridColumnTraitProperty() = default;

// Only notes the size; the fonts need a DC's resolution and are made by the next drawing or
// measuring.
void CGridColumnTraitProperty::SetFontSize(int size) {
  m_nSize = size;
  m_bRebuildFonts = true;
}

// -1 stands for no scaling. Other sizes scale in proportion and lose their fraction: 100 gives 100
// / 85 * 11 = 12.9, hence 12 points.
int CGridColumnTraitProperty::LargePoints(int size) {
  return size == -1 ? kLargePoints : static_cast<int>(size / kUnscaledSize * kLargePoints);
}

int CGridColumnTraitProperty::SmallPoints(int size) {
  return size == -1 ? kSmallPoints : static_cast<int>(size / kUnscaledSize * kSmallPoints);
}

void CGridColumnTraitProperty::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  MakeFonts(dc);
  const int nRow = grid_traits::RowOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CFont* previous = dc.SelectObject(m_bLargeFont ? &m_LargeFont : &m_SmallFont);
  dc.FillSolidRect(&rect, kNameFill);
  DrawLine(dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect, kNameIndent);
  dc.SelectObject(previous);
  RaisedTwice(dc, rect);
  *pResult = CDRF_SKIPDEFAULT;
}

// Both fonts are made from the DC of this one call and kept until SetFontSize is called again,
// even if a later DC has another resolution.
void CGridColumnTraitProperty::MakeFonts(CDC& dc) {
  if (!m_bRebuildFonts) return;
  MakeCalibri(m_LargeFont, dc, LargePoints(m_nSize));
  MakeCalibri(m_SmallFont, dc, SmallPoints(m_nSize));
  m_bRebuildFonts = false;
}

int CGridColumnTraitProperty::DrawnWidth(CDC& dc, const CString& text) {
  MakeFonts(dc);
  CFont* previous = dc.SelectObject(m_bLargeFont ? &m_LargeFont : &m_SmallFont);
  const int width = dc.GetTextExtent(text).cx;
  dc.SelectObject(previous);
  // Allows the indent on both sides and the frame: a text 60 wide needs 5 + 60 + 5 + 2 = 72.
  return kNameIndent + width + kNameIndent + kFrameRoom;
}

// --- The values -------------------------------------------------------------------------

CGridColumnTraitValue::CGridColumnTraitValue(void* context, ColourCallback colour)
    : m_Colour(colour), m_pContext(context) {
  m_TriangleBrush.CreateSolidBrush(RGB(0, 0, 0));
}

CGridColumnTraitValue::~CGridColumnTraitValue() = default;

void CGridColumnTraitValue::RebuildFonts(CGridListCtrlEx& owner) {
  // Cleared before anything can fail, so a list without a usable font is not asked again on every
  // paint; the fonts then stay as they were.
  m_bFontsStale = false;
  LOGFONTW logfont{};
  CFont* listFont = owner.GetFont();
  if (listFont == nullptr || listFont->GetLogFont(&logfont) == 0) return;
  const LONG height = logfont.lfHeight;
  m_SmallFont.DeleteObject();
  m_DecimalsFont.DeleteObject();
  // The ratios work for either sign of lfHeight: -18 gives -15 for the small font and -14 for the
  // decimals.
  logfont.lfHeight = height * 5 / 6;
  m_SmallFont.CreateFontIndirect(&logfont);
  logfont.lfHeight = height * 4 / 5;
  m_DecimalsFont.CreateFontIndirect(&logfont);
}

// Points left when expanded and right when folded, and records its bounds in m_TriangleRect in the
// same coordinates as the cell. For an expanded cell 20 high, q is 5: the tip lies 10 below the
// top and the upright edge runs from 5 to 14.
void CGridColumnTraitValue::DrawTriangle(CDC& dc, const CRect& rect) {
  const int q = (rect.bottom - rect.top) / 4;
  if (m_bExpanded) {
    m_Triangle[0] = {rect.right - 12, rect.top + 2 * q};
    m_Triangle[1] = {rect.right - 7, rect.top + q};
    m_Triangle[2] = {rect.right - 7, rect.bottom - q - 1};
    m_TriangleRect = {rect.right - 12, rect.top + q, rect.right - 7, rect.bottom - q - 1};
  } else {
    m_Triangle[0] = {rect.right - 14, rect.top + q};
    m_Triangle[1] = {rect.right - 9, rect.top + 2 * q};
    m_Triangle[2] = {rect.right - 14, rect.bottom - q - 2};
    m_TriangleRect = {rect.right - 14, rect.top + q, rect.right - 9, rect.bottom - q - 2};
  }
  HRGN region = CreatePolygonRgn(m_Triangle, 3, ALTERNATE);
  if (region == nullptr) return;
  FillRgn(dc.GetSafeHdc(), region, static_cast<HBRUSH>(m_TriangleBrush.GetSafeHandle()));
  DeleteObject(region);
}

// Splits at the first point: "12.50" is drawn as "12." in the current font and "50" in the
// decimals font. Text without a point is drawn whole.
void CGridColumnTraitValue::DrawValueText(CDC& dc, const CString& text, const CRect& cell) {
  const int point = text.Find(u'.');
  if (point < 0) {
    DrawLine(dc, text, cell, kValueIndent);
    return;
  }
  CRect rect = cell;
  rect.DeflateRect(kValueIndent, 0);
  const CString head = text.Left(point + 1);
  DrawLine(dc, head, rect, 0);
  const CSize extent = dc.GetTextExtent(head);
  rect.left += extent.cx;
  // Lifts the bottom to about where the centred head ends, so both parts share a lower edge: in a
  // cell 20 high with a head 14 high, it rises by 1 + 3 = 4.
  rect.bottom = rect.bottom - 1 - (rect.bottom - rect.top - extent.cy) / 2;
  CFont* previous = m_DecimalsFont.GetSafeHandle() != nullptr ? dc.SelectObject(&m_DecimalsFont) : nullptr;
  DrawLine(dc, text.Mid(point + 1), rect, 0, DT_BOTTOM);
  if (previous != nullptr) dc.SelectObject(previous);
}

int CGridColumnTraitValue::DrawnWidth(CGridListCtrlEx& owner, CDC& dc, int row, const CString& text) {
  if (m_bFontsStale) RebuildFonts(owner);
  CFont* previous = nullptr;
  // Remembers only the font found at the first switch, so one SelectObject at the end restores the
  // DC however many fonts were tried.
  auto select = [&](CFont* font) {
    if (font == nullptr) return;
    CFont* was = dc.SelectObject(font);
    if (previous == nullptr) previous = was;
  };
  select(owner.GetFont());
  int width = 0;
  if (row == 0) {
    const bool small = CConfigData::GetInstance()->GetLangue() != 0 && m_SmallFont.GetSafeHandle() != nullptr;
    if (small) select(&m_SmallFont);
    width = dc.GetTextExtent(text).cx + kTriangleRoom;
  } else {
    const int point = text.Find(u'.');
    width = dc.GetTextExtent(point < 0 ? text : text.Left(point + 1)).cx;
    if (point >= 0) {
      if (m_DecimalsFont.GetSafeHandle() != nullptr) select(&m_DecimalsFont);
      width += dc.GetTextExtent(text.Mid(point + 1)).cx;
    }
  }
  if (previous != nullptr) dc.SelectObject(previous);
  return kValueIndent + width + kValueIndent + kFrameRoom;
}

void CGridColumnTraitValue::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const int nRow = grid_traits::RowOf(pLVCD);
  const int nCol = pLVCD->iSubItem;
  const CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  dc.FillSolidRect(&rect, m_Background);
  // A folded cell gets just its background and frame, plus the triangle in row 0; neither text nor
  // colour callback is used.
  if (m_bExpanded) {
    if (m_bFontsStale) RebuildFonts(owner);
    if (nRow == 0) DrawTriangle(dc, rect);
    COLORREF previousText = kNoColour;
    if (m_Colour != nullptr) {
      const int answer = m_Colour(static_cast<unsigned>(nRow), nCol, &m_nSpare, m_pContext);
      const CConfigData& preferences = *CConfigData::GetInstance();
      if (answer == 1) {
        previousText = dc.SetTextColor(preferences.GetPriceDownColor());
      } else if (answer == -1 && (nRow == 4 || nRow == 5) && nCol >= 1 && nCol <= 3) {
        previousText = dc.SetTextColor(preferences.GetPriceUpColor());
      }
    }
    const CString text = owner.GetItemText(nRow, nCol);
    if (nRow == 0) {
      const bool small = CConfigData::GetInstance()->GetLangue() != 0 && m_SmallFont.GetSafeHandle() != nullptr;
      CFont* previous = small ? dc.SelectObject(&m_SmallFont) : nullptr;
      DrawLine(dc, text, rect, kValueIndent);
      if (previous != nullptr) dc.SelectObject(previous);
    } else {
      DrawValueText(dc, text, rect);
    }
    if (previousText != kNoColour) dc.SetTextColor(previousText);
  } else if (nRow == 0) {
    DrawTriangle(dc, rect);
  }
  RaisedTwice(dc, rect);
  *pResult = CDRF_SKIPDEFAULT;
}
