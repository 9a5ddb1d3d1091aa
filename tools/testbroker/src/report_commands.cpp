// The report server's control command: when a print was made.
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/report_desk.h"

namespace testbroker {

// TakeWord takes each word off the arguments, so whatever is left after two is an error. The stamp
// is checked for length and digits.
std::string ReportMade(ControlRequest& request) {
  const std::string number = TakeWord(&request.arguments);
  const std::string stamp = TakeWord(&request.arguments);
  if (number.empty() || stamp.size() != 14 || stamp.find_first_not_of("0123456789") != std::string::npos ||
      !Trimmed(request.arguments).empty()) {
    return Error(request, "expected <report-no> <YYYYMMDDhhmmss>");
  }
  const auto found = request.context.reports().orders().find(number);
  if (found == request.context.reports().orders().end()) return Error(request, "no print " + number);
  // ReportDesk::Archive reads the day from this stamp, so an earlier one makes the print old
  // enough to archive.
  found->second.created = stamp;
  return request.name + ": " + number + " was made at " + stamp;
}

}  // namespace testbroker
