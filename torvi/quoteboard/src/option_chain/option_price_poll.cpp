/*
 * Reads cached prices, quotes and statistics on a worker thread and hands the new ones to the
 * document's model. Loop wakes after each period and calls RunPass, which handles the underlying,
 * then the two statistics, then the chain's rows. Stamp maps remember the newest time stamp
 * delivered per key, so an unchanged record is not applied twice. Start and Stop belong to the
 * owner's thread, while ResetPriceStamps may run beside a pass because the maps lock themselves.
 */
#include "quoteboard/option_price_poll.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/logging.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/options_price_model.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/price_cache_options_stat.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace {

// The field may fill its array without a terminator, so strnlen bounds the read. A text without a
// leading number counts as stamp 0.
template <std::size_t N>
int64_t PollStampOf(const char (&field)[N]) {
  const std::string text(field, strnlen(field, N));
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

// Accepts the first stamp of a key whatever its value, and afterwards only a greater one: after
// 105, both 105 and 104 are refused and 106 is taken. Test and store share one lock, so two
// callers cannot both take the same stamp.
bool COptionPricePoll::StampMap::Advance(const std::string& key, int64_t stamp) {
  std::lock_guard<std::mutex> hold(lock);
  const auto found = stamps.find(key);
  if (found != stamps.end() && stamp <= found->second) return false;
  stamps[key] = stamp;
  return true;
}

void COptionPricePoll::StampMap::Clear() {
  std::lock_guard<std::mutex> hold(lock);
  stamps.clear();
}

COptionPricePoll::COptionPricePoll(COptionPriceDocument* document) : m_pDocument(document) {
  DCHECK(m_pDocument != nullptr);
}

COptionPricePoll::~COptionPricePoll() {
  Stop();
  if (m_hStopEvent != nullptr) CloseHandle(m_hStopEvent);
}

void COptionPricePoll::Start() {
  if (m_hThread != nullptr) return;
  // Manual reset: once set, the event stays signalled until the next Start resets it.
  if (m_hStopEvent == nullptr) m_hStopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Must precede the thread's creation, as a signal left by an earlier Stop would end the new loop
  // at its first wait.
  ResetEvent(m_hStopEvent);
  m_bRunning.store(true);
  m_hThread =
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &COptionPricePoll::ThreadProc, this, 0, &m_nThreadId));
}

void COptionPricePoll::Stop() {
  if (m_hThread == nullptr) return;
  DCHECK_NE(GetCurrentThreadId(), static_cast<DWORD>(m_nThreadId))
      << "a pass never stops its own poll: Stop waits for it";
  // Both signals are needed: the flag ends the row loop of a running pass, the event ends the wait
  // between passes.
  m_bRunning.store(false);
  SetEvent(m_hStopEvent);
  // A message a pass sent before this wait began counts too.
  while (MsgWaitForMultipleObjectsEx(1, &m_hThread, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
         WAIT_OBJECT_0 + 1) {
    // Peeking delivers messages sent from other threads, though PM_NOREMOVE takes nothing from the
    // queue. Without it, a pass sending to a window of this thread would wait for this thread
    // while this thread waits for the pass.
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(m_hThread);
  m_hThread = nullptr;
  m_nThreadId = 0;
  // Direct passes after the end read the rows again.
  m_bRunning.store(true);
}

unsigned __stdcall COptionPricePoll::ThreadProc(void* poll) {
  static_cast<COptionPricePoll*>(poll)->Loop();
  return 0;
}

void COptionPricePoll::Loop() {
  while (true) {
    // One wait serves as timer and stop signal. The period runs from the end of one pass to the
    // start of the next, so passes do not overlap in this thread.
    const DWORD waited = WaitForSingleObject(m_hStopEvent, kPeriodMs);
    if (waited == WAIT_OBJECT_0) return;
    if (waited != WAIT_TIMEOUT) continue;
    try {
      // An exception leaving the thread procedure would end the process; a caught one costs the
      // rest of this pass, and the loop goes on.
      RunPass();
    } catch (const std::exception& error) {
      LOG(ERROR) << "an option price pass failed: " << error.what();
    }
  }
}

// After this, the next pass delivers the cached records again even if their stamps have not moved.
void COptionPricePoll::ResetPriceStamps() {
  m_Prices.Clear();
  m_BidAsks.Clear();
  m_Stats.Clear();
}

// Returns 0 to 2 and fills a pointer only for a record newer than the last one taken. Taking a
// record moves its stamp on, so the caller must deliver it: a later read will not return it again.
int COptionPricePoll::ReadSeries(const std::string& symbol,
                                 boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>* price,
                                 boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>* bidask) {
  int read = 0;
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> last;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol, last);
  if (last && m_Prices.Advance(symbol, PollStampOf(last->TimeStamp))) {
    *price = last;
    ++read;
  }
  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> quote;
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(symbol, quote);
  if (quote && m_BidAsks.Advance(symbol, PollStampOf(quote->TimeStamp))) {
    *bidask = quote;
    ++read;
  }
  return read;
}

int COptionPricePoll::PollUnderlying(OptionsPriceModel& model, const std::string& symbol) {
  boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP> price;
  boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP> bidask;
  const int read = ReadSeries(symbol, &price, &bidask);
  if (price) model.ApplyUnderlyingPrice(price);
  if (bidask) model.ApplyUnderlyingBidAsk(bidask);
  return read;
}

int COptionPricePoll::RunPass() {
  // Counts passes that return early too.
  m_nPasses.fetch_add(1);
  if (m_pDocument == nullptr || !m_pDocument->IsPollingEnabled()) return 0;
  const boost::shared_ptr<OptionsPriceModel> model = m_pDocument->GetModel();
  if (!model || model->IsClosing()) return 0;
  int delivered = 0;
  const std::string underlying = model->GetUnderlyingSymbol();
  if (!underlying.empty()) delivered += PollUnderlying(*model, underlying);
  for (const std::string& key : {model->GetCallStatKey(), model->GetPutStatKey()}) {
    if (key.empty()) continue;
    boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> stat;
    CSymbolPriceOptionsStat::GetInstance()->GetOptionsStatPtr(key, stat);
    if (stat && m_Stats.Advance(key, PollStampOf(stat->TimeStamp))) {
      model->ApplyOptionsStat(*stat);
      ++delivered;
    }
  }
  // During a reselection the rows are about to change, so they are left out; the underlying and
  // the statistics have been delivered by now.
  if (m_bReselect.load()) return delivered;
  // A copy of the rows: the document's lock is not held while the model takes its own. The
  // rows' records go to the model in one batch, each series reported once.
  std::vector<OptionsPriceModel::SeriesRecords> batch;
  bool ended = false;
  for (const OptionChainPair& row : m_pDocument->CopyRows()) {
    if (!m_bRunning.load() || ended) break;
    for (const boost::shared_ptr<OptionPrice>& option : {row.get<2>(), row.get<1>()}) {
      if (!option) continue;
      const std::string& symbol = option->GetSymbolText();
      // An empty symbol ends the chain, and later rows are not read, whereas a null option is just
      // skipped.
      if (symbol.empty()) {
        ended = true;
        break;
      }
      OptionsPriceModel::SeriesRecords records;
      const int read = ReadSeries(symbol, &records.price, &records.bidask);
      if (read == 0) continue;
      delivered += read;
      batch.push_back(std::move(records));
    }
  }
  // Also runs when Stop cut the loop short: the collected records have already moved their stamps
  // on and would be lost if dropped here.
  model->ApplySeriesRecords(batch);
  return delivered;
}
