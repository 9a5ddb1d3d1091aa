#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/report_desk_ids.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_params.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr char16_t kProcessingText[] = u"PROCESSING";
constexpr char16_t kViewText[] = u"VIEW";

struct ColumnSetup {
  const char16_t* heading;
  int width;
};

constexpr ColumnSetup kColumns[CReportGeneratorFormView::kColumnCount - 1] = {
    {u"REPORT ID", 20},     {u"REPORT FLIE NAME", 20}, {u"PRINT ID", 20}, {u"CREATED BY", 120},
    {u"CREATED TIME", 120}, {u"CREATED DATE", 120},    {u"", 20},         {u"", 0},
};

CGridColumnTrait* TraitOf(int column) {
  switch (column) {
    case CReportGeneratorFormView::kCreatedByColumn:
    case CReportGeneratorFormView::kCreatedTimeColumn:
      return CGridColumnTraitXpFont::CreateInstance();
    case CReportGeneratorFormView::kCreatedDateColumn:
      return nullptr;
    case CReportGeneratorFormView::kStateColumn:
      return CGridColumnTraitReport::CreateInstance();
    case CReportGeneratorFormView::kStoredTimeColumn: {
      auto* trait = CGridColumnTraitText::CreateInstance();
      trait->alwaysHidden = 1;
      return trait;
    }
    default:
      return CGridColumnTraitText::CreateInstance();
  }
}

CString FormatTime(const CString& stamp) { return CConfigData::GetInstance()->SetFormatTime(stamp.GetString()); }
CString FormatDate(const CString& stamp) { return CConfigData::GetInstance()->SetFormatDate(stamp.GetString()); }

IBroadcastManage* Broadcasts() {
  return ContextAPIDelegate::s_ptr != nullptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CReportGeneratorFormView, CBaseFormView)

BEGIN_MESSAGE_MAP(CReportGeneratorFormView, CBaseFormView)
  ON_WM_SIZE()
  ON_BN_CLICKED(CReportGeneratorFormView::kGenerateButton, &CReportGeneratorFormView::OnGenerate)
  ON_NOTIFY(NM_CLICK, CReportGeneratorFormView::kList, &CReportGeneratorFormView::OnClickList)
  ON_MESSAGE(WM_REPORT_ROW_TIP, &CReportGeneratorFormView::OnRowTip)
END_MESSAGE_MAP()

CReportGeneratorFormView::CReportGeneratorFormView()
    : CBaseFormView(kTemplate),
      m_pParamDlg(std::make_unique<CGeneratorParameretsDlg>()),
      m_pInfoDlg(std::make_unique<CGeneralInfoDlg>()),
      m_pScheduleDlg(std::make_unique<CReportScheduleDlg>()) {}

CReportGeneratorFormView::~CReportGeneratorFormView() {
  if (m_bPushRegistered) {
    if (IBroadcastManage* broadcasts = Broadcasts()) broadcasts->UnRegReportPush(this);
  }
}

void CReportGeneratorFormView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
  DDX_Text(pDX, kTitle, m_strTitle);
}

void CReportGeneratorFormView::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (m_pParamDlg) visitors.push_back(m_pParamDlg.get());
  if (m_pInfoDlg) visitors.push_back(m_pInfoDlg.get());
  if (m_pScheduleDlg) visitors.push_back(m_pScheduleDlg.get());
}

void CReportGeneratorFormView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  if (m_bInit) return;
  m_bInit = 1;
  LOGFONTW title{};
  title.lfHeight = -MulDiv(12, 96, 72);
  title.lfWeight = FW_BOLD;
  std::char_traits<char16_t>::copy(title.lfFaceName, u"Arial", 6);
  m_TitleFont.CreateFontIndirect(&title);
  if (CWnd* static_title = GetDlgItem(kTitle)) static_title->SetFont(&m_TitleFont);
  m_SubFont.CreatePointFont(85, u"Arial");

  m_wndList.SetCellMargin(1.2);
  m_wndList.SetBkColor(GetSysColor(COLOR_BTNFACE));
  m_wndList.SetHeaderColors(RGB(95, 117, 122), RGB(255, 255, 255));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kReportNoColumn; column < kColumnCount; ++column) {
    m_wndList.InsertColumnTrait(column, kColumns[column - 1].heading, LVCFMT_LEFT, kColumns[column - 1].width,
                                column - 1, TraitOf(column));
  }
  m_wndList.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_wndList.EnableRowTip(TRUE);
  m_wndList.ShowColumn(kFileNameColumn, FALSE);
  m_wndList.ShowColumn(kPrintIdColumn, FALSE);
  FitListCol(TRUE);
  auto* profile = new CGridColumnManagerProfile(CString(u"list\\ReportGeneratorList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);

  m_ToolTip.CreateFor(this);
  m_pParamDlg->SetControlFont(&m_SubFont);
  m_pParamDlg->SetToolTip(&m_ToolTip);
  m_pParamDlg->CreateIn(this);
  m_pParamDlg->ShowWindow(SW_SHOW);
  m_pInfoDlg->SetCaptionFont(&m_SubFont);
  m_pInfoDlg->CreateIn(this);
  m_pScheduleDlg->SetCaptionFont(&m_SubFont);
  m_pScheduleDlg->CreateIn(this);

  if (IBroadcastManage* broadcasts = Broadcasts()) {
    broadcasts->RegReportPush(this, boost::bind(&CReportGeneratorFormView::OnReportPush, this, _1, _2));
    m_bPushRegistered = true;
  }
  ShowReportControls(FALSE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  CRect client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CReportGeneratorFormView::SetMediator(CReportGeneratorMediator* mediator) {
  m_pMediator = mediator;
  if (m_pParamDlg) m_pParamDlg->SetMediator(mediator);
  if (m_pInfoDlg) m_pInfoDlg->SetGeneratorLink(mediator);
  if (m_pScheduleDlg) m_pScheduleDlg->SetMediator(mediator);
  if (mediator != nullptr) {
    mediator->SetParamDlg(m_pParamDlg.get());
    mediator->SetInfoDlg(m_pInfoDlg.get());
    mediator->SetScheduleDlg(m_pScheduleDlg.get());
  }
}

void CReportGeneratorFormView::ShowReportControls(BOOL show) {
  const int shown = show ? SW_SHOW : SW_HIDE;
  for (int id : {kTitle, kGenerateButton}) {
    if (CWnd* wnd = GetDlgItem(id)) wnd->ShowWindow(shown);
  }
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.ShowWindow(shown);
  for (CWnd* dialog : {static_cast<CWnd*>(m_pParamDlg.get()), static_cast<CWnd*>(m_pInfoDlg.get()),
                       static_cast<CWnd*>(m_pScheduleDlg.get())}) {
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) dialog->ShowWindow(shown);
  }
  if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CReportGeneratorFormView::SelectReport(int reportID, const CString& name, const std::vector<int>& parameterIDs) {
  m_wndList.DeleteAllItems();
  m_Values.clear();
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(TRUE);
  m_nReportID = reportID;
  m_ParamIDs = parameterIDs;
  m_strTitle = name;
  if (m_ToolTip.GetSafeHwnd() != nullptr) m_ToolTip.LayoutParams(parameterIDs);
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd() != nullptr) {
    const CString category = m_pMediator != nullptr && m_pMediator->GetTreeView() != nullptr
                                 ? m_pMediator->GetTreeView()->ClassNameOf(reportID)
                                 : CString();
    m_pInfoDlg->SetReportInfo(reportID, name, category);
  }
  auto handle = CAPI_report_orders_list::CreateInstance(reportID);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportGeneratorFormView::OnReportOrdersListRsp, this, _1, reportID, _2);
  report_desk::SendReportRequest(handle);
  UpdateData(FALSE);
}

void CReportGeneratorFormView::RenameReport(int reportID, const CString& name) {
  if (reportID != m_nReportID) return;
  m_strTitle = name;
  UpdateData(FALSE);
}

void CReportGeneratorFormView::OnReportOrdersListRsp(const boost::shared_ptr<CAPITrait>& handle, int reportID,
                                                     boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_orders_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<report_desk::ReportPrintData> prints;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const report_orders_item_t& item = reply->Items[i];
    if (item.ReportID != reportID) continue;
    prints.push_back({item.ReportID, report_desk::NarrowField(item.ReportNo), item.Status, report_desk::NarrowField(item.ReportPDFFileName),
                      report_desk::NarrowField(item.PrintReportID), report_desk::NarrowField(item.CreatedBy),
                      report_desk::StripFirstCode(report_desk::NarrowField(item.ParamValues)), report_desk::NarrowField(item.CreatedDateTime)});
  }
  *closure = [this, reportID, prints = std::move(prints)] { FillReportOrders(reportID, prints); };
}

int CReportGeneratorFormView::RowOf(const CString& reportNo) {
  const int row = m_wndList.GetKeyIndex(reportNo.GetString());
  if (row >= 0) return row;
  const int made = m_wndList.InsertItem(0, reportNo.GetString());
  if (made >= 0) m_wndList.SetItemText(made, kReportNoColumn, reportNo.GetString());
  return made;
}

void CReportGeneratorFormView::SetState(int row, int itemData) {
  m_wndList.SetItemText(row, kStateColumn, itemData == 2 ? kProcessingText : itemData == 1 ? kViewText : u"");
  m_wndList.SetItemData(row, static_cast<DWORD_PTR>(itemData));
}

void CReportGeneratorFormView::FillReportOrders(int reportID, const std::vector<report_desk::ReportPrintData>& prints) {
  // A reply for a report shown before the current one lists nothing.
  if (reportID != m_nReportID) return;
  for (auto print = prints.rbegin(); print != prints.rend(); ++print) {
    const int row = RowOf(print->ReportNo);
    if (row < 0) continue;
    m_wndList.SetItemText(row, kFileNameColumn, print->FileName.GetString());
    m_wndList.SetItemText(row, kPrintIdColumn, print->PrintID.GetString());
    m_wndList.SetItemText(row, kCreatedByColumn, print->CreatedBy.GetString());
    m_wndList.SetItemText(row, kCreatedTimeColumn, FormatTime(print->CreatedTime).GetString());
    m_wndList.SetItemText(row, kCreatedDateColumn, FormatDate(print->CreatedTime).GetString());
    m_wndList.SetItemText(row, kStoredTimeColumn, print->CreatedTime.GetString());
    SetState(row, report_desk::PrintStateOfServerStatus(print->Status));
    m_Values[print->ReportNo] = print->ParamValues;
  }
  FitListCol(FALSE);
}

void CReportGeneratorFormView::OnReportPush(const boost::shared_ptr<BasePushRespond>& push,
                                            boost::function<void()>* closure) {
  const auto* record = dynamic_cast<const _report_push_rsp_t*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  report_desk::ReportPrintData print{record->ReportID,
                                     report_desk::NarrowField(record->ReportNo),
                                     record->Status,
                                     report_desk::NarrowField(record->ReportPDFFileName),
                                     report_desk::NarrowField(record->PrintReportID),
                                     report_desk::NarrowField(record->CreatedBy),
                                     record->Status == 1 ? report_desk::NarrowField(record->ParamValues) : CString(),
                                     report_desk::NarrowField(record->TimeStamp)};
  *closure = [this, print = std::move(print)] { ApplyReportPush(print); };
}

void CReportGeneratorFormView::ApplyReportPush(const report_desk::ReportPrintData& print) {
  if (print.ReportID != m_nReportID || print.ReportNo.IsEmpty()) return;
  const bool existed = m_wndList.GetKeyIndex(print.ReportNo.GetString()) >= 0;
  const int row = RowOf(print.ReportNo);
  if (row < 0) return;
  if (!existed) {
    m_wndList.SetItemText(row, kFileNameColumn, print.FileName.GetString());
    m_wndList.SetItemText(row, kPrintIdColumn, print.PrintID.GetString());
    m_wndList.SetItemText(row, kCreatedByColumn, print.CreatedBy.GetString());
    if (print.Status == 1 && !print.ParamValues.IsEmpty() && m_Values.count(print.ReportNo) == 0) {
      m_Values[print.ReportNo] = print.ParamValues;
    }
  }
  m_wndList.SetItemText(row, kCreatedTimeColumn, FormatTime(print.CreatedTime).GetString());
  m_wndList.SetItemText(row, kCreatedDateColumn, FormatDate(print.CreatedTime).GetString());
  const int state = report_desk::PrintStateOfServerStatus(print.Status);
  SetState(row, state);
  if (state == 1) {
    m_wndList.SetItemText(row, kPrintIdColumn, print.PrintID.GetString());
    m_wndList.SetItemText(row, kFileNameColumn, print.FileName.GetString());
  }
  m_wndList.SetItemText(row, kStoredTimeColumn, print.CreatedTime.GetString());
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(TRUE);
  FitListCol(FALSE);
}

void CReportGeneratorFormView::OnGenerate() {
  if (!m_pParamDlg || !m_pParamDlg->GenerateReport()) return;
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(FALSE);
}

void CReportGeneratorFormView::OnGenerateResult(const CString& reportNo, const CString& creator, const CString& values,
                                                int state) {
  if (CWnd* generate = GetDlgItem(kGenerateButton); generate != nullptr && reportNo.IsEmpty()) {
    generate->EnableWindow(TRUE);
    return;
  }
  if (reportNo.IsEmpty()) return;
  m_Values[reportNo] = values;
  // A push that came first made the row already: it is brought up to date, not doubled.
  const bool existed = m_wndList.GetKeyIndex(reportNo.GetString()) >= 0;
  const int row = RowOf(reportNo);
  if (row < 0) return;
  m_wndList.SetItemText(row, kCreatedByColumn, creator.GetString());
  if (!existed || m_wndList.GetItemData(row) != 1) SetState(row, state);
  FitListCol(FALSE);
}

CString CReportGeneratorFormView::ValuesOfForTesting(const CString& reportNo) const {
  const auto found = m_Values.find(reportNo);
  return found == m_Values.end() ? CString() : found->second;
}

void CReportGeneratorFormView::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = click->iItem;
  if (row < 0 || row >= m_wndList.GetItemCount()) {
    if (CAvailableReportsPane::m_hAvaReportWnd != nullptr) {
      ::PostMessageW(CAvailableReportsPane::m_hAvaReportWnd, WM_SEL_AVAILABLE_REPORT, 0, 0);
    }
    return;
  }
  const CString key = m_wndList.GetItemText(row, kReportNoColumn);
  const auto values = m_Values.find(key);
  if (m_ToolTip.GetSafeHwnd() != nullptr) {
    if (values == m_Values.end()) {
      for (int id : m_ParamIDs) m_ToolTip.SetParamValue(id, CString());
    } else {
      size_t i = 0;
      int start = 0;
      const CString& text = values->second;
      while (i < m_ParamIDs.size()) {
        const int comma = text.Find(u',', start);
        m_ToolTip.SetParamValue(m_ParamIDs[i++], comma < 0 ? text.Mid(start) : text.Mid(start, comma - start));
        if (comma < 0) break;
        start = comma + 1;
      }
    }
    m_ToolTip.FitWidth();
  }
  if (click->iSubItem == kStateColumn) {
    if (m_wndList.GetItemData(row) == 1) HandOver(row);
    return;
  }
  if (CAvailableReportsPane::m_hAvaReportWnd != nullptr) {
    CString wanted;
    wanted.Format(u"%s_%s", m_wndList.GetItemText(row, kStoredTimeColumn).GetString(), key.GetString());
    ::SendMessageW(CAvailableReportsPane::m_hAvaReportWnd, WM_SEL_AVAILABLE_REPORT, reinterpret_cast<WPARAM>(&wanted), 0);
  }
}

void CReportGeneratorFormView::HandOver(int row) {
  auto* record = new AvailableReportData;
  record->ReportNo = m_wndList.GetItemText(row, kReportNoColumn);
  record->FileName = m_wndList.GetItemText(row, kFileNameColumn);
  record->PrintID = m_wndList.GetItemText(row, kPrintIdColumn);
  if (m_pMediator != nullptr && m_pMediator->GetTreeView() != nullptr) {
    record->Category = m_pMediator->GetTreeView()->ClassNameOf(m_nReportID);
  }
  record->ReportName = m_strTitle;
  record->CreatedBy = m_wndList.GetItemText(row, kCreatedByColumn);
  record->Status = AvailableReportData::kNotDownloaded;
  const auto values = m_Values.find(record->ReportNo);
  if (values != m_Values.end()) record->ParamValues = values->second;
  record->ParamIDs = m_ParamIDs;
  record->CreatedTime = m_wndList.GetItemText(row, kStoredTimeColumn);
  report_desk::HandOverAvailableReport(record);
}

LRESULT CReportGeneratorFormView::OnRowTip(WPARAM wParam, LPARAM) {
  if (m_ToolTip.GetSafeHwnd() == nullptr) return 0;
  if (static_cast<int>(wParam) == -1) {
    m_ToolTip.ShowWindow(SW_HIDE);
    return 0;
  }
  CPoint cursor;
  GetCursorPos(&cursor);
  m_ToolTip.SetWindowPos(nullptr, cursor.x + 50, cursor.y + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_ToolTip.ShowWindow(SW_SHOWNOACTIVATE);
  return 0;
}

void CReportGeneratorFormView::FitListCol(BOOL force) { report_desk::FitReportListColumns(m_wndList, force); }

void CReportGeneratorFormView::RefreshTimeFormat() {
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    const CString stored = m_wndList.GetItemText(row, kStoredTimeColumn);
    m_wndList.SetItemText(row, kCreatedTimeColumn, FormatTime(stored).GetString());
    m_wndList.SetItemText(row, kCreatedDateColumn, FormatDate(stored).GetString());
  }
}

void CReportGeneratorFormView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  if (!m_bInit) return;
  const int d = cy - 400;
  const int h = d < 0 ? 100 : d / 2 + 100;
  const int w = cx > 476 ? cx : 476;
  m_wndList.MoveWindow(0, 25, w, h);
  const int p = d < 0 ? 108 : d / 2 + 108;
  const int q = cx > 476 ? cx - 20 : 468;
  if (m_pParamDlg && m_pParamDlg->GetSafeHwnd() != nullptr) {
    m_pParamDlg->MoveWindow(10, h + 133, q, p);
    m_pParamDlg->LayoutParamRows();
  }
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->MoveWindow(q - 104, h + p + 138, 114, 44);
  // The report's name and category between the list and the parameters; the schedule panel
  // under the parameters, beside GENERATE.
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd() != nullptr) {
    CRect info;
    m_pInfoDlg->GetWindowRect(&info);
    m_pInfoDlg->MoveWindow(10, h + 30, info.Width(), info.Height());
  }
  if (m_pScheduleDlg && m_pScheduleDlg->GetSafeHwnd() != nullptr) {
    CRect panel;
    m_pScheduleDlg->GetWindowRect(&panel);
    m_pScheduleDlg->MoveWindow(10, h + p + 136, panel.Width(), panel.Height());
  }
  if (CWnd* hint = GetDlgItem(kHint)) hint->MoveWindow(0, 0, w, cy > 400 ? cy : 400);
  if (CWnd* title = GetDlgItem(kTitle)) {
    CRect rect;
    title->GetWindowRect(&rect);
    ScreenToClient(&rect);
    title->MoveWindow(rect.left, rect.top, cx, rect.Height());
  }
}

void CReportGeneratorFormView::SetLang(int language) {
  for (int id : {kTitle, kGenerateButton, kHint}) {
    const CString text = report_desk::LoadReportText(static_cast<UINT>(id));
    CWnd* wnd = GetDlgItem(id);
    if (wnd == nullptr) continue;
    // The title shows the report's name once one is selected.
    if (id == kTitle && m_nReportID != -1) continue;
    if (!text.IsEmpty()) wnd->SetWindowText(text);
  }
  const CString headings = report_desk::LoadReportText(report_desk_ids::kGeneratorHeadingsText);
  if (!headings.IsEmpty()) {
    int start = 0;
    for (int column = kReportNoColumn; column < kColumnCount; ++column) {
      const int bar = headings.Find(u'|', start);
      m_wndList.SetColumnHeading(column, bar < 0 ? headings.Mid(start) : headings.Mid(start, bar - start));
      if (bar < 0) break;
      start = bar + 1;
    }
  }
  for (CWnd* dialog : {static_cast<CWnd*>(m_pParamDlg.get()), static_cast<CWnd*>(m_pInfoDlg.get()),
                       static_cast<CWnd*>(m_pScheduleDlg.get())}) {
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) dialog->SendMessage(4425, language, 0);
  }
}

void CReportGeneratorFormView::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}
