// The normal form of a numeric edit's input, the reading of its value and the typing of a
// digit into it, apart from the window so that the rules stand on their own and every
// numeric edit (this kit's and the terminal's rich one) types alike.

#ifndef PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_NUMBER_FORM_H_
#define PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_NUMBER_FORM_H_

#include <string>

#include "win32/types.h"

namespace oxedit {

struct NumberForm {
  WCHAR decimalSeparator;
  WCHAR groupSeparator;
  int groupLength;       // 0: no grouping
  int fractionalDigits;  // 0: no separator
  int decimalDigits;     // whole digits at most, -1: no limit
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

// `value` with `fractionalDigits` digits after `decimalSeparator` (rounded), "-" in front of
// a negative one. `wholeDigits`, when given, receives the count of whole digits without
// leading zeros.
std::u16string FixedPointText(double value, int fractionalDigits, WCHAR decimalSeparator, int* wholeDigits = nullptr);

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

// Writes the typed digit `ch` into `text`, a normal number of `form`, at `index`: in the
// first place overwriting inserts in front of a leading separator and replaces anything
// else, inserting replaces a leading "0"; elsewhere overwriting replaces the next digit.
// Otherwise it is inserted while its part (whole or fraction) has room and replaces the
// next digit when it has not; a lone "0" is replaced. Answers the index after the digit,
// or -1 when no digit is left to replace. A "0" typed in the first place of a non-empty
// text is the caller's: it needs the edit's own validation.
int EnterDigit(std::u16string& text, int index, WCHAR ch, bool overwrite, const NumberForm& form);

}  // namespace oxedit

#endif  // PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_NUMBER_FORM_H_
