/*
 * Draws prices and decimal numbers with part of the text in a smaller font. DrawPriceText splits
 * at the point or blank and derives the small font from the one selected in the DC.
 * DrawFractionText takes both fonts from its caller, makes a memory DC for measuring and passes on
 * to DrawFractionTextMeasured, which measures three parts, places them side by side and falls back
 * to one ellipsized string when they do not fit. The drawing DC gets its font, text colour and
 * background mode back before either returns.
 */
#include "ui/grid/traits/price_text_drawing.h"

#include <cmath>

#include "grid/traits/trait_drawing.h"
#include "mfc/afxwin.h"

namespace {

constexpr UINT kLine = DT_VCENTER | DT_SINGLELINE;
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// The index of the first ".", else of the first blank; -1 when there is neither.
int PriceSplit(const CString& text) {
  const int point = text.Find(u'.');
  return point >= 0 ? point : text.Find(u' ');
}

struct FractionParts {
  CString whole;   // up to and including the first "."
  CString digits;  // the decimal digits after it
  CString rest;
};

// "1.2345 USD" gives "1.", "2345" and " USD". The digits stop at the first character that is not 0
// to 9, so "1.2.3" gives "1.", "2" and ".3"; without a point the whole text is the first part.
FractionParts SplitFraction(const CString& text) {
  const int point = text.Find(u'.');
  if (point < 0) return {text, CString(), CString()};
  int end = point + 1;
  while (end < text.GetLength() && text[end] >= u'0' && text[end] <= u'9') ++end;
  return {text.Left(point + 1), text.Mid(point + 1, end - point - 1), text.Mid(end)};
}

}  // namespace

void DrawPriceText(CDC* pDC, const CString& text, CRect rect) {
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const int split = PriceSplit(text);
  if (split < 0) {
    pDC->DrawText(text, &rect, DT_CENTER | kLine);
    pDC->SetBkMode(oldMode);
    return;
  }
  // The separator goes with the tail: "101.25" splits at 3 into "101" and ".25".
  const CString head = text.Left(split);
  const CString tail = text.Mid(split);
  rect.DeflateRect(1, 0);
  // Both parts are measured in the full-size font, before the smaller one exists.
  const int width = pDC->GetTextExtent(head + tail).cx;
  if (width < rect.Width()) {
    // With 100 pixels of room and a text of 60, 20 come off each side. A text as wide as the room
    // or wider starts at the left edge.
    const int margin = (rect.Width() - width) / 2;
    rect.left += margin;
    rect.right -= margin;
  }
  pDC->DrawText(head, &rect, DT_LEFT | kLine);
  rect.left += pDC->GetTextExtent(head).cx;
  rect.top += 1;

  LOGFONTW logfont{};
  pDC->GetCurrentFont()->GetLogFont(&logfont);
  // Scaling keeps the sign, which tells GDI whether the height is that of the characters or of the
  // cell. The cast truncates towards zero: -20 becomes -18, -15 becomes -13.
  logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * 0.9);
  CFont small;
  small.CreateFontIndirect(&logfont);
  CFont* previous = pDC->SelectObject(&small);
  pDC->DrawText(tail, &rect, DT_LEFT | kLine);
  // The small font must leave the DC before its destructor deletes it at the end of the function.
  pDC->SelectObject(previous);
  pDC->SetBkMode(oldMode);
}

void DrawFractionText(CDC* pDC, CRect rect, CString text, CFont* pBigFont, CFont* pSmallFont, COLORREF back,
                      COLORREF textColor, UINT alignment) {
  CDC measure;
  measure.CreateCompatibleDC(pDC);
  grid_traits::DrawFractionTextMeasured(measure, pDC, rect, text, pBigFont, pSmallFont, back, textColor, alignment);
}

void grid_traits::DrawFractionTextMeasured(CDC& measure, CDC* pDC, CRect rect, const CString& text, CFont* pBigFont,
                                           CFont* pSmallFont, COLORREF back, COLORREF textColor, UINT alignment) {
  CFont ownBig;
  CFont ownSmall;
  // One missing font replaces both, so the pair always matches. CreatePointFont counts in tenths
  // of a point: 8.5 and 6.5 points here.
  if (pBigFont == nullptr || pSmallFont == nullptr) {
    ownBig.CreatePointFont(85, u"Arial");
    ownSmall.CreatePointFont(65, u"Arial");
    pBigFont = &ownBig;
    pSmallFont = &ownSmall;
  }
  // The fill comes before the rectangle is narrowed, so the 6-pixel side margins are coloured too.
  if (back != kNoColor) pDC->FillSolidRect(&rect, back);

  const FractionParts parts = SplitFraction(text);
  // The fonts are selected by handle: a cell drawn on every paint needs no wrappers of the
  // fonts it puts back.
  const HDC measuring = measure.GetSafeHdc();
  const HGDIOBJ measured = ::SelectObject(measuring, pBigFont->m_hObject);
  const CSize whole = measure.GetTextExtent(parts.whole);
  const int restWidth = measure.GetTextExtent(parts.rest).cx;
  ::SelectObject(measuring, pSmallFont->m_hObject);
  const int digitsWidth = measure.GetTextExtent(parts.digits).cx;
  ::SelectObject(measuring, measured);

  rect.DeflateRect(6, 0);
  const int width = whole.cx + digitsWidth + restWidth;
  const int room = rect.Width();
  // With room for 80 pixels and parts 50 wide together, centring adds 15 to the left edge and
  // right alignment adds 30; with neither flag the text starts at the margin.
  int left = rect.left;
  if (width < room) {
    if (alignment & DT_CENTER) left += (room - width) / 2;
    if (alignment & DT_RIGHT) left += room - width;
  }

  const COLORREF oldColor = textColor != kNoColor ? pDC->SetTextColor(textColor) : 0;
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const HDC drawing = pDC->GetSafeHdc();
  const HGDIOBJ previous = ::SelectObject(drawing, pBigFont->m_hObject);
  // Too wide a text loses the two sizes: it is drawn as one string in the big font from the left
  // margin, with an ellipsis where it is cut.
  if (width > room) {
    pDC->DrawText(parts.whole + parts.digits + parts.rest, &rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
  } else {
    CRect place = rect;
    place.left = left;
    pDC->DrawText(parts.whole, &place, kLine);
    // The next part starts where the previous one ended. Then the bottom rises to that of the
    // centred whole part: in a cell 20 high with text 13 high, ceil(3.5) takes 4 pixels off, and
    // the bottom-aligned parts end there.
    place.left += whole.cx;
    // The small digits sit on the bottom line of the big text.
    place.bottom -= static_cast<int>(std::ceil((place.Height() - whole.cy) / 2.0));
    if (!parts.digits.IsEmpty()) {
      ::SelectObject(drawing, pSmallFont->m_hObject);
      pDC->DrawText(parts.digits, &place, DT_SINGLELINE | DT_BOTTOM);
      place.left += digitsWidth;
    }
    if (!parts.rest.IsEmpty()) {
      ::SelectObject(drawing, pBigFont->m_hObject);
      pDC->DrawText(parts.rest, &place, DT_SINGLELINE | DT_BOTTOM);
    }
  }
  ::SelectObject(drawing, previous);
  pDC->SetBkMode(oldMode);
  if (textColor != kNoColor) pDC->SetTextColor(oldColor);
}
