// Replies made but not sent yet: each is sent, in the order held, when they are released,
// unless its session went first.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_HELD_REPLIES_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_HELD_REPLIES_H_

#include <functional>
#include <vector>

#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"

namespace testbroker {

class TradeSession;

class HeldReplies {
 public:
  void Hold(TradeSession* session, const IncomingMessage& message, const AnswerElement& answer);
  // A reply of another kind of session: `send` sends it.
  void Hold(const void* session, std::function<void()> send);
  // Sends every held reply and forgets them.
  void Release();
  // Drops the replies of a session that goes.
  void Forget(const void* session);
  bool empty() const { return held_.empty(); }

 private:
  struct Held {
    const void* session;
    std::function<void()> send;
  };
  std::vector<Held> held_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_HELD_REPLIES_H_
