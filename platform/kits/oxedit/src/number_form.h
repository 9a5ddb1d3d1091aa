// The normal form of the numeric edit's input and the reading of its value, apart from the
// window so that the rules stand on their own.
#pragma once

#include <string>

#include "win32/types.h"

namespace oxedit {

struct NumberForm {
  WCHAR decimalSeparator;
  WCHAR groupSeparator;
  int groupLength;         // 0: no grouping
  int fractionalDigits;    // 0: no separator
  int decimalDigits;       // whole digits at most, -1: no limit
  bool showLeadingZero;
};

struct NormalNumber {
  std::u16string text;
  // The input began with "-".
  bool minus = false;
};

// Keeps the digits and the rightmost decimal separator; drops surplus leading zeros, cuts
// the fraction to its count and the whole part to its limit (leftmost digits go), pads the
// fraction with zeros, puts or removes the lone leading zero and groups the whole digits.
NormalNumber Normalize(const std::u16string& input, const NumberForm& form);

// The number of a normal text, without sign; 0 for an empty one.
double ReadNumber(const std::u16string& text, WCHAR decimalSeparator, WCHAR groupSeparator);

// Where the caret stands, in terms that survive normalising: behind the separator, the
// count of fraction digits before it; in the whole part, the count of whole digits after
// it (normalising only changes the front of the whole part and the end of the fraction).
struct CaretAnchor {
  bool inFraction;
  int count;
};
CaretAnchor AnchorOf(const std::u16string& text, int caret, WCHAR decimalSeparator);
// The caret index in `text` (normalised) for the anchor.
int IndexOf(const CaretAnchor& anchor, const std::u16string& text, WCHAR decimalSeparator);

}  // namespace oxedit
