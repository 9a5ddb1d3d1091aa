#include "res_mgr_languages.h"

#include <array>

namespace config_store {
namespace {

constexpr LCID kEnglish = 1033;
constexpr LCID kSimplifiedChinese = 2052;
constexpr LCID kTraditionalChinese = 1028;

constexpr std::array kLanguages = {
    LanguageEntry{kEnglish, "english", true, u"en_US", 1252, "windows-1252"},
    LanguageEntry{kSimplifiedChinese, "chs", true, u"zh_CN", 936, "gb2312"},
    LanguageEntry{kTraditionalChinese, "cht", true, u"zh_TW", 950, "big5"},
};

}  // namespace

std::span<const LanguageEntry> Languages() { return kLanguages; }

LCID LocaleOfLanguageNumber(int language) {
  switch (language) {
    case 1:
      return kTraditionalChinese;
    case 2:
      return kSimplifiedChinese;
    default:
      return kEnglish;
  }
}

}  // namespace config_store
