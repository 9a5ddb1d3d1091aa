// The account library's texts: the language library's, else the library's own English.

#ifndef TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_STRINGS_H_
#define TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_STRINGS_H_

#include <optional>
#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace account {

// Text numbers.
inline constexpr UINT kNoYesText = 1321;
inline constexpr UINT kServiceTypeTexts = 1324;
inline constexpr UINT kOrderAmendmentFailedText = 11776;
inline constexpr UINT kFillAmendmentFailedText = 11777;

// Any thread.
CString LoadAccountString(UINT id);
// The library's own English text, whatever the language.
CString LoadOwnAccountString(UINT id);
// The text split at "|", empty fields kept.
std::vector<CString> SplitAccountText(const CString& text);
// Token `index` (from 0) of the text split at "|"; empty when there is none.
CString AccountStringToken(UINT id, int index);

// Tests: for its scope LoadAccountString answers `text` for `id`, whatever the libraries
// hold (an empty text too).
class ScopedAccountStringForTesting {
 public:
  ScopedAccountStringForTesting(UINT id, const CString& text);
  ScopedAccountStringForTesting(const ScopedAccountStringForTesting&) = delete;
  ScopedAccountStringForTesting& operator=(const ScopedAccountStringForTesting&) = delete;
  ~ScopedAccountStringForTesting();

 private:
  UINT id_;
  // The text an outer scope put in place, given back at the end.
  std::optional<CString> previous_;
};

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_STRINGS_H_
