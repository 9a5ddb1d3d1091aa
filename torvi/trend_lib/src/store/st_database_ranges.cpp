// Which days of day bars the facade holds, and which it still needs to fetch.
#include "trend_lib/data/stock.h"
#include "trend_lib/store/st_database.h"

namespace {

constexpr LONG kDaySeconds = 86400;
const CTrvTimeSpan kDay(kDaySeconds);

// The first and latest days of the day bars, at 00:00:00 and 23:59:59.
bool LocalDays(const CKData& days, CTrvTime* first, CTrvTime* latest) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  if (latest != nullptr) {
    if (!days.LatestDate(year, month, day, hour, minute)) return false;
    *latest = CTrvTime(year, month, day, 23, 59, 59);
  }
  if (first != nullptr) {
    if (!days.DateAt(0, year, month, day, hour, minute)) return false;
    *first = CTrvTime(year, month, day, 0, 0, 0);
  }
  return true;
}

}  // namespace

BOOL CStDatabase::GetTimeLocalRange(CTrvTime* latest, CTrvTime* first, CTrvTime* initial) {
  CStock index(this, TRV_MARKET_SHSE, u"1A0001");
  if (index.PrepareData(CStock::dataK, CKData::ktypeDay) <= 0) return FALSE;
  if (!LocalDays(index.GetKDataDay(), first, latest)) return FALSE;
  if (initial != nullptr) *initial = GetTimeInitial();
  return TRUE;
}

BOOL CStDatabase::GetNeedDownloadRange(CStockInfo& info, CTrvTime begin, CTrvTime end, CTrvTime* downloadBegin,
                                       CTrvTime* downloadEnd) {
  if (!info.IsValidStock()) return FALSE;
  CTrvTime from = begin;
  CTrvTime to = end;
  const auto answer = [&](CTrvTime rangeBegin, CTrvTime rangeEnd) {
    if (downloadBegin != nullptr) *downloadBegin = rangeBegin;
    if (downloadEnd != nullptr) *downloadEnd = rangeEnd;
    return TRUE;
  };

  CStock stock(this);
  stock.SetStockInfo(&info);
  CTrvTime first;
  CTrvTime latest;
  if (stock.PrepareData(CStock::dataK, CKData::ktypeDay) <= 0 || !LocalDays(stock.GetKDataDay(), &first, &latest)) {
    return answer(from, to);
  }

  CTrvTime listed;
  if (info.m_base.date_begin == 0 || !listed.FromStockTimeDay(info.m_base.date_begin)) {
    listed = GetTimeInitial();
  }
  if (from < listed) from = listed;

  if (first <= from && to <= latest) {
    const DWORD fromDay = from.ToStockTimeDay();
    const DWORD toDay = to.ToStockTimeDay();
    const CKData& days = stock.GetKDataDay();
    int held = 0;
    for (int i = 0; i < days.GetSize(); ++i) {
      if (days[i].date >= fromDay && days[i].date <= toDay) ++held;
    }
    // Trading days are about 5 of every 7: more bars than 4 in 7 days means nothing is missing.
    if (held > (to - from).GetTotalSeconds() / kDaySeconds * 4 / 7) return FALSE;
  }

  if (to <= first) return answer(from, first - kDay);
  if (from >= latest) return answer(latest + kDay, to);
  if (from < first && to <= latest) return answer(from, first - kDay);
  if (from >= first && to > latest) return answer(latest + kDay, to);
  return answer(from, to);
}
