// The current user's registry tree and its file: loading, merging and flushing.
// All members must be called with lock() held.

#ifndef PLATFORM_WIN32_SRC_REGISTRY_STORE_H_
#define PLATFORM_WIN32_SRC_REGISTRY_STORE_H_

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "registry_tree.h"

namespace win32::internal {

class RegistryStore {
 public:
  static RegistryStore& Get();

  std::mutex& lock() { return lock_; }

  // The tree, read from the file on first use.
  RegistryKey& Tree();
  // Applies `change` and remembers it for the next flush.
  void Record(RegistryChange change);
  // Takes in what other processes flushed since this process last read the file.
  void RefreshIfChanged();
  // Writes pending changes, merged into the file as it is now. False when the file could
  // not be written (the changes stay pending).
  bool Flush();
  void SetFile(std::string path);

 private:
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;
    bool operator==(const Stamp&) const = default;
  };

  RegistryStore();
  Stamp StampOfFile() const;
  // The tree of the file's `bytes`, null when they are malformed: the file is then moved
  // aside.
  std::unique_ptr<RegistryKey> ParseOrSetAside(const std::string& bytes);
  // Takes in what other processes wrote: the file's tree with this process's pending
  // changes replayed on it. `Read::kWhenStampChanged` skips the read when the file's stamp
  // is the one last seen, which is a hint only: a file replaced within one tick of the
  // clock, at its old size, on a reused inode, keeps its stamp. A flush, which replaces
  // the file, therefore reads it always (`Read::kAlways`). A file whose bytes are those
  // this process last read or wrote is not parsed again: the tree already is that file
  // with the pending changes.
  enum class Read { kWhenStampChanged, kAlways };
  void MergeFromFile(Read read);
  bool WriteFile(const std::string& bytes);

  std::mutex lock_;
  std::string path_;
  bool loaded_ = false;
  std::unique_ptr<RegistryKey> tree_;
  std::vector<RegistryChange> pending_;
  Stamp stamp_;
  // The file's bytes as this process last read or wrote them, of which the tree is the
  // parse with `pending_` applied; empty when there is no such file (a file of the format
  // is never empty).
  std::string file_bytes_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_REGISTRY_STORE_H_
