// The tick chart's layout, time window, ranges and drawing.
#include <algorithm>
#include <cmath>

#include "tchart.h"
#include "tick_texts.h"
#include "win32/gradient_fill.h"
#include "win32/window_paint.h"

using namespace tick_chart;

namespace {

// Pixels far outside the pane (a tick of time 0 beside today's window) stay in int's range.
int ToPixel(double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); }

// Each 8-bit colour channel is shifted into the high byte of the 16-bit vertex colour, so 85
// becomes 21760. The two vertices are opposite corners of the rectangle. An empty rectangle draws
// nothing.
void VerticalGradient(CDC& dc, const CRect& rect, COLORREF top, COLORREF bottom) {
  if (rect.IsRectEmpty()) return;
  TRIVERTEX vertices[2] = {
      {rect.left, rect.top, static_cast<COLOR16>(GetRValue(top) << 8), static_cast<COLOR16>(GetGValue(top) << 8),
       static_cast<COLOR16>(GetBValue(top) << 8), 0},
      {rect.right, rect.bottom, static_cast<COLOR16>(GetRValue(bottom) << 8),
       static_cast<COLOR16>(GetGValue(bottom) << 8), static_cast<COLOR16>(GetBValue(bottom) << 8), 0}};
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc.GetSafeHdc(), vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

}  // namespace

// With a null rectangle the panes are laid out again from the plot already known. The split is
// clamped into the plot: a plot from 10 to 310 at a share of 0.7 splits at 10 + 5 + 210 = 225,
// while one only 10 high leaves the volume pane without height.
int CTChart::AdjustLocation(RECT* pRect) {
  if (pRect != nullptr) CChartBase::AdjustLocation(pRect);
  const int pl = m_rcPlot.left, pt = m_rcPlot.top, pr = m_rcPlot.right, pb = m_rcPlot.bottom;
  const int split = std::min(std::max(pt + 5 + static_cast<int>((pb - pt) * m_fPriceShare), pt), pb);
  m_rcPrice.SetRect(pl, pt + 5, pr, split);
  m_rcVolume.SetRect(pl, split, pr, pb);
  m_rcPriceScale.SetRect(pr, m_rcPrice.top, m_rcClient.right, m_rcPrice.bottom);
  m_rcVolumeScale.SetRect(pr, m_rcVolume.top, m_rcClient.right, m_rcVolume.bottom);
  m_nAxisLeft = pl;
  m_nAxisRight = pr;
  m_nAxisY = pb;
  // At least one second, because the span is later a divisor; 480 pixels at 4 a second give 120.
  m_nSpan = std::max(1, static_cast<int>((pr - pl) / m_fPixelsPerSecond));
  return 1;
}

void CTChart::DrawBackground() {
  // Without a layer bitmap there is nothing to paint on.
  if (m_layerBitmap.m_hObject == nullptr) return;
  // Positions in the layer are relative to the price pane's top.
  CRect price(0, 0, m_rcPrice.Width(), m_rcPrice.Height());
  CRect volume(0, m_rcVolume.top - m_rcPrice.top, m_rcVolume.Width(), m_rcVolume.bottom - m_rcPrice.top);
  VerticalGradient(m_layerDC, price, m_crGradientTop, m_crGradientBottom);
  VerticalGradient(m_layerDC, volume, m_crGradientTop, m_crGradientBottom);
}

// Mapping --------------------------------------------------------------------------------------

int CTChart::TickX(const CTickerData& tick, const CRect& pane) const {
  // The divisor is at least 1, as start and end are both 0 until a tick sets the window. With a
  // window of 1000 to 1120 and a pane 480 wide from 0, a tick at 1090 lands on 90 / 120 * 480 =
  // 360. Ticks outside the window get positions outside the pane, which the drawing loops rely on
  // to stop.
  const double seconds = static_cast<double>(std::max<long long>(1, m_tEnd - m_tStart));
  return pane.left + ToPixel((tick.m_tTime - m_tStart) / seconds * pane.Width());
}

int CTChart::PriceY(double price) const {
  // An empty range puts the price on the pane's bottom instead of dividing by zero. Higher prices
  // get smaller y values.
  const double range = m_dPriceHigh - m_dPriceLow;
  if (range <= 0) return m_rcPrice.bottom;
  return m_rcPrice.bottom - ToPixel((price - m_dPriceLow) / range * m_rcPrice.Height());
}

int CTChart::VolumeY(double volume) const {
  const double range = m_dVolumeAxisMax - m_dVolumeMin;
  if (range <= 0) return m_rcVolume.bottom;
  return m_rcVolume.bottom - ToPixel((volume - m_dVolumeMin) / range * m_rcVolume.Height());
}

CPoint CTChart::TickPoint(const CTickerData& tick) const {
  return CPoint(TickX(tick, m_rcPrice), PriceY(tick.m_dPrice));
}

// The time window and the ranges ---------------------------------------------------------------

void CTChart::OnNewTick(long long seconds) {
  // The caller must have stored or merged the tick already, since it is read back from the store
  // here. The first tick sets up the window and the ranges; later ones only widen the ranges and
  // shift the window.
  const CTickerData* newest = Newest();
  if (newest == nullptr) return;
  const bool first = m_bFirstTick != FALSE;
  bool largestSet = false;
  if (first) {
    // The exchange clock follows the broker's to the whole second only and can lag a tick's
    // stamp by one; the window then moves with the ticks alone, so an end before this tick
    // would keep the newest tick right of the pane for good, neither drawn nor hovered.
    m_tEnd = std::max<long long>(ExchangeNow(), newest->m_tTime);
    m_dVolumeMin = 0;
    m_dLargestVolume = m_dVolumeAxisMax = newest->m_dVolume;
    m_dLowest = m_dHighest = m_dPriceLow = m_dPriceHigh = newest->m_dPrice;
    m_bFirstTick = FALSE;
    largestSet = true;
  }
  // A merge adds volumes, so an existing tick can become the largest too.
  if (newest->m_dVolume > m_dLargestVolume) {
    m_dLargestVolume = newest->m_dVolume;
    largestSet = true;
  }
  // The integer division comes first, so the axis top is a multiple of 4: a largest volume of 100
  // gives 33 * 4 + 4 = 136.
  if (largestSet) {
    // A third of headroom, and at least 4.
    m_dVolumeAxisMax = static_cast<double>((static_cast<long long>(m_dLargestVolume - m_dVolumeMin) / 3) * 4 + 4);
  }
  bool rangeChanged = first;
  if (newest->m_dPrice < m_dLowest) {
    m_dLowest = newest->m_dPrice;
    rangeChanged = true;
  }
  if (newest->m_dPrice > m_dHighest) {
    m_dHighest = newest->m_dPrice;
    rangeChanged = true;
  }
  // The padding is one unit of the last decimal, so a single price of 100 with two decimals gives
  // 99.99 to 100.01, a range PriceY can divide by.
  if (rangeChanged) {
    const double pad = std::pow(0.1, m_nDecimals);
    m_dPriceLow = m_dLowest - pad;
    m_dPriceHigh = m_dHighest + pad;
  }
  if (first) {
    // Level 7 has no table entry: its pixels a second stand as they are (8 or more).
    m_fPixelsPerSecond = m_nZoomLevel < 7 ? kZoomTable[m_nZoomLevel] : std::max(m_fPixelsPerSecond, kZoomTable[6]);
    m_nSpan = std::max(1, static_cast<int>(m_rcPlot.Width() / m_fPixelsPerSecond));
    m_tStart = m_tEnd - m_nSpan;
  } else {
    // Both ends move by the same gap, so the window keeps its length, and a panned window keeps
    // its distance from the newest tick.
    m_tStart += seconds;
    m_tEnd += seconds;
  }
}

// Only the scale and the span change here. DrawTimeAxis derives the start from the end at the next
// drawing, so the right edge stays put. Zooming in from level 2 to 3 on a 480 pixel plot goes from
// 120 to 96 seconds.
void CTChart::StepZoom(int direction) {
  if (direction > 0) {
    if (m_nZoomLevel >= 6) return;
    ++m_nZoomLevel;
  } else {
    if (m_nZoomLevel <= 0) return;
    // Level 7 has no table entry, so stepping out of it lands on level 6.
    m_nZoomLevel = m_nZoomLevel == 7 ? 6 : m_nZoomLevel - 1;
  }
  m_fPixelsPerSecond = kZoomTable[m_nZoomLevel];
  m_nSpan = std::max(1, static_cast<int>(m_rcPlot.Width() / kZoomTable[m_nZoomLevel]));
}

// A negative edge means no box and changes nothing. With a window of 1000 to 1120 over a pane from
// 0 to 480, a box from 120 to 300 gives e = 45 and g = 45, so the window becomes 1030 to 1075 at
// about 10.7 pixels a second, level 7.
void CTChart::ZoomToBox(int boxLeft, int boxRight) {
  if (boxLeft < 0 || boxRight < 0) return;
  const long long width = std::max(1, m_rcPrice.Width());
  const long long seconds = m_tEnd - m_tStart;
  const long long e = (m_rcPrice.right - boxRight) * seconds / width;
  const long long g = (boxRight - boxLeft) * seconds / width;
  m_nSpan = g <= 0 ? 1 : static_cast<int>(g);
  m_fPixelsPerSecond = static_cast<float>(m_rcPlot.Width()) / m_nSpan;
  // 0.03125 is 1/32, the span that fits the largest scale. On a 480 pixel plot a 10 second box
  // would need 48 pixels a second; it gets 32 and 15 seconds, with the box's right edge kept.
  if (m_fPixelsPerSecond > kMaxPixelsPerSecond) {
    m_fPixelsPerSecond = kMaxPixelsPerSecond;
    m_nSpan = std::max(1, static_cast<int>(m_rcPlot.Width() * 0.03125));
  }
  m_nZoomLevel = 7;
  // The level is the first whose table value exceeds the scale, so 4.5 pixels a second gives level
  // 3, and StepZoom then moves on from there. The scale itself stays at 4.5.
  for (int i = 0; i < 7; ++i) {
    if (m_fPixelsPerSecond < kZoomTable[i]) {
      m_nZoomLevel = i;
      break;
    }
  }
  m_tEnd -= e;
  m_tStart = m_tEnd - m_nSpan;
}

// Dragging right shows earlier times. At 480 pixels for 120 seconds a step is 4 pixels, so a drag
// of 43 pixels moves the window back 10 seconds.
void CTChart::PanBy(CPoint point, BOOL final) {
  const int d = m_ptStart.x < 0 ? 0 : point.x - m_ptStart.x;
  // Whole pixels a second, at least one: a plot narrower than a second's pixels still pans.
  const int step = std::max(1, m_rcPlot.Width() / std::max(1, m_nSpan));
  const long long a = d / step;
  const long long start = m_tStart, end = m_tEnd;
  m_tStart -= a;
  m_tEnd -= a;
  if (final) {
    CChartBase::EndTrack(nullptr, &point);
    m_nTrackKind = 0;
    return;
  }
  if (m_hWnd != nullptr) {
    Draw(&m_memDC, nullptr);
    CClientDC client(CWnd::FromHandle(m_hWnd));
    client.BitBlt(m_rcClient.left, m_rcClient.top, m_rcClient.Width(), m_rcClient.Height(), &m_memDC, 0, 0, SRCCOPY);
  }
  // A preview only borrows the shifted window. Each move is measured from the drag's start, so
  // keeping the shift would add it again at the next move; only the final call keeps it.
  m_tStart = start;
  m_tEnd = end;
}

// Drawing ----------------------------------------------------------------------------------------

int CTChart::Draw(CDC* pDC, void*) {
  if (pDC == nullptr) return 0;
  // The order matters. DrawTimeAxis refreshes m_tStart before DrawData maps ticks with it,
  // DrawScales then paints over whatever the data drew right of the plot, and the last-price box
  // goes into that strip afterwards.
  DrawPlotLayer(pDC);
  DrawTimeAxis(pDC, 0);
  DrawData(pDC, 0);
  DrawScales(pDC, 0);
  DrawLastPrice(pDC);
  if (m_bCrossFollow && m_hWnd != nullptr) {
    // The cross-hair the window shows, into the fresh image. A tick is hovered only while the
    // cursor is over the chart itself: under a window that covers the chart, the timer would
    // show the tooltip over that window. The open menu's Advanced Order keeps its tick.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const bool over_chart = ::WindowFromPoint(cursor) == m_hWnd;
    ::ScreenToClient(m_hWnd, &cursor);
    if (over_chart) {
      FindNearestTick(cursor);
    } else if (!m_bMenuOpen) {
      m_pHovered = nullptr;
    }
    // The hovered tick's position is computed afresh because the window or the ranges may have
    // changed. Without such a tick the last position is used, and a negative x means there is
    // none.
    const CPoint at = m_pHovered != nullptr ? TickPoint(*m_pHovered) : m_ptCross;
    if (at.x >= 0) {
      DrawCrossHairAt(pDC, at);
      m_ptCross = at;
    }
  }
  return 1;
}

void CTChart::DrawTimeAxis(CDC* pDC, int) {
  pDC->FillSolidRect(CRect(m_rcClient.left, m_rcPlot.bottom, m_rcClient.right, m_rcClient.bottom), m_crBackground);
  // The end and the span are what the zoom steps maintain; the start follows from them here.
  m_tStart = m_tEnd - m_nSpan;
  CPen thin(PS_SOLID, 1, m_crText);
  CPen thick(PS_SOLID, 2, m_crText);
  CPen* oldPen = pDC->SelectObject(&thin);
  CFont* oldFont = pDC->SelectObject(&m_fontScale);
  const COLORREF oldColour = pDC->SetTextColor(m_crText);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const int y = m_nAxisY;
  const int w = (m_nAxisRight - m_nAxisLeft) - 2;
  const int span = std::max(1, m_nSpan);
  for (int i = 0; i <= span; ++i) {
    // One mark a second, from one pixel inside the left edge to one inside the right. With 480
    // pixels and 120 seconds, w is 478 and mark 60 falls at 1 + 239 = 240 from the left. The
    // product is taken in 64 bits so that it cannot overflow.
    const int x = m_nAxisLeft + 1 + static_cast<int>(static_cast<long long>(i) * w / span);
    if (i > 0 && i < span) {
      pDC->SelectObject(&thin);
      pDC->MoveTo(x, y);
      pDC->LineTo(x, y + 4);
      continue;
    }
    pDC->SelectObject(&thick);
    pDC->MoveTo(x, y);
    pDC->LineTo(x, y + 6);
    const CString label = ClockText(m_tStart + i);
    // The first label runs right from its mark and the last ends at its mark, so both stay within
    // the axis.
    CRect band = i == 0 ? CRect(x, y + 6, m_rcClient.right, y + 18) : CRect(m_rcClient.left, y + 6, x, y + 18);
    pDC->DrawText(label, &band, DT_SINGLELINE | DT_VCENTER | (i == 0 ? DT_LEFT : DT_RIGHT));
  }
  // The old objects go back before the local pens are destroyed, as GDI must not delete a pen
  // still selected into a device context.
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  pDC->SelectObject(oldFont);
  pDC->SelectObject(oldPen);
}

void CTChart::DrawScales(CDC* pDC, int) {
  pDC->FillSolidRect(CRect(m_rcPlot.right, m_rcClient.top, m_rcClient.right, m_rcClient.bottom), m_crBackground);
  CPen grid(PS_DASH, 1, m_crGrid);
  CPen* oldPen = pDC->SelectObject(&grid);
  CFont* oldFont = pDC->SelectObject(&m_fontScale);
  const COLORREF oldColour = pDC->SetTextColor(m_crText);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const bool decimal = IsDecimalDisplay();
  const int h = m_rcPrice.Height();
  // Ten equal steps give eleven lines, both ends included, and each decimal label's band is about
  // a step high, centred on its line.
  const double step = (m_dPriceHigh - m_dPriceLow) / 10;
  for (int i = 0; i <= 10; ++i) {
    const int y = m_rcPrice.bottom - (i * h) / 10;
    const double value = m_dPriceLow + i * step;
    if (decimal) {
      CRect band(m_rcPlot.right + 2, y - h / 20, m_rcClient.right, y + h / 20);
      pDC->DrawText(FormatThousands(ScaleText(value, m_nDecimals)), &band, DT_SINGLELINE | DT_VCENTER);
      pDC->SelectObject(&m_fontScale);
    } else {
      DrawFractionText(pDC, FormatFraction(value, m_nDecimals), u"Arial", m_rcPlot.right + 2, y + h / 20 - 16, 85);
      pDC->SelectObject(&m_fontScale);
    }
    pDC->MoveTo(m_rcPrice.left, y);
    pDC->LineTo(m_rcPrice.right, y);
  }
  const int v = m_rcVolume.Height();
  // Only the three inner quarters are marked. An axis top of 136 gives the whole numbers 34, 68
  // and 102.
  const double volumeStep = (m_dVolumeAxisMax - m_dVolumeMin) * 0.25;
  for (int i = 1; i <= 3; ++i) {
    const int y = m_rcVolume.bottom - (i * v) / 4;
    const double value = m_dVolumeMin + i * volumeStep;
    CRect band(m_rcVolume.right + 2, y - v / 8, m_rcClient.right, y + v / 8);
    pDC->DrawText(FormatThousands(FixedText(value, 0)), &band, DT_SINGLELINE | DT_VCENTER);
    pDC->MoveTo(m_rcVolume.left, y);
    pDC->LineTo(m_rcVolume.right, y);
  }
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  pDC->SelectObject(oldFont);
  pDC->SelectObject(oldPen);
}

void CTChart::DrawData(CDC* pDC, int) {
  DrawPriceLine(pDC);
  DrawVolumeBars(pDC);
}

void CTChart::DrawPriceLine(CDC* pDC) {
  CPen pen(PS_SOLID, 2, m_crPriceLine);
  CPen* old = pDC->SelectObject(&pen);
  CAVLTreeIterator<CTickerData> walk(m_store);
  bool first = true;
  for (CAVLNode<CTickerData>* node = walk.First(); node != nullptr; node = walk.Next()) {
    const CPoint point = TickPoint(*node->m_pData);
    if (first) {
      pDC->MoveTo(point);
      first = false;
    } else {
      pDC->LineTo(point);
    }
    // Checked after the line is drawn, so the segment crossing the left edge is still there; older
    // ticks lie further left and need no drawing.
    if (point.x < m_rcPrice.left) break;
  }
  pDC->SelectObject(old);
}

void CTChart::DrawVolumeBars(CDC* pDC) {
  // The width of one second in whole pixels, 4 for 480 pixels and 120 seconds; it is 0 when the
  // window has more seconds than pixels.
  const int w = static_cast<int>(m_rcVolume.Width() / std::max<long long>(1, m_tEnd - m_tStart));
  int previousLeft = m_rcVolume.right;
  bool firstBar = true;
  CAVLTreeIterator<CTickerData> walk(m_store);
  for (CAVLNode<CTickerData>* node = walk.First(); node != nullptr; node = walk.Next()) {
    const int x = TickX(*node->m_pData, m_rcVolume);
    const int y = VolumeY(node->m_pData->m_dVolume);
    // Ticks beyond the right edge are skipped, and clearing firstBar keeps white for the newest
    // tick alone: in a panned window no bar is white.
    if (x > m_rcVolume.right + w) {
      firstBar = false;
      continue;
    }
    // An older bar stretches right to the left side of the newer one, filling the gap between
    // trades. With w = 4 and ticks at 400 and 380, the bars cover 396 to 400 and 376 to 396.
    const int right = firstBar ? x : previousLeft;
    const CRect bar(std::max(x - w, m_rcVolume.left), y, right, m_rcVolume.bottom);
    pDC->FillSolidRect(&bar, firstBar ? RGB(255, 255, 255) : m_crVolume);
    firstBar = false;
    previousLeft = x - w;
    // Stops only after drawing, because the bar of a tick left of the pane can still reach into
    // it.
    if (x < m_rcVolume.left) break;
  }
  CFont label;
  label.CreateFont(-MulDiv(9, pDC->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                   DEFAULT_PITCH | FF_DONTCARE, u"Arial");
  CFont* oldFont = pDC->SelectObject(&label);
  const COLORREF oldColour = pDC->SetTextColor(RGB(255, 255, 255));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->TextOut(m_rcVolume.left + 10, m_rcVolume.top + 5, m_strVolumeLabel);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  pDC->SelectObject(oldFont);
}

// Shows the newest tick even when the window is panned away from it. The box is 16 pixels high,
// centred on the price's y, and lies in the strip right of the plot.
void CTChart::DrawLastPrice(CDC* pDC) {
  const CTickerData* newest = Newest();
  if (newest == nullptr) return;
  const int y = PriceY(newest->m_dPrice);
  CRect box(m_rcPrice.right, y - 8, m_rcPrice.right + 52, y + 8);
  CBrush frame(RGB(111, 90, 47));
  pDC->FrameRect(&box, &frame);
  // Shrinking by a pixel keeps the fill from covering the frame.
  box.DeflateRect(1, 1);
  pDC->FillSolidRect(&box, RGB(208, 188, 144));
  box.left += 1;
  box.top += 1;
  if (!IsDecimalDisplay()) {
    DrawFractionText(pDC, FormatFraction(newest->m_dPrice, m_nDecimals), u"Arial", box.left, box.top - 6, 85);
    return;
  }
  CFont* oldFont = pDC->SelectObject(&m_fontScale);
  const COLORREF oldColour = pDC->SetTextColor(RGB(0, 0, 0));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(FormatThousands(FixedText(newest->m_dPrice, m_nDecimals)), &box, DT_SINGLELINE | DT_VCENTER);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  pDC->SelectObject(oldFont);
}
