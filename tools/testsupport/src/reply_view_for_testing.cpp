/*
 * Reads the XML text of a task reply into its attributes and answer element.
 */
#include "testsupport/reply_view_for_testing.h"

#include "markup/markup.h"
#include "testbroker/element_reader.h"

namespace testsupport {

// On false, `reply` is left as it was.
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
  // A message with no child element yields an empty answer.
  reply->answer = document.FindElem() ? testbroker::ReadElement(document) : testbroker::AnswerElement();
  return true;
}

}  // namespace testsupport
