#include "markup_encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "win32/code_page.h"

namespace markup_internal {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

struct EncodingName {
  std::string_view name;
  UINT code_page;
};

// GB2312 files are read and written as GBK, its superset, as Windows does: the settings
// store writes traditional characters into a file that declares GB2312.
constexpr std::array kEncodings = {
    EncodingName{"utf-8", CP_UTF8}, EncodingName{"utf8", CP_UTF8},    EncodingName{"gb2312", 936},
    EncodingName{"gbk", 936},       EncodingName{"cp936", 936},       EncodingName{"x-gbk", 936},
    EncodingName{"big5", 950},      EncodingName{"cp950", 950},       EncodingName{"windows-1252", 1252},
    EncodingName{"cp1252", 1252},   EncodingName{"iso-8859-1", 1252}, EncodingName{"us-ascii", 1252},
    EncodingName{"ascii", 1252},
};

// 0 for an encoding that is not handled; "" (none declared) is UTF-8, as XML says.
UINT CodePageOf(std::string_view encoding) {
  if (encoding.empty()) return CP_UTF8;
  const std::string lower = Lower(encoding);
  for (const EncodingName& e : kEncodings) {
    if (e.name == lower) return e.code_page;
  }
  return 0;
}

bool IsDeclarationSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// `text` in `code_page`; *missing tells whether a character was not in it.
std::string ToCodePage(std::u16string_view text, UINT code_page, bool* missing) {
  BOOL used_default = FALSE;
  const int length = static_cast<int>(text.size());
  const int needed = WideCharToMultiByte(code_page, 0, text.data(), length, nullptr, 0, nullptr, &used_default);
  std::string bytes(static_cast<std::size_t>(std::max(needed, 0)), '\0');
  if (needed > 0) {
    WideCharToMultiByte(code_page, 0, text.data(), length, bytes.data(), needed, nullptr, &used_default);
  }
  *missing = used_default != FALSE;
  return bytes;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A character the code page lacks is written as a character reference, which a reader turns
// back into the character: a file declared GB2312 then still holds, say, a server name with
// a character GBK lacks, instead of "?". (In a name or a comment it stays a "?".) An
// unpaired surrogate is no character and stays a "?".
std::string EncodeWithReferences(std::u16string_view text, UINT code_page) {
  bool missing = false;
  std::string bytes = ToCodePage(text, code_page, &missing);
  if (!missing) return bytes;
  bytes.clear();
  for (std::size_t at = 0; at < text.size();) {
    const bool pair = IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
    const std::u16string_view character = text.substr(at, pair ? 2 : 1);
    at += character.size();
    std::string encoded = ToCodePage(character, code_page, &missing);
    const bool lone_surrogate = !pair && (IsHighSurrogate(character[0]) || IsLowSurrogate(character[0]));
    if (!missing || lone_surrogate) {
      bytes += encoded;
      continue;
    }
    const char32_t code_point =
        pair ? 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00) : character[0];
    char reference[16];
    std::snprintf(reference, sizeof(reference), "&#x%X;", static_cast<unsigned>(code_point));
    bytes += reference;
  }
  return bytes;
}

}  // namespace

std::string_view Utf8Bom(std::string_view bytes) {
  return bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom : std::string_view();
}

std::string SniffDeclaredEncoding(std::string_view text) {
  text.remove_prefix(Utf8Bom(text).size());
  // The parser takes "<?XML" for the declaration too.
  if (Lower(text.substr(0, 5)) != "<?xml" || text.size() < 6 || !IsDeclarationSpace(text[5])) return {};
  const std::string_view declaration = text.substr(0, text.find("?>"));
  // The pseudo-attribute itself, not "encoding" inside another name ("xencoding"), which
  // the parser, and so Save, would not take for it.
  size_t at = declaration.find("encoding");
  while (at != std::string_view::npos && !IsDeclarationSpace(declaration[at - 1]))
    at = declaration.find("encoding", at + 1);
  if (at == std::string_view::npos) return {};
  at += 8;
  while (at < declaration.size() && IsDeclarationSpace(declaration[at])) ++at;
  if (at >= declaration.size() || declaration[at] != '=') return {};
  ++at;
  while (at < declaration.size() && IsDeclarationSpace(declaration[at])) ++at;
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  const char quote = declaration[at++];
  const size_t end = declaration.find(quote, at);
  if (end == std::string_view::npos) return {};
  return std::string(declaration.substr(at, end - at));
}

bool DecodeFileText(std::string_view bytes, std::string& utf8, std::string& error) {
  if (const std::string_view bom = Utf8Bom(bytes); !bom.empty()) {
    utf8.assign(bytes.substr(bom.size()));
    return true;
  }
  const std::string encoding = SniffDeclaredEncoding(bytes);
  const UINT code_page = CodePageOf(encoding);
  if (code_page == 0) {
    error = "unsupported encoding \"" + encoding + "\"";
    return false;
  }
  if (code_page == CP_UTF8) {
    utf8.assign(bytes);
  } else {
    utf8 = win32::Utf16ToUtf8(win32::MultiByteToWide(bytes, code_page));
  }
  return true;
}

bool EncodeFileText(std::string_view utf8, std::string_view declared_encoding, std::string& bytes, std::string& error) {
  const UINT code_page = CodePageOf(declared_encoding);
  if (code_page == 0) {
    error = "unsupported encoding \"" + std::string(declared_encoding) + "\"";
    return false;
  }
  if (code_page == CP_UTF8) {
    bytes.assign(utf8);
  } else {
    bytes = EncodeWithReferences(win32::Utf8ToUtf16(utf8), code_page);
  }
  return true;
}

}  // namespace markup_internal
