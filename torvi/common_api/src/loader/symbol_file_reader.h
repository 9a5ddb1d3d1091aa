// SymbolFileReader: "symbols.dat", the server's full symbol list, mapped read-only: a
// 20-byte header (version stamp, record count, record size, little-endian 32-bit) and the
// records, each holding the fields of a symbol detail record at fixed offsets.
//
// A file is taken only when it is whole: at least its header, records of at least 1355
// bytes, a count not below 0, and every record inside the file. Texts are read within their
// widths. One thread at a time.

#ifndef TORVI_COMMON_API_SRC_LOADER_SYMBOL_FILE_READER_H_
#define TORVI_COMMON_API_SRC_LOADER_SYMBOL_FILE_READER_H_

#include <cstdint>
#include <string>

#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/types.h"

namespace common_api {

inline constexpr std::int64_t kSymbolFileHeaderBytes = 20;
inline constexpr std::int64_t kSymbolRecordBytes = 1355;

// Whether a header of `count` records of `record_size` bytes fits a file of `file_size`.
bool SymbolFileHeaderFits(std::int64_t file_size, std::int32_t count, std::int32_t record_size);

class SymbolFileReader {
 public:
  SymbolFileReader() = default;
  SymbolFileReader(const SymbolFileReader&) = delete;
  SymbolFileReader& operator=(const SymbolFileReader&) = delete;
  // Releases the view, the mapping and the file.
  ~SymbolFileReader();

  // Opens the existing file unshared and maps it; false, holding nothing, when it cannot be
  // opened or mapped or is not whole.
  bool Open(const std::u16string& path);
  int version() const { return version_; }
  int count() const { return count_; }
  // Record `index` (0 <= index < count()) into `record`, every text terminated in its field.
  void Read(int index, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) const;

 private:
  void Close();

  HANDLE file_ = nullptr;
  HANDLE mapping_ = nullptr;
  const unsigned char* view_ = nullptr;
  int version_ = 0;
  int count_ = 0;
  int record_size_ = 0;
};

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_LOADER_SYMBOL_FILE_READER_H_
