// The languages the user interface speaks and the resource library of each.

#ifndef TORVI_CONFIG_STORE_SRC_RES_MGR_LANGUAGES_H_
#define TORVI_CONFIG_STORE_SRC_RES_MGR_LANGUAGES_H_

#include <span>

#include "win32/types.h"

namespace config_store {

struct LanguageEntry {
  LCID locale;
  const char* short_name;
  bool enabled;
  const char16_t* library;  // base name; the loader adds ".dll" and finds the shared library
  UINT code_page;
  const char* charset;
};

// In search order; the first entry of a locale answers for it.
std::span<const LanguageEntry> Languages();

// SwitchLang's numbering: 1 traditional Chinese, 2 simplified Chinese, anything else
// English.
LCID LocaleOfLanguageNumber(int language);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_RES_MGR_LANGUAGES_H_
