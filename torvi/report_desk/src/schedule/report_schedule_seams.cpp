#include "report_desk/report_schedule_seams.h"

#include <utility>

namespace report_desk {

namespace {

ScheduleInfoDialogMaker& InfoMaker() {
  static ScheduleInfoDialogMaker maker;
  return maker;
}

ScheduleParamsDialogMaker& ParamsMaker() {
  static ScheduleParamsDialogMaker maker;
  return maker;
}

}  // namespace

void SetScheduleInfoDialogMaker(ScheduleInfoDialogMaker maker) { InfoMaker() = std::move(maker); }
void SetScheduleParamsDialogMaker(ScheduleParamsDialogMaker maker) { ParamsMaker() = std::move(maker); }

std::unique_ptr<IScheduleInfoDialog> MakeScheduleInfoDialog() { return InfoMaker() ? InfoMaker()() : nullptr; }
std::unique_ptr<IScheduleParamsDialog> MakeScheduleParamsDialog() { return ParamsMaker() ? ParamsMaker()() : nullptr; }

}  // namespace report_desk
