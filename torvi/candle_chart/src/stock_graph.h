// CStockGraph: the K-line chart inside a host window. It keeps the bars of the shown symbol
// in a technical-analysis stock, asks the context API for their history, folds in the
// host's ticks, and draws candles, overlays, two indicator panes, a volume strip, a time
// axis, a cursor, a cross-hair and a context menu. Everything runs on the host window's
// thread.

#ifndef TORVI_CANDLE_CHART_SRC_STOCK_GRAPH_H_
#define TORVI_CANDLE_CHART_SRC_STOCK_GRAPH_H_

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "candle_chart/candle_chart_module.h"
#include "layout/ui_base.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/tech/tech_parameters.h"

class ContextAPISession;
class CTechUser;
class KLineResult;
struct _RVK_KLineData;

namespace candle_chart {

// The seven texts of the bar under the mouse, handed to the host by 4040.
struct CursorBarTexts {
  std::u16string texts[7];
};

// Colour number `index` of the chart's colour scheme (the technical-analysis profile's).
COLORREF ProfileColour(int index);

}  // namespace candle_chart

class CStockGraph : public uiLayout::CUiBase {
 public:
  // Layout constants.
  static constexpr int kTitleHeight = 17;
  static constexpr int kValueLabelOffset = 70;
  static constexpr int kValueSlotWidth = 100;
  static constexpr int kTimeAxisMargin = 18;
  static constexpr int kTitleStripUnit = 19;
  static constexpr int kDefaultStep = 6;
  static constexpr size_t kMaxQueuedTicks = 10000;

  CStockGraph();
  ~CStockGraph() override;

  LRESULT OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  int RegistWindow(HWND hWnd) override;
  int UnregistWindow(HWND hWnd) override;
  int OnSize(HWND hWnd, UINT nType, LPARAM lParam) override;
  int OnPaint(HWND hWnd, UINT nType, LPARAM lParam) override;
  LRESULT OnLButtonDown(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnLButtonUp(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnRButtonDown(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnRButtonUp(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnMouseMove(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnMouseLeave(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnLButtonDblClk(HWND hWnd, UINT nFlags, LPARAM point) override;
  int ReCreateMemDC() override;
  int ReCreateMemBitmap() override;

  // The host protocol.
  virtual int OnHostCommand(WPARAM wParam, LPARAM lParam);
  virtual int OnSetSymbol(const ChartSymbolRecord* record, int kType);
  virtual int OnGetSymbol(ChartSymbolRecord* record, int* kType);
  virtual int OnDestroyWindow();
  virtual int OnAddBarsMin1(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsMin3(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsMin5(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsMin15(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsMin30(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsMin60(const _RVK_KLineData* bars, int count);
  virtual int OnAddBarsDay(const _RVK_KLineData* bars, int count);
  virtual int OnTick(const ChartTickRecord* record, LPARAM lParam);
  virtual int OnKeyDown(WPARAM wParam, LPARAM lParam);

  // History and live bars.
  void SetKType(int kType);
  void PrepareKData();
  void RequestHistoryKLineData(const CString& symbol, int kType, DWORD startDate);
  void OnKLineResult(boost::shared_ptr<const KLineResult> result);
  void MergeMinuteHistory(const _RVK_KLineData* bars, int count, int type);
  std::vector<kdata_t> AggregateMinuteBars(const _RVK_KLineData* bars, int count) const;
  void MergeIntradayBars(const _RVK_KLineData* bars, int count);
  void MergeTick(const ChartTickRecord& record);
  static void PurgeOldMinuteBars(CStock& stock, LONG limit, int kType);
  void SetCurStock(const CStockInfo& info);
  void ClearTechniques();

  // Layout and drawing.
  void RecalcLayout();
  void RecalcTitleStrips();
  // Composes the frame in the memory DC and copies it to `target` (the host's client area
  // when null; nothing more when `target` is the memory DC itself).
  void DrawAll(CDC* target);
  void FillOutsideChart(CDC* dc);
  void DrawChart(CDC* dc);
  BOOL CalcVisibleRange();
  struct BarGeometry {
    CRect slot;
    int bodyLeft = 0;
    int bodyRight = 0;
    int centre = 0;
  };
  BOOL GetBarRect(int index, BarGeometry* geometry) const;
  int HitTestBar(CPoint point) const;
  BOOL GetKLineMinMax(int first, int last, double* min, double* max);
  void DrawKBar(CDC* dc, int i, int j, CKData& kdata, double min, double max, BOOL highlight);
  void DrawKLineTech(CDC* dc, UINT id, CRect rect, BOOL titleMode, double min, double max);
  void DrawTechById(CDC* dc, UINT id, CRect rect, CRect scaleRect, BOOL titleMode);
  void RefreshTechTitles();

  // Cursor, keys and mouse.
  void SetVisibleRange(int first, int last, int cursor);
  void MoveCursorTo(int index, BOOL extend, BOOL add);
  void MoveCursorBy(int delta, BOOL extend, BOOL add);
  void CursorLeft(BOOL extend);
  void CursorRight(BOOL extend);
  void CursorToLast();
  int OnHostKey(WPARAM key, LPARAM shift);
  void ZoomIn();
  void ZoomOut();
  void NextShownTech();
  void PrevShownTech();
  void TogglePaneTech(int code);
  void ShowContextMenu(CPoint point);
  static int NextBarStep(int step, BOOL larger);

  // What the tests and the host read.
  CStock& GetStock() { return m_stock; }
  CStock& GetCompanionStock() { return m_stockCompanion; }
  int GetKType() const { return m_nKType; }
  CKData& GetShownKData() { return m_stock.GetKData(m_nKType); }
  int GetFeedState() const { return m_nFeedState; }
  size_t GetQueuedTickCount() const { return m_ticks.size(); }
  int GetFirst() const { return m_nFirst; }
  int GetLast() const { return m_nLast; }
  int GetCursor() const { return m_nCursor; }
  int GetStep() const { return m_nStep; }
  void SetStep(int step) { m_nStep = step; }
  const std::vector<int>& GetSelection() const { return m_selection; }
  const std::vector<int>& GetPaneCodes() const { return m_paneCodes; }
  const CRect& GetMainRect() const { return m_rcMain; }
  const CRect& GetChartRect() const { return m_rcChart; }
  const CRect& GetVolumeRect() const { return m_rcVolume; }
  const CRect& GetPaneRect(int i) const { return m_rcPanes[i]; }
  const CRect& GetKColumn() const { return m_rcKColumn; }
  const std::vector<std::pair<CRect, CRect>>& GetTitleStrips() const { return m_titleStrips; }
  BOOL IsRedrawPending() const { return m_bRedrawPending; }
  LONG GetLastHistoryDate() const { return m_nLastHistoryDate; }
  int GetDecimals() const { return m_nDecimals; }
  int GetTicksPerPoint() const { return m_nTicksPerPoint; }
  const candle_chart::CursorBarTexts& GetCursorTexts() const { return m_cursorTexts; }
  CTechParameters& GetTechParameters() { return m_techParams; }
  size_t GetUserTechCacheSize() const { return m_userTechs.size(); }
  CDC& GetMemDC() { return m_memDC; }

  // Indicator drawing (the routines of each technique id).
  void DrawSubChartById(CDC* dc, UINT id, CRect rect, CRect scaleRect, BOOL titleMode);
  BOOL DrawTechGrid(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count);
  BOOL DrawTechScale(CDC* dc, CRect rect, int titleHeight, int count, double min, double max, BOOL showMin,
                     BOOL showMax, int decimals);
  BOOL DrawTitleText(CDC* dc, int x, int y, const CString& text, UINT align, int fontHeight, COLORREF back,
                     COLORREF colour);
  CFont* SelectTitleFont(CDC* dc, int height);
  static COLORREF GetTechLineColor(int k);
  void DrawTechLine(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id, CTechnique* tech,
                    CKData* kdata, COLORREF colour, int style);
  // One drawer for two to five lines (DrawTechLine2 to DrawTechLine5).
  void DrawTechLines(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id, CTechnique* tech,
                     CKData* kdata, int lineCount, const COLORREF* colours, const CString* names);
  void DrawTechDaysLines(CDC* dc, CRect rect, BOOL titleMode, double min, double max, UINT id, CTechnique* tech,
                         CKData* kdata, const CTrvDWordArray& days);
  // Walks the shown bars that `calculate(&value, index, incremental)` gives a value; `join`
  // gets each bar's geometry with the heights of the step to it from the bar before, when
  // both lie in the plot below the title.
  template <class Calculate, class Join>
  void WalkTechLine(const CRect& rect, double min, double max, Calculate calculate, Join join) const;
  void DrawTechMACD(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode, UINT id, CTechnique* tech);
  void DrawTechVolume(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode, int ticksPerPoint);
  void DrawTechHSL(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode);
  void DrawTechCV(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode);
  void DrawTechMIKE(CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode);
  void DrawTechDJ(CDC* dc, CRect rect, BOOL titleMode, double min, double max);
  void DrawTechCW(CDC* dc, CRect rect, BOOL titleMode, double min, double max);
  void DrawTechUser(UINT id, CDC* dc, CRect rect, CRect scaleRect, BOOL titleMode);

 private:
  void Invalidate(BOOL erase);
  int AddBarsMinute(int kType, const _RVK_KLineData* bars, int count);
  void AppendOrReplace(CKData& kdata, const kdata_t& bar, BOOL replaceLast);
  void ResetView();
  BOOL IsProjected(DWORD date) const;
  BOOL IsCursorOnProjected();
  int SelectedOrLast();

  void DrawTimeAxis(CDC* dc);
  void DrawKLineArea(CDC* dc);
  void DrawSubPane(CDC* dc, int paneIndex);
  void DrawVolumeStrip(CDC* dc);
  void DrawNoData(CDC* dc);
  void RedrawKPanels();
  void CopyBackground(CDC* dc, const CRect& rect);
  CRect ScaleStripOf(const CRect& region) const;

  void DrawCrossHair(CDC* dc, CPoint point);
  void MoveCrossHair(CPoint point);
  void DrawSelectionLines(CDC* dc);
  void DrawRubberBand(CDC* dc);
  void UpdateCursorInfo(CPoint point);
  void StepPlaces(int places, BOOL larger);

  // The title's name (with the strip filled first when asked), then the 13-pixel font on the
  // title background for the values; the font selected before, for the caller to restore.
  CFont* BeginTitle(CDC* dc, const CRect& rect, const CString& name, BOOL fill);
  // The title's labels of a day list at the selected bar, "<days><suffix> <value>": one a day
  // count whose value computes, in its line's colour, from the first slot (moved right by
  // `shift`) until one does not fit (with `margin` to spare).
  void DrawDayLabels(CDC* dc, const CRect& rect, CTechnique& tech, const CTrvDWordArray& days, const CString& suffix,
                     int decimals, int shift, int margin);
  // The last id NextShownTech and PrevShownTech cycle through, and what they redraw.
  static UINT MaxShownTechId();
  void ShownTechsChanged(int sizeBefore);
  // A bar's value y in a panel, with the 2-pixel top margin of the generic drawers or not.
  static int ValueY(const CRect& rect, double v, double min, double max, BOOL margin);
  // The preparation shared by the sub-chart routines of built-in techniques.
  BOOL PrepareSubChart(CDC* dc, CTechnique& tech, const CRect& rect, const CRect& scaleRect, int grid, int decimals,
                       double* min, double* max);

  HWND m_hHost = nullptr;
  CRect m_rcChart;
  CRect m_rcMain;
  CRect m_rcPanes[2];
  CRect m_rcVolume;
  CRect m_rcKColumn;
  std::vector<std::pair<CRect, CRect>> m_titleStrips;

  CStock m_stock;
  CStock m_stockCompanion;
  int m_nKType = CKData::ktypeDay;
  int m_nKFormat = CKData::formatOriginal;
  int m_nMainDataType = CKData::mdtypeClose;

  int m_nFirst = -1;
  int m_nLast = -1;
  int m_nCursor = -1;
  std::vector<int> m_selection;
  int m_nStep = kDefaultStep;
  LONG m_nLastHistoryDate = -1;

  CTechParameters m_techParams;
  std::vector<CTechUser*> m_userTechs;
  std::vector<int> m_paneCodes;

  BOOL m_bRedrawPending = TRUE;
  BOOL m_bMouseTracking = FALSE;
  CPoint m_ptCrossHair{-1, -1};
  CPoint m_bandStart;
  CPoint m_bandEnd;
  candle_chart::CursorBarTexts m_cursorTexts;

  int m_nFeedState = 0;
  std::deque<ChartTickRecord> m_ticks;
  LONG m_tmStart = 0;
  DWORD m_dwTradeDate = 0;
  std::unique_ptr<ContextAPISession> m_session;
  int m_nSymbolKind = 0;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
};

#endif  // TORVI_CANDLE_CHART_SRC_STOCK_GRAPH_H_
