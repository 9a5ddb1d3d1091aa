// The advanced depth pane's lower part and its collapse strip.
//
// CAdvPriceDepthDownPart paints eight price facts of the symbol (last, change, open, high,
// low, previous close, equilibrium price, trading state) as titled cells, 216 pixels high.
// It takes each price information record and the trading-state text on the UI thread (the
// pane hands the records over from its price-update thread) and redraws only the cells
// whose text changed.
//
// CAdvPriceDepthSplitter is the strip between the list and the lower part: a 16 x 16 button
// in its middle collapses or expands the lower part by resizing the pane's frame, whose
// layout then hides or shows the part. Its state is kept as "ExtendStatus". UI thread.

#ifndef TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_PRICE_DEPTH_DOWN_PART_H_
#define TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_PRICE_DEPTH_DOWN_PART_H_

#include <map>

#include <boost/shared_ptr.hpp>

#include "depth_ladder/depth_cells.h"
#include "mfc/controls.h"
#include "mfc/wnd.h"

class CPriceInfo;

class CAdvPriceDepthDownPart : public CWnd {
  DECLARE_DYNCREATE(CAdvPriceDepthDownPart)

 public:
  static constexpr int kRows = 8;
  static constexpr int kStatusKey = 7;

  CAdvPriceDepthDownPart();
  static int GetHeight() { return 216; }
  void OnPriceInfo(boost::shared_ptr<CPriceInfo> info);
  void OnExchangeStatus(const CStringW& text);
  void OnCustomerSettingChange();

  const CTextGrid& GetValueCell(int key) const { return *m_Values.at(key); }
  const CTitleGrid& GetTitleCell(int key) const { return *m_Titles.at(key); }
  CGridHorComin& GetRoot() { return *m_pRoot; }

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  void RefreshValues(const CPriceInfo& info);
  void InvalidateCell(const CGrid& cell);

  std::map<int, boost::shared_ptr<CTitleGrid>> m_Titles;
  std::map<int, boost::shared_ptr<CTextGrid>> m_Values;
  boost::shared_ptr<CPriceChangeTextGrid> m_pChange;
  // The bordered cells of both columns, whose right edges follow the window's width.
  std::vector<boost::shared_ptr<CBorderDecorGrid>> m_TitleBorders;
  std::vector<boost::shared_ptr<CBorderDecorGrid>> m_ValueBorders;
  boost::shared_ptr<CGridHorComin> m_pRoot;
  boost::shared_ptr<CPriceInfo> m_pPriceInfo;
};

class CAdvPriceDepthSplitter : public CStatic {
  DECLARE_DYNCREATE(CAdvPriceDepthSplitter)

 public:
  static constexpr int kCollapsedImage = 13;
  static constexpr int kExpandedImage = 24;

  void SetPanes(CWnd* list, CWnd* lower_part);
  // Collapses (1) or expands (0) the lower part by resizing the pane's frame; with
  // `keep_height` a collapse keeps the frame's own height (a restored state).
  void SetCollapsed(int collapse, bool keep_height);
  int IsCollapsed() const { return m_nCollapsed; }
  // The button's square in the strip's client area.
  CRect GetButtonRect() const;
  // The menu image the strip draws now.
  int GetImage() const { return m_nCollapsed != 0 ? kCollapsedImage : kExpandedImage; }

 protected:
  void OnPaint();
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  int m_nCollapsed = 0;
  CWnd* m_pList = nullptr;
  CWnd* m_pLowerPart = nullptr;
};

#endif  // TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_PRICE_DEPTH_DOWN_PART_H_
