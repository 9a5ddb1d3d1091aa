#include "report_desk/available_reports_pane.h"

#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/common_dialogs.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_dialog_seams.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/environment.h"
#include "win32/file.h"
#include "win32/listview.h"
#include "win32/shell.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

HWND CAvailableReportsPane::m_hAvaReportWnd = nullptr;

namespace {

using namespace report_desk_ids;

constexpr char16_t kDownloadText[] = u"DOWNLOAD";
constexpr char16_t kDownloadingText[] = u"DOWNLOADING";
constexpr char16_t kAvailableText[] = u"AVAILABLE";
constexpr char16_t kSaveAsText[] = u"SAVE AS";

struct ColumnSetup {
  const char16_t* heading;
  int width;
};

constexpr ColumnSetup kColumns[CAvailableReportsPane::kColumnCount - 1] = {
    {u"     ", 0}, {u"REPORT ID", 20}, {u"REPORT FILE NAME", 20}, {u"PRINT ID", 20},     {u"CATEGORY", 20},
    {u"NAME", 20}, {u"CREATED BY", 0}, {u"CREATED TIME", 0},      {u"CREATED DATE", 20}, {u"", 0},
    {u"", 0},      {u"", 0},
};

CGridColumnTrait* TraitOf(int column) {
  switch (column) {
    case CAvailableReportsPane::kRemoveColumn:
      return CGridColumnTraitReportRemove::CreateInstance();
    case CAvailableReportsPane::kCreatedByColumn:
    case CAvailableReportsPane::kCreatedTimeColumn:
      return CGridColumnTraitXpFont::CreateInstance();
    case CAvailableReportsPane::kStateColumn:
      return CGridColumnTraitReport::CreateInstance();
    case CAvailableReportsPane::kSaveAsColumn:
      return CGridColumnTraitReportSaveAs::CreateInstance();
    case CAvailableReportsPane::kStoredTimeColumn: {
      auto* trait = CGridColumnTraitText::CreateInstance();
      trait->alwaysHidden = 1;
      return trait;
    }
    default:
      return nullptr;
  }
}

CString FormatTime(const CString& digits) { return CConfigData::GetInstance()->SetFormatTime(digits.GetString()); }
CString FormatDate(const CString& digits) { return CConfigData::GetInstance()->SetFormatDate(digits.GetString()); }

}  // namespace

IMPLEMENT_DYNCREATE(CAvailableReportsPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CAvailableReportsPane, CRCPaneDialog)
  ON_WM_SIZE()
  ON_MESSAGE(WM_ADD_AVAILABLE_REPORT, &CAvailableReportsPane::OnAddReport)
  ON_MESSAGE(WM_SEL_AVAILABLE_REPORT, &CAvailableReportsPane::OnSelReport)
  ON_MESSAGE(WM_INITDIALOG, &CAvailableReportsPane::HandleInitDialog)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_NOTIFY(LVN_ITEMCHANGED, kAvailableReportsList, &CAvailableReportsPane::OnListItemChanged)
  ON_NOTIFY(NM_CLICK, kAvailableReportsList, &CAvailableReportsPane::OnNMClickReportListAvailableReports)
END_MESSAGE_MAP()

CAvailableReportsPane::CAvailableReportsPane() : m_pParamPanel(report_desk::MakeAvailableReportParamPanel()) {}

CAvailableReportsPane::~CAvailableReportsPane() {
  if (m_bCatalogueLoaded) SerialData(FALSE);
  if (m_hAvaReportWnd != nullptr && m_hAvaReportWnd == GetSafeHwnd()) m_hAvaReportWnd = nullptr;
}

void CAvailableReportsPane::SetSenderForTesting(Sender sender) {
  report_desk::SetReportRequestSender(std::move(sender));
}

UINT CAvailableReportsPane::GetDlgTemplateID() const { return kAvailableReportsTemplate; }

void CAvailableReportsPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAvailableReportsList, m_wndList);
}

int CAvailableReportsPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

void CAvailableReportsPane::OnDestroy() {
  // The window goes before the object: nobody may post to its handle from here on.
  if (m_hAvaReportWnd == GetSafeHwnd()) m_hAvaReportWnd = nullptr;
  CRCPaneDialog::OnDestroy();
}

LRESULT CAvailableReportsPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  if (m_pParamPanel && !m_pParamPanel->CreatePanel(this)) m_pParamPanel.reset();

  m_wndList.SetCellMargin(1.2);
  m_wndList.SetBkColor(GetSysColor(COLOR_BTNFACE));
  m_wndList.SetHeaderColors(RGB(95, 117, 122), RGB(255, 255, 255));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kRemoveColumn; column < kColumnCount; ++column) {
    m_wndList.InsertColumnTrait(column, kColumns[column - 1].heading, LVCFMT_LEFT, kColumns[column - 1].width,
                                column - 1, TraitOf(column));
  }
  m_wndList.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));

  m_ReportPath.InitReportFolder();
  m_wndList.ShowColumn(kFileNameColumn, FALSE);
  m_wndList.ShowColumn(kPrintIdColumn, FALSE);
  SerialData(TRUE);
  m_hAvaReportWnd = GetSafeHwnd();
  FitListCol(TRUE);

  auto* profile = new CGridColumnManagerProfile(CString(u"list\\AvailableReportsList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);

  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  ShowListOnly();
  return 0;
}

const AvailableReportData* CAvailableReportsPane::FindRecordForTesting(const CString& key) const {
  const auto found = m_Records.find(key);
  return found == m_Records.end() ? nullptr : found->second.get();
}

CString CAvailableReportsPane::RowKey(int row) const {
  CString key;
  key.Format(u"%s_%s", m_wndList.GetItemText(row, kStoredTimeColumn).GetString(),
             m_wndList.GetItemText(row, kReportNoColumn).GetString());
  return key;
}

void CAvailableReportsPane::InsertRecordRow(int index, const CString& key, const AvailableReportData& record) {
  const int row = m_wndList.InsertItem(index, key.GetString());
  if (row < 0) return;
  m_wndList.SetItemText(row, kReportNoColumn, record.ReportNo.GetString());
  m_wndList.SetItemText(row, kFileNameColumn, record.FileName.GetString());
  m_wndList.SetItemText(row, kPrintIdColumn, record.PrintID.GetString());
  m_wndList.SetItemText(row, kCategoryColumn, record.Category.GetString());
  m_wndList.SetItemText(row, kNameColumn, record.ReportName.GetString());
  m_wndList.SetItemText(row, kCreatedByColumn, record.CreatedBy.GetString());
  m_wndList.SetItemText(row, kCreatedTimeColumn, FormatTime(record.CreatedTime).GetString());
  m_wndList.SetItemText(row, kCreatedDateColumn, FormatDate(record.CreatedTime).GetString());
  m_wndList.SetItemText(row, kStateColumn,
                        record.Status == AvailableReportData::kDownloaded ? kAvailableText : kDownloadText);
  m_wndList.SetItemText(row, kSaveAsColumn, kSaveAsText);
  m_wndList.SetItemText(row, kStoredTimeColumn, record.CreatedTime.GetString());
  m_wndList.SetItemData(row, static_cast<DWORD_PTR>(record.Status));
}

LRESULT CAvailableReportsPane::OnAddReport(WPARAM wParam, LPARAM) {
  std::unique_ptr<AvailableReportData> record(reinterpret_cast<AvailableReportData*>(wParam));
  if (!record) return 0;
  m_wndList.SetFocus();
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    if (m_wndList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) m_wndList.SelectRow(row, FALSE);
  }
  const CString key = record->Key();
  if (m_Records.count(key) != 0) {
    const int row = m_wndList.GetKeyIndex(key.GetString());
    if (row >= 0) {
      if (CWnd* parent = GetParent()) parent->BringWindowToTop();
      m_wndList.SelectRow(row, TRUE);
    }
    return 0;
  }
  // A name that is not a plain PDF name can never be downloaded into the folder.
  if (GetPDFFileName(record->FileName).IsEmpty()) record->Status = AvailableReportData::kNotDownloaded;
  AvailableReportData& kept = *record;
  m_Records[key] = std::move(record);
  InsertRecordRow(0, key, kept);
  m_wndList.SetItemText(0, kStateColumn, kDownloadText);

  const auto newest = m_NewestByName.find(kept.ReportName);
  if (newest == m_NewestByName.end()) {
    m_NewestByName[kept.ReportName] = key;
    m_wndList.AddShaded(key);
  } else {
    const int shaded_row = m_wndList.GetKeyIndex(newest->second.GetString());
    const CString shaded_time = shaded_row >= 0 ? m_wndList.GetItemText(shaded_row, kStoredTimeColumn) : CString();
    if (shaded_time.Compare(kept.CreatedTime.GetString()) < 0) {
      m_wndList.RemoveShaded(newest->second);
      m_wndList.AddShaded(key);
      newest->second = key;
    }
  }
  FitListCol(FALSE);
  if (CWnd* parent = GetParent()) parent->BringWindowToTop();
  m_wndList.SelectRow(0, TRUE);
  m_wndList.Invalidate();
  return 0;
}

LRESULT CAvailableReportsPane::OnSelReport(WPARAM wParam, LPARAM) {
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    if (m_wndList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) m_wndList.SelectRow(row, FALSE);
  }
  const auto* key = reinterpret_cast<const CString*>(wParam);
  const int row = key != nullptr ? m_wndList.GetKeyIndex(key->GetString()) : -1;
  if (row >= 0) {
    if (CWnd* parent = GetParent()) parent->BringWindowToTop();
    m_wndList.SelectRow(row, TRUE);
    return 0;
  }
  ShowListOnly();
  return 0;
}

void CAvailableReportsPane::ShowListOnly() {
  m_bPanelShown = false;
  CRect client;
  GetWindowRect(&client);
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.MoveWindow(0, 0, client.Width(), client.Height());
  if (m_pParamPanel && m_pParamPanel->GetPanelWindow() != nullptr) m_pParamPanel->GetPanelWindow()->ShowWindow(SW_HIDE);
}

void CAvailableReportsPane::ShowWithPanel() {
  CRect client;
  GetWindowRect(&client);
  if (!m_pParamPanel || m_pParamPanel->GetPanelWindow() == nullptr) {
    ShowListOnly();
    return;
  }
  m_bPanelShown = true;
  const int list_height = client.Height() * 2 / 3;
  m_wndList.MoveWindow(0, 0, client.Width(), list_height);
  CWnd* panel = m_pParamPanel->GetPanelWindow();
  panel->MoveWindow(0, list_height, client.Width(), client.Height() - list_height);
  panel->ShowWindow(SW_SHOW);
}

void CAvailableReportsPane::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  if (change->uNewState != LVIS_SELECTED && change->uNewState != (LVIS_SELECTED | LVIS_FOCUSED)) return;
  if (change->iItem < 0) return;
  const auto found = m_Records.find(RowKey(change->iItem));
  if (found == m_Records.end()) return;
  if (m_pParamPanel) m_pParamPanel->SetReportParams(found->second->ParamIDs, found->second->ParamValues);
  ShowWithPanel();
}

void CAvailableReportsPane::OnSize(UINT nType, int cx, int cy) {
  CBasePane::OnSize(nType, cx, cy);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  const int list_height = (2 * cy) / 3;
  CWnd* panel = m_pParamPanel ? m_pParamPanel->GetPanelWindow() : nullptr;
  if (panel == nullptr || panel->GetSafeHwnd() == nullptr) {
    m_wndList.MoveWindow(0, 0, cx, cy);
    return;
  }
  m_wndList.MoveWindow(0, 0, cx, m_bPanelShown ? list_height : cy);
  panel->MoveWindow(0, list_height, cx, cy - list_height);
}

void CAvailableReportsPane::OnNMClickReportListAvailableReports(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = click->iItem;
  if (row < 0 || row >= m_wndList.GetItemCount()) {
    ShowListOnly();
    return;
  }
  switch (click->iSubItem) {
    case kRemoveColumn:
      RemoveRow(row);
      break;
    case kStateColumn:
      OpenRow(row);
      break;
    case kSaveAsColumn:
      SaveRowAs(row);
      break;
    default:
      break;
  }
}

bool CAvailableReportsPane::HasPdf(int row) const {
  const CString path = GetPDFFileName(m_wndList.GetItemText(row, kFileNameColumn));
  return !path.IsEmpty() && IsFileExist(path) && report_desk::LooksLikePdf(path);
}

void CAvailableReportsPane::SetNotDownloaded(int row) {
  m_wndList.SetItemData(row, AvailableReportData::kNotDownloaded);
  m_wndList.SetItemText(row, kStateColumn, kDownloadText);
  const auto found = m_Records.find(RowKey(row));
  if (found != m_Records.end()) found->second->Status = AvailableReportData::kNotDownloaded;
  FitListCol(FALSE);
}

void CAvailableReportsPane::RemoveRow(int row) {
  const CString title = report_desk::LoadReportText(kAvailableReportTitleText);
  const CString question = report_desk::LoadReportText(kConfirmRemoveText);
  if (TrvMessageBox(this, title.GetString(), question.GetString(), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) !=
      IDOK) {
    return;
  }
  if (m_wndList.GetItemData(row) == AvailableReportData::kDownloaded) {
    const CString path = GetPDFFileName(m_wndList.GetItemText(row, kFileNameColumn));
    if (!path.IsEmpty()) DeleteFileW(path.GetString());
  }
  const CString key = RowKey(row);
  const CString name = m_wndList.GetItemText(row, kNameColumn);
  m_Records.erase(key);
  m_wndList.DeleteItem(row);
  const auto newest = m_NewestByName.find(name);
  if (newest != m_NewestByName.end() && newest->second == key) {
    m_wndList.RemoveShaded(key);
    m_NewestByName.erase(newest);
    for (auto record = m_Records.rbegin(); record != m_Records.rend(); ++record) {
      if (record->second->ReportName != name) continue;
      m_wndList.AddShaded(record->first);
      m_NewestByName[name] = record->first;
      break;
    }
    m_wndList.Invalidate();
  }
  ShowListOnly();
}

void CAvailableReportsPane::OpenRow(int row) {
  const DWORD_PTR state = m_wndList.GetItemData(row);
  if (state == AvailableReportData::kNotDownloaded) {
    DownloadPDF(row);
    return;
  }
  if (state != AvailableReportData::kDownloaded) return;
  const CString path = GetPDFFileName(m_wndList.GetItemText(row, kFileNameColumn));
  if (path.IsEmpty()) {
    SetNotDownloaded(row);
    return;
  }
  if (!IsFileExist(path)) {
    DownloadPDF(row);
    return;
  }
  if (!report_desk::LooksLikePdf(path)) {
    SetNotDownloaded(row);
    return;
  }
  const auto answer =
      reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, u"Open", path.GetString(), nullptr, nullptr, SW_SHOWDEFAULT));
  if (answer != SE_ERR_NOASSOC) return;
  // No program is associated with PDF files: the system asks the user for one.
  std::vector<WCHAR> full(static_cast<size_t>(path.GetLength()) + 261, 0);
  const DWORD length = GetFullPathNameW(path.GetString(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  const CString normal = length > 0 && length < full.size() ? CString(full.data()) : path;
  CString parameters;
  parameters.Format(u"shell32.dll,OpenAs_RunDLL %s", normal.GetString());
  WCHAR system_folder[1024] = {};
  const UINT folder_length = GetSystemDirectoryW(system_folder, 1024);
  ShellExecuteW(nullptr, u"Open", u"RUNDLL32.EXE", parameters.GetString(),
                folder_length > 0 && folder_length < 1024 ? system_folder : nullptr, SW_SHOWDEFAULT);
}

void CAvailableReportsPane::SaveRowAs(int row) {
  if (m_wndList.GetItemData(row) != AvailableReportData::kDownloaded) return;
  const CString source = GetPDFFileName(m_wndList.GetItemText(row, kFileNameColumn));
  if (source.IsEmpty() || !IsFileExist(source)) {
    AfxMessageBox(report_desk::LoadReportText(kFileMissingText).GetString());
    return;
  }
  if (!report_desk::LooksLikePdf(source)) {
    SetNotDownloaded(row);
    return;
  }
  const CString name = m_wndList.GetItemText(row, kNameColumn);
  CFileDialog dialog(FALSE, u"pdf", name.GetString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", nullptr);
  if (dialog.DoModal() != IDOK) return;
  if (!CopyFileW(source.GetString(), dialog.GetPathName().GetString(), FALSE)) {
    AfxMessageBox(report_desk::LoadReportText(kFileCopyFailedText).GetString());
  }
}

void CAvailableReportsPane::DownloadPDF(int row) {
  if (row < 0 || row >= m_wndList.GetItemCount()) return;
  const CString number = m_wndList.GetItemText(row, kReportNoColumn);
  auto handle = CAPI_request_download_report_pdf::CreateInstance();
  const CW2A narrow(number.GetString(), CP_ACP);
  std::snprintf(handle->GetData().ReportNo, sizeof(handle->GetData().ReportNo), "%s", static_cast<LPCSTR>(narrow));
  const int sequence = ++m_nDownloadSequence;
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CAvailableReportsPane::API_request_download_report_pdf_RSP, this, _1, sequence, _2);
  m_PendingDownloads[sequence] = RowKey(row);
  m_wndList.SetItemData(row, kDownloading);
  m_wndList.SetItemText(row, kStateColumn, kDownloadingText);
  FitListCol(FALSE);
  report_desk::SendReportRequest(handle);
}

void CAvailableReportsPane::API_request_download_report_pdf_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                                int sequence, boost::function<void()>* closure) {
  if (!boost::dynamic_pointer_cast<CAPI_request_download_report_pdf>(handle)) return;
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr)
      *closure = boost::bind(&CAvailableReportsPane::handle_download_report_pdf, this, sequence, 0);
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const _download_report_pdf_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  const int success = reply->Progress != -1 ? 1 : 0;
  *closure = boost::bind(&CAvailableReportsPane::handle_download_report_pdf, this, sequence, success);
}

void CAvailableReportsPane::handle_download_report_pdf(int sequence, int success) {
  const auto pending = m_PendingDownloads.find(sequence);
  if (pending == m_PendingDownloads.end()) return;
  const CString key = pending->second;
  m_PendingDownloads.erase(pending);
  const int row = m_wndList.GetKeyIndex(key.GetString());
  if (row < 0) return;
  m_wndList.SetItemText(row, kSaveAsColumn, kSaveAsText);
  // The server's answer alone does not make a row AVAILABLE: its file must be a PDF in the
  // folder under a plain name.
  const bool available = success != 0 && HasPdf(row);
  m_wndList.SetItemData(row, available ? AvailableReportData::kDownloaded : AvailableReportData::kNotDownloaded);
  m_wndList.SetItemText(row, kStateColumn, available ? kAvailableText : kDownloadText);
  FitListCol(FALSE);
  const auto found = m_Records.find(key);
  if (found != m_Records.end()) {
    found->second->Status = available ? AvailableReportData::kDownloaded : AvailableReportData::kNotDownloaded;
  }
  m_wndList.Invalidate();
}

void CAvailableReportsPane::FitListCol(BOOL force) { report_desk::FitReportListColumns(m_wndList, force); }

CString CAvailableReportsPane::GetPDFFileName(const CString& name) const {
  if (name.IsEmpty()) return CString();
  return report_desk::ReportFilePath(m_ReportPath.GetReportPath(), name);
}

BOOL CAvailableReportsPane::IsFileExist(const CString& path) {
  if (path.IsEmpty()) return FALSE;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(path.GetString(), &found);
  if (search == INVALID_HANDLE_VALUE) return FALSE;
  FindClose(search);
  return TRUE;
}

void CAvailableReportsPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (m_pParamPanel) visitors.push_back(m_pParamPanel->GetVisitor());
}

void CAvailableReportsPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  const CString text = report_desk::LoadReportText(kAvailableHeadingsText);
  if (text.IsEmpty()) return;
  int start = 0;
  for (int column = kRemoveColumn; column < kColumnCount; ++column) {
    const int bar = text.Find(u'|', start);
    const CString name = bar < 0 ? text.Mid(start) : text.Mid(start, bar - start);
    m_wndList.SetColumnHeading(column, name);
    if (name.IsEmpty() || bar < 0) break;
    start = bar + 1;
  }
}

void CAvailableReportsPane::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CAvailableReportsPane::OnCustomerSettingChange() {
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    const CString stored = m_wndList.GetItemText(row, kStoredTimeColumn);
    m_wndList.SetItemText(row, kCreatedTimeColumn, FormatTime(stored).GetString());
    m_wndList.SetItemText(row, kCreatedDateColumn, FormatDate(stored).GetString());
  }
}

namespace report_desk {

void HandOverAvailableReport(AvailableReportData* record) {
  std::unique_ptr<AvailableReportData> owned(record);
  if (!owned) return;
  if (CAvailableReportsPane::m_hAvaReportWnd == nullptr) {
    if (CWnd* main = CCommData::GetInstance()->GetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) {
      main->SendMessage(WM_SHOW_AVAILABLE_REPORT_PANE, 0, 0);
    }
  }
  HWND pane = CAvailableReportsPane::m_hAvaReportWnd;
  if (pane == nullptr) return;
  if (::PostMessageW(pane, WM_ADD_AVAILABLE_REPORT, reinterpret_cast<WPARAM>(owned.get()), 0)) owned.release();
}

}  // namespace report_desk
