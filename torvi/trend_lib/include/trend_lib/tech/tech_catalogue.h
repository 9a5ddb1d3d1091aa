// The catalogue of techniques: the display names, short names and categories by technique
// id (1-53 built in, 10000 and up the plug-in's techniques, see CTechUser), and the texts
// of signal intensities and their reason codes. The texts are simplified Chinese; unknown ids
// give empty texts. CTechnique::CreateTechnique makes a technique by id.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CATALOGUE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CATALOGUE_H_

#include "trend_lib/base/trv_string.h"

// The technique ids of the built-in techniques.
enum TechniqueIds : UINT {
  STT_MIN = 1,
  STT_MA = 1,
  STT_BBI,
  STT_BOLL,
  STT_PV,
  STT_SAR,
  STT_DJ,
  STT_CW,
  STT_MACD,
  STT_MIKE,
  STT_PSY,
  STT_VOLUME,
  STT_NVI,
  STT_PVI,
  STT_VR,
  STT_VROC,
  STT_OBV,
  STT_MOBV,
  STT_MFI,
  STT_VMACD,
  STT_WVAD,
  STT_EMV,
  STT_VRSI,
  STT_NVRSI,
  STT_AD,
  STT_CI,
  STT_KDJ,
  STT_R,
  STT_RSI,
  STT_BIAS,
  STT_MTM,
  STT_DMI,
  STT_ROC,
  STT_CCI,
  STT_CV,
  STT_ARBR,
  STT_CR,
  STT_OSC,
  STT_UOS,
  STT_MAOSC,
  STT_36BIAS,
  STT_DPO,
  STT_KST,
  STT_REI,
  STT_DMKI,
  STT_PCNT,
  STT_HLC,
  STT_CDP,
  STT_ASI,
  STT_ATR,
  STT_CYO,
  STT_DCYO,
  STT_HSL,
  STT_DPER,
  STT_MAX = STT_DPER,
  STT_USER_MIN = 10000,
};

CTrvString AfxGetSTTName(UINT nTech);
CTrvString AfxGetSTTShortName(UINT nTech);
// Name(short name), "()" for no technique.
CTrvString AfxGetSTTFullName(UINT nTech);
CTrvString AfxGetSTTClassName(UINT nTech);
CTrvString AfxGetIntensityString(int nIntensity);
CTrvString AfxGetIntensityCodeString(UINT nCode);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CATALOGUE_H_
