// LoadingReadiness: the runs of the post-logon loader and the parts each waits for before
// the sign-on completes. A run begins with no part ready; the part that completes it is told
// so once, whatever order the parts come in; parts of an earlier run change nothing.
//
// Any thread.

#ifndef TORVI_COMMON_API_SRC_LOADER_LOADING_READINESS_H_
#define TORVI_COMMON_API_SRC_LOADER_LOADING_READINESS_H_

#include <atomic>
#include <cstdint>
#include <mutex>

namespace common_api {

class LoadingReadiness {
 public:
  enum Part : unsigned {
    kSymbols = 1u << 0,
    kDisplayStatus = 1u << 1,
    kUser = 1u << 2,
    kTitles = 1u << 3,
  };
  static constexpr unsigned kAllParts = kSymbols | kDisplayStatus | kUser | kTitles;

  // Begins a new run, ending the one before; its number.
  std::uint64_t Begin();
  bool Current(std::uint64_t run) const { return run == run_.load(); }
  // The newest run's number; 0 before the first.
  std::uint64_t run() const { return run_.load(); }
  // True exactly once per run: for the part that makes it complete.
  bool SetReady(std::uint64_t run, Part part);

 private:
  std::atomic<std::uint64_t> run_{0};
  std::mutex lock_;
  unsigned ready_ = 0;
  bool completed_ = false;
};

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_LOADER_LOADING_READINESS_H_
