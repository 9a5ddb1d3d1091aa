// The chart control reads its texts from these tables, in the holder's language, from the
// moment the library is loaded.
#include "chart_engine/chart_lang.h"
#include "stockchart/stock_chart_x.h"

namespace {

const ChartLanguageHooks kHooks = {
    .storeLanguage = [](short lang) { CChartLang::GetInstance().SetLang(lang); },
    .indicatorName = [](LPCWSTR english) { return CChartLang::GetInstance().TranslateIndicatorName(english); },
    .parameterLabel = [](LPCWSTR english) { return CChartLang::GetInstance().TranslateParamName(english); },
    .buttonText = [](int row) { return CChartLang::GetInstance().GetButtonText(row); },
    .periodError = [](LPCWSTR english) { return CChartLang::GetInstance().GetPeriodErrorText(english); },
    .longTermError = [](LPCWSTR english) { return CChartLang::GetInstance().GetLongTermErrorText(english); },
};

struct Installer {
  Installer() { CStockChartX::SetLanguageHooks(&kHooks); }
  ~Installer() {
    if (CStockChartX::GetLanguageHooks() == &kHooks) CStockChartX::SetLanguageHooks(nullptr);
  }
};
const Installer kInstaller;

}  // namespace

// Installs the tables' hooks again after a caller replaced them.
void ChartEngineInstallLanguageHooks() { CStockChartX::SetLanguageHooks(&kHooks); }
