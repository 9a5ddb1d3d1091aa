// The three order views of the master order enquiry pane, stacked in its embedded frame:
// trigger orders on top (CTriggerView), unfilled in the middle (CUnFilledView), filled at
// the bottom (CFilledView). Each shows one list of the pane's command handler through that
// list's grid mode; none asks the server for anything.
//
// What they share (CMasterOrderListView): the handler found three parents up, the cell
// texts read on demand from the handler's rows, the headings from the view's "|" string, a
// click on the account column that asks the host for its account pane (3125 with 3138) and
// a double-click that opens the order's details (shared_controls/order_details_seam.h). A
// view without a handler (its third ancestor is no enquiry pane) shows an empty list and
// ignores clicks.
//
// UI thread.

#ifndef TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_VIEWS_H_
#define TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_VIEWS_H_

#include <boost/shared_ptr.hpp>

#include "master_order_query/super_cmd_hander.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CMasterOrderListView : public CBaseView {
  DECLARE_DYNAMIC(CMasterOrderListView)

 public:
  using OrderRow = CSuperCmdHander::OrderRow;
  static constexpr UINT kShowPaneMessage = 3125;
  static constexpr WPARAM kAccountPane = 3138;
  static constexpr int kAccountColumn = 3;

  ~CMasterOrderListView() override;

  void SetCmdHander(CSuperCmdHander* handler) { m_pCmdHander = handler; }
  CSuperCmdHander* GetCmdHander() const { return m_pCmdHander; }
  CMultipurposeGridListCtrl& GetGrid() { return m_Grid; }
  // The item of the list row, or none outside the rows.
  OrderRow GetRowItem(int row) const;
  // The text of one cell of the row, by column number.
  virtual CString GetCellText(OrderRow item, int column) const = 0;

  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;
  void OnInitialUpdate() override;

  // The value functions the traits share; `view` is the view.
  static int GetOrderNoValue(const int& row, void* view);
  static std::tuple<char, char, char> GetOrderNoColor(const int& row, void* view);
  static int GetCallPutValue(int row, int column, double& value, void* view);
  static bool IsOthersOrder(const int& row, void* view);
  int GetBuySellValue(int row, int column, double& value) const;

  // What a click and a double-click on a list row do.
  void OnListClick(int row, int column);
  void OnListDblClick(int row);

 protected:
  // `bottom_band`: the height below the list that it leaves uncovered while the view is
  // taller than that.
  CMasterOrderListView(CSuperCmdHander::ListKind kind, UINT grid_id, UINT headings_id, int bottom_band);

  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnClickList(NMHDR* header, LRESULT* result);
  void OnDblClickList(NMHDR* header, LRESULT* result);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  // The columns, once, at the initial update.
  virtual void InitListColumns() = 0;
  // Finds the pane three parents up and its handler; gives the grid the list's mode.
  CSuperCmdHander::OrderMode* AttachMode();
  void LoadColumnHeadings();
  void InstallCellText(CSuperCmdHander::OrderMode* mode);
  // The rows' two colours (with `colours`) and the column profiles "Default" and "Special"
  // of the view name.
  void FinishColumns(const char16_t* view_name, bool colours = true);
  static CMasterOrderListView* ViewOf(void* view) { return static_cast<CMasterOrderListView*>(view); }
  // The columns' heading strings from the library's own table, split at "|".
  static std::vector<CString> SplitHeadings(const CString& text);

  CSuperCmdHander::ListKind m_Kind;
  UINT m_nGridId;
  UINT m_nHeadingsId;
  int m_nBottomBand;
  CMultipurposeGridListCtrl m_Grid;
  CSuperCmdHander* m_pCmdHander = nullptr;
  bool m_bColumnsBuilt = false;

  DECLARE_MESSAGE_MAP()
};

class CFilledView : public CMasterOrderListView {
  DECLARE_DYNCREATE(CFilledView)

 public:
  static constexpr UINT kGridId = 11718;
  CFilledView();
  CString GetCellText(OrderRow item, int column) const override;
  static int GetFillState(const int& row, void* view);
  static int GetAckValue(int row, int column, double& value, void* view);
  // The fill state of one row, as the Status cell shows it.
  static int FillStateOf(const COrderItem& item);

 protected:
  void InitListColumns() override;
};

class CUnFilledView : public CMasterOrderListView {
  DECLARE_DYNCREATE(CUnFilledView)

 public:
  static constexpr UINT kGridId = 11717;
  static constexpr UINT kExportCommand = 20000;
  CUnFilledView();
  CString GetCellText(OrderRow item, int column) const override;
  static int GetStatusState(int row, int column, double& value, void* view);
  static int GetPriceQtyValue(int row, int column, double& value, void* view);
  static void GetPriceDetail(void* view, const int& row, int& decimals, int& ticks_per_point, double& tick_size);
  // The text of the export: the visible columns in column-number order.
  CString BuildCsvText();
  // Writes the export to `path`, replacing what was there; false when it cannot.
  bool WriteCsv(const CString& path);
  void ExportToCsv();
  // The default file name of the export on the local date.
  static CString DefaultExportName();

 protected:
  void InitListColumns() override;
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnExportCommand();
  DECLARE_MESSAGE_MAP()
};

class CTriggerView : public CMasterOrderListView {
  DECLARE_DYNCREATE(CTriggerView)

 public:
  static constexpr UINT kGridId = 11716;
  CTriggerView();
  CString GetCellText(OrderRow item, int column) const override;
  static int GetStatusState(int row, int column, double& value, void* view);
  // The number of data columns the headings string gave.
  int GetDataColumnCount() const { return m_nColumns; }

 protected:
  void InitListColumns() override;

 private:
  int m_nColumns = 0;
};

#endif  // TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_VIEWS_H_
