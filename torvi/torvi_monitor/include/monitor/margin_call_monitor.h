// CMarginCallMonitor: the dockable margin call monitor (template 30171). Three margin call
// views stacked in a splitter, one per account type (row 0 futures, 1 stock options, 2
// global futures), fed by its MarginCallMonitorMode, which loads at the pane's start and on
// F5. Its context menu exports all three views as one CSV file and, for a user with right
// 51, files the accounts last right-clicked in one view into the margin call report. The
// workspace restore makes it by class name. UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_H_

#include <vector>

#include "mfc/splitter.h"
#include "monitor/margin_call_monitor_mode.h"
#include "ui/panes/rc_pane_dialog.h"

class AccountMarginCallMonitorView;
class CFrameWnd;

class CMarginCallMonitor : public CRCPaneDialog {
  DECLARE_SERIAL(CMarginCallMonitor)

 public:
  static constexpr UINT kTemplateId = 30171;
  static constexpr UINT kExportCommand = 30587;
  static constexpr UINT kReportCommand = 44910;
  static constexpr int kReportRight = 51;
  static constexpr int kViewCount = 3;

  CMarginCallMonitor();
  ~CMarginCallMonitor() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  void OnAccountTypeData(MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set);
  // The account type of the view whose selection the report command files.
  void SetReportSource(int type) { m_nReportSource = type; }
  int GetReportSource() const { return m_nReportSource; }
  // The view of the splitter row, or null.
  AccountMarginCallMonitorView* GetView(int row) const;
  MarginCallMonitorMode& GetMode() { return m_marginCallMode; }
  // The three views' CSV parts joined, rows 0 to 2.
  CString BuildCsvText() const;
  // Writes the CSV to the path: nothing for an empty text.
  void ExportTo(const CString& path) const;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnExport();
  void OnReport();
  void OnContextMenu(CWnd* pWnd, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  CString GetStateSection(LPCWSTR profile, int index, UINT id);

  CFrameWnd* m_pFrame = nullptr;
  CSplitterWnd m_wndSplitter;
  MarginCallMonitorMode m_marginCallMode;
  int m_nReportSource = AccountTypeClientMarginCall::kAccountTypeNone;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_H_
