/*
 * Picks texts by language and builds the settings key of the advanced order dialog.
 */
#include "order_ticket/order_texts.h"

#include "mfc/settings_store.h"
#include "mfc/win_app.h"

namespace order_ticket {

// A negative or too large language falls back to the first text.
LPCWSTR TextInLanguage(const LanguageTexts& texts, int language) {
  return language >= 0 && language < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(language)]
                                                                    : texts[0];
}

CString CurrencyText(const CString& code, int language) {
  for (const LanguageTexts& entry : kCurrencyTexts) {
    // The first text doubles as the lookup code, so language 0 answers the code itself.
    if (code == entry[0]) return CString(TextInLanguage(entry, language));
  }
  // An unknown currency shows its code.
  return code;
}

CString AdvOrderDlgSettingsKey() {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  const CString section = app != nullptr ? app->GetRegSectionPath() : CString();
  CString key;
  key.Format(kAdvOrderDlgKeyFormat,
             AFXGetRegPath(kAdvOrderDlgPostfix, section.IsEmpty() ? nullptr : section.GetString()).GetString());
  return key;
}

}  // namespace order_ticket
