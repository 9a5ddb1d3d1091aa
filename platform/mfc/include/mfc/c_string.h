// CString (UTF-16, also CStringW) and CStringA (narrow), one template for both widths.
//
// A CStringT is a value: copies are independent, and one object may be used by one thread at a
// time. Indices and lengths count code units (UTF-16 units or bytes), as MFC's do. Text of the
// other width converts through the ANSI code page (CP_ACP). Case mapping, case-blind comparison
// and Collate follow the C locale: only ASCII letters change case.
//
// Format follows Microsoft's rule: in CString "%s" takes a wide string and "%S" a narrow one, in
// CStringA the other way round. CString arguments may be passed to Format directly; they are
// handed on as their text pointers.
//
// GetBuffer(n) makes room for n units and returns the text buffer; until ReleaseBuffer the
// length reads as the buffer's size. ReleaseBuffer() ends the text at its first NUL,
// ReleaseBuffer(n) at n units.

#ifndef PLATFORM_MFC_INCLUDE_MFC_C_STRING_H_
#define PLATFORM_MFC_INCLUDE_MFC_C_STRING_H_

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "win32/types.h"

template <typename CharT>
class CStringT;

namespace mfc::detail {

template <typename T>
inline constexpr bool kIsCStringT = false;
template <typename CharT>
inline constexpr bool kIsCStringT<CStringT<CharT>> = true;

// What a Format argument becomes when it goes through "...".
template <typename T>
decltype(auto) PassVararg(const T& value) {
  if constexpr (kIsCStringT<T>) {
    return value.GetString();
  } else if constexpr (std::is_array_v<T>) {
    return static_cast<const std::remove_extent_t<T>*>(value);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_null_pointer_v<T>,
                  "Format takes numbers, characters, pointers and CStrings only");
    return value;
  }
}

}  // namespace mfc::detail

template <typename CharT>
class CStringT {
  static_assert(std::is_same_v<CharT, char16_t> || std::is_same_v<CharT, char>);

 public:
  using XCHAR = CharT;
  using YCHAR = std::conditional_t<std::is_same_v<CharT, char>, char16_t, char>;
  using PXSTR = CharT*;
  using PCXSTR = const CharT*;
  using PYSTR = YCHAR*;
  using PCYSTR = const YCHAR*;
  using StringType = std::basic_string<CharT>;
  using StringView = std::basic_string_view<CharT>;

  CStringT() = default;
  CStringT(const CStringT&) = default;
  CStringT(CStringT&&) noexcept = default;
  CStringT& operator=(const CStringT&) = default;
  CStringT& operator=(CStringT&&) noexcept = default;

  // A null pointer is the empty text; text of the other width converts through CP_ACP.
  CStringT(PCXSTR text);
  CStringT(PCXSTR text, int length);
  CStringT(PCYSTR text);
  CStringT(PCYSTR text, int length);
  explicit CStringT(XCHAR ch, int repeat = 1);
  CStringT(const StringType& text);
  CStringT(StringType&& text) noexcept;
  CStringT(StringView text);
  CStringT(const std::basic_string<YCHAR>& text);
  CStringT(const CStringT<YCHAR>& other);

  CStringT& operator=(PCXSTR text);
  CStringT& operator=(PCYSTR text);
  CStringT& operator=(XCHAR ch);
  CStringT& operator=(const StringType& text);
  CStringT& operator=(const CStringT<YCHAR>& other);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }

  // An index outside the text throws CInvalidArgException.
  XCHAR GetAt(int index) const;
  void SetAt(int index, XCHAR ch);
  XCHAR operator[](int index) const { return GetAt(index); }

  PCXSTR GetString() const { return text_.c_str(); }
  operator PCXSTR() const { return text_.c_str(); }
  const StringType& str() const { return text_; }

  PXSTR GetBuffer() { return text_.data(); }
  PXSTR GetBuffer(int minBufferLength);
  PXSTR GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
  void Preallocate(int length);
  void FreeExtra() { text_.shrink_to_fit(); }
  int GetAllocLength() const { return static_cast<int>(text_.capacity()); }

  void SetString(PCXSTR text);
  void SetString(PCXSTR text, int length);
  void Append(PCXSTR text);
  void Append(PCXSTR text, int length);
  void Append(const CStringT& text) { text_ += text.text_; }
  void AppendChar(XCHAR ch) { text_ += ch; }

  CStringT& operator+=(const CStringT& text);
  CStringT& operator+=(PCXSTR text);
  CStringT& operator+=(XCHAR ch);

  // strcmp-style results: -1, 0 or 1, comparing code units as unsigned values.
  int Compare(PCXSTR text) const;
  int CompareNoCase(PCXSTR text) const;
  int Collate(PCXSTR text) const { return Compare(text); }
  int CollateNoCase(PCXSTR text) const { return CompareNoCase(text); }

  // Out-of-range arguments are clamped to the text.
  CStringT Mid(int first) const;
  CStringT Mid(int first, int count) const;
  CStringT Left(int count) const;
  CStringT Right(int count) const;
  CStringT SpanIncluding(PCXSTR charSet) const;
  CStringT SpanExcluding(PCXSTR charSet) const;

  // -1 when absent, or when start lies beyond the text.
  int Find(XCHAR ch, int start = 0) const;
  int Find(PCXSTR text, int start = 0) const;
  int ReverseFind(XCHAR ch) const;
  int FindOneOf(PCXSTR charSet) const;

  // The number of replacements or removals made.
  int Replace(XCHAR oldChar, XCHAR newChar);
  int Replace(PCXSTR oldText, PCXSTR newText);
  int Remove(XCHAR ch);
  // The new length.
  int Insert(int index, XCHAR ch);
  int Insert(int index, PCXSTR text);
  int Delete(int index, int count = 1);

  CStringT& Trim();
  CStringT& Trim(XCHAR target);
  CStringT& Trim(PCXSTR targets);
  CStringT& TrimLeft();
  CStringT& TrimLeft(XCHAR target);
  CStringT& TrimLeft(PCXSTR targets);
  CStringT& TrimRight();
  CStringT& TrimRight(XCHAR target);
  CStringT& TrimRight(PCXSTR targets);

  CStringT& MakeUpper();
  CStringT& MakeLower();
  CStringT& MakeReverse();

  // The next token after start, skipping leading delimiters; start moves past it. At the end the
  // result is empty and start becomes -1. A negative start throws CInvalidArgException.
  CStringT Tokenize(PCXSTR delimiters, int& start) const;

  // Reads the string table of the first module of the resource chain that has the string (or of
  // the given module; mfc/resource_handle.h). FALSE, leaving the text unchanged, when the ID has
  // no string.
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE module, UINT id);

  template <typename... Args>
  void Format(PCXSTR format, const Args&... args) {
    FormatArgs(format, mfc::detail::PassVararg(args)...);
  }
  template <typename... Args>
  void AppendFormat(PCXSTR format, const Args&... args) {
    AppendFormatArgs(format, mfc::detail::PassVararg(args)...);
  }
  void FormatV(PCXSTR format, va_list args);
  void AppendFormatV(PCXSTR format, va_list args);

  friend CStringT operator+(const CStringT& left, const CStringT& right) { return CStringT(left.text_ + right.text_); }
  friend CStringT operator+(const CStringT& left, PCXSTR right) {
    CStringT result(left);
    result += right;
    return result;
  }
  friend CStringT operator+(PCXSTR left, const CStringT& right) {
    CStringT result(left);
    result += right;
    return result;
  }
  friend CStringT operator+(const CStringT& left, XCHAR right) { return CStringT(left.text_ + right); }
  friend CStringT operator+(XCHAR left, const CStringT& right) { return CStringT(left + right.text_); }

  friend bool operator==(const CStringT& left, const CStringT& right) { return left.text_ == right.text_; }
  friend bool operator==(const CStringT& left, PCXSTR right) { return left.Compare(right) == 0; }
  friend bool operator!=(const CStringT& left, const CStringT& right) { return !(left == right); }
  friend bool operator!=(const CStringT& left, PCXSTR right) { return !(left == right); }
  friend bool operator<(const CStringT& left, const CStringT& right) { return left.Compare(right) < 0; }
  friend bool operator<(const CStringT& left, PCXSTR right) { return left.Compare(right) < 0; }
  friend bool operator<(PCXSTR left, const CStringT& right) { return right.Compare(left) > 0; }
  friend bool operator>(const CStringT& left, const CStringT& right) { return left.Compare(right) > 0; }
  friend bool operator>(const CStringT& left, PCXSTR right) { return left.Compare(right) > 0; }
  friend bool operator>(PCXSTR left, const CStringT& right) { return right.Compare(left) < 0; }
  friend bool operator<=(const CStringT& left, const CStringT& right) { return !(left > right); }
  friend bool operator<=(const CStringT& left, PCXSTR right) { return !(left > right); }
  friend bool operator<=(PCXSTR left, const CStringT& right) { return !(left > right); }
  friend bool operator>=(const CStringT& left, const CStringT& right) { return !(left < right); }
  friend bool operator>=(const CStringT& left, PCXSTR right) { return !(left < right); }
  friend bool operator>=(PCXSTR left, const CStringT& right) { return !(left < right); }

 private:
  void FormatArgs(PCXSTR format, ...);
  void AppendFormatArgs(PCXSTR format, ...);

  StringType text_;
};

extern template class CStringT<char16_t>;
extern template class CStringT<char>;

using CStringW = CStringT<char16_t>;
using CStringA = CStringT<char>;
using CString = CStringW;

template <typename CharT>
struct std::hash<CStringT<CharT>> {
  size_t operator()(const CStringT<CharT>& text) const noexcept {
    return std::hash<std::basic_string_view<CharT>>()(text.str());
  }
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_C_STRING_H_
