// The runs of a strategy: preparing its stocks, applying and executing operations, the
// simulation over the history and the real mode over the latest local days.
#include <cmath>

#include "strategy/strategy_rules.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/strategy/strategy.h"
#include "trend_lib/tech/technique.h"
#include "trend_lib/trend_afx.h"

namespace {

using trv_strategy::kTiny;

// Without a callback the answer is TRUE, so a run without a listener is never stopped.
BOOL Report(SIMULATION_CALLBACK callback, DWORD code, DWORD value, void* cookie) {
  return callback ? callback(code, value, nullptr, cookie) : TRUE;
}

// Techniques of the ids on kdata, each given its parameter set.
void MakeTechniques(CTrvPtrArray& techs, const CTrvDWordArray& ids, CKData* kdata, CTechParameters& params) {
  for (int i = 0; i < ids.GetSize(); ++i) {
    CTechnique* tech = CTechnique::CreateTechnique(ids[i], kdata);
    // An id that yields no technique is skipped, so the array can be shorter than the list of ids.
    if (!tech) continue;
    params.FindParameters(ids[i], tech);
    techs.Add(tech);
  }
}

}  // namespace

// Fills m_techstocks with the bars and techniques that both runs work on, and must succeed before
// either of them starts. It returns TRUE only when each code of m_stocks was found.
BOOL CStrategy::PrepareData(SIMULATION_CALLBACK callback, void* cookie) {
  const int codes = m_stocks.GetSize();
  // An equal count is taken as already prepared, which makes repeated runs cheap.
  if (m_techstocks.GetSize() == codes) return TRUE;
  m_techstocks.Clear();

  if (m_opparam.m_bIndexTrend) {
    CStockInfo info;
    if (AfxGetStockContainer().GetStockInfo(u"1A0001", &info, nullptr)) {
      m_techstocks.m_infoIndex = info;
      CStock stock(&AfxGetDB());
      stock.SetStockInfo(&info);
      stock.PrepareData(CStock::dataK, m_opparam.m_nKTypeIndex, FALSE);
      CKData& k = stock.GetKData(m_opparam.m_nKTypeIndex);
      k.SetMaindataType(m_opparam.m_nMaindataType);
      // The bars are copied out of the local CStock first and the techniques are made on the copy,
      // since the local object ends with this block while the techniques stay in use.
      m_techstocks.m_kdataIndex = k;
      MakeTechniques(m_techstocks.m_techsIndex, m_anTechsIndexTrend, &m_techstocks.m_kdataIndex, m_paramIndexTrend);
    }
  }

  // Sized once, so that no slot moves while its techniques are made on its bars.
  m_techstocks.SetSize(codes);
  int used = 0;
  bool stopped = false;
  for (int i = 0; i < codes; ++i) {
    CStockInfo info;
    if (AfxGetStockContainer().GetStockInfo(m_stocks[i], &info, nullptr)) {
      // Found stocks are packed to the front, and used counts them; an unknown code takes no slot.
      CTechStock& slot = m_techstocks.ElementAt(used++);
      slot.m_info = info;
      slot.SetAutoDelete(1);
      CStock stock(&AfxGetDB());
      stock.SetStockInfo(&info);
      AfxPrepareStockData(&AfxGetDB(), stock, m_opparam.m_nKType, CKData::formatXDRdown, m_opparam.m_nMaindataType,
                          FALSE, FALSE);
      slot.m_kdata = stock.GetKData(m_opparam.m_nKType);
      // The techniques are made on the slot's own bars, after these were assigned, because they
      // are given the address of m_kdata.
      MakeTechniques(slot.m_techs, m_anTechsBuy, &slot.m_kdata, m_paramBuy);
      if (m_opparam.m_bLongTrend) {
        AfxPrepareStockData(&AfxGetDB(), stock, m_opparam.m_nKTypeLong, CKData::formatXDRdown,
                            m_opparam.m_nMaindataType, FALSE, FALSE);
        slot.m_kdataLong = stock.GetKData(m_opparam.m_nKTypeLong);
        MakeTechniques(slot.m_techsLong, m_anTechsLongTrend, &slot.m_kdataLong, m_paramLongTrend);
      }
    }
    // The product is formed in 64 bits, so a long list can't overflow it. With 4 codes the steps
    // are 2500, 5000, 7500 and 10000.
    if (!Report(callback, SIMULATION_PROGRESS, static_cast<DWORD>((i + 1) * 10000ll / codes), cookie)) {
      // A stopped preparation leaves nothing behind, so the next call starts over.
      m_techstocks.Clear();
      stopped = true;
      break;
    }
  }
  if (stopped) return codes == 0;
  // Cuts off the slots left empty by unknown codes. The found stocks remain even when the result
  // is FALSE, and the differing count makes the next call prepare again.
  m_techstocks.SetSize(used);
  Report(callback, SIMULATION_PROGRESS, 10000, cookie);
  return used == codes;
}

void CStrategy::ClearLastIntensity() {
  for (int i = 0; i < m_techstocks.GetSize(); ++i) {
    CTrvPtrArray& techs = m_techstocks.ElementAt(i).m_techs;
    for (int j = 0; j < techs.GetSize(); ++j)
      if (techs[j]) static_cast<CTechnique*>(techs[j])->ClearLastIntensity();
  }
}

// Marks the real proposals as seen by the user; OperateNextop drops a due real proposal that is
// not marked.
void CStrategy::OnRealOpViewed() {
  for (int i = 0; i < m_real.next.GetSize(); ++i) m_real.next.ElementAt(i).viewed = 1;
}

// Clears everything but the times of the book, which SimuReset and RealReset set themselves.
void CStrategy::Book::Empty(double initial) {
  cash = initial;
  own.RemoveAll();
  ops.RemoveAll();
  next.RemoveAll();
  assets.RemoveAll();
}

// Applying operations

BOOL CStrategy::Operate(Book& book, const oprecord_t& record, int strict, BOOL checkZones) {
  // Applies one record to a book: each check comes before the change it guards, so a refused
  // record leaves cash, holdings and the list of operations as they were.
  if (checkZones && !m_opparam.IsInTimeZones(record.time)) return FALSE;
  // In strict mode operations must come in order of time; one at the same time as the last is
  // accepted.
  if (strict && book.ops.GetSize() > 0 && record.time < book.ops[book.ops.GetSize() - 1].time) return FALSE;
  CStockInfo info;
  // Cash records carry no code and skip the lookup. A stock record without a code fails later, in
  // AddStock or RemoveStock.
  if (record.code[0] != 0) {
    // The field has 8 characters and need not end with a zero, so it is copied into 9 to terminate
    // it.
    WCHAR code[9] = {};
    std::copy(record.code, record.code + 8, code);
    if (!AfxGetStockContainer().GetStockInfo(code, &info, nullptr) || !info.IsValidStock()) return FALSE;
  }
  const double amount = record.share * record.price;
  switch (record.type) {
    case STRATEGY_OPTYPE_BUY:
      // AddStock is tried last, since it changes the holdings when it succeeds. Buying 1000 shares
      // at 10 with a fee of 30 needs 10030 in cash.
      if (amount + record.fee > book.cash || !book.own.AddStock(info, record.share, record.price)) return FALSE;
      book.cash -= amount + record.fee;
      break;
    case STRATEGY_OPTYPE_SELL:
      if (!book.own.RemoveStock(info, record.share)) return FALSE;
      book.cash += amount - record.fee;
      break;
    case STRATEGY_OPTYPE_ADDSTOCK:
      // Adding or removing stock changes the holdings alone; no cash moves and no fee is taken.
      if (!book.own.AddStock(info, record.share, record.price)) return FALSE;
      break;
    case STRATEGY_OPTYPE_REMOVESTOCK:
      if (!book.own.RemoveStock(info, record.share)) return FALSE;
      break;
    case STRATEGY_OPTYPE_ADDCASH:
      // For cash records the amount stands in the price field.
      book.cash += record.price;
      break;
    case STRATEGY_OPTYPE_REMOVECASH:
      if (record.price > book.cash) return FALSE;
      book.cash -= record.price;
      break;
    default:
      return FALSE;
  }
  // Only applied records are kept, which lets RebuildReal reach the same cash and holdings by
  // replaying them.
  book.ops.Add(record);
  return TRUE;
}

BOOL CStrategy::SimuOperate(const oprecord_t& record, int strict) { return Operate(m_simu, record, strict, TRUE); }

BOOL CStrategy::RealOperate(const oprecord_t& record, int strict) { return Operate(m_real, record, strict, FALSE); }

BOOL CStrategy::OperateNextop(Book& book, CTrvTime t, COpRecordContainer& proposals, CTechStock& stock, BOOL real) {
  // The index moves on only when a proposal stays; after RemoveAt the next one already stands at
  // i.
  for (int i = 0; i < proposals.GetSize();) {
    oprecord_t& proposal = proposals.ElementAt(i);
    // Leaves alone whatever is not a buy or sell, is not yet due or belongs to another stock. The
    // market is given as TRV_MARKET_WNKU because proposals are stored with it.
    if ((proposal.type != STRATEGY_OPTYPE_BUY && proposal.type != STRATEGY_OPTYPE_SELL) ||
        proposal.time > t.GetTime() || !stock.m_info.IsEqualTo(TRV_MARKET_WNKU, proposal.code)) {
      ++i;
      continue;
    }
    if (real && !proposal.viewed) {
      proposals.RemoveAt(i);
      continue;
    }
    CTrvTime next;
    // While the stock is suspended the proposal is put off to the next trade time with its price
    // unchanged.
    if (stock.IsStopTrading(t)) {
      if (m_opparam.GetNextTradeTime(t, next)) proposal.time = next.GetTime();
      ++i;
      continue;
    }
    double done = 0;
    // On success done holds the price of the trade, and the fee is worked out again from it, since
    // the proposed fee was based on the proposed price.
    if (stock.GetPriceOK(proposal.type, t, proposal.share, proposal.price, &done)) {
      proposal.time = t.GetTime();
      proposal.price = done;
      proposal.fee = m_rate.GetRate(stock.m_info) * proposal.share * done;
      const oprecord_t copy = proposal;
      // The time zones bind the simulation but not the real book. The proposal is used up even
      // when Operate refuses it, for instance for lack of cash.
      Operate(book, copy, 1, !real);
      proposals.RemoveAt(i);
      continue;
    }
    // An unfilled sale is tried again at the next trade time, at a price taken from the latest
    // close: with a factor of 0.98 and a close of 10 it asks 9.80. An unfilled buy is dropped
    // below and has to be proposed anew.
    if (proposal.type == STRATEGY_OPTYPE_SELL) {
      if (m_opparam.GetNextTradeTime(t, next)) proposal.time = next.GetTime();
      double close = 0;
      if (stock.GetClosePrice(t, &close)) proposal.price = m_opparam.m_dSellMulti * close;
      ++i;
      continue;
    }
    proposals.RemoveAt(i);
  }
  return TRUE;
}

BOOL CStrategy::SimuOperateNextop(CTrvTime t, COpRecordContainer& proposals, CTechStock& stock) {
  return OperateNextop(m_simu, t, proposals, stock, FALSE);
}

BOOL CStrategy::RealOperateNextop(CTrvTime t, COpRecordContainer& proposals, CTechStock& stock) {
  return OperateNextop(m_real, t, proposals, stock, TRUE);
}

// Assets and yields

double CStrategy::GetAsset(Book& book, CTrvTime t) {
  // Values the book at t and also records the result in its asset series, so asking for a yield
  // adds or updates an entry.
  double sum = 0;
  if (m_techstocks.GetSumAsset(t, book.own, &sum)) {
    assetserial_t entry{};
    entry.time = t.GetTime();
    entry.asset = book.cash + sum;
    entry.cash = book.cash;
    book.assets.SortInsert(entry);
    return entry.asset;
  }
  // When the holdings can't be valued, the latest recorded asset up to t stands in, and before the
  // first entry the start amount.
  for (int i = book.assets.GetSize() - 1; i >= 0; --i)
    if (book.assets[i].time <= t.GetTime()) return book.assets[i].asset;
  return m_opparam.m_nStartAmount;
}

double CStrategy::SimuGetAsset(CTrvTime t) { return GetAsset(m_simu, t); }
double CStrategy::RealGetAsset(CTrvTime t) { return GetAsset(m_real, t); }

// The yield is in parts of 10000: 1050000 from a start of 1000000 gives 10500. Without a start
// amount it is 10000, neither gain nor loss.
double CStrategy::SimuGetCurrentYield() {
  if (m_opparam.m_nStartAmount <= 0) return 10000;
  return SimuGetAsset(m_simu.current) * 10000 / m_opparam.m_nStartAmount;
}

double CStrategy::RealGetCurrentYield() {
  if (m_opparam.m_nStartAmount <= 0) return 10000;
  return RealGetAsset(m_real.current) * 10000 / m_opparam.m_nStartAmount;
}

// This is a fraction and not a number of percent: a yield of 10500 gives 0.05.
double CStrategy::SimuGetCurrentYieldPercent() { return (SimuGetCurrentYield() - 10000) / 10000; }
double CStrategy::RealGetCurrentYieldPercent() { return (RealGetCurrentYield() - 10000) / 10000; }

// The change of the Shanghai main index over the same time, as a fraction to set beside the
// strategy's yield; 0 when a bar is missing or the first close is too small to divide by.
double CStrategy::GetYieldIndexPercent(CTrvTime begin, CTrvTime current) const {
  CStock& main = AfxGetStockMain(TRV_MARKET_SHSE);
  CKData& k = main.GetKData(m_opparam.m_nKType);
  const int first = k.GetAboutIndexByDate(begin.ToStockTimeDay());
  const int last = k.GetAboutIndexByDate(current.ToStockTimeDay());
  if (first < 0 || last < 0 || k[first].close < kTiny) return 0;
  return (k[last].close - k[first].close) / k[first].close;
}

double CStrategy::SimuGetCurrentYieldIndexPercent() {
  return GetYieldIndexPercent(m_opparam.GetBeginTime(), m_simu.current);
}

double CStrategy::RealGetCurrentYieldIndexPercent() { return GetYieldIndexPercent(m_real.begin, m_real.current); }

// Time

void CStrategy::SimuReset() {
  // Starts the simulation again at the begin of the first time zone, with the start amount and no
  // holdings, proposals or asset series.
  m_nSimuStatus = statusInit;
  m_simu.current = m_opparam.GetBeginTime();
  m_simu.Empty(m_opparam.m_nStartAmount);
}

BOOL CStrategy::SimuGotoNextTime() {
  CTrvTime next;
  // The first step that falls outside the time zones ends the run, and m_simu.current then stays
  // on the last simulated time.
  if (!m_opparam.GetNextTradeTime(m_simu.current, next) || !m_opparam.IsInTimeZones(next)) return FALSE;
  m_simu.current = next;
  return TRUE;
}

unsigned long CStrategy::SimuGetCurrentProgress(unsigned long range) const {
  return m_opparam.GetProgress(m_simu.current, range);
}

void CStrategy::RealReset() {
  // The current time is the value used if the database call does not set latest.
  CTrvTime latest = CTrvTime::GetTickCount();
  AfxGetDB().GetTimeLocalRange(&latest, nullptr, nullptr);
  m_real.begin = latest;
  m_real.current = latest;
  m_real.Empty(m_opparam.m_nStartAmount);
}

BOOL CStrategy::RealGotoNextTime() {
  CTrvTime next;
  // The real mode steps along the times for which the prepared stocks have data, and ends when
  // there is no later one.
  if (!m_techstocks.GetNextExistTradeTime(m_real.current, next)) return FALSE;
  m_real.current = next;
  return TRUE;
}

// Runs

void CStrategy::ProposeFor(Book& book, CTechStock& stock, CTrvTime t) {
  // Turns the decision for one stock into a proposal for a later time. A held stock can only be
  // sold; it is not bought a second time.
  stockown_t holding{};
  unsigned long share = 0;
  double price = 0;
  CTrvTime next;
  const double rate = m_rate.GetRate(stock.m_info);
  if (book.own.HasThisStock(stock.m_info, &holding)) {
    if (m_techstocks.GetShouldSellShare(stock, t, holding, m_opparam, &next, &share, &price))
      book.next.AddRecordUniqueStock(STRATEGY_OPTYPE_SELL, next, stock.m_info.GetStockCode(), share, price,
                                     rate * share * price);
    return;
  }
  if (!m_techstocks.GetShouldBuyShare(stock, t, book.cash, m_rate, m_opparam, book.own.GetSize(), &next, &share,
                                      &price))
    return;
  // Pending buys take up slots too: with 3 slots, 1 stock held and 2 buys pending, a buy of
  // another stock is refused. A stock that already has a pending buy may still have it renewed.
  if (book.next.GetBuyRecordCount() + book.own.GetSize() >= m_opparam.m_nStoreDiv &&
      !book.next.HasBuyStock(stock.m_info.GetStockCode()))
    return;
  book.next.AddRecordUniqueStock(STRATEGY_OPTYPE_BUY, next, stock.m_info.GetStockCode(), share, price,
                                 rate * share * price);
}

// Runs from m_simu.current to the end of the time zone, with both the book and the time kept in
// m_simu. A stop by the callback leaves them as they are.
BOOL CStrategy::SimuRun(SIMULATION_CALLBACK callback, void* cookie) {
  if (!PrepareData(callback, cookie)) return FALSE;
  ClearLastIntensity();
  do {
    const CTrvTime t = m_simu.current;
    for (int i = 0; i < m_techstocks.GetSize(); ++i) {
      CTechStock& stock = m_techstocks.ElementAt(i);
      // Due proposals are carried out before new ones are made, so a decision taken at t can't
      // trade at t. The stocks share the cash, so those earlier in the list are served first.
      SimuOperateNextop(t, m_simu.next, stock);
      ProposeFor(m_simu, stock, t);
    }
    const DWORD progress = SimuGetCurrentProgress(10000);
    // Taking the yield also writes this step's entry in the asset series.
    const double yield = SimuGetCurrentYield();
    if (!Report(callback, SIMULATION_PROGRESS, progress, cookie)) return FALSE;
    if (!Report(callback, SIMULATION_YIELD, static_cast<DWORD>(yield), cookie)) return FALSE;
  } while (SimuGotoNextTime());
  Report(callback, SIMULATION_PROGRESS, 10000, cookie);
  return TRUE;
}

// Differs from SimuRun in its time steps, in reporting progress by stock within a step, and in
// trading only proposals the user has viewed.
BOOL CStrategy::RealRun(SIMULATION_CALLBACK callback, void* cookie) {
  if (!PrepareData(callback, cookie)) return FALSE;
  ClearLastIntensity();
  do {
    const CTrvTime t = m_real.current;
    const int count = m_techstocks.GetSize();
    for (int i = 0; i < count; ++i) {
      CTechStock& stock = m_techstocks.ElementAt(i);
      RealOperateNextop(t, m_real.next, stock);
      ProposeFor(m_real, stock, t);
      if (!Report(callback, SIMULATION_PROGRESS, static_cast<DWORD>((i + 1) * 10000ll / count), cookie)) return FALSE;
    }
    // Called for the entry it makes in the asset series; the value itself is not needed.
    RealGetAsset(m_real.current);
  } while (RealGotoNextTime());
  Report(callback, SIMULATION_PROGRESS, 10000, cookie);
  return TRUE;
}

// Real operations entered by the user

BOOL CStrategy::RebuildReal(const COpRecordContainer& saved, const CTrvTime* until, const oprecord_t* extra) {
  // Replays the saved operations on an emptied book, those before until if it is given, and then
  // the extra one. It stops at the first refusal with the book half built, so the caller must
  // restore it. Pending proposals are lost; times and asset series are not touched.
  m_real.cash = m_opparam.m_nStartAmount;
  m_real.own.RemoveAll();
  m_real.ops.RemoveAll();
  m_real.next.RemoveAll();
  for (int i = 0; i < saved.GetSize(); ++i) {
    if (until && saved[i].time >= until->GetTime()) continue;
    if (!RealOperate(saved[i], 1)) return FALSE;
  }
  return extra ? RealOperate(*extra, 1) : TRUE;
}

namespace {

void DropAssetsFrom(CAssetSerialContainer& assets, LONG time) {
  // Runs backwards, so that a removal doesn't shift entries still to be looked at.
  for (int i = assets.GetSize() - 1; i >= 0; --i)
    if (assets[i].time >= time) assets.RemoveAt(i);
}

}  // namespace

// Enters an operation as the last one of the real book: operations at the same time or later are
// dropped. With operations at 100, 200 and 300, a new one at 200 leaves those at 100 and 200.
BOOL CStrategy::RealAddOpRecordStrict(const oprecord_t& record) {
  // A copy is needed, since RebuildReal empties m_real.ops while it reads the saved list.
  const COpRecordContainer saved(m_real.ops);
  const CTrvTime until(record.time);
  if (!RebuildReal(saved, &until, &record)) {
    // Replaying the full list brings back the cash and holdings from before the attempt.
    RebuildReal(saved, nullptr, nullptr);
    return FALSE;
  }
  // Assets from this time on were valued with the old operations, so they go before a new entry is
  // made.
  DropAssetsFrom(m_real.assets, record.time);
  RealGetAsset(until);
  return TRUE;
}

// Deletes the operation at index together with those at the same time or later, because these may
// depend on it, as a sale depends on its buy.
BOOL CStrategy::RealDeleteOpRecordStrict(int index) {
  if (index < 0 || index >= m_real.ops.GetSize()) return FALSE;
  const COpRecordContainer saved(m_real.ops);
  const CTrvTime until(saved[index].time);
  if (!RebuildReal(saved, &until, nullptr)) {
    RebuildReal(saved, nullptr, nullptr);
    return FALSE;
  }
  DropAssetsFrom(m_real.assets, until.GetTime());
  RealGetAsset(until);
  return TRUE;
}
