// CPositionQueryValueDlg: the open position view of the margin preview, a modeless top-level
// window that lists the account's open positions in the pane's market from its controller's
// position values. Positions dragged out of it and dropped on the order grid become preview
// orders. Cancel and the close box only hide it; the controller deletes it with the pane.
// UI thread.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_DLG_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_DLG_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "margin_probe/position_query_value.h"
#include "mfc/dialog.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CPreviewMarginControl;

class CPositionQueryValueDlg : public CDialog {
 public:
  CPositionQueryValueDlg(CPreviewMarginControl* controller, CWnd* parent);
  ~CPositionQueryValueDlg() override;

  using CDialog::Create;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  // The title again, and no rows.
  void Clear();
  void SetItemCount(int count);
  void UpdateTitle();
  void SetLang();
  void SetFont(int size);
  void OnCustomerSettingChange();
  // The selected rows, first to last, while the list is dragging them; nothing otherwise.
  void GetSelectedValues(std::vector<boost::shared_ptr<const CPositionQueryValue>>& values);

  CGridListCtrlEx& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnLvnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void DoSetLang();

  CGridListCtrlEx m_wndList;
  CPreviewMarginControl* m_pController;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_POSITION_QUERY_VALUE_DLG_H_
