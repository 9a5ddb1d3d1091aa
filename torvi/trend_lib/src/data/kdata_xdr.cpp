// The ex-rights adjustment of a K-line array: the plain bars are kept aside while an adjusted
// copy is current, so switching between the two adjusted forms always starts from them.
#include <cmath>

#include "data/price_rules.h"
#include "trend_lib/data/kdata.h"

using trv::kAbsent;

// Converts bars between plain and ex-rights adjusted prices by carrying a running factor along the
// array. ChangeCurFormat drives it: for an adjusted format it swaps the plain bars into m_original
// and rebuilds the current array from them in ConvertXDR, which multiplies the factor by GetRatio
// at each event it applies. Asking for the format already current returns before any work, so new
// events or limits have no effect then.
float CKData::GetRatio(float lastClose, const drdata_t& dr) {
  if (lastClose < kAbsent) return 1;
  float ratio = 1;
  if (dr.dividend > kAbsent) ratio = 1 - dr.dividend / lastClose;
  if (dr.bonus > kAbsent) ratio = static_cast<float>(ratio / (dr.bonus + 1.0));
  if (dr.rights > kAbsent) {
    // Rights of 0.5 at a price of 7 on a close of 10 give (3.5 + 10) / 1.5 = 9, a factor of 0.9.
    const float paid = static_cast<float>((double{dr.rights_price} * dr.rights + lastClose) / (dr.rights + 1.0));
    ratio = paid * ratio / lastClose;
  }
  return ratio;
}

BOOL CKData::ChangeCurFormat(int format, DWORD dateAutoBegin, double autoLimit) {
  if (format == m_nCurFormat) return TRUE;
  switch (format) {
    case formatOriginal:
      LoadDataOriginal();
      break;
    case formatXDRup:
    case formatXDRdown:
      StoreDataOriginal();
      ConvertXDR(format == formatXDRup, dateAutoBegin, autoLimit);
      break;
    default:
      return FALSE;
  }
  m_nCurFormat = format;
  return TRUE;
}

void CKData::StoreDataOriginal() {
  if (m_original.GetData() != nullptr) return;
  Swap(m_original);
}

void CKData::LoadDataOriginal() {
  if (m_original.GetData() == nullptr) return;
  // Emptied first, so that the swap leaves no adjusted bars in m_original, whose null data pointer
  // StoreDataOriginal tests.
  SetSize(0);
  Swap(m_original);
}

void CKData::ConvertXDR(BOOL up, DWORD dateAutoBegin, double autoLimit) {
  CDRData events(m_drdata);
  events.Sort();
  SetSize(0);
  const int n = m_original.GetSize();
  if (n == 0) return;
  const double limit = autoLimit / 100;
  const kdata_t* plain = m_original.GetData();
  const int eventCount = events.GetSize();
  float ratio = 1;

  if (up) {
    SetSize(0, n);
    for (int i = 0, j = 0; i < n; ++i) {
      const DWORD day = ToDayDate(plain[i].date);
      if (j < eventCount && day >= events[j].date) {
        if (i > 0) ratio *= GetRatio(plain[i - 1].close, events[j]);
        ++j;
      } else if (day >= dateAutoBegin && i > 0) {
        const float previous = plain[i - 1].close;
        const float open = plain[i].open;
        // With a limit of 15, an open of 8 after a close of 10 is a drop of 0.2, above 0.15, so
        // the factor takes another 0.8 as if an event stood here.
        if (previous > kAbsent && open < previous && std::fabs(open / previous - 1) > limit) {
          ratio = open * ratio / previous;
        }
      }
      kdata_t bar = plain[i];
      bar.open /= ratio;
      bar.high /= ratio;
      bar.low /= ratio;
      bar.close /= ratio;
      bar.volume *= ratio;
      Add(bar);
    }
    return;
  }

  SetSize(n);
  for (int i = n - 1, j = eventCount - 1; i >= 0; --i) {
    const DWORD day = ToDayDate(plain[i].date);
    if (j >= 0 && day < events[j].date) {
      // This is the last bar before the event, so its own close is the base, and it and the older
      // bars are scaled down.
      if (i < n - 1) ratio *= GetRatio(plain[i].close, events[j]);
      --j;
    } else if (day >= dateAutoBegin && i < n - 1) {
      const float next = plain[i + 1].open;
      const float close = plain[i].close;
      if (next > kAbsent && close > next && std::fabs(next / close - 1) > limit) {
        ratio = next * ratio / close;
      }
    }
    kdata_t bar = plain[i];
    bar.open *= ratio;
    bar.high *= ratio;
    bar.low *= ratio;
    bar.close *= ratio;
    bar.volume /= ratio;
    m_pData[i] = bar;
  }
}
