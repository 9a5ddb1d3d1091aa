#include "registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "file_util.h"
#include "registry_file.h"
#include "win32/path_map.h"

namespace win32::internal {
namespace {

std::string DefaultPath() { return win32::UserConfigFolder() + "/torvi/registry"; }

bool ReadWhole(const std::string& path, std::string* bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  bytes->clear();
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return n == 0;
    }
    bytes->append(buffer, static_cast<size_t>(n));
  }
}

bool WriteWhole(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Made only when a file in the folder cannot be created for want of it: the folder is
// there on every flush but the first, unless someone removed it.
void MakeFolders(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    mkdir(file.substr(0, slash).c_str(), 0700);
  }
}

// Held while a process reads, merges and replaces the file, so that two flushes never
// lose each other's changes. The lock file beside the store lasts only as long as a flush
// holds it: the holder removes it before letting go, so a process that was waiting holds
// a file no longer there and starts again on the one now in its place. A file left by a
// process that died holding it is taken over and removed by the next flush.
class FileLock {
 public:
  explicit FileLock(const std::string& file) : path_(file + ".lock") {
    bool made_folders = false;
    for (;;) {
      fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno == ENOENT && !made_folders) {
        MakeFolders(path_);
        made_folders = true;
        continue;
      }
      if (fd_ < 0) return;
      int locked;
      do {
        locked = flock(fd_, LOCK_EX);
      } while (locked != 0 && errno == EINTR);
      if (locked == 0 && SameFile(fd_, path_)) return;
      close(fd_);
      fd_ = -1;
      if (locked != 0) return;
    }
  }
  ~FileLock() {
    if (fd_ < 0) return;
    unlink(path_.c_str());
    close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  const std::string path_;
  int fd_ = -1;
};

// At exit, nothing changed may be lost.
struct FlushAtExit {
  ~FlushAtExit() {
    auto& store = RegistryStore::Get();
    std::lock_guard guard(store.lock());
    store.Flush();
  }
} g_flush_at_exit;

}  // namespace

RegistryStore& RegistryStore::Get() {
  static auto* store = new RegistryStore;
  return *store;
}

RegistryStore::RegistryStore() : path_(DefaultPath()), tree_(std::make_unique<RegistryKey>()) {}

RegistryStore::Stamp RegistryStore::StampOfFile() const {
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) return {};
  return Stamp{true, st.st_dev, st.st_ino, st.st_size,
               static_cast<long long>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec};
}

std::unique_ptr<RegistryKey> RegistryStore::ParseOrSetAside(const std::string& bytes) {
  if (auto tree = ParseRegistry(bytes)) return tree;
  char suffix[64];
  const time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  strftime(suffix, sizeof suffix, ".bad-%Y%m%d-%H%M%S", &local);
  static int counter = 0;
  const std::string aside = path_ + suffix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  rename(path_.c_str(), aside.c_str());
  fprintf(stderr, "registry: %s cannot be read; kept aside as %s, starting empty\n", path_.c_str(), aside.c_str());
  return nullptr;
}

RegistryKey& RegistryStore::Tree() {
  if (!loaded_) {
    loaded_ = true;
    stamp_ = StampOfFile();
    tree_ = std::make_unique<RegistryKey>();
    file_bytes_.clear();
    std::string bytes;
    if (ReadWhole(path_, &bytes)) {
      if (auto tree = ParseOrSetAside(bytes)) {
        tree_ = std::move(tree);
        file_bytes_ = std::move(bytes);
      } else {
        stamp_ = StampOfFile();
      }
    }
  }
  return *tree_;
}

void RegistryStore::Record(RegistryChange change) {
  ApplyChange(Tree(), change);
  pending_.push_back(std::move(change));
}

// A file that went bad keeps the tree this process has.
void RegistryStore::MergeFromFile(Read read) {
  if (read == Read::kWhenStampChanged && StampOfFile() == stamp_) return;
  std::string bytes;
  const bool exists = ReadWhole(path_, &bytes);
  // The bytes last read or written here: the tree already is them with the pending changes.
  if (exists && !file_bytes_.empty() && bytes == file_bytes_) {
    stamp_ = StampOfFile();
    return;
  }
  std::unique_ptr<RegistryKey> tree;
  if (exists) tree = ParseOrSetAside(bytes);
  stamp_ = StampOfFile();
  file_bytes_.clear();
  if (exists && !tree) return;
  if (tree) {
    file_bytes_ = std::move(bytes);
  } else {
    tree = std::make_unique<RegistryKey>();
  }
  for (const auto& change : pending_) ApplyChange(*tree, change);
  tree_ = std::move(tree);
}

void RegistryStore::RefreshIfChanged() {
  if (!loaded_) {
    Tree();
    return;
  }
  MergeFromFile(Read::kWhenStampChanged);
}

bool RegistryStore::WriteFile(const std::string& bytes) {
  const std::string temporary = path_ + ".tmp-" + std::to_string(getpid());
  const auto create = [&] { return open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); };
  int fd = create();
  if (fd < 0 && errno == ENOENT) {
    MakeFolders(path_);
    fd = create();
  }
  if (fd < 0) return false;
  const bool written = WriteWhole(fd, bytes) && fsync(fd) == 0;
  if (close(fd) != 0 || !written || rename(temporary.c_str(), path_.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool RegistryStore::Flush() {
  if (pending_.empty()) return true;
  Tree();
  FileLock file_lock(path_);
  MergeFromFile(Read::kAlways);
  std::string bytes = SerialiseRegistry(*tree_);
  if (!WriteFile(bytes)) {
    fprintf(stderr, "registry: cannot write %s\n", path_.c_str());
    return false;
  }
  stamp_ = StampOfFile();
  file_bytes_ = std::move(bytes);
  pending_.clear();
  return true;
}

void RegistryStore::SetFile(std::string path) {
  Flush();
  path_ = std::move(path);
  loaded_ = false;
  pending_.clear();
  tree_ = std::make_unique<RegistryKey>();
  stamp_ = {};
  file_bytes_.clear();
}

}  // namespace win32::internal
