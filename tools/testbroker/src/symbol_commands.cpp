// The control command that lists a symbol after the broker started: a copy of one it trades
// under a new code, which its symbol-detail answers then know. The terminal's symbol file
// and database, made at sign-on, do not have it.
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"

namespace testbroker {

std::string AddSymbol(ControlRequest& request) {
  const std::string code = TakeWord(&request.arguments);
  const std::string model = TakeWord(&request.arguments);
  if (code.empty() || model.empty() || !Trimmed(request.arguments).empty()) {
    return Error(request, "expected a new code and the code of a symbol to copy");
  }
  SeedData& seed = request.context.seed();
  if (seed.FindSymbol(code) != nullptr) return Error(request, "the broker already lists " + code);
  const SeedSymbol* copied = seed.FindSymbol(model);
  if (copied == nullptr) return Error(request, "no symbol " + model);
  SeedSymbol added = *copied;
  added.code = code;
  seed.symbols.push_back(added);
  return request.name + ": " + code + " is listed as a copy of " + model;
}

}  // namespace testbroker
