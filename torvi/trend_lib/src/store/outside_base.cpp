/*
 * Turns the base-data files of two outside programs into base table records and picks one stock's
 * entries out of an ex-rights file. Both converters step through the source by a fixed record
 * length, let Start supply the stock's latest known record, overwrite it with rescaled source
 * values and append its bytes to the caller's table. The ex-rights loader instead looks for the
 * stock's heading entry and puts the entries that follow straight into the stock's list. An
 * incomplete last record is left out.
 */
#include "store/outside_base.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/trv_calendar.h"
#include "store/store_files.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/drdata.h"
#include "trend_lib/data/outline.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/stock_info.h"

namespace trv {
namespace {

// For each layout, First is the offset of the first record and Record the length of one; the field
// offsets further down count from the record's start.
constexpr std::size_t kTdxFirst = 1313;
constexpr std::size_t kTdxRecord = 962;
constexpr std::size_t kFxjFirst = 8;
constexpr std::size_t kFxjRecord = 172;
constexpr std::size_t kPwrRecord = 34;
// Divisors must exceed this. At or below it, negative amounts included, the ratio is not computed
// and the starting record's value stays.
constexpr float kTiny = 1e-8f;

float FloatAt(const char* at) {
  float value = 0;
  // Copied bytewise because a field may lie at an odd address for a float, as with the 34-byte
  // ex-rights records.
  std::memcpy(&value, at, 4);
  return value;
}

// A decimal text field: leading white space skipped, white space alone 0.
double NumberField(const char* at, std::size_t width) {
  char text[64] = {};
  // At most 63 bytes, so that the zeroed buffer always ends in the terminator strtod needs.
  std::memcpy(text, at, std::min<std::size_t>(width, 63));
  const double value = std::strtod(text, nullptr);
  // Kept within what the record's floats can hold.
  return std::isfinite(value) ? std::clamp(value, -1e30, 1e30) : 0;
}

// A day number field; what is no such number is 0.
DWORD DayField(const char* at, std::size_t width) {
  const double value = NumberField(at, width);
  // The range is tested before the cast, since converting a double outside the DWORD range is
  // undefined.
  return value >= 0 && value < 4294967295.0 ? static_cast<DWORD>(value) : 0;
}

// The type follows from the month alone: 20040630 % 10000 is 630, and 630 / 100 is month 6, so
// type 1. Months 7 to 9 give 2, 10 to 12 give 3; January to March and invalid dates give 4.
LONG ReportType(DWORD date) {
  const int month = static_cast<int>(date % 10000 / 100);
  LONG time = 0;
  if (!DayFormToTime(date, &time)) return 4;
  return month >= 4 && month <= 6 ? 1 : month >= 7 && month <= 9 ? 2 : month >= 10 ? 3 : 4;
}

// The starting record of a stock: its latest own base record, else zeros with its code.
basedata_t Start(CStockContainer& known, const CTrvString& code, CStockInfo* found, bool* isKnown) {
  basedata_t record{};
  record.market = TRV_MARKET_CHNA;
  for (int i = 0; i < 15 && i < code.GetLength(); ++i) record.code[i] = code[i];
  *isKnown = known.GetStockInfo(code, found, nullptr);
  // Replaces the whole record, code and market included, so fields the source does not supply
  // carry over from the last report.
  if (*isKnown && found->m_basedata.GetSize() > 0) record = found->m_basedata[found->m_basedata.GetSize() - 1];
  return record;
}

// Takes either layout's market mark: a digit character in the first byte or a pair of letters. Two
// bytes must be readable, as no terminator is expected. With an unknown mark a known stock's own
// market decides.
void SetMarket(basedata_t& record, const char* letters, bool isKnown, const CStockInfo& found) {
  if (letters[0] == '0' || std::memcmp(letters, "SZ", 2) == 0) {
    record.market = TRV_MARKET_SZSE;
  } else if (letters[0] == '1' || std::memcmp(letters, "SH", 2) == 0) {
    record.market = TRV_MARKET_SHSE;
  } else {
    record.market = isKnown ? found.GetMarket() : TRV_MARKET_CHNA;
  }
}

void SetReportDay(basedata_t& record, DWORD date) {
  LONG time = 0;
  record.date = date;
  // An invalid day keeps its number in `date` but gets time 0.
  record.time = DayFormToTime(date, &time) ? time : 0;
  record.reporttype = ReportType(date);
}

}  // namespace

// Appends to `table` without clearing it, and leaves it untouched when the file cannot be read.
bool ConvertTdxBase(LPCWSTR file, CStockContainer& known, std::string* table) {
  std::string bytes;
  if (!ReadWholeFile(file, &bytes)) return false;
  // A file of 2275 bytes (1313 + 962) yields one record, one of 2274 bytes none.
  for (std::size_t at = kTdxFirst; at + kTdxRecord <= bytes.size(); at += kTdxRecord) {
    const char* r = bytes.data() + at;
    CStockInfo found;
    bool isKnown = false;
    basedata_t record = Start(known, GbkField(r + 4, 12), &found, &isKnown);
    char market[2] = {r[2], r[3]};
    SetMarket(record, market, isKnown, found);
    SetReportDay(record, DayField(r + 16, 16));
    basevalues_t& v = record.values;
    // Share counts are scaled by 10000 and money amounts by 1000: a field "1234.5" becomes
    // 12345000 shares.
    v.share_count_total = static_cast<float>(NumberField(r + 32, 28) * 10000);
    v.share_count_national = static_cast<float>(NumberField(r + 60, 28) * 10000);
    v.share_count_corp = static_cast<float>(NumberField(r + 116, 28) * 10000);
    v.share_count_b = static_cast<float>(NumberField(r + 144, 28) * 10000);
    v.share_count_h = static_cast<float>(NumberField(r + 172, 28) * 10000);
    v.share_count_a = static_cast<float>(NumberField(r + 200, 28) * 10000);
    v.asset = static_cast<float>(NumberField(r + 284, 28) * 1000);
    // This and the other local amounts stay unscaled, which is why the formulas below multiply
    // them by 1000.
    const double longDebt = NumberField(r + 452, 28);
    const double equity = NumberField(r + 508, 28);
    v.main_income = static_cast<float>(NumberField(r + 536, 28) * 1000);
    v.main_profit = static_cast<float>(NumberField(r + 564, 28) * 1000);
    const double nonRecurring = NumberField(r + 704, 28);
    v.total_profit = static_cast<float>(NumberField(r + 760, 28) * 1000);
    v.net_profit = static_cast<float>(NumberField(r + 816, 28) * 1000);
    const double undistributed = NumberField(r + 844, 28);
    v.netasset_ps_regulate = static_cast<float>(NumberField(r + 872, 28));
    v.date_begin = DayField(r + 918, 16);
    const double total = v.share_count_total;
    const double asset = v.asset;
    if (total > kTiny) {
      // With 50000 in the source and 100000000 shares: 50000 * 1000 / 100000000 = 0.5 per share.
      v.profit_psud = static_cast<float>(undistributed * 1000 / total);
      v.netasset_ps = static_cast<float>(equity * 1000 / total);
      v.eps = static_cast<float>(v.net_profit / total);
      v.eps_deduct = static_cast<float>(v.eps - nonRecurring * 1000 / total);
    }
    if (asset > kTiny) {
      // As a percentage: equity 600 against a source asset of 1000, held as 1000000, gives 600 *
      // 100 * 1000 / 1000000 = 60.
      v.ratio_holderright = static_cast<float>(equity * 100 * 1000 / asset);
      v.ratio_longdebt = static_cast<float>(longDebt * 100 * 1000 / asset);
    }
    // ration_debt keeps the starting record's value: only one of its two amounts is known.
    if (v.main_income > kTiny) v.profit_margin = v.main_profit * 100 / v.main_income;
    // Must follow the per-share block, whose results it uses: 0.5 earned on 4 of net assets gives
    // 12.5 percent.
    if (v.netasset_ps > kTiny) v.netasset_yield = v.eps * 100 / v.netasset_ps;
    // Only a known stock has a type to test, hence isKnown first. No formula above uses these two
    // counts.
    if (isKnown && (found.GetType() == 18 || found.GetType() == 34)) std::swap(v.share_count_a, v.share_count_b);
    // The record's memory is the table's format, so a change to basedata_t changes the file.
    table->append(reinterpret_cast<const char*>(&record), sizeof(record));
  }
  return true;
}

bool ConvertFxjBase(LPCWSTR file, CStockContainer& known, std::string* table) {
  std::string bytes;
  if (!ReadWholeFile(file, &bytes)) return false;
  const std::u16string_view path(file);
  const std::size_t slash = path.find_last_of(u"\\/");
  std::uint64_t named = 0;
  // Reads the leading digits of the bare file name, so a name starting with 20040630 gives that
  // day. The limit ends the loop after at most nine significant digits, long before the number
  // could overflow.
  for (std::size_t i = slash == std::u16string_view::npos ? 0 : slash + 1; i < path.size(); ++i) {
    if (path[i] < u'0' || path[i] > u'9' || named > 99999999) break;
    named = named * 10 + (path[i] - u'0');
  }
  LONG check = 0;
  // Digits that form no valid day fall back to today; either way every record of the file gets the
  // same day.
  const DWORD day = named <= 0xFFFFFFFFu && DayFormToTime(static_cast<DWORD>(named), &check)
                        ? static_cast<DWORD>(named)
                        : CTrvTime(Now()).ToStockTimeDay();
  for (std::size_t at = kFxjFirst; at + kFxjRecord <= bytes.size(); at += kFxjRecord) {
    const char* r = bytes.data() + at;
    CStockInfo found;
    bool isKnown = false;
    basedata_t record = Start(known, GbkField(r + 4, 20), &found, &isKnown);
    SetMarket(record, r, isKnown, found);
    SetReportDay(record, day);
    basevalues_t& v = record.values;
    v.share_count_total = FloatAt(r + 24) * 10000;
    v.share_count_national = FloatAt(r + 28) * 10000;
    v.share_count_corp = FloatAt(r + 36) * 10000;
    v.share_count_b = FloatAt(r + 40) * 10000;
    v.share_count_h = FloatAt(r + 44) * 10000;
    v.share_count_a = FloatAt(r + 48) * 10000;
    v.asset = FloatAt(r + 60) * 1000;
    // Amounts not yet scaled take the factor 1000 here to match the asset, which already has it.
    if (v.asset > kTiny) v.ratio_longdebt = FloatAt(r + 84) * 100 * 1000 / v.asset;
    v.main_income = FloatAt(r + 100) * 1000;
    v.main_profit = FloatAt(r + 104) * 1000;
    if (v.main_income > kTiny) v.profit_margin = FloatAt(r + 104) * 100 * 1000 / v.main_income;
    v.total_profit = FloatAt(r + 132) * 1000;
    v.net_profit = FloatAt(r + 140) * 1000;
    // Per-share values and percentages come ready from this layout, so they are taken over without
    // a factor.
    v.profit_psud = FloatAt(r + 148);
    v.eps = FloatAt(r + 152);
    if (v.share_count_total > kTiny) v.eps_deduct = v.eps - FloatAt(r + 116) * 1000 / v.share_count_total;
    v.netasset_ps = FloatAt(r + 156);
    v.netasset_ps_regulate = FloatAt(r + 160);
    v.ratio_holderright = FloatAt(r + 164);
    // The remainder to 100 percent: a holders' share of 60 gives 40.
    v.ration_debt = 100 - v.ratio_holderright;
    v.netasset_yield = FloatAt(r + 168);
    if (isKnown && (found.GetType() == 18 || found.GetType() == 34)) std::swap(v.share_count_a, v.share_count_b);
    table->append(reinterpret_cast<const char*>(&record), sizeof(record));
  }
  return true;
}

// The result is the size of the stock's whole list, entries held before the call included, also
// when the file cannot be read.
int LoadFxjDRData(LPCWSTR file, CStock& stock) {
  CDRData& records = stock.GetDRData();
  std::string bytes;
  if (!ReadWholeFile(file, &bytes)) return records.GetSize();
  const CStockInfo& info = stock.GetStockInfo();
  const char* letters = info.IsShenZhen() ? "SZ" : "SH";
  const std::u16string code = std::u16string(info.GetStockCode()).substr(0, 12);
  bool matched = false;
  for (std::size_t at = kFxjFirst; at + kPwrRecord <= bytes.size(); at += kPwrRecord) {
    const char* r = bytes.data() + at;
    DWORD first = 0;
    std::memcpy(&first, r, 4);
    // Headings and data entries have the same length; this mark in place of the time tells a
    // heading, which names the stock for the entries up to the next one.
    if (first == 0xFFFFFFFFu) {
      // The next heading ends the stock's section, so the rest of the file need not be scanned.
      if (matched) break;
      const std::u16string listed(GbkField(r + 6, 24).View());
      matched = std::memcmp(r + 4, letters, 2) == 0 && listed.compare(0, code.size(), code) == 0;
      continue;
    }
    if (!matched) continue;
    drdata_t record{};
    record.market = info.GetMarket();
    for (std::size_t i = 0; i < 7 && i < code.size(); ++i) record.code[i] = code[i];
    record.time = static_cast<LONG>(first);
    // The day is derived from the entry's time, so the two cannot disagree.
    record.date = CTrvTime(record.time).ToStockTimeDay();
    record.bonus = FloatAt(r + 4);
    record.rights = FloatAt(r + 8);
    record.rights_price = FloatAt(r + 12);
    record.dividend = FloatAt(r + 16);
    records.InsertDRDataSort(record);
  }
  return records.GetSize();
}

}  // namespace trv
