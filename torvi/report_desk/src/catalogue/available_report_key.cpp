#include "report_desk/available_report_data.h"

CString AvailableReportData::Key() const {
  CString key;
  key.Format(u"%s_%s", CreatedTime.GetString(), ReportNo.GetString());
  return key;
}
