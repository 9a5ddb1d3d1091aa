// The available reports pane's catalogue: read when the pane starts, written when it goes.
#include <utility>

#include "mfc/file.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/report_catalogue.h"
#include "win32/file.h"

namespace {

CString CataloguePath(const CString& folder, const char16_t* name) { return folder + u"\\" + name; }

}  // namespace

void CAvailableReportsPane::SerialData(BOOL load) {
  const CString& folder = m_ReportPath.GetReportPath();
  if (load) {
    m_bCatalogueLoaded = true;
    auto records = report_desk::ReadCatalogueFile(CataloguePath(folder, report_desk::kCatalogueFileName),
                                                  report_desk::CatalogueLayout::kCurrent);
    ListLoadedRecords(records, 0);
    SerialLoadOldData();
    return;
  }
  m_ReportPath.CheckReportFolder();
  std::vector<const AvailableReportData*> newest_first;
  newest_first.reserve(m_Records.size());
  for (auto record = m_Records.rbegin(); record != m_Records.rend(); ++record)
    newest_first.push_back(record->second.get());
  const bool written =
      report_desk::ReplaceCatalogueFile(CataloguePath(m_ReportPath.GetReportPath(), report_desk::kCatalogueFileName),
                                        report_desk::FormatCatalogue(newest_first));
  m_Records.clear();
  if (written) SerialDelOldData();
}

void CAvailableReportsPane::SerialLoadOldData() {
  auto records =
      report_desk::ReadCatalogueFile(CataloguePath(m_ReportPath.GetReportPath(), report_desk::kOldCatalogueFileName),
                                     report_desk::CatalogueLayout::kOld);
  // After the rows already there; a key already listed is skipped whole.
  ListLoadedRecords(records, m_wndList.GetItemCount());
}

void CAvailableReportsPane::ListLoadedRecords(std::vector<std::unique_ptr<AvailableReportData>>& records, int index) {
  // Newest first: the first row of each name is its newest.
  for (auto& record : records) {
    const CString key = record->Key();
    if (m_Records.count(key) != 0) continue;
    if (GetPDFFileName(record->FileName).IsEmpty()) record->Status = AvailableReportData::kNotDownloaded;
    AvailableReportData& kept = *record;
    m_Records[key] = std::move(record);
    InsertRecordRow(index++, key, kept);
    if (m_NewestByName.count(kept.ReportName) == 0) {
      m_NewestByName[kept.ReportName] = key;
      m_wndList.AddShaded(key);
    }
  }
}

void CAvailableReportsPane::SerialDelOldData() {
  const CString path = CataloguePath(m_ReportPath.GetReportPath(), report_desk::kOldCatalogueFileName);
  if (IsFileExist(path)) DeleteFileW(path.GetString());
}
