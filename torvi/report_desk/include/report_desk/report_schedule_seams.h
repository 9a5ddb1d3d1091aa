// The seams of the schedule pane's two small dialogs: the task information dialog (the
// shown task's name and time) above the task's reports, and the schedule parameters dialog
// (the selected report's parameter values, which adds a report to the task and updates a
// task report's values) below them. While no maker is set the task report list view gets
// the library's CReportScheduleInfoDlg and CScheduleParameretsDlg; a maker set here (a
// test's stand-in) takes their place.
//
// Makers are set once, on the UI thread, before the panes open.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_SEAMS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_SEAMS_H_

#include <functional>
#include <memory>
#include <vector>

#include "mfc/c_string.h"

class CFont;
class CReportScheduleMediator;
class CWnd;

class IScheduleDialog {
 public:
  virtual ~IScheduleDialog() = default;
  // The font of its texts, then the pane's mediator; both before and after CreateIn.
  virtual void SetCaptionFont(CFont* font) = 0;
  virtual void SetMediator(CReportScheduleMediator* mediator) = 0;
  // Makes the dialog a child of `parent`; false when it could not be made.
  virtual bool CreateIn(CWnd* parent) = 0;
  // Its window; null before CreateIn.
  virtual CWnd* GetDialogWindow() = 0;
  // The owner its requests are made with, dropped when the pane closes.
  virtual void* GetVisitor() = 0;
};

class IScheduleInfoDialog : public IScheduleDialog {
 public:
  // Shows a task (TaskDateTime: hour × 100 + minute).
  virtual void SetTask(int taskID, const CString& name, int taskDateTime) = 0;
};

class IScheduleParamsDialog : public IScheduleDialog {
 public:
  virtual void SetTaskID(int taskID) = 0;
  // Forgets the shown report.
  virtual void ClearParams() = 0;
  // Shows one report's parameters; an empty values text is a report not yet in the task.
  virtual void ShowReportParams(int reportID, const std::vector<int>& parameterIDs, const CString& values) = 0;
  // Lays the rows out again after the view moved the dialog.
  virtual void LayoutParamRows() = 0;
  // Adds the shown report to the task; false when nothing was sent. Its answer loads the
  // task again (CReportScheduleFormView::LoadTask).
  virtual bool InsertTaskReport() = 0;
};

namespace report_desk {

using ScheduleInfoDialogMaker = std::function<std::unique_ptr<IScheduleInfoDialog>()>;
using ScheduleParamsDialogMaker = std::function<std::unique_ptr<IScheduleParamsDialog>()>;
void SetScheduleInfoDialogMaker(ScheduleInfoDialogMaker maker);
void SetScheduleParamsDialogMaker(ScheduleParamsDialogMaker maker);
std::unique_ptr<IScheduleInfoDialog> MakeScheduleInfoDialog();
std::unique_ptr<IScheduleParamsDialog> MakeScheduleParamsDialog();

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SCHEDULE_SEAMS_H_
