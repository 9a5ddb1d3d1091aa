/*
 * Keeps text of either character width in one standard string, text_, and puts int lengths and
 * positions with a -1 "not found" result on top of it. Terminated pointers go through ViewOf or
 * LengthOf, which make null act as empty text, while text of the other width goes through
 * FromOther and the ANSI code page. Left and Right reduce to Mid, and Trim runs TrimRight and then
 * TrimLeft. After writing through GetBuffer, call ReleaseBuffer before using other members,
 * because the spare units count towards the length until then.
 */
#include "mfc/c_string.h"

#include <algorithm>

#include "mfc/exception.h"
#include "mfc/resource_handle.h"
#include "text_codec.h"
#include "win32/string_table.h"

namespace {

// The null test has to come first, since char_traits::length reads through the pointer without
// checking it.
template <typename CharT>
size_t LengthOf(const CharT* text) {
  return text == nullptr ? 0 : std::char_traits<CharT>::length(text);
}

// A string_view built from a null pointer is undefined behaviour, so null becomes an empty view
// here. Callers can then use the result without a test of their own.
template <typename CharT>
std::basic_string_view<CharT> ViewOf(const CharT* text) {
  return text == nullptr ? std::basic_string_view<CharT>() : std::basic_string_view<CharT>(text);
}

template <typename CharT>
CharT AsciiUpper(CharT c) {
  return c >= 'a' && c <= 'z' ? static_cast<CharT>(c - 'a' + 'A') : c;
}

// Folds only A to Z, independent of locale. Accented letters and other scripts pass through
// unchanged, so case-insensitive comparison still tells them apart.
template <typename CharT>
CharT AsciiLower(CharT c) {
  return c >= 'A' && c <= 'Z' ? static_cast<CharT>(c - 'A' + 'a') : c;
}

// The C library's white space; the wide form adds the Unicode blanks (the ideographic space
// among them), which is what iswspace reports on Windows.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsSpace(char16_t c) {
  if (c == u' ' || (c >= u'\t' && c <= u'\r')) return true;
  return c == 0x0085 || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

// Orders by code unit rather than by language rules, applying fold to both sides first. If one
// text is a prefix of the other, the shorter sorts first: "ab" against "abc" matches for two units
// and then gives -1.
template <typename CharT, typename Fold>
int CompareUnits(std::basic_string_view<CharT> left, std::basic_string_view<CharT> right, Fold fold) {
  using Unsigned = std::make_unsigned_t<CharT>;
  const size_t common = std::min(left.size(), right.size());
  for (size_t i = 0; i < common; ++i) {
    // Plain char may be signed, which would make a byte such as 0xE9 negative and sort it before
    // 'a'. The unsigned type keeps bytes above 0x7F after ASCII.
    const auto a = static_cast<Unsigned>(fold(left[i]));
    const auto b = static_cast<Unsigned>(fold(right[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

// These two overloads let FromOther choose the direction of conversion from the width of its
// argument alone.
std::u16string ConvertText(std::string_view text) { return mfc::detail::Widen(text, mfc::detail::kAnsiCodePage); }

std::string ConvertText(std::u16string_view text) { return mfc::detail::Narrow(text, mfc::detail::kAnsiCodePage); }

// The first NUL ends a text read from a buffer, as it does in C; an embedded NUL cuts a
// converted text the same way.
template <typename CharT, typename Other>
std::basic_string<CharT> FromOther(const Other* text, size_t length) {
  if (text == nullptr || length == 0) return {};
  return ConvertText(std::basic_string_view<Other>(text, length));
}

}  // namespace

template <typename CharT>
CStringT<CharT>::CStringT(PCXSTR text) : text_(ViewOf(text)) {}

// Null text or a length of zero or less gives an empty string. Otherwise exactly length units are
// copied without looking for a terminator, so the caller must supply at least that many.
template <typename CharT>
CStringT<CharT>::CStringT(PCXSTR text, int length) {
  if (text != nullptr && length > 0) text_.assign(text, static_cast<size_t>(length));
}

template <typename CharT>
CStringT<CharT>::CStringT(PCYSTR text) : text_(FromOther<CharT>(text, LengthOf(text))) {}

template <typename CharT>
CStringT<CharT>::CStringT(PCYSTR text, int length)
    : text_(FromOther<CharT>(text, length > 0 ? static_cast<size_t>(length) : 0)) {}

template <typename CharT>
CStringT<CharT>::CStringT(XCHAR ch, int repeat) : text_(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}

template <typename CharT>
CStringT<CharT>::CStringT(const StringType& text) : text_(text) {}

template <typename CharT>
CStringT<CharT>::CStringT(StringType&& text) noexcept : text_(std::move(text)) {}

template <typename CharT>
CStringT<CharT>::CStringT(StringView text) : text_(text) {}

template <typename CharT>
CStringT<CharT>::CStringT(const std::basic_string<YCHAR>& text) : text_(FromOther<CharT>(text.data(), text.size())) {}

template <typename CharT>
CStringT<CharT>::CStringT(const CStringT<YCHAR>& other)
    : text_(FromOther<CharT>(other.GetString(), static_cast<size_t>(other.GetLength()))) {}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator=(PCXSTR text) {
  SetString(text);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator=(PCYSTR text) {
  text_ = FromOther<CharT>(text, LengthOf(text));
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator=(XCHAR ch) {
  text_.assign(1, ch);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator=(const StringType& text) {
  text_ = text;
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator=(const CStringT<YCHAR>& other) {
  text_ = FromOther<CharT>(other.GetString(), static_cast<size_t>(other.GetLength()));
  return *this;
}

// Valid indexes run from 0 to length - 1. The terminator's position is rejected too, so reading
// index 3 of "abc" throws.
template <typename CharT>
typename CStringT<CharT>::XCHAR CStringT<CharT>::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  return text_[static_cast<size_t>(index)];
}

template <typename CharT>
void CStringT<CharT>::SetAt(int index, XCHAR ch) {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  text_[static_cast<size_t>(index)] = ch;
}

// Returns writable storage with room for at least minBufferLength units and never shortens the
// text. The pointer is good only until a later change makes the string reallocate.
template <typename CharT>
typename CStringT<CharT>::PXSTR CStringT<CharT>::GetBuffer(int minBufferLength) {
  // Uses resize rather than reserve because writing beyond a standard string's size is not
  // allowed, even within its capacity. The added units are NUL, which lets ReleaseBuffer find the
  // end of a shorter text.
  if (minBufferLength > GetLength()) text_.resize(static_cast<size_t>(minBufferLength));
  return text_.data();
}

// Unlike GetBuffer, this sets the length exactly: longer text is cut and shorter text is padded
// with NUL.
template <typename CharT>
typename CStringT<CharT>::PXSTR CStringT<CharT>::GetBufferSetLength(int length) {
  text_.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return text_.data();
}

// Ends direct writing by fixing the real length. With a negative newLength the text stops at its
// first NUL: GetBuffer(10) on "abc" makes the size 10, and after "hello" and its terminator are
// written, the size becomes 5.
template <typename CharT>
void CStringT<CharT>::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    text_.resize(std::char_traits<CharT>::length(text_.c_str()));
  } else {
    // The cap keeps this call from growing the text, so a newLength beyond the current size leaves
    // it as it is.
    text_.resize(std::min(static_cast<size_t>(newLength), text_.size()));
  }
}

template <typename CharT>
void CStringT<CharT>::Preallocate(int length) {
  if (length > 0) text_.reserve(static_cast<size_t>(length));
}

template <typename CharT>
void CStringT<CharT>::SetString(PCXSTR text) {
  text_.assign(ViewOf(text));
}

template <typename CharT>
void CStringT<CharT>::SetString(PCXSTR text, int length) {
  if (text == nullptr || length <= 0) {
    text_.clear();
  } else {
    text_.assign(text, static_cast<size_t>(length));
  }
}

template <typename CharT>
void CStringT<CharT>::Append(PCXSTR text) {
  text_.append(ViewOf(text));
}

template <typename CharT>
void CStringT<CharT>::Append(PCXSTR text, int length) {
  if (text != nullptr && length > 0) text_.append(text, static_cast<size_t>(length));
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator+=(const CStringT& text) {
  text_ += text.text_;
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator+=(PCXSTR text) {
  Append(text);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::operator+=(XCHAR ch) {
  text_ += ch;
  return *this;
}

template <typename CharT>
int CStringT<CharT>::Compare(PCXSTR text) const {
  return CompareUnits<CharT>(text_, ViewOf(text), [](CharT c) { return c; });
}

// Both sides are folded to lower case, which also settles the order of the symbols between 'Z' and
// 'a': '_' sorts before every letter.
template <typename CharT>
int CStringT<CharT>::CompareNoCase(PCXSTR text) const {
  return CompareUnits<CharT>(text_, ViewOf(text), [](CharT c) { return AsciiLower(c); });
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Mid(int first) const {
  return Mid(first, GetLength());
}

// Clamps both ends to the text instead of failing. For "hello", Mid(3, 10) gives begin 3 and end
// 5, hence "lo"; a first beyond the end gives an empty string.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::Mid(int first, int count) const {
  const long long length = GetLength();
  const long long begin = std::clamp<long long>(first, 0, length);
  // The sum is done in long long because first plus a count near INT_MAX would overflow an int.
  const long long end = std::clamp<long long>(begin + std::max(count, 0), begin, length);
  return CStringT(text_.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

template <typename CharT>
CStringT<CharT> CStringT<CharT>::Left(int count) const {
  return Mid(0, count);
}

// Clamping before the subtraction keeps the start from going negative: Right(9) of "hello" takes 5
// units from position 0.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::Right(int count) const {
  const int length = GetLength();
  const int taken = std::clamp(count, 0, length);
  return Mid(length - taken, taken);
}

// Keeps the leading run made up of units in charSet. An empty or null set matches nothing, so the
// result is empty.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::SpanIncluding(PCXSTR charSet) const {
  const size_t end = text_.find_first_not_of(ViewOf(charSet));
  return CStringT(text_.substr(0, end));
}

// Keeps everything before the first unit found in charSet. With an empty or null set nothing can
// stop the run, so the whole text is returned.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::SpanExcluding(PCXSTR charSet) const {
  const StringView set = ViewOf(charSet);
  const size_t end = set.empty() ? StringType::npos : text_.find_first_of(set);
  return CStringT(text_.substr(0, end));
}

template <typename CharT>
int CStringT<CharT>::Find(XCHAR ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t found = text_.find(ch, static_cast<size_t>(start));
  return found == StringType::npos ? -1 : static_cast<int>(found);
}

// Here start may equal the length, unlike in the single-character search, so an empty text can be
// found at the very end: searching "abc" for "" from 3 returns 3. Null text is never found.
template <typename CharT>
int CStringT<CharT>::Find(PCXSTR text, int start) const {
  if (text == nullptr || start < 0 || start > GetLength()) return -1;
  const size_t found = text_.find(ViewOf(text), static_cast<size_t>(start));
  return found == StringType::npos ? -1 : static_cast<int>(found);
}

template <typename CharT>
int CStringT<CharT>::ReverseFind(XCHAR ch) const {
  const size_t found = text_.rfind(ch);
  return found == StringType::npos ? -1 : static_cast<int>(found);
}

template <typename CharT>
int CStringT<CharT>::FindOneOf(PCXSTR charSet) const {
  const StringView set = ViewOf(charSet);
  if (set.empty()) return -1;
  const size_t found = text_.find_first_of(set);
  return found == StringType::npos ? -1 : static_cast<int>(found);
}

template <typename CharT>
int CStringT<CharT>::Replace(XCHAR oldChar, XCHAR newChar) {
  if (oldChar == newChar) return 0;
  int count = 0;
  for (CharT& c : text_) {
    if (c == oldChar) {
      c = newChar;
      ++count;
    }
  }
  return count;
}

// Scans once from left to right and never searches inserted text again, so a newText that contains
// oldText cannot loop. Replacing "aa" with "b" in "aaa" gives "ba" and a count of 1. A null
// newText deletes the matches.
template <typename CharT>
int CStringT<CharT>::Replace(PCXSTR oldText, PCXSTR newText) {
  const StringView from = ViewOf(oldText);
  if (from.empty()) return 0;
  const StringView to = ViewOf(newText);
  // Building the result separately leaves text_ untouched during the scan, so oldText and newText
  // may point into this same string.
  StringType result;
  int count = 0;
  size_t position = 0;
  for (size_t found = text_.find(from); found != StringType::npos; found = text_.find(from, position)) {
    result.append(text_, position, found - position);
    result.append(to);
    position = found + from.size();
    ++count;
  }
  if (count == 0) return 0;
  // Copies what follows the last match, which the loop leaves out.
  result.append(text_, position, StringType::npos);
  text_ = std::move(result);
  return count;
}

template <typename CharT>
int CStringT<CharT>::Remove(XCHAR ch) {
  const size_t before = text_.size();
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

template <typename CharT>
int CStringT<CharT>::Insert(int index, XCHAR ch) {
  const int at = std::clamp(index, 0, GetLength());
  text_.insert(static_cast<size_t>(at), 1, ch);
  return GetLength();
}

// An index outside the text is moved to the nearer end, so a large one appends and a negative one
// prepends. Null text inserts nothing, and the new length is returned either way.
template <typename CharT>
int CStringT<CharT>::Insert(int index, PCXSTR text) {
  const int at = std::clamp(index, 0, GetLength());
  text_.insert(static_cast<size_t>(at), ViewOf(text));
  return GetLength();
}

// A negative index counts as 0, and erase stops at the end of the text by itself: Delete(3, 100)
// on "hello" leaves "hel" and returns 3.
template <typename CharT>
int CStringT<CharT>::Delete(int index, int count) {
  const int at = std::max(index, 0);
  if (count > 0 && at < GetLength()) {
    text_.erase(static_cast<size_t>(at), static_cast<size_t>(count));
  }
  return GetLength();
}

// Trimming the right end first means the left trim has fewer units to move down.
template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim() {
  return TrimRight().TrimLeft();
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim(XCHAR target) {
  return TrimRight(target).TrimLeft(target);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::Trim(PCXSTR targets) {
  return TrimRight(targets).TrimLeft(targets);
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft() {
  const auto first = std::find_if_not(text_.begin(), text_.end(), [](CharT c) { return IsSpace(c); });
  text_.erase(text_.begin(), first);
  return *this;
}

// If every unit is the target, the search yields npos, and erasing npos units from 0 empties the
// text.
template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft(XCHAR target) {
  const size_t first = text_.find_first_not_of(target);
  text_.erase(0, first);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimLeft(PCXSTR targets) {
  const StringView set = ViewOf(targets);
  if (!set.empty()) text_.erase(0, text_.find_first_not_of(set));
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight() {
  const auto last = std::find_if_not(text_.rbegin(), text_.rend(), [](CharT c) { return IsSpace(c); });
  // The base of a reverse iterator lies one past the unit it refers to, so the erase begins just
  // after the last non-blank. For all-blank text it is begin(), and everything goes.
  text_.erase(last.base(), text_.end());
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight(XCHAR target) {
  const size_t last = text_.find_last_not_of(target);
  // The last kept index becomes a length by adding 1; text made up entirely of the target has no
  // such index and becomes empty.
  text_.resize(last == StringType::npos ? 0 : last + 1);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::TrimRight(PCXSTR targets) {
  const StringView set = ViewOf(targets);
  if (set.empty()) return *this;
  const size_t last = text_.find_last_not_of(set);
  text_.resize(last == StringType::npos ? 0 : last + 1);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeUpper() {
  for (CharT& c : text_) c = AsciiUpper(c);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeLower() {
  for (CharT& c : text_) c = AsciiLower(c);
  return *this;
}

template <typename CharT>
CStringT<CharT>& CStringT<CharT>::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

// Returns the next token and moves start past the delimiter that ended it. Runs of delimiters are
// skipped, so tokens are never empty and an empty result always comes with start at -1. "a,,b"
// split on "," from 0 gives "a" with start 2, then "b" with start 5, then -1. Calling again with
// that -1 throws, so loops must test start first.
template <typename CharT>
CStringT<CharT> CStringT<CharT>::Tokenize(PCXSTR delimiters, int& start) const {
  if (start < 0) AfxThrowInvalidArgException();
  const StringView set = ViewOf(delimiters);
  const auto from = static_cast<size_t>(start);
  if (set.empty()) {
    if (from < text_.size()) return CStringT(text_.substr(from));
  } else if (from < text_.size()) {
    const size_t tokenStart = text_.find_first_not_of(set, from);
    if (tokenStart != StringType::npos) {
      size_t tokenEnd = text_.find_first_of(set, tokenStart);
      if (tokenEnd == StringType::npos) tokenEnd = text_.size();
      // A token that reaches the end leaves start at size + 1, which the next call's range test
      // treats as finished.
      start = static_cast<int>(tokenEnd + 1);
      return CStringT(text_.substr(tokenStart, tokenEnd - tokenStart));
    }
  }
  start = -1;
  return CStringT();
}

template <typename CharT>
BOOL CStringT<CharT>::LoadString(UINT id) {
  return LoadString(AfxFindStringResourceHandle(id), id);
}

// Returns FALSE and keeps the current text when the string is missing or empty.
template <typename CharT>
BOOL CStringT<CharT>::LoadString(HINSTANCE module, UINT id) {
  // With no buffer size the string table hands out its own read-only text, whatever its length.
  const WCHAR* text = nullptr;
  const int length = ::LoadString(module, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return FALSE;
  // Resource strings are stored with a length and need no terminator, so the view is bounded by
  // the returned count.
  const std::u16string_view found(text, static_cast<size_t>(length));
  // The choice must be made at compile time, since text_ can take UTF-16 directly only in the wide
  // instantiation.
  if constexpr (std::is_same_v<CharT, char16_t>) {
    text_.assign(found);
  } else {
    text_ = ConvertText(found);
  }
  return TRUE;
}

// Formats into a separate string first, so an argument may point to this object's own text, as
// when a string is formatted into itself with a suffix. A null format throws before anything
// changes.
template <typename CharT>
void CStringT<CharT>::FormatV(PCXSTR format, va_list args) {
  if (format == nullptr) AfxThrowInvalidArgException();
  StringType result;
  mfc::detail::FormatInto(result, format, args);
  text_ = std::move(result);
}

template <typename CharT>
void CStringT<CharT>::AppendFormatV(PCXSTR format, va_list args) {
  if (format == nullptr) AfxThrowInvalidArgException();
  StringType result;
  mfc::detail::FormatInto(result, format, args);
  text_ += result;
}

template <typename CharT>
void CStringT<CharT>::FormatArgs(PCXSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

template <typename CharT>
void CStringT<CharT>::AppendFormatArgs(PCXSTR format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

// The member templates are defined in this source file, so other code can link only against the
// widths instantiated here.
template class CStringT<char16_t>;
template class CStringT<char>;
