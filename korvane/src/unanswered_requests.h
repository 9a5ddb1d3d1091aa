// UnansweredRequests: a session's account of its callers' requests that wait for an answer,
// by the reference number the answer carries back, so that the session can tell its
// delegate of every request no answer will reach: one it could not send, and those sent
// over a connection that ended before their answers came. The trade session and the TCP
// sessions of the data-feed, K-line and report servers keep one each, and tell through it
// alike.
//
// Reference 0 stands for a message nobody waits for: it is never kept nor told.
//
// Threads: HandOver on the callers' threads; Take, Sent and Finish on the session's I/O thread;
// Answered and TellLost on its decode thread. TellNotSent on any. The references on their
// way to the I/O thread and those sent have a lock each. The tell callback runs on the
// thread of the call that tells, with no lock held.

#ifndef KORVANE_SRC_UNANSWERED_REQUESTS_H_
#define KORVANE_SRC_UNANSWERED_REQUESTS_H_

#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "korvane/net_errors.h"
#include "markup/markup.h"

namespace korvane {
namespace net {

// The reference number of a MESSAGE's "Reference" text; 0 for none, or a text that is not
// a number above 0.
int RequestReference(std::string_view text);
// The reference of a TASK/MESSAGE document's MESSAGE (the document's position moves); 0 for
// a document of another shape.
int RequestReferenceOfDocument(CMarkup& document);

class UnansweredRequests {
 public:
  // The delegate's HandleUnanswered.
  using Tell = std::function<void(Error code, const std::vector<int>& references)>;

  explicit UnansweredRequests(Tell tell);
  UnansweredRequests(const UnansweredRequests&) = delete;
  UnansweredRequests& operator=(const UnansweredRequests&) = delete;

  // A request on its way to the I/O thread, which `post` hands it to. Once the I/O thread
  // takes none any more (Finish) it is told not sent instead, and the answer is false.
  template <class Post>
  bool HandOver(int reference, Post&& post) {
    if (!Queue(reference)) {
      TellNotSent(reference);
      return false;
    }
    post();
    return true;
  }
  // The I/O thread has taken the request: from here on it is sent (Sent) or told not sent.
  void Take(int reference);
  // Told to the delegate as not sent (ERR_SOCKET_NOT_CONNECTED).
  void TellNotSent(int reference);
  // Kept before it leaves, so that its answer always finds it.
  void Sent(int reference);
  void Answered(int reference);
  // The connection the sent requests went over is over and all it brought has been handed
  // on: those still unanswered are told lost (ERR_CONNECTION_FAILED) and forgotten. Answers
  // how many were told.
  std::size_t TellLost();
  // The I/O thread is about to end: the requests it never took are told not sent, and so is
  // every later one, at once.
  void Finish();

 private:
  bool Queue(int reference);

  const Tell tell_;

  std::mutex queue_lock_;
  std::multiset<int> queued_;
  bool finished_ = false;

  std::mutex sent_lock_;
  std::set<int> sent_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_UNANSWERED_REQUESTS_H_
