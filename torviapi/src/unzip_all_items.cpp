#include "torviapi/unzip_all_items.h"

#include <string_view>
#include <vector>

#include "base/logging.h"
#include "torviapi/file_transfer.h"
#include "win32/file.h"
#include "win32/path_map.h"
#include "zip/unzip.h"

namespace {

// An archive closed on every way out.
class OpenArchive {
 public:
  explicit OpenArchive(const std::u16string& path) : zip_(OpenZip(path.c_str(), nullptr)) {}
  ~OpenArchive() {
    if (zip_) CloseZip(zip_);
  }
  OpenArchive(const OpenArchive&) = delete;
  OpenArchive& operator=(const OpenArchive&) = delete;

  HZIP get() const { return zip_; }

 private:
  HZIP zip_;
};

struct Entry {
  int index;
  std::u16string name;
  std::u16string temporary;
};

// The entries to extract, or false when one of them must not be: a name the entry table
// cut at its width cannot be told from a shorter one, so it is refused too.
bool ListEntries(HZIP zip, const std::u16string& folder, std::vector<Entry>& entries) {
  ZIPENTRY info{};
  if (GetZipItem(zip, -1, &info) != ZR_OK) return false;
  for (int index = 0; index < info.index; ++index) {
    ZIPENTRY entry{};
    if (GetZipItem(zip, index, &entry) != ZR_OK) return false;
    const std::u16string name(entry.name);
    if (name.size() >= MAX_PATH - 1 || !IsServerFileName(name, folder)) {
      LOG(ERROR) << "Archive refused: entry " << index << " has no plain file name";
      return false;
    }
    const std::string number = std::to_string(index);
    entries.push_back({index, name, u".unzip" + std::u16string(number.begin(), number.end()) + u"-" + name});
  }
  return true;
}

std::u16string InFolder(const std::u16string& folder, const std::u16string& name) { return folder + u"/" + name; }

void RemoveTemporaries(const std::u16string& folder, const std::vector<Entry>& entries, size_t count) {
  for (size_t at = 0; at < count; ++at) DeleteFileW(InFolder(folder, entries[at].temporary).c_str());
}

}  // namespace

bool UnzipAllItems(const std::u16string& archive, const std::u16string& folder) {
  if (win32::ToNativePath(folder).rfind('/', 0) != 0) {
    LOG(ERROR) << "Archive not unpacked: the target folder is not an absolute path";
    return false;
  }
  OpenArchive zip(archive);
  if (!zip.get()) {
    LOG(ERROR) << "Archive not unpacked: it is missing or not a readable archive";
    return false;
  }
  std::vector<Entry> entries;
  if (SetUnzipBaseDir(zip.get(), folder.c_str()) != ZR_OK || !ListEntries(zip.get(), folder, entries)) return false;
  for (size_t at = 0; at < entries.size(); ++at) {
    const ZRESULT result = UnzipItem(zip.get(), entries[at].index, entries[at].temporary.c_str());
    if (result != ZR_OK) {
      LOG(ERROR) << "Archive not unpacked: entry " << entries[at].index << " is damaged (" << result
                 << "); the folder keeps its files";
      RemoveTemporaries(folder, entries, at);
      return false;
    }
  }
  for (size_t at = 0; at < entries.size(); ++at) {
    if (!MoveFileExW(InFolder(folder, entries[at].temporary).c_str(), InFolder(folder, entries[at].name).c_str(),
                     MOVEFILE_REPLACE_EXISTING)) {
      LOG(ERROR) << "Archive unpacked only in part: entry " << entries[at].index << " could not be put in place";
      RemoveTemporaries(folder, entries, entries.size());
      return false;
    }
  }
  return true;
}
