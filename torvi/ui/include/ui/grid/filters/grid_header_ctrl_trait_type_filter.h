// The type filter column: its popup lists the column's distinct texts sorted, each with a
// check box, under a "Select All" box; unchecking a text hides its rows. The list comes
// from the column's filter in the grid's mode, fetched anew at each opening through the
// trait's task creator (the popup opens empty at once and fills when the list arrives);
// each check the user changes goes back the same way, by the index of the text in the
// filter's own order. The dialog never touches the filter itself.
//
//   CGridHeaderCtrlTraitTypeFilter      the standard column, with a CTypeFilterTaskCreator
//   CGridHeaderCtrlTraitShowHideFilter  a "Show"/"Hidden" column, made without a task
//                                       creator: until it is given one a click opens nothing
//   CGridHeaderCtrlTraitNoneUIFilter    a fixed list narrowed by the pane's code alone; the
//                                       heading looks and sorts as a plain one
//
// Owned by the header; a trait owns its task creator. The popup's dialog is in
// grid_header_ctrl_type_filter_dlg.h. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_TYPE_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_TYPE_FILTER_H_

#include <memory>

#include "ui/grid/filters/grid_filter_popup.h"
#include "ui/grid/filters/grid_header_ctrl_trait_filter.h"
#include "ui/grid/type_filter_task_creator.h"

class CGridHeaderCtrlTypeFilterDlg;
class CMultipurposeGridListCtrl;

class CGridHeaderCtrlTraitTypeFilter : public CGridHeaderCtrlTraitFilter {
 public:
  // Takes the task creator (may be null).
  explicit CGridHeaderCtrlTraitTypeFilter(CTypeFilterTaskCreatorInterface* pTaskCreator);
  ~CGridHeaderCtrlTraitTypeFilter() override;

  static CGridHeaderCtrlTraitTypeFilter* CreateInstance() {
    return new CGridHeaderCtrlTraitTypeFilter(new CTypeFilterTaskCreator);
  }

  // Takes the new creator; the previous one is deleted.
  void SetTaskCreator(CTypeFilterTaskCreatorInterface* pTaskCreator);
  boost::shared_ptr<CGridFilter> CreateFilter() const override;
  // While the dialog lives: some text of its list is unchecked.
  BOOL IsFiltered() const override;
  CWnd* OnEditBegin(CGridHeaderCtrl& header, int nCol) override;
  // Fills the dialog, shows the popup sized to it and moves it to `point` (screen).
  void SetTypeListAndShowUI(const GridTypeList& types, CPoint point);

  CGridHeaderCtrlTypeFilterDlg* GetDialog() const;

 private:
  void LayoutRect();
  void CreateFilterDlg(CGridHeaderCtrl& header, int nCol);

  CGridFilterPopup m_Popup;
  std::unique_ptr<CTypeFilterTaskCreatorInterface> m_pTaskCreator;
};

class CGridHeaderCtrlTraitShowHideFilter : public CGridHeaderCtrlTraitTypeFilter {
 public:
  CGridHeaderCtrlTraitShowHideFilter() : CGridHeaderCtrlTraitTypeFilter(nullptr) {}

  static CGridHeaderCtrlTraitShowHideFilter* CreateInstance() { return new CGridHeaderCtrlTraitShowHideFilter; }

  boost::shared_ptr<CGridFilter> CreateFilter() const override;
  virtual void InsertFilterItem(CGridHeaderCtrl& header, int nItem);
};

class CGridHeaderCtrlTraitNoneUIFilter : public CGridHeaderCtrlTraitFilter {
 public:
  CGridHeaderCtrlTraitNoneUIFilter(CMultipurposeGridListCtrl* pGrid, int nCol, const GridTypeList& types);

  static CGridHeaderCtrlTraitNoneUIFilter* CreateInstance(CMultipurposeGridListCtrl* pGrid, int nCol,
                                                          const GridTypeList& types) {
    return new CGridHeaderCtrlTraitNoneUIFilter(pGrid, nCol, types);
  }

  boost::shared_ptr<CGridFilter> CreateFilter() const override;
  BOOL OnClickEditStart(CGridHeaderCtrl& header, int nCol, CPoint point) override;
  void OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) override;
  // Checks or unchecks entry nIndex of the list given at construction, as a grid task.
  void SetCheck(int nIndex, int nCheck);

 private:
  CMultipurposeGridListCtrl* m_pGrid;
  int m_nCol;
  GridTypeList m_Types;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_TYPE_FILTER_H_
