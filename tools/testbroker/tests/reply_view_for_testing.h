// A received document read back for assertions: the MESSAGE's type and reference, and the
// answer element with its attributes and children.
#ifndef TESTBROKER_TESTS_REPLY_VIEW_FOR_TESTING_H_
#define TESTBROKER_TESTS_REPLY_VIEW_FOR_TESTING_H_

#include <string>
#include <utility>
#include <vector>

namespace testbroker_test {

struct ElementView {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<ElementView> children;

  std::string Get(const std::string& name) const;
};

struct ReplyView {
  std::string xml;
  std::string type;
  std::string reference;
  std::string session;
  // The first child of MESSAGE; an empty tag when there is none.
  ElementView answer;

  std::string api() const { return answer.Get("API"); }
};

// False when the text is not a TASKREPLY with a MESSAGE.
bool ParseReply(const std::string& xml, ReplyView* reply);

}  // namespace testbroker_test

#endif  // TESTBROKER_TESTS_REPLY_VIEW_FOR_TESTING_H_
