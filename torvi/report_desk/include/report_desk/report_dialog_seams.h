// The seams of the report panes' small child dialogs: a maker set here (a test's stand-in)
// takes the place of the library's own dialog.
//
//   the parameter panel under the available reports list: made as a hidden child of the pane,
//   it asks the server for the report settings itself and shows the parameters of the report
//   it is given.
//
// Makers are set once, on the UI thread, before the panes open.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_DIALOG_SEAMS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_DIALOG_SEAMS_H_

#include <functional>
#include <memory>
#include <vector>

#include "mfc/c_string.h"

class CWnd;

class IAvailableReportParamPanel {
 public:
  virtual ~IAvailableReportParamPanel() = default;
  // Makes the panel a hidden child of `parent`; false when it could not be made.
  virtual bool CreatePanel(CWnd* parent) = 0;
  // The panel's window; null before CreatePanel.
  virtual CWnd* GetPanelWindow() = 0;
  // The parameter IDs and the values, joined by ",", of the selected report.
  virtual void SetReportParams(const std::vector<int>& ids, const CString& values) = 0;
  // The owner its requests are made with, dropped when the pane closes.
  virtual void* GetVisitor() = 0;
};

namespace report_desk {

using AvailableReportParamPanelMaker = std::function<std::unique_ptr<IAvailableReportParamPanel>()>;
void SetAvailableReportParamPanelMaker(AvailableReportParamPanelMaker maker);
std::unique_ptr<IAvailableReportParamPanel> MakeAvailableReportParamPanel();

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_DIALOG_SEAMS_H_
