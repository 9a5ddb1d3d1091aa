#include "testbroker/held_replies.h"

#include <algorithm>
#include <utility>

#include "testbroker/trade_session.h"

namespace testbroker {

void HeldReplies::Hold(TradeSession* session, const IncomingMessage& message, const AnswerElement& answer) {
  held_.push_back(Held{session, [session, message, answer] { session->Reply(message, answer); }});
}

void HeldReplies::Hold(const void* session, std::function<void()> send) {
  held_.push_back(Held{session, std::move(send)});
}

void HeldReplies::Release() {
  std::vector<Held> held;
  held.swap(held_);
  for (const Held& reply : held) reply.send();
}

void HeldReplies::Forget(const void* session) {
  held_.erase(
      std::remove_if(held_.begin(), held_.end(), [session](const Held& reply) { return reply.session == session; }),
      held_.end());
}

}  // namespace testbroker
