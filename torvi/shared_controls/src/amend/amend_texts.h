// What the trigger amend dialogs share: the trimmed price text of a request field, the
// copies into narrow record fields, and the numbers of their texts.

#ifndef TORVI_SHARED_CONTROLS_SRC_AMEND_AMEND_TEXTS_H_
#define TORVI_SHARED_CONTROLS_SRC_AMEND_AMEND_TEXTS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace amend_texts {

// The texts of the language libraries.
inline constexpr UINT kToleranceRefusedText = 13364;
inline constexpr UINT kTitleText = 13365;
inline constexpr UINT kAccountText = 13366;
inline constexpr UINT kOrderNoText = 13367;
inline constexpr UINT kSymbolText = 13368;
inline constexpr UINT kPriceText = 13369;
inline constexpr UINT kSideText = 13370;
inline constexpr UINT kQtyText = 13371;
inline constexpr UINT kCurrencyText = 13372;
inline constexpr UINT kTriggerPriceText = 13373;
inline constexpr UINT kTolerancePriceText = 13374;
inline constexpr UINT kToleranceText = 13375;
inline constexpr UINT kStopLimitTriggerText = 13376;
inline constexpr UINT kBullBearGainText = 13379;
inline constexpr UINT kBullBearLossText = 13380;
inline constexpr UINT kBullBearTolerText = 13381;
inline constexpr UINT kTriggerDateText = 13382;
inline constexpr UINT kTriggerTimeText = 13383;
inline constexpr UINT kPingPongPriceText = 13385;
inline constexpr UINT kBidPriceText = 13387;
inline constexpr UINT kBidQtyText = 13388;
inline constexpr UINT kAskPriceText = 13389;
inline constexpr UINT kAskQtyText = 13390;
inline constexpr UINT kAskSpreadText = 13393;
inline constexpr UINT kBidSpreadText = 13394;
inline constexpr UINT kAutoRegenText = 13395;

// A text of the language library; empty when it has none.
CString LoadText(UINT id);

// The form of a price in a request field: "%.10f" with the trailing zeros dropped while
// more than one decimal remains, printed again with that many decimals, without
// separators, in the ANSI code page; empty for a value within 1e-7 of zero and for the
// no-value marker. 12.5 -> "12.5", 100 -> "100.0", 0.1234 -> "0.1234".
std::string TrimmedPriceText(double value);

// Copies `text` into a narrow field of `size` bytes with its terminator; false, the field
// untouched, when it does not fit.
bool CopyFittingField(char* field, std::size_t size, std::string_view text);
template <std::size_t N>
bool CopyFittingField(char (&field)[N], std::string_view text) {
  return CopyFittingField(field, N, text);
}

// A narrow record field up to its first zero or its width.
template <std::size_t N>
std::string_view FieldView(const char (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

// A narrow text of the ANSI code page as wide text.
CString AnsiToWide(std::string_view text);

}  // namespace amend_texts

#endif  // TORVI_SHARED_CONTROLS_SRC_AMEND_AMEND_TEXTS_H_
