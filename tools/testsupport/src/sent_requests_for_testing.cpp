/*
 * Keeps each XML request handed to it, in sending order, for tests to search.
 */
#include "testsupport/sent_requests_for_testing.h"

namespace testsupport {

std::vector<std::string> SentRequestsForTesting::Texts() {
  std::lock_guard hold(lock_);
  return texts_;
}

std::vector<std::string> SentRequestsForTesting::Matching(const std::vector<std::string>& parts) {
  std::vector<std::string> found;
  // Searches a copy, so requests can still be sent meanwhile. A text must contain all the parts,
  // in any order; an empty list of parts matches each text.
  for (const std::string& text : Texts()) {
    bool all = true;
    for (const std::string& part : parts) all = all && text.find(part) != std::string::npos;
    if (all) found.push_back(text);
  }
  return found;
}

int SentRequestsForTesting::Count(const std::vector<std::string>& parts) {
  return static_cast<int>(Matching(parts).size());
}

void SentRequestsForTesting::SendXml(const std::string& xml) {
  std::lock_guard hold(lock_);
  texts_.push_back(xml);
}

}  // namespace testsupport
