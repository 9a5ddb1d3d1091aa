/*
 * Keeps one balance model per market for the current account and refreshes them about once a
 * second on a thread of its own. An account record leads to SetAccount, which releases the old
 * models and then either stops the refresh or requests new balances and starts it again. Each tick
 * updates the models and has the pane poll its positions. Both threads share the model slots under
 * m_ModelsLock, while the atomic m_bStop lets a running tick end early.
 */
#include "account/positions/account_balance_controller.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/positions/position_control.h"
#include "account/positions/position_roles.h"
#include "account_record_text.h"
#include "base/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/platform_thread.h"
#include "base/thread.h"
#include "base/thread_task_runner_handle.h"
#include "base/time.h"
#include "common_api/comm_data.h"
#include "common_api/multi_currency_account_balance_mode.h"
#include "mfc/exception.h"
#include "torviapi/packed_fields.h"

namespace {

constexpr int kRefreshMilliseconds = 1000;

using Models = std::vector<boost::shared_ptr<CMultiCurrencyAccountBalanceMode>>;

}  // namespace

void IBalanceResults::PollPositions() {
  if (PositionControl* positions = GetPositionControl()) positions->PollBidAsk();
}

CAccountBlanceController::CAccountBlanceController(IBalanceResults* pane) : m_pPane(pane) {
  DCHECK(m_pPane != nullptr) << "the balance pane hears every result";
}

CAccountBlanceController::~CAccountBlanceController() { Shutdown(); }

void CAccountBlanceController::Shutdown() {
  DCHECK(!m_pWorker || m_pWorker->thread_id() != base::PlatformThread::CurrentId())
      << "never from the refresh thread, which this joins";
  // Set before the join, so a tick in progress leaves at its next check instead of going through
  // all the models.
  m_bStop.store(true);
  // The refresh thread has left its last tick once this returns; only then may the models
  // go.
  if (m_pWorker) m_pWorker->Stop();
  m_pWorker.reset();
  std::lock_guard<std::mutex> lock(m_ModelsLock);
  for (auto& model : m_pModels) {
    if (!model) continue;
    // Errors are swallowed one model at a time, so a failing Release does not keep the others from
    // being released.
    try {
      model->Release();
    } catch (CException* error) {
      error->Delete();
    } catch (...) {
    }
    model.reset();
  }
}

void CAccountBlanceController::RequestAccountDetailFinal(const std::string& account) {
  CCommData::GetInstance()->FindAccountDetailFinal(
      this, account, boost::bind(&CAccountBlanceController::OnRequestAccDetail, this, boost::placeholders::_1));
}

// A null record leaves the current account and its refresh as they are.
bool CAccountBlanceController::OnRequestAccDetail(void* detail) {
  if (detail == nullptr) return true;
  const auto* record = static_cast<const AccountCache::AccountRecord*>(detail);
  SetAccount(TextOf(record->AccountID), record->AccountTypeFlag, true);
  return true;
}

// Passes false for start: a record that is found stops the refresh and removes the market tabs.
// Without a record nothing changes, and the result is true either way.
bool CAccountBlanceController::ApplyAccountDetail(const std::string& account) {
  if (const AccountCache::AccountRecord* record = CCommData::GetInstance()->GetAccountDetail(account)) {
    SetAccount(TextOf(record->AccountID), record->AccountTypeFlag, false);
  }
  return true;
}

// Returns the previous setting, so the first call gives false and later ones true. RunTick picks
// the change up at its next run.
bool CAccountBlanceController::EnableFairPrice() { return m_bFairPrice.exchange(true); }

void CAccountBlanceController::GetVistors(std::vector<void*>& visitors) {
  std::lock_guard<std::mutex> lock(m_ModelsLock);
  for (const int market : {kGlobalFutures, kHKFutures, kStockOptions}) {
    if (m_pModels[market]) m_pModels[market]->GetVistors(visitors);
  }
}

boost::shared_ptr<CMultiCurrencyAccountBalanceMode> CAccountBlanceController::GetModelForTesting(Market market) const {
  std::lock_guard<std::mutex> lock(m_ModelsLock);
  return m_pModels[market];
}

bool CAccountBlanceController::IsRefreshRunningForTesting() const { return m_pWorker && m_pWorker->IsRunning(); }

void CAccountBlanceController::SetAccount(const std::string& account, int market_flags, bool start) {
  DCHECK(!m_pWorker || m_pWorker->thread_id() != base::PlatformThread::CurrentId())
      << "never from the refresh thread, which this joins";
  Models models;
  {
    // Only the pointers are copied under the lock. The calls into the models run without it, so
    // they cannot hold up the refresh thread at the lock.
    std::lock_guard<std::mutex> lock(m_ModelsLock);
    models.assign(std::begin(m_pModels), std::end(m_pModels));
  }
  for (const auto& model : models) {
    if (model) model->Release();
  }
  m_strAccount = account;
  PositionControl* positions = m_pPane != nullptr ? m_pPane->GetPositionControl() : nullptr;
  if (!start) {
    m_bStop.store(true);
    // Does not wait for the thread; the join is left to the next StartRefresh or to Shutdown.
    StopRefresh();
    for (const auto& model : models) {
      if (model) model->HandleBidAskUpdate_StopSingleCurrency();
    }
    if (positions != nullptr) positions->StopBidAsk();
    for (int market = 0; market < kMarkets; ++market) {
      // The member still holds the flags of the last start, and these tell which tabs were added.
      // The market_flags argument plays no part in stopping.
      if ((m_nMarketFlags & MarketFlag(market)) != 0 && m_pSummaryPane != nullptr) {
        m_pSummaryPane->RemoveMarketTab(MarketFlag(market));
      }
    }
    return;
  }

  using Handler = void (IBalanceResults::*)(boost::shared_ptr<CAccountBalanceCollection>);
  // Indexed by market number, so the order of the entries must follow the market values.
  static constexpr Handler kHandlers[kMarkets] = {&IBalanceResults::OnHKFuturesBalance,
                                                  &IBalanceResults::OnStockOptionsBalance,
                                                  &IBalanceResults::OnGlobalFuturesBalance};
  for (int market = 0; market < kMarkets; ++market) {
    if ((market_flags & MarketFlag(market)) == 0) continue;
    auto model =
        boost::make_shared<CMultiCurrencyAccountBalanceMode>(CSingleCurrencyAccountBalanceMode::Subscribe, true);
    // The result handler is attached before ReqAccountBalance, so that no answer finds the model
    // without one. It holds the plain pane pointer, which has to outlive the model's answers.
    if (m_pPane != nullptr)
      model->SetGetGFuretureResultFunc(boost::bind(kHandlers[market], m_pPane, boost::placeholders::_1));
    {
      std::lock_guard<std::mutex> lock(m_ModelsLock);
      m_pModels[market] = model;
    }
    model->ReqAccountBalance(account::WideOf(account), static_cast<korvane_common::MarketMarginAccountType>(market));
    if (m_pSummaryPane != nullptr) m_pSummaryPane->AddMarketTab(MarketFlag(market));
  }
  m_nMarketFlags = market_flags;
  // Cleared before the thread starts, because a tick that finds it set does no work.
  m_bStop.store(false);
  {
    std::lock_guard<std::mutex> lock(m_ModelsLock);
    models.assign(std::begin(m_pModels), std::end(m_pModels));
  }
  for (const auto& model : models) {
    if (model) model->HandleBidAskUpdate_StartSingleCurrency();
  }
  if (positions != nullptr) positions->StartBidAsk();
  StartRefresh();
}

void CAccountBlanceController::StartRefresh() {
  // A refresh thread told to stop may still be in its last tick: it is joined first, so
  // that exactly one runs after every start.
  if (m_pWorker) m_pWorker->Stop();
  m_pWorker = std::make_unique<base::Thread>("AccountBalanceRefresh");
  // When the thread cannot start, the worker is dropped and no tick is scheduled; the balances are
  // then not refreshed until another start.
  if (!m_pWorker->Start()) {
    m_pWorker.reset();
    return;
  }
  ScheduleTick();
}

void CAccountBlanceController::StopRefresh() {
  if (m_pWorker) m_pWorker->StopSoon();
}

void CAccountBlanceController::ScheduleTick() {
  m_pWorker->task_runner()->PostDelayedTask(FROM_HERE, base::Bind(&CAccountBlanceController::Tick, this),
                                            base::TimeDelta::FromMilliseconds(kRefreshMilliseconds));
}

// The refresh thread: the next tick is queued a second on, then this one runs. The thread's
// owner stops its loop, which drops the queued tick.
void CAccountBlanceController::Tick() {
  // Queued before the work, so the work's own time is not added to the interval: a tick of 300 ms
  // is followed by the next 1000 ms after it began, not 1300.
  base::ThreadTaskRunnerHandle::Get()->PostDelayedTask(FROM_HERE, base::Bind(&CAccountBlanceController::Tick, this),
                                                       base::TimeDelta::FromMilliseconds(kRefreshMilliseconds));
  try {
    RunTick();
  } catch (CException* error) {
    error->Delete();
  } catch (...) {
  }
  // Counts ticks that failed or were cut short as well.
  m_nTicks.fetch_add(1);
}

void CAccountBlanceController::RunTick() {
  Models models;
  {
    // The copied shared pointers keep the models alive through the tick, even if SetAccount
    // replaces a slot meanwhile.
    std::lock_guard<std::mutex> lock(m_ModelsLock);
    models.assign(std::begin(m_pModels), std::end(m_pModels));
  }
  // Read once, so all models of a tick are updated with the same price setting.
  const bool fair = m_bFairPrice.load();
  for (const auto& model : models) {
    // Tested before each model, so after a stop at most the update already under way is finished.
    if (m_bStop.load()) return;
    if (model) model->HandleBidAskUpdate_SingleCurrency(fair);
  }
  if (m_bStop.load()) return;
  if (m_pPane != nullptr) m_pPane->PollPositions();
}
