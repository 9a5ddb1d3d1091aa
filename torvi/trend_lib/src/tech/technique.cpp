/*
 * Supplies what the indicators share: a cache of up to five output lines per bar, range scans, and
 * signal rules built on crosses, trends, zones and divergences. A derived class provides Calculate
 * for its number of outputs; the rules here call it for a bar and the bar before. Values go into
 * the cache by bar, with a flag byte telling which lines are held. Some rules read those arrays
 * directly and need them filled beforehand, usually by a range scan. The cache belongs to one
 * series and one set of parameters, so Clear must run when either changes.
 */
#include "trend_lib/tech/technique.h"

#include <cstdlib>

#include "tech/tech_framework.h"

void CTechDayArray::Assign(std::initializer_list<DWORD> days) {
  SetSize(0);
  for (DWORD d : days) Add(d);
}

namespace {

// +1 when the short line S and the long line L rise with S above L and the gap widening, -1
// for the mirror image, else 0.
int TrendOf(double sPrev, double sNow, double lPrev, double lNow) {
  // An unchanged line or gap still counts. S going from 10 to 11 over L from 9 to 9.5 widens the
  // gap from 1 to 1.5 and gives 1.
  if (sNow >= sPrev && lPrev <= lNow && sNow > lNow && sNow - lNow >= sPrev - lPrev) return 1;
  if (sNow <= sPrev && lPrev >= lNow && sNow < lNow && sNow - lNow <= sPrev - lPrev) return -1;
  return 0;
}

void SetCode(UINT* pnCode, UINT code) {
  if (pnCode != nullptr) *pnCode = code;
}

}  // namespace

CTechnique::CTechnique() : CTechnique(nullptr) {}

CTechnique::CTechnique(CKData* pKData)
    : m_pKData(pKData),
      m_pdCache{},
      m_pbHasCache(nullptr),
      m_nLength(0),
      m_nIndexStart(-1),
      m_nDotCount(0),
      m_nAxisLine(3),
      m_nLastIntensity(0),
      m_nLastIntensityCode(None),
      m_nParametersChecked(0) {}

// The copy shares the series pointer but starts with an empty cache, so two objects do not free
// the same arrays.
CTechnique::CTechnique(const CTechnique& src) : CTechnique(src.m_pKData) {
  m_nDotCount = src.m_nDotCount;
  m_nAxisLine = src.m_nAxisLine;
}

// The target's own cache is freed and not replaced by the source's; it fills again as bars are
// computed. m_nParametersChecked is left alone, as it tells of checks in progress on this object.
CTechnique& CTechnique::operator=(const CTechnique& src) {
  if (this == &src) return *this;
  FreeCache();
  m_nLength = 0;
  m_nIndexStart = -1;
  m_pKData = src.m_pKData;
  m_nDotCount = src.m_nDotCount;
  m_nAxisLine = src.m_nAxisLine;
  ClearLastIntensity();
  return *this;
}

CTechnique::~CTechnique() { CTechnique::Clear(); }

// The series is not owned: nothing here frees it. Cached values and the remembered intensity
// belong to the former series, so they are dropped.
void CTechnique::SetKData(CKData* pKData) {
  m_pKData = pKData;
  Clear();
}

// Setting the length to 0 makes the next WriteCache size the cache from the series as it is then.
void CTechnique::Clear() {
  FreeCache();
  m_nLength = 0;
  m_nIndexStart = -1;
  m_nLastIntensity = 0;
  m_nLastIntensityCode = None;
}

void CTechnique::ClearLastIntensity() {
  m_nLastIntensity = 0;
  m_nLastIntensityCode = None;
}

// Leaves m_nLength and m_nIndexStart as they are, so callers must reset both. The arrays come from
// calloc and have to go back through free.
void CTechnique::FreeCache() {
  for (int k = 0; k < 5; ++k) {
    std::free(m_pdCache[k]);
    m_pdCache[k] = nullptr;
  }
  std::free(m_pbHasCache);
  m_pbHasCache = nullptr;
}

// Zeroed by calloc: a long series takes fresh pages that are zero already, with no pass of
// their own.
BOOL CTechnique::AllocCache(int k) {
  // One flag byte per bar serves all five lines, so it is allocated along with whichever line is
  // written first. m_nLength must be set already.
  if (m_pbHasCache == nullptr) {
    m_pbHasCache = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(m_nLength), 1));
    if (m_pbHasCache == nullptr) return FALSE;
  }
  if (m_pdCache[k] != nullptr) return TRUE;
  m_pdCache[k] = static_cast<double*>(std::calloc(static_cast<std::size_t>(m_nLength), sizeof(double)));
  return m_pdCache[k] != nullptr;
}

// Fills the cache as a side effect of GetMinMaxInfo, whose range is not wanted here. An nEnd of -1
// stands for the last bar; with an empty series it stays -1, lies below nStart and gives FALSE.
BOOL CTechnique::PrepareCache(int nStart, int nEnd, BOOL bForce) {
  if (m_pKData == nullptr) return FALSE;
  if (nEnd == -1) nEnd = m_pKData->GetSize() - 1;
  if (nStart < 0 || nStart > nEnd || nEnd >= m_pKData->GetSize()) return FALSE;
  if (bForce) Clear();
  return GetMinMaxInfo(nStart, nEnd, nullptr, nullptr);
}

void CTechnique::SetDefaultParameters() {}

BOOL CTechnique::IsValidParameters() { return FALSE; }

int CTechnique::GetSignal(int /*nIndex*/, UINT* pnCode) {
  SetCode(pnCode, None);
  return 0;
}

int CTechnique::SignalAt(int /*nIndex*/, UINT* pnCode) { return Signal(pnCode, None, 0); }

// Returns a fresh signal as it is, or else the last one faded by a step towards 1 or -1, where it
// stays. After a signal of 10, calls without a new one give 9, 8 and so on. The fading counts
// calls and not bars, so bars should be asked for in order, one call each.
int CTechnique::GetIntensity(int nIndex, UINT* pnCode, BOOL bTraceBack) {
  UINT code = None;
  const int signal = GetSignal(nIndex, &code);
  if (signal != 0) {
    m_nLastIntensity = signal;
    m_nLastIntensityCode = code;
    return Signal(pnCode, code, signal);
  }
  if (m_nLastIntensity > 1) {
    --m_nLastIntensity;
  } else if (m_nLastIntensity < -1) {
    ++m_nLastIntensity;
  }
  // Nothing is remembered yet, for instance after Clear, so the last signal is looked for in
  // earlier bars.
  if (bTraceBack && m_nLastIntensity == 0) {
    m_nLastIntensity = GetIntensityTraceback(nIndex, &m_nLastIntensityCode);
  }
  return Signal(pnCode, m_nLastIntensityCode, m_nLastIntensity);
}

// Walks back to the nearest bar with a signal and fades it by one for each bar since then,
// stopping at 1 or -1. A signal of 5 at bar 97 is 2 at bar 100. Without a signal back to bar 0 the
// result is 0.
int CTechnique::GetIntensityTraceback(int nIndex, UINT* pnCode) {
  SetCode(pnCode, None);
  UINT code = None;
  int signal = 0;
  int bar = nIndex;
  for (; bar >= 0; --bar) {
    code = None;
    signal = GetSignal(bar, &code);
    if (signal != 0) break;
  }
  if (bar < 0) return 0;
  for (int i = bar + 1; i <= nIndex && (signal > 1 || signal < -1); ++i) signal += signal > 1 ? -1 : 1;
  return Signal(pnCode, code, signal);
}

BOOL CTechnique::GetMinMaxInfo(int, int, double*, double*) { return FALSE; }

// These defaults let the shared rules call an overload that a technique does not provide: the bar
// then simply does not compute. The one with two ints takes the bar and then a day count.
BOOL CTechnique::Calculate(double*, double*, double*, double*, double*, int, BOOL) { return FALSE; }
BOOL CTechnique::Calculate(double*, double*, double*, double*, int, BOOL) { return FALSE; }
BOOL CTechnique::Calculate(double*, double*, double*, int, BOOL) { return FALSE; }
BOOL CTechnique::Calculate(double*, double*, int, BOOL) { return FALSE; }
BOOL CTechnique::Calculate(double*, int, BOOL) { return FALSE; }
BOOL CTechnique::Calculate(double*, int, int, BOOL) { return FALSE; }

// Averages the latest nMADays values that compute, going back from nIndex and passing over bars
// that do not. For 3 days and the values 4, 5 and 6 the average is 5. Running out of bars before
// the count is reached gives FALSE.
BOOL CTechnique::CalculateMA(double* pValue, double* pMA, int nIndex, BOOL /*bIncremental*/, int nMADays) {
  if (!PrepareIndex(nIndex) || nMADays <= 0 || nIndex + 1 < nMADays) return FALSE;
  double value = 0;
  double ma = 0;
  // Both lines are asked for together, through locals, because the one-value Calculate may have
  // cached the value without its average. It also lets a caller pass null for either output.
  if (LoadFromCache(nIndex, &value, &ma)) {
    if (pValue != nullptr) *pValue = value;
    if (pMA != nullptr) *pMA = ma;
    return TRUE;
  }
  // Many bars follow, and PrepareIndex leaves out its parameter check while m_nParametersChecked
  // is not 0.
  const TechParametersChecked checked(*this);
  double sum = 0;
  int count = 0;
  for (int i = nIndex; i >= 0; --i) {
    double v = 0;
    if (!Calculate(&v, i, FALSE)) continue;
    if (i == nIndex) value = v;
    sum += v;
    if (++count < nMADays) continue;
    ma = sum / nMADays;
    if (pValue != nullptr) *pValue = value;
    if (pMA != nullptr) *pMA = ma;
    StoreToCache(nIndex, &value, &ma);
    return TRUE;
  }
  return FALSE;
}

// An empty list is invalid too, and a day count has to lie between 1 and kMaxDays.
bool CTechnique::IsValidDays(const CTrvDWordArray& adwDays) {
  if (adwDays.GetSize() == 0) return false;
  for (int i = 0; i < adwDays.GetSize(); ++i) {
    if (adwDays[i] < 1 || adwDays[i] > static_cast<DWORD>(kMaxDays)) return false;
  }
  return true;
}

void CTechnique::MakeParametersValid() {
  if (!IsValidParameters()) SetDefaultParameters();
}

// The common entry test: a series must be set and hold the bar. Invalid parameters are replaced by
// the defaults and do not make it fail, so callers should read parameters after this call.
BOOL CTechnique::PrepareIndex(int nIndex) {
  if (m_pKData == nullptr || nIndex < 0 || nIndex >= m_pKData->GetSize()) return FALSE;
  if (m_nParametersChecked == 0) MakeParametersValid();
  return TRUE;
}

BOOL CTechnique::HasCacheSlot(int nIndex) const {
  const int slot = nIndex - m_nIndexStart;
  return m_nLength > 0 && slot >= 0 && slot < m_nLength;
}

// Delivers all requested lines or none, so on FALSE the caller's outputs are untouched. Asking for
// the first and third line makes the mask 5: a flag byte of 3 is refused, one of 7 is enough.
BOOL CTechnique::LoadFromCache(int nIndex, double* p1, double* p2, double* p3, double* p4, double* p5) {
  const int slot = nIndex - m_nIndexStart;
  if (m_nLength <= 0 || slot < 0 || slot >= m_nLength || m_pbHasCache == nullptr) return FALSE;
  double* const outputs[5] = {p1, p2, p3, p4, p5};
  unsigned requested = 0;
  for (int k = 0; k < 5; ++k) {
    if (outputs[k] != nullptr) requested |= 1u << k;
  }
  // Asked for nothing, the cache cannot tell whether the bar computes.
  if (requested == 0 || (m_pbHasCache[slot] & requested) != requested) return FALSE;
  for (int k = 0; k < 5; ++k) {
    if (outputs[k] != nullptr) *outputs[k] = m_pdCache[k][slot];
  }
  return TRUE;
}

BOOL CTechnique::StoreToCache(int nIndex, double* p1, double* p2, double* p3, double* p4, double* p5) {
  if (!PrepareIndex(nIndex)) return FALSE;
  double* const values[5] = {p1, p2, p3, p4, p5};
  return WriteCache(nIndex, values);
}

// Returns -1 when the bar cannot be used, 1 when the cache has delivered the outputs, and 0 when
// they have yet to be computed. Five entries of out are read, so those from count on must already
// be null or valid pointers.
int CTechnique::BeginCalculate(int nIndex, double* const* outputs, int count, double** out) {
  if (!PrepareIndex(nIndex)) return -1;
  for (int k = 0; k < count; ++k) out[k] = outputs[k];
  return LoadFromCache(nIndex, out[0], out[1], out[2], out[3], out[4]) ? 1 : 0;
}

// ppValues must have five entries, with null for a line that is not to be stored. The cache gets
// its size at the first write, from the series as it is then. m_pKData must be set.
BOOL CTechnique::WriteCache(int nIndex, double* const* ppValues) {
  if (m_nLength <= 0) {
    m_nLength = m_pKData->GetSize();
    m_nIndexStart = 0;
  }
  // A series that has grown since the cache was sized is computed beyond it, not cached.
  const int slot = nIndex - m_nIndexStart;
  if (slot < 0 || slot >= m_nLength) return FALSE;
  for (int k = 0; k < 5; ++k) {
    if (ppValues[k] == nullptr) continue;
    if (m_pdCache[k] == nullptr && !AllocCache(k)) return FALSE;
    // The value goes in before its flag, and flags are set line by line. If a later line cannot be
    // allocated, those already written remain valid.
    m_pdCache[k][slot] = *ppValues[k];
    m_pbHasCache[slot] |= static_cast<unsigned char>(1u << k);
  }
  return TRUE;
}

// Places two gates inside the range of the last nMinMaxDays bars: for a range of 10 to 60 and
// gates 0.3 and 0.7 they are 25 and 45. With 26 and 120 days the first bar accepted is 146. pnCode
// is reset even on failure.
BOOL CTechnique::IntensityPrepare(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double* pdLow,
                                  double* pdHigh, double dGateLow, double dGateHigh) {
  SetCode(pnCode, None);
  if (nIndex < nMaxDays + nMinMaxDays || nIndex - nMinMaxDays + 1 < 0) return FALSE;
  double dMin = 0;
  double dMax = 0;
  if (!GetMinMaxInfo(nIndex - nMinMaxDays + 1, nIndex, &dMin, &dMax)) return FALSE;
  if (pdLow != nullptr) *pdLow = dMin + (dMax - dMin) * dGateLow;
  if (pdHigh != nullptr) *pdHigh = dMin + (dMax - dMin) * dGateHigh;
  return TRUE;
}

// The same gates over the price range of the series and not the technique's own lines. The float
// ends are widened to double before the subtraction.
BOOL CTechnique::IntensityPreparePrice(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double* pdLow,
                                       double* pdHigh, double dGateLow, double dGateHigh) {
  SetCode(pnCode, None);
  if (m_pKData == nullptr || nIndex < nMaxDays + nMinMaxDays || nIndex - nMinMaxDays + 1 < 0) return FALSE;
  float fMin = 0;
  float fMax = 0;
  if (!m_pKData->GetMinMaxInfo(nIndex - nMinMaxDays + 1, nIndex, &fMin, &fMax)) return FALSE;
  if (pdLow != nullptr) *pdLow = fMin + (double{fMax} - fMin) * dGateLow;
  if (pdHigh != nullptr) *pdHigh = fMin + (double{fMax} - fMin) * dGateHigh;
  return TRUE;
}

// The pointers are whole cache arrays, indexed by slot. The bar must reach or pass the extreme of
// the nDays - 1 bars before it, and that earlier extreme must lie 5 to 30 bars back: for bar 200,
// between 170 and 195. With two arrays both must pass. Flags are not looked at, so the window has
// to be filled beforehand; an unwritten slot would count as 0.
BOOL CTechnique::IsNewValue(int nIndex, BOOL bTop, int nDays, double* pdValue1, double* pdValue2) {
  if (nDays <= 2 || (pdValue1 == nullptr && pdValue2 == nullptr) || !HasCacheSlot(nIndex)) return FALSE;
  const int slot = nIndex - m_nIndexStart;
  if (slot < nDays - 1) return FALSE;
  for (const double* values : {pdValue1, pdValue2}) {
    if (values == nullptr) continue;
    const double now = values[slot];
    int extreme = -1;
    for (int j = slot - 1; j >= slot - nDays + 1; --j) {
      const double v = values[j];
      if (bTop ? v > now : v < now) return FALSE;
      // Of equal extremes the most recent counts: only a strictly further one replaces it.
      if (extreme < 0 || (bTop ? v > values[extreme] : v < values[extreme])) extreme = j;
    }
    const int bar = extreme + m_nIndexStart;
    if (bar < nIndex - 30 || bar > nIndex - 5) return FALSE;
  }
  return TRUE;
}

// The series is at a 115-bar low that the given lines do not confirm. The lines must be in the
// cache before the call: IsNewValue also answers FALSE without a slot for the bar, and that would
// count as a divergence here.
BOOL CTechnique::IsDeviateOnBottom(int nIndex, double* pdValue1, double* pdValue2) {
  if (!PrepareIndex(nIndex)) return FALSE;
  return m_pKData->IsNewValue(nIndex, FALSE, 115) && !IsNewValue(nIndex, FALSE, 115, pdValue1, pdValue2);
}

BOOL CTechnique::IsDeviateOnTop(int nIndex, double* pdValue1, double* pdValue2) {
  if (!PrepareIndex(nIndex)) return FALSE;
  return m_pKData->IsNewValue(nIndex, TRUE, 115) && !IsNewValue(nIndex, TRUE, 115, pdValue1, pdValue2);
}

// The first line was at or below the second, is now strictly above it, and neither has fallen: 1
// to 3 against 2 to 2.5 is a golden fork. The bar before must have a slot as well, hence i of at
// least 1.
BOOL CTechnique::IsGoldenFork(int nIndex, double* pdValue1, double* pdValue2) {
  const int i = nIndex - m_nIndexStart;
  if (pdValue1 == nullptr || pdValue2 == nullptr || m_nLength <= 0 || i < 1 || i >= m_nLength) return FALSE;
  const double* a = pdValue1;
  const double* b = pdValue2;
  return b[i - 1] >= a[i - 1] && a[i] > b[i] && a[i] >= a[i - 1] && b[i] >= b[i - 1];
}

// The mirror image: the first line drops strictly below the second, and neither has risen.
BOOL CTechnique::IsDeadFork(int nIndex, double* pdValue1, double* pdValue2) {
  const int i = nIndex - m_nIndexStart;
  if (pdValue1 == nullptr || pdValue2 == nullptr || m_nLength <= 0 || i < 1 || i >= m_nLength) return FALSE;
  const double* a = pdValue1;
  const double* b = pdValue2;
  return a[i - 1] >= b[i - 1] && b[i] > a[i] && a[i - 1] >= a[i] && b[i - 1] >= b[i];
}

// Tests neighbouring day counts in turn, taking the smaller of the two as the short line. With 5,
// 10 and 20 days, a golden cross of 5 over 10 still needs the 20-day line not to fall; a cross of
// 10 over 20 stands alone, as no line comes after it. An unconfirmed cross passes on to the next
// pair. A line that does not compute ends the search with 0.
int CTechnique::GetForkSignal(int nIndex, CTrvDWordArray& adwDays, UINT nGolden, UINT nDead, UINT* pnCode) {
  SetCode(pnCode, None);
  if (nIndex < 1 || adwDays.GetSize() < 2) return 0;
  // The line of a day count at the bar and the bar before.
  const auto line = [&](int nDays, double* now, double* prev) {
    return Calculate(now, nIndex, nDays, FALSE) && Calculate(prev, nIndex - 1, nDays, FALSE);
  };
  for (int i = 1; i < adwDays.GetSize(); ++i) {
    const int s = static_cast<int>(std::min(adwDays[i - 1], adwDays[i]));
    const int l = static_cast<int>(std::max(adwDays[i - 1], adwDays[i]));
    double sNow = 0, sPrev = 0, lNow = 0, lPrev = 0;
    if (!line(s, &sNow, &sPrev) || !line(l, &lNow, &lPrev)) return 0;
    const bool golden = lPrev >= sPrev && sNow > lNow && sPrev <= sNow && lPrev <= lNow;
    const bool dead = lPrev <= sPrev && lNow > sNow && sNow <= sPrev && lNow <= lPrev;
    if (!golden && !dead) continue;
    if (i == adwDays.GetSize() - 1)
      return golden ? Signal(pnCode, GoldenCross, nGolden) : Signal(pnCode, DeadCross, nDead);
    // A cross of two lines counts once a longer line follows it.
    for (int j = i + 1; j < adwDays.GetSize(); ++j) {
      double now = 0, prev = 0;
      if (!line(static_cast<int>(adwDays[j]), &now, &prev)) return 0;
      if (golden && now >= prev) return Signal(pnCode, GoldenCross, nGolden);
      if (dead && prev >= now) return Signal(pnCode, DeadCross, nDead);
    }
  }
  return 0;
}

// The same test as IsGoldenFork and IsDeadFork, on two outputs computed for both bars, so it does
// not depend on a filled cache.
int CTechnique::GetForkSignal(int nIndex, UINT nGolden, UINT nDead, UINT* pnCode) {
  SetCode(pnCode, None);
  double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  if (nIndex <= 0 || !Calculate(&a1, &a2, nIndex - 1, FALSE) || !Calculate(&b1, &b2, nIndex, FALSE)) return 0;
  if (a2 >= a1 && b1 > b2 && b1 >= a1 && b2 >= a2) return Signal(pnCode, GoldenCross, nGolden);
  if (a1 >= a2 && b2 > b1 && a1 >= b1 && a2 >= b2) return Signal(pnCode, DeadCross, nDead);
  return 0;
}

int CTechnique::GetForkSignal(int nIndex, double* pdValue1, double* pdValue2, UINT nGolden, UINT nDead, UINT* pnCode) {
  SetCode(pnCode, None);
  if (IsGoldenFork(nIndex, pdValue1, pdValue2)) return Signal(pnCode, GoldenCross, nGolden);
  if (IsDeadFork(nIndex, pdValue1, pdValue2)) return Signal(pnCode, DeadCross, nDead);
  return 0;
}

// Gives a signal when TrendOf finds the same direction in each neighbouring pair of day counts.
// One pair without a trend, or one that does not compute, is enough for 0.
int CTechnique::GetTrendIntensity(int nIndex, CTrvDWordArray& adwDays, UINT nLong, UINT nShort, UINT* pnCode) {
  SetCode(pnCode, None);
  if (nIndex <= 0 || adwDays.GetSize() < 2) return 0;
  int trend = 0;
  for (int i = 1; i < adwDays.GetSize(); ++i) {
    const int s = static_cast<int>(std::min(adwDays[i - 1], adwDays[i]));
    const int l = static_cast<int>(std::max(adwDays[i - 1], adwDays[i]));
    double sNow = 0, sPrev = 0, lNow = 0, lPrev = 0;
    if (!Calculate(&sNow, nIndex, s, FALSE) || !Calculate(&sPrev, nIndex - 1, s, FALSE) ||
        !Calculate(&lNow, nIndex, l, FALSE) || !Calculate(&lPrev, nIndex - 1, l, FALSE)) {
      return 0;
    }
    const int pair = TrendOf(sPrev, sNow, lPrev, lNow);
    // Every pair must agree with the pairs before it.
    if (pair == 0 || pair * trend < 0) {
      SetCode(pnCode, None);
      return 0;
    }
    trend = pair;
  }
  return trend > 0 ? Signal(pnCode, BullTrend, nLong) : Signal(pnCode, BearTrend, nShort);
}

// Judges a single line by its last step; an unchanged value gives no signal.
int CTechnique::GetTrendIntensity1(int nIndex, UINT nLong, UINT nShort, UINT* pnCode) {
  SetCode(pnCode, None);
  double prev = 0, now = 0;
  if (nIndex <= 0 || !Calculate(&prev, nIndex - 1, FALSE) || !Calculate(&now, nIndex, FALSE)) return 0;
  if (now > prev) return Signal(pnCode, BullTrend, nLong);
  if (now < prev) return Signal(pnCode, BearTrend, nShort);
  return 0;
}

int CTechnique::GetTrendIntensity2(int nIndex, UINT nLong, UINT nShort, UINT* pnCode) {
  SetCode(pnCode, None);
  double sPrev = 0, lPrev = 0, sNow = 0, lNow = 0;
  if (nIndex <= 0 || !Calculate(&sPrev, &lPrev, nIndex - 1, FALSE) || !Calculate(&sNow, &lNow, nIndex, FALSE)) {
    return 0;
  }
  const int trend = TrendOf(sPrev, sNow, lPrev, lNow);
  if (trend > 0) return Signal(pnCode, BullTrend, nLong);
  if (trend < 0) return Signal(pnCode, BearTrend, nShort);
  return 0;
}

// Reads two cache arrays by slot, so the bar and the one before it must have been stored. Their
// flags are not tested.
int CTechnique::GetTrendIntensity(int nIndex, double* pdValue1, double* pdValue2, UINT nLong, UINT nShort,
                                  UINT* pnCode) {
  SetCode(pnCode, None);
  const int i = nIndex - m_nIndexStart;
  if (pdValue1 == nullptr || pdValue2 == nullptr || m_nLength <= 0 || i < 1 || i >= m_nLength) return 0;
  const int trend = TrendOf(pdValue1[i - 1], pdValue1[i], pdValue2[i - 1], pdValue2[i]);
  if (trend > 0) return Signal(pnCode, BullTrend, nLong);
  if (trend < 0) return Signal(pnCode, BearTrend, nShort);
  return 0;
}

BOOL CTechnique::GetOutputsMinMax(int nOutputs, int nStart, int nEnd, double* pdMin, double* pdMax) {
  return TechMinMax(nOutputs, nStart, nEnd, pdMin, pdMax, this);
}

// The code is reset inside IntensityPrepare, which runs first, so it is None when either part
// fails.
BOOL CTechnique::PrepareGates(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double dGateLow,
                              double dGateHigh, double* pdLow, double* pdHigh, double* pdValue) {
  return IntensityPrepare(nIndex, pnCode, nMaxDays, nMinMaxDays, pdLow, pdHigh, dGateLow, dGateHigh) &&
         Calculate(pdValue, nIndex, FALSE);
}

// A cross counts when it happens in the outer part of the 120-bar range: a golden one with the
// value below the low gate, a dead one with it above the high gate. The technique needs both the
// one-value Calculate for the range and value and the two-value one for the cross.
int CTechnique::GetGatedCrossSignal(int nIndex, UINT* pnCode, int nMaxDays, double dGateLow, double dGateHigh,
                                    int nGolden, int nDead) {
  double low = 0, high = 0, value = 0;
  if (!PrepareGates(nIndex, pnCode, nMaxDays, 120, dGateLow, dGateHigh, &low, &high, &value)) return 0;
  // A negative intensity travels through UINT: -10 becomes 4294967286 and is -10 again as an int,
  // so it compares equal to nDead below. GetForkSignal has also set a code by now, even for a
  // cross that the gates then reject with 0.
  const int fork = GetForkSignal(nIndex, static_cast<UINT>(nGolden), static_cast<UINT>(nDead), pnCode);
  if (low > value && fork == nGolden) return Signal(pnCode, GoldenCross, nGolden);
  if (value > high && fork == nDead) return Signal(pnCode, DeadCross, nDead);
  return 0;
}

// Unlike GetGatedCrossSignal it needs no cross: the value's place against the gates decides, and a
// value exactly on a gate gives 0.
int CTechnique::GetZoneSignal(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double dGateLow,
                              double dGateHigh, int nLow, UINT nLowCode, int nHigh, UINT nHighCode) {
  double low = 0, high = 0, value = 0;
  if (!PrepareGates(nIndex, pnCode, nMaxDays, nMinMaxDays, dGateLow, dGateHigh, &low, &high, &value)) return 0;
  if (value < low) return Signal(pnCode, nLowCode, nLow);
  if (value > high) return Signal(pnCode, nHighCode, nHigh);
  return 0;
}

// The bottom is tested first. Both tests read the arrays over 115 bars, so these must be filled
// for that window.
int CTechnique::GetDivergenceSignal(int nIndex, UINT* pnCode, double* pdValue1, double* pdValue2, int nBottom,
                                    int nTop) {
  SetCode(pnCode, None);
  if (IsDeviateOnBottom(nIndex, pdValue1, pdValue2)) return Signal(pnCode, BottomDivergence, nBottom);
  if (IsDeviateOnTop(nIndex, pdValue1, pdValue2)) return Signal(pnCode, TopDivergence, nTop);
  return 0;
}

// The levels are fixed numbers and not shares of a recent range, so a bar can signal as soon as it
// computes. A value equal to a level gives no signal.
int CTechnique::GetLevelSignal(int nIndex, UINT* pnCode, double dLow, int nLow, UINT nLowCode, double dHigh, int nHigh,
                               UINT nHighCode) {
  double value = 0;
  if (!Calculate(&value, nIndex, FALSE)) return Signal(pnCode, None, 0);
  if (value < dLow) return Signal(pnCode, nLowCode, nLow);
  if (value > dHigh) return Signal(pnCode, nHighCode, nHigh);
  return Signal(pnCode, None, 0);
}

// Stricter than GetGatedCrossSignal: value and average must both lie beyond the gate. The fork
// tests read the cache at the bar and the bar before, and the 120-bar range asked for just above
// covers both.
int CTechnique::GetZoneForkSignal(int nIndex, UINT* pnCode, int nMaxDays, double dGateLow, double dGateHigh,
                                  int nGolden, int nDead) {
  double low = 0, high = 0, value = 0, ma = 0;
  if (!IntensityPrepare(nIndex, pnCode, nMaxDays, 120, &low, &high, dGateLow, dGateHigh) ||
      !Calculate(&value, &ma, nIndex, FALSE)) {
    return 0;
  }
  if (low > value && low > ma && IsGoldenFork(nIndex, CacheOf(1), CacheOf(2))) {
    return Signal(pnCode, GoldenCross, nGolden);
  }
  if (value > high && ma > high && IsDeadFork(nIndex, CacheOf(1), CacheOf(2))) {
    return Signal(pnCode, DeadCross, nDead);
  }
  return 0;
}

namespace {

// Turns a count known at run time into the matching Calculate overload. A count outside 1 to 5
// computes nothing.
BOOL CalculateOutputs(CTechnique& tech, int nOutputs, double* v, int nIndex, BOOL bIncremental) {
  switch (nOutputs) {
    case 1:
      return tech.Calculate(v, nIndex, bIncremental);
    case 2:
      return tech.Calculate(v, v + 1, nIndex, bIncremental);
    case 3:
      return tech.Calculate(v, v + 1, v + 2, nIndex, bIncremental);
    case 4:
      return tech.Calculate(v, v + 1, v + 2, v + 3, nIndex, bIncremental);
    case 5:
      return tech.Calculate(v, v + 1, v + 2, v + 3, v + 4, nIndex, bIncremental);
    default:
      return FALSE;
  }
}

}  // namespace

// Runs the technique over the range and collects the extremes of its outputs. Bars that do not
// compute, such as those too early for the day counts, are passed over.
BOOL TechMinMax(int nOutputs, int nStart, int nEnd, double* pdMin, double* pdMax, CTechnique* pTech) {
  if (nStart < 0 || nEnd < 0 || nStart > nEnd || pTech == nullptr) return FALSE;
  const TechParametersChecked checked(*pTech);
  double values[5] = {};
  bool computed = false;
  trv_tech::Extremes extremes;
  for (int i = nStart; i <= nEnd; ++i) {
    // The values array carries the outputs from bar to bar. Once a bar has computed, the next is
    // asked for incrementally and may continue from these values, so they must not be changed in
    // between.
    if (!CalculateOutputs(*pTech, nOutputs, values, i, computed)) continue;
    computed = true;
    for (int k = 0; k < nOutputs; ++k) extremes.Take(values[k]);
  }
  return extremes.Give(pdMin, pdMax);
}

BOOL TechMinMaxDays(int nStart, int nEnd, double* pdMin, double* pdMax, CTechnique* pTech, CTrvDWordArray& adwDays) {
  if (nStart < 0 || nEnd < 0 || nStart > nEnd || pTech == nullptr) return FALSE;
  const TechParametersChecked checked(*pTech);
  trv_tech::Extremes extremes;
  for (int d = 0; d < adwDays.GetSize(); ++d) {
    // Starts anew for each day count: the line of one count must not continue from the last value
    // of another.
    double value = 0;
    bool computed = false;
    for (int i = nStart; i <= nEnd; ++i) {
      if (!pTech->Calculate(&value, i, static_cast<int>(adwDays[d]), computed)) continue;
      computed = true;
      extremes.Take(value);
    }
  }
  return extremes.Give(pdMin, pdMax);
}

// An empty list gives 0, so it adds no bars to a minimum index derived from it.
DWORD MaxDays(const CTrvDWordArray& adwDays) {
  DWORD most = 0;
  for (int i = 0; i < adwDays.GetSize(); ++i) most = std::max(most, adwDays[i]);
  return most;
}
