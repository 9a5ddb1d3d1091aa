// CCompanyPositionTree: the company position pane's tree-list. Market rows read in bold;
// the symbol rows' numbers are coloured dark blue for long and dark red for short; the
// TODAY RATIO and TOTAL RATIO columns show a bar of long (blue) against short (red) with
// the parts' percentages, a part of 20 % or less without its text. A row's item data is
// the address of its CompanyPositionTotals, which the pane owns. UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_TREE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_TREE_H_

#include "treelist/tree_list_ctrl.h"
#include "ui/grid/traits/trait_font.h"

// The seven sums of a node, in this order.
struct CompanyPositionTotals {
  int prevNet = 0;
  int prevLong = 0;
  int prevShort = 0;
  int totalLong = 0;
  int totalShort = 0;
  int longQty = 0;
  int shortQty = 0;

  void Add(const CompanyPositionTotals& other);
};

class CCompanyPositionTree : public CTreeListCtrl {
  DECLARE_DYNCREATE(CCompanyPositionTree)

 public:
  enum Column {
    kCategoryColumn,
    kPrevLongColumn,
    kPrevShortColumn,
    kPrevNetColumn,
    kLongColumn,
    kShortColumn,
    kTodayRatioColumn,
    kTotalLongColumn,
    kTotalShortColumn,
    kNetColumn,
    kTotalRatioColumn,
    kColumnCount,
  };
  static constexpr COLORREF kLongBar = RGB(0, 118, 236);
  static constexpr COLORREF kShortBar = RGB(255, 98, 125);
  static constexpr COLORREF kLongText = RGB(0, 0, 139);
  static constexpr COLORREF kShortText = RGB(139, 0, 0);

  CCompanyPositionTree();
  ~CCompanyPositionTree() override;

  // The node's sums; null for a node without them (the market rows).
  const CompanyPositionTotals* TotalsOf(CTreeListItem* item) const;

 protected:
  void DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) override;

 private:
  void DrawRatio(CDC* pDC, CRect area, int longQty, int shortQty);

  // The market rows' font, bold 9-point "Arial" as the grid traits make it.
  CGridTraitFont m_BoldFont;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_TREE_H_
