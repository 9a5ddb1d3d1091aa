/*
 * Maps technique ids to their constructors, names and categories, and turns signal strengths and
 * signal codes into display text. One table indexed by id feeds both the factory and the name
 * lookups, so a built-in technique is described in a single row. Ids from STT_USER_MIN up belong
 * to plug-ins, whose names come from CTechUser instead. The text tables are built on first use and
 * then shared by later calls.
 */
#include "trend_lib/tech/tech_catalogue.h"

#include <array>

#include "trend_lib/tech/tech_cw.h"
#include "trend_lib/tech/tech_cycle.h"
#include "trend_lib/tech/tech_energy.h"
#include "trend_lib/tech/tech_other.h"
#include "trend_lib/tech/tech_overlay.h"
#include "trend_lib/tech/tech_swing.h"
#include "trend_lib/tech/tech_trend.h"
#include "trend_lib/tech/tech_user.h"

namespace {

// Gives each technique class a creation function of the same type, so that a plain pointer to it
// fits in the table.
template <class T>
CTechnique* Make(CKData* pKData) {
  return new T(pKData);
}

// One row of the table below, whose position is the technique's id. A forgotten row still
// compiles: the rows after it move to the wrong ids and the last one is left with null pointers.
struct TechniqueEntry {
  const char16_t* shortName;
  const char16_t* name;
  CTechnique* (*create)(CKData* pKData);
};

// Entry k is technique id k.
constexpr TechniqueEntry kTechniques[STT_MAX + 1] = {
    {nullptr, nullptr, nullptr},
    {u"MA", u"移动平均线", &Make<CMA>},
    {u"BBI", u"多空指标", &Make<CBBI>},
    {u"BOLL", u"布林带", &Make<CBOLL>},
    {u"P/V", u"汇证均价线", &Make<CPV>},
    {u"SAR", u"停损点转向指标", &Make<CSAR>},
    {u"DJ", u"叠加图", &Make<CDJ>},
    {u"CW", u"筹码分布图", &Make<CCW>},
    {u"MACD", u"指数平滑异同移动平均线", &Make<CMACD>},
    {u"MIKE", u"麦克指标", &Make<CMIKE>},
    {u"PSY", u"心理线", &Make<CPSY>},
    {u"VOLUME", u"成交量", &Make<CVOLUME>},
    {u"NVI", u"负成交量指标", &Make<CNVI>},
    {u"PVI", u"正成交量指标", &Make<CPVI>},
    {u"VR", u"容量比率", &Make<CVR>},
    {u"VROC", u"成交量变动率指标", &Make<CVROC>},
    {u"OBV", u"能量线", &Make<COBV>},
    {u"MOBV", u"主力进出", &Make<CMOBV>},
    {u"MFI", u"资金流动指数", &Make<CMFI>},
    {u"VMACD", u"量指数平滑异同移动平均线", &Make<CVMACD>},
    {u"WVAD", u"威廉变异离散量", &Make<CWVAD>},
    {u"EMV", u"简易波动指标", &Make<CEMV>},
    {u"VRSI", u"量相对强弱指标", &Make<CVRSI>},
    {u"NVRSI", u"新量相对强弱指标", &Make<CNVRSI>},
    {u"A/D", u"聚/散指标", &Make<CAD>},
    {u"CI", u"累积指数", &Make<CCI>},
    {u"KDJ", u"随机指标", &Make<CKDJ>},
    {u"R", u"威廉指标", &Make<CR>},
    {u"RSI", u"相对强弱指标", &Make<CRSI>},
    {u"BIAS", u"乖离率", &Make<CBIAS>},
    {u"MTM", u"动量指标", &Make<CMTM>},
    {u"DMI", u"动向指标", &Make<CDMI>},
    {u"ROC", u"变动率指标", &Make<CROC>},
    {u"CCI", u"顺势通道指标", &Make<CCCI>},
    {u"CV", u"佳庆指标", &Make<CCV>},
    {u"ARBR", u"人气意愿指标", &Make<CARBR>},
    {u"CR", u"中间意愿指标", &Make<CCR>},
    {u"OSC", u"摆动量", &Make<COSC>},
    {u"UOS", u"极摆动指标", &Make<CUOS>},
    {u"MAOSC", u"移动平均摆动量", &Make<CMAOSC>},
    {u"3-6BIAS", u"3减6日乖离", &Make<C36BIAS>},
    {u"DPO", u"去势价格摆动指数", &Make<CDPO>},
    {u"KST", u"确然指标", &Make<CKST>},
    {u"REI", u"范围膨胀指数", &Make<CREI>},
    {u"DMKI", u"迪马克尔指标", &Make<CDMKI>},
    {u"PCNT", u"幅度比", &Make<CPCNT>},
    {u"HLC", u"幅度分析", &Make<CHLC>},
    {u"CDP", u"逆势操作指标", &Make<CCDP>},
    {u"ASI", u"累积摆动指标", &Make<CASI>},
    {u"ATR", u"均幅指标", &Make<CATR>},
    {u"CYO", u"周期摆动量", &Make<CCYO>},
    {u"DCYO", u"去噪周期摆动量", &Make<CDCYO>},
    {u"HSL", u"相对换手率", &Make<CHSL>},
    {u"DPER", u"去势百分比指标", &Make<CDPER>},
};

// The categories, each up to its last id; the plug-in's come after them.
struct Category {
  // Highest id in the category; its lowest is one above the previous row's, so rows must stay in
  // ascending order.
  UINT lastId;
  const char16_t* name;
};
constexpr Category kCategories[] = {
    {STT_CW, u"K线属性类"}, {STT_PSY, u"趋势类"}, {STT_CI, u"能量类"},
    {STT_KST, u"摆动类"},   {STT_ATR, u"其它类"}, {STT_DPER, u"Ravlin指标类"},
};
constexpr const char16_t* kUserCategory = u"外挂指标类";

constexpr const char16_t* kIntensityCodes[] = {u"无",       u"底背离", u"顶背离", u"金叉", u"死叉", u"多头强势",
                                               u"空头强势", u"超买",   u"超卖",   u"支撑", u"压力"};

// Guards every index into the technique table, whose entry 0 has no creation function to call.
bool IsBuiltIn(UINT nTech) { return nTech >= STT_MIN && nTech <= STT_MAX; }

// A table of texts built once, entry 0 holding its tag.
template <std::size_t N, typename TextOf>
std::array<CTrvString, N> BuildTable(const char16_t* tag, TextOf textOf) {
  std::array<CTrvString, N> table;
  table[0] = tag;
  for (std::size_t k = 1; k < N; ++k) table[k] = textOf(k);
  return table;
}

const std::array<CTrvString, STT_MAX + 1>& Names() {
  // A local static is initialised once, even if several threads make the first call, so the
  // returned reference stays valid for later callers.
  static const auto table = BuildTable<STT_MAX + 1>(u"STTNames", [](std::size_t k) { return kTechniques[k].name; });
  return table;
}

const std::array<CTrvString, STT_MAX + 1>& ShortNames() {
  static const auto table =
      BuildTable<STT_MAX + 1>(u"STTShortNames", [](std::size_t k) { return kTechniques[k].shortName; });
  return table;
}

// The two extra entries are the tag at 0 and the plug-in category at the end. With six categories,
// k 1 to 6 reads rows 0 to 5 and k 7 gives the plug-in text.
const std::array<CTrvString, std::size(kCategories) + 2>& ClassNames() {
  static const auto table = BuildTable<std::size(kCategories) + 2>(u"STTClassNames", [](std::size_t k) {
    return k <= std::size(kCategories) ? kCategories[k - 1].name : kUserCategory;
  });
  return table;
}

}  // namespace

// The caller receives a new object to delete, or null for an id outside the built-in range, which
// includes the plug-in ids.
CTechnique* CTechnique::CreateTechnique(UINT nTech, CKData* pKData) {
  return IsBuiltIn(nTech) ? kTechniques[nTech].create(pKData) : nullptr;
}

CTrvString AfxGetSTTName(UINT nTech) {
  if (IsBuiltIn(nTech)) return Names()[nTech];
  if (nTech >= STT_USER_MIN) return CTechUser::GetTechUserName(static_cast<int>(nTech));
  // Ids between the built-in range and the plug-in range have no name and give an empty string.
  return CTrvString();
}

CTrvString AfxGetSTTShortName(UINT nTech) {
  if (IsBuiltIn(nTech)) return ShortNames()[nTech];
  if (nTech >= STT_USER_MIN) return CTechUser::GetTechUserShortName(static_cast<int>(nTech));
  return CTrvString();
}

// Joins the two lookups, so MACD reads 指数平滑异同移动平均线(MACD). An unknown id still gets the brackets,
// with nothing inside.
CTrvString AfxGetSTTFullName(UINT nTech) { return AfxGetSTTName(nTech) + u"(" + AfxGetSTTShortName(nTech) + u")"; }

CTrvString AfxGetSTTClassName(UINT nTech) {
  const auto& table = ClassNames();
  if (nTech >= STT_USER_MIN) return table[std::size(kCategories) + 1];
  // The first row whose last id is not below nTech wins. MACD lies after STT_CW and before
  // STT_PSY, so it falls in the second category. The IsBuiltIn test keeps ids below the range out
  // of the first one.
  for (std::size_t k = 0; k < std::size(kCategories) && IsBuiltIn(nTech); ++k) {
    if (nTech <= kCategories[k].lastId) return table[k + 1];
  }
  return CTrvString();
}

CTrvString AfxGetIntensityString(int nIntensity) {
  struct Band {
    int highest;
    const char16_t* text;
  };
  // Each band starts just above the previous limit, so the order matters: -10 passes over -13 and
  // stops at -8, giving 卖出, while 3 gives 微弱买进.
  static constexpr Band kBands[] = {{-13, u"强烈卖出"}, {-8, u"卖出"}, {-3, u"微弱卖出"}, {2, u"无"},
                                    {7, u"微弱买进"},   {12, u"买进"}, {15, u"强烈买进"}};
  // Without this test the first band would accept any value, however low. Values above 15 match no
  // band and also end up empty.
  if (nIntensity < -CTechnique::kMaxIntensity) return CTrvString();
  for (const Band& band : kBands) {
    if (nIntensity <= band.highest) return CTrvString(band.text);
  }
  return CTrvString();
}

CTrvString AfxGetIntensityCodeString(UINT nCode) {
  // Codes start at 1 while the array starts at 0: code 1 is 无 and code 11 is 压力.
  if (nCode < 1 || nCode > std::size(kIntensityCodes)) return CTrvString();
  return CTrvString(kIntensityCodes[nCode - 1]);
}
