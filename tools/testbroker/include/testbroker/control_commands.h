// The control commands of a running broker: one line each, from its standard input or its
// control file. They are one table of name, arguments, help and handler
// (control_commands.cpp); the usage text lists it, and a new command is a new row.
//
// The broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_COMMANDS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_COMMANDS_H_

#include <functional>
#include <string>

#include "testbroker/switchboard.h"

namespace testbroker {

class BrokerContext;

// What a command may act on besides the context: the connections, which the server holds.
class ConnectionControl {
 public:
  // Drops every open connection of `port` at once, without a close exchange.
  virtual void DropConnections(BrokerPort port) = 0;
  // Runs `step` with 1, 2, ... `count` on the broker's thread, one every `interval_ms`
  // milliseconds from now; a broker that stops ends it.
  virtual void Repeat(int interval_ms, int count, std::function<void(int)> step) = 0;

 protected:
  ~ConnectionControl() = default;
};

// Runs one line and answers what it did, or, in a text beginning "error:", why it did
// nothing. A blank line or one beginning with "#" does nothing and answers nothing.
std::string RunControlCommand(const std::string& line, BrokerContext& context, ConnectionControl& connections);

// One line per command with its arguments and what it does.
std::string ControlCommandsUsage();

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CONTROL_COMMANDS_H_
