// The number filter column: its popup holds two bounds, "Greater:" (lower) and "Less:"
// (upper), both inclusive, which each opening narrows to the column's smallest and largest
// leading integers (0 and 0 for an empty list). Leaving either edit applies both bounds:
// the header's parent hears HDN_FILTERCHANGE and the column's CGridNumberFilter in the
// grid's mode takes the bounds and refilters. The trait itself never shows as filtered.
// Owned by the header. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_NUMBER_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_NUMBER_FILTER_H_

#include "mfc/dialog.h"
#include "ui/grid/filters/grid_filter_popup.h"
#include "ui/grid/filters/grid_header_ctrl_trait_filter.h"

class CListCtrl;

class CGridHeaderCtrlNumberFilterDlg : public CDialog {
 public:
  CGridHeaderCtrlNumberFilterDlg(CGridHeaderCtrl* pHeader, int nCol);

  int m_nLower = 0;
  int m_nUpper = 100000;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnBoundKillFocus();
  DECLARE_MESSAGE_MAP()

 private:
  CGridHeaderCtrl* m_pHeader;
  int m_nCol;
};

class CGridHeaderCtrlTraitNumberFilter : public CGridHeaderCtrlTraitFilter {
 public:
  static CGridHeaderCtrlTraitNumberFilter* CreateInstance() { return new CGridHeaderCtrlTraitNumberFilter; }

  CWnd* OnEditBegin(CGridHeaderCtrl& header, int nCol) override;
  // While the popup is built: the dialog's bounds reject the cell.
  BOOL Filter(const CString& cellText) override;
  boost::shared_ptr<CGridFilter> CreateFilter() const override;

  CGridHeaderCtrlNumberFilterDlg* GetDialog() const;

 private:
  void CreateDlg(CGridHeaderCtrl& header, int nCol);
  static void GetMaxMinNumber(CListCtrl* pList, int nCol, int& nMin, int& nMax);

  CGridFilterPopup m_Popup;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_NUMBER_FILTER_H_
