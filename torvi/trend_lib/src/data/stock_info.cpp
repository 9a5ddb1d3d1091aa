/*
 * Holds the state of one stock and works out its figures, such as price ratios, turnover and
 * market values. SetStockCode establishes the identity, clearing the previous stock and deriving
 * type and market from the container or from code patterns. StatTechIndex then copies one day bar,
 * and StatBaseIndex one financial record, into plain fields. The figures are computed from those
 * fields, while other days or longer spans are answered by the bar series. A method that refuses
 * for a missing input does so before writing its output, so callers must check the result.
 */
#include "trend_lib/data/stock_info.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/price_rules.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/expr/spell_code.h"
#include "trend_lib/trend_afx.h"
#include "win32/tchar.h"

namespace {

using trv::kAbsent;

using trv::kUnset;

// N comes from the array itself, so the copy cuts long text at N - 1 units and the result is
// terminated. The buffer is wiped before text is read, so text must not point into it; null leaves
// the buffer empty.
template <std::size_t N>
void SetText(WCHAR (&buffer)[N], LPCWSTR text) {
  std::fill_n(buffer, N, 0);
  if (text == nullptr) return;
  for (std::size_t i = 0; i + 1 < N && text[i] != 0; ++i) buffer[i] = text[i];
}

// The name starts with `prefix`, compared over min(its length, 32) units.
bool NameStartsWith(const WCHAR* name, const char16_t* prefix) {
  const std::size_t length = std::min<std::size_t>(wcslen(prefix), 32);
  return wcsncmp(name, prefix, length) == 0;
}

// The general Chinese market together with the particular ones it covers; IsEqualTo relies on this
// to let the general one match any of them.
bool IsChinese(DWORD market) {
  return market == TRV_MARKET_CHNA || market == TRV_MARKET_SHSE || market == TRV_MARKET_SZSE ||
         market == TRV_MARKET_CYSE;
}

bool IsABShare(LONG type) {
  return type == CStockInfo::typeshA || type == CStockInfo::typeshB || type == CStockInfo::typeszA ||
         type == CStockInfo::typeszB;
}

// The type and market a code's own pattern gives. A rule is a range of whole codes, or,
// without an upper bound, a three-unit prefix; the first that matches wins.
struct CodeRule {
  const char16_t* low;
  const char16_t* high;
  LONG type;
  DWORD market;
};

// Order matters where patterns overlap. 001500 meets the range 001200 to 001899 and becomes a
// Shenzhen bond before the bare prefix 001 is reached; 001000 lies outside the ranges above and so
// falls to that prefix as a Shanghai bond.
constexpr CodeRule kCodeRules[] = {
    {u"000001", u"000999", CStockInfo::typeszA, TRV_MARKET_SZSE},
    {u"002001", u"002999", CStockInfo::typeszKind7, TRV_MARKET_SZSE},
    {u"200001", u"200999", CStockInfo::typeszB, TRV_MARKET_SZSE},
    {u"600", nullptr, CStockInfo::typeshA, TRV_MARKET_SHSE},
    {u"500", nullptr, CStockInfo::typeshA, TRV_MARKET_SHSE},
    {u"900", nullptr, CStockInfo::typeshB, TRV_MARKET_SHSE},
    {u"001001", u"001199", CStockInfo::typeszBond, TRV_MARKET_SZSE},
    {u"001200", u"001899", CStockInfo::typeszBond, TRV_MARKET_SZSE},
    {u"001900", u"001999", CStockInfo::typeszBond, TRV_MARKET_SZSE},
    {u"030001", u"038999", CStockInfo::typeszRight, TRV_MARKET_SZSE},
    {u"003001", u"003999", CStockInfo::typeszKind6, TRV_MARKET_SZSE},
    {u"009001", u"009999", CStockInfo::typeszKind6, TRV_MARKET_SZSE},
    {u"005001", u"005999", CStockInfo::typeszBond, TRV_MARKET_SZSE},
    {u"006001", u"006999", CStockInfo::typeszBond, TRV_MARKET_SZSE},
    {u"004601", u"004699", CStockInfo::typeszA, TRV_MARKET_SZSE},
    {u"008001", u"008999", CStockInfo::typeszKind6, TRV_MARKET_SZSE},
    {u"001", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"110", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"120", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"310", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"580", nullptr, CStockInfo::typeshRight, TRV_MARKET_SHSE},
    {u"710", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"711", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"730", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"737", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"201", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"129", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"100", nullptr, CStockInfo::typeshBond, TRV_MARKET_SHSE},
    {u"700", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"701", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
    {u"720", nullptr, CStockInfo::typeshKind5, TRV_MARKET_SHSE},
    {u"735", nullptr, CStockInfo::typeshKind6, TRV_MARKET_SHSE},
};

bool Matches(const CodeRule& rule, const WCHAR* code) {
  if (rule.high == nullptr) return wcsncmp(code, rule.low, 3) == 0;
  // Text comparison agrees with numeric order only for digit codes of equal length, so both bounds
  // are written with six digits, leading zeros included.
  return wcscmp(code, rule.low) >= 0 && wcscmp(code, rule.high) <= 0;
}

}  // namespace

CStockInfo::CStockInfo() { Clear(); }

// Type 0 and market TRV_MARKET_WNKU stand for "not known yet", and ResolveTypeAndMarket fills in
// only fields in that state. A field added to the class needs its reset here too, since the
// constructor and SetStockCode both depend on this method.
void CStockInfo::Clear() {
  m_dwMarket = TRV_MARKET_WNKU;
  m_type = 0;
  // The lengths are spelled out because the list holds bare pointers; they have to agree with the
  // array sizes in the header.
  for (WCHAR* text : {m_szCode, m_szName, m_szShortName}) std::fill_n(text, 16, 0);
  std::fill_n(m_szNameEnu, 80, 0);
  std::fill_n(m_szDomain, 32, 0);
  std::fill_n(m_szProvince, 32, 0);
  m_datetech = 0;
  m_fLast = m_fOpen = m_fHigh = m_fLow = m_fClose = m_fVolume = m_fAmount = 0;
  m_dwExtra1 = m_dwExtra2 = 0;
  for (float* levels : {m_fBuyPrice, m_fBuyVolume, m_fSellPrice, m_fSellVolume}) std::fill_n(levels, 5, 0.0f);
  m_kdata.Clear();
  m_kdata.SetKType(CKData::ktypeDay);
  m_basedata.RemoveAll();
  m_minute.RemoveAll();
  m_reportLatest = report_t{};
  m_datebase = 0;
  m_reporttype = 0;
  m_fRate1 = 8.27f;
  m_fRate2 = 1.06f;
  m_base = basevalues_t{};
  // 0 is a possible value for these three, so absence has its own marker, which GetXiapu and the
  // container's averages test for.
  m_fAnngainsAverage = m_fAnngainsStddev = m_fBeta = kUnset;
}

// The codes must be identical, while the market is compared loosely: an unknown or 0 market on
// either side matches, and the general Chinese market matches its members. Shanghai against
// Shenzhen gives FALSE, so one code can name different stocks on the two exchanges.
BOOL CStockInfo::IsEqualTo(DWORD market, LPCWSTR code) const {
  if (code == nullptr || wcscmp(m_szCode, code) != 0) return FALSE;
  if (m_dwMarket == market || m_dwMarket == TRV_MARKET_WNKU || market == TRV_MARKET_WNKU || m_dwMarket == 0 ||
      market == 0) {
    return TRUE;
  }
  return (m_dwMarket == TRV_MARKET_CHNA && IsChinese(market)) || (market == TRV_MARKET_CHNA && IsChinese(m_dwMarket));
}

void CStockInfo::SetMarket(DWORD market) {
  m_dwMarket = market;
  if (market == TRV_MARKET_SHSE) m_type |= 0x10;
  if (market == TRV_MARKET_SZSE) m_type |= 0x20;
}

// Setting a different stock discards everything held, bars and financial records included; setting
// the same one again keeps the data and at most updates the market. The code must not point into
// this object's own m_szCode, because Clear runs before it is copied.
BOOL CStockInfo::SetStockCode(DWORD market, LPCWSTR code) {
  if (code == nullptr || code[0] == 0) {
    Clear();
    return FALSE;
  }
  if (!IsEqualTo(market, code)) {
    Clear();
    m_dwMarket = market;
    SetText(m_szCode, code);
    ResolveTypeAndMarket();
  } else if (market != TRV_MARKET_WNKU) {
    m_dwMarket = market;
  }
  return IsValidStock();
}

// A market that is already known stays; only an unknown one is derived, from the exchange bits
// 0x10 and 0x20 in the type.
void CStockInfo::SetType(LONG type) {
  m_type = type;
  if (m_dwMarket != TRV_MARKET_WNKU) return;
  if (IsShenZhen()) m_dwMarket = TRV_MARKET_SZSE;
  if (IsShangHai()) m_dwMarket = TRV_MARKET_SHSE;
}

// The container's entry is used only if both its type and its market are known; otherwise the code
// patterns decide. Either way only unknown fields are filled, so a market given by the caller
// survives. For 600000 with no market and no container entry, the prefix 600 yields typeshA and
// Shanghai. With no matching pattern both stay unknown.
void CStockInfo::ResolveTypeAndMarket() {
  CStockInfo known;
  if (AfxGetStockContainer().GetStockInfo(m_szCode, &known, nullptr) && known.m_type != 0 &&
      known.m_dwMarket != TRV_MARKET_WNKU) {
    if (m_type == 0) m_type = known.m_type;
    if (m_dwMarket == TRV_MARKET_WNKU) m_dwMarket = known.m_dwMarket;
    return;
  }
  if (m_szCode[0] == 0) return;
  LONG type = 0;
  DWORD market = TRV_MARKET_WNKU;
  for (const CodeRule& rule : kCodeRules) {
    if (Matches(rule, m_szCode)) {
      type = rule.type;
      market = rule.market;
      break;
    }
  }
  if (m_type == 0) m_type = type;
  if (m_dwMarket == TRV_MARKET_WNKU) m_dwMarket = market;
}

void CStockInfo::SetStockName(LPCWSTR name) { SetText(m_szName, name); }
void CStockInfo::SetStockNameEnu(LPCWSTR name) { SetText(m_szNameEnu, name); }
void CStockInfo::SetStockShortName(LPCWSTR name) { SetText(m_szShortName, name); }
void CStockInfo::SetStockDomain(LPCWSTR domain) { SetText(m_szDomain, domain); }
void CStockInfo::SetStockProvince(LPCWSTR province) { SetText(m_szProvince, province); }

// Derived from the name on first use and then kept, which is why the method is not const. The text
// stays until Clear or SetStockShortName replaces it.
LPCWSTR CStockInfo::GetStockShortName() {
  if (m_szShortName[0] == 0) {
    CTrvString name(m_szName);
    SetText(m_szShortName, AfxMakeSpellCode(name, 0));
  }
  return m_szShortName;
}

BOOL CStockInfo::IsShangHai() const { return m_dwMarket == TRV_MARKET_SHSE || (m_type & 0x10); }
BOOL CStockInfo::IsShenZhen() const { return m_dwMarket == TRV_MARKET_SZSE || (m_type & 0x20); }
BOOL CStockInfo::IsIndex() const { return m_type == typeshIndex || m_type == typeszIndex; }
BOOL CStockInfo::IsRight() const { return m_type == typeshRight || m_type == typeszRight; }

BOOL CStockInfo::IsBond() const {
  return m_type == typeshBond || m_type == typeszBond || NameStartsWith(m_szName, u"债券");
}

BOOL CStockInfo::IsBondIndex() const {
  return NameStartsWith(m_szName, u"国债指数") || NameStartsWith(m_szName, u"企债指数");
}

BOOL CStockInfo::IsFund() const { return NameStartsWith(m_szName, u"基金"); }

// Funds are recognised by their name, so the name must be set before this is asked.
int CStockInfo::DigitBit() const { return (IsFund() || IsRight() || m_type == typeshB) ? 3 : 2; }

BOOL CStockInfo::StatTechIndex(DWORD date) {
  if (m_kdata.GetSize() == 0) return FALSE;
  // 0xFFFFFFFF asks for the newest bar.
  const int i = date == 0xFFFFFFFF ? m_kdata.GetSize() - 1 : m_kdata.GetIndexByDate(date);
  // A day without a bar zeroes the fields, so the figures find no prices, whereas an empty series
  // returns above and leaves them as they were.
  if (i < 0) {
    m_datetech = 0;
    m_fLast = m_fOpen = m_fHigh = m_fLow = m_fClose = m_fVolume = m_fAmount = 0;
    m_dwExtra1 = m_dwExtra2 = 0;
    return FALSE;
  }
  const kdata_t& bar = m_kdata[i];
  // GetDiff, GetDiffPercent and GetScope compare their date with this one to decide whether the
  // plain fields can answer.
  m_datetech = bar.date;
  // The first bar has no predecessor, so its own open stands in for the previous close and the
  // day's change is measured from there.
  m_fLast = i > 0 ? m_kdata[i - 1].close : bar.open;
  m_fOpen = bar.open;
  m_fHigh = bar.high;
  m_fLow = bar.low;
  m_fClose = bar.close;
  m_fVolume = bar.volume;
  m_fAmount = bar.amount;
  m_dwExtra1 = bar.extra1;
  m_dwExtra2 = bar.extra2;
  return TRUE;
}

// Takes the newest record dated on or before date, which requires m_basedata in ascending order.
// With records dated 10, 20 and 30, a date of 25 selects 20; a date of 5 precedes them all and
// selects the last, 30.
BOOL CStockInfo::StatBaseIndex(DWORD date) {
  const int count = m_basedata.GetSize();
  if (count == 0) return FALSE;
  int used = count - 1;
  for (int i = count - 1; i >= 0; --i) {
    if (m_basedata[i].date <= date) {
      used = i;
      break;
    }
  }
  const basedata_t& record = m_basedata[used];
  SetText(m_szDomain, record.domain);
  SetText(m_szProvince, record.province);
  m_datebase = record.date;
  m_reporttype = record.reporttype;
  // A record without a usable rate leaves the current one standing, at first the default from
  // Clear.
  if (record.rate1 > 1e-6) m_fRate1 = record.rate1;
  if (record.rate2 > 1e-6) m_fRate2 = record.rate2;
  m_base = record.values;
  // The annual gains figures and beta come from the last record, whatever date was asked for.
  const basedata_t& latest = m_basedata[count - 1];
  m_fAnngainsAverage = latest.anngains_average;
  m_fAnngainsStddev = latest.anngains_stddev;
  m_fBeta = latest.beta;
  return TRUE;
}

// --- figures ----------------------------------------------------------------------------------

namespace {

// Accepts null, so a caller can ask whether a figure exists without receiving it.
BOOL Give(double* out, double value) {
  if (out != nullptr) *out = value;
  return TRUE;
}

}  // namespace

// Amount over volume is the raw average price; ScaledAverage receives the day's four prices along
// with it. Testing the volume first keeps the division from meeting 0.
BOOL CStockInfo::GetAverage(double* value) const {
  if (IsIndex() || m_fVolume <= kAbsent) return FALSE;
  return Give(value, trv::ScaledAverage(double{m_fAmount} / m_fVolume, m_fOpen, m_fHigh, m_fLow, m_fClose));
}

BOOL CStockInfo::GetDiff(double* value, DWORD date, int days) const {
  if (days != 1 || date != m_datetech) return m_kdata.GetDiff(value, date, days);
  if (m_fLast <= kAbsent || m_fClose < kAbsent) return FALSE;
  return Give(value, double{m_fClose} - m_fLast);
}

// Measured from the previous close: 10 followed by 10.5 gives 1050 / 10 - 100 = 5.
BOOL CStockInfo::GetDiffPercent(double* value, DWORD date, int days) const {
  if (days != 1 || date != m_datetech) return m_kdata.GetDiffPercent(value, date, days);
  if (m_fLast <= kAbsent || m_fClose < kAbsent) return FALSE;
  return Give(value, double{m_fClose} * 100 / m_fLast - 100);
}

// The day's spread relative to the previous close: high 10.8, low 10.2 and previous close 10 give
// 6.
BOOL CStockInfo::GetScope(double* value, DWORD date, int days) const {
  if (days != 1 || date != m_datetech) return m_kdata.GetScope(value, date, days);
  if (m_fLast <= kAbsent || m_fHigh <= kAbsent || m_fLow <= kAbsent) return FALSE;
  return Give(value, (double{m_fHigh} - m_fLow) * 100 / m_fLast);
}

BOOL CStockInfo::GetDiffPercentMin5(double* value) const { return m_minute.GetDiffPercentMin5(value); }

// The report factor scales the earnings of the reported period: with a factor of 2, earnings of
// 0.25 and a close of 10 give 20. Only earnings near 0 are refused, so a loss yields a negative
// ratio.
BOOL CStockInfo::GetPE(double* value) const {
  if (std::fabs(m_base.eps) <= kAbsent || m_fClose <= kAbsent) return FALSE;
  return Give(value, m_fClose / (CStock::GetReportFactor(m_reporttype) * m_base.eps));
}

// No report factor here, as net assets are a balance at a point in time and not earned over a
// period.
BOOL CStockInfo::GetPNetAsset(double* value) const {
  if (std::fabs(m_base.netasset_ps) <= kAbsent || m_fClose <= kAbsent) return FALSE;
  return Give(value, double{m_fClose} / m_base.netasset_ps);
}

// Main income belongs to the whole company, so the price is multiplied by all shares to set like
// against like.
BOOL CStockInfo::GetPMainIncome(double* value) const {
  if (std::fabs(m_base.main_income) <= kAbsent || m_fClose <= kAbsent) return FALSE;
  return Give(value, double{m_base.share_count_total} * m_fClose /
                         (CStock::GetReportFactor(m_reporttype) * m_base.main_income));
}

BOOL CStockInfo::GetRatioPCash(double* value) const {
  if (!IsABShare(m_type) || std::fabs(m_base.cash_ps) <= kAbsent || m_fClose <= kAbsent) return FALSE;
  return Give(value, m_fClose / (CStock::GetReportFactor(m_reporttype) * m_base.cash_ps));
}

// Picks the share count of the stock's own class. A count of 0 is still returned with TRUE, so a
// caller that divides by it must test it, as GetRatioChangeHand does.
BOOL CStockInfo::GetShareCurrency(double* value) const {
  if (m_type == typeshA || m_type == typeszA) return Give(value, m_base.share_count_a);
  if (m_type == typeshB || m_type == typeszB) return Give(value, m_base.share_count_b);
  return FALSE;
}

BOOL CStockInfo::GetRatioCurrency(double* value) const {
  double shares = 0;
  if (!IsABShare(m_type) || m_base.share_count_total <= kAbsent || !GetShareCurrency(&shares)) return FALSE;
  return Give(value, shares * 100 / m_base.share_count_total);
}

// Traded volume as a percentage of the shares of its class: 500 out of 20000 gives 2.5.
BOOL CStockInfo::GetRatioChangeHand(double* value, double volume) const {
  double shares = 0;
  if (!IsABShare(m_type) || !GetShareCurrency(&shares) || std::fabs(shares) < kAbsent) return FALSE;
  return Give(value, volume * 100 / shares);
}

BOOL CStockInfo::GetRatioChangeHand(double* value, DWORD date, int days) const {
  return GetRatioChangeHand(&m_kdata, value, date, days);
}

// A null series means the stock's own. Another series supplies only the volume; the share count
// still comes from this object.
BOOL CStockInfo::GetRatioChangeHand(const CKData* kdata, double* value, DWORD date, int days) const {
  double volume = 0;
  if (!(kdata != nullptr ? *kdata : m_kdata).GetVolumeSum(&volume, date, days)) return FALSE;
  return GetRatioChangeHand(value, volume);
}

BOOL CStockInfo::GetRatioVolume(double* value, DWORD date, int days) const {
  return m_kdata.GetRatioVolume(value, date, days);
}

BOOL CStockInfo::GetRS(double* value, DWORD date, int days) const { return m_kdata.GetRS(value, date, days); }

BOOL CStockInfo::GetSellBuyRatio(double* ratio, double* difference) const {
  double bids = 0;
  double asks = 0;
  for (int level = 0; level < 4; ++level) {
    bids += m_fBuyVolume[level];
    asks += m_fSellVolume[level];
  }
  // Runs from -100, all volume on the sell side, to 100, all on the buy side: bids of 300 against
  // asks of 100 give 60000 / 400 - 100 = 50. Empty queues count as balanced, giving 0 and still
  // TRUE.
  Give(ratio, bids + asks > kAbsent ? bids * 200 / (bids + asks) - 100 : 0);
  return Give(difference, bids - asks);
}

BOOL CStockInfo::GetMarketValue(double* value) const {
  if (!IsABShare(m_type) || m_fClose <= kAbsent || m_base.share_count_total <= kAbsent) return FALSE;
  // Widened to double before multiplying, since the product would lose digits in float.
  return Give(value, double{m_base.share_count_total} * m_fClose);
}

BOOL CStockInfo::GetMarketValueA(double* value) const {
  if ((m_type != typeshA && m_type != typeszA) || m_fClose <= kAbsent || m_base.share_count_a <= kAbsent) {
    return FALSE;
  }
  return Give(value, double{m_base.share_count_a} * m_fClose);
}

BOOL CStockInfo::GetMarketValueB(double* value) const {
  if ((m_type != typeshB && m_type != typeszB) || m_fClose <= kAbsent || m_base.share_count_b <= kAbsent) {
    return FALSE;
  }
  return Give(value, double{m_base.share_count_b} * m_fClose);
}

BOOL CStockInfo::GetXiapu(double* value) const {
  const double gains = m_fAnngainsAverage;
  const double deviation = m_fAnngainsStddev;
  // The marker is compared with a tolerance, as the values are floats. A deviation near 0 is
  // refused as well because it is the divisor below.
  if (std::fabs(gains - kUnset) <= kAbsent || std::fabs(deviation - kUnset) <= kAbsent ||
      std::fabs(deviation) <= kAbsent) {
    return FALSE;
  }
  // Gains of 15 with a deviation of 24 give 12 * 100 / 24 = 50; gains below 3 give a negative
  // result.
  return Give(value, (gains - 3) * 100 / deviation);
}
