/*
 * Finds a byte pattern in a text and reads the number, date or rest of the line that follows it.
 * Assign keeps an own copy of the pattern and rebuilds the shift table, which has to match the
 * pattern at all times. FindIn uses both to skip through the text, and the other searches start
 * from the position it returns. NumberTextAfter cuts out the digits for GetNumberAfter and
 * GetDateAfter.
 */
#include "trend_lib/strategy/boyer_moore.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

BoyerMoore::BoyerMoore() { BuildTable(); }

BoyerMoore::BoyerMoore(const char* pattern) {
  BuildTable();
  Assign(pattern);
}

BoyerMoore::BoyerMoore(const BoyerMoore& other) {
  BuildTable();
  Assign(other.m_pPattern);
}

BoyerMoore& BoyerMoore::operator=(const BoyerMoore& other) {
  if (this != &other) Assign(other.m_pPattern);
  return *this;
}

BoyerMoore::~BoyerMoore() { delete[] m_pPattern; }

// The copy is made before the old pattern is freed, so the argument may point into it. A null
// pattern or failed allocation leaves length 0, for which FindIn returns 0.
void BoyerMoore::Assign(const char* pattern) {
  char* copy = nullptr;
  unsigned length = 0;
  if (pattern) {
    const size_t n = std::strlen(pattern);
    copy = new (std::nothrow) char[n + 1];
    if (copy) {
      std::memcpy(copy, pattern, n + 1);
      length = static_cast<unsigned>(n);
    }
  }
  delete[] m_pPattern;
  m_pPattern = copy;
  m_nLength = length;
  BuildTable();
}

void BoyerMoore::BuildTable() {
  for (size_t& entry : m_shift) entry = m_nLength;
  // For "GOLD" the shifts are G 3, O 2, L 1 and 4 for other bytes. The last byte is left out, as
  // its shift would be 0 and stall the search.
  for (unsigned j = 0; j + 1 < m_nLength; ++j) m_shift[static_cast<unsigned char>(m_pPattern[j])] = m_nLength - 1 - j;
}

unsigned BoyerMoore::FindIn(const char* text, unsigned length, unsigned start) const {
  if (!text || start >= length) return kNotFound;
  if (!m_pPattern || m_nLength == 0) return 0;
  const unsigned char* base = reinterpret_cast<const unsigned char*>(text) + start;
  const size_t span = length - start;
  const unsigned char* pattern = reinterpret_cast<const unsigned char*>(m_pPattern);
  size_t k = m_nLength - 1;
  while (k < span) {
    size_t i = 0;
    while (i < m_nLength && base[k - i] == pattern[m_nLength - 1 - i]) ++i;
    // With start 10, k 5 and length 4 the match begins at 12.
    if (i == m_nLength) return static_cast<unsigned>(start + k + 1 - m_nLength);
    // The shift depends on the text byte under the pattern's end, wherever the mismatch was.
    k += m_shift[base[k]];
  }
  return kNotFound;
}

int BoyerMoore::NumberTextAfter(const char* text, unsigned length, unsigned start, char* buffer) const {
  std::memset(buffer, 0, 64);
  const unsigned found = FindIn(text, length, start);
  if (found == kNotFound) return 0;
  size_t pos = static_cast<size_t>(found) + m_nLength;
  if (pos >= length) return 0;
  while (pos < length && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  // The first byte that can begin a number (or a line feed, which ends the search) within
  // the next 257 bytes.
  size_t first = pos;
  bool seen = false;
  for (size_t examined = 0; examined < 257; ++examined, ++first) {
    if (first >= length) return 0;
    const char c = text[first];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '\n') {
      seen = true;
      break;
    }
  }
  // Success with an empty buffer, so callers test the first character too. A line feed ends the
  // same way.
  if (!seen) return 1;
  size_t end = first;
  while (end < length && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == '-'))
    ++end;
  // The 64-byte buffer keeps one zero as the end.
  if (end - first > 63) return 0;
  std::memcpy(buffer, text + first, end - first);
  return 1;
}

double BoyerMoore::GetNumberAfter(const char* text, unsigned length, unsigned start) const {
  char number[64];
  if (!NumberTextAfter(text, length, start, number) || number[0] == 0) return 0.0;
  return std::atof(number);
}

unsigned long BoyerMoore::GetDateAfter(const char* text, unsigned length, unsigned start) const {
  char number[64];
  if (!NumberTextAfter(text, length, start, number) || number[0] == 0) return 0;
  // "2024-03-15" gives 2024, 3 and 15, so 20240315; without dashes month and day stay 0.
  const unsigned year = static_cast<unsigned>(std::atol(number));
  unsigned month = 0;
  unsigned day = 0;
  if (const char* dash = std::strchr(number, '-')) {
    month = static_cast<unsigned>(std::atol(dash + 1));
    if (const char* next = std::strchr(dash + 1, '-')) day = static_cast<unsigned>(std::atol(next + 1));
  }
  return year * 10000u + month * 100u + day;
}

int BoyerMoore::GetPhraseAfter(const char* text, unsigned length, unsigned start, char* out, unsigned outLength) const {
  const unsigned found = FindIn(text, length, start);
  if (found == kNotFound) return 0;
  const size_t begin = static_cast<size_t>(found) + m_nLength;
  if (begin >= length) return 0;
  size_t end = begin;
  while (end < length && text[end] != '\r' && text[end] != '\n') ++end;
  if (!out || outLength == 0) return 0;
  std::memset(out, 0, outLength);
  // A phrase that does not fit is not cut: the result is 0 and the buffer is all zeros.
  if (end - begin > outLength - 1) return 0;
  std::memcpy(out, text + begin, end - begin);
  return static_cast<int>(end - begin);
}
