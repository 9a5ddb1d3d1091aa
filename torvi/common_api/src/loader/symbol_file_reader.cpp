/*
 * Reads a symbol file through a read-only mapping and hands out its records one at a time. Open
 * must succeed first: it maps the file, decodes the header and accepts it only if
 * SymbolFileHeaderFits agrees. Read relies on that single check to stay inside the view and does
 * no bounds test beyond its DCHECKs. Close undoes Open and also runs on its failure paths and in
 * the destructor.
 */
#include "loader/symbol_file_reader.h"

#include <cstring>

#include "base/logging.h"
#include "win32/file.h"
#include "win32/file_mapping.h"
#include "win32/handle.h"

namespace common_api {

namespace {

// Building the value byte by byte makes it independent of the host's byte order and alignment: 4B
// 05 00 00 gives 5 * 256 + 75 = 1355.
std::int32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Fields of the record in the file's order follow the reference-number head without gaps.
char* FieldsOf(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) { return record->Symbol; }

template <std::size_t N>
void Terminate(char (&field)[N]) {
  field[N - 1] = '\0';
}

template <std::size_t N>
void Terminate(WCHAR (&field)[N]) {
  field[N - 1] = u'\0';
}

}  // namespace

bool SymbolFileHeaderFits(std::int64_t file_size, std::int32_t count, std::int32_t record_size) {
  if (file_size < kSymbolFileHeaderBytes || record_size < kSymbolRecordBytes || count < 0) return false;
  // Widening count to 64 bits before multiplying keeps a huge count from wrapping round to a small
  // total. Two records of 1355 bytes need 20 + 2710 = 2730 bytes, so a file of 2729 is refused.
  return kSymbolFileHeaderBytes + static_cast<std::int64_t>(count) * record_size <= file_size;
}

SymbolFileReader::~SymbolFileReader() { Close(); }

// Nulling the members makes a repeated call harmless. The header values are not reset, so
// version() and count() have meaning only after Open has returned true.
void SymbolFileReader::Close() {
  if (view_) UnmapViewOfFile(view_);
  if (mapping_) CloseHandle(mapping_);
  if (file_ && file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  view_ = nullptr;
  mapping_ = nullptr;
  file_ = nullptr;
}

bool SymbolFileReader::Open(const std::u16string& path) {
  Close();
  file_ = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file_ == INVALID_HANDLE_VALUE || !file_) {
    file_ = nullptr;
    return false;
  }
  LARGE_INTEGER size = {};
  // The size is tested before mapping because the header is decoded straight from the view.
  if (!GetFileSizeEx(file_, &size) || size.QuadPart < kSymbolFileHeaderBytes) {
    Close();
    return false;
  }
  mapping_ = CreateFileMappingW(file_, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (mapping_) view_ = static_cast<const unsigned char*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0));
  if (!view_) {
    Close();
    return false;
  }
  version_ = LittleEndian32(view_);
  count_ = LittleEndian32(view_ + 8);
  record_size_ = LittleEndian32(view_ + 12);
  if (!SymbolFileHeaderFits(size.QuadPart, count_, record_size_)) {
    Close();
    return false;
  }
  return true;
}

void SymbolFileReader::Read(int index, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) const {
  DCHECK(view_ != nullptr) << "Read after a successful Open";
  DCHECK_GE(index, 0);
  DCHECK_LT(index, count_);
  DCHECK(record != nullptr);
  *record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP();
  record->TotalItem = 1;
  // The step is the file's own record size, while only the first 1355 bytes are copied, so longer
  // records are accepted and their tails skipped. With records of 1400 bytes, index 2 starts at 20
  // + 2800 = 2820.
  const unsigned char* source = view_ + kSymbolFileHeaderBytes + static_cast<std::int64_t>(index) * record_size_;
  std::memcpy(FieldsOf(record), source, kSymbolRecordBytes);
  for (auto* text : {&record->Symbol, &record->Class}) Terminate(*text);
  // A text that fills its whole field loses its last character to the terminator.
  Terminate(record->Exchange);
  Terminate(record->ATSCode);
  Terminate(record->Group);
  Terminate(record->ExpiryDate);
  Terminate(record->CCY);
  Terminate(record->StatusFlag);
  Terminate(record->Underlying);
  Terminate(record->CName);
  Terminate(record->Tname);
  Terminate(record->EName);
  Terminate(record->Market);
  Terminate(record->ContractTradeDate);
}

// The single memcpy in Read runs from Symbol through all the later fields, so their total size
// must match. This compares sizes only; the order of the fields must be kept by hand.
static_assert(sizeof(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP) - sizeof(_ReferenceNoType) == kSymbolRecordBytes,
              "the record's fields are the file's record");

}  // namespace common_api
