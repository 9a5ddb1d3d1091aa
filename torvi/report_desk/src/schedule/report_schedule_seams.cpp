/*
 * Supplies the two schedule dialogs behind interfaces, so that a program can put its own in their
 * place. Each Make function calls the maker installed by the matching Set function, or else builds
 * a host that owns a library dialog and forwards calls to it. Setting a maker affects the dialogs
 * made afterwards, not those that exist.
 */
#include "report_desk/report_schedule_seams.h"

#include <utility>

#include "report_desk/report_schedule_info_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/schedule_params_dlg.h"

namespace report_desk {

namespace {

// The static is built on the first call, so a maker can be set even during another file's static
// initialisation. It starts empty, which MakeScheduleInfoDialog takes as no maker.
ScheduleInfoDialogMaker& InfoMaker() {
  static ScheduleInfoDialogMaker maker;
  return maker;
}

ScheduleParamsDialogMaker& ParamsMaker() {
  static ScheduleParamsDialogMaker maker;
  return maker;
}

// The library's own dialogs behind the seams; the dialog is its requests' owner.
class ScheduleInfoHost : public IScheduleInfoDialog {
 public:
  void SetCaptionFont(CFont* font) override { m_Dialog.SetCaptionFont(font); }
  void SetMediator(CReportScheduleMediator* mediator) override { m_Dialog.SetMediator(mediator); }
  bool CreateIn(CWnd* parent) override { return m_Dialog.CreateIn(parent) != FALSE; }
  // Null until CreateIn has made the window, so a non-null result has a window behind it.
  CWnd* GetDialogWindow() override { return m_Dialog.GetSafeHwnd() != nullptr ? &m_Dialog : nullptr; }
  void* GetVisitor() override { return &m_Dialog; }
  void SetTask(int taskID, const CString& name, int taskDateTime) override {
    m_Dialog.SetTask(taskID, name, taskDateTime);
  }

 private:
  CReportScheduleInfoDlg m_Dialog;
};

class ScheduleParamsHost : public IScheduleParamsDialog {
 public:
  void SetCaptionFont(CFont* font) override { m_Dialog.SetControlFont(font); }
  void SetMediator(CReportScheduleMediator* mediator) override { m_Dialog.SetMediator(mediator); }
  bool CreateIn(CWnd* parent) override { return m_Dialog.CreateIn(parent) != FALSE; }
  CWnd* GetDialogWindow() override { return m_Dialog.GetSafeHwnd() != nullptr ? &m_Dialog : nullptr; }
  // This is the address of the inner dialog, not of the host, because the dialog stores its own
  // this in m_pVistor.
  void* GetVisitor() override { return &m_Dialog; }
  void SetTaskID(int taskID) override { m_Dialog.SetTaskID(taskID); }
  void ClearParams() override { m_Dialog.ClearParams(); }
  void ShowReportParams(int reportID, const std::vector<int>& parameterIDs, const CString& values) override {
    m_Dialog.ShowReportParams(reportID, parameterIDs, values);
  }
  void LayoutParamRows() override { m_Dialog.LayoutParamRows(); }
  bool InsertTaskReport() override { return m_Dialog.InsertTaskReport(); }

 private:
  CScheduleParameretsDlg m_Dialog;
};

}  // namespace

// Passing an empty maker brings the library's dialog back.
void SetScheduleInfoDialogMaker(ScheduleInfoDialogMaker maker) { InfoMaker() = std::move(maker); }
void SetScheduleParamsDialogMaker(ScheduleParamsDialogMaker maker) { ParamsMaker() = std::move(maker); }

// Without a maker of its own the task report list gets the library's dialogs.
std::unique_ptr<IScheduleInfoDialog> MakeScheduleInfoDialog() {
  // The maker's result is returned as it comes, so a null from it reaches the caller.
  return InfoMaker() ? InfoMaker()() : std::make_unique<ScheduleInfoHost>();
}

std::unique_ptr<IScheduleParamsDialog> MakeScheduleParamsDialog() {
  return ParamsMaker() ? ParamsMaker()() : std::make_unique<ScheduleParamsHost>();
}

}  // namespace report_desk
