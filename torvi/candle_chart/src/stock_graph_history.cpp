// History loading and live bars: the requests for a symbol's history and today's intraday
// bars, their merge into the chart stock, the host's bar arrays and ticks.
#include <algorithm>
#include <cstring>

#include "base/bind.h"
#include "base/bind_helpers.h"
#include "kline_feed.h"
#include "stock_graph.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/kline_result.h"
#include "torviapi/kline_records.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/code_page.h"
#include "win32/input.h"

using namespace candle_chart;

namespace {

// The narrow symbol of a request, in the thread's ANSI code page.
std::string NarrowSymbol(const CString& symbol) {
  return win32::WideToMultiByte(std::u16string_view(symbol.GetString(), symbol.GetLength()), CP_ACP);
}

DWORD DayOf(LONG time) { return CTrvTime(time).ToStockTimeDay(); }
DWORD MinuteOf(LONG time) { return CTrvTime(time).ToStockTimeMin(); }

// The caller supplies the date, because a bar is stamped by day or by minute depending on the
// array it goes into. Fields not set here, such as amount, stay zero.
kdata_t BarOf(const _RVK_KLineData& bar, DWORD date) {
  kdata_t k{};
  k.date = date;
  k.time = static_cast<LONG>(bar.Time);
  k.open = static_cast<float>(bar.Open);
  k.high = static_cast<float>(bar.High);
  k.low = static_cast<float>(bar.Low);
  k.close = static_cast<float>(bar.Close);
  k.volume = static_cast<float>(bar.Volume);
  return k;
}

// An empty array gives 0, below any real stamp, so a test for "newer than the last" then accepts
// the first bar.
DWORD LastDate(const CKData& kdata) { return kdata.GetSize() > 0 ? kdata.ElementAt(kdata.GetSize() - 1).date : 0; }

}  // namespace

// Starts the loading chain for a period: the history request made here is answered in
// OnKLineResult, which then asks for the intraday bars. The stock info is copied before both
// stocks are cleared and set again afterwards, so the code read for the request is that of the
// copy.
void CStockGraph::SetKType(int kType) {
  m_nKType = kType;
  PrepareKData();
  CStockInfo info = m_stock.GetStockInfo();
  m_stock.Clear();
  m_stockCompanion.Clear();
  m_stock.SetStockInfo(&info);
  m_stockCompanion.SetStockInfo(&info);
  // Any state but 4 makes OnTick queue its ticks, so they wait for the bars they belong to.
  m_nFeedState = 2;
  const DWORD last = LastDate(GetShownKData());
  Invalidate(TRUE);
  RequestHistoryKLineData(CString(m_stock.GetStockCode()), kType, last);
}

void CStockGraph::PrepareKData() {
  if (m_stock.GetStockCode()[0] != 0) {
    CStockInfo found;
    if (AfxGetStockContainer().GetStockInfo(m_stock.GetStockCode(), &found, nullptr) &&
        found.GetMarket() == m_stock.GetStockInfo().GetMarket() &&
        std::u16string_view(found.GetStockCode()) == std::u16string_view(m_stock.GetStockCode())) {
      m_stock.SetStockInfo(&found);
      m_stockCompanion.SetStockInfo(&found);
    }
  }
  const int before = GetShownKData().GetSize();
  AfxPrepareStockData(&AfxGetDB(), m_stock, m_nKType, m_nKFormat, m_nMainDataType, 0, 0);
  AfxPrepareStockData(&AfxGetDB(), m_stockCompanion, m_nKType, CKData::formatXDRdown, m_nMainDataType, 0, 0);
  // First, last, cursor and selection are positions in the shown array, so they mean nothing once
  // its size has changed.
  if (GetShownKData().GetSize() != before) ResetView();
  m_techParams.Clear();
  m_techParams.SetKData(&GetShownKData());
}

void CStockGraph::RequestHistoryKLineData(const CString& symbol, int kType, DWORD startDate) {
  if (symbol.IsEmpty() || symbol.GetLength() >= 30 || kType < 1 || kType > 11) return;
  KLineFeed& feed = CurrentKLineFeed();
  const LONG now = static_cast<LONG>(feed.ExchangeNow());
  const DWORD endDay = DayOf(now);
  DWORD value = startDate;
  if (kType >= 1 && kType <= 6) value = value / 10000 + 20000000;
  int year = static_cast<int>(value / 1000000);
  if (year < 1970) year = 2000;
  int month = static_cast<int>((value % 10000) / 100);
  if (month < 1 || month > 12) month = 1;
  int day = static_cast<int>(value % 100);
  if (day < 1 || day > 31) day = 1;
  const CTrvTime candidate(year, month, day, 1, 1, 1);
  DWORD from = value;
  if (kType >= 1 && kType <= 6) {
    // Minute history is bounded: when the start lies further back than 172800 seconds (two days)
    // for types 1 to 4, or 864000 (ten days) for 5 and 6, the request begins that long before now.
    const LONG span = kType <= 4 ? 172800 : 864000;
    if (now - candidate.GetTime() > span) from = DayOf(now - span);
    if (kType >= 5 && from == 0) from = candidate.ToStockTimeDay();
  } else if (from == 0) {
    from = candidate.ToStockTimeDay();
  }
  int code = kType;
  DWORD to = endDay;
  if (kType >= 7 && kType <= 9) {
    // Types 7 to 9 all ask for type 7, whose reply OnKLineResult puts in the day array.
    code = 7;
  } else if (kType == 10 || kType == 11) {
    from = 0;
    to = 0;
  }
  static constexpr tracked_objects::Location kWhere("CStockGraph::RequestHistoryKLineData", "stockgraph", 5648);
  // base::Unretained neither owns the chart nor keeps it alive, so the callback must not run once
  // the chart is gone. The weak pointer to m_session goes along with the request.
  feed.RequestKLine(NarrowSymbol(symbol), static_cast<_RVK_KLineType>(code), from, to, m_session->AsWeakPtr(), kWhere,
                    base::Bind(&CStockGraph::OnKLineResult, base::Unretained(this)));
}

// Replies are sorted by type: 1 to 6 go to the minute array, 10 and 11 are today's bars, the rest
// are day bars. A history reply, even an empty one, leads on to the intraday request; an intraday
// reply asks for nothing more, which ends the chain.
void CStockGraph::OnKLineResult(boost::shared_ptr<const KLineResult> result) {
  if (!result) return;
  const int type = static_cast<int>(result->GetKLineType());
  const int count = result->GetKLineCount();
  const _RVK_KLineData* bars = result->GetKLine();
  const bool intraday = type == 10 || type == 11;
  if (count <= 0 || bars == nullptr) {
    if (intraday) m_nFeedState = 4;
  } else if (type >= 1 && type <= 6) {
    MergeMinuteHistory(bars, count, type);
  } else if (intraday) {
    // Set before the merge, because a day bar and the ticks merged after it take their date from
    // here.
    m_dwTradeDate = static_cast<DWORD>(result->GetTradeDate());
    MergeIntradayBars(bars, count);
  } else {
    CKData& days = m_stock.GetKData(CKData::ktypeDay);
    const DWORD last = LastDate(days);
    const bool any = days.GetSize() == 0;
    for (int i = 0; i < count; ++i) {
      const DWORD date = DayOf(bars[i].Time);
      if (any || date > last) days.Add(BarOf(bars[i], date));
    }
    CursorToLast();
    m_bRedrawPending = TRUE;
    Invalidate(TRUE);
  }
  if (!intraday) {
    m_nFeedState = 3;
    std::string exchange;
    if (CurrentKLineFeed().ExchangeOf(result->GetSymbol(), &exchange)) {
      const std::u16string wide = win32::MultiByteToWide(result->GetSymbol(), CP_ACP);
      RequestHistoryKLineData(CString(wide.c_str()), exchange == "HKF" ? 10 : 11, 0);
    }
  }
}

// Appends the bars newer than the last one held and moves that mark with each bar added, so
// overlaps and repeats fall away: with 10:05 held, a reply of 10:04, 10:05 and 10:06 adds 10:06
// alone. The bars must come in rising time, as one older than the mark is dropped.
void CStockGraph::MergeMinuteHistory(const _RVK_KLineData* bars, int count, int type) {
  CKData& kdata = m_stock.GetKData(type);
  DWORD last = LastDate(kdata);
  for (int i = 0; i < count; ++i) {
    if (i == 0) m_tmStart = static_cast<LONG>(bars[i].Time);
    const DWORD m = MinuteOf(bars[i].Time);
    if (m > last) {
      last = m;
      kdata.Add(BarOf(bars[i], m_nKType == CKData::ktypeDay ? DayOf(bars[i].Time) : m));
    }
  }
  CursorToLast();
  m_bRedrawPending = TRUE;
}

// Folds bars into buckets that start at multiples of the period: with 300 seconds, times 1000 and
// 1100 both fall in bucket 900, and 1200 opens a new one. Just the current bucket is compared, so
// the bars must be in time order.
std::vector<kdata_t> CStockGraph::AggregateMinuteBars(const _RVK_KLineData* bars, int count) const {
  static constexpr LONG kPeriods[] = {60, 180, 300, 900, 1800, 3600};
  const LONG period = (m_nKType >= 1 && m_nKType <= 6) ? kPeriods[m_nKType - 1] : 86400;
  const bool day = m_nKType == CKData::ktypeDay;
  std::vector<kdata_t> out;
  kdata_t open{};
  LONG bucket = 0;
  bool has = false;
  auto emit = [&] {
    open.time = bucket;
    open.date = day ? DayOf(bucket) : MinuteOf(bucket);
    out.push_back(open);
  };
  for (int i = 0; i < count; ++i) {
    const LONG t = static_cast<LONG>(bars[i].Time);
    const LONG b = t - (t % period);
    if (has && b == bucket) {
      open.high = std::max(open.high, static_cast<float>(bars[i].High));
      open.low = std::min(open.low, static_cast<float>(bars[i].Low));
      open.close = static_cast<float>(bars[i].Close);
      open.volume += static_cast<float>(bars[i].Volume);
      continue;
    }
    if (has) emit();
    has = true;
    bucket = b;
    open = BarOf(bars[i], 0);
  }
  if (has) emit();
  // A trading day can cross a multiple of 86400 seconds and so give several buckets. They become
  // one bar with the first open, the last close, the extreme prices and the summed volume, dated
  // by the trade date and not the calendar.
  if (day && !out.empty()) {
    kdata_t one = out.front();
    for (size_t i = 1; i < out.size(); ++i) {
      one.high = std::max(one.high, out[i].high);
      one.low = std::min(one.low, out[i].low);
      one.volume += out[i].volume;
      one.amount += out[i].amount;
    }
    one.close = out.back().close;
    one.date = m_dwTradeDate;
    out.assign(1, one);
  }
  return out;
}

// Joins the aggregated bars to the shown array: those older than its last bar are skipped, one
// with the same stamp replaces it, newer ones are appended. With 10:05 held, bars of 10:00, 10:05
// and 10:10 give a new 10:05 and an added 10:10.
void CStockGraph::MergeIntradayBars(const _RVK_KLineData* bars, int count) {
  m_nFeedState = 4;
  const std::vector<kdata_t> merged = AggregateMinuteBars(bars, count);
  CKData& kdata = GetShownKData();
  const DWORD last = LastDate(kdata);
  for (const kdata_t& bar : merged) {
    if (bar.date < last) continue;
    if (bar.date == last && kdata.GetSize() > 0) kdata.RemoveAt(kdata.GetSize() - 1);
    kdata.Add(bar);
  }
  std::deque<ChartTickRecord> queued;
  // The waiting ticks are replayed after the bars, since MergeTick compares a tick with the last
  // bar and ignores one that is older.
  queued.swap(m_ticks);
  for (const ChartTickRecord& tick : queued) MergeTick(tick);
  CursorToLast();
}

void CStockGraph::MergeTick(const ChartTickRecord& record) {
  DWORD digits = 0;
  for (char c : record.time) {
    if (c < '0' || c > '9') return;
    digits = digits * 10 + static_cast<DWORD>(c - '0');
  }
  const DWORD m = digits + 1000000000u;
  CTrvTime moment;
  if (!moment.FromStockTimeMin(m)) return;
  const LONG t = moment.GetTime();
  static constexpr LONG kPeriods[] = {60, 180, 300, 900, 1800, 3600};
  const bool minute = m_nKType >= 1 && m_nKType <= 6;
  const LONG period = minute ? kPeriods[m_nKType - 1] : 43200;
  const LONG start = t - (t % period);
  // Periods other than minutes use the trade date, so ticks after midnight stay in the bar of
  // their trading day.
  const DWORD date = minute ? MinuteOf(start) : m_dwTradeDate;
  const float price = static_cast<float>(record.price);
  const float quantity = static_cast<float>(record.quantity);
  // Week and month charts feed ticks to the day array; the others change the array on show.
  CKData& kdata = (m_nKType == CKData::ktypeWeek || m_nKType == CKData::ktypeMonth) ? m_stock.GetKData(CKData::ktypeDay)
                                                                                    : GetShownKData();
  auto append = [&] {
    kdata_t bar{};
    bar.date = date;
    bar.time = start;
    bar.open = bar.high = bar.low = bar.close = price;
    bar.volume = quantity;
    kdata.Add(bar);
  };
  if (kdata.GetSize() == 0) {
    append();
    CursorToLast();
    return;
  }
  kdata_t& last = kdata.ElementAt(kdata.GetSize() - 1);
  // A tick older than the last bar matches neither branch and leaves the bars alone. One in the
  // same period widens the high or low, becomes the close and adds its quantity.
  if (last.date < date) {
    append();
  } else if (last.date == date) {
    last.high = std::max(last.high, price);
    last.low = std::min(last.low, price);
    last.close = price;
    last.volume += quantity;
  }
}

int CStockGraph::OnTick(const ChartTickRecord* record, LPARAM) {
  if (record == nullptr) return 0;
  if (m_nFeedState == 4) {
    MergeTick(*record);
  } else {
    // The queue keeps the newest ticks.
    if (m_ticks.size() >= kMaxQueuedTicks) m_ticks.pop_front();
    m_ticks.push_back(*record);
  }
  if (m_hHost != nullptr) m_bRedrawPending = TRUE;
  CursorToLast();
  return 0;
}

// The type names the array to fill and need not be the period on show.
int CStockGraph::AddBarsMinute(int kType, const _RVK_KLineData* bars, int count) {
  if (bars == nullptr || count <= 0) return 0;
  CKData& kdata = m_stock.GetKData(kType);
  DWORD last = LastDate(kdata);
  for (int i = 0; i < count; ++i) {
    const DWORD m = MinuteOf(bars[i].Time);
    if (m > last) {
      kdata.Add(BarOf(bars[i], m));
      last = m;
    }
  }
  CursorToLast();
  m_bRedrawPending = TRUE;
  return 0;
}

int CStockGraph::OnAddBarsMin1(const _RVK_KLineData* bars, int count) { return AddBarsMinute(1, bars, count); }
int CStockGraph::OnAddBarsMin3(const _RVK_KLineData* bars, int count) { return AddBarsMinute(2, bars, count); }
int CStockGraph::OnAddBarsMin5(const _RVK_KLineData* bars, int count) { return AddBarsMinute(3, bars, count); }
int CStockGraph::OnAddBarsMin15(const _RVK_KLineData* bars, int count) { return AddBarsMinute(4, bars, count); }
int CStockGraph::OnAddBarsMin30(const _RVK_KLineData* bars, int count) { return AddBarsMinute(5, bars, count); }
int CStockGraph::OnAddBarsMin60(const _RVK_KLineData* bars, int count) { return AddBarsMinute(6, bars, count); }

int CStockGraph::OnAddBarsDay(const _RVK_KLineData* bars, int count) {
  if (bars == nullptr || count <= 0) return 0;
  CKData& days = m_stock.GetKData(CKData::ktypeDay);
  const bool any = days.GetSize() == 0;
  CTrvTime lastMoment;
  if (!any) lastMoment.FromStockTimeDay(LastDate(days));
  for (int i = 0; i < count; ++i) {
    if (any || static_cast<LONG>(bars[i].Time) > lastMoment.GetTime()) {
      days.Add(BarOf(bars[i], DayOf(bars[i].Time)));
    }
  }
  m_bRedrawPending = TRUE;
  return 0;
}

// Drops minute bars older than the limit, a time in seconds; type 0 means all six minute arrays.
// The walk runs backwards so that removing a bar does not shift those still to be looked at. Bars
// whose stamp cannot be read stay.
void CStockGraph::PurgeOldMinuteBars(CStock& stock, LONG limit, int kType) {
  for (int type = 1; type <= 6; ++type) {
    if (kType != 0 && kType != type) continue;
    CKData& kdata = stock.GetKData(type);
    for (int i = kdata.GetSize() - 1; i >= 0; --i) {
      CTrvTime moment;
      if (moment.FromStockTimeMin(kdata.ElementAt(i).date) && moment.GetTime() < limit) kdata.RemoveAt(i);
    }
  }
}

// Choosing the stock already shown returns at once and keeps its bars and view. Otherwise the
// clearing must come before the new info is set, because ClearTechniques also clears both stocks.
// History is not requested here.
void CStockGraph::SetCurStock(const CStockInfo& info) {
  if (m_stock.GetStockInfo().GetMarket() == info.GetMarket() &&
      std::u16string_view(m_stock.GetStockCode()) == std::u16string_view(info.GetStockCode()) &&
      m_stock.GetStockCode()[0] != 0) {
    return;
  }
  ResetView();
  ClearTechniques();
  m_stock.SetStockInfo(&info);
  m_stockCompanion.SetStockInfo(&info);
  m_stock.SetDatabase(&AfxGetDB());
  m_stockCompanion.SetDatabase(&AfxGetDB());
  m_nLastHistoryDate = -1;
}

// The chart owns the objects in m_userTechs: they are deleted here and the list is emptied, so
// that it holds no pointer to them.
void CStockGraph::ClearTechniques() {
  m_techParams.Clear();
  for (CTechUser* tech : m_userTechs) delete tech;
  m_userTechs.clear();
  m_stock.Clear();
  m_stockCompanion.Clear();
}

void CStockGraph::ResetView() {
  // -1 stands for not set; CalcVisibleRange then shows the newest bars.
  m_nFirst = m_nLast = m_nCursor = -1;
  m_selection.clear();
}
