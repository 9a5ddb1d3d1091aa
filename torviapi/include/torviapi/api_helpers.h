// Free helpers shared by the request builders, the reply and push parsers and the models:
// the password digests, bounded copies into fixed-width record fields, the conversions
// between the protocol's narrow GBK text and UTF-16, printf-style formatting into strings
// and the reading of optional decimal attributes.
//
// No state: any thread may call any of them at the same time. The conversions name code
// page 936 (GBK) explicitly and neither read nor change the process's C locale; numbers
// are formatted and read with "." as the decimal separator.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_HELPERS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_HELPERS_H_

#include <cstddef>
#include <string>
#include <string_view>

// --- Password digests ---------------------------------------------------------------
// The password digest the server expects is HexEncode of Sha256Digest of the password's
// bytes: 64 lower-case hexadecimal characters.

// Clears `text`, then writes two lower-case hexadecimal digits per byte, high half first.
void HexEncode(const void* bytes, size_t length, std::string& text);

// A new block (free it with free()) holding the bytes of a hexadecimal text, with its
// length in `length`; null with `length` 0 when the text is empty, of odd length or holds
// anything but hexadecimal digits.
unsigned char* HexDecode(const std::string& text, size_t& length);

// Sets `digest` to a new 32-byte block (free it with free()) holding the SHA-256 digest of
// the bytes, and `digest_length` to 32. False, with null and 0, when no digest was made.
bool Sha256Digest(const void* bytes, size_t length, unsigned char*& digest, size_t& digest_length);

// The answer to the server's password-change challenge: the logon challenge response
// (korvane/logon_challenge.h) computed from the password itself. True with `hash` set;
// false with `hash` untouched and `error` set to "Invalid Password" (empty password),
// "Invalid eSESS", "Invalid eRND" (empty or not hexadecimal; tested in this order) or
// "Invalid Hashed Password" / "Invalid Hashed2 Password" (a digest step failed).
bool HashLogonPassword(const std::string& password, const std::string& eSESS, const std::string& eRND,
                       std::string& hash, std::string& error);

// --- Fixed-width fields -------------------------------------------------------------

// Copies the zero-terminated `source` into a field of `size` bytes: at most size - 1
// characters, then a terminating zero, so a longer text is cut. A field of 0 bytes is left
// alone. Returns `destination`; throws the C string "Invalid argument(s)" (a const char*)
// when `destination` or `source` is null.
char* SafeStrCopy(char* destination, size_t size, const char* source);

// The same for UTF-16 text (WCHAR), with `size` in bytes: at most size / 2 - 1 code units,
// then a zero unit. Either text may be a wide field of a packed record at an odd address.
char16_t* SafeWcsCopy(char16_t* destination, size_t size, const char16_t* source);

// --- GBK and UTF-16 -----------------------------------------------------------------

// Converts the whole GBK text to UTF-16 into `output`. A byte sequence that is not valid
// GBK ends the conversion: `output` holds what was converted before it.
std::u16string& MultiByteToWString(std::u16string& output, const std::string& input);
std::u16string MultiByteToWString(const std::string& input);

// Converts UTF-16 text, up to its first zero unit, to GBK into `output`. A character GBK
// lacks (or an unpaired surrogate) ends the conversion there.
std::string& WStringToMultiByte(std::string& output, const std::u16string& input);
std::string WStringToMultiByte(const std::u16string& input);

// --- Formatting and numbers ---------------------------------------------------------

// printf-style formatting into `output`, whatever the length, with the Windows rules of
// win32/format.h (%s is text of the format's own width, %S of the other; %ld is 32-bit).
// A format the engine refuses leaves the text formatted up to the refused conversion.
void FormatString(std::string& output, const char* format, ...);
void FormatWString(std::u16string& output, const char16_t* format, ...);

// An empty text gives the records' no-value marker, the largest double
// (1.7976931348623157e308); any other text its leading decimal number as atof
// reads it in the "C" locale (0 when there is none).
double& ParseDoubleOrMax(double& output, std::string_view text);
double ParseDoubleOrMax(std::string_view text);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_HELPERS_H_
