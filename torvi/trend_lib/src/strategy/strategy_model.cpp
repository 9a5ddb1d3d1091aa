/*
 * Holds the data a strategy is made of: fee rates, trading parameters, holdings, operation records
 * and the asset series, with their defaults, limits and archive order. COpParam supplies the time
 * steps and zones that drive a run. The containers keep the rules a book relies on: one holding
 * for a stock, proposals that replace each other by code, and assets sorted by time. Codes sit in
 * fields of 8 characters filled by AfxCopyStrategyCode, which makes them comparable.
 */
#include "trend_lib/strategy/strategy_model.h"

#include <cmath>
#include <cstring>

#include "strategy/strategy_rules.h"
#include "trend_lib/base/trv_archive.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/stock_info.h"
#include "win32/tchar.h"

namespace {

using trv_strategy::kTiny;
// Three years of 365 days: the default time zone ends now and begins that long before.
constexpr LONG kDefaultZoneSeconds = 94608000;

bool SameCode(const WCHAR (&a)[8], const WCHAR (&b)[8]) { return wcsncmp(a, b, 8) == 0; }

}  // namespace

// Takes at most 7 characters, so the field always ends with a zero. A null or longer code returns
// FALSE and leaves the field all zero, never a shortened code.
BOOL AfxCopyStrategyCode(WCHAR (&field)[8], LPCWSTR code) {
  std::memset(field, 0, sizeof field);
  if (!code) return FALSE;
  const size_t length = wcslen(code);
  if (length >= 8) return FALSE;
  std::memcpy(field, code, length * sizeof(WCHAR));
  return TRUE;
}

// CRateParam

CRateParam::CRateParam() { SetDefault(); }

BOOL CRateParam::IsValid() const {
  // The negated range also refuses a value that is not a number.
  for (double rate : {m_dShaa, m_dShab, m_dShafund, m_dSzna, m_dSznb, m_dSznfund})
    if (!(rate >= 0 && rate < 0.1)) return FALSE;
  return TRUE;
}

void CRateParam::SetDefault() {
  m_dShaa = 0.003;
  m_dShab = 0.003;
  m_dShafund = 0.001;
  m_dSzna = 0.003;
  m_dSznb = 0.003;
  m_dSznfund = 0.001;
}

void CRateParam::Serialize(CTrvArchive& ar) {
  // The order of this list is the order in the file, for both directions.
  double* rates[] = {&m_dShaa, &m_dShab, &m_dShafund, &m_dSzna, &m_dSznb, &m_dSznfund};
  for (double* rate : rates) {
    if (ar.IsStoring())
      ar << *rate;
    else
      ar >> *rate;
  }
}

// The fee as a fraction of the amount: 0.003 on 10000 is 30. An index is charged like an A share
// of its market, and a type that matches nothing costs 0.
double CRateParam::GetRate(const CStockInfo& info) const {
  const LONG type = info.GetType();
  if (type == CStockInfo::typeshIndex || type == CStockInfo::typeshA) return m_dShaa;
  if (type == CStockInfo::typeshB) return m_dShab;
  if (info.IsShangHai() && info.IsFund()) return m_dShafund;
  if (type == CStockInfo::typeszIndex || type == CStockInfo::typeszA) return m_dSzna;
  if (type == CStockInfo::typeszB) return m_dSznb;
  if (info.IsShenZhen() && info.IsFund()) return m_dSznfund;
  return 0;
}

// COpParam

COpParam::COpParam() { SetDefault(); }

COpParam::COpParam(const COpParam& src) { *this = src; }

COpParam& COpParam::operator=(const COpParam& src) {
  if (this == &src) return *this;
  m_nKType = src.m_nKType;
  m_nMaindataType = src.m_nMaindataType;
  m_nBuyLogic = src.m_nBuyLogic;
  m_nBuyLimit = src.m_nBuyLimit;
  m_dBuyMulti = src.m_dBuyMulti;
  m_nSellLogic = src.m_nSellLogic;
  m_nSellLimit = src.m_nSellLimit;
  m_dSellMulti = src.m_dSellMulti;
  m_atmBegin.Copy(src.m_atmBegin);
  m_atmEnd.Copy(src.m_atmEnd);
  m_nStartAmount = src.m_nStartAmount;
  m_nStoreDiv = src.m_nStoreDiv;
  m_bStopLosing = src.m_bStopLosing;
  m_bStopProfit = src.m_bStopProfit;
  m_dStopLosing = src.m_dStopLosing;
  m_dStopProfit = src.m_dStopProfit;
  m_bLongTrend = src.m_bLongTrend;
  m_bIndexTrend = src.m_bIndexTrend;
  m_nKTypeLong = src.m_nKTypeLong;
  m_nKTypeIndex = src.m_nKTypeIndex;
  return *this;
}

namespace {

// Relies on the types from day to month being numbered in one unbroken range.
bool KTypeValid(int kType) { return kType >= CKData::ktypeDay && kType <= CKData::ktypeMonth; }
// The lower bound is open and the upper one closed: 0.89 is refused and 1.11 accepted.
bool MultiValid(double multi) { return multi > 0.89 && multi <= 1.11; }
bool LimitValid(int limit) { return limit >= -15 && limit <= 15; }

}  // namespace

// Values that belong to a switch, such as the stops and the trend periods, are tested only while
// the switch is on.
BOOL COpParam::IsValid() const {
  if (!KTypeValid(m_nKType)) return FALSE;
  if (m_nMaindataType < 1 || m_nMaindataType > 3) return FALSE;
  if (m_nBuyLogic < 1 || m_nBuyLogic > 2 || !LimitValid(m_nBuyLimit) || !MultiValid(m_dBuyMulti)) return FALSE;
  if (m_nSellLogic < 1 || m_nSellLogic > 2 || !LimitValid(m_nSellLimit) || !MultiValid(m_dSellMulti)) return FALSE;
  if (m_atmBegin.GetSize() <= 0 || m_atmEnd.GetSize() != m_atmBegin.GetSize()) return FALSE;
  if (m_nStartAmount < 1000 || m_nStartAmount > 2000000000) return FALSE;
  if (m_nStoreDiv < 1 || m_nStoreDiv > 10) return FALSE;
  if (m_bStopLosing && !(m_dStopLosing > 0 && m_dStopLosing < 100)) return FALSE;
  if (m_bStopProfit && !(m_dStopProfit > 0)) return FALSE;
  if (m_bLongTrend && !KTypeValid(m_nKTypeLong)) return FALSE;
  if (m_bIndexTrend && !KTypeValid(m_nKTypeIndex)) return FALSE;
  return TRUE;
}

void COpParam::SetDefaultTimeZone() {
  const CTrvTime now = CTrvTime::GetTickCount();
  m_atmBegin.RemoveAll();
  m_atmEnd.RemoveAll();
  // The zone is fixed when it is made, so its end doesn't move on with the clock.
  m_atmBegin.Add(CTrvTime(now.GetTime() - kDefaultZoneSeconds));
  m_atmEnd.Add(now);
}

// By default all techniques must reach 10 to buy while one at -10 is enough to sell, and sales ask
// 2 percent less than the close.
void COpParam::SetDefault() {
  m_nKType = CKData::ktypeDay;
  m_nMaindataType = CKData::mdtypeClose;
  m_nBuyLogic = 1;
  m_nBuyLimit = 10;
  m_dBuyMulti = 1.0;
  m_nSellLogic = 2;
  m_nSellLimit = -10;
  m_dSellMulti = 0.98;
  SetDefaultTimeZone();
  m_nStartAmount = 1000000;
  m_nStoreDiv = 3;
  m_bStopLosing = 0;
  m_bStopProfit = 0;
  m_dStopLosing = 0.1;
  m_dStopProfit = 0.3;
  m_bLongTrend = 0;
  m_bIndexTrend = 0;
  m_nKTypeLong = CKData::ktypeWeek;
  m_nKTypeIndex = CKData::ktypeWeek;
}

// Replaces each value that IsValid would refuse and keeps the rest, using the same ranges; a
// change to one of the two must be made in the other. Values of a switch that is off stay as they
// are.
void COpParam::SetDefaultOfInvalidMember() {
  const COpParam defaults;
  if (!KTypeValid(m_nKType)) m_nKType = defaults.m_nKType;
  if (m_nMaindataType < 1 || m_nMaindataType > 3) m_nMaindataType = defaults.m_nMaindataType;
  if (m_nBuyLogic < 1 || m_nBuyLogic > 2) m_nBuyLogic = defaults.m_nBuyLogic;
  if (!LimitValid(m_nBuyLimit)) m_nBuyLimit = defaults.m_nBuyLimit;
  if (!MultiValid(m_dBuyMulti)) m_dBuyMulti = defaults.m_dBuyMulti;
  if (m_nSellLogic < 1 || m_nSellLogic > 2) m_nSellLogic = defaults.m_nSellLogic;
  if (!LimitValid(m_nSellLimit)) m_nSellLimit = defaults.m_nSellLimit;
  if (!MultiValid(m_dSellMulti)) m_dSellMulti = defaults.m_dSellMulti;
  // The begin and end times are replaced together, since they only make sense in pairs.
  if (m_atmBegin.GetSize() <= 0 || m_atmEnd.GetSize() <= 0 || m_atmBegin.GetSize() != m_atmEnd.GetSize())
    SetDefaultTimeZone();
  if (m_nStartAmount < 1000 || m_nStartAmount > 2000000000) m_nStartAmount = defaults.m_nStartAmount;
  if (m_nStoreDiv < 1 || m_nStoreDiv > 10) m_nStoreDiv = defaults.m_nStoreDiv;
  if (m_bStopLosing && !(m_dStopLosing > 0 && m_dStopLosing < 100)) m_dStopLosing = defaults.m_dStopLosing;
  if (m_bStopProfit && !(m_dStopProfit > 0)) m_dStopProfit = defaults.m_dStopProfit;
  if (m_bLongTrend && !KTypeValid(m_nKTypeLong)) m_nKTypeLong = defaults.m_nKTypeLong;
  if (m_bIndexTrend && !KTypeValid(m_nKTypeIndex)) m_nKTypeIndex = defaults.m_nKTypeIndex;
}

void COpParam::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nKType << m_nMaindataType << m_nBuyLogic << m_nBuyLimit << m_dBuyMulti << m_nSellLogic << m_nSellLimit
       << m_dSellMulti;
    m_atmBegin.Serialize(ar);
    m_atmEnd.Serialize(ar);
    ar << m_nStartAmount << m_nStoreDiv << m_bStopLosing << m_bStopProfit << m_dStopLosing << m_dStopProfit
       << m_bLongTrend << m_bIndexTrend << m_nKTypeLong << m_nKTypeIndex;
  } else {
    // Must read in exactly the order of the storing branch, as the file holds no field names.
    ar >> m_nKType >> m_nMaindataType >> m_nBuyLogic >> m_nBuyLimit >> m_dBuyMulti >> m_nSellLogic >> m_nSellLimit >>
        m_dSellMulti;
    m_atmBegin.Serialize(ar);
    m_atmEnd.Serialize(ar);
    ar >> m_nStartAmount >> m_nStoreDiv >> m_bStopLosing >> m_bStopProfit >> m_dStopLosing >> m_dStopProfit >>
        m_bLongTrend >> m_bIndexTrend >> m_nKTypeLong >> m_nKTypeIndex;
  }
}

BOOL COpParam::IsInTimeZones(CTrvTime t) const {
  // Only complete pairs of begin and end count, and both ends belong to the zone.
  const int n = m_atmBegin.GetSize() < m_atmEnd.GetSize() ? m_atmBegin.GetSize() : m_atmEnd.GetSize();
  for (int i = 0; i < n; ++i)
    if (m_atmBegin[i] <= t && t <= m_atmEnd[i]) return TRUE;
  return FALSE;
}

CTrvTime COpParam::GetBeginTime() const { return m_atmBegin.GetSize() > 0 ? m_atmBegin[0] : CTrvTime::GetTickCount(); }

// The end of the last zone in the list; nothing here sorts the zones, so their order matters to
// GetProgress.
CTrvTime COpParam::GetEndTime() const {
  return m_atmEnd.GetSize() > 0 ? m_atmEnd[m_atmEnd.GetSize() - 1] : CTrvTime::GetTickCount();
}

// The step is one period of m_nKType. When the result can't be turned back into a time, next is
// left unchanged.
BOOL COpParam::GetNextTradeTime(CTrvTime t, CTrvTime& next) const {
  const BOOL isDay = CKData::IsDayOrMin(m_nKType);
  const DWORD following = CTrvTime::GetStockTimeNext(t.ToStockTime(isDay), m_nKType);
  CTrvTime result;
  if (!result.FromStockTime(following, isDay)) return FALSE;
  next = result;
  return TRUE;
}

unsigned long COpParam::GetProgress(CTrvTime t, unsigned long range) const {
  if (!IsInTimeZones(t)) return 0;
  const double begin = GetBeginTime().GetTime();
  const double end = GetEndTime().GetTime();
  // Guards the division below against a zone without length.
  if (std::fabs(end - begin) <= kTiny) return 0;
  // The share of time gone by: with a zone from 1000 to 2000, a time of 1250 and a range of 10000
  // this gives 2500. Gaps between several zones count as time too.
  return static_cast<unsigned long>((t.GetTime() - begin) / (end - begin) * range);
}

// CStockOwnContainer

int CStockOwnContainer::Find(const CStockInfo& info) const {
  for (int i = 0; i < GetSize(); ++i)
    if (info.IsEqualTo(ElementAt(i).market, ElementAt(i).code)) return i;
  return -1;
}

// Adds to an existing holding or opens a new one; every FALSE leaves the container unchanged.
BOOL CStockOwnContainer::AddStock(const CStockInfo& info, unsigned long share, double price) {
  if (share == 0) return FALSE;
  const int i = Find(info);
  if (i >= 0) {
    stockown_t& own = ElementAt(i);
    // Summed in 64 bits to notice a total that would not fit the 32-bit field.
    const unsigned long long total = static_cast<unsigned long long>(own.share) + share;
    if (total > 0xFFFFFFFFull) return FALSE;
    // The buy price becomes the average by shares: 1000 at 10 and 500 at 13 give 11. A price of
    // 0.005 or less is taken as none and leaves the average alone. It is worked out before
    // own.share changes, as it needs the old count.
    if (price > 0.005 && total != 0)
      own.buyPrice = (own.share * own.buyPrice + share * price) / static_cast<double>(total);
    own.share = static_cast<DWORD>(total);
    return TRUE;
  }
  if (share > 0xFFFFFFFFul) return FALSE;
  stockown_t own{};
  if (!AfxCopyStrategyCode(own.code, info.GetStockCode()) || own.code[0] == 0) return FALSE;
  own.share = static_cast<DWORD>(share);
  own.buyPrice = price;
  own.market = info.GetMarket();
  const int before = GetSize();
  Add(own);
  // Compares the size, so that an Add that did not grow the container is reported as a failure.
  return GetSize() == before + 1;
}

// Selling more than is held is refused as a whole. The buy price of what remains doesn't change.
BOOL CStockOwnContainer::RemoveStock(const CStockInfo& info, unsigned long share) {
  const int i = Find(info);
  if (i < 0 || ElementAt(i).share < share) return FALSE;
  ElementAt(i).share -= static_cast<DWORD>(share);
  // An emptied holding is removed, because GetSize is used as the number of occupied slots.
  if (ElementAt(i).share == 0) RemoveAt(i);
  return TRUE;
}

// Can be called with a null out just to ask. An entry with 0 shares counts as not held, though out
// is filled.
BOOL CStockOwnContainer::HasThisStock(const CStockInfo& info, stockown_t* out) const {
  const int i = Find(info);
  if (i < 0) return FALSE;
  if (out) *out = ElementAt(i);
  return ElementAt(i).share != 0;
}

// COpRecordContainer

namespace {

// A record of the container's form, or FALSE when the code is empty or does not fit.
BOOL MakeRecord(oprecord_t& record, long type, CTrvTime time, LPCWSTR code, unsigned long share, double price,
                double fee) {
  record = oprecord_t{};
  if (!code || code[0] == 0 || share > 0xFFFFFFFFul) return FALSE;
  if (!AfxCopyStrategyCode(record.code, code)) return FALSE;
  record.type = static_cast<LONG>(type);
  record.time = time.GetTime();
  record.share = static_cast<DWORD>(share);
  record.price = price;
  record.fee = fee;
  // The market is left open in these records; OperateNextop compares them with the same constant.
  record.market = TRV_MARKET_WNKU;
  return TRUE;
}

}  // namespace

int COpRecordContainer::AddRecord(long type, CTrvTime time, LPCWSTR code, unsigned long share, double price,
                                  double fee) {
  oprecord_t record;
  if (!MakeRecord(record, type, time, code, share, price, fee)) return -1;
  return Add(record);
}

// Keeps one record for a code, whatever its type: a new sell takes the place of a pending buy.
// Returns the index, or -1 for a code or share count that doesn't fit.
int COpRecordContainer::AddRecordUniqueStock(long type, CTrvTime time, LPCWSTR code, unsigned long share, double price,
                                             double fee) {
  oprecord_t record;
  if (!MakeRecord(record, type, time, code, share, price, fee)) return -1;
  for (int i = 0; i < GetSize(); ++i) {
    oprecord_t& present = ElementAt(i);
    if (!SameCode(present.code, record.code)) continue;
    // A renewed proposal keeps its mark, so one the user has already viewed doesn't turn unseen.
    record.viewed = present.viewed;
    present = record;
    return i;
  }
  return Add(record);
}

int COpRecordContainer::GetBuyRecordCount() const {
  int count = 0;
  for (int i = 0; i < GetSize(); ++i)
    if (ElementAt(i).type == STRATEGY_OPTYPE_BUY) ++count;
  return count;
}

BOOL COpRecordContainer::HasBuyStock(LPCWSTR code) const {
  if (!code) return FALSE;
  size_t n = wcslen(code);
  if (n > 8) n = 8;
  for (int i = 0; i < GetSize(); ++i) {
    const oprecord_t& record = ElementAt(i);
    if (record.type == STRATEGY_OPTYPE_BUY && wcsncmp(record.code, code, n) == 0) return TRUE;
  }
  return FALSE;
}

// Pairs each buy with the first later sell of the same code and compares their prices after fees.
// Two buys ahead of one sell are both measured against it, and a buy not yet sold is left out.
BOOL COpRecordContainer::StatResults(int* count, int* wins, double* maxReturn, double* minReturn) const {
  int pairs = 0;
  int gains = 0;
  double most = 0;
  double least = 0;
  for (int i = 0; i < GetSize(); ++i) {
    const oprecord_t& buy = ElementAt(i);
    if (buy.type != STRATEGY_OPTYPE_BUY) continue;
    for (int j = i + 1; j < GetSize(); ++j) {
      const oprecord_t& sell = ElementAt(j);
      if (sell.type != STRATEGY_OPTYPE_SELL || !SameCode(buy.code, sell.code)) continue;
      if (buy.share != 0 && sell.share != 0) {
        // Fees are spread over the shares: 1000 bought at 10 with a fee of 30 cost 10.03 each;
        // sold at 11 with a fee of 33 they bring 10.967, a return of about 0.093.
        const double cost = buy.price + buy.fee / buy.share;
        if (cost > kTiny) {
          const double r = (sell.price - sell.fee / sell.share - cost) / cost;
          // The first pair sets both values, so that a list with nothing but losses reports a
          // negative maximum and not 0.
          if (pairs == 0 || r > most) most = r;
          if (pairs == 0 || r < least) least = r;
          ++pairs;
          if (r > 0) ++gains;
        }
      }
      // The search ends at the first matching sell even if the pair could not be counted.
      break;
    }
  }
  if (count) *count = pairs;
  if (wins) *wins = gains;
  if (maxReturn) *maxReturn = most;
  if (minReturn) *minReturn = least;
  return TRUE;
}

// CAssetSerialContainer

BOOL CAssetSerialContainer::SortInsert(const assetserial_t& entry) {
  // Searches from the end, where a run that moves forward in time finds its place at once. An
  // entry at a time already present is overwritten, so times stay unique and ascending.
  for (int i = GetSize() - 1; i >= 0; --i) {
    assetserial_t& present = ElementAt(i);
    if (present.time == entry.time) {
      present.asset = entry.asset;
      present.cash = entry.cash;
      return TRUE;
    }
    if (present.time < entry.time) {
      InsertAt(i + 1, entry);
      return TRUE;
    }
  }
  // Reached when the container is empty or the entry is earlier than all others.
  InsertAt(0, entry);
  return TRUE;
}

// Measures how much the returns against the first asset scatter, and that scatter relative to
// their mean. Assets of 100, 110 and 120 give returns of 0, 0.1 and 0.2, a deviation of about
// 0.082 and a ratio of about 0.82.
BOOL CAssetSerialContainer::GetStdDev(double* stdDev, double* ratio) const {
  const int n = GetSize();
  if (n <= 0) return FALSE;
  const double base = ElementAt(0).asset;
  if (base < kTiny) return FALSE;
  double sum = 0;
  double sum2 = 0;
  for (int i = 0; i < n; ++i) {
    const double r = (ElementAt(i).asset - base) / base;
    sum += r;
    sum2 += r * r;
  }
  const double mean = sum / n;
  // A mean return near zero or below gives no result, since the ratio divides by it.
  if (mean < kTiny) return FALSE;
  double v = sum2 / n - mean * mean;
  // Rounding can push the variance of nearly equal returns just below 0, where the root would not
  // be a number.
  if (v > 0) v = std::sqrt(v);
  if (stdDev) *stdDev = v;
  if (ratio) *ratio = v / mean;
  return TRUE;
}

// Texts

CTrvString AfxGetLogicString(int logic) {
  switch (logic) {
    case 1:
      return CTrvString(u"全部");
    case 2:
      return CTrvString(u"任意一个");
    default:
      return CTrvString();
  }
}

CTrvString AfxGetStoreDivString(int storeDiv) {
  static const char16_t* const kTexts[] = {u"全仓",       u"半仓",       u"三分之一仓", u"四分之一仓", u"五分之一仓",
                                           u"六分之一仓", u"七分之一仓", u"八分之一仓", u"九分之一仓", u"十分之一仓"};
  // The texts start at a divisor of 1, hence the shift by one; outside 1 to 10 the text is empty.
  if (storeDiv < 1 || storeDiv > 10) return CTrvString();
  return CTrvString(kTexts[storeDiv - 1]);
}

CTrvString AfxGetStrategyOpTypeString(long type) {
  // The order of the texts must follow the numbers of the operation types, which start at 1.
  static const char16_t* const kTexts[] = {u"买入", u"卖出", u"增加股票", u"减少股票", u"增加现金", u"减少现金"};
  if (type < 1 || type > 6) return CTrvString();
  return CTrvString(kTexts[type - 1]);
}
