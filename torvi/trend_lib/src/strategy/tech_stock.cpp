/*
 * Keeps a stock's bars together with the techniques that read them, and answers a strategy's price
 * questions from those bars: whether an order fills, whether trading is stopped, what holdings are
 * worth. One flag decides who deletes the techniques, and the copy, move and Clear paths all
 * depend on it. The container finds a stock by its code and passes the question on to that stock's
 * own method. Lookups first reduce the time to a day, so the hour does not matter.
 */
#include <cmath>

#include "strategy/strategy_rules.h"
#include "trend_lib/strategy/strategy.h"
#include "trend_lib/tech/technique.h"

namespace {

using trv_strategy::kTiny;

void DeleteTechniques(CTrvPtrArray& techs) {
  for (int i = 0; i < techs.GetSize(); ++i) delete static_cast<CTechnique*>(techs[i]);
  techs.RemoveAll();
}

void CopyPointers(CTrvPtrArray& to, const CTrvPtrArray& from) {
  to.RemoveAll();
  for (int i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

CTechStock::CTechStock() : m_kdata(CKData::ktypeDay), m_kdataLong(CKData::ktypeDay), m_bAutoDelete(1) {}

// A copy shares the technique pointers without owning them, so the owner must outlive every use of
// them through the copy.
CTechStock::CTechStock(const CTechStock& src)
    : m_info(src.m_info), m_kdata(src.m_kdata), m_kdataLong(src.m_kdataLong), m_bAutoDelete(0) {
  CopyPointers(m_techs, src.m_techs);
  CopyPointers(m_techsLong, src.m_techsLong);
}

CTechStock& CTechStock::operator=(const CTechStock& src) {
  if (this == &src) return *this;
  // Clear must run while the flag still describes the old pointers; setting it to 0 first would
  // leak techniques this object owned.
  Clear();
  m_info = src.m_info;
  m_kdata = src.m_kdata;
  m_kdataLong = src.m_kdataLong;
  CopyPointers(m_techs, src.m_techs);
  CopyPointers(m_techsLong, src.m_techsLong);
  m_bAutoDelete = 0;
  return *this;
}

CTechStock::CTechStock(CTechStock&& src) noexcept
    : m_info(std::move(src.m_info)),
      m_kdata(std::move(src.m_kdata)),
      m_kdataLong(std::move(src.m_kdataLong)),
      m_bAutoDelete(src.m_bAutoDelete) {
  CopyPointers(m_techs, src.m_techs);
  CopyPointers(m_techsLong, src.m_techsLong);
  // Emptying the source's lists leaves its destructor nothing to delete, even though its flag
  // stays as it was.
  src.m_techs.RemoveAll();
  src.m_techsLong.RemoveAll();
  Rebind();
}

CTechStock& CTechStock::operator=(CTechStock&& src) noexcept {
  if (this == &src) return *this;
  Clear();
  m_info = std::move(src.m_info);
  m_kdata = std::move(src.m_kdata);
  m_kdataLong = std::move(src.m_kdataLong);
  CopyPointers(m_techs, src.m_techs);
  CopyPointers(m_techsLong, src.m_techsLong);
  m_bAutoDelete = src.m_bAutoDelete;
  src.m_techs.RemoveAll();
  src.m_techsLong.RemoveAll();
  Rebind();
  return *this;
}

CTechStock::~CTechStock() { Clear(); }

void CTechStock::Clear() {
  if (m_bAutoDelete) {
    DeleteTechniques(m_techs);
    DeleteTechniques(m_techsLong);
  } else {
    m_techs.RemoveAll();
    m_techsLong.RemoveAll();
  }
}

void CTechStock::Rebind() {
  // Only an owner points the techniques at itself: a copy's techniques read the owner's bars.
  if (!m_bAutoDelete) return;
  for (int i = 0; i < m_techs.GetSize(); ++i)
    if (m_techs[i]) static_cast<CTechnique*>(m_techs[i])->SetKData(&m_kdata);
  for (int i = 0; i < m_techsLong.GetSize(); ++i)
    if (m_techsLong[i]) static_cast<CTechnique*>(m_techsLong[i])->SetKData(&m_kdataLong);
}

// Tests a limit order against the day's bar and fills it at the open when that is the better
// price. With open 10.0 and low 9.5, a buy at 9.8 fills at 9.8, one at 10.5 fills at 10.0, and one
// at 9.4 is refused.
BOOL CTechStock::GetPriceOK(long type, CTrvTime t, unsigned long, double price, double* outPrice) const {
  const int i = m_kdata.GetIndexByDate(t.ToStockTimeDay());
  if (i < 0) return FALSE;
  const kdata_t& bar = m_kdata[i];
  double done = 0;
  if (type == STRATEGY_OPTYPE_BUY) {
    if (price < bar.low) return FALSE;
    done = std::min<double>(bar.open, price);
  } else if (type == STRATEGY_OPTYPE_SELL) {
    if (price > bar.high) return FALSE;
    done = std::max<double>(bar.open, price);
  } else {
    return FALSE;
  }
  if (outPrice) *outPrice = done;
  return TRUE;
}

BOOL CTechStock::IsStopTrading(CTrvTime t) const {
  const DWORD day = t.ToStockTimeDay();
  const int i = m_kdata.GetIndexByDate(day);
  if (i < 0) return m_kdata.GetAboutIndexByDate(day) >= 0;
  const kdata_t& bar = m_kdata[i];
  // The first bar has no earlier close, so its own open stands in and flatness alone decides.
  const double before = i > 0 ? m_kdata[i - 1].close : bar.open;
  auto same = [](double a, double b) { return std::fabs(a - b) < kTiny; };
  return same(bar.open, bar.close) && same(bar.open, bar.high) && same(bar.open, bar.low) && same(bar.open, before);
}

BOOL CTechStock::GetClosePrice(CTrvTime t, double* out) const {
  const int i = m_kdata.GetAboutIndexByDate(t.ToStockTimeDay());
  if (i < 0) return FALSE;
  if (out) *out = m_kdata[i].close;
  return TRUE;
}

BOOL CTechStock::GetCloseDiffPercent(CTrvTime t, double* out) const {
  if (out) *out = 0;
  const int i = m_kdata.GetIndexByDate(t.ToStockTimeDay());
  // The first bar has nothing to compare with and fails like a missing day. A previous close too
  // small to divide by still returns TRUE, with the 0 set above.
  if (i <= 0) return FALSE;
  const double before = m_kdata[i - 1].close;
  if (before > kTiny && out) *out = (m_kdata[i].close - before) * 100 / before;
  return TRUE;
}

// CTechStockContainer

void CTechStockContainer::Clear() {
  m_infoIndex.Clear();
  m_kdataIndex.Clear();
  m_kdataIndex.SetKType(CKData::ktypeDay);
  DeleteTechniques(m_techsIndex);
  for (int i = 0; i < GetSize(); ++i) ElementAt(i).Clear();
  RemoveAll();
}

BOOL CTechStockContainer::GetClosePrice(LPCWSTR code, CTrvTime t, double* out) const {
  if (!code || code[0] == 0 || GetSize() == 0) return FALSE;
  for (int i = 0; i < GetSize(); ++i)
    if (ElementAt(i).m_info.IsEqualTo(TRV_MARKET_WNKU, code)) return ElementAt(i).GetClosePrice(t, out);
  return FALSE;
}

BOOL CTechStockContainer::GetSumAsset(CTrvTime t, const CStockOwnContainer& holdings, double* out) const {
  if (GetSize() == 0) return FALSE;
  double sum = 0;
  for (int i = 0; i < holdings.GetSize(); ++i) {
    double close = 0;
    // One holding without a close fails the whole sum and leaves out untouched, so a partial total
    // is never reported.
    if (!GetClosePrice(holdings[i].code, t, &close)) return FALSE;
    sum += close * holdings[i].share;
  }
  if (out) *out = sum;
  return TRUE;
}

BOOL CTechStockContainer::GetNextExistTradeTime(CTrvTime t, CTrvTime& next) const {
  const DWORD day = t.ToStockTimeDay();
  DWORD best = 0xFFFFFFFF;
  bool found = false;
  for (int i = 0; i < GetSize(); ++i) {
    const CKData& k = ElementAt(i).m_kdata;
    // A lookup result of -1 becomes 0 here, which makes the stock's first bar the candidate.
    const int after = k.GetAboutIndexByDate(day) + 1;
    if (after < 0 || after >= k.GetSize()) continue;
    const DWORD date = k[after].date;
    // The earliest candidate among the stocks wins: next bars on the 5th and on the 4th give the
    // 4th.
    if (!found || date < best) best = date;
    found = true;
  }
  if (!found) return FALSE;
  CTrvTime result;
  if (!result.FromStockTimeDay(best)) return FALSE;
  next = result;
  return TRUE;
}
