#include "win32/locale.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "locale_code_pages.h"
#include "win32/code_page.h"

namespace {

constexpr LCID kEnglishUs = 1033;
constexpr LCID kChineseSimplified = 2052;
constexpr LCID kChineseTraditional = 1028;

struct Field {
  LCTYPE type;
  const char16_t* english_us;
  const char16_t* chinese_simplified;
  const char16_t* chinese_traditional;
};

// Windows's defaults for the three locales.
constexpr Field kFields[] = {
    {LOCALE_ILANGUAGE, u"0409", u"0804", u"0404"},
    {LOCALE_IDEFAULTCODEPAGE, u"437", u"936", u"950"},
    {LOCALE_IDEFAULTANSICODEPAGE, u"1252", u"936", u"950"},
    {LOCALE_SDECIMAL, u".", u".", u"."},
    {LOCALE_STHOUSAND, u",", u",", u","},
    {LOCALE_SGROUPING, u"3;0", u"3;0", u"3;0"},
    {LOCALE_IDIGITS, u"2", u"2", u"2"},
    {LOCALE_ILZERO, u"1", u"1", u"1"},
    {LOCALE_INEGNUMBER, u"1", u"1", u"1"},
    {LOCALE_SCURRENCY, u"$", u"\u00A5", u"NT$"},
    {LOCALE_SMONDECIMALSEP, u".", u".", u"."},
    {LOCALE_SMONTHOUSANDSEP, u",", u",", u","},
    {LOCALE_SMONGROUPING, u"3;0", u"3;0", u"3;0"},
    {LOCALE_ICURRDIGITS, u"2", u"2", u"2"},
    {LOCALE_ICURRENCY, u"0", u"0", u"0"},
    {LOCALE_INEGCURR, u"0", u"2", u"1"},
    {LOCALE_SDATE, u"/", u"/", u"/"},
    {LOCALE_STIME, u":", u":", u":"},
    {LOCALE_SSHORTDATE, u"M/d/yyyy", u"yyyy/M/d", u"yyyy/M/d"},
    {LOCALE_SLONGDATE, u"dddd, MMMM d, yyyy", u"yyyy'\u5E74'M'\u6708'd'\u65E5'", u"yyyy'\u5E74'M'\u6708'd'\u65E5'"},
    {LOCALE_STIMEFORMAT, u"h:mm:ss tt", u"H:mm:ss", u"tt hh:mm:ss"},
    {LOCALE_IDATE, u"0", u"2", u"2"},
    {LOCALE_ITIME, u"0", u"1", u"0"},
    {LOCALE_S1159, u"AM", u"\u4E0A\u5348", u"\u4E0A\u5348"},
    {LOCALE_S2359, u"PM", u"\u4E0B\u5348", u"\u4E0B\u5348"},
};

std::atomic<LCID> g_user_locale_for_testing{0};

// The fields the user changed, per locale.
struct Overrides {
  std::mutex lock;
  std::map<std::pair<LCID, LCTYPE>, std::u16string> fields;
};

Overrides& UserOverrides() {
  static Overrides* overrides = new Overrides;
  return *overrides;
}

bool IsSupported(LCID locale) {
  return locale == kEnglishUs || locale == kChineseSimplified || locale == kChineseTraditional;
}

LCID UserLocaleFromEnvironment() {
  const char* text = std::getenv("TORVI_USER_LCID");
  if (text == nullptr || *text == '\0') return kEnglishUs;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  if (*end != '\0' || !IsSupported(static_cast<LCID>(value))) return kEnglishUs;
  return static_cast<LCID>(value);
}

// The supported locale `locale` stands for, or 0. The sort identifier is ignored.
LCID Resolve(LCID locale) {
  const LANGID language = LANGIDFROMLCID(locale);
  if (language == LOCALE_NEUTRAL || language == LOCALE_USER_DEFAULT) return GetUserDefaultLCID();
  if (language == LOCALE_SYSTEM_DEFAULT) return GetSystemDefaultLCID();
  return IsSupported(language) ? language : 0;
}

const char16_t* Lookup(LCID resolved, LCTYPE type) {
  for (const Field& field : kFields) {
    if (field.type != type) continue;
    if (resolved == kChineseSimplified) return field.chinese_simplified;
    if (resolved == kChineseTraditional) return field.chinese_traditional;
    return field.english_us;
  }
  return nullptr;
}

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The field's text, or nothing with the last error set.
std::optional<std::u16string> FindField(LCID locale, LCTYPE type, DWORD allowed_modifiers) {
  const LCID resolved = Resolve(locale);
  if (resolved == 0) {
    Fail(ERROR_INVALID_PARAMETER);
    return std::nullopt;
  }
  const LCTYPE modifiers = LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP;
  if ((type & modifiers & ~allowed_modifiers) != 0) {
    Fail(ERROR_INVALID_FLAGS);
    return std::nullopt;
  }
  const char16_t* text = Lookup(resolved, type & ~modifiers);
  if (text == nullptr) {
    Fail(ERROR_INVALID_FLAGS);
    return std::nullopt;
  }
  if ((type & LOCALE_NOUSEROVERRIDE) == 0) {
    Overrides& overrides = UserOverrides();
    std::lock_guard<std::mutex> hold(overrides.lock);
    const auto found = overrides.fields.find({resolved, type & ~modifiers});
    if (found != overrides.fields.end()) return found->second;
  }
  return std::u16string(text);
}

template <typename Char>
int CopyField(const std::basic_string<Char>& text, Char* out, int capacity) {
  const int needed = static_cast<int>(text.size()) + 1;
  if (capacity == 0) return needed;
  if (needed > capacity) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(out, text.c_str(), static_cast<std::size_t>(needed) * sizeof(Char));
  return needed;
}

}  // namespace

int GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
  if (cchData < 0 || (cchData > 0 && lpLCData == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  const std::optional<std::u16string> text = FindField(Locale, LCType, LOCALE_NOUSEROVERRIDE);
  if (!text) return 0;
  return CopyField(*text, lpLCData, cchData);
}

int GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData) {
  if (cchData < 0 || (cchData > 0 && lpLCData == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  const std::optional<std::u16string> text = FindField(Locale, LCType, LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP);
  if (!text) return 0;
  const UINT code_page =
      (LCType & LOCALE_USE_CP_ACP) != 0 ? CP_ACP : win32::internal::AnsiCodePageOfLocale(Resolve(Locale));
  return CopyField(win32::WideToMultiByte(*text, code_page), lpLCData, cchData);
}

BOOL SetLocaleInfoW(LCID Locale, LCTYPE LCType, LPCWSTR lpLCData) {
  const LCID user = GetUserDefaultLCID();
  if (lpLCData == nullptr || (Locale != LOCALE_USER_DEFAULT && LANGIDFROMLCID(Locale) != user)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (Lookup(user, LCType) == nullptr) return Fail(ERROR_INVALID_FLAGS);
  Overrides& overrides = UserOverrides();
  std::lock_guard<std::mutex> hold(overrides.lock);
  overrides.fields[{user, LCType}] = lpLCData;
  return TRUE;
}

LCID GetUserDefaultLCID() {
  const LCID forced = g_user_locale_for_testing.load(std::memory_order_relaxed);
  return forced != 0 ? forced : UserLocaleFromEnvironment();
}

LCID GetSystemDefaultLCID() { return kEnglishUs; }

LANGID GetUserDefaultLangID() { return LANGIDFROMLCID(GetUserDefaultLCID()); }

LANGID GetSystemDefaultLangID() { return LANGIDFROMLCID(GetSystemDefaultLCID()); }

LCID GetThreadLocale() { return GetUserDefaultLCID(); }

namespace win32 {

void SetUserDefaultLCIDForTesting(LCID locale) {
  g_user_locale_for_testing.store(IsSupported(locale) ? locale : 0, std::memory_order_relaxed);
}

void ClearLocaleOverridesForTesting() {
  Overrides& overrides = UserOverrides();
  std::lock_guard<std::mutex> hold(overrides.lock);
  overrides.fields.clear();
}

namespace internal {

UINT AnsiCodePageOfLocale(LCID locale) {
  switch (LANGIDFROMLCID(locale)) {
    case kChineseSimplified:
      return 936;
    case kChineseTraditional:
      return 950;
    default:
      return 1252;
  }
}

}  // namespace internal
}  // namespace win32
