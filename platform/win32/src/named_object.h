// The per-user registry of named kernel objects, shared between processes.
//
// Each named object is one file in /dev/shm, "torvi-<uid>-<session>o-<escaped name>"
// (session.h), mode 0600, owned by the user: a header page (kind, size, and the small
// state of a mutex or an event) followed, for a file mapping, by its data. Names are escaped so that no name is
// ever a path. Lifetime follows Windows: every process that holds the object keeps a
// shared flock on its file; the last one to let go removes the file, and a file that no
// process holds (its holders died) counts as absent and is replaced. A new object is
// made under a temporary name and linked into place, so no process ever sees one half
// made. Within a process one segment serves every handle of a name. A process that is
// killed leaves its files behind; the next process to use such a name replaces them.

#ifndef PLATFORM_WIN32_SRC_NAMED_OBJECT_H_
#define PLATFORM_WIN32_SRC_NAMED_OBJECT_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace win32::internal {

enum class NamedKind : std::uint32_t { kMutex = 1, kEvent = 2, kMapping = 3 };

class NamedSegment {
 public:
  // Where a mapping's data starts in the file; views map from here.
  static constexpr std::uint64_t kDataOffset = 4096;
  // Bytes of state a mutex or an event may keep in the header page.
  static constexpr std::uint64_t kStateSize = 256;

  // Opens the object `name` of `kind`; when `create` and it does not exist, makes it
  // with `data_size` bytes of mapping data and lets `init` set up its state. Sets
  // `*existed`. On failure returns null with the last error set: ERROR_FILE_NOT_FOUND
  // (absent, not creating), ERROR_INVALID_HANDLE (another kind), ERROR_ACCESS_DENIED.
  static std::shared_ptr<NamedSegment> Open(NamedKind kind, std::u16string_view name, bool create,
                                            std::uint64_t data_size, const std::function<void(void* state)>& init,
                                            bool* existed);

  NamedSegment(const NamedSegment&) = delete;
  NamedSegment& operator=(const NamedSegment&) = delete;
  ~NamedSegment();

  void* state() const;
  std::uint64_t data_size() const;
  int fd() const { return fd_; }

  // Removes the object's file when no other process holds it (taking the lock
  // exclusively succeeds only then).
  void ReleaseName();

  // The file name for `name`, without its folder (exposed for tests of the escaping).
  static std::string FileNameFor(std::u16string_view name);

 private:
  NamedSegment(std::string path, int fd, void* page);

  const std::string path_;
  const int fd_;
  void* const page_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_NAMED_OBJECT_H_
