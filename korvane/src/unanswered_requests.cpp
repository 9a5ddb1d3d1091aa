#include "unanswered_requests.h"

#include <charconv>
#include <utility>

namespace korvane {
namespace net {

int RequestReference(std::string_view text) {
  int reference = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reference);
  return error == std::errc() && end == text.data() + text.size() && reference > 0 ? reference : 0;
}

int RequestReferenceOfDocument(CMarkup& document) {
  document.ResetPos();
  return document.FindElem("TASK") && document.FindChildElem("MESSAGE")
             ? RequestReference(document.GetChildAttrib("Reference"))
             : 0;
}

UnansweredRequests::UnansweredRequests(Tell tell) : tell_(std::move(tell)) {}

bool UnansweredRequests::Queue(int reference) {
  std::lock_guard<std::mutex> hold(queue_lock_);
  if (finished_) return false;
  if (reference != 0) queued_.insert(reference);
  return true;
}

void UnansweredRequests::Take(int reference) {
  if (reference == 0) return;
  std::lock_guard<std::mutex> hold(queue_lock_);
  const auto queued = queued_.find(reference);
  if (queued != queued_.end()) queued_.erase(queued);
}

void UnansweredRequests::TellNotSent(int reference) {
  if (reference != 0) tell_(ERR_SOCKET_NOT_CONNECTED, {reference});
}

void UnansweredRequests::Sent(int reference) {
  if (reference == 0) return;
  std::lock_guard<std::mutex> hold(sent_lock_);
  sent_.insert(reference);
}

void UnansweredRequests::Answered(int reference) {
  if (reference == 0) return;
  std::lock_guard<std::mutex> hold(sent_lock_);
  sent_.erase(reference);
}

std::size_t UnansweredRequests::TellLost() {
  std::set<int> lost;
  {
    std::lock_guard<std::mutex> hold(sent_lock_);
    lost.swap(sent_);
  }
  if (!lost.empty()) tell_(ERR_CONNECTION_FAILED, std::vector<int>(lost.begin(), lost.end()));
  return lost.size();
}

void UnansweredRequests::Finish() {
  std::multiset<int> never_taken;
  {
    std::lock_guard<std::mutex> hold(queue_lock_);
    finished_ = true;
    never_taken.swap(queued_);
  }
  for (int reference : never_taken) TellNotSent(reference);
}

}  // namespace net
}  // namespace korvane
