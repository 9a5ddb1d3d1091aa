/*
 * Opens, creates and drops the files in /dev/shm that stand behind named objects.
 * NamedSegment::Open looks in a per-process cache first, then tries to join an existing file, and
 * builds a new one when there is none, going round again if another process wins a race. The flock
 * on a segment's descriptor shows that its object is held, so it must be taken before the file is
 * linked into place. Open, the destructor and the exit hook work on the cache under its one lock.
 */
#include "named_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

#include "file_util.h"
#include "session.h"
#include "utf16.h"

namespace win32::internal {
namespace {

constexpr char kFolder[] = "/dev/shm";
constexpr std::uint32_t kMagic = 0x4E525654;  // "TVRN"
constexpr size_t kPageSize = 4096;
constexpr size_t kMaxEscapedName = 160;

struct Header {
  std::uint32_t magic;
  std::uint32_t kind;
  std::uint64_t data_size;
};
constexpr size_t kStateOffset = 64;
static_assert(sizeof(Header) <= kStateOffset);
static_assert(kStateOffset + NamedSegment::kStateSize <= kPageSize);

// One segment per file in this process: a second fd of the same file would hold a second
// flock and confuse the last-holder rule.
struct Cache {
  // Recursive: the last reference to a segment may drop while Open holds the lock.
  std::recursive_mutex lock;
  // Weak, so the cache keeps no object alive. An entry can be expired for a moment, between the
  // last reference going and the destructor getting the lock.
  std::map<std::string, std::weak_ptr<NamedSegment>> segments;
};

// Never deleted, so it is still there for g_release_at_exit and for segments destroyed late in the
// exit.
Cache& SegmentCache() {
  static auto* cache = new Cache;
  return *cache;
}

// At most one prefix goes, matched by exact case, so "Global\X", "Local\X" and "X" name one
// object.
std::u16string_view StripNamespace(std::u16string_view name) {
  for (std::u16string_view prefix : {u"Global\\", u"Local\\"}) {
    if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
  }
  return name;
}

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOMEM:
    case ENOSPC:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

int FlockRetrying(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

void* MapHeaderPage(int fd) {
  void* page = mmap(nullptr, kPageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return page == MAP_FAILED ? nullptr : page;
}

// The process id tells processes apart, and the atomic counter tells threads and retries apart.
std::string TemporaryPath() {
  static std::atomic<unsigned> counter{0};
  return std::string(kFolder) + "/torvi-" + std::to_string(getuid()) + "-new-" + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

// A process that ends with handles still open lets go of its objects here, as the
// system would; the memory stays mapped for whatever still runs during exit.
struct ReleaseAtExit {
  ~ReleaseAtExit() {
    auto& cache = SegmentCache();
    std::lock_guard guard(cache.lock);
    for (const auto& [path, weak] : cache.segments) {
      auto segment = weak.lock();
      if (segment) segment->ReleaseName();
    }
  }
} g_release_at_exit;

}  // namespace

// The non-blocking exclusive lock fails while another descriptor has its shared one. The SameFile
// test keeps a newer file under the same path from being removed in place of this one.
void NamedSegment::ReleaseName() {
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0 && SameFile(fd_, path_)) unlink(path_.c_str());
}

std::string NamedSegment::FileNameFor(std::u16string_view name) {
  const std::string utf8 = Utf16ToUtf8(StripNamespace(name));
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : utf8) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '{' || c == '}';
    if (plain) {
      escaped += static_cast<char>(c);
    } else {
      // A space becomes "%20" and a backslash "%5C"; a letter outside ASCII gives one escape for
      // each UTF-8 byte.
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  if (escaped.size() > kMaxEscapedName) {
    // Long names are cut to 160 characters, perhaps inside an escape, and told apart by a hash of
    // the whole unescaped name. Escaping yields no "~", so a cut name cannot equal a short one.
    char hash[17];
    snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(utf8)));
    escaped = escaped.substr(0, kMaxEscapedName) + "~" + hash;
  }
  return "torvi-" + std::to_string(getuid()) + "-" + SessionTag() + "o-" + escaped;
}

NamedSegment::NamedSegment(std::string path, int fd, void* page) : path_(std::move(path)), fd_(fd), page_(page) {}

NamedSegment::~NamedSegment() {
  auto& cache = SegmentCache();
  std::lock_guard guard(cache.lock);
  auto it = cache.segments.find(path_);
  // Another thread may have put a new segment under this path while this destructor waited for the
  // lock; that entry is live and must stay.
  if (it != cache.segments.end() && it->second.expired()) cache.segments.erase(it);
  ReleaseName();
  munmap(page_, kPageSize);
  close(fd_);
}

void* NamedSegment::state() const { return static_cast<char*>(page_) + kStateOffset; }

std::uint64_t NamedSegment::data_size() const { return static_cast<const Header*>(page_)->data_size; }

std::shared_ptr<NamedSegment> NamedSegment::Open(NamedKind kind, std::u16string_view name, bool create,
                                                 std::uint64_t data_size, const std::function<void(void*)>& init,
                                                 bool* existed) {
  const std::string path = std::string(kFolder) + "/" + FileNameFor(name);
  auto& cache = SegmentCache();
  std::lock_guard guard(cache.lock);
  if (auto it = cache.segments.find(path); it != cache.segments.end()) {
    if (auto segment = it->second.lock()) {
      if (static_cast<const Header*>(segment->page_)->kind != static_cast<std::uint32_t>(kind)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
      }
      *existed = true;
      return segment;
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    // O_CLOEXEC matters for the lifetime rule: a flock belongs to the open file, so a descriptor
    // carried across exec would keep the object held.
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      struct stat st;
      // Other users can write to this folder too, so the file must be this user's own regular
      // file. One shorter than the header page could raise SIGBUS when the mapping is read.
      if (fstat(fd, &st) != 0 || st.st_uid != getuid() || !S_ISREG(st.st_mode) ||
          static_cast<size_t>(st.st_size) < kPageSize) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
      }
      if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody holds it: its last holders died without removing it.
        if (SameFile(fd, path)) unlink(path.c_str());
        close(fd);
        continue;
      }
      // The last holder may have removed the file between the failed exclusive try and this lock,
      // which would then be on a file that the path no longer leads to. In that case the loop
      // starts over.
      if (FlockRetrying(fd, LOCK_SH) != 0 || !SameFile(fd, path)) {
        close(fd);
        continue;
      }
      void* page = MapHeaderPage(fd);
      if (!page) {
        close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      const auto* header = static_cast<const Header*>(page);
      if (header->magic != kMagic || header->kind != static_cast<std::uint32_t>(kind)) {
        munmap(page, kPageSize);
        close(fd);
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
      }
      std::shared_ptr<NamedSegment> segment(new NamedSegment(path, fd, page));
      cache.segments[path] = segment;
      *existed = true;
      return segment;
    }
    if (errno != ENOENT) {
      SetLastError(ErrorFromErrno(errno));
      return nullptr;
    }
    if (!create) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return nullptr;
    }
    const std::string temporary = TemporaryPath();
    const int new_fd = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (new_fd < 0) {
      SetLastError(ErrorFromErrno(errno));
      return nullptr;
    }
    // Rounds up to whole pages: 5000 bytes give 9095 / 4096 = 2 pages, so 8192 bytes, and a file
    // of 12288 with the header page. A size of 0 gives no data pages.
    const std::uint64_t data_pages = (data_size + kPageSize - 1) / kPageSize * kPageSize;
    void* page = nullptr;
    if (ftruncate(new_fd, static_cast<off_t>(kDataOffset + data_pages)) != 0 || !(page = MapHeaderPage(new_fd))) {
      // Saved first, since unlink and close may change errno.
      const int error = errno;
      unlink(temporary.c_str());
      close(new_fd);
      SetLastError(ErrorFromErrno(error));
      return nullptr;
    }
    auto* header = static_cast<Header*>(page);
    header->magic = kMagic;
    header->kind = static_cast<std::uint32_t>(kind);
    header->data_size = data_size;
    if (init) init(static_cast<char*>(page) + kStateOffset);
    // The shared lock comes before the link. A file visible without a holder would look abandoned,
    // and another process would remove it.
    FlockRetrying(new_fd, LOCK_SH);
    // link fails with EEXIST where rename would replace a file that another process just put
    // there. The loser drops its own copy and goes round to open the winner's.
    const int linked = link(temporary.c_str(), path.c_str());
    const int link_error = errno;
    unlink(temporary.c_str());
    if (linked == 0) {
      std::shared_ptr<NamedSegment> segment(new NamedSegment(path, new_fd, page));
      cache.segments[path] = segment;
      *existed = false;
      return segment;
    }
    munmap(page, kPageSize);
    close(new_fd);
    if (link_error != EEXIST) {
      SetLastError(ErrorFromErrno(link_error));
      return nullptr;
    }
  }
  SetLastError(ERROR_ACCESS_DENIED);
  return nullptr;
}

}  // namespace win32::internal
