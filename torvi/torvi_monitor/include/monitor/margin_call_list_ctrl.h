// The margin call view's grid and its look:
// - CMarginCallHeaderCtrl: a header twice the normal height; the upper row shows the column
//   headings on the heading colours, the lower row, grey, a text per column that a callback
//   gives (the view's totals). Column 0, the grid's hidden label column, is never drawn.
//   Its bold 9-point "Calibri" is made at the first paint and kept.
// - CMarginCallListCtrl: the grid with that header; a context menu is first posted on to the
//   parent, so that the pane above can show its menu.
// - CGridColumnRowColorStrategyDelegate: a row colour strategy that hands the colour question
//   to a bound function, so that a view colours cells from its own data.
// UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_LIST_CTRL_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_LIST_CTRL_H_

#include <memory>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CFont;

class CMarginCallHeaderCtrl : public CGridHeaderCtrl {
  DECLARE_DYNAMIC(CMarginCallHeaderCtrl)

 public:
  // Answers non-zero with the lower row's text of the column.
  using TotalTextCallback = boost::function<int(const int& column, CString& text)>;

  CMarginCallHeaderCtrl();
  ~CMarginCallHeaderCtrl() override;

  void SetColors(const COLORREF& background, const COLORREF& text);
  void SetTotalTextCallback(TotalTextCallback callback) { m_TotalText = std::move(callback); }
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  const CFont* GetPaintFont() const { return m_pFont.get(); }

 protected:
  void OnPaint();
  LRESULT OnHeaderLayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Upper half in the heading colour, lower half grey, a white line at the left edge.
  void PaintColumn(CDC& dc, const CRect& item, int clientBottom, int half, const CString* heading,
                   const CString* total);

  COLORREF m_clrBackground = 0;
  COLORREF m_clrText = 0;
  int m_nHeaderHeight = 0;
  std::unique_ptr<CFont> m_pFont;
  TotalTextCallback m_TotalText;
};

class CMarginCallListCtrl : public CMultipurposeGridListCtrl {
  DECLARE_DYNAMIC(CMarginCallListCtrl)

 public:
  CMarginCallListCtrl();
  ~CMarginCallListCtrl() override;

  void SetHeaderColors(const COLORREF& background, const COLORREF& text);
  void SetTotalTextCallback(CMarginCallHeaderCtrl::TotalTextCallback callback);
  CGridHeaderCtrl* GetGridHeaderCtrl() override { return &m_HeaderCtrl; }
  CMarginCallHeaderCtrl& GetMarginCallHeader() { return m_HeaderCtrl; }
  bool IsHeaderSubclassed() const { return m_bHeaderSubclassed; }

 protected:
  void PreSubclassWindow() override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void OnContextMenu(CWnd* pWnd, CPoint point) override;

 private:
  CMarginCallHeaderCtrl m_HeaderCtrl;
  bool m_bHeaderSubclassed = false;
};

class CGridColumnRowColorStrategyDelegate : public CGridColumnRowColorStrategy {
 public:
  using ColorFunction = boost::function<void(CGridListCtrlEx&, int, int, COLORREF&, COLORREF&)>;

  void SetFunction(ColorFunction function) { m_Function = std::move(function); }
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override {
    if (m_Function) m_Function(owner, nRow, nCol, text, back);
  }

 private:
  ColorFunction m_Function;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_LIST_CTRL_H_
