// Records the calls the module makes into its parts that are not built yet, in place of
// them for the test's life.

#ifndef TORVI_COMMON_API_TESTS_PENDING_PARTS_RECORDER_H_
#define TORVI_COMMON_API_TESTS_PENDING_PARTS_RECORDER_H_

#include <mutex>
#include <string>
#include <vector>

#include "seams/pending_parts.h"

class PendingPartsRecorder : public common_api::PendingParts {
 public:
  // "start loading", "account A1", "clock Clock".
  PendingPartsRecorder() { common_api::SetPendingPartsForTesting(this); }
  ~PendingPartsRecorder() override { common_api::SetPendingPartsForTesting(nullptr); }

  std::vector<std::string> calls() const {
    std::lock_guard<std::mutex> hold(lock_);
    return calls_;
  }
  bool Called(const std::string& call) const {
    for (const std::string& made : calls()) {
      if (made == call) return true;
    }
    return false;
  }
  void StartPostLogonLoading() override { Record("start loading"); }
  void SetPostLogonAccountID(const std::string& account_id) override { Record("account " + account_id); }
  void QuerySystemClock(const std::string& query_name) override { Record("clock " + query_name); }

 private:
  void Record(const std::string& call) {
    std::lock_guard<std::mutex> hold(lock_);
    calls_.push_back(call);
  }

  mutable std::mutex lock_;
  std::vector<std::string> calls_;
};

#endif  // TORVI_COMMON_API_TESTS_PENDING_PARTS_RECORDER_H_
