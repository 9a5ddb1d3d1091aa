/*
 * Turns one XML document from a peer into a flat message. The MESSAGE element under TASK gives the
 * type, session and reference, its first child the step and the attributes, and that child's own
 * children the rows. The accessors search the step's attributes in their stored order, so the
 * first of a repeated name counts.
 */
#include "testbroker/incoming_message.h"

#include <charconv>

#include "markup/markup.h"
#include "testbroker/element_reader.h"

namespace testbroker {

std::string AttributeOf(const IncomingMessage::Attributes& attributes, const std::string& name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::string();
}

std::string IncomingMessage::Get(const std::string& name) const { return AttributeOf(attributes, name); }

bool IncomingMessage::Has(const std::string& name) const {
  for (const auto& attribute : attributes) {
    if (attribute.first == name) return true;
  }
  return false;
}

// The whole text must be one number in int's range: "12" gives 12, while "12x", " 12", "+12" and a
// missing attribute give the fallback.
int IncomingMessage::GetInt(const std::string& name, int fallback) const {
  const std::string text = Get(name);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return fallback;
  return value;
}

bool ParseIncomingMessage(const std::string& xml, IncomingMessage* message) {
  *message = IncomingMessage();
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem("TASK") || !document.IntoElem() || !document.FindElem("MESSAGE")) {
    return false;
  }
  message->type = document.GetAttrib("Type");
  message->session = document.GetAttrib("Session");
  message->reference = document.GetAttrib("Reference");
  document.IntoElem();
  // A MESSAGE without a child still parses; its step, attributes and rows stay empty.
  if (!document.FindElem()) return true;
  message->step = document.GetTagName();
  message->attributes = ReadAttributes(document);
  document.IntoElem();
  while (document.FindElem()) message->rows.push_back(ReadAttributes(document));
  return true;
}

}  // namespace testbroker
