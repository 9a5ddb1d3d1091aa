// The tick chart's double-buffered base: a plot layer of the plot rectangle's size holding the
// background artwork, the margins around the plot and the mouse tool.

#ifndef TORVI_TICK_CHART_SRC_CHART_BASE_H_
#define TORVI_TICK_CHART_SRC_CHART_BASE_H_

#include "layout/ui_base.h"

class CChartBase : public uiLayout::CUiBase {
 public:
  CChartBase();
  ~CChartBase() override;

  int OnSize(HWND hWnd, UINT nType, LPARAM lParam) override;
  int OnPaint(HWND hWnd, UINT nType, LPARAM lParam) override;
  int AdjustLocation(RECT* pRect) override;
  int ReCreateMemDC() override;
  int ReCreateMemBitmap() override;
  int Draw(CDC* pDC, void* pParam) override;
  // The client in the background colour and the plot layer on the plot: each frame's start.
  void DrawPlotLayer(CDC* pDC);

  virtual BOOL Reserved1(int, int) { return TRUE; }
  virtual BOOL Reserved2(int, int) { return TRUE; }
  virtual BOOL Reserved3(int, int) { return TRUE; }
  virtual void DrawBackground() {}
  virtual void Reserved4(int) {}
  virtual void DrawTimeAxis(CDC*, int) {}
  virtual void DrawScales(CDC*, int) {}
  virtual void DrawData(CDC*, int) {}

  const CRect& GetClientRect() const { return m_rcClient; }
  const CRect& GetPlotRect() const { return m_rcPlot; }
  int GetTool() const { return m_nTool; }
  CDC& GetMemDC() { return m_memDC; }

 protected:
  CDC m_layerDC;
  CBitmap m_layerBitmap;
  CGdiObject* m_pOldLayerBitmap = nullptr;
  CRect m_rcPlot;
  int m_nMarginTop = 0;
  int m_nMarginLeft = 0;
  int m_nMarginRight = 0;
  int m_nMarginBottom = 0;
  int m_nTool = 0;
};

#endif  // TORVI_TICK_CHART_SRC_CHART_BASE_H_
