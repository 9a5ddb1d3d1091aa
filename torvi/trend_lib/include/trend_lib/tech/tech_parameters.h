// CTechParameters: one parameter set for every built-in technique, one technique object per
// class used as the holder of its parameters. The chart's settings keep one; a strategy keeps
// four. Its stored block is part of the settings profile and the strategy file.
//
// A copy copies every member's parameters and series, never a calculation cache.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_PARAMETERS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_PARAMETERS_H_

#include "trend_lib/tech/tech_catalogue.h"
#include "trend_lib/tech/tech_cw.h"
#include "trend_lib/tech/tech_cycle.h"
#include "trend_lib/tech/tech_energy.h"
#include "trend_lib/tech/tech_other.h"
#include "trend_lib/tech/tech_overlay.h"
#include "trend_lib/tech/tech_swing.h"
#include "trend_lib/tech/tech_trend.h"

class CTrvArchive;

class CTechParameters {
 public:
  CTechParameters() = default;

  // Drops every member's cache and carried intensity.
  void Clear();
  // Binds every member to the series, dropping its cache.
  void SetKData(CKData* pKData);
  // Every member's defaults, then the settings profile is stored.
  void SetDefaultParametersAll();
  // Copies the parameters of the member for nTech into the technique: 1, or 0 for an id
  // outside 1-53, a null technique or one not of that id's class.
  int FindParameters(UINT nTech, CTechnique* pTech);
  // The stored block: each member's parameters in id order, in member order (ints as 4
  // bytes, doubles as 8, day arrays as a 4-byte count and 4 bytes each, strings in the
  // archive's form), then 200 reserved words stored as 0xFFFFFFFF and ignored on loading.
  // Loaded values are not checked here; each technique falls back to its defaults.
  void Serialize(CTrvArchive& ar);

  // Calls visit(id, member) for every member in id order.
  template <class Visit>
  void ForEach(Visit&& visit);

  CMA ma;
  CBBI bbi;
  CBOLL boll;
  CPV pv;
  CSAR sar;
  CDJ dj;
  CCW cw;
  CMACD macd;
  CMIKE mike;
  CPSY psy;
  CVOLUME volume;
  CNVI nvi;
  CPVI pvi;
  CVR vr;
  CVROC vroc;
  COBV obv;
  CMOBV mobv;
  CMFI mfi;
  CVMACD vmacd;
  CWVAD wvad;
  CEMV emv;
  CVRSI vrsi;
  CNVRSI nvrsi;
  CAD ad;
  CCI ci;
  CKDJ kdj;
  CR r;
  CRSI rsi;
  CBIAS bias;
  CMTM mtm;
  CDMI dmi;
  CROC roc;
  CCCI cci;
  CCV cv;
  CARBR arbr;
  CCR cr;
  COSC osc;
  CUOS uos;
  CMAOSC maosc;
  C36BIAS bias36;
  CDPO dpo;
  CKST kst;
  CREI rei;
  CDMKI dmki;
  CPCNT pcnt;
  CHLC hlc;
  CCDP cdp;
  CASI asi;
  CATR atr;
  CCYO cyo;
  CDCYO dcyo;
  CHSL hsl;
  CDPER dper;
};

template <class Visit>
void CTechParameters::ForEach(Visit&& visit) {
  visit(STT_MA, ma);
  visit(STT_BBI, bbi);
  visit(STT_BOLL, boll);
  visit(STT_PV, pv);
  visit(STT_SAR, sar);
  visit(STT_DJ, dj);
  visit(STT_CW, cw);
  visit(STT_MACD, macd);
  visit(STT_MIKE, mike);
  visit(STT_PSY, psy);
  visit(STT_VOLUME, volume);
  visit(STT_NVI, nvi);
  visit(STT_PVI, pvi);
  visit(STT_VR, vr);
  visit(STT_VROC, vroc);
  visit(STT_OBV, obv);
  visit(STT_MOBV, mobv);
  visit(STT_MFI, mfi);
  visit(STT_VMACD, vmacd);
  visit(STT_WVAD, wvad);
  visit(STT_EMV, emv);
  visit(STT_VRSI, vrsi);
  visit(STT_NVRSI, nvrsi);
  visit(STT_AD, ad);
  visit(STT_CI, ci);
  visit(STT_KDJ, kdj);
  visit(STT_R, r);
  visit(STT_RSI, rsi);
  visit(STT_BIAS, bias);
  visit(STT_MTM, mtm);
  visit(STT_DMI, dmi);
  visit(STT_ROC, roc);
  visit(STT_CCI, cci);
  visit(STT_CV, cv);
  visit(STT_ARBR, arbr);
  visit(STT_CR, cr);
  visit(STT_OSC, osc);
  visit(STT_UOS, uos);
  visit(STT_MAOSC, maosc);
  visit(STT_36BIAS, bias36);
  visit(STT_DPO, dpo);
  visit(STT_KST, kst);
  visit(STT_REI, rei);
  visit(STT_DMKI, dmki);
  visit(STT_PCNT, pcnt);
  visit(STT_HLC, hlc);
  visit(STT_CDP, cdp);
  visit(STT_ASI, asi);
  visit(STT_ATR, atr);
  visit(STT_CYO, cyo);
  visit(STT_DCYO, dcyo);
  visit(STT_HSL, hsl);
  visit(STT_DPER, dper);
}

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_PARAMETERS_H_
