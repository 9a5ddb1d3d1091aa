#include "win32/code_page.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "iconv_cache.h"
#include "locale_code_pages.h"
#include "utf8.h"
#include "win32/locale.h"

namespace {

using win32::internal::ThreadIconv;

const char* const kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);
const std::size_t kIconvFailed = static_cast<std::size_t>(-1);

struct PageInfo {
  UINT id;
  const char* iconv_name;
  bool double_byte;
};

constexpr PageInfo kCodePages[] = {
    {1252, "CP1252", false},
    {437, "CP437", false},
    {936, "CP936", true},
    {950, "CP950", true},
};

UINT ResolveCodePage(UINT code_page) {
  switch (code_page) {
    case CP_ACP:
      return GetACP();
    case CP_OEMCP:
      return GetOEMCP();
    case CP_THREAD_ACP:
      return win32::internal::AnsiCodePageOfLocale(GetThreadLocale());
    default:
      return code_page;
  }
}

const PageInfo* FindCodePage(UINT resolved) {
  for (const PageInfo& page : kCodePages) {
    if (page.id == resolved) return &page;
  }
  return nullptr;
}

bool IsLeadByte(const PageInfo& page, unsigned char byte) { return page.double_byte && byte >= 0x81 && byte <= 0xFE; }

bool CanBeTrailByte(unsigned char byte) { return byte >= 0x40 && byte != 0x7F && byte != 0xFF; }

// glibc leaves these bytes of 1252 undefined; Windows maps them to the C1 control of the
// same value, and the system's files carry them through unchanged.
bool IsUndefinedIn1252(unsigned value) {
  return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

enum class Status { kOk, kInvalidChars, kUnsupported };

// The characters of room the conversions made on this thread (CodePageRoomMadeForTesting).
thread_local std::uint64_t t_room_made = 0;

// The text a conversion writes into: every character of room it makes is counted, since a
// resize fills each one, so that the tests can bound a conversion's work by its length.
template <typename Char>
class ConvertedText {
 public:
  explicit ConvertedText(std::basic_string<Char>& text) : text_(text) {}

  std::size_t size() const { return text_.size(); }
  Char* data() { return text_.data(); }
  Char& operator[](std::size_t index) { return text_[index]; }
  void resize(std::size_t size) {
    if (size > text_.size()) t_room_made += size - text_.size();
    text_.resize(size);
  }

 private:
  std::basic_string<Char>& text_;
};

Status DecodeWithIconv(const PageInfo& page, std::string_view in, bool stop_on_invalid, std::u16string& text) {
  ConvertedText<char16_t> out(text);
  const iconv_t descriptor = ThreadIconv(kUtf16, page.iconv_name);
  if (descriptor == kNoIconv) return Status::kUnsupported;
  char* in_ptr = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  // These pages never give more than one UTF-16 unit per input byte, and a byte they cannot
  // read gives one too: the room is made once. Making it again at each such byte would fill
  // the rest of the text's room each time, which grows with the square of the text.
  std::size_t used = out.size();
  out.resize(used + in_left + 8);
  while (in_left > 0) {
    char* out_ptr = reinterpret_cast<char*>(out.data() + used);
    std::size_t out_left = (out.size() - used) * sizeof(char16_t);
    const std::size_t result = iconv(descriptor, &in_ptr, &in_left, &out_ptr, &out_left);
    used = out.size() - out_left / sizeof(char16_t);
    if (result != kIconvFailed) break;
    if (errno == E2BIG) {
      out.resize(out.size() + in_left + 8);
      continue;
    }
    const auto byte = static_cast<unsigned char>(*in_ptr);
    std::size_t skip = 1;
    char16_t unit = u'?';
    if (page.id == 1252 && IsUndefinedIn1252(byte)) {
      unit = byte;
    } else {
      if (stop_on_invalid) {
        out.resize(used);
        return Status::kInvalidChars;
      }
      if (IsLeadByte(page, byte) && in_left >= 2 && CanBeTrailByte(static_cast<unsigned char>(in_ptr[1]))) {
        skip = 2;
      }
    }
    if (used == out.size()) out.resize(out.size() + in_left + 8);
    out[used++] = unit;
    in_ptr += skip;
    in_left -= skip;
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return Status::kOk;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

Status EncodeWithIconv(const PageInfo& page, std::u16string_view in, std::string_view default_char, bool* used_default,
                       std::string& text) {
  ConvertedText<char> out(text);
  const iconv_t descriptor = ThreadIconv(page.iconv_name, kUtf16);
  if (descriptor == kNoIconv) return Status::kUnsupported;
  char* const in_begin = reinterpret_cast<char*>(const_cast<char16_t*>(in.data()));
  char* in_ptr = in_begin;
  std::size_t in_left = in.size() * sizeof(char16_t);
  // At most two bytes per UTF-16 unit, a default character included: the room is made once,
  // as in the decoding above.
  std::size_t used = out.size();
  out.resize(used + in_left + 8);
  while (in_left > 0) {
    char* out_ptr = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t result = iconv(descriptor, &in_ptr, &in_left, &out_ptr, &out_left);
    used = out.size() - out_left;
    if (result != kIconvFailed) break;
    if (errno == E2BIG) {
      out.resize(out.size() + in_left + 8);
      continue;
    }
    const std::size_t position = static_cast<std::size_t>(in_ptr - in_begin) / sizeof(char16_t);
    const char16_t unit = in[position];
    std::size_t skip = 1;
    char kept = 0;
    std::string_view written(&kept, 1);
    if (page.id == 1252 && IsUndefinedIn1252(unit)) {
      kept = static_cast<char>(unit);
    } else {
      *used_default = true;
      written = default_char;
      if (IsHighSurrogate(unit) && position + 1 < in.size() && IsLowSurrogate(in[position + 1])) {
        skip = 2;
      }
    }
    if (out.size() - used < written.size()) out.resize(out.size() + in_left + 8);
    std::memcpy(out.data() + used, written.data(), written.size());
    used += written.size();
    in_ptr += skip * sizeof(char16_t);
    in_left -= skip * sizeof(char16_t);
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return Status::kOk;
}

Status Decode(UINT code_page, std::string_view in, bool stop_on_invalid, std::u16string& out) {
  const UINT resolved = ResolveCodePage(code_page);
  if (resolved == CP_UTF8) {
    return win32::internal::AppendUtf8AsUtf16(in, stop_on_invalid, out) ? Status::kOk : Status::kInvalidChars;
  }
  const PageInfo* page = FindCodePage(resolved);
  if (page == nullptr) return Status::kUnsupported;
  // Every page here keeps ASCII as it is, and most texts are nothing else (codes, numbers,
  // IDs): those need no converter.
  if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out.append(in.begin(), in.end());
    return Status::kOk;
  }
  return DecodeWithIconv(*page, in, stop_on_invalid, out);
}

// The first character of lpDefaultChar: one byte, or two for a double-byte character.
std::string_view DefaultCharFor(const PageInfo& page, LPCSTR default_char) {
  if (default_char == nullptr) return "?";
  const bool two = IsLeadByte(page, static_cast<unsigned char>(default_char[0])) && default_char[1] != '\0';
  return std::string_view(default_char, two ? 2 : 1);
}

template <typename Char>
int CopyResult(const std::basic_string<Char>& text, Char* out, int capacity) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const int size = static_cast<int>(text.size());
  if (capacity == 0) return size;
  if (size > capacity) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, text.data(), text.size() * sizeof(Char));
  return size;
}

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar) {
  if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar > 0 && lpWideCharStr == nullptr) ||
      static_cast<const void*>(lpMultiByteStr) == static_cast<const void*>(lpWideCharStr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const UINT resolved = ResolveCodePage(CodePage);
  if (resolved != CP_UTF8 && FindCodePage(resolved) == nullptr) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const DWORD allowed = resolved == CP_UTF8 ? MB_ERR_INVALID_CHARS
                                            : MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
  if ((dwFlags & ~allowed) != 0) return Fail(ERROR_INVALID_FLAGS);

  const std::size_t length =
      cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
  std::u16string wide;
  const Status status =
      Decode(resolved, std::string_view(lpMultiByteStr, length), (dwFlags & MB_ERR_INVALID_CHARS) != 0, wide);
  if (status == Status::kInvalidChars) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  if (status == Status::kUnsupported) return Fail(ERROR_INVALID_PARAMETER);
  return CopyResult(wide, lpWideCharStr, cchWideChar);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCSTR lpDefaultChar, LPBOOL lpUsedDefaultChar) {
  if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && lpMultiByteStr == nullptr) ||
      static_cast<const void*>(lpWideCharStr) == static_cast<const void*>(lpMultiByteStr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const UINT resolved = ResolveCodePage(CodePage);
  const PageInfo* page = FindCodePage(resolved);
  if (resolved != CP_UTF8 && page == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if (resolved == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const DWORD allowed = resolved == CP_UTF8
                            ? WC_ERR_INVALID_CHARS
                            : WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;
  if ((dwFlags & ~allowed) != 0) return Fail(ERROR_INVALID_FLAGS);

  const std::size_t length =
      cchWideChar == -1 ? std::char_traits<char16_t>::length(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
  const std::u16string_view in(lpWideCharStr, length);
  std::string narrow;
  if (resolved == CP_UTF8) {
    if (!win32::internal::AppendUtf16AsUtf8(in, (dwFlags & WC_ERR_INVALID_CHARS) != 0, narrow)) {
      return Fail(ERROR_NO_UNICODE_TRANSLATION);
    }
    return CopyResult(narrow, lpMultiByteStr, cbMultiByte);
  }
  bool used_default = false;
  if (EncodeWithIconv(*page, in, DefaultCharFor(*page, lpDefaultChar), &used_default, narrow) != Status::kOk) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = used_default ? TRUE : FALSE;
  return CopyResult(narrow, lpMultiByteStr, cbMultiByte);
}

BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar) {
  const UINT resolved = ResolveCodePage(CodePage);
  if (resolved == CP_UTF8) return FALSE;
  const PageInfo* page = FindCodePage(resolved);
  if (page == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return IsLeadByte(*page, TestChar) ? TRUE : FALSE;
}

BOOL IsDBCSLeadByte(BYTE TestChar) { return IsDBCSLeadByteEx(CP_ACP, TestChar); }

UINT GetACP() {
  // The terminal's users run Chinese-locale systems: narrow text typed in Chinese (a user
  // name, a path) must survive the narrow APIs and records.
  return 936;
}

UINT GetOEMCP() { return 437; }

namespace win32 {

std::u16string MultiByteToWide(std::string_view text, UINT code_page) {
  std::u16string wide;
  if (Decode(code_page, text, false, wide) != Status::kOk) return {};
  return wide;
}

std::string WideToMultiByte(std::u16string_view text, UINT code_page) {
  const UINT resolved = ResolveCodePage(code_page);
  if (resolved == CP_UTF8) return Utf16ToUtf8(text);
  const PageInfo* page = FindCodePage(resolved);
  if (page == nullptr) return {};
  std::string narrow;
  bool used_default = false;
  if (EncodeWithIconv(*page, text, "?", &used_default, narrow) != Status::kOk) return {};
  return narrow;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string wide;
  internal::AppendUtf8AsUtf16(text, false, wide);
  return wide;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string narrow;
  internal::AppendUtf16AsUtf8(text, false, narrow);
  return narrow;
}

std::uint64_t CodePageRoomMadeForTesting() { return t_room_made; }

}  // namespace win32
