/*
 * Fills a two-level tree with report classes and their reports, and tells the derived view which
 * report is selected. Two server requests run in a chain: each reply handler only copies records
 * and hands back a closure, and the closure that inserts the class nodes also sends the request
 * for the reports, so parents exist before reports look for them. m_ClassItems and m_ReportItems
 * map server IDs to tree items, while m_Reports owns the records that the report items point to.
 */
#include "report_desk/report_tree_view.h"

#include <utility>

#include <boost/bind/bind.hpp>

#include "mfc/message_map.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_params.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/resource_table.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNAMIC(CReportTreeView, CBaseTreeView)

BEGIN_MESSAGE_MAP(CReportTreeView, CBaseTreeView)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, &CReportTreeView::OnItemExpanded)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &CReportTreeView::OnSelChanged)
END_MESSAGE_MAP()

CReportTreeView::CReportTreeView() = default;
CReportTreeView::~CReportTreeView() = default;

BOOL CReportTreeView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER;
  return CBaseTreeView::PreCreateWindow(cs);
}

void CReportTreeView::OnInitialUpdate() {
  CBaseTreeView::OnInitialUpdate();
  // A repeated initial update keeps the image list it already has, so the icons are not added
  // twice.
  if (m_Images.GetSafeHandle() != nullptr) return;
  m_Images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  // The loading order fixes the image indexes used by the items. An icon that fails to load is
  // skipped, which moves the ones after it down by one.
  for (UINT icon : {14255u, 14262u, 14260u}) {
    if (HICON handle = LoadIconW(report_desk::ModuleHandle(), MAKEINTRESOURCEW(icon))) m_Images.Add(handle);
  }
  GetTreeCtrl().SetImageList(&m_Images, TVSIL_NORMAL);
}

void CReportTreeView::RequestClasses() {
  auto handle = CAPI_report_class_list::CreateInstance();
  handle->m_pVistor = this;
  // The callback holds a plain pointer to this view and does not extend its life.
  handle->m_fnCallback = boost::bind(&CReportTreeView::OnReportClassListRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

void CReportTreeView::OnReportClassListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure) {
  // Thrown as a pointer in the MFC manner, so it has to be caught as CAPIException*. No closure is
  // set, and the tree stays as it is.
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_class_list_rsp_t*>(handle->m_pAPIStruct);
  // An empty class list ends the chain here: without a closure FillReportClasses does not run, and
  // the reports are not requested.
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<report_desk::ReportClassListData> classes;
  for (int i = 0; i < reply->TotalItem; ++i) {
    classes.push_back({reply->Items[i].ReportClassID, report_desk::NarrowField(reply->Items[i].ReportClassName)});
  }
  *closure = [this, classes = std::move(classes)] { FillReportClasses(classes); };
}

void CReportTreeView::FillReportClasses(const std::vector<report_desk::ReportClassListData>& classes) {
  // The hook runs before this batch is inserted, so an override cannot look up the new class nodes
  // yet.
  OnReportClasses(classes);
  CTreeCtrl& tree = GetTreeCtrl();
  for (const auto& item : classes) {
    HTREEITEM node =
        tree.InsertItem(item.ClassName.GetString(), kClosedClassImage, kClosedClassImage, TVI_ROOT, TVI_LAST);
    // A class item stores its ID as a number, while a report item stores a pointer. OnSelChanged
    // depends on telling the two apart.
    tree.SetItemData(node, static_cast<DWORD_PTR>(item.ClassID));
    // If an ID comes twice, both nodes appear, but the map keeps the later one and the reports go
    // under it.
    m_ClassItems[item.ClassID] = node;
  }
  // Sent only once m_ClassItems is filled, because FillReports drops a report whose class it
  // cannot find there.
  auto handle = CAPI_report_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportTreeView::OnReportListRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

// Throws on an error reply and returns false, with the vector untouched, when there is nothing to
// list. Otherwise it appends to what the vector already holds.
bool report_desk::ReadReports(const CAPITrait& handle, std::vector<ReportListData>& reports) {
  if (handle.m_pRspError != nullptr) throw new CAPIException(handle.m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_list_rsp_t*>(handle.m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return false;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const report_list_item_t& item = reply->Items[i];
    reports.push_back({item.ReportID, item.ReportClassID, NarrowField(item.ReportName),
                       SplitParameterIds(NarrowField(item.Parameters))});
  }
  return true;
}

void CReportTreeView::OnReportListRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  std::vector<report_desk::ReportListData> reports;
  if (!report_desk::ReadReports(*handle, reports) || closure == nullptr) return;
  *closure = [this, reports = std::move(reports)] { FillReports(reports); };
}

void CReportTreeView::FillReports(const std::vector<report_desk::ReportListData>& reports) {
  CTreeCtrl& tree = GetTreeCtrl();
  for (const auto& report : reports) {
    const auto parent = m_ClassItems.find(report.ClassID);
    // A report whose class the server did not list has nowhere to go.
    if (parent == m_ClassItems.end()) continue;
    // Each record gets its own allocation, so its address stays the same when the vector grows.
    // The item data set below relies on that.
    m_Reports.push_back(std::make_unique<report_desk::ReportListData>(report));
    HTREEITEM item =
        tree.InsertItem(report.ReportName.GetString(), kReportImage, kReportImage, parent->second, TVI_LAST);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(m_Reports.back().get()));
    m_ReportItems[report.ReportID] = item;
  }
  tree.Invalidate();
}

// Gives nullptr for an unknown ID, and also for a report that was left out because its class was
// not listed.
HTREEITEM CReportTreeView::ReportItem(int reportID) const {
  const auto found = m_ReportItems.find(reportID);
  return found == m_ReportItems.end() ? nullptr : found->second;
}

HTREEITEM CReportTreeView::ClassItemForTesting(int classID) const {
  const auto found = m_ClassItems.find(classID);
  return found == m_ClassItems.end() ? nullptr : found->second;
}

// Takes the name from the text of the parent node, so it works only once the tree is filled;
// before that the result is empty.
CString CReportTreeView::ClassNameOf(int reportID) {
  const HTREEITEM item = ReportItem(reportID);
  if (item == nullptr) return CString();
  const HTREEITEM parent = GetTreeCtrl().GetParentItem(item);
  return parent != nullptr ? GetTreeCtrl().GetItemText(parent) : CString();
}

void CReportTreeView::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  if (change->action != TVE_EXPAND && change->action != TVE_COLLAPSE) return;
  const int image = change->action == TVE_EXPAND ? kOpenClassImage : kClosedClassImage;
  // The image is set for both the normal and the selected state, so the folder does not change its
  // look when selected.
  GetTreeCtrl().SetItemImage(change->itemNew.hItem, image, image);
}

void CReportTreeView::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  CTreeCtrl& tree = GetTreeCtrl();
  const HTREEITEM item = change->itemNew.hItem;
  if (item == nullptr) return;
  // A class without reports has no children, so the root test is needed as well. For such a class
  // with ID 12 the item data is the number 12, which must not be read as a record pointer; the
  // hook gets nullptr instead.
  const bool is_class = tree.ItemHasChildren(item) || tree.GetParentItem(item) == nullptr;
  OnReportSelected(is_class ? nullptr : reinterpret_cast<const report_desk::ReportListData*>(tree.GetItemData(item)));
}
