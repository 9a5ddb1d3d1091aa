#include "chart_engine/chart_lang.h"

#include "win32/tchar.h"

namespace {

// The messages of the indicator validation, traditional then simplified; each ends in a blank
// before the indicator's name that follows it.
constexpr LPCWSTR kLongTermError[] = {u"無效的長期指標期(8分鐘) ", u"无效的长期指标期(8分鐘) "};
constexpr LPCWSTR kPeriodError[] = {u"期間為指標無效 ", u"期间为指标无效 "};

// Every row is compared, the later ones with the text already replaced: no translated text
// is another row's English text, so the first match decides.
LPCWSTR Translate(const LPCWSTR* table, int rows, int lang, LPCWSTR text) {
  if (!text) return text;
  for (int row = 0; row < rows; ++row) {
    const LPCWSTR english = table[row * chart_engine::kLanguageCount];
    if (wcscmp(english, text) == 0) text = table[row * chart_engine::kLanguageCount + lang];
  }
  return text;
}

CString Message(const LPCWSTR (&texts)[2], int lang, LPCWSTR english) {
  if (lang == 1 || lang == 2) return CString(texts[lang - 1]);
  return CString(english);
}

}  // namespace

CChartLang& CChartLang::GetInstance() {
  static CChartLang instance;
  return instance;
}

void CChartLang::SetLang(int lang) { m_nLang = lang >= 0 && lang < chart_engine::kLanguageCount ? lang : 0; }

LPCWSTR CChartLang::TranslateIndicatorName(LPCWSTR text) const {
  return Translate(chart_engine::IndicatorNameTable, chart_engine::kIndicatorNameRows, m_nLang, text);
}

LPCWSTR CChartLang::TranslateParamName(LPCWSTR text) const {
  return Translate(chart_engine::IndicatorParamNameTable, chart_engine::kIndicatorParamNameRows, m_nLang, text);
}

LPCWSTR CChartLang::GetButtonText(int row) const {
  if (row < 0 || row >= chart_engine::kDialogButtonRows) return nullptr;
  return chart_engine::DialogButtonTable[row * chart_engine::kLanguageCount + m_nLang];
}

CString CChartLang::GetLongTermErrorText(LPCWSTR english) const { return Message(kLongTermError, m_nLang, english); }

CString CChartLang::GetPeriodErrorText(LPCWSTR english) const { return Message(kPeriodError, m_nLang, english); }
