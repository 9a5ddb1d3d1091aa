// CSymbolDetailCountdown: one wait for the symbol details of a list's or a push's rows
// before the rows go on. Start asks the data cache for every row's symbol; each detail that
// comes is handed to its row's step and counts down, and so do a detail that comes null and
// a symbol the cache refuses to look up. The last count, or the deadline on the API thread
// for details that never come, runs the final step, once. A final step given a life
// (CSymbolDetailLife) runs only while the life lives, under its lock.
//
// Threads: any. A row's step runs on the thread that delivers its detail; the final step on
// the one that counts last, or on the API thread at the deadline, or on Start's caller when
// every detail is answered at once or there is nothing to look up. The owner's address is
// the visitor of the look-ups, which the owner withdraws (RemoveGetSymbolDetailFinal) before
// it goes; the countdown itself lives as long as its look-ups and its deadline hold it.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_COUNTDOWN_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_COUNTDOWN_H_

#include <atomic>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/time.h"

class CSymbolDetailLife;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class CSymbolDetailCountdown {
 public:
  using Closure = boost::function<void()>;
  using Detail = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
  // One row's look-up: the symbol, and what its detail does to the row.
  struct LookUp {
    std::string symbol;
    boost::function<void(const Detail&)> apply;
  };

  // Looks up every symbol for `owner` and runs `final` once they all came or `deadline`
  // passed; with nothing to look up, `final` runs now. `life` may be null: `final` then
  // runs whenever the count ends.
  static void Start(void* owner, const std::vector<LookUp>& look_ups, Closure final,
                    boost::shared_ptr<CSymbolDetailLife> life, base::TimeDelta deadline);

  CSymbolDetailCountdown(int count, Closure final, boost::shared_ptr<CSymbolDetailLife> life);
  CSymbolDetailCountdown(const CSymbolDetailCountdown&) = delete;
  CSymbolDetailCountdown& operator=(const CSymbolDetailCountdown&) = delete;

  // One look-up done; the last one finishes.
  void CountOne();
  // Runs the final step if it has not run, and while the life lives.
  void Finish();

 private:
  std::atomic<int> m_nLeft;
  std::atomic<bool> m_bDone{false};
  const Closure m_Final;
  const boost::shared_ptr<CSymbolDetailLife> m_pLife;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_COUNTDOWN_H_
