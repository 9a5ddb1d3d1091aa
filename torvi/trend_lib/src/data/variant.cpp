/*
 * Turns a column id and a stock into the column's figure, display text, colour, title or sort
 * order. The built-in ids 1 to 79 are described by the table kColumns, and ids from
 * SLH_USERDEFINE_BEGIN up are user expressions held in the profile. A built-in figure comes either
 * from an operation on the stock or from a stored field that passes a presence test, and is then
 * scaled. Value, text, comparison and colour share that path, while text and date columns bypass
 * it. A user column is evaluated through CIndex, which calls back into AfxGetVariantValue for the
 * built-in figures it names.
 */
#include "trend_lib/data/variant.h"

#include <array>
#include <cmath>

#include "data/price_rules.h"
#include "data/variant_compare.h"
#include "trend_lib/data/display_names.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/expr/express.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "win32/tchar.h"

namespace {

using trv::kAbsent;
constexpr int kNameRoom = 259;

// When a column's value counts as present: the tests of a stored value first, as
// trv::ValueTest has them, then never (text columns) or by its operation's result.
enum class Presence { kPositive, kNonZero, kAlways, kSet, kNever, kOperation };
static_assert(static_cast<int>(Presence::kSet) == static_cast<int>(trv::ValueTest::kSet));
// How the list shows it.
enum class Shown { kText, kDate, kReportType, kPrice, kWhole, kDecimal };
// Which colour it takes.
enum class Colour { kText, kPlain, kAgainstLastClose, kSign, kAmount, kRise, kFall };

// One row of kColumns, found by using the column id as the index, so rows must stay in id order
// and a new column goes at the position of its id. A row decides where the figure comes from and
// how it looks; the switches below supply what a row cannot express.
struct Column {
  // The name that stands for the column in a user expression; nullptr keeps the column out of
  // expressions. The parser reads a name as a letter followed by letters, digits or underscores,
  // and tries function names and MOD first, so a new name must have that form and differ from
  // those.
  const char16_t* var;
  // Also selects the source: kOperation goes through Operation, kNever yields no figure, and the
  // others read Stored and test what they find.
  Presence presence;
  Shown shown;
  Colour colour;
  // Multiplies the raw figure for display, sorting and expressions alike. A volume of 123456 with
  // 0.01 becomes 1234.56, is listed as 1235, and enters a user expression as 1234.56.
  double scale = 1;
  float basevalues_t::*base = nullptr;  // the columns that show a base value
};

using P = Presence;
using S = Shown;
using C = Colour;
using B = basevalues_t;

// Ids 0 to 79; entry 0 is no column.
const Column kColumns[SLH_MAX + 1] = {
    {nullptr, P::kNever, S::kText, C::kPlain},
    {nullptr, P::kNever, S::kText, C::kText},
    {nullptr, P::kNever, S::kText, C::kText},
    {nullptr, P::kNever, S::kDate, C::kPlain},
    {u"lastclose", P::kPositive, S::kPrice, C::kPlain},
    {u"open", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"close", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"high", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"low", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"average", P::kOperation, S::kPrice, C::kSign},
    {u"diff", P::kOperation, S::kPrice, C::kSign},
    {u"diffpercent", P::kOperation, S::kDecimal, C::kSign},
    {u"scope", P::kOperation, S::kDecimal, C::kPlain},
    {u"volume", P::kPositive, S::kWhole, C::kAmount, 0.01},
    {u"amount", P::kPositive, S::kWhole, C::kAmount, 0.001},
    {u"volup", P::kOperation, S::kWhole, C::kRise, 0.01},
    {u"voldown", P::kOperation, S::kWhole, C::kFall, 0.01},
    {u"diffpercent_min5", P::kOperation, S::kDecimal, C::kSign},
    {u"sellbuyratio", P::kOperation, S::kDecimal, C::kSign},
    {u"sellbuydiff", P::kOperation, S::kWhole, C::kSign, 0.01},
    {u"buyprice3", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"buyprice2", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"buyprice1", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"sellprice1", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"sellprice2", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"sellprice3", P::kPositive, S::kPrice, C::kAgainstLastClose},
    {u"buyvolume3", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {u"buyvolume2", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {u"buyvolume1", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {u"sellvolume1", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {u"sellvolume2", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {u"sellvolume3", P::kPositive, S::kWhole, C::kPlain, 0.01},
    {nullptr, P::kNever, S::kReportType, C::kText},
    {u"pe", P::kOperation, S::kDecimal, C::kPlain},
    {u"pnetasset", P::kOperation, S::kDecimal, C::kPlain},
    {u"pmainincome", P::kOperation, S::kDecimal, C::kPlain},
    {u"ratio_pcash", P::kOperation, S::kDecimal, C::kPlain},
    {u"ratio_currency", P::kOperation, S::kDecimal, C::kPlain},
    {u"ratio_changehand", P::kOperation, S::kDecimal, C::kPlain},
    {u"ratio_volume", P::kOperation, S::kDecimal, C::kPlain},
    {u"rs", P::kOperation, S::kDecimal, C::kPlain},
    {u"marketvalue", P::kOperation, S::kWhole, C::kAmount, 0.0001},
    {u"marketvaluea", P::kOperation, S::kWhole, C::kAmount, 0.0001},
    {u"marketvalueb", P::kOperation, S::kWhole, C::kAmount, 0.0001},
    {u"ratio_liquidity", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::ratio_liquidity},
    {u"ratio_quick", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::ratio_quick},
    {u"velocity_receivables", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::velocity_receivables},
    {u"velocity_merchandise", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::velocity_merchandise},
    {u"main_income", P::kNonZero, S::kWhole, C::kAmount, 0.0001, &B::main_income},
    {u"cash_ps", P::kNonZero, S::kDecimal, C::kAmount, 1, &B::cash_ps},
    {u"profit_margin", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::profit_margin},
    {u"netasset_yield", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::netasset_yield},
    {nullptr, P::kNever, S::kDate, C::kPlain},
    {u"share_count_total", P::kPositive, S::kWhole, C::kAmount, 0.0001, &B::share_count_total},
    {u"share_count_a", P::kAlways, S::kWhole, C::kAmount, 0.0001, &B::share_count_a},
    {u"share_count_b", P::kAlways, S::kWhole, C::kAmount, 0.0001, &B::share_count_b},
    {u"share_count_h", P::kAlways, S::kWhole, C::kAmount, 0.0001, &B::share_count_h},
    {u"share_count_national", P::kAlways, S::kWhole, C::kAmount, 0.0001, &B::share_count_national},
    {u"share_count_corp", P::kAlways, S::kWhole, C::kAmount, 0.0001, &B::share_count_corp},
    {u"profit_psud", P::kAlways, S::kDecimal, C::kAmount, 1, &B::profit_psud},
    {u"asset", P::kNonZero, S::kWhole, C::kAmount, 0.0001, &B::asset},
    {u"ratio_holderright", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::ratio_holderright},
    {u"ratio_longdebt", P::kAlways, S::kDecimal, C::kPlain, 1, &B::ratio_longdebt},
    {u"ration_debt", P::kNonZero, S::kDecimal, C::kPlain, 1, &B::ration_debt},
    {u"netasset_ps", P::kNonZero, S::kDecimal, C::kAmount, 1, &B::netasset_ps},
    {u"netasset_ps_regulate", P::kNonZero, S::kDecimal, C::kAmount, 1, &B::netasset_ps_regulate},
    {u"eps", P::kNonZero, S::kDecimal, C::kAmount, 1, &B::eps},
    {u"eps_deduct", P::kNonZero, S::kDecimal, C::kAmount, 1, &B::eps_deduct},
    {u"net_profit", P::kNonZero, S::kWhole, C::kAmount, 0.0001, &B::net_profit},
    {u"main_profit", P::kNonZero, S::kWhole, C::kAmount, 0.0001, &B::main_profit},
    {u"total_profit", P::kNonZero, S::kWhole, C::kAmount, 0.0001, &B::total_profit},
    {u"profit_inc", P::kAlways, S::kDecimal, C::kPlain, 1, &B::profit_inc},
    {u"income_inc", P::kAlways, S::kDecimal, C::kPlain, 1, &B::income_inc},
    {u"asset_inc", P::kAlways, S::kDecimal, C::kPlain, 1, &B::asset_inc},
    {u"anngains_average", P::kSet, S::kDecimal, C::kPlain},
    {u"anngains_stddev", P::kSet, S::kDecimal, C::kPlain},
    {u"beta", P::kSet, S::kDecimal, C::kPlain},
    {u"sharp", P::kOperation, S::kDecimal, C::kPlain},
    {nullptr, P::kNever, S::kText, C::kText},
    {nullptr, P::kNever, S::kText, C::kText},
};

// Id 0 is refused although it has a row, so that a caller can index kColumns and get a real
// column.
bool IsBuiltIn(UINT id) { return id >= 1 && id <= SLH_MAX; }

// The day count a column with a parameter is asked with; 0 for the others.
int DayCount(UINT id) {
  // The profile is asked on every call, so a changed setting shows in the next title and the next
  // figure without any refresh here.
  const CStProfile& profile = AfxGetProfile();
  switch (id) {
    case 10:
      return profile.GetDiffDays();
    case 11:
      return profile.GetDiffPercentDays();
    case 12:
      return profile.GetScopeDays();
    case 38:
      return profile.GetRatioChangeHandDays();
    case 39:
      return profile.GetRatioVolumeDays();
    case 40:
      return profile.GetRSDays();
    // The count for 74 reaches only the title: the figure of that column is read ready-made from
    // m_fAnngainsAverage by Stored.
    case 74:
      return profile.GetYieldAverageDays();
    default:
      return 0;
  }
}

// The figure of a column whose presence is its operation's result.
BOOL Operation(UINT id, const CStockInfo& info, double* raw) {
  // Operations that look back over days are asked as of the stock's own m_datetech, not today's
  // date, so stocks with different last dates each use their own.
  const DWORD date = info.m_datetech;
  double unused = 0;
  double outer = 0;
  double inner = 0;
  switch (id) {
    // These cases must cover the ids whose row says kOperation. One left out would reach the
    // default and show as having no value.
    case 9:
      return info.GetAverage(raw);
    case 10:
      return info.GetDiff(raw, date, DayCount(id));
    case 11:
      return info.GetDiffPercent(raw, date, DayCount(id));
    case 12:
      return info.GetScope(raw, date, DayCount(id));
    case 15:
      // One call yields several figures; this column takes the second output and column 16 the
      // third. The raw result is left alone when the call fails.
      if (!info.m_minute.StatVolumeInfo(&unused, &outer, &inner)) return FALSE;
      *raw = outer;
      return TRUE;
    case 16:
      if (!info.m_minute.StatVolumeInfo(&unused, &outer, &inner)) return FALSE;
      *raw = inner;
      return TRUE;
    case 17:
      return info.GetDiffPercentMin5(raw);
    case 18:
      // Columns 18 and 19 share one calculation: the first output is the ratio shown by 18, the
      // second the figure shown by 19.
      return info.GetSellBuyRatio(raw, &unused);
    case 19:
      return info.GetSellBuyRatio(&unused, raw);
    case 33:
      return info.GetPE(raw);
    case 34:
      return info.GetPNetAsset(raw);
    case 35:
      return info.GetPMainIncome(raw);
    case 36:
      return info.GetRatioPCash(raw);
    case 37:
      return info.GetRatioCurrency(raw);
    case 38:
      return info.GetRatioChangeHand(raw, date, DayCount(id));
    case 39:
      return info.m_kdata.GetRatioVolume(raw, date, DayCount(id));
    case 40:
      return info.m_kdata.GetRS(raw, date, DayCount(id));
    case 41:
      return info.GetMarketValue(raw);
    case 42:
      return info.GetMarketValueA(raw);
    case 43:
      return info.GetMarketValueB(raw);
    case 77:
      return info.GetXiapu(raw);
    default:
      return FALSE;
  }
}

// The stored figure of a column whose presence is tested on it.
double Stored(UINT id, const CStockInfo& info) {
  // A row with a base member needs no case below. Adding a base value column therefore takes only
  // a table row.
  if (kColumns[id].base != nullptr) return info.m_base.*kColumns[id].base;
  switch (id) {
    case 4:
      return info.m_fLast;
    case 5:
      return info.m_fOpen;
    case 6:
      return info.m_fClose;
    case 7:
      return info.m_fHigh;
    case 8:
      return info.m_fLow;
    case 13:
      return info.m_fVolume;
    case 14:
      return info.m_fAmount;
    case 74:
      return info.m_fAnngainsAverage;
    case 75:
      return info.m_fAnngainsStddev;
    case 76:
      return info.m_fBeta;
    default:
      break;
  }
  // The queues: buy 3, 2, 1 and sell 1, 2, 3, prices (20-25) then volumes (26-31).
  const bool volume = id >= 26;
  // Id 20 gives place 0 and reads buy price [2]; id 22 gives place 2 and reads [0]. Id 23 gives
  // place 3 and reads sell price [0], and id 31 gives place 5 and reads sell volume [2]. Only ids
  // 20 to 31 may get this far, since any other id would index outside the queues; a new stored
  // column needs a base member or its own case above.
  const int place = static_cast<int>(volume ? id - 26 : id - 20);
  if (place < 3) return (volume ? info.m_fBuyVolume : info.m_fBuyPrice)[2 - place];
  return (volume ? info.m_fSellVolume : info.m_fSellPrice)[place - 3];
}

// The id must already have passed IsBuiltIn, because it indexes the table unchecked. An operation
// that fails leaves the caller's value as it was, but a stored figure is written even when the
// result is FALSE. AfxGetVariantColor relies on that, and CIndex::InitParser has to undo it.
BOOL BuiltInValue(UINT id, const CStockInfo& info, double* value) {
  const Column& column = kColumns[id];
  if (column.presence == P::kNever) return FALSE;
  if (column.presence == P::kOperation) {
    double raw = 0;
    if (!Operation(id, info, &raw)) return FALSE;
    *value = raw * column.scale;
    return TRUE;
  }
  const double raw = Stored(id, info);
  *value = raw * column.scale;
  // The test sees the raw figure, before scaling, so a scale of 0.0001 cannot make a small but
  // present figure count as absent. The cast works because the first four Presence values stand in
  // the order of trv::ValueTest.
  return trv::IsPresent(static_cast<trv::ValueTest>(column.presence), raw);
}

// Asks the container for a saved result before evaluating, since an expression costs a full parse
// per stock. Without a container it is evaluated on each call.
BOOL UserValue(UINT id, CStockInfo& info, double* value, CStockContainer* container) {
  if (container != nullptr) {
    double saved = 0;
    BOOL noValue = FALSE;
    // A hit may also be a saved failure; noValue tells the two apart, so an expression that gave
    // nothing is not tried again.
    if (container->GetVariantSaveValue(&saved, id, info, &noValue)) {
      *value = saved;
      return !noValue;
    }
  }
  CIndex& column = AfxGetProfile().GetSListColumnsUser().GetIndex(id);
  // An id no longer in the profile's list gets the placeholder column from GetIndex, which stops
  // here before anything is saved for it.
  if (column.IsInvalidID()) return FALSE;
  double result = 0;
  const BOOL found = column.GetExpressResult(&result, info, nullptr, nullptr);
  // Failures are saved too, with the flag set and the initial 0 as the figure.
  if (container != nullptr) container->SetVariantSaveValue(result, id, info, !found);
  if (found) *value = result;
  return found;
}

CTrvString DateText(DWORD date) {
  // A zero date means none, and the empty text becomes "-" in AfxGetVariantDispString.
  if (date == 0) return CTrvString();
  CTrvString text;
  // The date is packed as yyyymmdd and the century is dropped: 20240315 gives 2024 % 100 = 24,
  // then 202403 % 100 = 3, then 15, printed as 24/03/15.
  text.Format(u"%.2d/%.2d/%.2d", static_cast<int>(date / 10000 % 100), static_cast<int>(date / 100 % 100),
              static_cast<int>(date % 100));
  return text;
}

CTrvString Number(LPCWSTR format, double value) {
  CTrvString text;
  text.Format(format, value);
  return text;
}

// Text and date columns are answered in the switch first: their rows say kNever, so BuiltInValue
// would report no value for them. An empty result means there is nothing to show.
CTrvString BuiltInText(UINT id, CStockInfo& info) {
  const Column& column = kColumns[id];
  switch (id) {
    case 1:
      return CTrvString(info.GetStockCode());
    case 2:
      return CTrvString(info.GetStockName());
    case 3:
      return DateText(info.m_datetech);
    case 32:
      return AfxGetReportTypeString(info.m_reporttype);
    case 52:
      return DateText(info.m_base.date_begin);
    case 78:
      return CTrvString(info.GetStockDomain());
    case 79:
      return CTrvString(info.GetStockProvince());
    default:
      break;
  }
  double value = 0;
  if (!BuiltInValue(id, info, &value)) return CTrvString();
  if (column.shown == S::kPrice) {
    CTrvString format;
    // Builds the format in two steps because the number of decimals depends on the stock: a
    // DigitBit of 3 turns "%%.%df" into "%.3f", and 12.5 prints as 12.500.
    format.Format(u"%%.%df", info.DigitBit());
    return Number(format, value);
  }
  return Number(column.shown == S::kWhole ? u"%.0f" : u"%.2f", value);
}

// The sign a "sign" column's colour follows; FALSE when it cannot be formed.
BOOL SignValue(UINT id, const CStockInfo& info, double* value) {
  // The average itself is a price and gives no direction, so its colour follows its distance from
  // the last close: 10.5 against 10.2 gives 0.3, a rise.
  if (id == 9) {
    if (!info.GetAverage(value)) return FALSE;
    *value -= info.m_fLast;
    return TRUE;
  }
  // Column 19 shows the second output of this call but takes its colour from the first.
  if (id == 19) return info.GetSellBuyRatio(value, nullptr);
  return Operation(id, info, value);
}

}  // namespace

namespace trv {

// The ids listed here must match the cases of CompareVariantFields. Everything else, user columns
// and unknown ids included, is compared by figure.
bool IsNumberVariant(UINT id) {
  switch (id) {
    case 1:
    case 2:
    case 3:
    case 32:
    case 52:
    case 78:
    case 79:
      return false;
    default:
      return true;
  }
}

// A stock without a value sorts below one that has a value, and two without are equal. Treating
// NaN the same way keeps the order consistent, which a sort depends on.
int CompareVariantKeys(UINT id, const VariantKey& a, const VariantKey& b) {
  // A user expression can give NaN, which orders against nothing: it counts as no value.
  const bool aHas = a.has && !std::isnan(a.value);
  const bool bHas = b.has && !std::isnan(b.value);
  if (aHas && !bHas) return 1;
  if (!aHas) return bHas ? -1 : 0;
  // For columns 33 to 36 a negative figure ranks above any that is not negative: -5 against 20
  // gives 1. Two figures on the same side of zero fall through to the plain comparison, so -3
  // still ranks above -5.
  if (id >= 33 && id <= 36 && (a.value < 0) != (b.value < 0)) return a.value < 0 ? 1 : -1;
  if (a.value > b.value) return 1;
  return a.value < b.value ? -1 : 0;
}

int CompareVariantFields(UINT id, const CStockInfo& a, const CStockInfo& b) {
  // Brings the result down to exactly 1, 0 or -1, since wcscmp promises only a sign.
  const auto order = [](auto x, auto y) { return x > y ? 1 : (x < y ? -1 : 0); };
  switch (id) {
    case 1:
      return order(wcscmp(a.GetStockCode(), b.GetStockCode()), 0);
    case 2:
      return order(wcscmp(a.GetStockName(), b.GetStockName()), 0);
    case 78:
      return order(wcscmp(a.GetStockDomain(), b.GetStockDomain()), 0);
    case 79:
      return order(wcscmp(a.GetStockProvince(), b.GetStockProvince()), 0);
    case 3:
      return order(a.m_datetech, b.m_datetech);
    case 32:
      return order(static_cast<DWORD>(a.m_reporttype), static_cast<DWORD>(b.m_reporttype));
    // Reached for column 52. Callers must check IsNumberVariant first, as any other id would also
    // be compared by date_begin.
    default:
      return order(a.m_base.date_begin, b.m_base.date_begin);
  }
}

}  // namespace trv

CTrvString AfxGetVariantName(UINT id, BOOL withParameter) {
  // User columns carry no day count, so withParameter has no effect on them.
  if (id >= SLH_USERDEFINE_BEGIN) return AfxGetProfile().GetSListColumnsUser().GetIndex(id).m_strName;
  if (!IsBuiltIn(id)) return CTrvString();
  // The titles are fetched once, at the first call for a built-in column, because AfxGetVariantID
  // walks through all of them on each lookup. Entry 0 stays empty so that the id is the index.
  static const std::array<CTrvString, SLH_MAX + 1> kNames = [] {
    std::array<CTrvString, SLH_MAX + 1> names;
    for (UINT i = 1; i <= SLH_MAX; ++i) names[i] = AfxGetSLHTitle(i).Left(kNameRoom);
    return names;
  }();
  const int days = DayCount(id);
  // A day count of 0 means the column has no parameter or none is set, and the bare title is used.
  // With 5 days the title gets "-5日" appended.
  if (!withParameter || days == 0) return kNames[id];
  CTrvString name;
  name.Format(u"%s-%d%s", static_cast<LPCWSTR>(kNames[id]), days, u"日");
  return name;
}

// The position in the array is the column id. Columns that expressions cannot use, and entry 0,
// get an empty string instead of being left out, because CIndex::PreCompile takes the position as
// the id.
BOOL AfxGetVariantNameArray(CTrvStringArray& names, BOOL withParameter) {
  names.SetSize(0, SLH_MAX + 2);
  for (UINT id = 0; id <= SLH_MAX; ++id) {
    names.Add(kColumns[id].var == nullptr ? CTrvString() : AfxGetVariantName(id, withParameter));
  }
  return TRUE;
}

// Built-in titles are searched first and without regard to case, so they win over a user column of
// the same name, which must match exactly. Pass withParameter as it was when the name was made, or
// a title with a day count is not found. An unknown name gives the placeholder's id, -1 as a UINT,
// 4294967295.
UINT AfxGetVariantID(CTrvString name, BOOL withParameter) {
  for (UINT id = 1; id <= SLH_MAX; ++id) {
    if (AfxGetVariantName(id, withParameter).CompareNoCase(name) == 0) return id;
  }
  return static_cast<UINT>(AfxGetProfile().GetSListColumnsUser().GetIndex(name).m_nID);
}

CTrvString AfxGetVariantVarName(UINT id) {
  if (!IsBuiltIn(id) || kColumns[id].var == nullptr) return CTrvString();
  return CTrvString(kColumns[id].var);
}

// User columns and unknown names lead to ids outside the built-in range and so give an empty
// string.
CTrvString AfxGetVariantVarName(CTrvString name, BOOL withParameter) {
  return AfxGetVariantVarName(AfxGetVariantID(name, withParameter));
}

// Only user columns use the container. Ids between the built-in and the user range have no value.
// Read the figure only when the result is TRUE, as it may have been written on FALSE.
BOOL AfxGetVariantValue(UINT id, CStockInfo& info, double* value, CStockContainer* container) {
  if (value == nullptr) return FALSE;
  if (IsBuiltIn(id)) return BuiltInValue(id, info, value);
  if (id >= SLH_USERDEFINE_BEGIN) return UserValue(id, info, value, container);
  return FALSE;
}

// Fetches both figures for each comparison. With a container, user columns can use its saved
// results.
int AfxCompareVariantValue(UINT id, CStockInfo& a, CStockInfo& b, CStockContainer* container) {
  if (!trv::IsNumberVariant(id)) return trv::CompareVariantFields(id, a, b);
  trv::VariantKey first;
  trv::VariantKey second;
  first.has = AfxGetVariantValue(id, a, &first.value, container);
  second.has = AfxGetVariantValue(id, b, &second.value, container);
  return trv::CompareVariantKeys(id, first, second);
}

CTrvString AfxGetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container) {
  CTrvString text;
  if (IsBuiltIn(id)) {
    text = BuiltInText(id, info);
  } else if (double value = 0; id >= SLH_USERDEFINE_BEGIN && UserValue(id, info, &value, container)) {
    text = Number(u"%.2f", value);
  }
  // One place supplies the dash for an absent figure, a zero date, an empty text field and an
  // unknown id.
  return text.IsEmpty() ? CTrvString(u"-") : text;
}

COLORREF AfxGetVariantColor(UINT id, CStockInfo& info) {
  // Positions in the profile's colour container, which must agree with the order of the colours
  // there.
  constexpr int kRise = 17, kFall = 18, kPlain = 20, kText = 24, kAmount = 25;
  CColorClassContainer& colours = AfxGetProfile().GetColorClassContainer();
  if (!IsBuiltIn(id)) return colours.GetColor(kPlain);
  // A figure within kAbsent of zero counts as unchanged, so a rounding remainder in a difference
  // does not colour a price as risen or fallen.
  const auto bySign = [&colours](double v) {
    return colours.GetColor(v > kAbsent ? kRise : (v < -kAbsent ? kFall : kPlain));
  };
  double value = 0;
  switch (kColumns[id].colour) {
    case C::kAgainstLastClose:
      // The result is not tested because the stored price is written either way. The columns with
      // this colour are all prices of scale 1, so the figure can be set directly against m_fLast.
      BuiltInValue(id, info, &value);
      return bySign(value - info.m_fLast);
    case C::kSign:
      return SignValue(id, info, &value) ? bySign(value) : colours.GetColor(kPlain);
    case C::kRise:
      return colours.GetColor(kRise);
    case C::kFall:
      return colours.GetColor(kFall);
    case C::kText:
      return colours.GetColor(kText);
    case C::kAmount:
      return colours.GetColor(kAmount);
    default:
      return colours.GetColor(kPlain);
  }
}
