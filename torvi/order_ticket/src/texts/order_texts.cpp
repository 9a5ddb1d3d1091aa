#include "order_ticket/order_texts.h"

namespace order_ticket {

LPCWSTR TextInLanguage(const LanguageTexts& texts, int language) {
  return language >= 0 && language < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(language)]
                                                                      : texts[0];
}

CString CurrencyText(const CString& code, int language) {
  for (const LanguageTexts& entry : kCurrencyTexts) {
    if (code == entry[0]) return CString(TextInLanguage(entry, language));
  }
  return code;
}

}  // namespace order_ticket
