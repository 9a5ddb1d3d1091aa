// Indicator drawing shared by the techniques: the grid, the value scale, the titles, the
// value-to-pixel mapping, the line drawers, and the routine of each technique id.
#include <cmath>

#include "line_runs.h"
#include "price_text.h"
#include "stock_graph.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

using namespace candle_chart;

namespace {

// A technique id picks a row of a constant table, and the row's drawer sends the call either to a
// routine of its own or down a shared path: parameters are attached, the value range of the
// visible bars is found, grid and scale are painted, and then the lines or the title are drawn.
// The same line functions serve both modes, the title showing the values of one bar and the plot
// walking the bars from m_nFirst to m_nLast. That walk must go upwards, since each bar after the
// first is computed from the one before. Grid, scale and lines share one title height and one
// range, which keeps them aligned.
constexpr COLORREF kGrid = RGB(128, 128, 128);

// What a sub-chart routine of a built-in technique draws.
enum class Drawer { kLine, kLines, kDaysLines, kMACD, kMIKE, kVolume, kCV, kHSL };

// One row of the table. On the shared path, grid is both the number of dashed lines and the number
// of scale steps, and lines says how many entries of names and colours are filled, five at most.
struct SubChart {
  UINT id;
  Drawer drawer;
  int grid;
  int decimals;
  int lines;
  const char* names[5];
  // Indexes for ProfileColour rather than colour values, resolved at each drawing.
  int colours[5];
};

// Ids 8 to 53 in order.
constexpr SubChart kSubCharts[] = {
    {STT_MACD, Drawer::kMACD, 5, 2, 0, {}, {}},
    {STT_MIKE, Drawer::kMIKE, 0, 0, 0, {}, {}},
    {STT_PSY, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_VOLUME, Drawer::kVolume, 3, 0, 0, {}, {}},
    {STT_NVI, Drawer::kLines, 5, 0, 2, {"NVI", "MA"}, {26, 27}},
    {STT_PVI, Drawer::kLines, 5, 0, 2, {"PVI", "MA"}, {26, 27}},
    {STT_VR, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_VROC, Drawer::kLines, 5, 0, 2, {"VROC", "MA"}, {26, 27}},
    {STT_OBV, Drawer::kLine, 3, 0, 1, {}, {26}},
    {STT_MOBV, Drawer::kLines, 3, 0, 3, {"SHT", "MED", "LNG"}, {26, 27, 28}},
    {STT_MFI, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_VMACD, Drawer::kMACD, 5, 2, 0, {}, {}},
    {STT_WVAD, Drawer::kLine, 3, 0, 1, {}, {26}},
    {STT_EMV, Drawer::kLines, 5, 2, 2, {"EMV", "MA"}, {26, 27}},
    {STT_VRSI, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_NVRSI, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_AD, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_CI, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_KDJ, Drawer::kLines, 5, 0, 3, {"K", "D", "J"}, {26, 27, 28}},
    {STT_R, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_RSI, Drawer::kDaysLines, 5, 0, 0, {}, {}},
    {STT_BIAS, Drawer::kLine, 5, 2, 1, {}, {26}},
    {STT_MTM, Drawer::kLines, 5, 0, 2, {"MTM", "MA"}, {26, 27}},
    {STT_DMI, Drawer::kLines, 5, 0, 4, {"+DI", "-DI", "ADX", "ADXR"}, {26, 27, 28, 29}},
    {STT_ROC, Drawer::kLines, 5, 0, 2, {"ROC", "MA"}, {26, 27}},
    {STT_CCI, Drawer::kLines, 5, 0, 2, {"CCI", "MA"}, {26, 27}},
    {STT_CV, Drawer::kCV, 5, 0, 0, {}, {}},
    {STT_ARBR, Drawer::kLines, 5, 0, 2, {"AR", "BR"}, {26, 27}},
    {STT_CR, Drawer::kLines, 5, 0, 5, {"CR", "A", "B", "C", "D"}, {26, 27, 28, 29, 30}},
    {STT_OSC, Drawer::kLines, 5, 2, 2, {"OSC", "MA"}, {26, 27}},
    {STT_UOS, Drawer::kLines, 5, 2, 2, {"UOS", "MA"}, {26, 27}},
    {STT_MAOSC, Drawer::kLines, 5, 2, 2, {"MAOSC", "MA"}, {26, 27}},
    {STT_36BIAS, Drawer::kLine, 5, 2, 1, {}, {26}},
    {STT_DPO, Drawer::kLines, 5, 2, 2, {"DPO", "MA"}, {26, 27}},
    {STT_KST, Drawer::kLines, 5, 2, 2, {"KST", "MA"}, {26, 27}},
    {STT_REI, Drawer::kLine, 5, 2, 1, {}, {26}},
    {STT_DMKI, Drawer::kLine, 5, 2, 1, {}, {26}},
    {STT_PCNT, Drawer::kLines, 5, 2, 2, {"PCNT", "MA"}, {26, 27}},
    {STT_HLC, Drawer::kLines, 5, 2, 2, {"HLC", "MA"}, {26, 27}},
    {STT_CDP, Drawer::kLines, 5, 2, 4, {"AH", "NH", "AL", "NL"}, {26, 27, 28, 29}},
    {STT_ASI, Drawer::kLine, 5, 0, 1, {}, {26}},
    {STT_ATR, Drawer::kLine, 5, 2, 1, {}, {26}},
    {STT_CYO, Drawer::kLines, 5, 0, 2, {"CYO", "MA"}, {26, 27}},
    {STT_DCYO, Drawer::kLines, 5, 0, 2, {"DCYO", "MA"}, {26, 27}},
    {STT_HSL, Drawer::kHSL, 5, 2, 0, {}, {}},
    {STT_DPER, Drawer::kLines, 5, 0, 2, {"DPER", "MA"}, {26, 27}},
};
// Rows are found by id - STT_MACD, so the table needs one row for each id without gaps: ids 8 to
// 53 make 46 rows. The check covers the count only; the order has to be kept by hand.
static_assert(sizeof(kSubCharts) / sizeof(kSubCharts[0]) == STT_DPER - STT_MACD + 1);

// Calculate with n outputs.
BOOL CalculateN(CTechnique* tech, int n, double* v, int index, BOOL useLast) {
  // The count picks the overload, and v must have room for n values. When useLast is set, v also
  // goes in holding the previous bar's values, so the caller must keep the same array between
  // calls.
  switch (n) {
    case 1:
      return tech->Calculate(&v[0], index, useLast);
    case 2:
      return tech->Calculate(&v[0], &v[1], index, useLast);
    case 3:
      return tech->Calculate(&v[0], &v[1], &v[2], index, useLast);
    case 4:
      return tech->Calculate(&v[0], &v[1], &v[2], &v[3], index, useLast);
    case 5:
      return tech->Calculate(&v[0], &v[1], &v[2], &v[3], &v[4], index, useLast);
    default:
      return FALSE;
  }
}

}  // namespace

// The colours repeat after six lines: k = 5 gives index 31 and k = 6 is back at 26. k must not be
// negative.
COLORREF CStockGraph::GetTechLineColor(int k) { return ProfileColour(26 + (k % 6)); }

// The qualifier is needed: without it the name would find this member and the call would never
// end.
CFont* CStockGraph::SelectTitleFont(CDC* dc, int height) { return candle_chart::SelectTitleFont(dc, height); }

// Maps min to rect.bottom and max to the top of the plot, or two pixels below that with margin.
// With bottom at 200, a plot 100 pixels high, margin set and a range of 0 to 50, the value 25
// gives 200 - 98 * 0.5 = 151. max must differ from min; the line drawers return early on a range
// under 1e-8 for this reason.
int CStockGraph::ValueY(const CRect& rect, double v, double min, double max, BOOL margin) {
  const double span = rect.bottom - kTitleHeight - rect.top - (margin ? 2 : 0);
  return static_cast<int>(rect.bottom - span * (v - min) / (max - min));
}

// A cursor of -1 means no bar is selected. With no data the result is -1 too, so callers test for
// bar >= 0 before calculating.
int CStockGraph::SelectedOrLast() { return m_nCursor != -1 ? m_nCursor : GetShownKData().GetSize() - 1; }

// FALSE means the title leaves no room for a plot. A count of zero is no failure: it draws nothing
// and returns TRUE.
BOOL CStockGraph::DrawTechGrid(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count) {
  const int h = bottom - top;
  if (titleHeight >= h) return FALSE;
  const int plot = h - titleHeight;
  if (count <= 0 || plot <= 0) return TRUE;
  CPen pen(PS_DASH, 1, kGrid);
  CPen* old = dc->SelectObject(&pen);
  for (int k = 0; k < count; ++k) {
    // Multiplying before dividing keeps the rounding from adding up: with a plot of 103 and five
    // lines, k = 4 lies 82 pixels down, not 4 * 20 = 80. The first line runs just under the title,
    // and the bottom edge gets none.
    const int y = top + titleHeight + (k * plot) / count;
    dc->MoveTo(left, y);
    dc->LineTo(right, y);
  }
  // The pen has to leave the device context before its destructor deletes it at the end of this
  // function.
  dc->SelectObject(old);
  return TRUE;
}

// Writes up to count + 1 evenly spaced values, min at the bottom and max just under the title. It
// returns FALSE for a count of zero, unlike DrawTechGrid, and by then the background is already
// painted.
BOOL CStockGraph::DrawTechScale(CDC* dc, CRect rect, int titleHeight, int count, double min, double max, BOOL showMin,
                                BOOL showMax, int decimals) {
  if (titleHeight >= rect.Height()) return FALSE;
  dc->FillSolidRect(&rect, kScaleBack);
  CFont* previous = dc->GetCurrentFont();
  SelectTitleFont(dc, 14);
  dc->SetBkMode(TRANSPARENT);
  const int y0 = rect.top + titleHeight;
  const int plot = rect.bottom - y0;
  if (plot <= 0 || count <= 0) {
    dc->SelectObject(previous);
    return FALSE;
  }
  decimals = ClampDecimals(decimals);
  dc->SetTextColor(RGB(255, 255, 255));
  for (int i = 0; i <= count; ++i) {
    // The two end labels are optional; PrepareSubChart leaves out the lowest one, which would
    // straddle the bottom edge.
    if ((i == 0 && !showMin) || (i == count && !showMax)) continue;
    double v = (max - min) * i / count + min;
    // Keeps a tiny negative value from being printed with a minus sign before zeros. With two
    // decimals the limit is -0.006, so -0.004 prints as 0.00 rather than -0.00. It relies on
    // decimals having been clamped above.
    if (v < 0 && v > -0.6 * std::pow(10.0, -decimals)) v = 0;
    CString label;
    label.Format(u"%.*f", decimals, v);
    CFont font;
    font.CreatePointFont(85, u"Arial", dc);
    CFont* old = dc->SelectObject(&font);
    // The same integer formula as in DrawTechGrid, with k = count - i, so each label meets its
    // grid line when both rectangles have the same top and bottom. The 7 lifts the text to
    // straddle the line.
    dc->TextOut(rect.left + 3, (count - i) * plot / count + y0 - 7, label);
    dc->SelectObject(old);
  }
  dc->SelectObject(previous);
  return TRUE;
}

// Leaves the value font and background selected for the texts the caller adds, and returns the
// font that was there before. The caller has to select it back when it is done.
CFont* CStockGraph::BeginTitle(CDC* dc, const CRect& rect, const CString& name, BOOL fill) {
  if (fill) {
    dc->FillSolidRect(CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.top + kTitleHeight - 1),
                      ProfileColour(15));
  }
  DrawTitleText(dc, rect.left + 5, rect.top + 1, name, TA_LEFT | TA_TOP, 14, ProfileColour(15), ProfileColour(24));
  // DrawTitleText has already put its own font back, so what is returned here is the caller's font
  // and not the title's.
  CFont* previous = SelectTitleFont(dc, 13);
  dc->SetBkColor(ProfileColour(15));
  return previous;
}

// Writes one value per period at the selected or last bar, each in a slot of fixed width. With no
// bar the loop does not run at all.
void CStockGraph::DrawDayLabels(CDC* dc, const CRect& rect, CTechnique& tech, const CTrvDWordArray& days,
                                const CString& suffix, int decimals, int shift, int margin) {
  const int bar = SelectedOrLast();
  for (int k = 0; k < days.GetSize() && bar >= 0; ++k) {
    const int n = static_cast<int>(days[k]);
    double v = 0;
    // A period without a value leaves its slot empty; the later ones do not move up, so slot and
    // colour still belong to the same k.
    if (!tech.Calculate(&v, bar, n, FALSE)) continue;
    if (rect.left + kValueLabelOffset + (k + 1) * kValueSlotWidth + margin > rect.right) break;
    CString label;
    // A period of 6, the suffix RSI and two decimals give a text such as 6RSI 55.20.
    label.Format(u"%d%s %.*f", n, suffix.GetString(), decimals, v);
    dc->SetTextColor(GetTechLineColor(k));
    dc->TextOut(rect.left + kValueLabelOffset + k * kValueSlotWidth + shift, rect.top + 1, label);
  }
}

// Font and alignment are put back afterwards, but the text and background colours stay changed, so
// callers set their own before the next text.
BOOL CStockGraph::DrawTitleText(CDC* dc, int x, int y, const CString& text, UINT align, int fontHeight, COLORREF back,
                                COLORREF colour) {
  CFont* previous = SelectTitleFont(dc, fontHeight);
  dc->SetBkColor(back);
  dc->SetTextColor(colour);
  const UINT oldAlign = dc->SetTextAlign(align);
  dc->TextOut(x, y, text);
  dc->SetTextAlign(oldAlign);
  if (previous != nullptr) dc->SelectObject(previous);
  return TRUE;
}

// Finds the range first because the scale's labels depend on it, and hands it back for the lines
// to use. A FALSE from any step tells the caller to draw no more.
BOOL CStockGraph::PrepareSubChart(CDC* dc, CTechnique& tech, const CRect& rect, const CRect& scaleRect, int grid,
                                  int decimals, double* min, double* max) {
  *min = 0;
  *max = 0;
  if (!tech.GetMinMaxInfo(m_nFirst, m_nLast, min, max)) return FALSE;
  if (!DrawTechGrid(dc, rect.left, rect.top, rect.right, rect.bottom, kTitleHeight, grid)) return FALSE;
  return DrawTechScale(dc, scaleRect, kTitleHeight, grid, *min, *max, FALSE, TRUE, decimals);
}

void CStockGraph::DrawSubChartById(CDC* dc, UINT id, CRect rect, CRect scaleRect, BOOL titleMode) {
  // Must come before the table lookup, which has no bounds check of its own.
  if (id < STT_MACD || id > STT_DPER) return;
  const SubChart& chart = kSubCharts[id - STT_MACD];
  CTechnique* tech = nullptr;
  // Takes the address of the member itself, so parameters attached below go into the object held
  // in m_techParams.
  m_techParams.ForEach([&](UINT i, auto& member) {
    if (i == id) tech = &member;
  });
  if (tech == nullptr) return;
  switch (chart.drawer) {
    case Drawer::kMACD:
      // The two share a routine: STT_VMACD gets its parameters attached here and passes its own
      // technique, while STT_MACD passes null.
      if (id == STT_VMACD) {
        m_techParams.vmacd.AttachParameters(AfxGetProfile().GetTechParameters().vmacd);
        DrawTechMACD(dc, rect, scaleRect, titleMode, id, &m_techParams.vmacd);
      } else {
        DrawTechMACD(dc, rect, scaleRect, titleMode, id, nullptr);
      }
      return;
    case Drawer::kMIKE:
      DrawTechMIKE(dc, rect, scaleRect, titleMode);
      return;
    case Drawer::kVolume:
      DrawTechVolume(dc, rect, scaleRect, titleMode, 100);
      return;
    case Drawer::kCV:
      DrawTechCV(dc, rect, scaleRect, titleMode);
      return;
    case Drawer::kHSL:
      DrawTechHSL(dc, rect, scaleRect, titleMode);
      return;
    default:
      break;
  }
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst) return;
  // Has to precede PrepareSubChart, so that the range and the lines are calculated with the same
  // parameters.
  AfxGetProfile().GetTechParameters().FindParameters(id, tech);
  double min = 0, max = 0;
  if (!PrepareSubChart(dc, *tech, rect, scaleRect, chart.grid, chart.decimals, &min, &max)) return;
  CKData* kdata = &GetShownKData();
  if (chart.drawer == Drawer::kLine) {
    DrawTechLine(dc, rect, titleMode, min, max, id, tech, kdata, ProfileColour(chart.colours[0]), 1);
  } else if (chart.drawer == Drawer::kDaysLines) {
    // The periods are those of the RSI, whatever the id, so a second row with this drawer would
    // need its own list passed here.
    DrawTechDaysLines(dc, rect, titleMode, min, max, id, tech, kdata, m_techParams.rsi.m_adwDays);
  } else {
    COLORREF colours[5];
    CString names[5];
    for (int k = 0; k < chart.lines; ++k) {
      colours[k] = ProfileColour(chart.colours[k]);
      names[k] = CString(chart.names[k]);
    }
    DrawTechLines(dc, rect, titleMode, min, max, id, tech, kdata, chart.lines, colours, names);
  }
}

// Draws one to five lines whose values come from a single calculation; five is the size of the
// local arrays. colours needs lineCount entries, and names may be null only for a single line,
// which is then labelled with the technique's short name.
void CStockGraph::DrawTechLines(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id, CTechnique* tech,
                                CKData* kdata, int lineCount, const COLORREF* colours, const CString* names) {
  if (tech == nullptr || kdata == nullptr || lineCount < 1 || lineCount > 5) return;
  if (titleMode) {
    CFont* previous = BeginTitle(dc, rect, CString(AfxGetSTTShortName(id)), TRUE);
    double v[5] = {};
    const int bar = SelectedOrLast();
    if (bar >= 0 && CalculateN(tech, lineCount, v, bar, FALSE)) {
      for (int k = 0; k < lineCount; ++k) {
        CString label;
        if (lineCount == 1 && names == nullptr) {
          if (!(rect.left + kValueLabelOffset + kValueSlotWidth < rect.right)) break;
          label.Format(u"%s  %.2f", static_cast<LPCWSTR>(AfxGetSTTShortName(id)), v[0]);
        } else {
          // Stops at the first label whose whole slot does not fit, so no value is cut off at the
          // right edge.
          if (!(rect.left + kValueLabelOffset + (k + 1) * kValueSlotWidth < rect.right)) break;
          label.Format(u"%s %.2f", names[k].GetString(), v[k]);
        }
        dc->SetTextColor(colours[k]);
        dc->TextOut(rect.left + kValueLabelOffset + k * kValueSlotWidth, rect.top + 1, label);
      }
    }
    if (previous != nullptr) dc->SelectObject(previous);
    return;
  }
  // Checked after the title branch, since the title needs no range. A flat range would make ValueY
  // divide by almost nothing.
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst || max - min < 1e-8) return;
  LineRuns runs[5];
  const int plotTop = rect.top + kTitleHeight;
  bool started = false;
  int prev[5] = {};
  // The values of the last computed bar, from which the next one is computed incrementally.
  double v[5] = {};
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    BarGeometry g;
    if (!GetBarRect(i, &g)) continue;
    // The first bar that succeeds is computed in full, and later ones carry on from the values in
    // v.
    if (!CalculateN(tech, lineCount, v, i, started ? TRUE : FALSE)) continue;
    int y[5];
    for (int k = 0; k < lineCount; ++k) y[k] = ValueY(rect, v[k], min, max, TRUE);
    // The first computed bar only gives the starting heights; a segment needs two.
    if (!started) {
      started = true;
      std::copy(y, y + lineCount, prev);
      continue;
    }
    bool inside = true;
    for (int k = 0; k < lineCount; ++k) {
      // Both edges count as inside. With the margin, max falls two pixels below plotTop and min
      // exactly on rect.bottom, so values within the range pass.
      inside = inside && prev[k] >= plotTop && prev[k] <= rect.bottom && y[k] >= plotTop && y[k] <= rect.bottom;
    }
    if (!inside) continue;
    for (int k = 0; k < lineCount; ++k) {
      // Bars are m_nStep apart, so the segment starts at the centre of the bar to the left.
      runs[k].Add(POINT{g.centre - m_nStep, prev[k]}, POINT{g.centre, y[k]});
      prev[k] = y[k];
    }
  }
  // Stroked after the walk, one line at a time, so where lines cross the later one lies on top.
  for (int k = 0; k < lineCount; ++k) runs[k].Stroke(dc->GetSafeHdc(), colours[k]);
}

// The walk of DrawTechLines for a single value, with the calculation and the drawing passed in.
// calculate gets the previous value in place and a flag that is FALSE until one bar has succeeded;
// join gets the bar, the previous height and the new one, and is not called for the first computed
// bar.
template <class Calculate, class Join>
void CStockGraph::WalkTechLine(const CRect& rect, double min, double max, Calculate calculate, Join join) const {
  const int plotTop = rect.top + kTitleHeight;
  bool started = false;
  int prev = 0;
  double v = 0;
  for (int i = m_nFirst; i <= m_nLast; ++i) {
    BarGeometry g;
    if (!GetBarRect(i, &g) || !calculate(&v, i, started ? TRUE : FALSE)) continue;
    const int y = ValueY(rect, v, min, max, TRUE);
    if (!started) {
      started = true;
      prev = y;
      continue;
    }
    if (prev < plotTop || prev > rect.bottom || y < plotTop || y > rect.bottom) continue;
    join(g, prev, y);
    prev = y;
  }
}

// Style 2 marks the bars with small circles. Other styles, and the title in any style, go to
// DrawTechLines as a single line without names.
void CStockGraph::DrawTechLine(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id, CTechnique* tech,
                               CKData* kdata, COLORREF colour, int style) {
  if (style != 2 || titleMode) {
    DrawTechLines(dc, rect, titleMode, min, max, id, tech, kdata, 1, &colour, nullptr);
    return;
  }
  if (tech == nullptr || m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst || max - min < 1e-8) return;
  CPen pen(PS_SOLID, 1, colour);
  CPen* old = dc->SelectObject(&pen);
  // A circle needs only its own bar's point, so the previous height is ignored.
  WalkTechLine(
      rect, min, max, [tech](double* v, int i, BOOL incremental) { return tech->Calculate(v, i, incremental); },
      [dc](const BarGeometry& g, int, int y) { dc->Ellipse(g.centre - 2, y - 2, g.centre + 2, y + 2); });
  dc->SelectObject(old);
}

// Draws one line per period. Each period gets a walk of its own, so its calculation starts in full
// and never carries on from another period's value.
void CStockGraph::DrawTechDaysLines(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id,
                                    CTechnique* tech, CKData* kdata, const CTrvDWordArray& days) {
  if (tech == nullptr || kdata == nullptr) return;
  if (titleMode) {
    CFont* previous = BeginTitle(dc, rect, CString(AfxGetSTTShortName(id)), TRUE);
    DrawDayLabels(dc, rect, *tech, days, CString(AfxGetSTTShortName(id)), 2, 0, 0);
    if (previous != nullptr) dc->SelectObject(previous);
    return;
  }
  if (m_nFirst < 0 || m_nLast < 0 || m_nLast < m_nFirst || max - min < 1e-8) return;
  for (int k = 0; k < days.GetSize(); ++k) {
    // Declared inside the loop so that each period's segments are stroked alone, in the colour
    // DrawDayLabels gives the same k in the title.
    LineRuns runs;
    const int day = static_cast<int>(days[k]);
    WalkTechLine(
        rect, min, max,
        [tech, day](double* v, int i, BOOL incremental) { return tech->Calculate(v, i, day, incremental); },
        [&runs, this](const BarGeometry& g, int from, int to) {
          runs.Add(POINT{g.centre - m_nStep, from}, POINT{g.centre, to});
        });
    runs.Stroke(dc->GetSafeHdc(), GetTechLineColor(k));
  }
}
