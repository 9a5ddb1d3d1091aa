// The reading table of AfxMakeSpellCode: a syllable number for every GBK double-byte
// position, lead bytes 0x81-0xFE by trail bytes 0x40-0xFE, 0 for none, and the syllables
// they number (1-393 the standard ones in alphabetical order, 394 empty, 395-405 the rarer
// ones), lower case, v for u with diaeresis.

#ifndef TORVI_TREND_LIB_SRC_EXPR_SPELL_TABLE_H_
#define TORVI_TREND_LIB_SRC_EXPR_SPELL_TABLE_H_

namespace trv {

extern const char kSpellSyllables[406][7];
extern const unsigned short kSpellReadings[126][191];

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_EXPR_SPELL_TABLE_H_
