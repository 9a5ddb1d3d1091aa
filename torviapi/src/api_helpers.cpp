#include "torviapi/api_helpers.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "short_decimal.h"
#include "torviapi/logon_crypto.h"
#include "torviapi/packed_fields.h"
#include "win32/code_page.h"
#include "win32/format.h"

namespace {

constexpr UINT kProtocolCodePage = 936;  // GBK, the narrow text of the protocol
constexpr const char* kInvalidArguments = "Invalid argument(s)";

// The "C" locale, for reading numbers the same way whatever the process's locale is.
locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// Length of the longest prefix of `input` that is whole, valid GBK characters.
size_t ValidGbkPrefix(const std::string& input) {
  size_t position = 0;
  while (position < input.size()) {
    const size_t length = IsDBCSLeadByteEx(kProtocolCodePage, static_cast<BYTE>(input[position])) ? 2 : 1;
    if (position + length > input.size()) break;
    WCHAR unit[2];
    if (MultiByteToWideChar(kProtocolCodePage, MB_ERR_INVALID_CHARS, input.data() + position, static_cast<int>(length),
                            unit, 2) == 0) {
      break;
    }
    position += length;
  }
  return position;
}

// Length of the longest prefix of `input` whose code units all have a GBK form.
size_t ConvertibleUtf16Prefix(std::u16string_view input) {
  size_t position = 0;
  for (; position < input.size(); ++position) {
    char bytes[4];
    BOOL used_default = FALSE;
    if (WideCharToMultiByte(kProtocolCodePage, 0, &input[position], 1, bytes, sizeof(bytes), nullptr, &used_default) ==
            0 ||
        used_default) {
      break;
    }
  }
  return position;
}

}  // namespace

void HexEncode(const void* bytes, size_t length, std::string& text) { EncodeHexLower(bytes, length, text); }

unsigned char* HexDecode(const std::string& text, size_t& length) {
  length = 0;
  std::vector<unsigned char> bytes;
  if (!DecodeHex(text, bytes)) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(bytes.size()));
  if (!block) return nullptr;
  std::memcpy(block, bytes.data(), bytes.size());
  length = bytes.size();
  return block;
}

bool Sha256Digest(const void* bytes, size_t length, unsigned char*& digest, size_t& digest_length) {
  digest = nullptr;
  digest_length = 0;
  auto* block = static_cast<unsigned char*>(std::malloc(kSha256DigestLength));
  if (!block) return false;
  unsigned char computed[kSha256DigestLength];
  if (!ComputeSha256(bytes, length, computed)) {
    std::free(block);
    return false;
  }
  std::memcpy(block, computed, kSha256DigestLength);
  digest = block;
  digest_length = kSha256DigestLength;
  return true;
}

bool HashLogonPassword(const std::string& password, const std::string& eSESS, const std::string& eRND,
                       std::string& hash, std::string& error) {
  if (password.empty()) {
    error = "Invalid Password";
    return false;
  }
  if (eSESS.empty()) {
    error = "Invalid eSESS";
    return false;
  }
  if (eRND.empty()) {
    error = "Invalid eRND";
    return false;
  }
  unsigned char digest[kSha256DigestLength];
  if (!ComputeSha256(password.data(), password.size(), digest)) {
    error = "Invalid Hashed Password";
    return false;
  }
  const std::vector<unsigned char> first_key(digest, digest + kSha256DigestLength);
  return AnswerLogonChallenge(first_key, eSESS, eRND, hash, error);
}

char* SafeStrCopy(char* destination, size_t size, const char* source) {
  if (!destination || !source) throw kInvalidArguments;
  if (size == 0) return destination;
  const size_t length = strnlen(source, size - 1);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
  return destination;
}

char16_t* SafeWcsCopy(char16_t* destination, size_t size, const char16_t* source) {
  if (!destination || !source) throw kInvalidArguments;
  const size_t units = size / sizeof(char16_t);
  if (units == 0) return destination;
  // Either text may be a wide field at an odd offset of a packed record: units are read and
  // written as bytes, never through a char16_t lvalue.
  size_t length = 0;
  while (length < units - 1 && LoadPacked<char16_t>(source + length) != u'\0') ++length;
  std::memcpy(destination, source, length * sizeof(char16_t));
  StorePacked(destination + length, u'\0');
  return destination;
}

std::u16string& MultiByteToWString(std::u16string& output, const std::string& input) {
  // Every GBK character is one UTF-16 unit, so the text's length in bytes is enough.
  std::u16string converted(input.size(), u'\0');
  int units = input.empty() ? 0
                            : MultiByteToWideChar(kProtocolCodePage, MB_ERR_INVALID_CHARS, input.data(),
                                                  static_cast<int>(input.size()), converted.data(),
                                                  static_cast<int>(converted.size()));
  if (units > 0 || input.empty()) {
    converted.resize(static_cast<size_t>(units));
    output.swap(converted);
  } else {
    output = win32::MultiByteToWide(std::string_view(input).substr(0, ValidGbkPrefix(input)), kProtocolCodePage);
  }
  return output;
}

std::u16string MultiByteToWString(const std::string& input) {
  std::u16string output;
  return MultiByteToWString(output, input);
}

std::string& WStringToMultiByte(std::string& output, const std::u16string& input) {
  const std::u16string_view text = std::u16string_view(input).substr(0, input.find(u'\0'));
  // At most two GBK bytes per UTF-16 unit.
  std::string converted(text.size() * 2, '\0');
  BOOL used_default = FALSE;
  int bytes = text.empty()
                  ? 0
                  : WideCharToMultiByte(kProtocolCodePage, 0, text.data(), static_cast<int>(text.size()),
                                        converted.data(), static_cast<int>(converted.size()), nullptr, &used_default);
  if (text.empty() || (bytes > 0 && !used_default)) {
    converted.resize(static_cast<size_t>(bytes));
    output.swap(converted);
  } else {
    output = win32::WideToMultiByte(text.substr(0, ConvertibleUtf16Prefix(text)), kProtocolCodePage);
  }
  return output;
}

std::string WStringToMultiByte(const std::u16string& input) {
  std::string output;
  return WStringToMultiByte(output, input);
}

void FormatString(std::string& output, const char* format, ...) {
  std::string text;
  va_list args;
  va_start(args, format);
  win32::FormatV(text, format, args);
  va_end(args);
  output.swap(text);
}

void FormatWString(std::u16string& output, const char16_t* format, ...) {
  std::u16string text;
  va_list args;
  va_start(args, format);
  win32::FormatV(text, format, args);
  va_end(args);
  output.swap(text);
}

double& ParseDoubleOrMax(double& output, std::string_view text) {
  if (text.empty()) {
    output = std::numeric_limits<double>::max();
    return output;
  }
  // Prices and quantities are mostly short plain decimals, which need no general
  // conversion.
  if (const std::optional<double> decimal = ReadShortDecimal(text)) {
    output = *decimal;
    return output;
  }
  // A text that is one number and nothing else reads the same through both, and the feed
  // sends little else; strtod_l alone knows the rest (blanks, "+", hexadecimal, a number
  // followed by other text, a value out of range).
  const char* end = text.data() + text.size();
  const std::from_chars_result plain = std::from_chars(text.data(), end, output);
  if (plain.ec == std::errc() && plain.ptr == end) return output;
  const std::string terminated(text);
  output = strtod_l(terminated.c_str(), nullptr, ClassicLocale());
  return output;
}

double ParseDoubleOrMax(std::string_view text) {
  double output = 0;
  return ParseDoubleOrMax(output, text);
}
