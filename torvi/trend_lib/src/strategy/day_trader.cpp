/*
 * Trades on the spread between the moves of the prepared stocks: it looks for the held stock that
 * rose most and the unheld one that fell most, and swaps them when the spread beats the fees plus
 * a configured gap. SimuRun walks the time steps from m_simu.current, picks the pair and hands it
 * to SellIt and BuyIt, which book trades at the close through SimuOperate. They share m_simu, so
 * the sale has to come first: it frees the slot and the cash that BuyIt then counts.
 */
#include "trend_lib/strategy/day_trader.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "strategy/strategy_rules.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "win32/profile_file.h"

namespace {

using trv_strategy::kTiny;

struct Settings {
  int separate = 5;
  double gap = 5.0;
};

// Reads the settings from the work directory; a missing file or key gives 5 steps and a gap of
// 5.0.
Settings ReadSettings() {
  CTrvString path = AfxGetProfile().GetWorkDirectory();
  path += u"DayTrader.ini";
  Settings settings;
  settings.separate = static_cast<int>(GetPrivateProfileIntW(u"DayTrader", u"Seperate", 5, path));
  WCHAR gap[128] = {};
  GetPrivateProfileStringW(u"DayTrader", u"Gap", u"5.0", gap, 128, path);
  // The C library's conversion of the text as far as it reads a number.
  std::string narrow;
  // A character outside ASCII becomes '?', which ends the number for strtod; a text without a
  // leading number gives a gap of 0.
  for (const WCHAR* c = gap; *c; ++c) narrow.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
  settings.gap = std::strtod(narrow.c_str(), nullptr);
  return settings;
}

// A record of a trade of the whole day, already seen.
oprecord_t TradeRecord(long type, CTrvTime t, const CTechStock& stock, unsigned long share, double price, double fee) {
  oprecord_t record{};
  record.type = type;
  record.time = t.GetTime();
  AfxCopyStrategyCode(record.code, stock.m_info.GetStockCode());
  record.market = stock.m_info.GetMarket();
  record.share = share;
  record.price = price;
  record.fee = fee;
  record.viewed = 1;
  return record;
}

}  // namespace

BOOL CDayTrader::SetMaxStocks(int n) {
  if (n <= 0) return FALSE;
  m_opparam.m_nStoreDiv = n;
  return TRUE;
}

// Buys at the close with an equal part of the cash for each free slot: with 900000 in cash and 2
// of 3 slots free, at most 450000 is spent, fee included.
BOOL CDayTrader::BuyIt(CTrvTime t, CTechStock& stock) {
  const int slots = m_opparam.m_nStoreDiv - m_simu.own.GetSize();
  if (slots <= 0) return FALSE;
  const double money = std::min(m_simu.cash, m_simu.cash / slots);
  double close = 0;
  if (!stock.GetClosePrice(t, &close)) return FALSE;
  const double rate = m_rate.GetRate(stock.m_info);
  const double unit = (1 + rate) * close;
  if (std::fabs(unit) < kTiny || money < kTiny) return FALSE;
  const unsigned long share = AfxStrategyShares(money, unit);
  if (share == 0) return FALSE;
  return SimuOperate(TradeRecord(STRATEGY_OPTYPE_BUY, t, stock, share, close, rate * share * close), 1);
}

BOOL CDayTrader::SellIt(CTrvTime t, CTechStock& stock) {
  double close = 0;
  if (!stock.GetClosePrice(t, &close)) return FALSE;
  stockown_t holding{};
  if (!m_simu.own.HasThisStock(stock.m_info, &holding)) return FALSE;
  const double fee = m_rate.GetRate(stock.m_info) * holding.share * close;
  return SimuOperate(TradeRecord(STRATEGY_OPTYPE_SELL, t, stock, holding.share, close, fee), 1);
}

// Continues from m_simu.current without resetting the book, so a fresh run needs SimuReset before
// it. A callback that returns FALSE ends the run with FALSE and leaves the trades made so far.
BOOL CDayTrader::SimuRun(SIMULATION_CALLBACK callback, void* cookie) {
  if (!PrepareData(callback, cookie)) return FALSE;
  ClearLastIntensity();
  int steps = 0;
  const Settings settings = ReadSettings();
  do {
    const CTrvTime t = m_simu.current;
    double bestRise = -100.0;
    double worstFall = 100.0;
    CTechStock* rising = nullptr;
    CTechStock* falling = nullptr;
    const int held = m_simu.own.GetSize();
    for (int i = 0; i < m_techstocks.GetSize(); ++i) {
      CTechStock& stock = m_techstocks.ElementAt(i);
      if (stock.IsStopTrading(t)) continue;
      double change = 0;
      if (m_simu.own.HasThisStock(stock.m_info, nullptr)) {
        // A held stock is a candidate for sale once the book is full; until then the run just
        // fills one slot a step.
        if (held < m_opparam.m_nStoreDiv || !stock.GetCloseDiffPercent(t, &change)) continue;
        if (!rising || change > bestRise) {
          bestRise = change;
          rising = &stock;
        }
      } else {
        if (held > m_opparam.m_nStoreDiv || !stock.GetCloseDiffPercent(t, &change)) continue;
        if (!falling || change < worstFall) {
          worstFall = change;
          falling = &stock;
        }
      }
    }
    // The spread must exceed both fees in percent plus the gap: with rates of 0.003 each and a gap
    // of 5, a spread of 5.6 or less drops both candidates.
    if (rising && falling &&
        (m_rate.GetRate(falling->m_info) + m_rate.GetRate(rising->m_info)) * 100 + settings.gap >=
            bestRise - worstFall) {
      rising = nullptr;
      falling = nullptr;
    }
    ++steps;
    // A rise alone trades nothing; with a fall beside it the rise is sold every few steps.
    if (rising && falling && steps >= settings.separate) {
      steps = 0;
      SellIt(t, *rising);
    }
    // When the book is full and no sale was made or booked, BuyIt finds no free slot and does
    // nothing.
    if (falling) BuyIt(t, *falling);

    const DWORD progress = SimuGetCurrentProgress(10000);
    const double yield = SimuGetCurrentYield();
    if (callback && (!callback(SIMULATION_PROGRESS, progress, nullptr, cookie) ||
                     !callback(SIMULATION_YIELD, static_cast<DWORD>(yield), nullptr, cookie)))
      return FALSE;
  } while (SimuGotoNextTime());
  if (callback) callback(SIMULATION_PROGRESS, 10000, nullptr, cookie);
  return TRUE;
}
