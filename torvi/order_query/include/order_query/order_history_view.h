// COrderHistoryView: the form of the order history pane (dialog 7028): two date pickers
// limited to the last seven days, the REQUEST button and one list of the orders of the
// chosen days, which can be filtered, sorted, opened in the order details dialog and saved
// as a CSV file. A press sends one CLIENT_ORDER_LISTHISTORY request through the document;
// the button comes back with the reply's rows, or after 10 seconds.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_VIEW_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_time.h"
#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "order_query/order_history_list_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class COrderHistoryDocument;

class COrderHistoryView : public CBaseFormView {
  DECLARE_DYNCREATE(COrderHistoryView)

 public:
  static constexpr UINT IDD = 7028;
  static constexpr int kFromPicker = 7026;
  static constexpr int kToPicker = 7029;
  static constexpr int kRequestButton = 7031;
  static constexpr int kList = 7033;
  static constexpr int kAccountEdit = 4028;
  static constexpr int kAccountLabel = 4029;
  static constexpr UINT kDetailsCommand = 20000;
  static constexpr UINT kExportCommand = 20001;
  static constexpr UINT_PTR kRequestTimer = 1;
  static constexpr UINT kRequestTimeoutMs = 10000;
  // Posted by the document once the last symbol detail of a reply has come.
  static constexpr UINT kRepaint = 0x8000 + 0x0E29;

  using Rows = std::vector<boost::shared_ptr<COrderHistoryItem>>;

  COrderHistoryView();
  ~COrderHistoryView() override;

  void OnInitialUpdate() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;

  void SetHistoryItems(boost::shared_ptr<Rows> rows);
  void SendHistoryRequest();

  int GetBuySellColorValue(int row, int column, double& value);
  static int GetStatusCellValue(int row, int column, double& value, void* view);

  // The CSV text of the rows as shown: a title line, the headings and one line a row,
  // each text without its commas.
  CString BuildCsvText();
  // Writes the CSV text to `path` in the ANSI code page; false when the file cannot be
  // written, after the framework's message.
  bool ExportCsv(const CString& path);

  COrderHistoryDocument* GetDocument() const;
  CMultipurposeGridListCtrl& GetList() { return m_ListCtrl; }
  COrderHisotryListMode& GetMode() { return m_Mode; }
  CDateTimeCtrl& GetFromPicker() { return m_dtcFrom; }
  CDateTimeCtrl& GetToPicker() { return m_dtcTo; }
  const CTime& GetFrom() const { return m_tFrom; }
  const CTime& GetTo() const { return m_tTo; }
  // The request's market scope from the current account's product classes.
  static const char* ExchangeFor(int gfio, int fio, int eo);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnRequest();
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnDetailsCommand();
  void OnExportCommand();
  LRESULT OnRepaint(WPARAM, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void LoadColumnHeadings();
  boost::shared_ptr<COrderHistoryItem> ItemAt(int row) const;
  void ShowDetailsOf(int row);

  CMultipurposeGridListCtrl m_ListCtrl;
  COrderHisotryListMode m_Mode;
  boost::shared_ptr<Rows> m_spItems;
  CTime m_tFrom;
  CTime m_tTo;
  CBitmap m_bmpMenu;
  CDateTimeCtrl m_dtcFrom;
  CDateTimeCtrl m_dtcTo;
  CString m_strAccountID;
  bool m_bListReady = false;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_VIEW_H_
