/*
 * Carries quote reports and stored series into the in-memory stock container. A report becomes a
 * minute record or a day bar, and the day bar is part of refreshing a stock's quote fields, which
 * in turn is part of updating the container. The two remaining functions fill a stock's cached day
 * bars from a K series and its cached minutes from the database. The functions that take a
 * container hold its lock for their whole run, while the record-level ones take no lock and leave
 * that to their caller.
 */
#include "trend_lib/store/report_convert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/trv_calendar.h"
#include "base/trv_locks.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kCodeUnits = 7;
// A previous close at or below this counts as not delivered.
constexpr float kAbsent = 1e-8f;

// Copies at most seven units of a report's code into a record's eight, terminated.
void CopyCode(WCHAR (&to)[8], const WCHAR (&from)[8]) {
  std::fill(std::begin(to), std::end(to), 0);
  for (int i = 0; i < kCodeUnits && from[i] != 0; ++i) to[i] = from[i];
}

// The report's code as a terminated text: the field may fill all its units.
CTrvString CodeOf(const report_t& report) {
  // Nine units, so a code that fills its field is still terminated.
  WCHAR code[9] = {};
  std::copy(std::begin(report.code), std::end(report.code), code);
  return CTrvString(code);
}

CTrvString NameOf(const report_t& report) {
  WCHAR name[17] = {};
  std::copy(std::begin(report.name), std::end(report.name), name);
  return CTrvString(name);
}

}  // namespace

BOOL convert_REPORT_to_MINUTE(report_t* report, minute_t* minute) {
  if (report == nullptr || minute == nullptr) return FALSE;
  std::memset(minute, 0, sizeof(*minute));
  minute->type = 1;
  minute->market = report->market;
  CopyCode(minute->code, report->code);
  // Rounds up to the end of the minute: 120 stays 120, while 121 is cut to 120 and then raised to
  // 180.
  LONG time = report->time / 60 * 60;
  if (time < report->time) time += 60;
  minute->time = time;
  minute->high = report->high;
  minute->low = report->low;
  minute->price = report->price;
  minute->volume = report->volume;
  minute->amount = report->amount;
  return TRUE;
}

// Builds the bar from scratch and keeps nothing that `kdata` held. High and low are taken from the
// report as they stand, not compared with earlier ones.
BOOL UpdateKDATAByREPORT(kdata_t& kdata, report_t* report) {
  if (report == nullptr) return FALSE;
  std::memset(&kdata, 0, sizeof(kdata));
  kdata.market = report->market;
  CopyCode(kdata.code, report->code);
  kdata.time = report->time;
  // A report without a time is dated today, but the bar's own time keeps the 0 or -1.
  const bool timeless = report->time == 0 || report->time == -1;
  kdata.date = CTrvTime(timeless ? trv::Now() : report->time).ToStockTimeDay();
  kdata.open = report->open;
  kdata.high = report->high;
  kdata.low = report->low;
  kdata.close = report->price;
  kdata.volume = report->volume;
  kdata.amount = report->amount;
  return TRUE;
}

// An empty code or name, or an absent previous close, leaves the old value in place. Prices,
// volumes and the order book are overwritten even with zeros. The type is filled in only while it
// is still 0.
BOOL UpdateStockInfoByREPORT(CStockInfo& info, report_t* report) {
  if (report == nullptr) return FALSE;
  const CTrvString code = CodeOf(*report);
  if (!code.IsEmpty()) info.SetStockCode(report->market, code);
  const CTrvString name = NameOf(*report);
  if (!name.IsEmpty()) info.SetStockName(name);
  if (info.GetType() == 0) info.SetType(report->market == TRV_MARKET_SZSE ? 33 : 17);

  if (report->last_close > kAbsent) info.m_fLast = report->last_close;
  info.m_fOpen = report->open;
  info.m_fHigh = report->high;
  info.m_fLow = report->low;
  info.m_fClose = report->price;
  info.m_fVolume = report->volume;
  info.m_fAmount = report->amount;
  std::copy(std::begin(report->buy_price), std::end(report->buy_price), info.m_fBuyPrice);
  std::copy(std::begin(report->buy_volume), std::end(report->buy_volume), info.m_fBuyVolume);
  std::copy(std::begin(report->sell_price), std::end(report->sell_price), info.m_fSellPrice);
  std::copy(std::begin(report->sell_volume), std::end(report->sell_volume), info.m_fSellVolume);

  kdata_t bar;
  UpdateKDATAByREPORT(bar, report);
  CKData& days = info.m_kdata;
  const int count = days.GetSize();
  // A second report of the same day replaces that day's bar, so two reports a minute apart leave
  // one bar. Only the last bar is compared, so reports must arrive in date order for the days to
  // stay sorted.
  if (count > 0 && days[count - 1].date == bar.date) {
    days[count - 1] = bar;
  } else {
    days.Add(bar);
  }
  info.m_datetech = bar.date;
  // The whole report is kept, and UpdateStockContainerByREPORT hands it back as the previous one
  // when the next report arrives.
  info.m_reportLatest = *report;
  return TRUE;
}

// An unknown stock is added only if `add` is set and the code is not empty. TRUE means just that a
// report was given, not that a stock was changed.
BOOL UpdateStockContainerByREPORT(CStockContainer& container, report_t* report, BOOL add, report_t* previous) {
  if (report == nullptr) return FALSE;
  report_t replaced;
  // Zeroed so that `previous` receives an empty report when the stock was not in the container.
  std::memset(&replaced, 0, sizeof(replaced));
  const CTrvString code = CodeOf(*report);
  trv::ContainerLock<CStockContainer> lock(container);
  int index = -1;
  if (container.GetStockInfo(code, nullptr, &index)) {
    CStockInfo& info = container.GetStockInfoByID(index);
    // Must be copied before the update, which overwrites m_reportLatest.
    replaced = info.m_reportLatest;
    UpdateStockInfoByREPORT(info, report);
  } else if (add && !code.IsEmpty()) {
    CStockInfo info;
    info.SetStockCode(report->market, code);
    UpdateStockInfoByREPORT(info, report);
    container.Add(info);
  }
  if (previous != nullptr) *previous = replaced;
  return TRUE;
}

// Series other than day bars and unknown codes are ignored, still with TRUE.
BOOL UpdateStockContainerByKData(CStockContainer& container, LPCWSTR code, CKData& kdata) {
  trv::ContainerLock<CStockContainer> lock(container);
  int index = -1;
  if (kdata.GetKType() != CKData::ktypeDay || !container.GetStockInfo(code, nullptr, &index)) return TRUE;
  CStockInfo& info = container.GetStockInfoByID(index);
  const int cacheDays = static_cast<int>(AfxGetProfile().GetCacheDays());
  // Merges only the newest cacheDays bars: of 500 bars with a cache of 100, those at index 400 to
  // 499. Older bars already cached are not removed here.
  if (kdata.GetSize() > cacheDays) {
    CKData last(CKData::ktypeDay);
    for (int i = kdata.GetSize() - cacheDays; i < kdata.GetSize(); ++i) last.Add(kdata[i]);
    info.m_kdata.MergeKData(&last);
  } else {
    info.m_kdata.MergeKData(&kdata);
  }
  // Read after the merge, so the two extra values come from the newest cached bar, which need not
  // be one of the bars passed in.
  const int count = info.m_kdata.GetSize();
  if (count > 0) {
    info.m_dwExtra1 = info.m_kdata[count - 1].extra1;
    info.m_dwExtra2 = info.m_kdata[count - 1].extra2;
  }
  return TRUE;
}

// Reloads the cached minutes of the stocks of one type and returns how many stocks were handled,
// including those without minutes. The database is read with the container locked, so other users
// wait until the whole pass is over.
int AfxRefreshStockContainerMinute(CStockContainer& container, LONG stockType, int maxAge) {
  trv::ContainerLock<CStockContainer> lock(container);
  int refreshed = 0;
  bool haveLatest = false;
  LONG latest = 0;
  for (int i = 0; i < container.GetSize(); ++i) {
    CStockInfo& info = container.ElementAt(i);
    if (info.GetType() != stockType) continue;
    CStock stock;
    stock.SetStockInfo(&info);
    AfxGetDB().LoadMinute(&stock);
    CMinute& loaded = stock.GetMinute();
    info.m_minute.RemoveAll();
    // The reference time comes from the first stock that has any minutes and is reused for the
    // rest, so one cut-off applies to the whole container.
    if (!haveLatest && loaded.GetSize() > 0) {
      latest = CTrvTime::GetTimeTradeLatest(loaded[0].time);
      haveLatest = true;
    }
    for (int j = 0; j < loaded.GetSize(); ++j) {
      // A maxAge of -1 keeps everything. With 3600, a minute 3599 seconds before `latest` is kept
      // and one 3600 seconds before is not. The subtraction is done in 64 bits so that odd times
      // cannot overflow it.
      if (maxAge == -1 || static_cast<std::int64_t>(latest) - loaded[j].time < maxAge) {
        info.m_minute.Add(loaded[j]);
      }
    }
    ++refreshed;
  }
  return refreshed;
}
