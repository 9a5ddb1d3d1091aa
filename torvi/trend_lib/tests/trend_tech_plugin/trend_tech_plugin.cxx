// A TrendTech plug-in for the tests, exporting only the plain entry names. Its lines read the
// bars: line 1 the close, line 2 the open, line 3 the high, line 4 the low.
//   0 "AutoMA": one line with its 5-day average.
//   1 "Cross10": two lines, cross intensities 10 and -10; its own signal is 5.
//   2 "Cross15": the same lines with 15 and -15; its own signal is 5.
//   3 "Minus8": one line; its own signal is -8.
//   4 four lines, every text filling its field to the end with no terminating zero.
// Every call checks the record's size and fails on another. Built with TREND_TECH_COUNT, it
// offers only that many of them.
#include <algorithm>
#include <cstring>

#include "trend_lib/data/kdata.h"
#include "trend_lib/trend_tech.h"

namespace {

#ifndef TREND_TECH_COUNT
#define TREND_TECH_COUNT 5
#endif

constexpr unsigned kTechniques = 5;
constexpr unsigned kCount = TREND_TECH_COUNT;
static_assert(kCount <= kTechniques);

void Fill(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  std::memcpy(field, text, std::min(size, std::strlen(text)));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) unsigned GetTechUserCount() { return kCount; }

extern "C" __attribute__((visibility("default"))) int GetTechUserInfo(unsigned nTech, TechUserInfo* pInfo) {
  if (nTech >= kCount || pInfo == nullptr || pInfo->m_nStructSize != sizeof(TechUserInfo)) return 0;
  static const char* const kNames[kTechniques] = {"AutoMA", "Cross10", "Cross15", "Minus8",
                                                  "FourLinesFourLinesFourLinesFourLinesFourLinesFourLinesFourLines!"};
  static const char* const kShortNames[kTechniques] = {"AMA", "C10", "C15", "M8", "FOURLINESFOURLIN"};
  static const int kLines[kTechniques] = {1, 2, 2, 1, 4};
  Fill(pInfo->m_szName, sizeof pInfo->m_szName, kNames[nTech]);
  Fill(pInfo->m_szShortName, sizeof pInfo->m_szShortName, kShortNames[nTech]);
  pInfo->m_nLineCount = kLines[nTech];
  static const char* const kLineNames[5] = {"CLOSE", "OPEN", "HIGH", "LOWLOWLO", "NONE"};
  for (int k = 0; k < 5; ++k) Fill(pInfo->m_aszLineName[k], sizeof pInfo->m_aszLineName[k], kLineNames[k]);
  pInfo->m_bAutoMA = nTech == 0;
  pInfo->m_nMADays = nTech == 0 ? 5 : 0;
  pInfo->m_nGoldenIntensity = nTech == 1 ? 10 : nTech == 2 ? 15 : 0;
  pInfo->m_nDeadIntensity = nTech == 1 ? -10 : nTech == 2 ? -15 : 0;
  return 1;
}

extern "C" __attribute__((visibility("default"))) int Calculate(unsigned nTech, TechUserCalc* pCalc) {
  if (nTech >= kCount || pCalc == nullptr || pCalc->m_nStructSize != sizeof(TechUserCalc)) return 0;
  const CKData* kdata = pCalc->m_pKData;
  if (kdata == nullptr || pCalc->m_nIndex < 0 || pCalc->m_nIndex >= kdata->GetSize()) return 0;
  const kdata_t& bar = kdata->ElementAt(pCalc->m_nIndex);
  pCalc->m_dValue1 = bar.close;
  pCalc->m_dValue2 = bar.open;
  pCalc->m_dValue3 = bar.high;
  pCalc->m_dValue4 = bar.low;
  return 1;
}

extern "C" __attribute__((visibility("default"))) int GetSignal(unsigned nTech, TechUserCalc* pCalc) {
  if (nTech >= kCount || pCalc == nullptr || pCalc->m_nStructSize != sizeof(TechUserCalc)) return 0;
  pCalc->m_nSignal = nTech == 3 ? -8 : 5;
  return 1;
}
