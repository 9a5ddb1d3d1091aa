// Where extracted bytes go: folders made on the way, and a file that appears under its name
// only when it is complete.

#ifndef PLATFORM_KITS_ZIP_SRC_TARGET_FILE_H_
#define PLATFORM_KITS_ZIP_SRC_TARGET_FILE_H_

#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>

namespace zip_internal {

// Makes `folder` and the folders above it that are missing.
bool MakeFolders(const std::string& folder);

// A file being written under a temporary name beside its target. Commit renames it over the
// target (replacing a file or a link there, never following it); without a commit the
// temporary file is removed.
class TargetFile {
 public:
  TargetFile(std::string path, mode_t mode);
  ~TargetFile();
  TargetFile(const TargetFile&) = delete;
  TargetFile& operator=(const TargetFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  bool Write(std::string_view bytes);
  bool Commit(time_t modified);

 private:
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace zip_internal

#endif  // PLATFORM_KITS_ZIP_SRC_TARGET_FILE_H_
