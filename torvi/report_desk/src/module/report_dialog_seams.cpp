#include "report_desk/report_dialog_seams.h"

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
  return ParamPanelMaker() ? ParamPanelMaker()() : nullptr;
}

}  // namespace report_desk
