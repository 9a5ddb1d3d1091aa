// AvailableReportData: one report of the available reports pane, as the generator or the
// viewer hands it over and as the catalogue file keeps it. Whoever holds the pointer owns it:
// the sender until the pane took it (WM_ADD_AVAILABLE_REPORT), the pane afterwards.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_DATA_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_DATA_H_

#include <vector>

#include "mfc/c_string.h"

struct AvailableReportData {
  // The state a report keeps: its PDF is not downloaded, or is.
  static constexpr int kNotDownloaded = 3;
  static constexpr int kDownloaded = 5;

  CString ReportNo;
  CString FileName;
  CString PrintID;
  CString Category;
  CString ReportName;
  CString CreatedBy;
  int Status = kNotDownloaded;
  CString ParamValues;
  std::vector<int> ParamIDs;
  // Fourteen digits, year to second, as the server writes them.
  CString CreatedTime;

  // "CreatedTime_ReportNo": the row's key; text order is order of creation.
  CString Key() const;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_DATA_H_
