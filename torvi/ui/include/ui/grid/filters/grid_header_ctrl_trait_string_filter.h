// The string filter column: its popup holds one text, and only cells exactly equal to it
// (case-sensitive, whole text) stay; an empty text keeps everything. "OK" applies the text
// (the header's parent hears HDN_FILTERCHANGE and the column's CGridStringFilter in the
// grid's mode takes the text and refilters) and leaves the popup open; "Cancel" puts back
// the text last applied and hides the popup. The column shows as filtered while the
// applied text is not empty. Owned by the header. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_STRING_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_STRING_FILTER_H_

#include "mfc/dialog.h"
#include "ui/grid/filters/grid_filter_popup.h"
#include "ui/grid/filters/grid_header_ctrl_trait_filter.h"

class CGridHeaderCtrlStringFilterDlg : public CDialog {
 public:
  CGridHeaderCtrlStringFilterDlg(CGridHeaderCtrl* pHeader, int nCol);

  CString m_strFilter;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  CGridHeaderCtrl* m_pHeader;
  int m_nCol;
};

class CGridHeaderCtrlTraitStringFilter : public CGridHeaderCtrlTraitFilter {
 public:
  static CGridHeaderCtrlTraitStringFilter* CreateInstance() { return new CGridHeaderCtrlTraitStringFilter; }

  CWnd* OnEditBegin(CGridHeaderCtrl& header, int nCol) override;
  BOOL Filter(const CString& cellText) override;
  BOOL IsFiltered() const override;
  boost::shared_ptr<CGridFilter> CreateFilter() const override;

  CGridHeaderCtrlStringFilterDlg* GetDialog() const;

 private:
  void CreateTimeUI(CGridHeaderCtrl& header, int nCol);

  CGridFilterPopup m_Popup;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_STRING_FILTER_H_
