// The Zip Utils calls: handles over ZipArchive objects.
#include "zip/unzip.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "win32/path_map.h"
#include "zip_archive.h"

namespace {

using zip_internal::ZipArchive;

// Handles are numbers that never repeat, so a closed or made-up handle is refused.
class Archives {
 public:
  HZIP Add(std::shared_ptr<ZipArchive> archive) {
    const auto handle = reinterpret_cast<HZIP>(next_.fetch_add(1));
    std::lock_guard<std::mutex> lock(mutex_);
    open_.emplace(handle, std::move(archive));
    return handle;
  }
  // Hands out a shared pointer, so an archive stays alive for the call that is using it even if
  // CloseZip drops the table's own reference meanwhile.
  std::shared_ptr<ZipArchive> Find(HZIP handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = open_.find(handle);
    return it == open_.end() ? nullptr : it->second;
  }
  bool Remove(HZIP handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_.erase(handle) != 0;
  }

 private:
  // Counting starts above zero, so a null HZIP never matches an entry in the table.
  std::atomic<ULONG_PTR> next_{0x1000};
  std::mutex mutex_;
  std::unordered_map<HZIP, std::shared_ptr<ZipArchive>> open_;
};

// The table is allocated once and never destroyed, so it stays usable while other static objects
// are torn down at exit.
Archives& Open() {
  static auto* archives = new Archives;
  return *archives;
}

std::u16string_view View(const TCHAR* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

// The second parameter is ignored. A null or empty path, or an archive that ZipArchive::Open
// rejects, gives a null handle.
HZIP OpenZip(const TCHAR* fn, const char*) {
  if (!fn || !*fn) return nullptr;
  std::unique_ptr<ZipArchive> archive = ZipArchive::Open(win32::ToNativePath(View(fn)));
  if (!archive) return nullptr;
  return Open().Add(std::move(archive));
}

ZRESULT GetZipItem(HZIP hz, int index, ZIPENTRY* ze) {
  const std::shared_ptr<ZipArchive> archive = Open().Find(hz);
  if (!archive || !ze) return ZR_ARGS;
  return archive->Describe(index, *ze);
}

// A null `dir` becomes an empty base folder, and Extract then uses names relative to the current
// directory.
ZRESULT SetUnzipBaseDir(HZIP hz, const TCHAR* dir) {
  const std::shared_ptr<ZipArchive> archive = Open().Find(hz);
  if (!archive) return ZR_ARGS;
  return archive->SetBaseFolder(std::u16string(View(dir)));
}

ZRESULT UnzipItem(HZIP hz, int index, const TCHAR* fn) {
  const std::shared_ptr<ZipArchive> archive = Open().Find(hz);
  if (!archive || !fn) return ZR_ARGS;
  return archive->Extract(index, View(fn));
}

// Closing the same handle twice gives ZR_ARGS the second time, because the first call erased it.
ZRESULT CloseZip(HZIP hz) { return Open().Remove(hz) ? ZR_OK : ZR_ARGS; }
