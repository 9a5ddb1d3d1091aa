// The ABI of the user-technique plug-in TrendTech: the two records it exchanges with the
// technical-analysis library and its four entry points. A plug-in builds against this header
// alone.
//
// The plug-in is a shared library named "TrendTech.dll" in the terminal's terms, found only
// in the program folder (there, libTrendTech.so or TrendTech.so). It exports four C functions
// under these plain names:
//
//   unsigned GetTechUserCount(void);
//   int GetTechUserInfo(unsigned nTech, TechUserInfo* pInfo);
//   int Calculate(unsigned nTech, TechUserCalc* pCalc);
//   int GetSignal(unsigned nTech, TechUserCalc* pCalc);
//
// nTech counts the plug-in's techniques from 0; the library gives them the technique ids
// 10000 + nTech. A non-zero result is success.
//
// Both records are little-endian with natural alignment, and m_nStructSize holds the size
// of the record as this header lays it out (sizeof), which a plug-in should check. On the
// 64-bit build TechUserCalc keeps its field order with pointer-sized pointers, 88 bytes in
// all; TechUserInfo is 144 bytes. Texts are 8-bit strings in the system's ANSI code page,
// zero-terminated when shorter than their field; a field filled to its end is read whole.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_TECH_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_TECH_H_

#include <cstddef>

class CKData;
class CStock;
class CStockInfo;

// The plug-in's description of one technique.
struct TechUserInfo {
  int m_nStructSize;  // sizeof(TechUserInfo), set by the library before it asks
  char m_szName[64];
  char m_szShortName[16];
  int m_nLineCount;          // output lines, 1 to 5
  char m_aszLineName[5][8];  // names of lines 1 to 5
  int m_bAutoMA;             // non-zero: a one-line technique also shows its line's average
  int m_nMADays;             // the days of that average
  int m_nGoldenIntensity;    // intensity of a golden cross of two lines; 0 for none
  int m_nDeadIntensity;      // intensity of a dead cross; 0 for none
};

// One call for one bar. The library zeroes it before it fills the fields.
struct TechUserCalc {
  int m_nStructSize;         // sizeof(TechUserCalc)
  CStock* m_pStock;          // the stock of the series; may be null
  CStockInfo* m_pStockInfo;  // its information; null without a stock
  CKData* m_pKData;          // the series
  int m_nIndex;              // the bar
  int m_bIncremental;        // the values hold the previous bar's lines
  double m_dValue1;          // the lines: in with m_bIncremental, out after Calculate
  double m_dValue2;
  double m_dValue3;
  double m_dValue4;
  double m_dValue5;
  int m_nSignal;  // the intensity GetSignal gives, -15 to 15
};

static_assert(sizeof(TechUserInfo) == 144 && offsetof(TechUserInfo, m_nLineCount) == 84 &&
              offsetof(TechUserInfo, m_aszLineName) == 88 && offsetof(TechUserInfo, m_nDeadIntensity) == 140);
static_assert(sizeof(void*) != 8 ||
              (sizeof(TechUserCalc) == 88 && offsetof(TechUserCalc, m_pKData) == 24 &&
               offsetof(TechUserCalc, m_dValue1) == 40 && offsetof(TechUserCalc, m_nSignal) == 80));

using PFN_GetTechUserCount = unsigned (*)();
using PFN_GetTechUserInfo = int (*)(unsigned nTech, TechUserInfo* pInfo);
using PFN_TechUserCalculate = int (*)(unsigned nTech, TechUserCalc* pCalc);
using PFN_TechUserGetSignal = int (*)(unsigned nTech, TechUserCalc* pCalc);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_TECH_H_
