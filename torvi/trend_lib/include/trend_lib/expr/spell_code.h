// The pinyin code of a name, as the stock short names are made: 中国 gives ZG.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_SPELL_CODE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_SPELL_CODE_H_

#include "trend_lib/base/trv_string.h"

enum SpellCodeFlags {
  spellFullSyllables = 1,  // whole syllables, Zhong, instead of initials
  spellMarkUnknown = 2,    // "?" for a Chinese character without a known reading
  spellKeepAll = 4,        // every single-byte character, not only letters, digits and blanks
};

// The text is read as GBK: Chinese characters give their Mandarin readings, full-width letters
// and digits their ASCII forms, numbered symbols their numbers and Greek letters their Latin
// transliterations, in capitals.
CTrvString AfxMakeSpellCode(CTrvString& text, int flags);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_SPELL_CODE_H_
