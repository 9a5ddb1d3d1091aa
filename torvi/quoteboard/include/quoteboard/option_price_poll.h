// COptionPricePoll: the price poll of one option chain tab. A worker thread of its own wakes
// every 500 ms and, while the document's polling flag is on, hands the model the records of
// the process-wide price caches that changed since it last delivered them: the underlying's
// price and bid/ask, the chain's call and put statistics, then each row's put and call. A
// record is changed when its time stamp (the push's stamp text read as a signed 64-bit
// number) is greater than the one delivered last for its symbol; an equal or older one is not
// delivered again. A row whose option has no symbol ends the pass.
//
// Threads: Start, Stop, SetReselect and ResetPriceStamps on the UI thread, the pass on the
// worker (RunPass may also be called directly). The pass reads a copy of the document's rows
// and takes no lock of the document around the model. Stop waits for the worker's end,
// answering meanwhile what a pass sends to the UI thread; the document must outlive it.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_POLL_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_POLL_H_

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/shared_ptr.hpp>

#include "win32/types.h"

class COptionPriceDocument;
struct tagSYMBOL_PRICEINFO_BIDASK_RSP;
struct tagSYMBOL_PRICEINFO_PRICE_RSP;

class COptionPricePoll {
 public:
  static constexpr DWORD kPeriodMs = 500;

  explicit COptionPricePoll(COptionPriceDocument* document);
  COptionPricePoll(const COptionPricePoll&) = delete;
  COptionPricePoll& operator=(const COptionPricePoll&) = delete;
  ~COptionPricePoll();

  void Start();
  void Stop();
  bool IsStarted() const { return m_hThread != nullptr; }

  // One pass; answers the records handed to the model.
  int RunPass();
  void ResetPriceStamps();
  // While set (the at-the-money box was toggled and its date selection runs), the rows are
  // skipped.
  void SetReselect(bool reselect) { m_bReselect.store(reselect); }
  bool IsReselect() const { return m_bReselect.load(); }
  // Passes run so far (the worker's and direct ones).
  int GetPassCount() const { return m_nPasses.load(); }

 private:
  // Symbol to the last stamp delivered, with its lock.
  struct StampMap {
    std::mutex lock;
    std::unordered_map<std::string, int64_t> stamps;
    // True, and the stamp kept, when `stamp` is newer than the one kept for `key`.
    bool Advance(const std::string& key, int64_t stamp);
    void Clear();
  };

  static unsigned __stdcall ThreadProc(void* poll);
  void Loop();
  // The underlying's changed records, handed to the model; how many.
  int PollUnderlying(class OptionsPriceModel& model, const std::string& symbol);
  // A series' changed records into `records` (both empty when none changed); how many.
  int ReadSeries(const std::string& symbol, boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>* price,
                 boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>* bidask);

  COptionPriceDocument* m_pDocument;
  StampMap m_Prices;
  StampMap m_BidAsks;
  StampMap m_Stats;
  // Cleared by Stop: a pass under way leaves the rows.
  std::atomic<bool> m_bRunning{true};
  std::atomic<bool> m_bReselect{false};
  std::atomic<int> m_nPasses{0};
  HANDLE m_hStopEvent = nullptr;
  HANDLE m_hThread = nullptr;
  unsigned m_nThreadId = 0;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_POLL_H_
