#include <utility>

#include <boost/bind/bind.hpp>

#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_params.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/resource_table.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

}  // namespace

IMPLEMENT_DYNCREATE(CReportGeneratorTreeView, CBaseTreeView)

BEGIN_MESSAGE_MAP(CReportGeneratorTreeView, CBaseTreeView)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, &CReportGeneratorTreeView::OnItemExpanded)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &CReportGeneratorTreeView::OnSelChanged)
END_MESSAGE_MAP()

CReportGeneratorTreeView::CReportGeneratorTreeView() = default;
CReportGeneratorTreeView::~CReportGeneratorTreeView() = default;

BOOL CReportGeneratorTreeView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER;
  return CBaseTreeView::PreCreateWindow(cs);
}

void CReportGeneratorTreeView::OnInitialUpdate() {
  CBaseTreeView::OnInitialUpdate();
  if (m_Images.GetSafeHandle() != nullptr) return;
  m_Images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  for (UINT icon : {14255u, 14262u, 14260u}) {
    if (HICON handle = LoadIconW(report_desk::ModuleHandle(), MAKEINTRESOURCEW(icon))) m_Images.Add(handle);
  }
  GetTreeCtrl().SetImageList(&m_Images, TVSIL_NORMAL);
}

void CReportGeneratorTreeView::RequestReportClasses(CReportGeneratorMediator* mediator) {
  m_pMediator = mediator;
  auto handle = CAPI_report_class_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportGeneratorTreeView::OnReportClassListRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

void CReportGeneratorTreeView::OnReportClassListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                                    boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_class_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<report_desk::ReportClassListData> classes;
  for (int i = 0; i < reply->TotalItem; ++i) {
    classes.push_back({reply->Items[i].ReportClassID, report_desk::NarrowField(reply->Items[i].ReportClassName)});
  }
  *closure = [this, classes = std::move(classes)] { FillReportClasses(classes); };
}

void CReportGeneratorTreeView::FillReportClasses(const std::vector<report_desk::ReportClassListData>& classes) {
  if (m_pMediator != nullptr && m_pMediator->GetInfoDlg() != nullptr &&
      m_pMediator->GetInfoDlg()->GetSafeHwnd() != nullptr) {
    m_pMediator->GetInfoDlg()->SetCategoryList(classes);
  }
  CTreeCtrl& tree = GetTreeCtrl();
  for (const auto& item : classes) {
    m_ClassItems[item.ClassID] =
        tree.InsertItem(item.ClassName.GetString(), kClosedClassImage, kClosedClassImage, TVI_ROOT, TVI_LAST);
  }
  auto handle = CAPI_report_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportGeneratorTreeView::OnReportListRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

void CReportGeneratorTreeView::OnReportListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                               boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<report_desk::ReportListData> reports;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const report_list_item_t& item = reply->Items[i];
    reports.push_back({item.ReportID, item.ReportClassID, report_desk::NarrowField(item.ReportName),
                       report_desk::SplitParameterIds(report_desk::NarrowField(item.Parameters))});
  }
  *closure = [this, reports = std::move(reports)] { FillReports(reports); };
}

void CReportGeneratorTreeView::FillReports(const std::vector<report_desk::ReportListData>& reports) {
  CTreeCtrl& tree = GetTreeCtrl();
  for (const auto& report : reports) {
    const auto parent = m_ClassItems.find(report.ClassID);
    // A report whose class the server did not list has nowhere to go.
    if (parent == m_ClassItems.end()) continue;
    m_Reports.push_back(std::make_unique<report_desk::ReportListData>(report));
    HTREEITEM item = tree.InsertItem(report.ReportName.GetString(), kReportImage, kReportImage, parent->second, TVI_LAST);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(m_Reports.back().get()));
    m_ReportItems[report.ReportID] = item;
  }
  tree.Invalidate();
}

HTREEITEM CReportGeneratorTreeView::ReportItemForTesting(int reportID) const {
  const auto found = m_ReportItems.find(reportID);
  return found == m_ReportItems.end() ? nullptr : found->second;
}

HTREEITEM CReportGeneratorTreeView::ClassItemForTesting(int classID) const {
  const auto found = m_ClassItems.find(classID);
  return found == m_ClassItems.end() ? nullptr : found->second;
}

BOOL CReportGeneratorTreeView::IsReportNameUsed(int reportID, const CString& name) {
  const auto found = m_ReportItems.find(reportID);
  if (found == m_ReportItems.end()) return TRUE;
  CTreeCtrl& tree = GetTreeCtrl();
  const HTREEITEM parent = tree.GetParentItem(found->second);
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    if (tree.GetItemText(item) == name) return TRUE;
  }
  return FALSE;
}

void CReportGeneratorTreeView::RenameReport(int reportID, const CString& name) {
  const auto found = m_ReportItems.find(reportID);
  if (found == m_ReportItems.end()) return;
  GetTreeCtrl().SetItemText(found->second, name.GetString());
  if (auto* data = reinterpret_cast<report_desk::ReportListData*>(GetTreeCtrl().GetItemData(found->second))) {
    data->ReportName = name;
  }
}

CString CReportGeneratorTreeView::ClassNameOf(int reportID) {
  const auto found = m_ReportItems.find(reportID);
  if (found == m_ReportItems.end()) return CString();
  const HTREEITEM parent = GetTreeCtrl().GetParentItem(found->second);
  return parent != nullptr ? GetTreeCtrl().GetItemText(parent) : CString();
}

void CReportGeneratorTreeView::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  const int image = change->action == TVE_EXPAND ? kOpenClassImage : kClosedClassImage;
  GetTreeCtrl().SetItemImage(change->itemNew.hItem, image, image);
}

void CReportGeneratorTreeView::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  CTreeCtrl& tree = GetTreeCtrl();
  const HTREEITEM item = change->itemNew.hItem;
  CReportGeneratorFormView* form = m_pMediator != nullptr ? m_pMediator->GetFormView() : nullptr;
  if (item == nullptr || form == nullptr) return;
  const bool is_class = tree.ItemHasChildren(item) || tree.GetParentItem(item) == nullptr;
  auto* data = is_class ? nullptr : reinterpret_cast<report_desk::ReportListData*>(tree.GetItemData(item));
  if (data == nullptr) {
    form->ShowReportControls(FALSE);
    return;
  }
  form->ShowReportControls(TRUE);
  form->SelectReport(data->ReportID, data->ReportName, data->ParamIDs);
  if (CGeneratorParameretsDlg* params = m_pMediator->GetParamDlg()) params->ShowReportParams(data->ReportID, data->ParamIDs);
}
