/*
 * Presents techniques computed by a plug-in library as ordinary CTechnique objects. An id selects
 * the plug-in's technique, whose description in m_info says how many lines it has. The Calculate
 * overloads meet in CalculateLines, which tries the cache, then passes a request record to the
 * plug-in and stores what comes back. GetSignal looks for a cross of two lines first and otherwise
 * asks the plug-in. Entry points are fetched through BindTechUser at each use and tested for null
 * before a call.
 */
#include "trend_lib/tech/tech_user.h"

#include <cstring>

#include "tech/tech_framework.h"
#include "tech/tech_user_binding.h"
#include "trend_lib/data/stock.h"

namespace {

// A text field of the plug-in's records, which need not end in a zero.
CTrvString FieldText(const char* field, std::size_t size) {
  // The scan stops at the field's size, so a name that fills the field completely is taken whole.
  return CTrvString(field, static_cast<int>(strnlen(field, size)));
}

// The plug-in's description of a technique id, or false.
bool AskInfo(int nTech, TechUserInfo* info) {
  const trv::TechUserEntryPoints entries = trv::BindTechUser();
  // Ids below kFirstID are refused before the unsigned subtraction, which would wrap. The plug-in
  // counts from 0: id kFirstID + 3 asks for its technique 3.
  if (entries.getInfo == nullptr || nTech < static_cast<int>(CTechUser::kFirstID)) return false;
  info->m_nStructSize = sizeof(TechUserInfo);
  return entries.getInfo(static_cast<unsigned>(nTech) - CTechUser::kFirstID, info) != 0;
}

}  // namespace

CTechUser::CTechUser(CKData* pKData) : CTechnique(pKData), m_pStock(nullptr) { CTechUser::SetDefaultParameters(); }

UINT CTechUser::GetTechUserCount() {
  const trv::TechUserEntryPoints entries = trv::BindTechUser();
  return entries.getCount != nullptr ? entries.getCount() : 0;
}

CTrvString CTechUser::GetTechUserName(int nTech) {
  TechUserInfo info{};
  if (!AskInfo(nTech, &info)) return CTrvString();
  return FieldText(info.m_szName, sizeof info.m_szName);
}

CTrvString CTechUser::GetTechUserShortName(int nTech) {
  TechUserInfo info{};
  if (!AskInfo(nTech, &info)) return CTrvString();
  return FieldText(info.m_szShortName, sizeof info.m_szShortName);
}

BOOL CTechUser::SetTechUserID(int nTech) {
  // Stored first because IsValidParameters tests the member. The id stays stored when the result
  // is FALSE.
  m_nTechUserID = static_cast<UINT>(nTech);
  return IsValidParameters() && AskInfo(nTech, &m_info);
}

UINT CTechUser::GetLineCount() const { return HasAutoMA() ? 2 : static_cast<UINT>(m_info.m_nLineCount); }

CTrvString CTechUser::GetLineName(int nLine) const {
  if (nLine == 2 && HasAutoMA()) return CTrvString(u"MA");
  // Lines are numbered from 1 here, while the name table starts at 0.
  if (nLine < 1 || nLine > 5) return CTrvString();
  return FieldText(m_info.m_aszLineName[nLine - 1], sizeof m_info.m_aszLineName[0]);
}

void CTechUser::SetDefaultParameters() {
  // The id becomes the largest UINT. PrepareIndex gets here through MakeParametersValid when the
  // id is not one the plug-in offers.
  m_nTechUserID = static_cast<UINT>(-1);
  m_info = TechUserInfo{};
}

// Takes over the id together with its description, so the plug-in need not be asked again.
void CTechUser::AttachParameters(const CTechUser& src) {
  m_nTechUserID = src.m_nTechUserID;
  m_info = src.m_info;
}

BOOL CTechUser::IsValidParameters() {
  // The first test also guards the unsigned subtraction in the second.
  return m_nTechUserID >= kFirstID && m_nTechUserID - kFirstID < GetTechUserCount();
}

TechUserCalc CTechUser::MakeCalc(int nIndex, BOOL bIncremental) const {
  TechUserCalc calc{};
  calc.m_nStructSize = sizeof(TechUserCalc);
  calc.m_pStock = m_pStock;
  calc.m_pStockInfo = m_pStock != nullptr ? &m_pStock->GetStockInfo() : nullptr;
  calc.m_pKData = m_pKData;
  calc.m_nIndex = nIndex;
  calc.m_bIncremental = bIncremental;
  return calc;
}

BOOL CTechUser::CalculateLines(int nLines, double* const* ppValues, int nIndex, BOOL bIncremental) {
  // PrepareIndex comes first, as it may reset the parameters and with them the line count compared
  // next.
  if (!PrepareIndex(nIndex) || m_info.m_nLineCount != nLines) return FALSE;
  // Null beyond nLines, because the cache functions take five pointers and skip the null ones.
  double* out[5] = {};
  std::copy(ppValues, ppValues + nLines, out);
  if (LoadFromCache(nIndex, out[0], out[1], out[2], out[3], out[4])) return TRUE;
  const trv::TechUserEntryPoints entries = trv::BindTechUser();
  if (entries.calculate == nullptr) return FALSE;
  TechUserCalc calc = MakeCalc(nIndex, bIncremental);
  double* const lines[5] = {&calc.m_dValue1, &calc.m_dValue2, &calc.m_dValue3, &calc.m_dValue4, &calc.m_dValue5};
  // In incremental mode the plug-in gets the previous bar's values as input, with 0 for an output
  // the caller left null.
  for (int k = 0; bIncremental && k < nLines; ++k) *lines[k] = out[k] != nullptr ? *out[k] : 0;
  if (!entries.calculate(m_nTechUserID - kFirstID, &calc)) return FALSE;
  // Reached after success alone, so a failed call leaves the caller's values of the previous bar
  // as they were.
  for (int k = 0; k < nLines; ++k) {
    if (out[k] != nullptr) *out[k] = *lines[k];
  }
  StoreToCache(nIndex, out[0], out[1], out[2], out[3], out[4]);
  return TRUE;
}

BOOL CTechUser::Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, double* pValue5,
                          int nIndex, BOOL bIncremental) {
  double* const values[5] = {pValue1, pValue2, pValue3, pValue4, pValue5};
  return CalculateLines(5, values, nIndex, bIncremental);
}

BOOL CTechUser::Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, int nIndex,
                          BOOL bIncremental) {
  double* const values[4] = {pValue1, pValue2, pValue3, pValue4};
  return CalculateLines(4, values, nIndex, bIncremental);
}

BOOL CTechUser::Calculate(double* pValue1, double* pValue2, double* pValue3, int nIndex, BOOL bIncremental) {
  double* const values[3] = {pValue1, pValue2, pValue3};
  return CalculateLines(3, values, nIndex, bIncremental);
}

BOOL CTechUser::Calculate(double* pValue1, double* pValue2, int nIndex, BOOL bIncremental) {
  // The second line is not asked of the plug-in: CalculateMA averages the first one, calling the
  // one-value overload bar by bar.
  if (HasAutoMA()) return CalculateMA(pValue1, pValue2, nIndex, bIncremental, m_info.m_nMADays);
  double* const values[2] = {pValue1, pValue2};
  return CalculateLines(2, values, nIndex, bIncremental);
}

BOOL CTechUser::Calculate(double* pValue, int nIndex, BOOL bIncremental) {
  return CalculateLines(1, &pValue, nIndex, bIncremental);
}

int CTechUser::GetSignal(int nIndex, UINT* pnCode) {
  if (!PrepareIndex(nIndex) || !IsValidParameters()) return Signal(pnCode, None, 0);
  const bool twoLines = m_info.m_nLineCount == 2 || HasAutoMA();
  // Here a failed preparation ends with 0, while a bar without a matching cross goes on to the
  // plug-in's own signal below.
  if (twoLines && (m_info.m_nGoldenIntensity != 0 || m_info.m_nDeadIntensity != 0)) {
    double low = 0, high = 0, line1 = 0, line2 = 0;
    const int maxDays = HasAutoMA() ? m_info.m_nMADays : 0;
    if (!IntensityPrepare(nIndex, pnCode, maxDays, 120, &low, &high, 0.3, 0.7) || nIndex < 2 ||
        !Calculate(&line1, &line2, nIndex, FALSE)) {
      return 0;
    }
    // The fixed 10 and -10: a plug-in with other cross intensities gets no signal here.
    const int fork = GetForkSignal(nIndex, m_info.m_nGoldenIntensity, m_info.m_nDeadIntensity, pnCode);
    if (low > line1 && fork == 10) return Signal(pnCode, GoldenCross, 10);
    if (line1 > high && fork == -10) return Signal(pnCode, DeadCross, -10);
  }
  const trv::TechUserEntryPoints entries = trv::BindTechUser();
  TechUserCalc calc = MakeCalc(nIndex, FALSE);
  if (entries.getSignal == nullptr || !entries.getSignal(m_nTechUserID - kFirstID, &calc)) {
    return Signal(pnCode, None, 0);
  }
  const int signal = calc.m_nSignal;
  // The sign picks the code: 3 gives BullTrend with 3, and -2 gives BearTrend with -2.
  return Signal(pnCode, signal > 0 ? BullTrend : signal < 0 ? BearTrend : None, signal);
}

BOOL CTechUser::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  // The bounds match the Calculate overloads, which take one to five values.
  if (m_info.m_nLineCount < 1 || m_info.m_nLineCount > 5) return FALSE;
  return TechMinMax(m_info.m_nLineCount, nStart, nEnd, pdMin, pdMax, this);
}
