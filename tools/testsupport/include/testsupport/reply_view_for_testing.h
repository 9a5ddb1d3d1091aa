// A received document read back for assertions: the MESSAGE's type, reference and session
// code, and the answer element with its attributes and children.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_REPLY_VIEW_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_REPLY_VIEW_FOR_TESTING_H_

#include <string>

#include "testbroker/reply_document.h"

namespace testsupport {

struct ReplyView {
  std::string xml;
  std::string type;
  std::string reference;
  std::string session;
  // The first child of MESSAGE; an empty tag when there is none.
  testbroker::AnswerElement answer;

  std::string api() const { return answer.Get("API"); }
};

// False when the text is not a TASKREPLY with a MESSAGE.
bool ParseReply(const std::string& xml, ReplyView* reply);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_REPLY_VIEW_FOR_TESTING_H_
