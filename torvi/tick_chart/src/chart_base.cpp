/*
 * Keeps the plot's background in an off-screen bitmap, so a frame starts with a fill and a blit
 * before the derived chart's drawing hooks run. AdjustLocation sets the plot rectangle by which
 * ReCreateMemBitmap sizes that bitmap, so the location has to be known before the bitmap is made.
 */
#include "chart_base.h"

CChartBase::CChartBase() {
  m_crBackground = RGB(32, 32, 32);
  HDC screen = ::GetDC(nullptr);
  m_layerDC.CreateCompatibleDC(CDC::FromHandle(screen));
  ::ReleaseDC(nullptr, screen);
}

CChartBase::~CChartBase() {
  if (m_pOldLayerBitmap != nullptr) m_layerDC.SelectObject(m_pOldLayerBitmap);
}

int CChartBase::OnSize(HWND hWnd, UINT nType, LPARAM lParam) {
  const int result = uiLayout::CUiBase::OnSize(hWnd, nType, lParam);
  DrawBackground();
  return result;
}

int CChartBase::OnPaint(HWND hWnd, UINT nType, LPARAM lParam) {
  uiLayout::CUiBase::OnPaint(hWnd, nType, lParam);
  return 0;
}

int CChartBase::AdjustLocation(RECT* pRect) {
  if (pRect == nullptr) return 0;
  m_rcClient = *pRect;
  m_rcPlot.SetRect(m_rcClient.left + m_nMarginLeft, m_rcClient.top + m_nMarginTop, m_rcClient.right - m_nMarginRight,
                   m_rcClient.bottom - m_nMarginBottom);
  // A client smaller than its margins gives an empty plot, not an inverted one: 40 pixels wide
  // with a right margin of 55 ends up with width 0.
  if (m_rcPlot.left > m_rcPlot.right) m_rcPlot.left = m_rcPlot.right;
  if (m_rcPlot.top > m_rcPlot.bottom) m_rcPlot.bottom = m_rcPlot.top;
  return 1;
}

int CChartBase::ReCreateMemDC() {
  const int result = uiLayout::CUiBase::ReCreateMemDC();
  ReCreateMemBitmap();
  return result;
}

int CChartBase::ReCreateMemBitmap() {
  if (m_rcPlot.Width() <= 0 || m_rcPlot.Height() <= 0) return 0;
  // GDI does not delete a bitmap that is still selected into a DC, so the previous object goes
  // back in first.
  if (m_pOldLayerBitmap != nullptr) {
    m_layerDC.SelectObject(m_pOldLayerBitmap);
    m_pOldLayerBitmap = nullptr;
  }
  m_layerBitmap.DeleteObject();
  HDC screen = ::GetDC(nullptr);
  const BOOL made = m_layerBitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), m_rcPlot.Width(), m_rcPlot.Height());
  ::ReleaseDC(nullptr, screen);
  // m_pOldLayerBitmap stays null here, which tells the destructor that there is nothing to
  // deselect.
  if (!made) return 0;
  m_pOldLayerBitmap = m_layerDC.SelectObject(&m_layerBitmap);
  return 1;
}

void CChartBase::DrawPlotLayer(CDC* pDC) {
  pDC->FillSolidRect(&m_rcClient, m_crBackground);
  if (m_layerBitmap.m_hObject != nullptr) {
    pDC->BitBlt(m_rcPlot.left, m_rcPlot.top, m_rcPlot.Width(), m_rcPlot.Height(), &m_layerDC, 0, 0, SRCCOPY);
  }
}

int CChartBase::Draw(CDC* pDC, void*) {
  if (pDC == nullptr) return 0;
  DrawPlotLayer(pDC);
  DrawTimeAxis(pDC, 0);
  DrawScales(pDC, 0);
  DrawData(pDC, 0);
  return 1;
}
