#include "report_desk/report_dialog_seams.h"

#include "report_desk/available_report_param_dlg.h"

#include <utility>

namespace report_desk {

namespace {

AvailableReportParamPanelMaker& ParamPanelMaker() {
  static AvailableReportParamPanelMaker maker;
  return maker;
}

}  // namespace

void SetAvailableReportParamPanelMaker(AvailableReportParamPanelMaker maker) { ParamPanelMaker() = std::move(maker); }

std::unique_ptr<IAvailableReportParamPanel> MakeAvailableReportParamPanel() {
  // Without a maker of its own the pane gets the library's parameter panel.
  return ParamPanelMaker() ? ParamPanelMaker()() : std::make_unique<CAvailableReportParamDlg>();
}

}  // namespace report_desk
