#include "testbroker/held_replies.h"

#include <algorithm>

#include "testbroker/trade_session.h"

namespace testbroker {

void HeldReplies::Hold(TradeSession* session, const IncomingMessage& message, const AnswerElement& answer) {
  held_.push_back(Held{session, message, answer});
}

void HeldReplies::Release() {
  std::vector<Held> held;
  held.swap(held_);
  for (const Held& reply : held) reply.session->Reply(reply.message, reply.answer);
}

void HeldReplies::Forget(const TradeSession* session) {
  held_.erase(std::remove_if(held_.begin(), held_.end(), [session](const Held& reply) { return reply.session == session; }),
              held_.end());
}

}  // namespace testbroker
