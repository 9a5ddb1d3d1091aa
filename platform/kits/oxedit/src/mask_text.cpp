#include "oxedit/mask_text.h"

#include <algorithm>

namespace oxedit {

bool SplitMask(std::u16string_view mask, std::u16string& left, std::u16string& right) {
  std::u16string before;
  std::u16string after;
  bool found = false;
  for (size_t i = 0; i < mask.size(); ++i) {
    const char16_t ch = mask[i];
    if (ch == u'#' && i + 1 < mask.size() && mask[i + 1] == u'#') {
      (found ? after : before) += u'#';
      ++i;
    } else if (ch == u'#') {
      found = true;
    } else {
      (found ? after : before) += ch;
    }
  }
  if (!found) return false;
  left = before;
  right = after;
  return true;
}

int InputSpan::NextInputLocation(int pos) const {
  if (pos < first()) return first();
  return std::min(pos, end());
}

int InputSpan::PreviousInputLocation(int pos) const {
  if (pos > end()) return end();
  return std::max(pos, first());
}

void EnterText(std::u16string& input, size_t at, std::u16string_view text, bool insert) {
  for (char16_t ch : text) {
    if (insert || at >= input.size()) {
      input.insert(at, 1, ch);
    } else {
      input[at] = ch;
    }
    ++at;
  }
}

std::u16string WithoutLiterals(std::u16string text, const std::u16string& left, const std::u16string& right) {
  if (text.size() >= left.size() && text.compare(0, left.size(), left) == 0) text.erase(0, left.size());
  if (text.size() >= right.size() && text.compare(text.size() - right.size(), right.size(), right) == 0) {
    text.erase(text.size() - right.size());
  }
  return text;
}

}  // namespace oxedit
