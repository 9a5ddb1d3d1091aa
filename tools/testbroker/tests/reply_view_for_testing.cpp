/*
 * Reads a received document into plain structs through CMarkup's cursor: ParseReply steps down to
 * MESSAGE, copies its attributes, and hands its first child to ReadElement, which recurses through
 * the children.
 */
#include "reply_view_for_testing.h"

#include "markup/markup.h"

namespace testbroker_test {

namespace {

ElementView ReadElement(CMarkup& xml) {
  ElementView element;
  element.tag = xml.GetTagName();
  for (int n = 0;; ++n) {
    const std::string name = xml.GetAttribName(n);
    // An index past the last attribute gives an empty name, which ends the loop.
    if (name.empty()) break;
    element.attributes.emplace_back(name, xml.GetAttrib(name));
  }
  xml.IntoElem();
  while (xml.FindElem()) element.children.push_back(ReadElement(xml));
  // Back to the element itself, so the caller's next FindElem moves on to its sibling.
  xml.OutOfElem();
  return element;
}

}  // namespace

std::string ElementView::Get(const std::string& name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::string();
}

bool ParseReply(const std::string& xml, ReplyView* reply) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem("TASKREPLY") || !document.IntoElem() ||
      !document.FindElem("MESSAGE")) {
    return false;
  }
  reply->xml = xml;
  reply->type = document.GetAttrib("Type");
  reply->reference = document.GetAttrib("Reference");
  reply->session = document.GetAttrib("Session");
  document.IntoElem();
  if (document.FindElem()) reply->answer = ReadElement(document);
  return true;
}

}  // namespace testbroker_test
