#include "decimal_text.h"

#include <charconv>

namespace config_store {
namespace {

// The part of `text` that atoi and atof would read: blanks and a "+" skipped.
std::string_view NumberPart(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

}  // namespace

int IntOfText(std::string_view text) {
  text = NumberPart(text);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double DoubleOfText(std::string_view text) {
  text = NumberPart(text);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace config_store
