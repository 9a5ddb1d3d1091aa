/*
 * Turns a name into its spelling code: Chinese characters become the initials of their readings,
 * or the whole syllables with spellFullSyllables. AfxMakeSpellCode converts the text to code page
 * 936 and walks its bytes, telling single bytes from double-byte pairs. The lead byte of a pair
 * picks the path: full-width forms, numbered symbols and Greek letters are worked out by rule, and
 * the other rows go through AppendReading to the tables of spell_table.h.
 */
#include "trend_lib/expr/spell_code.h"

#include <cctype>
#include <string>

#include "expr/spell_table.h"
#include "win32/code_page.h"

namespace {

constexpr unsigned char kFirstLead = 0x81;
constexpr unsigned char kFirstTrail = 0x40;
constexpr int kTrails = 191;

bool IsLetterOrDigit(unsigned char ch) { return std::isalnum(ch) != 0; }

// The number a symbol of GBK row 0xA2 shows, 0 for none.
int NumberedSymbol(unsigned char trail) {
  struct Run {
    unsigned char first;
    unsigned char last;
  };
  // Small roman numerals, dotted, bracketed and circled numbers, bracketed ideographic
  // numbers and roman numerals, each counting from 1.
  static constexpr Run kRuns[] = {{0xA1, 0xAA}, {0xB1, 0xC4}, {0xC5, 0xD8}, {0xD9, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}};
  for (const Run& run : kRuns) {
    if (trail >= run.first && trail <= run.last) return trail - run.first + 1;
  }
  return 0;
}

// The Latin form of a Greek letter of GBK row 0xA6, empty for none.
const char* GreekLetter(unsigned char trail) {
  static constexpr const char* kLatin[24] = {"A", "B", "G", "D", "E", "Z", "E", "TH", "I",  "K",  "L",  "M",
                                             "N", "X", "O", "P", "R", "S", "T", "U",  "PH", "KH", "PS", "O"};
  // Capitals and small letters share one table: 0xA8 and 0xC8 both give index 7, "TH".
  if (trail >= 0xA1 && trail <= 0xB8) return kLatin[trail - 0xA1];
  if (trail >= 0xC1 && trail <= 0xD8) return kLatin[trail - 0xC1];
  return "";
}

void AppendReading(std::string& out, unsigned char lead, unsigned char trail, int flags) {
  const int column = trail - kFirstTrail;
  // A trail of 0xFF gives column 191, one past the last column of the table, so it counts as
  // having no reading.
  const unsigned short number = column < kTrails ? trv::kSpellReadings[lead - kFirstLead][column] : 0;
  const char* syllable = number != 0 ? trv::kSpellSyllables[number] : "";
  // Number 0 and a numbered but empty syllable both count as no reading.
  if (syllable[0] == 0) {
    if (flags & spellMarkUnknown) out += '?';
    return;
  }
  out += static_cast<char>(std::toupper(static_cast<unsigned char>(syllable[0])));
  if (flags & spellFullSyllables) out += syllable + 1;
}

}  // namespace

CTrvString AfxMakeSpellCode(CTrvString& text, int flags) {
  const std::string gbk = win32::WideToMultiByte(text.View(), 936);
  std::string out;
  for (std::size_t i = 0; i < gbk.size();) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    // A lead byte at the very end of the text has no partner and is handled as a single byte.
    const bool pair = lead >= kFirstLead && i + 1 < gbk.size() && static_cast<unsigned char>(gbk[i + 1]) >= kFirstTrail;
    if (!pair) {
      if ((flags & spellKeepAll) || IsLetterOrDigit(lead) || lead == ' ') out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const auto trail = static_cast<unsigned char>(gbk[i + 1]);
    i += 2;
    if (lead == 0xA3) {
      // Full-width forms sit 0x80 above their ASCII characters: 0xC1 becomes 0x41, "A".
      const auto ascii = static_cast<unsigned char>(trail - 0x80);
      if ((flags & spellKeepAll) || IsLetterOrDigit(ascii)) out += static_cast<char>(ascii);
    } else if (lead == 0xA2) {
      if (const int number = NumberedSymbol(trail)) {
        out += std::to_string(number);
      } else if (trail < 0xA1 && (flags & spellMarkUnknown)) {
        out += '?';
      }
    } else if (lead == 0xA6) {
      out += GreekLetter(trail);
    } else {
      AppendReading(out, lead, trail, flags);
    }
  }
  return CTrvString(out.c_str());
}
