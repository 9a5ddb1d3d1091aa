/*
 * Shows margin calls in a dockable pane with three views stacked in a splitter, one for each
 * account type. The row number is at once the view's account type and the index of its saved list
 * status, so these orders must stay the same. m_marginCallMode loads the data and hands each set
 * to OnAccountTypeData, which passes it to the view of that row. Language, font and settings
 * changes go to the views through GetView, whose result may be null. F5 reloads, and the context
 * menu offers CSV export and the margin call report.
 */
#include "monitor/margin_call_monitor.h"

#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "monitor/audit_trail_pane.h"
#include "monitor/company_position.h"
#include "monitor/margin_call_view.h"
#include "monitor/monitoring_panes.h"
#include "monitor/monitoring_texts.h"
#include "monitor/online_open_position_pane.h"
#include "ui/grid/list_status.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/csv_export.h"
#include "win32/cursor.h"
#include "win32/input.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The list status values of the three views, by row.
constexpr LPCWSTR kListStatusValues[CMarginCallMonitor::kViewCount] = {u"MarginCallMonitorHK", u"MarginCallMonitorEO",
                                                                       u"MarginCallMonitorGIO"};
constexpr int kFirstRowHeight = 180;
constexpr int kOtherRowHeight = 100;
constexpr int kViewWidth = 100;

}  // namespace

// The schema number is stored with archived objects. VERSIONABLE_SCHEMA lets an object with
// another number reach Serialize instead of failing the read.
IMPLEMENT_SERIAL(CMarginCallMonitor, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CMarginCallMonitor, CRCPaneDialog)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CMarginCallMonitor::OnInitDialog)
  ON_COMMAND(CMarginCallMonitor::kExportCommand, &CMarginCallMonitor::OnExport)
  ON_COMMAND(CMarginCallMonitor::kReportCommand, &CMarginCallMonitor::OnReport)
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CMarginCallMonitor::CMarginCallMonitor() = default;

// The callback is bound to this pane by plain pointer, so it is emptied before the pane's members
// go.
CMarginCallMonitor::~CMarginCallMonitor() { m_marginCallMode.SetDataCallback({}); }

int CMarginCallMonitor::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
    // A frame window deletes itself in PostNcDestroy, after a failed creation too, so the pointer
    // is dropped and not deleted. The pane stays usable without views.
    m_pFrame = nullptr;
    return 0;
  }
  if (!m_wndSplitter.CreateStatic(m_pFrame, kViewCount, 1, WS_CHILD | WS_VISIBLE, 0xE900)) return 0;
  for (int row = 0; row < kViewCount; ++row) {
    const CSize size(kViewWidth, row == 0 ? kFirstRowHeight : kOtherRowHeight);
    if (!m_wndSplitter.CreateView(row, 0, RUNTIME_CLASS(AccountMarginCallMonitorView), size, nullptr)) continue;
    // No document template creates these views, so no frame sends them their initial update.
    if (AccountMarginCallMonitorView* view = GetView(row)) view->OnInitialUpdate();
  }
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) {
      view->SetOwnerPane(this);
      view->SetAccountType(row);
    }
  }
  return 0;
}

void CMarginCallMonitor::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Sizes can arrive before OnCreate has made the frame, or after its creation failed; the
  // splitter is tested for the same reason.
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}

LRESULT CMarginCallMonitor::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  // Set before Refresh, which delivers three empty sets through the callback before it returns.
  // The views must exist by then, and OnCreate has made them.
  m_marginCallMode.SetDataCallback(boost::bind(&CMarginCallMonitor::OnAccountTypeData, this, _1, _2));
  m_marginCallMode.Refresh();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return TRUE;
}

// Gives null for a row outside 0 to 2, before the splitter exists, and for a pane holding another
// class of window. Callers rely on this and test the result instead of the row.
AccountMarginCallMonitorView* CMarginCallMonitor::GetView(int row) const {
  if (m_wndSplitter.GetSafeHwnd() == nullptr || row < 0 || row >= kViewCount) return nullptr;
  return dynamic_cast<AccountMarginCallMonitorView*>(m_wndSplitter.GetPane(row, 0));
}

void CMarginCallMonitor::OnAccountTypeData(MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set) {
  if (AccountMarginCallMonitorView* view = GetView(static_cast<int>(type))) view->SetData(set);
}

void CMarginCallMonitor::GetVistors(std::vector<void*>& visitors) {
  // The mode sends its requests under its own address, so that address is listed and not the
  // pane's.
  visitors.push_back(&m_marginCallMode);
  // The views' grid work too: a sort or a new set still queued when the pane closes must not
  // reach a view that is gone.
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) view->GetList().Close(visitors);
  }
}

// The argument is not used; the views are only told to apply the language again.
void CMarginCallMonitor::SetLang(int /*language*/) {
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) view->ApplyLanguage();
  }
}

void CMarginCallMonitor::SetFont(int size) {
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) view->ApplyFont(size);
  }
}

void CMarginCallMonitor::OnCustomerSettingChange() {
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) view->OnCustomerSettingChange();
  }
}

BOOL CMarginCallMonitor::PreTranslateMessage(MSG* pMsg) {
  // The key still goes on to the base class. A held F5 repeats the call, and each call makes the
  // loads before it stale, so only the newest one fills the views.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) m_marginCallMode.Refresh();
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

void CMarginCallMonitor::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kExportCommand, monitor::LanguageText(kExportCommand).GetString());
  // Without the right the menu shows only the export command.
  if (CCommData::GetInstance()->HaveThisRight(kReportRight) != 0) {
    menu.AppendMenu(MF_STRING, kReportCommand, u"Add To Margin Call Report");
  }
  // The menu opens at the mouse cursor even when the request came from the keyboard, as the point
  // in the message is ignored.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The chosen command arrives as a WM_COMMAND message for this pane and runs through the message
  // map, so the menu can be destroyed right after the call.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// Joins the views' texts in row order; a view that does not exist adds nothing.
CString CMarginCallMonitor::BuildCsvText() const {
  CString text;
  for (int row = 0; row < kViewCount; ++row) {
    if (AccountMarginCallMonitorView* view = GetView(row)) text += view->GetCsvText();
  }
  return text;
}

void CMarginCallMonitor::ExportTo(const CString& path) const {
  const CString text = BuildCsvText();
  // With no text from the views, no file is written.
  if (text.IsEmpty()) return;
  WriteCsvExport(const_cast<CMarginCallMonitor*>(this), path, text);
}

void CMarginCallMonitor::OnExport() {
  const CString path = AskCsvExportPath(this, u"MarginCallMonitor");
  if (!path.IsEmpty()) ExportTo(path);
}

void CMarginCallMonitor::OnReport() {
  // Checked again here: the command can come from elsewhere than the menu.
  if (CCommData::GetInstance()->HaveThisRight(kReportRight) == 0) return;
  // GetView checks the range of m_nReportSource, so a value that names no row ends the command
  // here.
  AccountMarginCallMonitorView* view = GetView(m_nReportSource);
  if (view == nullptr) return;
  // Passes the accounts selected in that view, account ID to account type, as the report requests
  // need both.
  m_marginCallMode.AddToMarginCallReport(view->m_mapSelected);
}

// SaveState and LoadState both build their key here, so the same profile, index and ID lead back
// to the same values.
CString CMarginCallMonitor::GetStateSection(LPCWSTR profile, int index, UINT id) {
  return widget_panes::PaneStateKey(*this, u"MarginCallMonitorDockPane", profile, index, id);
}

BOOL CMarginCallMonitor::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  // The second argument is the read-only flag: FALSE here to write, TRUE in LoadState.
  CSettingsStore& settings = store.Create(FALSE, FALSE);
  if (settings.CreateKey(GetStateSection(lpszProfileName, nIndex, uiID).GetString())) {
    for (int row = 0; row < kViewCount; ++row) {
      AccountMarginCallMonitorView* view = GetView(row);
      CString status;
      if (view != nullptr && COMFUN4CTL::GetListStatus(&view->GetList(), status)) {
        // Written only when the view supplied a status; otherwise a value saved earlier stays.
        settings.Write(kListStatusValues[row], status.GetString());
      }
    }
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CMarginCallMonitor::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  if (settings.Open(GetStateSection(lpszProfileName, nIndex, uiID).GetString())) {
    for (int row = 0; row < kViewCount; ++row) {
      // A fresh string for each row, so a value that cannot be read does not leave the previous
      // row's status in use.
      CString status;
      settings.Read(kListStatusValues[row], status);
      if (AccountMarginCallMonitorView* view = GetView(row)) COMFUN4CTL::SetListStatus(&view->GetList(), status);
    }
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}

namespace monitor {

void RegisterMonitoringPanes() {
  // Naming the classes links their objects, whose registrations the archive reads.
  static const CRuntimeClass* const kClasses[] = {RUNTIME_CLASS(CMarginCallMonitor),
                                                  RUNTIME_CLASS(COnlineOpenPositionPane),
                                                  RUNTIME_CLASS(CAuditTrailPane), RUNTIME_CLASS(CCompanyPosition)};
  (void)kClasses;
}

}  // namespace monitor
