// The chart control's texts in three languages: 0 English, 1 traditional Chinese, 2
// simplified Chinese. Each table row holds the three texts in that order, so the text of row r
// in language n is entry 3r + n.
//
// CChartLang holds the one language of the process that the tables are read in; it follows
// the control that stored its language last. On the UI thread.

#ifndef TORVI_CHART_ENGINE_INCLUDE_CHART_ENGINE_CHART_LANG_H_
#define TORVI_CHART_ENGINE_INCLUDE_CHART_ENGINE_CHART_LANG_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace chart_engine {

inline constexpr int kLanguageCount = 3;
inline constexpr int kIndicatorParamNameRows = 20;
inline constexpr int kDialogButtonRows = 3;
inline constexpr int kIndicatorNameRows = 16;

// The rows of the dialog buttons.
enum DialogButton { kButtonApply = 0, kButtonCancel = 1, kButtonHelp = 2 };

extern const LPCWSTR IndicatorParamNameTable[kIndicatorParamNameRows * kLanguageCount];
extern const LPCWSTR DialogButtonTable[kDialogButtonRows * kLanguageCount];
extern const LPCWSTR IndicatorNameTable[kIndicatorNameRows * kLanguageCount];

}  // namespace chart_engine

class CChartLang {
 public:
  static CChartLang& GetInstance();

  int GetLang() const { return m_nLang; }
  // A language without a table column is kept as English, so no look-up reads past a row.
  void SetLang(int lang);

  // The current language's name of an English indicator name (spelled as in the table, case
  // counting), or `text` itself when the table does not hold it.
  LPCWSTR TranslateIndicatorName(LPCWSTR text) const;
  // The same over the parameter labels.
  LPCWSTR TranslateParamName(LPCWSTR text) const;
  // The text of a dialog button's row in the current language; null for another row.
  LPCWSTR GetButtonText(int row) const;

  // The translated validation messages, or `english` unchanged in English.
  CString GetLongTermErrorText(LPCWSTR english) const;
  CString GetPeriodErrorText(LPCWSTR english) const;

 private:
  CChartLang() = default;
  int m_nLang = 0;
};

// The chart control kit reads its texts through this library from its load on; this puts
// the library's hooks back after a caller replaced them.
void ChartEngineInstallLanguageHooks();

#endif  // TORVI_CHART_ENGINE_INCLUDE_CHART_ENGINE_CHART_LANG_H_
