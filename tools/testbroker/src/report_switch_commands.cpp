// The report server's switches.
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/report_desk.h"

namespace testbroker {

// Rejects a step outside the three listed names before the desk is touched, so a misspelt step
// returns an error. An accepted step is handed to the report desk and arms its next answer only.
std::string ReportResultZero(ControlRequest& request) {
  const std::string step = Trimmed(request.arguments);
  if (step != "REPORT_LIST_UPDATE" && step != "REPORT_TASK_UPDATE" && step != "GENERATE_REPORT_TASK_UPDATE") {
    return Error(request, "expected REPORT_LIST_UPDATE, REPORT_TASK_UPDATE or GENERATE_REPORT_TASK_UPDATE");
  }
  request.context.reports().AnswerNextWithResultZero(step);
  return request.name + ": the next " + step + " is answered with Result 0";
}

}  // namespace testbroker
