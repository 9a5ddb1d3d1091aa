/*
 * Converts between UTF-8 and UTF-16, appending to the caller's string. Both directions decode one
 * code point at a time and pass it to an append helper that picks the encoded length. Malformed
 * input either ends the call with false, leaving what was already converted in `out`, or becomes
 * U+FFFD.
 */
#include "utf8.h"

namespace win32::internal {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The range the second byte must fall in after lead byte `lead`, and the number of
// continuation bytes; {0, 0, 0} for a byte that cannot start a sequence. The narrow
// second-byte ranges reject overlong forms, encoded surrogates and values past U+10FFFF.
struct LeadRule {
  unsigned char second_low;
  unsigned char second_high;
  int continuation_count;
};

LeadRule RuleFor(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {0x80, 0xBF, 1};
  // E0 and ED need their own second-byte ranges, so they must be tested before the general E1 to
  // EF range.
  if (lead == 0xE0) return {0xA0, 0xBF, 2};
  if (lead == 0xED) return {0x80, 0x9F, 2};
  if (lead >= 0xE1 && lead <= 0xEF) return {0x80, 0xBF, 2};
  if (lead == 0xF0) return {0x90, 0xBF, 3};
  if (lead >= 0xF1 && lead <= 0xF3) return {0x80, 0xBF, 3};
  if (lead == 0xF4) return {0x80, 0x8F, 3};
  return {0, 0, 0};
}

void AppendCodePoint(char32_t code_point, std::u16string& out) {
  if (code_point < 0x10000) {
    out.push_back(static_cast<char16_t>(code_point));
    return;
  }
  // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
  code_point -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
}

void AppendUtf8(char32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    // U+20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

}  // namespace

bool AppendUtf8AsUtf16(std::string_view in, bool stop_on_invalid, std::u16string& out) {
  // Enough for any input, as no sequence yields more units than it has bytes.
  out.reserve(out.size() + in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const LeadRule rule = RuleFor(lead);
    std::size_t used = 1;
    // Strips the length marker: the mask is 0x1F, 0x0F or 0x07 for one, two or three continuation
    // bytes.
    char32_t code_point = lead & (0x3F >> rule.continuation_count);
    bool valid = rule.continuation_count > 0;
    for (int k = 0; valid && k < rule.continuation_count; ++k) {
      if (i + used >= in.size()) {
        valid = false;
        break;
      }
      const auto next = static_cast<unsigned char>(in[i + used]);
      const bool in_range = k == 0 ? (next >= rule.second_low && next <= rule.second_high) : IsContinuation(next);
      // The offending byte is not counted in `used`, so it is read again as a lead: E2 82 41 gives
      // one U+FFFD and then 'A'.
      if (!in_range) {
        valid = false;
        break;
      }
      code_point = (code_point << 6) | (next & 0x3F);
      ++used;
    }
    if (!valid) {
      if (stop_on_invalid) return false;
      out.push_back(kReplacement);
    } else {
      AppendCodePoint(code_point, out);
    }
    i += used;
  }
  return true;
}

bool AppendUtf16AsUtf8(std::u16string_view in, bool stop_on_invalid, std::string& out) {
  // A single unit needs at most three bytes, and a surrogate pair four for its two.
  out.reserve(out.size() + in.size() * 3);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t unit = in[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (in[i + 1] - 0xDC00), out);
      // Skips the low surrogate, which was consumed with the high one.
      ++i;
      continue;
    }
    // Reached only by a surrogate without its partner.
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      if (stop_on_invalid) return false;
      AppendUtf8(kReplacement, out);
      continue;
    }
    AppendUtf8(unit, out);
  }
  return true;
}

}  // namespace win32::internal
