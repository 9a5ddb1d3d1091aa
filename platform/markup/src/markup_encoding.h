// Bytes of an XML file <-> the UTF-8 text of the wide face's tree, by the file's BOM or its
// declared encoding.

#ifndef PLATFORM_MARKUP_SRC_MARKUP_ENCODING_H_
#define PLATFORM_MARKUP_SRC_MARKUP_ENCODING_H_

#include <string>
#include <string_view>

namespace markup_internal {

// The encoding named by the XML declaration at the start of `text`, or "" without one.
// Load decodes by it and Save encodes by it, so that a saved file reads back as written.
std::string SniffDeclaredEncoding(std::string_view text);

// Both answer false, with `error` set, for an encoding this kit does not handle. Encoding
// writes a character the encoding lacks as a character reference (&#x...;).
bool DecodeFileText(std::string_view bytes, std::string& utf8, std::string& error);
bool EncodeFileText(std::string_view utf8, std::string_view declared_encoding, std::string& bytes, std::string& error);

// A leading UTF-8 byte order mark, or "".
std::string_view Utf8Bom(std::string_view bytes);

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_ENCODING_H_
