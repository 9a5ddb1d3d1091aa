// The "C" locale as a locale_t object, so that number formatting and parsing do not depend
// on whatever locale another library may have set for the process.

#ifndef PLATFORM_WIN32_SRC_C_LOCALE_H_
#define PLATFORM_WIN32_SRC_C_LOCALE_H_

#include <locale.h>
#include <clocale>

namespace win32::internal {

// Created on first use and kept for the life of the process.
locale_t CLocale();

// Makes the calling thread use the "C" locale for its lifetime.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;
  ~ScopedCLocale() { uselocale(previous_); }

 private:
  locale_t previous_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_C_LOCALE_H_
