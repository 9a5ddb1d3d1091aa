#include "common_api/symbol_detail_countdown.h"

#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_life.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

using boost::placeholders::_1;

namespace {

using Countdown = boost::shared_ptr<CSymbolDetailCountdown>;

bool OnSymbolDetail(const Countdown& countdown,
                    const boost::function<void(const CSymbolDetailCountdown::Detail&)>& apply, void* detail) {
  // A detail that does not come leaves the row as it was.
  if (detail != nullptr && apply) apply(*static_cast<const CSymbolDetailCountdown::Detail*>(detail));
  countdown->CountOne();
  return detail != nullptr;
}

void OnDeadline(Countdown countdown) { countdown->Finish(); }

}  // namespace

CSymbolDetailCountdown::CSymbolDetailCountdown(int count, Closure final, boost::shared_ptr<CSymbolDetailLife> life)
    : m_nLeft(count), m_Final(std::move(final)), m_pLife(std::move(life)) {}

void CSymbolDetailCountdown::CountOne() {
  if (m_nLeft.fetch_sub(1) == 1) Finish();
}

void CSymbolDetailCountdown::Finish() {
  if (m_bDone.exchange(true)) return;
  if (m_pLife) {
    m_pLife->RunWhileAlive(m_Final);
  } else if (m_Final) {
    m_Final();
  }
}

void CSymbolDetailCountdown::Start(void* owner, const std::vector<LookUp>& look_ups, Closure final,
                                   boost::shared_ptr<CSymbolDetailLife> life, base::TimeDelta deadline) {
  auto countdown =
      boost::make_shared<CSymbolDetailCountdown>(static_cast<int>(look_ups.size()), std::move(final), std::move(life));
  if (look_ups.empty()) {
    countdown->Finish();
    return;
  }
  // Held by the deadline as well, so that a detail that never comes holds nothing back.
  TorviProcessThread::PostDelayedTask(TorviProcessThread::API, FROM_HERE, base::Bind(&OnDeadline, countdown), deadline);
  for (const LookUp& look_up : look_ups) {
    const bool asked = CCommData::GetInstance()->GetSymbolDetailFinal(
        owner, look_up.symbol, boost::bind(&OnSymbolDetail, countdown, look_up.apply, _1), true);
    // A symbol the cache refuses to look up counts as one whose detail is not there.
    if (!asked) countdown->CountOne();
  }
}
