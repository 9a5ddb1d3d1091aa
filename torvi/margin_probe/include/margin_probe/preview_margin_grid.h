// The margin preview pane's two grids and the order grid's cells.
//
//   CPreviewMarginGrid       the order grid: a virtual list whose rows are the pane's orders;
//                            it takes dropped symbols (text) and dropped open positions
//   CAccountBalanceGrid      four columns and six rows: the balance labels and values
//   CPreviewMarginGridColumnTrait...  the cells that ask the pane about their row: the tick,
//                            the add (entry row) or delete button, the side buttons and the
//                            expiry, which never opens for an order without a specific date
//
// Owned by the pane; the traits by the grid once inserted. UI thread.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_GRID_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_GRID_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_date_time.h"

class CAccountBalanceCollection;
class CPreviewMarginControl;
class CPreviewMarginPane;

class CPreviewMarginGrid : public CGridListCtrlEx {
 public:
  void SetPreviewControl(CPreviewMarginControl* control) { m_pControl = control; }
  bool OnDropExternal(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

 protected:
  void OnCreateStyle() override;

 private:
  CPreviewMarginControl* m_pControl = nullptr;
};

class CAccountBalanceGrid : public CGridListCtrlEx {
 public:
  static constexpr int kRowCount = 6;
  // After the hidden label column: a label, a value, a label, a value.
  static constexpr int kColumnCount = 4;

  // The columns, rows, fonts and colours; once, after the window exists.
  void Setup(int font_size);
  // Columns 2 and 4 from the collection; all columns fitted.
  void Fill(const CAccountBalanceCollection& balances);
  // Column 1 or 3 from a "|" list, row 0 first.
  void SetLabels(int column, const CString& labels);
  // Each column as wide as its texts are drawn, the last one to the grid's right edge.
  void FitColumns();

 private:
  // The widest text of the column in the font its cells are drawn in.
  int WidestDrawnText(int column);
};

class CPreviewMarginGridColumnTraitCheckBox : public CGridColumnTraitCheckBox {
 public:
  explicit CPreviewMarginGridColumnTraitCheckBox(CPreviewMarginPane* pane) : m_pPane(pane) {}

 private:
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;
  CPreviewMarginPane* m_pPane;
};

class CPreviewMarginGridColumnTraitAddDelButton : public CGridColumnTraitAddDelButton {
 public:
  explicit CPreviewMarginGridColumnTraitAddDelButton(CPreviewMarginPane* pane) : m_pPane(pane) {}

 private:
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;
  CPreviewMarginPane* m_pPane;
};

class CPreviewMarginGridColumnTraitBuySellCheckButton : public CGridColumnTraitBuySellCheckButton {
 public:
  explicit CPreviewMarginGridColumnTraitBuySellCheckButton(CPreviewMarginPane* pane) : m_pPane(pane) {}

 private:
  int GetButtonState(int nRow) const override;
  CPreviewMarginPane* m_pPane;
};

class CPreviewMarginGridColumnTraitExpriy : public CGridColumnTraitDateTimeEx {
 public:
  explicit CPreviewMarginGridColumnTraitExpriy(CPreviewMarginPane* pane) : m_pPane(pane) {}
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;

 private:
  CPreviewMarginPane* m_pPane;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_GRID_H_
