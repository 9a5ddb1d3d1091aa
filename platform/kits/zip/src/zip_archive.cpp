/*
 * Reads a zip archive's directory through minizip into a list of records, then answers queries and
 * extracts entries from that list. Opening walks the directory once and stores each entry's
 * position, so extraction can jump straight to an entry by index. Extraction checks the requested
 * name, joins it to the base folder, and either makes a folder or streams the data into a
 * TargetFile that is committed after the checksum has been verified. The helpers at the top turn
 * DOS and Unix metadata into Windows attributes, file modes and times. The minizip handle has a
 * single current entry, shared by the extractions of one archive.
 */
#include "zip_archive.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "entry_name.h"
#include "target_file.h"
#include "win32/file.h"
#include "win32/path_map.h"

namespace zip_internal {
namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncipheredFlag = 1u << 0;
constexpr uLong kMadeOnUnix = 3;
constexpr size_t kReadChunk = 65536;

bool MadeOnUnix(const EntryRecord& record) { return (record.version_made_by >> 8) == kMadeOnUnix; }

// The upper 16 bits of the external attributes hold the Unix mode: 0100755 << 16 comes back as a
// regular file with 0755. Other origins give 0, so the S_ISDIR and S_ISLNK tests fail for them.
mode_t UnixMode(const EntryRecord& record) {
  return MadeOnUnix(record) ? static_cast<mode_t>(record.external_attributes >> 16) : 0;
}

// A folder may be marked by a trailing separator in its name, by the Unix file type, or by the DOS
// directory bit, which is consulted only for entries not made on Unix.
bool IsFolder(const EntryRecord& record) {
  return EndsWithSeparator(record.name) || S_ISDIR(UnixMode(record)) ||
         (!MadeOnUnix(record) && (record.external_attributes & FILE_ATTRIBUTE_DIRECTORY));
}

bool IsLink(const EntryRecord& record) { return S_ISLNK(UnixMode(record)); }

// A link's text is written as plain data, so it keeps no execute bits; set-id bits never
// survive.
mode_t FileMode(const EntryRecord& record) {
  const mode_t bits = UnixMode(record) & 0777;
  return bits == 0 || IsLink(record) ? 0666 : bits;
}

DWORD Attributes(const EntryRecord& record) {
  if (IsFolder(record)) return FILE_ATTRIBUTE_DIRECTORY;
  if (!MadeOnUnix(record)) {
    // The DOS attributes sit in the low byte; when none is set the entry is shown as an ordinary
    // archive file.
    const DWORD dos = record.external_attributes & 0xFF;
    return dos ? dos : FILE_ATTRIBUTE_ARCHIVE;
  }
  return (UnixMode(record) & S_IWUSR) ? FILE_ATTRIBUTE_ARCHIVE : FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;
}

// DOS date and time are local time, to two seconds.
time_t ModifiedTime(uLong dos) {
  tm local{};
  // DOS years count from 1980 and tm years from 1900, hence 80: a stored 43 gives 123, the year
  // 2023. Stored months start at 1, so June's 6 becomes 5.
  local.tm_year = static_cast<int>((dos >> 25) & 0x7F) + 80;
  local.tm_mon = static_cast<int>((dos >> 21) & 0x0F) - 1;
  local.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
  local.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
  local.tm_min = static_cast<int>((dos >> 5) & 0x3F);
  local.tm_sec = static_cast<int>(dos & 0x1F) * 2;
  // A negative value lets mktime work out whether daylight saving applied on that date.
  local.tm_isdst = -1;
  const time_t t = mktime(&local);
  return t == static_cast<time_t>(-1) ? 0 : t;
}

// FILETIME counts 100-nanosecond ticks from 1601, so seconds are shifted by the epoch difference
// before scaling. The 64-bit result is split with the low half first.
FILETIME ToFileTime(time_t t) {
  constexpr ULONGLONG kEpochDifference = 11644473600ULL;  // 1601-01-01 to 1970-01-01
  const ULONGLONG ticks = (static_cast<ULONGLONG>(t) + kEpochDifference) * 10000000ULL;
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// Sizes beyond the range of long are reported as LONG_MAX instead of wrapping to a negative
// number.
long ClampToLong(ZPOS64_T size) { return static_cast<long>(std::min<ZPOS64_T>(size, static_cast<ZPOS64_T>(LONG_MAX))); }

// Asks for the info twice: the first call gives the name's length, the second fills a buffer of
// exactly that size.
std::optional<EntryRecord> ReadCurrentEntry(unzFile file) {
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  std::string stored(info.size_filename, '\0');
  if (unzGetCurrentFileInfo64(file, &info, stored.data(), stored.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  EntryRecord record{};
  if (unzGetFilePos64(file, &record.position) != UNZ_OK) return std::nullopt;
  record.name = DecodeEntryName(stored, info.flag & kUtf8NameFlag);
  record.dos_date = info.dosDate;
  record.compressed = info.compressed_size;
  record.uncompressed = info.uncompressed_size;
  record.version_made_by = info.version;
  record.external_attributes = info.external_fa;
  record.enciphered = info.flag & kEncipheredFlag;
  return record;
}

ZRESULT ErrorOfRead(int code) { return code == UNZ_CRCERROR ? ZR_CORRUPT : code == UNZ_ERRNO ? ZR_READ : ZR_FLATE; }

}  // namespace

// One unreadable entry, or fewer entries than the end record promises, rejects the whole archive.
// The early returns close the minizip handle through the destructor of `archive`.
std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& native_path) {
  unzFile file = unzOpen64(native_path.c_str());
  if (!file) return nullptr;
  std::unique_ptr<ZipArchive> archive(new ZipArchive(file));
  // The count comes from the end record; walking to it checks every directory entry.
  unz_global_info64 global;
  if (unzGetGlobalInfo64(file, &global) != UNZ_OK) return nullptr;
  for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
    const int status = i == 0 ? unzGoToFirstFile(file) : unzGoToNextFile(file);
    std::optional<EntryRecord> record = status == UNZ_OK ? ReadCurrentEntry(file) : std::nullopt;
    if (!record) return nullptr;
    archive->entries_.push_back(std::move(*record));
  }
  return archive;
}

ZipArchive::~ZipArchive() { unzClose(file_); }

ZRESULT ZipArchive::Describe(int index, ZIPENTRY& entry) const {
  // Clearing first also terminates the name, since at most MAX_PATH - 1 units are copied below.
  // Longer names are cut.
  entry = ZIPENTRY{};
  // Index -1 asks about the archive itself: only `index` is set, to the number of entries.
  if (index == -1) {
    entry.index = count();
    return ZR_OK;
  }
  if (index < 0 || index >= count()) return ZR_ARGS;
  const EntryRecord& record = entries_[static_cast<size_t>(index)];
  entry.index = index;
  const size_t length = std::min<size_t>(record.name.size(), MAX_PATH - 1);
  std::copy_n(record.name.begin(), length, entry.name);
  entry.attr = Attributes(record);
  entry.mtime = entry.atime = entry.ctime = ToFileTime(ModifiedTime(record.dos_date));
  entry.comp_size = ClampToLong(record.compressed);
  entry.unc_size = ClampToLong(record.uncompressed);
  return ZR_OK;
}

ZRESULT ZipArchive::SetBaseFolder(std::u16string folder) {
  base_folder_ = std::move(folder);
  return ZR_OK;
}

// The name comes from the caller, not from the record, so it is checked here before anything
// touches the disk. An empty base folder leaves the path relative to the current directory.
ZRESULT ZipArchive::Extract(int index, std::u16string_view target) {
  if (index < 0 || index >= count()) return ZR_ARGS;
  const std::optional<std::u16string> name = SafeRelativeName(target);
  if (!name) return ZR_ARGS;
  const std::u16string full = base_folder_.empty() ? *name : base_folder_ + u"\\" + *name;
  const std::string native = win32::ToNativePath(full);
  const EntryRecord& record = entries_[static_cast<size_t>(index)];
  // The original `target` is tested because SafeRelativeName drops a trailing separator. Such a
  // target makes a folder even when the entry holds data.
  if (IsFolder(record) || EndsWithSeparator(target)) {
    return MakeFolders(native) ? ZR_OK : ZR_NOFILE;
  }
  return ExtractFile(record, native);
}

ZRESULT ZipArchive::ExtractFile(const EntryRecord& record, const std::string& native) {
  // The system's minizip is built without decryption.
  if (record.enciphered) return ZR_PASSWORD;
  // Without a slash the file goes into the current directory, and with the only slash at 0 its
  // parent is the root; neither needs making.
  const size_t slash = native.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(native.substr(0, slash))) {
    return ZR_NOFILE;
  }
  // minizip takes a non-const pointer, so the stored position is copied.
  unz64_file_pos position = record.position;
  if (unzGoToFilePos64(file_, &position) != UNZ_OK) return ZR_CORRUPT;
  if (unzOpenCurrentFile(file_) != UNZ_OK) return ZR_CORRUPT;
  TargetFile target(native, FileMode(record));
  if (!target.is_open()) {
    unzCloseCurrentFile(file_);
    return ZR_NOFILE;
  }
  std::string chunk(kReadChunk, '\0');
  // A negative count is an error and zero is the end of the data. Returns from inside the loop
  // leave `target` uncommitted, so its destructor removes the partial file.
  for (;;) {
    const int n = unzReadCurrentFile(file_, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (n < 0) {
      unzCloseCurrentFile(file_);
      return ErrorOfRead(n);
    }
    if (n == 0) break;
    if (!target.Write({chunk.data(), static_cast<size_t>(n)})) {
      unzCloseCurrentFile(file_);
      return ZR_WRITE;
    }
  }
  // minizip compares the checksum when the fully read entry is closed, so this result must be
  // known before Commit gives the file its final name.
  if (const int closed = unzCloseCurrentFile(file_); closed != UNZ_OK) return ErrorOfRead(closed);
  return target.Commit(ModifiedTime(record.dos_date)) ? ZR_OK : ZR_NOFILE;
}

}  // namespace zip_internal
