// The documents the broker sends: a TASKREPLY whose MESSAGE carries the type, the session
// code and the reference number of the request it answers, and one answer element (ANSWER,
// ANSWERS or ERROR, or any element a push needs) with its attributes in the order set and
// its child rows.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPLY_DOCUMENT_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPLY_DOCUMENT_H_

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace testbroker {

class AnswerElement {
 public:
  AnswerElement() = default;
  // `api` goes first as "API" unless empty.
  AnswerElement(std::string tag, const std::string& api);

  AnswerElement& Set(const std::string& name, const std::string& value);
  AnswerElement& Set(const std::string& name, const char* value);
  AnswerElement& Set(const std::string& name, int value);
  // Prices and amounts: as few decimals as the value needs, at most six.
  AnswerElement& Set(const std::string& name, double value);
  // A child element; the reference stays valid while this element lives.
  AnswerElement& AddChild(const std::string& tag = "ROW");
  AnswerElement& AddChild(AnswerElement child);

  const std::string& tag() const { return tag_; }
  std::string Get(const std::string& name) const;
  const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
  const std::deque<AnswerElement>& children() const { return children_; }

 private:
  std::string tag_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::deque<AnswerElement> children_;
};

// MESSAGE types of the replies.
inline constexpr char kApiReply[] = "APIReqReply";
inline constexpr char kPushReply[] = "DFReqReply";

// The whole text of a reply document.
std::string ReplyDocument(const std::string& type, const std::string& session, const std::string& reference,
                          const AnswerElement& answer);
// A reply whose MESSAGE has no child (LogonReqReply).
std::string BareReplyDocument(const std::string& type, const std::string& session, const std::string& reference);

// An ERROR element with its number and description.
AnswerElement ErrorElement(const std::string& api, int error_number, const std::string& description);

// UTF-8 text as the protocol carries Chinese texts: GBK (code page 936).
std::string Gbk(const std::string& utf8);
// Protocol text read back as UTF-8.
std::string Utf8FromGbk(const std::string& gbk);

// A number as the broker writes prices: as few decimals as it needs, at most six.
std::string FormatNumber(double value);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPLY_DOCUMENT_H_
