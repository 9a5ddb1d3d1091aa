#include "report_desk/report_print_view.h"

#include <utility>

#include <boost/bind/bind.hpp>

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/report_request_sender.h"
#include "report_desk/available_report_data.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

IBroadcastManage* Broadcasts() {
  return ContextAPIDelegate::s_ptr != nullptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CReportPrintView, CBaseFormView)

BEGIN_MESSAGE_MAP(CReportPrintView, CBaseFormView)
  ON_MESSAGE(WM_REPORT_ROW_TIP, &CReportPrintView::OnRowTip)
END_MESSAGE_MAP()

CReportPrintView::CReportPrintView(UINT templateID, int listID, int titleID)
    : CBaseFormView(templateID), m_nListID(listID), m_nTitleID(titleID) {}

CReportPrintView::~CReportPrintView() {
  if (m_bPushRegistered) {
    if (IBroadcastManage* broadcasts = Broadcasts()) broadcasts->UnRegReportPush(this);
  }
}

void CReportPrintView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, m_nListID, m_wndList);
  DDX_Text(pDX, m_nTitleID, m_strTitle);
}

void CReportPrintView::SetUpPrints(const CString& profile) {
  LOGFONTW title{};
  title.lfHeight = -MulDiv(12, 96, 72);
  title.lfWeight = FW_BOLD;
  std::char_traits<char16_t>::copy(title.lfFaceName, u"Arial", 6);
  m_TitleFont.CreateFontIndirect(&title);
  if (CWnd* static_title = GetDlgItem(m_nTitleID)) static_title->SetFont(&m_TitleFont);
  m_Rows.SetUp(profile);
  m_ToolTip.CreateFor(this);
  if (IBroadcastManage* broadcasts = Broadcasts()) {
    broadcasts->RegReportPush(this, boost::bind(&CReportPrintView::OnReportPush, this, _1, _2));
    m_bPushRegistered = true;
  }
}

void CReportPrintView::ShowPrintsOf(int reportID, const CString& name, const std::vector<int>& parameterIDs) {
  m_Rows.Clear();
  m_nReportID = reportID;
  m_ParamIDs = parameterIDs;
  m_strTitle = name;
  if (m_ToolTip.GetSafeHwnd() != nullptr) m_ToolTip.LayoutParams(parameterIDs);
  RequestPrints();
  UpdateData(FALSE);
}

void CReportPrintView::RequestPrints() {
  const int reportID = m_nReportID;
  auto handle = CAPI_report_orders_list::CreateInstance(reportID);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportPrintView::OnReportOrdersListRsp, this, _1, reportID, _2);
  report_desk::SendReportRequest(handle);
}

void CReportPrintView::OnReportOrdersListRsp(const boost::shared_ptr<CAPITrait>& handle, int reportID,
                                             boost::function<void()>* closure) {
  std::vector<report_desk::ReportPrintData> prints;
  if (!report_desk::ReadPrints(*handle, reportID, prints) || closure == nullptr) return;
  *closure = [this, reportID, prints = std::move(prints)] { FillReportOrders(reportID, prints); };
}

void CReportPrintView::FillReportOrders(int reportID, const std::vector<report_desk::ReportPrintData>& prints) {
  // A reply for a report shown before the current one lists nothing.
  if (reportID != m_nReportID) return;
  m_Rows.Fill(prints);
}

void CReportPrintView::OnReportPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
  report_desk::ReportPrintData print;
  if (closure == nullptr || !report_desk::ReadPrintPush(push.get(), print)) return;
  *closure = [this, print = std::move(print)] { ApplyReportPush(print); };
}

void CReportPrintView::ApplyReportPush(const report_desk::ReportPrintData& print) {
  if (print.ReportID != m_nReportID || print.ReportNo.IsEmpty()) return;
  m_Rows.ApplyPush(print);
  OnPrintPushed();
}

void CReportPrintView::ClickPrint(const NMHDR* pNMHDR) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  m_Rows.Click(click->iItem, click->iSubItem, &m_ToolTip, m_ParamIDs, [this](AvailableReportData& record) {
    record.Category = CategoryOf(m_nReportID);
    record.ReportName = m_strTitle;
    record.ParamIDs = m_ParamIDs;
  });
}

LRESULT CReportPrintView::OnRowTip(WPARAM wParam, LPARAM) {
  report_desk::ShowRowTip(m_ToolTip, wParam);
  return 0;
}

void CReportPrintView::FitListCol(BOOL force) { report_desk::FitReportListColumns(m_wndList, force); }

void CReportPrintView::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}
