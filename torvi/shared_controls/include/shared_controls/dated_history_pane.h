// CDatedHistoryPane: the base of the history panes that list what the server holds between
// two picked dates: a grid list that fills the pane, the pickers of the first and the last
// date, and REQUEST with its rest (CRequestRest). The base sizes the list with the pane,
// gives it the font size WM_PANE_SETFONT names and the preferences' changes, and counts
// the rest on its timer; a derived pane keeps its columns, its request and answers, its
// texts and the message map entries of its own control IDs, mapping REQUEST's state to
// OnUpdateRequest. Its rows' export is one CSV file (ui/widgets/csv_export.h) with the
// rows' menu (rows_menu.h).
//
// The pane is made from its dialog template; UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DATED_HISTORY_PANE_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DATED_HISTORY_PANE_H_

#include "mfc/common_controls.h"
#include "mfc/docking/pane_dialog.h"
#include "mfc/ole_date_time.h"
#include "shared_controls/request_rest.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CDatedHistoryPane : public CPaneDialog {
  DECLARE_DYNAMIC(CDatedHistoryPane)

 public:
  // What tells the panes apart here: the dialog template, and the control IDs of the list,
  // the two pickers and REQUEST, with the pane's timer of REQUEST's rest.
  struct Layout {
    UINT dialog_template;
    UINT list;
    UINT date_from;
    UINT date_to;
    UINT request_button;
    UINT_PTR rest_timer;
  };

  explicit CDatedHistoryPane(const Layout& layout);
  ~CDatedHistoryPane() override;

  BOOL Create(LPCWSTR caption, CWnd* parent, UINT style, UINT id);
  using CPaneDialog::Create;
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

  // The preferences changed: the list draws with them.
  void OnCustomerSettingChange();
  bool IsRequesting() const { return m_Rest.IsResting(); }

  CMultipurposeGridListCtrl& GetList() { return m_wndList; }
  CDateTimeCtrl& GetDateFromForTesting() { return m_ctrlDateFrom; }
  CDateTimeCtrl& GetDateToForTesting() { return m_ctrlDateTo; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The dates picked, the first and the last.
  void GetPickedDates(COleDateTime& from, COleDateTime& to);
  // The list's font at the configured size, its columns fitted to their texts.
  void ApplyConfiguredFont();
  void OnUpdateRequest(CCmdUI* cmd);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR id);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

  CMultipurposeGridListCtrl m_wndList;
  CDateTimeCtrl m_ctrlDateFrom;
  CDateTimeCtrl m_ctrlDateTo;
  CRequestRest m_Rest;

 private:
  const Layout m_Layout;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DATED_HISTORY_PANE_H_
