// The buy and sell decisions of the prepared stocks.
#include <cmath>

#include "strategy/strategy_rules.h"
#include "trend_lib/strategy/strategy.h"
#include "trend_lib/tech/technique.h"

namespace {

using trv_strategy::kTiny;
// The largest share count a record holds, in whole hands of 100.
constexpr unsigned long long kMostShares = 4294967200ull;

CTechnique* TechAt(CTrvPtrArray& techs, int i) { return static_cast<CTechnique*>(techs[i]); }

}  // namespace

// Rounds down to whole hands of 100: 333333 at a unit cost of 10.03 pays for 33233 shares, so
// 33200 are bought. Less than one hand gives 0, which the callers take as no trade.
unsigned long AfxStrategyShares(double money, double unit) {
  const double whole = std::floor(money / unit);
  // Written as a negation so that a quotient that is not a number also gives 0.
  if (!(whole > 0)) return 0;
  // The limit is tested before the conversion, because converting a double too large for the
  // integer type is undefined.
  if (whole >= static_cast<double>(kMostShares)) return static_cast<unsigned long>(kMostShares);
  const unsigned long long shares = static_cast<unsigned long long>(whole) / 100 * 100;
  return static_cast<unsigned long>(shares);
}

// Asks whether the techniques of a longer period or of the index all show a positive intensity.
// Without a usable bar or without techniques the trend doesn't hold back a buy.
BOOL CTechStockContainer::TrendTest(CKData& kdata, CTrvPtrArray& techs, int kType, const COpParam& op, DWORD day) {
  int j = kdata.GetAboutIndexByDate(day);
  // A bar of a longer period can include days after the tested one, so the bar before it is used
  // and no later price enters the decision.
  if (j >= 0 && kType > op.m_nKType) --j;
  if (j < 0) return TRUE;
  for (int i = 0; i < techs.GetSize(); ++i) {
    CTechnique* tech = TechAt(techs, i);
    if (!tech) continue;
    tech->ClearLastIntensity();
    if (tech->GetIntensity(j, nullptr, TRUE) <= 0) return FALSE;
  }
  return TRUE;
}

BOOL CTechStockContainer::GetShouldBuyShare(CTechStock& stock, CTrvTime t, double cash, const CRateParam& rates,
                                            const COpParam& op, int heldCount, CTrvTime* next, unsigned long* share,
                                            double* price) {
  // Needs a bar on the very day of t. The out parameters are written only when every test has
  // passed.
  const DWORD day = t.ToStockTimeDay();
  const int index = stock.m_kdata.GetIndexByDate(day);
  if (index < 0) return FALSE;
  const double close = stock.m_kdata[index].close;

  // Logic 2 wants one technique at the limit, any other value wants all of them. With a limit of
  // 10, signals of 12 and 8 pass under logic 2 and fail under logic 1. With no techniques, logic 2
  // never buys and logic 1 does.
  bool pass = op.m_nBuyLogic != 2;
  for (int i = 0; i < stock.m_techs.GetSize(); ++i) {
    CTechnique* tech = TechAt(stock.m_techs, i);
    if (!tech) continue;
    const int signal = tech->GetSignal(index, nullptr);
    if (op.m_nBuyLogic == 2) {
      if (signal >= op.m_nBuyLimit) pass = true;
    } else if (signal < op.m_nBuyLimit) {
      pass = false;
    }
  }
  if (!pass) return FALSE;
  if (op.m_bLongTrend && !TrendTest(stock.m_kdataLong, stock.m_techsLong, op.m_nKTypeLong, op, day)) return FALSE;
  if (op.m_bIndexTrend && !TrendTest(m_kdataIndex, m_techsIndex, op.m_nKTypeIndex, op, day)) return FALSE;

  CTrvTime following;
  if (!op.GetNextTradeTime(t, following)) return FALSE;
  // Slots are counted from the stocks held; ProposeFor adds the pending buys to its own count.
  const int slots = op.m_nStoreDiv - heldCount;
  if (slots <= 0) return FALSE;
  const double buyPrice = op.m_dBuyMulti * close;
  const double money = std::min(cash, cash / slots);
  const double unit = (1 + rates.GetRate(stock.m_info)) * buyPrice;
  if (std::fabs(unit) < kTiny || money < kTiny) return FALSE;
  const unsigned long shares = AfxStrategyShares(money, unit);
  if (shares == 0) return FALSE;
  if (next) *next = following;
  if (share) *share = shares;
  if (price) *price = buyPrice;
  return TRUE;
}

BOOL CTechStockContainer::GetShouldSellShare(CTechStock& stock, CTrvTime t, const stockown_t& holding,
                                             const COpParam& op, CTrvTime* next, unsigned long* share, double* price) {
  const int index = stock.m_kdata.GetIndexByDate(t.ToStockTimeDay());
  if (index < 0) return FALSE;
  const double close = stock.m_kdata[index].close;

  // Under logic 1 all signals must be at or below the limit, otherwise one is enough.
  bool wanted = op.m_nSellLogic == 1;
  for (int i = 0; i < stock.m_techs.GetSize(); ++i) {
    CTechnique* tech = TechAt(stock.m_techs, i);
    if (!tech) continue;
    const int signal = tech->GetSignal(index, nullptr);
    if (op.m_nSellLogic == 1) {
      if (signal > op.m_nSellLimit) wanted = false;
    } else if (signal <= op.m_nSellLimit) {
      wanted = true;
    }
  }
  // The two stops can force a sale against the techniques: for a stock bought at 10, a stop of 0.1
  // sells below 9 and a profit stop of 0.3 sells above 13.
  if (op.m_bStopLosing && (1 - op.m_dStopLosing) * holding.buyPrice > close) wanted = true;
  if (op.m_bStopProfit && close > (1 + op.m_dStopProfit) * holding.buyPrice) wanted = true;
  if (!wanted) return FALSE;
  CTrvTime following;
  if (!op.GetNextTradeTime(t, following)) return FALSE;
  if (next) *next = following;
  // The whole holding is proposed; there are no partial sales.
  if (share) *share = holding.share;
  if (price) *price = op.m_dSellMulti * close;
  return TRUE;
}
