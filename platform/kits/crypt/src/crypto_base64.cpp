// CryptBinaryToStringA and CryptStringToBinaryA: Base64 in CryptoAPI's forms.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "crypt/crypto_api.h"
#include "crypto_result.h"

namespace {

using crypt_internal::FailWithError;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kLineLength = 64;

// Packs three bytes into a 24-bit group and cuts it into four 6-bit indexes, highest first. n
// input bytes give n + 1 characters and the rest is "=": the single byte 0x4D makes the group
// 0x4D0000, whose indexes 19 and 16 give "TQ==".
std::string Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j) {
      group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    }
    for (size_t j = 0; j < 4; ++j) {
      text += j <= n ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return text;
}

// The last line gets its line end too, even when short: 100 characters become 64 + 2 + 36 + 2 =
// 104. Empty text gives no line at all.
std::string InLines(std::string_view text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); i += kLineLength) {
    lines.append(text.substr(i, kLineLength));
    lines += "\r\n";
  }
  return lines;
}

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Blanks and line ends anywhere; up to two "=" at the end, or none.
std::optional<std::string> Decode(std::string_view text) {
  std::string bytes;
  uint32_t group = 0;
  int count = 0;
  int padding = 0;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (c == '=') {
      if (++padding > 2) return std::nullopt;
      continue;
    }
    const int value = ValueOf(c);
    // Once a "=" was seen, only blanks and a second "=" may follow.
    if (value < 0 || padding > 0) return std::nullopt;
    group = group << 6 | static_cast<uint32_t>(value);
    if (++count == 4) {
      // The casts keep the low 8 bits, so the shifted group needs no mask.
      bytes += static_cast<char>(group >> 16);
      bytes += static_cast<char>(group >> 8);
      bytes += static_cast<char>(group);
      group = 0;
      count = 0;
    }
  }
  // One left-over character holds 6 bits, too few for a byte. Padding may be left out, but if
  // present it must fill the last group to four: "TQ" and "TQ==" pass, "TQ=" does not.
  if (count == 1 || (padding > 0 && count + padding != 4)) return std::nullopt;
  // Text without a single digit is a failure, not an empty result.
  if (count == 0 && bytes.empty()) return std::nullopt;
  if (count >= 2) {
    // Moves the left-over bits to where a full group would have them: "TQ" is 0x4D0, shifted by 12
    // it is 0x4D0000, and the top byte is 0x4D.
    group <<= 6 * (4 - count);
    bytes += static_cast<char>(group >> 16);
    if (count == 3) bytes += static_cast<char>(group >> 8);
  }
  return bytes;
}

// The bytes together with what the caller learns through pdwSkip and pdwFlags: the number of
// characters before the header, and the concrete form that matched, not the "any" form asked for.
struct Decoded {
  std::string bytes;
  DWORD skip = 0;
  DWORD form = 0;
};

// "-----BEGIN <label>-----" line, Base64, "-----END <label>-----".
std::optional<Decoded> DecodeWithHeader(std::string_view text) {
  const size_t begin = text.find("-----BEGIN ");
  if (begin == std::string_view::npos) return std::nullopt;
  // 11 is the length of "-----BEGIN ", and 9 below that of "-----END ". Any label is accepted.
  const size_t begin_close = text.find("-----", begin + 11);
  if (begin_close == std::string_view::npos) return std::nullopt;
  const size_t body = begin_close + 5;
  const size_t end = text.find("-----END ", body);
  if (end == std::string_view::npos || text.find("-----", end + 9) == std::string_view::npos) {
    return std::nullopt;
  }
  std::optional<std::string> bytes = Decode(text.substr(body, end - body));
  if (!bytes) return std::nullopt;
  return Decoded{std::move(*bytes), static_cast<DWORD>(begin), CRYPT_STRING_BASE64HEADER};
}

std::optional<Decoded> DecodePlain(std::string_view text) {
  std::optional<std::string> bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return Decoded{std::move(*bytes), 0, CRYPT_STRING_BASE64};
}

// The "any" forms try their candidates from strict to loose. Binary takes every text, so it has to
// come last, and CRYPT_STRING_ANY therefore always yields a result.
std::optional<Decoded> DecodeAs(std::string_view text, DWORD form) {
  switch (form) {
    case CRYPT_STRING_BASE64HEADER:
      return DecodeWithHeader(text);
    case CRYPT_STRING_BASE64:
      return DecodePlain(text);
    case CRYPT_STRING_BINARY:
      return Decoded{std::string(text), 0, CRYPT_STRING_BINARY};
    case CRYPT_STRING_BASE64_ANY:
      if (auto decoded = DecodeWithHeader(text)) return decoded;
      return DecodePlain(text);
    case CRYPT_STRING_ANY:
      if (auto decoded = DecodeAs(text, CRYPT_STRING_BASE64_ANY)) return decoded;
      return DecodeAs(text, CRYPT_STRING_BINARY);
    default:
      return std::nullopt;
  }
}

// DecodeAs answers std::nullopt both for an unknown form and for bad text; this check beforehand
// lets the caller report the first as ERROR_INVALID_PARAMETER.
bool IsDecodeForm(DWORD form) {
  return form == CRYPT_STRING_BASE64HEADER || form == CRYPT_STRING_BASE64 || form == CRYPT_STRING_BINARY ||
         form == CRYPT_STRING_BASE64_ANY || form == CRYPT_STRING_ANY;
}

}  // namespace

// The count includes the terminating null when a size is asked for or the buffer is too small, but
// not after a successful copy. Three bytes without line ends report 5, then 4; with line ends 7,
// then 6.
BOOL CryptBinaryToStringA(const BYTE* pbBinary, DWORD cbBinary, DWORD dwFlags, LPSTR pszString, DWORD* pcchString) {
  const DWORD form = dwFlags & ~CRYPT_STRING_NOCRLF;
  if (form != CRYPT_STRING_BASE64 || !pcchString || (!pbBinary && cbBinary)) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  const std::string line = Encode({reinterpret_cast<const char*>(pbBinary), cbBinary});
  const std::string text = (dwFlags & CRYPT_STRING_NOCRLF) ? line : InLines(line);
  const auto needed = static_cast<DWORD>(text.size() + 1);
  if (!pszString) {
    *pcchString = needed;
    return TRUE;
  }
  if (*pcchString < needed) {
    *pcchString = needed;
    return FailWithError(ERROR_MORE_DATA);
  }
  std::memcpy(pszString, text.c_str(), needed);
  *pcchString = needed - 1;
  return TRUE;
}

BOOL CryptStringToBinaryA(LPCSTR pszString, DWORD cchString, DWORD dwFlags, BYTE* pbBinary, DWORD* pcbBinary,
                          DWORD* pdwSkip, DWORD* pdwFlags) {
  if (!pszString || !pcbBinary || !IsDecodeForm(dwFlags)) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  // A length of 0 means that the text is null-terminated, not that it is empty.
  const std::string_view text = cchString ? std::string_view(pszString, cchString) : std::string_view(pszString);
  const std::optional<Decoded> decoded = DecodeAs(text, dwFlags);
  if (!decoded) return FailWithError(ERROR_INVALID_DATA);
  // Skip and form are written only after this succeeds. A size query with a null pbBinary succeeds
  // as well, so it fills them too.
  if (!crypt_internal::CopyOut(decoded->bytes, pbBinary, pcbBinary)) return FALSE;
  if (pdwSkip) *pdwSkip = decoded->skip;
  if (pdwFlags) *pdwFlags = decoded->form;
  return TRUE;
}
