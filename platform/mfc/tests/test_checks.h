// What the suites check texts and thrown exceptions with.

#ifndef PLATFORM_MFC_TESTS_TEST_CHECKS_H_
#define PLATFORM_MFC_TESTS_TEST_CHECKS_H_

#include <string>

#include "mfc/c_string.h"
#include "mfc/exception.h"

// The text of a CString, which GoogleTest prints when a check fails.
inline std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

// Runs `call` and reports whether it threw CInvalidArgException, disposing of it.
template <typename Call>
bool ThrowsInvalidArg(Call call) {
  try {
    call();
  } catch (CInvalidArgException* error) {
    error->Delete();
    return true;
  }
  return false;
}

#endif  // PLATFORM_MFC_TESTS_TEST_CHECKS_H_
