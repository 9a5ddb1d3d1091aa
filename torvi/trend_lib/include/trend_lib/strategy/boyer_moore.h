// BoyerMoore: finds a byte pattern in 8-bit text (the Horspool form of the method: the
// bad-character table only) and reads the number, date or phrase that follows it.
//
// Positions are byte offsets into the text; a search that finds nothing gives 0xFFFFFFFF.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_BOYER_MOORE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_BOYER_MOORE_H_

#include <cstddef>

class BoyerMoore {
 public:
  static constexpr unsigned kNotFound = 0xFFFFFFFFu;

  BoyerMoore();
  explicit BoyerMoore(const char* pattern);
  BoyerMoore(const BoyerMoore& other);
  BoyerMoore& operator=(const BoyerMoore& other);
  virtual ~BoyerMoore();

  // Takes a copy of the pattern (its length by strlen), replacing any earlier one, and builds
  // the shift table. A null pattern leaves none.
  void Assign(const char* pattern);

  unsigned GetLength() const { return m_nLength; }
  const char* GetPattern() const { return m_pPattern; }
  // The shift of byte value c.
  size_t GetShift(unsigned char c) const { return m_shift[c]; }

  // The first occurrence at or after start, or kNotFound; 0 when there is no pattern.
  unsigned FindIn(const char* text, unsigned length, unsigned start) const;
  // The number after the pattern (white space skipped first); 0.0 when there is none.
  double GetNumberAfter(const char* text, unsigned length, unsigned start) const;
  // The date written year-month-day after the pattern, as YYYYMMDD; 0 when there is none.
  unsigned long GetDateAfter(const char* text, unsigned length, unsigned start) const;
  // Copies the rest of the pattern's line into out (outLength bytes, zero-filled first); its
  // length, or 0 when nothing follows or it does not fit with a terminator.
  int GetPhraseAfter(const char* text, unsigned length, unsigned start, char* out, unsigned outLength) const;

 private:
  void BuildTable();
  // The number after the pattern into buffer (64 bytes): 1 when read (possibly empty).
  int NumberTextAfter(const char* text, unsigned length, unsigned start, char* buffer) const;

  unsigned m_nLength = 0;
  char* m_pPattern = nullptr;
  // One entry per byte value; wide enough for the shift of any pattern length.
  size_t m_shift[256];
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_BOYER_MOORE_H_
