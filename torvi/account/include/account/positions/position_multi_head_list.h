// CPositionMultiHeadList: the grid of the open position tab's summary view. Its header,
// CPositionParentHeadCtrl, is 60 pixels high in three rows of 20: the group captions, each
// spanning its adjacent columns; the column headings, drawn by the columns' header traits;
// and a totals line with "HKD" under column 11 and four HKD totals under columns 13 to 16
// (option value, floating, floating today and settled P/L), an empty cell for DBL_MAX.
// Columns are numbered 1, 2, 3 ... in the order they are added, after the hidden label
// column, and cannot be reordered by dragging. Setting totals does not repaint; the owner
// redraws. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MULTI_HEAD_LIST_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MULTI_HEAD_LIST_H_

#include "ui/grid/multi_head_list.h"

class CPositionParentHeadCtrl : public CParentHeadCtrl {
 public:
  static constexpr int kHeight = 60;
  static constexpr int kCurrencyColumn = 11;
  static constexpr int kOptionValueColumn = 13;
  static constexpr COLORREF kTotalsFill = RGB(139, 139, 139);
  static constexpr COLORREF kBottomLine = RGB(182, 182, 182);

  CPositionParentHeadCtrl();
  ~CPositionParentHeadCtrl() override;

  // 1 when added, 0 for an ID already there (its caption kept).
  int AddGroup(int id, LPCWSTR caption);
  // 0 for an unknown group.
  int AddColumnToGroup(int id, int column);
  int SetGroupText(int id, const CString& caption);
  int GetGroupCount() const;
  // Null until the header has painted once.
  CFont* GetGroupFont() const { return m_pGroupFont.get(); }

  // Columns 14, 15 and 16, then column 13.
  void SetTotals(double floating, double floating_today, double settled);
  void SetColumn13Total(double value) { m_dOptionValue = value; }
  // The text of the totals cell of `column`.
  CString TotalsText(int column) const;

 protected:
  void OnPaint();
  LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawTotals(CDC& dc, const CRect& client, const CRect& clip, int row_top);

  std::unique_ptr<CFont> m_pGroupFont;
  double m_dFloating = 0;
  double m_dFloatingToday = 0;
  double m_dSettled = 0;
  double m_dOptionValue = 0;
};

class CPositionMultiHeadList : public CMultipurposeGridListCtrl {
  DECLARE_DYNAMIC(CPositionMultiHeadList)

 public:
  CPositionMultiHeadList();
  ~CPositionMultiHeadList() override;

  // The header's AddGroup, then the number of groups.
  int AddGroup(int id, LPCWSTR caption);
  // The next column number goes to the group even when the group is unknown; then -1, with
  // nothing inserted and the traits deleted. Takes the traits and the sorter.
  int InsertGroupColumn(int group, LPCWSTR heading, int format, int width, CGridColumnTrait* trait,
                        CGridHeaderCtrlTrait* header_trait, CGridSorter* sorter);
  int SetGroupText(int id, const CString& caption);
  void SetTotals(double floating, double floating_today, double settled) {
    m_Header.SetTotals(floating, floating_today, settled);
  }
  void SetColumn13Total(double value) { m_Header.SetColumn13Total(value); }
  CPositionParentHeadCtrl& GetPositionHeader() { return m_Header; }
  CGridHeaderCtrl* GetGridHeaderCtrl() override { return &m_Header; }

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void PreSubclassWindow() override;
  void OnSetFocus(CWnd* old);
  DECLARE_MESSAGE_MAP()

 private:
  CPositionParentHeadCtrl m_Header;
  int m_nColumns = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MULTI_HEAD_LIST_H_
