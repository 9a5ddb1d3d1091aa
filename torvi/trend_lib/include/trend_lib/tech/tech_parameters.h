// CTechParameters: one parameter set for every built-in technique, one technique object per
// class used as the holder of its parameters. The chart's settings keep one; a strategy keeps
// four. Its stored block is part of the settings profile and the strategy file.
//
// A copy copies every member's parameters and series, never a calculation cache.
#pragma once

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
  visit(1u, ma);
  visit(2u, bbi);
  visit(3u, boll);
  visit(4u, pv);
  visit(5u, sar);
  visit(6u, dj);
  visit(7u, cw);
  visit(8u, macd);
  visit(9u, mike);
  visit(10u, psy);
  visit(11u, volume);
  visit(12u, nvi);
  visit(13u, pvi);
  visit(14u, vr);
  visit(15u, vroc);
  visit(16u, obv);
  visit(17u, mobv);
  visit(18u, mfi);
  visit(19u, vmacd);
  visit(20u, wvad);
  visit(21u, emv);
  visit(22u, vrsi);
  visit(23u, nvrsi);
  visit(24u, ad);
  visit(25u, ci);
  visit(26u, kdj);
  visit(27u, r);
  visit(28u, rsi);
  visit(29u, bias);
  visit(30u, mtm);
  visit(31u, dmi);
  visit(32u, roc);
  visit(33u, cci);
  visit(34u, cv);
  visit(35u, arbr);
  visit(36u, cr);
  visit(37u, osc);
  visit(38u, uos);
  visit(39u, maosc);
  visit(40u, bias36);
  visit(41u, dpo);
  visit(42u, kst);
  visit(43u, rei);
  visit(44u, dmki);
  visit(45u, pcnt);
  visit(46u, hlc);
  visit(47u, cdp);
  visit(48u, asi);
  visit(49u, atr);
  visit(50u, cyo);
  visit(51u, dcyo);
  visit(52u, hsl);
  visit(53u, dper);
}
