/*
 * Links the market position modes of one account to the views that show them, and sends confirmed
 * close orders to the master. StartMarketModes creates and registers the modes of each requested
 * market group once; their callbacks pass summaries to the summary view, the summary pane and the
 * lot view unless fair price is on. PollBidAsk drives price updates through the modes. m_Lock is
 * held while modes are added, listed, polled or released, and Release has to run before the views
 * go away.
 */
#include "account/positions/position_control.h"

#include <cfloat>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_exports.h"
#include "account_record_text.h"
#include "common_api/global_futures_market_position_mode.h"
#include "common_api/i_master.h"
#include "common_api/market_position_mode.h"
#include "common_api/position_signals.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "common_api/symbol_position_summary.h"
#include "order_ticket/close_position_confirm.h"
#include "torviapi/context/symbol_detail.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;
using korvane_common::MarginAccountTypeType;

// Turns the numeric margin account type into a currency: 0 and 1 give HKD, 3 and 4 give CNY, and
// other types, 2 for instance, give an empty string. AddMarketMode passes the result to the mode
// and binds it into two handlers.
std::string PositionModeCurrency(int type) {
  switch (type) {
    case 0:
    case 1:
      return "HKD";
    case 3:
    case 4:
      return "CNY";
    default:
      return std::string();
  }
}

PositionControl::PositionControl() = default;

PositionControl::~PositionControl() = default;

void PositionControl::SetAccount(const std::string& account) {
  if (&account != &m_strAccount) m_strAccount = account;
}

void PositionControl::AddMarketMode(MarginAccountTypeType type) {
  const std::string currency = PositionModeCurrency(type);
  auto mode = boost::make_shared<MarketPositionMode>(&m_VistorProxy, SymbolDetailFromDBProvider::CreateInstance(),
                                                     "HKF", m_strAccount, type, currency, false);
  // The handlers are set before Reg, so that no update finds them missing. They hold a plain this
  // pointer, with type and currency bound in advance where needed, so the mode must be released
  // before this object ends.
  mode->SetAllSymbolPositionSummaryUpdateHandler(
      boost::bind(&PositionControl::HandleAllSymbolPositionSummaryUpdate, this, type, currency, _1));
  mode->SetSymbolPositionSummaryUpdateHandler(
      boost::bind(&PositionControl::HandleSymbolPositionSummaryUpdate, this, type, _1));
  mode->SetSymbolPositionProfitLossUpdateHandler(
      boost::bind(&PositionControl::HandleSymbolPositionProfitLossUpdate, this, type, currency, _1, _2));
  mode->Reg();
  m_vecModes.push_back(mode);
}

void PositionControl::StartMarketModes(int groups) {
  // May be called repeatedly: a missing view, a list without its window or an empty account ends
  // the call with no flag set, so a later call can still start the group.
  if (m_pSummaryView == nullptr || m_pOpenPositionView == nullptr) return;
  if (!m_pSummaryView->IsPositionListReady() || !m_pOpenPositionView->IsPositionListReady()) return;
  if (m_strAccount.empty()) return;
  CCSAutoLock lock(&m_Lock);
  // The flag keeps a second call from adding the same modes twice; Release lowers it so that the
  // group can start again for another account.
  if ((groups & kFuturesGroup) != 0 && !m_bFuturesStarted) {
    m_bFuturesStarted = true;
    AddMarketMode(korvane_common::MARGIN_HK_FUTURES_HKD);
    AddMarketMode(korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD);
    AddMarketMode(korvane_common::MARGIN_HK_FUTURES_CNY);
  }
  if ((groups & kStockOptionsGroup) != 0 && !m_bStockOptionsStarted) {
    m_bStockOptionsStarted = true;
    AddMarketMode(korvane_common::MARGIN_STOCK_OPTIONS_HKD);
    AddMarketMode(korvane_common::MARGIN_STOCK_OPTIONS_CNY);
  }
  if ((groups & kGlobalFuturesGroup) != 0 && !m_bGlobalFuturesStarted) {
    m_bGlobalFuturesStarted = true;
    m_pGlobalFuturesMode = boost::make_shared<GlobalFuturesMarketPositionMode>(&m_VistorProxy, m_strAccount);
    m_pGlobalFuturesMode->SetAllSymbolPositionSummaryUpdateHandler(
        boost::bind(&PositionControl::HandleAllSymbolPositionSummaryUpdate, this, _1, _2, _3));
    m_pGlobalFuturesMode->SetSymbolPositionSummaryUpdateHander(
        boost::bind(&PositionControl::HandleSymbolPositionSummaryUpdate, this, _1, _2));
    m_pGlobalFuturesMode->SetSymbolPositionProfitLossUpdateHandler(
        boost::bind(&PositionControl::HandleSymbolPositionProfitLossUpdate, this, _1, _2, _3, boost::placeholders::_4));
    m_pGlobalFuturesMode->Reg();
  }
}

void PositionControl::Release() {
  // The modes go first: once released none of them reaches a list or reads the account, so
  // the lists stay clear.
  {
    CCSAutoLock lock(&m_Lock);
    m_bFuturesStarted = false;
    m_bStockOptionsStarted = false;
    m_bGlobalFuturesStarted = false;
    for (auto& mode : m_vecModes) {
      mode->Release();
      mode.reset();
    }
    m_vecModes.clear();
    if (m_pGlobalFuturesMode) m_pGlobalFuturesMode->Release();
    m_pGlobalFuturesMode.reset();
  }
  // Runs after the lock is given up and still needs the view pointers, so the owner must not clear
  // those until Release has returned.
  if (m_pSummaryView != nullptr) m_pSummaryView->ClearList();
  if (m_pOpenPositionView != nullptr) m_pOpenPositionView->ClearList();
  m_strAccount.clear();
}

void PositionControl::GetVistors(std::vector<void*>& visitors) {
  CCSAutoLock lock(&m_Lock);
  for (const auto& mode : m_vecModes) visitors.push_back(mode.get());
  if (m_pGlobalFuturesMode) m_pGlobalFuturesMode->GetVistors(visitors);
  visitors.push_back(&m_VistorProxy);
}

void PositionControl::SetClassOptions(int futures, int stock_options, int global) {
  if (m_pSummaryView != nullptr) m_pSummaryView->SetClassOptions(futures, stock_options, global);
}

PositionSummaryPtr PositionControl::GetSelectedSummary() {
  return m_pSummaryView != nullptr ? m_pSummaryView->GetSelectedSummary() : PositionSummaryPtr();
}

void PositionControl::ShowSummaryDetail(PositionSummaryPtr summary) {
  if (m_pOpenPositionView != nullptr) m_pOpenPositionView->ShowSummary(std::move(summary));
}

void PositionControl::ClearOpenPositionView() {
  if (m_pOpenPositionView != nullptr) m_pOpenPositionView->ClearList();
}

bool PositionControl::IsBalanceNAVReady(int group) {
  return m_pBalancePane != nullptr && m_pBalancePane->IsNAVReady(group);
}

void PositionControl::ClosePosition(PositionSummaryPtr summary, double price, int quantity, int side,
                                    const CString& date_time) {
  if (!summary) return;
  const boost::shared_ptr<const SymbolDetail> detail = summary->GetSymbolDetail();
  CString exchange = detail ? account::WideOf(detail->exchange()) : CString();
  if (exchange.IsEmpty()) exchange = summary->IsNHKFuture() ? u"NHK" : u"HKF";
  // Side 1 is a buy; any other value, including the 2 that the views pass, is a sell.
  const bool buy = side == 1;
  // DBL_MAX stands for no market price and goes into the box as 0.
  const double sent_price = price == DBL_MAX ? 0 : price;

  CClosePositionConfirm confirm;
  confirm.m_nDecimals = detail ? detail->decin_premium() : 0;
  confirm.m_strExchange = exchange;
  confirm.m_bBuy = buy ? 1 : 0;
  confirm.m_strSide = buy ? u"Buy" : u"Sell";
  confirm.m_strAccount = account::WideOf(m_strAccount);
  confirm.m_strSymbol = account::WideOf(summary->get_symbol());
  confirm.m_strCurrency = account::WideOf(summary->GetInputCurrency());
  confirm.m_nQty = quantity;
  confirm.m_strMargin = u"0";
  confirm.m_strDateTime = date_time;
  confirm.m_dPrice = sent_price;
  if (detail) confirm.SetPriceProperty(detail->ticks_per_point(), detail->tick_size());
  // The order is built from what the box holds when it closes: account, symbol, price, quantity
  // and side are read back from it, while the exchange is the one worked out above. Any answer but
  // OK sends nothing.
  if (confirm.DoModal() != IDOK) return;
  IMaster* master = AccountModule::GetMaster();
  if (master == nullptr) return;
  CString account = confirm.m_strAccount;
  CString symbol = confirm.m_strSymbol;
  account.Trim();
  symbol.Trim();
  master->ClosePosition(account.GetString(), symbol.GetString(), exchange.GetString(), confirm.m_dPrice,
                        static_cast<unsigned>(confirm.m_nQty), confirm.m_bBuy, confirm.IsTPlus1(), 0);
}

void PositionControl::SetFairPrice(bool on) {
  // The flag alone says whether fair price is on: it makes the summary handlers return early and
  // changes what PollBidAsk passes to the modes. Both lists are suspended whichever value is
  // given, and the lot view stays so until its next ShowSummary.
  m_bSuspended.exchange(on);
  if (m_pSummaryView != nullptr) m_pSummaryView->SuspendSingleUpdates();
  if (m_pOpenPositionView != nullptr) m_pOpenPositionView->SuspendSingleUpdates();
}

// Takes no lock itself, so the caller must hold m_Lock, as StartBidAsk and StopBidAsk do. The
// result is a copy that also includes the modes inside the global futures object.
std::vector<boost::shared_ptr<MarketPositionMode>> PositionControl::AllModes() {
  std::vector<boost::shared_ptr<MarketPositionMode>> modes = m_vecModes;
  if (m_pGlobalFuturesMode) {
    for (auto& mode : m_pGlobalFuturesMode->GetPosModes()) modes.push_back(mode);
  }
  return modes;
}

void PositionControl::StartBidAsk() {
  m_bStopped.store(false);
  CCSAutoLock lock(&m_Lock);
  for (const auto& mode : AllModes()) mode->HandleBidAskUpdate_StartSymbol();
}

void PositionControl::StopBidAsk() {
  // Raised before the lock is taken: PollBidAsk may be holding that lock, and it tests this flag
  // between modes, so it ends early instead of making the stop wait for a whole round.
  m_bStopped.store(true);
  CCSAutoLock lock(&m_Lock);
  for (const auto& mode : AllModes()) mode->HandleBidAskUpdate_StopSymbol();
}

void PositionControl::PollBidAsk() {
  CCSAutoLock lock(&m_Lock);
  // Read once, so the modes in m_vecModes get the same setting for the whole round. Those under
  // the global futures object are polled with false regardless.
  const bool fair = m_bSuspended.load();
  for (const auto& mode : m_vecModes) {
    if (m_bStopped.load()) return;
    mode->HandleBidAskUpdate_Symbol(fair);
  }
  if (!m_pGlobalFuturesMode) return;
  for (const auto& mode : m_pGlobalFuturesMode->GetPosModes()) {
    if (m_bStopped.load()) return;
    mode->HandleBidAskUpdate_Symbol(false);
  }
}

std::vector<boost::shared_ptr<MarketPositionMode>> PositionControl::GetModesForTesting() {
  CCSAutoLock lock(&m_Lock);
  return m_vecModes;
}

boost::shared_ptr<GlobalFuturesMarketPositionMode> PositionControl::GetGlobalFuturesModeForTesting() {
  CCSAutoLock lock(&m_Lock);
  return m_pGlobalFuturesMode;
}

void PositionControl::HandleAllSymbolPositionSummaryUpdate(MarginAccountTypeType type, const std::string& currency,
                                                           PositionSummaries summaries) {
  // While fair price is on, updates from the modes are dropped here, not kept for later.
  if (m_bSuspended.load()) return;
  if (m_pSummaryView != nullptr) m_pSummaryView->UpdateAllSummaries(type, currency, &summaries);
  if (m_pSummaryPane != nullptr) m_pSummaryPane->UpdateAllSummaries(type, currency, &summaries);
  if (PositionSignals* signals = PositionSignals::Get()) signals->Invoke(m_strAccount, summaries);
}

void PositionControl::HandleSymbolPositionSummaryUpdate(MarginAccountTypeType type, PositionSummaryPtr summary) {
  if (m_bSuspended.load()) return;
  if (m_pSummaryView != nullptr) m_pSummaryView->UpdateSummary(type, summary);
  if (m_pOpenPositionView != nullptr) m_pOpenPositionView->UpdateSummary(summary);
}

// The modes' separate profit and loss callbacks end here; the lot view takes its figures from the
// lots of a summary instead.
void PositionControl::HandleSymbolPositionProfitLossUpdate(MarginAccountTypeType, const std::string&, double, double) {}
