// The print list of the generator and the viewer panes: one row per print of the shown
// report, keyed by its report number and never doubled (a reply, a push or a generation
// answer brings an existing row up to date; a new one goes on top). A print is PROCESSING
// (item data 2) until the server's push says its PDF is ready, then VIEW (1), which a click
// hands to the available reports pane; each print's parameter values are kept for the
// tooltip.
//
//   ReadPrints, ReadPrintPush  what the API thread copies of a print list reply and a push
//   ReportPrintRows            the list's look, columns and rows; UI thread

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_ROWS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_ROWS_H_

#include <functional>
#include <map>
#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

struct AvailableReportData;
struct BasePushRespond;
class CAPITrait;
class CReportList;
class CReportToolTipDlg;

namespace report_desk {

// One print of the print list reply or of a push, as the UI thread lists it.
struct ReportPrintData {
  int ReportID = 0;
  CString ReportNo;
  int Status = 0;
  CString FileName;
  CString PrintID;
  CString CreatedBy;
  CString ParamValues;
  CString CreatedTime;
};

struct PrintColumns {
  enum Column {
    kReportNoColumn = 1,
    kFileNameColumn,
    kPrintIdColumn,
    kCreatedByColumn,
    kCreatedTimeColumn,
    kCreatedDateColumn,
    kStateColumn,
    kStoredTimeColumn,
    kColumnCount
  };
};

// The prints of report `reportID` in a REPORT_ORDERS_LIST reply, in its order; false when
// the reply holds none. An error reply throws CAPIException with its number.
bool ReadPrints(const CAPITrait& handle, int reportID, std::vector<ReportPrintData>& prints);
// A report push's print (its values only while it is being generated); false when `push`
// is no report push.
bool ReadPrintPush(const BasePushRespond* push, ReportPrintData& print);
// Shows the tooltip beside the cursor for a row (`wParam`), or hides it for -1.
void ShowRowTip(CReportToolTipDlg& tip, WPARAM wParam);

class ReportPrintRows : public PrintColumns {
 public:
  explicit ReportPrintRows(CReportList& list) : m_List(list) {}

  // The list's look, its columns and its column profile `profile`.
  void SetUp(const CString& profile);
  void Clear();
  // The row of the report number, inserted at row `at` (the top) when there is none; -1
  // when it could not be made.
  int RowOf(const CString& reportNo, int at = 0);
  void SetState(int row, int itemData);
  void Fill(const std::vector<ReportPrintData>& prints);
  void ApplyPush(const ReportPrintData& print);
  void RefreshTimeFormat();
  // "|" between the headings of columns 1 on; an empty text changes nothing.
  void SetHeadings(const CString& headings);

  void SetValues(const CString& reportNo, const CString& values) { m_Values[reportNo] = values; }
  CString ValuesOf(const CString& reportNo) const;

  // A person's click on (row, column), row -1 below the rows: the tooltip gets the print's
  // values for `ids`; a VIEW cell hands the print over, `complete` adding what the pane
  // knows of its report; another cell selects the print in the available reports pane.
  void Click(int row, int column, CReportToolTipDlg* tip, const std::vector<int>& ids,
             const std::function<void(AvailableReportData&)>& complete);

 private:
  void SetTexts(int row, const ReportPrintData& print);

  CReportList& m_List;
  std::map<CString, CString> m_Values;
};

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_ROWS_H_
