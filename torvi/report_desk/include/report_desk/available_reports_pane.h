// CAvailableReportsPane: the reports the user collected from the generator and the viewer.
// Each row's PDF is downloaded from the report server into the report folder, opened with
// the program the system gives PDF files, saved elsewhere or taken off the list; the newest
// row of each report name is shaded. The list is read from the catalogue file when the pane
// starts and written back when it goes.
//
// Other windows reach the open pane through m_hAvaReportWnd (null while it is closed): a
// report is handed over by posting WM_ADD_AVAILABLE_REPORT with a new AvailableReportData
// in wParam, which the pane then owns (HandOverAvailableReport does it all, and frees a
// record nobody takes); WM_SEL_AVAILABLE_REPORT with a row key text selects that row (0
// clears the selection).
//
// A file name from the server or the catalogue is used only when it is a plain PDF name
// inside the report folder (report_path_handle.h), and a file only when it begins with
// "%PDF-": any other row stays at DOWNLOAD, and nothing is opened, deleted or copied.
// The download's answer comes on the API thread and carries only its sequence number to the
// UI thread, where everything else happens.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORTS_PANE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORTS_PANE_H_

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "report_desk/available_report_data.h"
#include "report_desk/report_list.h"
#include "report_desk/report_path_handle.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
class IAvailableReportParamPanel;

inline constexpr UINT WM_ADD_AVAILABLE_REPORT = WM_USER + 3000;
inline constexpr UINT WM_SEL_AVAILABLE_REPORT = WM_USER + 3001;
// To the main frame: show the available reports pane, making it when it is not open.
inline constexpr UINT WM_SHOW_AVAILABLE_REPORT_PANE = WM_USER + 5001;

class CAvailableReportsPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(CAvailableReportsPane)

 public:
  enum Column {
    kRemoveColumn = 1,
    kReportNoColumn,
    kFileNameColumn,
    kPrintIdColumn,
    kCategoryColumn,
    kNameColumn,
    kCreatedByColumn,
    kCreatedTimeColumn,
    kCreatedDateColumn,
    kStateColumn,
    kSaveAsColumn,
    kStoredTimeColumn,
    kColumnCount
  };
  // The row's item data while its PDF downloads; never a record's Status.
  static constexpr int kDownloading = 4;

  static HWND m_hAvaReportWnd;

  CAvailableReportsPane();
  ~CAvailableReportsPane() override;

  UINT GetDlgTemplateID() const override;
  LRESULT OnAddReport(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelReport(WPARAM wParam, LPARAM lParam);
  void DownloadPDF(int row);
  void API_request_download_report_pdf_RSP(const boost::shared_ptr<CAPITrait>& handle, int sequence,
                                           boost::function<void()>* closure);
  void handle_download_report_pdf(int sequence, int success);
  void FitListCol(BOOL force);
  // The name's path in the report folder; empty for an empty name or one that is not a
  // plain PDF name inside the folder.
  CString GetPDFFileName(const CString& name) const;
  static BOOL IsFileExist(const CString& path);
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void OnCustomerSettingChange() override;

  // The catalogue: load (1) or save (0); the older file's records; its removal.
  void SerialData(BOOL load);
  void SerialLoadOldData();
  void SerialDelOldData();

  CAvailableReportList& GetListForTesting() { return m_wndList; }
  CReportPathHandle& GetFolderForTesting() { return m_ReportPath; }
  IAvailableReportParamPanel* GetParamPanelForTesting() { return m_pParamPanel.get(); }
  const AvailableReportData* FindRecordForTesting(const CString& key) const;
  size_t PendingDownloadsForTesting() const { return m_PendingDownloads.size(); }
  using Sender = std::function<void(const boost::shared_ptr<CAPITrait>&)>;
  static void SetSenderForTesting(Sender sender);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickReportListAvailableReports(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  // The row's key from its stored time and report number.
  CString RowKey(int row) const;
  // Inserts the record's row at `index`, shading it when its name has no newest row yet.
  void InsertRecordRow(int index, const CString& key, const AvailableReportData& record);
  // Lists the catalogue's records from row `index` on.
  void ListLoadedRecords(std::vector<std::unique_ptr<AvailableReportData>>& records, int index);
  void ShowListOnly();
  void ShowWithPanel();
  void RemoveRow(int row);
  void OpenRow(int row);
  void SaveRowAs(int row);
  // The row and its record at DOWNLOAD.
  void SetNotDownloaded(int row);
  // Whether the row's PDF is there as a PDF file.
  bool HasPdf(int row) const;

  CAvailableReportList m_wndList;
  std::unique_ptr<IAvailableReportParamPanel> m_pParamPanel;
  CReportPathHandle m_ReportPath;
  std::map<CString, std::unique_ptr<AvailableReportData>> m_Records;
  std::map<CString, CString> m_NewestByName;
  std::map<int, CString> m_PendingDownloads;
  int m_nDownloadSequence = 0;
  bool m_bPanelShown = false;
  bool m_bCatalogueLoaded = false;
};

namespace report_desk {

// Hands `record` to the available reports pane: asks the main frame to show it when it is
// not open, then posts it over. Frees the record when no pane takes it. UI thread.
void HandOverAvailableReport(AvailableReportData* record);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORTS_PANE_H_
