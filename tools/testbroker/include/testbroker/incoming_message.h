// One document a terminal sent, read as the request envelope: TASK, one MESSAGE with Type,
// Session and Reference, and at most one step element with its attributes (and, for symbol
// lists, ROW children).

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INCOMING_MESSAGE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INCOMING_MESSAGE_H_

#include <string>
#include <utility>
#include <vector>

namespace testbroker {

struct IncomingMessage {
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  std::string type;
  std::string session;
  std::string reference;
  // The step element's name; empty when MESSAGE has no child.
  std::string step;
  Attributes attributes;
  // The attributes of each child of the step element.
  std::vector<Attributes> rows;

  // The step attribute's value; "" when absent.
  std::string Get(const std::string& name) const;
  bool Has(const std::string& name) const;
  // As a decimal integer; `fallback` when absent or not a number.
  int GetInt(const std::string& name, int fallback = 0) const;
};

// False when the text is not XML or not a TASK with a MESSAGE.
bool ParseIncomingMessage(const std::string& xml, IncomingMessage* message);

// The value of `name` in `attributes`; "" when absent.
std::string AttributeOf(const IncomingMessage::Attributes& attributes, const std::string& name);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INCOMING_MESSAGE_H_
