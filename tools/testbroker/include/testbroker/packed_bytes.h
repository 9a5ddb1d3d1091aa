// Little-endian fields of the binary records the broker writes and reads (the symbol file,
// file transfers, K-line bars, upgrade packets), at byte offsets of a string that already
// has room for them. Pure functions; any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PACKED_BYTES_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PACKED_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace testbroker {

void PutInt(std::string& bytes, std::size_t at, std::int32_t value);
void PutShort(std::string& bytes, std::size_t at, std::uint16_t value);
void PutDouble(std::string& bytes, std::size_t at, double value);
// At most width - 1 bytes, so that the field stays zero-terminated.
void PutText(std::string& bytes, std::size_t at, std::size_t width, const std::string& text);

// `bytes` must hold the field.
std::int32_t GetInt(std::string_view bytes, std::size_t at);
double GetDouble(std::string_view bytes, std::size_t at);
// Up to the first zero byte, never past `width`.
std::string GetText(std::string_view bytes, std::size_t at, std::size_t width);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PACKED_BYTES_H_
