// Layout and K-line drawing: the regions of the chart, the visible range and the bar slots,
// the frame composed in the memory DC, the candles, the time axis, the panes and the volume
// strip.
#include <algorithm>
#include <cmath>

#include "price_text.h"
#include "stock_graph.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/display_names.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/gradient_fill.h"
#include "win32/window_paint.h"

using namespace candle_chart;

namespace {

constexpr COLORREF kPanelTitle = RGB(230, 232, 250);
constexpr COLORREF kFalling = RGB(255, 0, 0);
constexpr COLORREF kRising = RGB(0, 255, 0);

// TRIVERTEX colours have 16 bits, so 96 << 8 is a channel value of 96: the region runs from black
// at the top to dark grey at the bottom.
void VerticalGradient(CDC& dc, const CRect& rect) {
  if (rect.IsRectEmpty()) return;
  TRIVERTEX vertices[2] = {{rect.left, rect.top, 0, 0, 0, 0}, {rect.right, rect.bottom, 96 << 8, 96 << 8, 96 << 8, 0}};
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc.GetSafeHdc(), vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

// Odd widths leave the wick, drawn at x + w / 2, with equal sides: step 7 gives width 5 and the
// wick at x + 2. 0 marks a step without an entry and makes GetBarRect fail.
int BodyWidth(int step) {
  switch (step) {
    case 1:
    case 2:
      return 1;
    case 4:
    case 5:
      return 3;
    case 6:
    case 7:
      return 5;
    case 9:
    case 10:
      return 7;
    case 13:
    case 15:
      return 11;
    default:
      return 0;
  }
}

// Selects a bold 9-point "Arial" at the screen's resolution for the pane titles.
class PaneTitleFont {
 public:
  explicit PaneTitleFont(CDC* dc) : dc_(dc) {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    font_.CreateFont(-MulDiv(9, dpi, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, u"Arial");
    old_ = dc_->SelectObject(&font_);
    dc_->SetBkMode(TRANSPARENT);
  }
  // The old font goes back before font_ is destroyed, since members are destroyed after this body.
  // The DC must therefore outlive the object; its transparent background mode stays set.
  ~PaneTitleFont() { dc_->SelectObject(old_); }
  PaneTitleFont(const PaneTitleFont&) = delete;
  PaneTitleFont& operator=(const PaneTitleFont&) = delete;

 private:
  CDC* dc_;
  CFont font_;
  CFont* old_;
};

}  // namespace

COLORREF candle_chart::ProfileColour(int index) { return AfxGetProfile().GetColor(index); }

int CStockGraph::ReCreateMemDC() { return CUiBase::ReCreateMemDC(); }

int CStockGraph::ReCreateMemBitmap() { return CUiBase::ReCreateBkDC(); }

int CStockGraph::OnSize(HWND, UINT, LPARAM lParam) {
  m_rcClient.SetRect(0, 0, LOWORD(lParam), HIWORD(lParam));
  m_bRedrawPending = TRUE;
  // The layout goes first, because the title strips are measured from m_rcMain.
  RecalcLayout();
  RecalcTitleStrips();
  return 1;
}

// Leaves 80 pixels on the right for the price scale and 20 below for the time axis, and divides
// the rest by height. Without panes the main region takes 70 percent; with one it takes 60, with
// two 40, and a pane takes 20. The maximums keep a small window from giving a negative size.
void CStockGraph::RecalcLayout() {
  m_rcChart.SetRect(m_rcClient.left, m_rcClient.top, std::max(m_rcClient.left, m_rcClient.right - 80),
                    std::max(m_rcClient.top, m_rcClient.bottom - 20));
  const float h = static_cast<float>(m_rcChart.Height());
  const int top = m_rcChart.top;
  auto split = [&](float share) { return top + static_cast<int>(share * h); };
  const int panes = static_cast<int>(m_paneCodes.size());
  const float mainShare = panes == 0 ? 0.7f : (panes == 1 ? 0.6f : 0.4f);
  m_rcMain.SetRect(m_rcChart.left, top, m_rcChart.right, split(mainShare));
  int y = m_rcMain.bottom;
  for (int i = 0; i < 2; ++i) {
    if (i < panes) {
      const int bottom = split(mainShare + 0.2f * static_cast<float>(i + 1));
      m_rcPanes[i].SetRect(m_rcChart.left, y, m_rcChart.right, bottom);
      y = bottom;
    } else {
      m_rcPanes[i].SetRectEmpty();
    }
  }
  // Runs to the bottom of the chart, so rounding in the shares leaves no gap.
  m_rcVolume.SetRect(m_rcChart.left, y, m_rcChart.right, m_rcChart.bottom);
  ReCreateMemDC();
  ReCreateMemBitmap();
  VerticalGradient(m_bkDC, m_rcMain);
  for (int i = 0; i < panes; ++i) VerticalGradient(m_bkDC, m_rcPanes[i]);
  VerticalGradient(m_bkDC, m_rcVolume);
}

// Also sets m_rcKColumn, the area in which bars are hit, from the main region's top to the
// client's bottom; the drag, the cursor line and HitTestBar use it. It needs the m_rcMain of
// RecalcLayout.
void CStockGraph::RecalcTitleStrips() {
  m_titleStrips.clear();
  if (m_rcClient.IsRectEmpty()) return;
  m_rcKColumn.SetRect(m_rcMain.left, m_rcMain.top, m_rcMain.right, m_rcClient.bottom);
  const int entries = AfxGetProfile().GetGraphTechsShow().GetSize();
  const int height = static_cast<int>((m_rcClient.Height() - kTimeAxisMargin - kTitleStripUnit) / (entries + 1.8));
  int top = m_rcMain.bottom;
  for (int i = 0; i < entries; ++i) {
    m_titleStrips.emplace_back(CRect(m_rcMain.left, top, m_rcMain.right, top + height),
                               CRect(m_rcMain.right, top, m_rcClient.right, top + height));
    top += height;
  }
}

int CStockGraph::OnPaint(HWND hWnd, UINT, LPARAM) {
  PAINTSTRUCT paint{};
  HDC target = ::BeginPaint(hWnd, &paint);
  // BeginPaint and EndPaint run even when nothing is drawn, because the window would otherwise
  // stay marked for update and Windows would keep sending WM_PAINT.
  if (target != nullptr && m_hHost != nullptr) DrawAll(CDC::FromHandle(target));
  ::EndPaint(hWnd, &paint);
  return 1;
}

void CStockGraph::CopyBackground(CDC* dc, const CRect& rect) {
  dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &m_bkDC, rect.left, rect.top, SRCCOPY);
}

CRect CStockGraph::ScaleStripOf(const CRect& region) const {
  return CRect(region.right, region.top, m_rcClient.right, region.bottom);
}

// Composes the frame in the memory DC and copies it in one go, to the given DC or, with none
// given, to the host's client area.
void CStockGraph::DrawAll(CDC* target) {
  if (m_hHost == nullptr || !::IsWindow(m_hHost)) return;
  FillOutsideChart(&m_memDC);
  DrawChart(&m_memDC);
  // The frame replaces a screen that may carry the cross-hair, so it must be in the frame too;
  // otherwise the next XOR drawing meant to erase it would leave lines behind.
  if (m_rcChart.PtInRect(m_ptCrossHair)) DrawCrossHair(&m_memDC, m_ptCrossHair);
  // A frame asked for in the memory DC is there already.
  if (target == &m_memDC) return;
  if (target != nullptr) {
    target->BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &m_memDC, 0, 0, SRCCOPY);
  } else {
    CClientDC client(CWnd::FromHandle(m_hHost));
    client.BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &m_memDC, 0, 0, SRCCOPY);
  }
}

// The chart's rectangle is the client less the price scale on the right and the time axis
// below: those two strips take the scale's colour, the chart its background.
void CStockGraph::FillOutsideChart(CDC* dc) {
  dc->FillSolidRect(CRect(m_rcChart.right, m_rcClient.top, m_rcClient.right, m_rcChart.bottom), kScaleBack);
  dc->FillSolidRect(CRect(m_rcClient.left, m_rcChart.bottom, m_rcClient.right, m_rcClient.bottom), kScaleBack);
}

// The chart's background is copied once a frame: by each panel for its own rectangle (the
// panels tile the chart), by the notice for the whole chart, or here when nothing is drawn.
void CStockGraph::DrawChart(CDC* dc) {
  if (m_stock.GetStockCode()[0] == 0) return CopyBackground(dc, m_rcChart);
  if (GetShownKData().GetSize() <= 0) return DrawNoData(dc);
  // Comes before the drawing of the panels, since they read m_nFirst and m_nLast. The early
  // returns leave m_bRedrawPending set.
  if (!CalcVisibleRange()) return CopyBackground(dc, m_rcChart);
  DrawTimeAxis(dc);
  DrawKLineArea(dc);
  for (size_t i = 0; i < m_paneCodes.size(); ++i) DrawSubPane(dc, static_cast<int>(i));
  DrawVolumeStrip(dc);
  m_bRedrawPending = FALSE;
}

// Fits the range to the whole slots the main region holds: a width of 803 at step 4 gives 200
// bars. When the ends are unset it starts from the newest bar. FALSE means there is no range to
// draw.
BOOL CStockGraph::CalcVisibleRange() {
  if (m_nStep <= 0 || m_rcMain.Width() <= 0) return FALSE;
  const int n = m_rcMain.Width() / m_nStep;
  if (n <= 0) return FALSE;
  const int count = GetShownKData().GetSize();
  if (count <= 0) {
    m_nFirst = m_nLast = m_nCursor = -1;
    return FALSE;
  }
  if (m_nCursor != -1 && (m_nCursor < m_nFirst || m_nCursor > m_nLast)) m_nCursor = 0;
  if (m_nFirst == -1 || m_nLast == -1) {
    m_nLast = count - 1;
  } else {
    const int s = m_nLast - m_nFirst;
    // Keeps the cursor at about the same relative place when the number of bars changes: with 100
    // to 199 shown, cursor 150 and 50 slots, the last bar moves by -50 * 49 / 99 = -24 to 175, and
    // the first becomes 126. The test for s > 0 prevents a division by zero.
    if (s + 1 != n && m_nCursor != -1 && s > 0) m_nLast += ((n - s - 1) * (m_nLast - m_nCursor)) / s;
  }
  m_nLast = std::min(m_nLast, count - 1);
  m_nFirst = m_nLast - n + 1;
  if (m_nFirst < 0) {
    m_nFirst = 0;
    m_nLast = std::min(n - 1, count - 1);
  }
  if (m_nLast < m_nFirst) return FALSE;
  if (m_nCursor < m_nFirst || m_nCursor > m_nLast) m_nCursor = -1;
  return TRUE;
}

// The slot is a full step wide and the body may be narrower: with the region at 0, first bar 100
// and step 7, index 103 has its slot at 21 to 28, its body at 21 to 26 and its centre at 23. An
// index out of range gives FALSE, so callers can pass -1.
BOOL CStockGraph::GetBarRect(int index, BarGeometry* geometry) const {
  if (index == -1 || index < m_nFirst || index > m_nLast || m_nStep <= 0 || m_rcKColumn.Height() <= 0) return FALSE;
  const int w = BodyWidth(m_nStep);
  if (w == 0) return FALSE;
  BarGeometry g;
  const int x = m_rcMain.left + (index - m_nFirst) * m_nStep;
  g.slot.SetRect(x, m_rcKColumn.top, x + m_nStep, m_rcKColumn.bottom);
  g.bodyLeft = x;
  g.bodyRight = x + w;
  g.centre = x + w / 2;
  if (geometry != nullptr) *geometry = g;
  return TRUE;
}

// Tests against the slots and not the bodies, so a point in the gap after a body still finds its
// bar. Right of the last bar, or with no range, the result is -1.
int CStockGraph::HitTestBar(CPoint point) const {
  if (!m_rcKColumn.PtInRect(point) || m_nFirst < 0) return -1;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    BarGeometry g;
    if (GetBarRect(i, &g) && g.slot.PtInRect(point)) return i;
  }
  return -1;
}

// Widens the range of the bars by that of the chosen techniques from STT_MA to STT_SAR, so that
// their lines fit the panel too; one that cannot give a range is left out. The results are written
// on success alone.
BOOL CStockGraph::GetKLineMinMax(int first, int last, double* min, double* max) {
  if (first < 0 || last < 0) return FALSE;
  CKLine kline(&GetShownKData());
  double lo = 0, hi = 0;
  if (!kline.GetMinMaxInfo(first, last, &lo, &hi)) return FALSE;
  CTrvDWordArray& techs = AfxGetProfile().GetGraphTechsKLine();
  for (int i = 0; i < techs.GetSize(); ++i) {
    const UINT id = techs[i];
    if (id < STT_MA || id > STT_SAR) continue;
    std::unique_ptr<CTechnique> tech(CTechnique::CreateTechnique(id, &GetShownKData()));
    double a = 0, b = 0;
    if (tech && tech->GetMinMaxInfo(first, last, &a, &b)) {
      lo = std::min(lo, a);
      hi = std::max(hi, b);
    }
  }
  *min = lo;
  *max = hi;
  return TRUE;
}

BOOL CStockGraph::IsProjected(DWORD date) const {
  return m_nLastHistoryDate != -1 && date > static_cast<DWORD>(m_nLastHistoryDate);
}

void CStockGraph::DrawKBar(CDC* dc, int i, int j, CKData& kdata, double min, double max, BOOL highlight) {
  if (i < m_nFirst || i > m_nLast || j < 0 || j >= kdata.GetSize() || max - min < 1e-8) return;
  BarGeometry g;
  if (!GetBarRect(i, &g) || g.slot.right > m_rcMain.right) return;
  const kdata_t& bar = kdata.ElementAt(j);
  const int top = m_rcMain.top + kTitleHeight;
  const int bottom = m_rcMain.bottom;
  // The minimum lies on the bottom edge and the maximum just below the title line: with prices 10
  // to 20 over pixels 220 to 20, price 15 is at 220 - 5 * 200 / 10 = 120. The check of max - min
  // above keeps the divisor from zero.
  auto y = [&](double v) { return static_cast<int>(bottom - (v - min) * (bottom - top) / (max - min)); };
  const int yo = y(bar.open), yc = y(bar.close);
  // The added pixel keeps a body visible when open equals close.
  const CRect body(g.bodyLeft, std::min(yo, yc), g.bodyRight, std::max(yo, yc) + 1);
  COLORREF colour;
  if (highlight) {
    colour = ProfileColour(23);
  } else if (IsProjected(bar.date)) {
    colour = ProfileColour(21);
  } else {
    colour = bar.open > bar.close ? kFalling : kRising;
  }
  dc->SetBkColor(ProfileColour(15));
  dc->FillSolidRect(&body, colour);
  const HDC hdc = dc->GetSafeHdc();
  const HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
  // The old pen is kept so that it can be selected back before the deletion, as a pen must not be
  // deleted while a DC still has it selected.
  const HGDIOBJ old = ::SelectObject(hdc, pen);
  ::MoveToEx(hdc, g.centre, y(bar.high), nullptr);
  ::LineTo(hdc, g.centre, body.top);
  ::MoveToEx(hdc, g.centre, body.bottom, nullptr);
  ::LineTo(hdc, g.centre, y(bar.low));
  ::SelectObject(hdc, old);
  ::DeleteObject(pen);
}

void CStockGraph::DrawKLineArea(CDC* dc) {
  CopyBackground(dc, m_rcMain);
  double min = 0, max = 0;
  if (!GetKLineMinMax(m_nFirst, m_nLast, &min, &max)) return;
  // Bars with one single price would leave no height to scale, and DrawKBar would draw nothing.
  // One display unit on either side, so that 5.00 at two decimals becomes 4.99 to 5.01, puts them
  // in the middle.
  if (std::fabs(max - min) <= 1e-7) {
    const double unit = m_nDecimals == 2 ? 0.01 : std::pow(0.1, m_nDecimals);
    min -= unit;
    max += unit;
  }
  DrawTechGrid(dc, m_rcMain.left, m_rcMain.top, m_rcMain.right, m_rcMain.bottom, kTitleHeight, 10);
  const CRect scale = ScaleStripOf(m_rcMain);
  DrawPriceScale(dc, scale.left, scale.top, scale.right, scale.bottom, kTitleHeight, 10, min, max, FALSE, TRUE,
                 m_nDecimals, m_nTicksPerPoint, FALSE);
  CKData& kdata = GetShownKData();
  if (kdata.GetSize() > 0) {
    DrawLastPriceMark(dc, scale.left, scale.top, scale.right, scale.bottom, kTitleHeight, 10,
                      kdata.ElementAt(kdata.GetSize() - 1).close, min, max, m_nDecimals, m_nTicksPerPoint);
  }
  for (int i = m_nFirst; i <= m_nLast; ++i) DrawKBar(dc, i, i, kdata, min, max, FALSE);
  CTrvDWordArray& techs = AfxGetProfile().GetGraphTechsKLine();
  CRect raised = m_rcMain;
  // RefreshTechTitles raises the region by the same amount, so both pass the techniques the same
  // rectangle.
  raised.top -= kTitleHeight;
  for (int i = 0; i < techs.GetSize(); ++i) {
    if (techs[i] == STT_DJ || techs[i] == STT_CW) continue;
    DrawKLineTech(dc, techs[i], raised, FALSE, min, max);
  }
}

// Parameters are attached from the profile at each drawing of a line technique, so the profile's
// current settings are the ones used. DrawKLineArea passes titleMode as FALSE with the panel's
// price range; RefreshTechTitles passes TRUE and a range of 0 to 0.
void CStockGraph::DrawKLineTech(CDC* dc, UINT id, CRect rect, BOOL titleMode, double min, double max) {
  CKData* kdata = &GetShownKData();
  CStProfile& profile = AfxGetProfile();
  CTechParameters& source = profile.GetTechParameters();
  switch (id) {
    case STT_MA:
      m_techParams.ma.AttachParameters(source.ma);
      DrawTechDaysLines(dc, rect, titleMode, min, max, id, &m_techParams.ma, kdata, m_techParams.ma.m_adwMADays);
      break;
    case STT_BBI:
      m_techParams.bbi.AttachParameters(source.bbi);
      DrawTechLine(dc, rect, titleMode, min, max, id, &m_techParams.bbi, kdata, GetTechLineColor(0), 1);
      break;
    case STT_BOLL: {
      m_techParams.boll.AttachParameters(source.boll);
      const COLORREF colours[] = {ProfileColour(20), ProfileColour(17), ProfileColour(18)};
      const CString names[] = {CString(u"MB"), CString(u"UP"), CString(u"DOWN")};
      DrawTechLines(dc, rect, titleMode, min, max, id, &m_techParams.boll, kdata, 3, colours, names);
      break;
    }
    case STT_PV:
      m_techParams.pv.AttachParameters(source.pv);
      DrawTechLine(dc, rect, titleMode, min, max, id, &m_techParams.pv, kdata, GetTechLineColor(0), 1);
      break;
    case STT_SAR:
      m_techParams.sar.AttachParameters(source.sar);
      DrawTechLine(dc, rect, titleMode, min, max, id, &m_techParams.sar, kdata, GetTechLineColor(0), 2);
      break;
    case STT_DJ:
      DrawTechDJ(dc, rect, titleMode, min, max);
      break;
    case STT_CW:
      DrawTechCW(dc, rect, titleMode, min, max);
      break;
    default:
      break;
  }
}

void CStockGraph::DrawTimeAxis(CDC* dc) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nFirst > m_nLast) return;
  const CRect axis(m_rcClient.left, m_rcChart.bottom, m_rcClient.right, m_rcClient.bottom);
  dc->FillSolidRect(&axis, kScaleBack);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(255, 255, 255));
  CFont* oldFont = SelectTitleFont(dc, 12);
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* oldPen = dc->SelectObject(&pen);
  const int y = m_rcClient.bottom - kTimeAxisMargin + 4;
  // Labels must start beyond this pixel, which keeps them apart: one at 40 that is 60 wide sets it
  // to 115. Bars that start no later get a short tick, or none at steps 1 and 2.
  int next = -1;
  int day = -1;
  CKData& kdata = GetShownKData();
  const bool dayForm = m_nKType >= CKData::ktypeDay;
  for (int i = m_nFirst; i <= m_nLast && i < kdata.GetSize(); ++i) {
    BarGeometry g;
    if (!GetBarRect(i, &g)) continue;
    CTrvTime moment;
    moment.FromStockTime(kdata.ElementAt(i).date, dayForm);
    CString label;
    // A new day is noted here and taken over once its label is drawn. If it were taken over at
    // once, a label that finds no room would count as shown, and the next one would lack the day.
    int noted = -1;
    if (dayForm) {
      if (i == 0) {
        label.Format(u"%04d-%02d-%02d", moment.GetYear(), moment.GetMonth(), moment.GetDay());
      } else {
        label.Format(u"%02d", moment.GetMonth());
      }
    } else if (i == 0) {
      label.Format(u"%02d-%02d %02d:%02d", moment.GetMonth(), moment.GetDay(), moment.GetHour(), moment.GetMinute());
      day = moment.GetDay();
    } else if (moment.GetDay() == day) {
      label.Format(u"%02d:%02d", moment.GetHour(), moment.GetMinute());
    } else {
      label.Format(u"%02d %02d:%02d", moment.GetDay(), moment.GetHour(), moment.GetMinute());
      noted = moment.GetDay();
    }
    if (g.slot.left > next) {
      dc->MoveTo(g.centre, m_rcChart.bottom);
      dc->LineTo(g.centre, m_rcChart.bottom + 7);
      dc->TextOut(g.slot.left, y, label);
      next = g.slot.left + GetTextSize(dc, label).cx + 15;
      if (noted != -1) day = noted;
    } else if (m_nStep > 2) {
      dc->MoveTo(g.centre, m_rcChart.bottom);
      dc->LineTo(g.centre, m_rcChart.bottom + 3);
    }
  }
  dc->SelectObject(oldPen);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CStockGraph::DrawSubPane(CDC* dc, int paneIndex) {
  const CRect& rect = m_rcPanes[paneIndex];
  CopyBackground(dc, rect);
  PaneTitleFont font(dc);
  const CRect scale = ScaleStripOf(rect);
  const char16_t* title = u"VOLUME";
  // Codes 1 to 6 follow the order of the pane menu in ShowContextMenu; any other shows the volume.
  switch (m_paneCodes[paneIndex]) {
    case 1:
      PrepareKData();
      DrawTechMACD(dc, rect, scale, FALSE, STT_MACD, nullptr);
      title = u"MACD";
      break;
    case 2:
      DrawSubChartById(dc, STT_PSY, rect, scale, FALSE);
      title = u"PSY";
      break;
    case 3:
      DrawSubChartById(dc, STT_NVI, rect, scale, FALSE);
      title = u"NVI";
      break;
    case 4:
      DrawSubChartById(dc, STT_PVI, rect, scale, FALSE);
      title = u"PVI";
      break;
    case 5:
      DrawSubChartById(dc, STT_MFI, rect, scale, FALSE);
      title = u"MFI";
      break;
    case 6:
      DrawSubChartById(dc, STT_MOBV, rect, scale, FALSE);
      title = u"MOBV";
      break;
    default:
      DrawTechVolume(dc, rect, scale, FALSE, 100);
      break;
  }
  // The title comes after the technique, so it lies on top of the lines.
  dc->SetTextColor(kPanelTitle);
  dc->TextOut(rect.left + 10, rect.top + 5, CString(title));
}

void CStockGraph::DrawVolumeStrip(CDC* dc) {
  CopyBackground(dc, m_rcVolume);
  DrawTechVolume(dc, m_rcVolume, ScaleStripOf(m_rcVolume), FALSE, 100);
  PaneTitleFont font(dc);
  dc->SetTextColor(kPanelTitle);
  dc->TextOut(m_rcVolume.left + 10, m_rcVolume.top + 5, LoadResText(12384));
}

// Draws straight on the host's window, without the memory DC, so the frame held there stays as it
// was. The panes are left out.
void CStockGraph::RedrawKPanels() {
  if (m_hHost == nullptr) return;
  CClientDC client(CWnd::FromHandle(m_hHost));
  if (!CalcVisibleRange()) return;
  DrawTimeAxis(&client);
  DrawKLineArea(&client);
  DrawVolumeStrip(&client);
}

void CStockGraph::DrawNoData(CDC* dc) {
  CString text;
  text.Format(u"%s(%s)%s", m_stock.GetStockInfo().GetStockName(), m_stock.GetStockCode(),
              static_cast<LPCWSTR>(AfxGetKTypeString(m_nKType)));
  text += LoadResText(12312);
  CFont* old = SelectTitleFont(dc, 14);
  DrawTimeAxis(dc);
  // The background covers the chart before the text goes on it, so nothing of an earlier frame
  // stays behind.
  CopyBackground(dc, m_rcChart);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(ProfileColour(24));
  dc->TextOut(m_rcClient.left + 20, m_rcClient.top + 20, text);
  if (old != nullptr) dc->SelectObject(old);
}

// MoveCursorTo calls this between erasing and redrawing the selection lines, so the titles are not
// painted over lines that a later XOR has to erase.
void CStockGraph::RefreshTechTitles() {
  if (m_hHost == nullptr) return;
  CClientDC client(CWnd::FromHandle(m_hHost));
  CTrvDWordArray& klineTechs = AfxGetProfile().GetGraphTechsKLine();
  if (klineTechs.GetSize() > 0) {
    CRect raised = m_rcMain;
    raised.top -= kTitleHeight;
    DrawKLineTech(&client, klineTechs[0], raised, TRUE, 0, 0);
  }
  CTrvDWordArray& shown = AfxGetProfile().GetGraphTechsShow();
  // The strips are built at another time than the list in the profile changes, so both sizes bound
  // the loop.
  for (size_t i = 0; i < m_titleStrips.size() && static_cast<int>(i) < shown.GetSize(); ++i) {
    const UINT id = shown[static_cast<int>(i)];
    if (id == STT_MIKE) DrawTechById(&client, id, m_titleStrips[i].first, m_titleStrips[i].second, FALSE);
    DrawTechById(&client, id, m_titleStrips[i].first, m_titleStrips[i].second, TRUE);
  }
}

void CStockGraph::DrawTechById(CDC* dc, UINT id, CRect rect, CRect scaleRect, BOOL titleMode) {
  if (!titleMode) {
    dc->FillSolidRect(&rect, ProfileColour(15));
    dc->FillSolidRect(CRect(m_rcClient.left, rect.top, rect.left - 1, rect.bottom), ProfileColour(15));
    CBrush frame(ProfileColour(16));
    dc->FrameRect(&rect, &frame);
    const int row = static_cast<int>(0.7 * m_rcChart.Height());
    dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &m_bkDC, rect.left, row, SRCCOPY);
  }
  // Built-in ids go one way, user ids from 10000 up to their present number the other; an id in
  // neither group draws no technique.
  if (id >= STT_MACD && id <= STT_DPER) {
    DrawSubChartById(dc, id, rect, scaleRect, titleMode);
  } else if (id >= 10000 && id <= 9999 + CTechUser::GetTechUserCount()) {
    DrawTechUser(id, dc, rect, scaleRect, titleMode);
  }
}
