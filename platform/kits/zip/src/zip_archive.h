// One open archive: the entry list read at opening, and extraction of an entry by index.

#ifndef PLATFORM_KITS_ZIP_SRC_ZIP_ARCHIVE_H_
#define PLATFORM_KITS_ZIP_SRC_ZIP_ARCHIVE_H_

#include <unzip.h>

#include <memory>
#include <string>
#include <vector>

#include "zip/unzip.h"

namespace zip_internal {

struct EntryRecord {
  unz64_file_pos position;
  std::u16string name;
  uLong dos_date;
  ZPOS64_T compressed;
  ZPOS64_T uncompressed;
  uLong version_made_by;
  uLong external_attributes;
  bool enciphered;
};

class ZipArchive {
 public:
  // Null when the file cannot be opened or its directory is not readable.
  static std::unique_ptr<ZipArchive> Open(const std::string& native_path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  int count() const { return static_cast<int>(entries_.size()); }
  ZRESULT Describe(int index, ZIPENTRY& entry) const;
  ZRESULT SetBaseFolder(std::u16string folder);
  ZRESULT Extract(int index, std::u16string_view target);

 private:
  explicit ZipArchive(unzFile file) : file_(file) {}
  ZRESULT ExtractFile(const EntryRecord& record, const std::string& native);

  unzFile file_;
  std::vector<EntryRecord> entries_;
  std::u16string base_folder_;
};

}  // namespace zip_internal

#endif  // PLATFORM_KITS_ZIP_SRC_ZIP_ARCHIVE_H_
