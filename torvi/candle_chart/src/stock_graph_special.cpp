// The indicators with a drawing of their own kind: MACD and VMACD, VOLUME, HSL, CV, MIKE,
// the market index bars (DJ), the chip distribution (CW) and the plug-in's techniques.
#include <algorithm>

#include "line_runs.h"
#include "price_text.h"
#include "stock_graph.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"

using namespace candle_chart;

namespace {

constexpr COLORREF kVolumeBar = RGB(133, 133, 133);

// Makes a solid pen and selects it for its scope.
class ScopedPen {
 public:
  // The raw handle is taken once, so the dc must stay attached for the whole scope. The pen it
  // replaces is kept in old_ for the destructor.
  ScopedPen(CDC* dc, int width, COLORREF colour) : dc_(dc->GetSafeHdc()), pen_(::CreatePen(PS_SOLID, width, colour)) {
    old_ = ::SelectObject(dc_, pen_);
  }
  // The former pen goes back first, because a GDI pen must not be deleted while it is still
  // selected into a device context.
  ~ScopedPen() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(pen_);
  }
  // A copy would restore and delete the same pen a second time, so copying is ruled out.
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
};

// Both ends count as inside. Screen y grows downwards, so top is the smaller number.
bool Inside(int y, int top, int bottom) { return y >= top && y <= bottom; }

}  // namespace

// With a null tech the graph's own MACD is drawn under STT_MACD. A caller's tech keeps its own id
// for the title, but it must really be a CMACD, since the cast below is unchecked.
void CStockGraph::DrawTechMACD(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode, UINT id, CTechnique* tech) {
  m_techParams.macd.AttachParameters(AfxGetProfile().GetTechParameters().macd);
  if (tech == nullptr) {
    tech = &m_techParams.macd;
    id = STT_MACD;
  }
  // A negative or reversed bar range means there is nothing to show, and it must be caught before
  // the indexes reach any calculation.
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  double min = 0, max = 0;
  if (!tech->GetMinMaxInfo(m_nFirst, m_nLast, &min, &max)) return;
  if (!DrawTechGrid(dc, rect.left, rect.top, rect.right, rect.bottom, kTitleHeight, 5)) return;
  if (!DrawTechScale(dc, scaleRect, kTitleHeight, tech->GetAxisLine(), min, max, FALSE, TRUE, tech->GetDotCount())) {
    return;
  }
  auto* macd = static_cast<CMACD*>(tech);
  if (titleMode) {
    DrawTitleText(dc, rect.left + 5, rect.top + 1, CString(AfxGetSTTShortName(id)), TA_LEFT | TA_TOP, 14,
                  ProfileColour(15), ProfileColour(24));
    // The title shows the selected bar, or the last one when none is selected. Its values are
    // separate from those of the plot loop, which carry state from bar to bar. If they can't be
    // had, the whole drawing ends here, plot included.
    double e1 = 0, e2 = 0, dif = 0, dea = 0;
    const int bar = SelectedOrLast();
    if (bar < 0 || !tech->Calculate(&e1, &e2, &dif, &dea, bar, FALSE)) return;
    // Below a width of 300 the values are left out and just the short name stays.
    if (rect.right >= rect.left + 300) {
      CFont* previous = SelectTitleFont(dc, 13);
      dc->SetBkColor(ProfileColour(15));
      CString text;
      text.Format(u"EMA(%d) EMA(%d) DIF %.2f ", macd->m_nEMA1Days, macd->m_nEMA2Days, dif);
      dc->SetTextColor(ProfileColour(26));
      dc->TextOut(rect.left + kValueLabelOffset, rect.top + 1, text);
      text.Format(u"DEA(%d) %.2f", macd->m_nDIFDays, dea);
      dc->SetTextColor(ProfileColour(27));
      // This label starts two slots along, because the first text holds both EMA day counts and
      // DIF.
      dc->TextOut(rect.left + kValueLabelOffset + 2 * kValueSlotWidth, rect.top + 1, text);
      if (previous != nullptr) dc->SelectObject(previous);
    }
  }
  // A flat range gives no scale to map values with. Grid, scale and title are already on screen by
  // now; just the plot is skipped.
  if (max - min < 1e-8) return;
  const int plotTop = rect.top + kTitleHeight;
  LineRuns rising, falling, difLine, deaLine;
  bool started = false;
  int prevDif = 0, prevDea = 0;
  // These live outside the loop because each later call passes TRUE and hands the previous bar's
  // results back in through the same variables.
  double e1 = 0, e2 = 0, dif = 0, dea = 0;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    BarGeometry g;
    if (!GetBarRect(i, &g) || !tech->Calculate(&e1, &e2, &dif, &dea, i, started ? TRUE : FALSE)) continue;
    const int yDif = ValueY(rect, dif, min, max, FALSE);
    const int yDea = ValueY(rect, dea, min, max, FALSE);
    const int yZero = ValueY(rect, 0, min, max, FALSE);
    // The histogram bar is twice the gap between the lines: DIF 0.30 and DEA 0.10 give 0.40. It
    // runs from the zero line, upwards in the rising group when the gap is positive, otherwise in
    // the falling group.
    const int yBar = ValueY(rect, 2 * (dif - dea), min, max, FALSE);
    // The first bar that can be calculated just supplies the starting points, so it gets neither a
    // line segment nor a histogram bar.
    if (!started) {
      started = true;
      prevDif = yDif;
      prevDea = yDea;
      continue;
    }
    (dif - dea > 0 ? rising : falling).Add(POINT{g.centre, yZero}, POINT{g.centre, yBar});
    // One end outside the plot area drops the segment of both lines at this bar. The histogram bar
    // was added before this test and does not depend on it.
    if (Inside(prevDif, plotTop, rect.bottom) && Inside(yDif, plotTop, rect.bottom) &&
        Inside(prevDea, plotTop, rect.bottom) && Inside(yDea, plotTop, rect.bottom)) {
      difLine.Add(POINT{g.centre - m_nStep, prevDif}, POINT{g.centre, yDif});
      deaLine.Add(POINT{g.centre - m_nStep, prevDea}, POINT{g.centre, yDea});
      prevDif = yDif;
      prevDea = yDea;
    }
  }
  const HDC hdc = dc->GetSafeHdc();
  // Segments were gathered by colour, so each colour is stroked once. The order matters: DIF and
  // DEA come last and lie over the histogram.
  rising.Stroke(hdc, ProfileColour(17));
  falling.Stroke(hdc, ProfileColour(18));
  difLine.Stroke(hdc, ProfileColour(26));
  deaLine.Stroke(hdc, ProfileColour(27));
}

// The averages of a day list as lines, one pass a day count; `bars` draws the bar of entry 0.
template <class Average, class Bar>
static void DrawAverages(CStockGraph& graph, CDC* dc, const CRect& rect, int first, int last, int step, double min,
                         double max, const CTrvDWordArray& days, Average average, Bar bar) {
  const int plotTop = rect.top + CStockGraph::kTitleHeight;
  // The index k also picks the line colour, so the order of the day list decides which average has
  // which colour. An empty list runs no pass and therefore draws no bars either.
  for (int k = 0; k < days.GetSize(); ++k) {
    LineRuns runs;
    bool started = false;
    int prev = 0;
    double v = 0;
    for (int i = first; i <= last; ++i) {
      CStockGraph::BarGeometry g;
      if (!graph.GetBarRect(i, &g)) continue;
      // Bars are drawn in the first pass alone, before any line is stroked, so the averages lie on
      // top. The call comes before the average is tried, so bars too early for an average still
      // appear.
      if (k == 0) bar(i, g);
      if (!average(&v, i, static_cast<int>(days[k]), started ? TRUE : FALSE)) continue;
      // The range maps onto the area below the title, with min at the bottom. For plotTop 100,
      // bottom 200 and a range of 50 to 150, the value 75 lands on 175. Callers must rule out max
      // equal to min first, as this divides by the difference.
      const int y = static_cast<int>(rect.bottom - (rect.bottom - plotTop) * (v - min) / (max - min));
      if (!started) {
        started = true;
        prev = y;
        continue;
      }
      if (!Inside(prev, plotTop, rect.bottom) || !Inside(y, plotTop, rect.bottom)) continue;
      runs.Add(POINT{g.centre - step, prev}, POINT{g.centre, y});
      prev = y;
    }
    runs.Stroke(dc->GetSafeHdc(), CStockGraph::GetTechLineColor(k));
  }
}

// Title and plot are separate calls here: title mode writes the labels and returns, while the
// grid, scale, bars and averages come with it off.
void CStockGraph::DrawTechVolume(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode, int ticksPerPoint) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  CVOLUME& volume = m_techParams.volume;
  volume.AttachParameters(AfxGetProfile().GetTechParameters().volume);
  // This is a reference into the volume technique, so it has to be read after the parameters are
  // attached.
  const CTrvDWordArray& days = volume.m_adwMADays;
  if (titleMode) {
    CFont* previous = BeginTitle(dc, rect, CString(AfxGetSTTShortName(STT_VOLUME)), FALSE);
    DrawDayLabels(dc, rect, volume, days, u"MV", 0, 0, 0);
    if (previous != nullptr) dc->SelectObject(previous);
    return;
  }
  double min = 0, max = 0;
  if (!volume.GetMinMaxInfo(m_nFirst, m_nLast, &min, &max)) return;
  if (!DrawTechGrid(dc, rect.left, rect.top, rect.right, rect.bottom, kTitleHeight, 3)) return;
  if (!DrawPriceScale(dc, scaleRect.left, scaleRect.top, scaleRect.right, scaleRect.bottom, kTitleHeight, 3, min, max,
                      FALSE, TRUE, 0, ticksPerPoint, TRUE)) {
    return;
  }
  // DrawAverages divides by max - min, so a flat range must stop here.
  if (max - min < 1e-8) return;
  CKData& kdata = GetShownKData();
  DrawAverages(
      *this, dc, rect, m_nFirst, m_nLast, m_nStep, min, max, days,
      [&](double* v, int i, int n, BOOL useLast) { return volume.Calculate(v, i, n, useLast); },
      [&](int i, const BarGeometry& g) {
        const int y = ValueY(rect, kdata.ElementAt(i).volume, min, max, FALSE);
        dc->FillSolidRect(CRect(g.bodyLeft, y, g.bodyRight, rect.bottom - 1), kVolumeBar);
      });
}

// Unlike the volume drawing, title mode adds the labels and then goes on to the plot.
void CStockGraph::DrawTechHSL(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  CTechParameters& source = AfxGetProfile().GetTechParameters();
  CHSL& hsl = m_techParams.hsl;
  hsl.AttachParameters(source.hsl);
  // The stock information is set on each draw, before PrepareSubChart is handed the technique, so
  // the figures belong to the stock now shown.
  hsl.m_stockinfo = m_stock.GetStockInfo();
  // The averages use the day list of the volume technique. Attaching its parameters here keeps
  // that list current even if the volume chart itself is not drawn.
  m_techParams.volume.AttachParameters(source.volume);
  const CTrvDWordArray& days = m_techParams.volume.m_adwMADays;
  double min = 0, max = 0;
  if (!PrepareSubChart(dc, hsl, rect, scaleRect, 5, 2, &min, &max)) return;
  if (titleMode) {
    CFont* previous = BeginTitle(dc, rect, CString(AfxGetSTTName(STT_HSL)), FALSE);
    DrawDayLabels(dc, rect, hsl, days, u"MV", 2, 12, 10);
    if (previous != nullptr) dc->SelectObject(previous);
  }
  if (max - min < 1e-8) return;
  CKData& kdata = GetShownKData();
  DrawAverages(
      *this, dc, rect, m_nFirst, m_nLast, m_nStep, min, max, days,
      [&](double* v, int i, int n, BOOL useLast) { return hsl.Calculate(v, i, n, useLast); },
      [&](int i, const BarGeometry& g) {
        // The bar needs the day's own figure, not an average. It has its own variable so that the
        // running value of the average loop is left alone.
        double v = 0;
        if (!hsl.Calculate(&v, i, FALSE)) return;
        const kdata_t& k = kdata.ElementAt(i);
        const bool falling = k.open > k.close;
        // A projected date takes colour 21 whichever way the bar goes. Otherwise 19 marks a fall
        // and 17 the rest, and an open equal to the close does not count as a fall.
        const COLORREF colour = ProfileColour(IsProjected(k.date) ? 21 : (falling ? 19 : 17));
        const CRect box(g.bodyLeft, ValueY(rect, v, min, max, FALSE), g.bodyRight, rect.bottom - 1);
        // Falling bars are filled and the others are outlines, so a projected bar still shows its
        // direction although its colour does not.
        if (falling) {
          dc->FillSolidRect(&box, colour);
        } else {
          CBrush frame(colour);
          dc->FrameRect(&box, &frame);
        }
      });
}

void CStockGraph::DrawTechCV(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  CCV& cv = m_techParams.cv;
  cv.AttachParameters(AfxGetProfile().GetTechParameters().cv);
  double min = 0, max = 0;
  if (!PrepareSubChart(dc, cv, rect, scaleRect, 5, 0, &min, &max)) return;
  if (titleMode) {
    const CString name(AfxGetSTTShortName(STT_CV));
    DrawTitleText(dc, rect.left + 5, rect.top + 1, name, TA_LEFT | TA_TOP, 14, ProfileColour(15), ProfileColour(24));
    double v = 0;
    const int bar = SelectedOrLast();
    // Without room for one value slot, or without a value, just the name is shown and the plot
    // still follows.
    if (bar >= 0 && cv.Calculate(&v, bar, FALSE) && rect.left + kValueLabelOffset + kValueSlotWidth < rect.right) {
      CFont* previous = SelectTitleFont(dc, 13);
      dc->SetBkColor(ProfileColour(15));
      CString label;
      label.Format(u"%s  %.2f", name.GetString(), v);
      dc->SetTextColor(ProfileColour(26));
      dc->TextOut(rect.left + kValueLabelOffset, rect.top + 1, label);
      if (previous != nullptr) dc->SelectObject(previous);
    }
  }
  if (max - min < 1e-8) return;
  const int plotTop = rect.top + kTitleHeight;
  // The zero level is the same for all bars, so it is worked out once as the foot of each stick.
  const int y0 = ValueY(rect, 0, min, max, FALSE);
  LineRuns positive, negative;
  bool started = false;
  double v = 0;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    BarGeometry g;
    if (!GetBarRect(i, &g) || !cv.Calculate(&v, i, started ? TRUE : FALSE)) continue;
    // The first calculated bar just starts the series, so that later calls can build on its value;
    // it gets no stick.
    if (!started) {
      started = true;
      continue;
    }
    const int y = ValueY(rect, v, min, max, FALSE);
    // A smaller y is higher on screen, so with y0 at 150 a stick ending at 120 goes to the
    // positive group. A value exactly on the zero level falls into the negative one.
    if (Inside(y, plotTop, rect.bottom)) (y < y0 ? positive : negative).Add(POINT{g.centre, y0}, POINT{g.centre, y});
  }
  positive.Stroke(dc->GetSafeHdc(), ProfileColour(17));
  negative.Stroke(dc->GetSafeHdc(), ProfileColour(18));
}

// This draws a table of text instead of lines: six levels for one bar, in a grid of cells. The
// scale rectangle is therefore unnamed and unused.
void CStockGraph::DrawTechMIKE(CDC* dc, CRect rect, CRect, BOOL titleMode) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  CMIKE& mike = m_techParams.mike;
  mike.AttachParameters(AfxGetProfile().GetTechParameters().mike);
  if (titleMode) {
    DrawTitleText(dc, rect.left + 5, rect.top + 1, CString(AfxGetSTTShortName(STT_MIKE)), TA_LEFT | TA_TOP, 14,
                  ProfileColour(15), ProfileColour(24));
  }
  CKData& kdata = GetShownKData();
  const int bar = SelectedOrLast();
  // The bar must lie within the data, because its close is read further down.
  if (bar < 0 || bar >= kdata.GetSize()) return;
  CFont* previous = SelectTitleFont(dc, 13);
  dc->SetBkColor(ProfileColour(15));
  double levels[6] = {};
  // The title font is already selected, so this early return has to put the former font back, as
  // the normal end does.
  if (!mike.CalculateMIKE(&levels[0], &levels[1], &levels[2], &levels[3], &levels[4], &levels[5], bar)) {
    if (previous != nullptr) dc->SelectObject(previous);
    return;
  }
  // Cells take a sixth of the width and a fifth of the height, but at least 35 by 18 to keep the
  // text readable. A width of 300 gives 50; a width of 120 would give 20 and is raised to 35, so
  // the right-hand columns are cut off.
  int w = rect.Width() / 6;
  if (w <= 35) w = 35;
  int h = rect.Height() / 5;
  if (h <= 18) h = 18;
  auto cell = [&](int c, int r) {
    // The extra pixel makes neighbours share a border: with w at 50 and left at 0, column 1 spans
    // 50 to 101 and column 2 starts at 100.
    CRect box(rect.left + c * w, rect.top + r * h, rect.left + (c + 1) * w + 1, rect.top + (r + 1) * h + 1);
    box.IntersectRect(&box, &rect);
    return box;
  };
  CBrush frame(ProfileColour(16));
  auto draw = [&](const CRect& box, const CString& text, COLORREF colour) {
    // A cell wholly outside the pane comes back empty from the intersection and is skipped.
    if (box.IsRectEmpty()) return;
    dc->FrameRect(&box, &frame);
    dc->SetTextColor(colour);
    dc->SetBkColor(ProfileColour(15));
    CRect inside = box;
    dc->DrawText(text, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  };
  // String resource ids for the heading row, in column order from column 1.
  static constexpr UINT kCaptions[] = {12314, 12316, 12317, 12319};
  for (int c = 1; c <= 4; ++c) draw(cell(c, 1), LoadResText(kCaptions[c - 1]), ProfileColour(24));
  draw(cell(1, 2), LoadResText(12321), ProfileColour(24));
  draw(cell(1, 3), LoadResText(12323), ProfileColour(24));
  const double close = kdata.ElementAt(bar).close;
  for (int l = 0; l < 6; ++l) {
    CString text;
    text.Format(u"%.2f", levels[l]);
    // Three levels go in each row, beginning at column 2 because column 1 holds the row names:
    // level 4 lands in column 3 of row 3. A level above the bar's close takes colour 17, and one
    // equal to it or below takes 18.
    draw(cell(2 + l % 3, 2 + l / 3), text, ProfileColour(levels[l] > close ? 17 : 18));
  }
  if (previous != nullptr) dc->SelectObject(previous);
}

// The two unnamed values are ignored, since the index bars are scaled by the index's own range.
void CStockGraph::DrawTechDJ(CDC* dc, CRect rect, BOOL titleMode, double, double) {
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  CDJ& dj = m_techParams.dj;
  dj.AttachParameters(AfxGetProfile().GetTechParameters().dj);
  CStockInfo& info = m_stock.GetStockInfo();
  if (titleMode) {
    CString text(AfxGetSTTShortName(STT_DJ));
    text += u"    ";
    if (info.IsShangHai()) {
      text += static_cast<LPCWSTR>(dj.m_strCodeSha);
    } else if (info.IsShenZhen()) {
      text += static_cast<LPCWSTR>(dj.m_strCodeSzn);
    }
    DrawTitleText(dc, rect.left + 5, rect.top + 1, text, TA_LEFT | TA_TOP, 14, ProfileColour(15), ProfileColour(24));
    return;
  }
  // Invalid parameters are replaced before PrepareStockData is called on them.
  if (!dj.IsValidParameters()) dj.SetDefaultParameters();
  CStProfile& profile = AfxGetProfile();
  if (!dj.PrepareStockData(&AfxGetDB(), m_stock.GetStockCode(), m_nKType, m_nKFormat, m_nMainDataType,
                           profile.GetAutoResumeDRBegin(), profile.GetAutoResumeDRLimit())) {
    return;
  }
  // The index stocks are static members of CDJ, shared by all graphs, and are read after
  // PrepareStockData has succeeded. A stock of neither exchange has no index to draw.
  CStock* index = info.IsShangHai() ? &CDJ::m_stockSha : (info.IsShenZhen() ? &CDJ::m_stockSzn : nullptr);
  if (index == nullptr) return;
  CKData& indexData = index->GetKData(m_nKType);
  CKData& kdata = GetShownKData();
  const int j1 = indexData.GetIndexByDate(kdata.GetDate(m_nFirst));
  int j2 = indexData.GetIndexByDate(kdata.GetDate(m_nLast));
  // If the last shown date isn't found, the range runs to the end of the index data. For empty
  // data this gives -1, which the check below rejects.
  if (j2 < 0) j2 = indexData.GetSize() - 1;
  CKLine kline(&indexData);
  double lo = 0, hi = 0;
  // A first position of -1 is taken as the start of the index data, while anything lower ends the
  // drawing. With 500 index bars and -1 for both dates, the range becomes 0 to 499.
  if (j1 < -1 || j2 < 0 || !kline.GetMinMaxInfo(j1 == -1 ? 0 : j1, j2, &lo, &hi)) return;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    // Bars are paired by date, not by position, as the two series may differ in their days. A date
    // the index lacks leaves a gap.
    const int j = indexData.GetIndexByDate(kdata.GetDate(i));
    if (j >= 0) DrawKBar(dc, i, j, indexData, lo, hi, TRUE);
  }
}

// The price range comes from the caller, so that the price levels line up with the chart that
// range belongs to. Title mode has nothing to draw.
void CStockGraph::DrawTechCW(CDC* dc, CRect rect, BOOL titleMode, double min, double max) {
  if (titleMode || m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst || max - min < 1e-8) return;
  CCW& cw = m_techParams.cw;
  cw.AttachParameters(AfxGetProfile().GetTechParameters().cw);
  CTrvDWordArray prices, volumes;
  double lowest = 0, highest = 0;
  if (!cw.CalculatePastCW(-1, 0, m_stock.GetStockInfo(), (max - min) * 0.003, prices, volumes, &lowest, &highest,
                          nullptr, nullptr) ||
      lowest < 0 || highest < 1e-8) {
    return;
  }
  // Created after the last early return; it stays selected for all the lines below and is undone
  // when the method ends.
  ScopedPen pen(dc, 3, ProfileColour(22));
  const int top = rect.top + kTitleHeight;
  for (int i = 0; i < prices.GetSize() && i < volumes.GetSize(); ++i) {
    // Prices are held as whole thousandths: 12340 stands for 12.34.
    const double p = prices[i] * 0.001;
    const int y = static_cast<int>(rect.bottom - (p - min) * (rect.bottom - top) / (max - min));
    // The strict margins keep the three-pixel line clear of the title area and the bottom edge.
    if (!(top + 1 < y && y < rect.bottom - 2)) continue;
    // Lines grow leftwards from the right edge, and a volume equal to highest takes a third of the
    // width. In a pane 600 wide with highest at 50, a volume of 25 gives 100 pixels. The earlier
    // check on highest rules out a division by zero.
    dc->MoveTo(static_cast<int>(rect.right - volumes[i] * rect.Width() / (3 * highest)), y);
    dc->LineTo(rect.right - 1, y);
  }
}

void CStockGraph::DrawTechUser(UINT id, CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode) {
  CTechUser* chosen = nullptr;
  // The loop runs on after a match, so the last entry with this id decides. New entries are
  // appended, which makes that the newest one.
  for (CTechUser* tech : m_userTechs) {
    if (tech->GetTechUserID() != id) continue;
    // An entry counts only if its data has the bar period now shown; otherwise a new one is made
    // below.
    chosen = (tech->GetKData() != nullptr && tech->GetKData()->GetKType() == m_nKType) ? tech : nullptr;
  }
  if (chosen == nullptr) {
    chosen = new CTechUser(&GetShownKData());
    chosen->SetTechUserID(static_cast<int>(id));
    chosen->SetStock(&m_stock);
    // The list keeps the pointer beyond this call, so the next draw with the same id and period
    // finds this object again.
    m_userTechs.push_back(chosen);
  }
  double min = 0, max = 0;
  if (!PrepareSubChart(dc, *chosen, rect, scaleRect, 5, 0, &min, &max)) return;
  const UINT n = chosen->GetLineCount();
  CKData* kdata = &GetShownKData();
  // One line takes the single-line drawing. Two to five match the size of the arrays below; any
  // other count leaves the prepared chart without lines.
  if (n == 1) {
    DrawTechLine(dc, rect, titleMode, min, max, id, chosen, kdata, ProfileColour(26), 1);
  } else if (n >= 2 && n <= 5) {
    COLORREF colours[5];
    CString names[5];
    for (UINT k = 0; k < n; ++k) {
      colours[k] = ProfileColour(26 + static_cast<int>(k));
      // Line names are numbered from 1 while k starts at 0, so colour 26 goes with name 1.
      names[k] = static_cast<LPCWSTR>(chosen->GetLineName(static_cast<int>(k + 1)));
    }
    DrawTechLines(dc, rect, titleMode, min, max, id, chosen, kdata, static_cast<int>(n), colours, names);
  }
}
