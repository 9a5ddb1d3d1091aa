// CTChart: the tick chart. The ticks of one symbol, newest first, drawn as a price line over a
// volume histogram against a time axis that moves with the ticks; mouse tools pan and zoom the
// time window, the cross-hair follows the nearest tick and the host hears of it by 3034.

#ifndef TORVI_TICK_CHART_SRC_TCHART_H_
#define TORVI_TICK_CHART_SRC_TCHART_H_

#include <ctime>

#include "avl_tree.h"
#include "chart_base.h"
#include "tick_chart/ticker_data.h"

class CTChart : public CChartBase {
 public:
  // The pixels a second of zoom levels 0-6; level 7 is more than 8, up to 32.
  static constexpr float kZoomTable[7] = {2, 3, 4, 5, 6, 7, 8};
  static constexpr float kMaxPixelsPerSecond = 32;

  CTChart();
  ~CTChart() override;

  LRESULT OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  int RegistWindow(HWND hWnd) override;
  int UnregistWindow(HWND hWnd) override;

  LRESULT OnLButtonDown(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnLButtonUp(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnRButtonDown(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnRButtonUp(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnMouseMove(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnMouseLeave(HWND hWnd, UINT nFlags, LPARAM point) override;
  LRESULT OnLButtonDblClk(HWND hWnd, UINT nFlags, LPARAM point) override;
  int StartTrack(const CPoint* pPoint) override;
  int EndTrack(CDC* pDC, const CPoint* pPoint) override;
  int MouseTracking(const CPoint* pPoint) override;
  int AdjustLocation(RECT* pRect) override;
  int Draw(CDC* pDC, void* pParam) override;
  void DrawBackground() override;
  void DrawTimeAxis(CDC* pDC, int) override;
  void DrawScales(CDC* pDC, int) override;
  void DrawData(CDC* pDC, int) override;
  // After each accepted or merged tick: the seconds from the previous newest tick (0 for a merge).
  virtual void OnNewTick(long long seconds);

  // The protocol's operations, reached by messages.
  void AddTick(const CTickerData* record);
  void SetTool(int tool, WPARAM on);
  void ResetView();
  // FALSE for a null, overlong (no terminator within the field) or unchanged symbol.
  BOOL SetSymbol(const char* text);
  void FindNearestTick(CPoint point);
  void StepZoom(int direction);
  void ZoomToBox(int boxLeft, int boxRight);
  void PanBy(CPoint point, BOOL final);
  void OnRefreshTimer();
  void UpdateTickTip(BOOL show);

  // What tests and benchmarks read.
  const CAVLTree<CTickerData>& GetStore() const { return m_store; }
  const CTickerData* GetHovered() const { return m_pHovered; }
  const CRect& GetPricePane() const { return m_rcPrice; }
  const CRect& GetVolumePane() const { return m_rcVolume; }
  int GetSpan() const { return m_nSpan; }
  int GetZoomLevel() const { return m_nZoomLevel; }
  float GetPixelsPerSecond() const { return m_fPixelsPerSecond; }
  long long GetWindowStart() const { return m_tStart; }
  long long GetWindowEnd() const { return m_tEnd; }
  double GetPriceLow() const { return m_dPriceLow; }
  double GetPriceHigh() const { return m_dPriceHigh; }
  double GetVolumeAxisMax() const { return m_dVolumeAxisMax; }
  int GetDecimals() const { return m_nDecimals; }
  BOOL IsDirty() const { return m_bDirty; }
  BOOL IsCrossHairFollowing() const { return m_bCrossFollow; }
  const char* GetSymbol() const { return m_szSymbol; }
  const CString& GetVolumeLabel() const { return m_strVolumeLabel; }
  int TickX(const CTickerData& tick, const CRect& pane) const;
  int PriceY(double price) const;
  int VolumeY(double volume) const;

 private:
  CTickerData* Newest() const;
  CPoint TickPoint(const CTickerData& tick) const;
  void DrawPriceLine(CDC* pDC);
  void DrawVolumeBars(CDC* pDC);
  void DrawLastPrice(CDC* pDC);
  void DrawCrossHairAt(CDC* pDC, CPoint point);
  // XOR on the window: the remembered cross-hair drawn again, then forgotten.
  void EraseCrossHair();
  void DrawCrossHairOnWindow(CPoint point);
  void DrawZoomBoxOutline(CDC* pDC);
  void TrackZoomBox(CPoint corner);
  void ShowContextMenu(CPoint point);
  void HideTip();
  void Invalidate(BOOL erase);
  std::time_t ExchangeNow() const;

  CAVLTree<CTickerData> m_store;
  BOOL m_bFirstTick = TRUE;
  CTickerData* m_pHovered = nullptr;
  char m_szSymbol[50] = {};
  int m_nTrackKind = 0;  // 0 none, 1 zoom box, 3 pan
  BOOL m_bCursorOwned = FALSE;
  COLORREF m_crVolume = RGB(139, 137, 137);
  COLORREF m_crPriceLine = RGB(156, 198, 160);
  CFont m_fontScale;
  COLORREF m_crText = RGB(255, 255, 255);
  COLORREF m_crGrid = RGB(115, 115, 115);
  COLORREF m_crGradientTop = RGB(0, 0, 0);
  COLORREF m_crGradientBottom = RGB(85, 85, 85);
  CRect m_rcPrice;
  CRect m_rcVolume;
  float m_fPriceShare = 0.7f;
  int m_nAxisLeft = 0;
  int m_nAxisY = 0;
  int m_nAxisRight = 0;
  long long m_tStart = 0;
  long long m_tEnd = 0;
  int m_nSpan = 120;
  CRect m_rcVolumeScale;
  CRect m_rcPriceScale;
  double m_dVolumeMin = 0;
  double m_dVolumeAxisMax = 0;
  double m_dLargestVolume = 0;
  double m_dPriceLow = 0;
  double m_dPriceHigh = 0;
  double m_dLowest = 0;
  double m_dHighest = 0;
  BOOL m_bCrossFollow = TRUE;
  CPoint m_ptCross{-1, -1};
  COLORREF m_crCross = RGB(255, 255, 255);
  CPoint m_ptZoomAnchor{-1, -1};
  CPoint m_ptZoomCorner{-1, -1};
  COLORREF m_crZoomBox = RGB(255, 255, 255);
  int m_nZoomLevel = 2;
  float m_fPixelsPerSecond = 4.0f;
  BOOL m_bMenuOpen = FALSE;
  int m_nDecimals = 0;
  BOOL m_bDirty = TRUE;
  CString m_strVolumeLabel = u"VOLUME";
};

#endif  // TORVI_TICK_CHART_SRC_TCHART_H_
