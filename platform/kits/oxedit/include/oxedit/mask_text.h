// The text rules every masked edit shares (this kit's COXEdit and the terminal's masked
// rich edit), apart from the window: how a mask splits into its fixed texts, where the
// input lies among them and how text is entered into it. A window position counts
// characters of left literals + input + right literals.

#ifndef PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_MASK_TEXT_H_
#define PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_MASK_TEXT_H_

#include <string>
#include <string_view>

namespace oxedit {

// The texts before and after the mask's first single "#" ("##" is a literal "#"; further
// single "#" are dropped). False, leaving both alone, when there is no single "#".
bool SplitMask(std::u16string_view mask, std::u16string& left, std::u16string& right);

// Where the input lies: `left` literal characters, then `input` characters.
struct InputSpan {
  int left;
  int input;

  int first() const { return left; }
  int end() const { return left + input; }
  // From the first input character to one past the last one.
  bool IsInputPosition(int pos) const { return pos >= first() && pos <= end(); }
  // A position that holds an input character.
  bool IsInputData(int pos) const { return pos >= first() && pos < end(); }
  // The position itself when it is an input position, else the nearest one after it
  // (the end of the input when none) or before it (the start when none).
  int NextInputLocation(int pos) const;
  int PreviousInputLocation(int pos) const;
};

// Enters `text` into `input` from index `at`: inserted, or written over what is there
// (extending the input past its end).
void EnterText(std::u16string& input, size_t at, std::u16string_view text, bool insert);

// The control's whole text with the literals cut off where it starts and ends with them.
std::u16string WithoutLiterals(std::u16string text, const std::u16string& left, const std::u16string& right);

}  // namespace oxedit

#endif  // PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_MASK_TEXT_H_
