/*
 * Provides Windows file mappings through mmap on a shared descriptor, which comes from anonymous
 * memory, a duplicated file descriptor or a named shared segment. Creating or opening yields a
 * handle to a mapping object; mapping a view looks that object up, checks the range and records
 * the new address in a process-wide table. Unmapping finds the view again by that address. Handles
 * and views each hold a reference to the mapping object, so they may be released in either order.
 */
#include "win32/file_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "file_descriptor.h"
#include "kernel_object.h"
#include "named_object.h"
#include "utf16.h"

using namespace win32::internal;

namespace {

// What a view maps: a descriptor, where the mapping's bytes start in it, and how many.
class MappingObject : public KernelObject {
 public:
  // Paging-file or file mapping, owning its descriptor.
  MappingObject(int fd, std::uint64_t size, bool writable) : fd_(fd), size_(size), writable_(writable) {}
  // Named mapping over a shared segment.
  MappingObject(std::shared_ptr<NamedSegment> segment, bool writable)
      : segment_(std::move(segment)),
        fd_(segment_->fd()),
        base_(NamedSegment::kDataOffset),
        size_(segment_->data_size()),
        writable_(writable) {}
  ~MappingObject() override {
    // The descriptor of a named mapping belongs to its segment, which the shared pointer releases;
    // closing it here as well would close it twice.
    if (!segment_) close(fd_);
  }

  // Returns null both for a write request on a read-only mapping and for a failed mmap;
  // MapViewOfFile reports either as denied access. MAP_SHARED makes writes visible to other views
  // of the same bytes.
  void* Map(std::uint64_t offset, std::uint64_t bytes, bool write) const {
    if (write && !writable_) return nullptr;
    const int protection = PROT_READ | (write ? PROT_WRITE : 0);
    void* view = mmap(nullptr, bytes, protection, MAP_SHARED, fd_, static_cast<off_t>(base_ + offset));
    return view == MAP_FAILED ? nullptr : view;
  }
  std::uint64_t size() const { return size_; }

 private:
  // Must stay the first member: members are initialised in declaration order, and the named
  // constructor reads the descriptor and the size from it.
  const std::shared_ptr<NamedSegment> segment_;
  const int fd_;
  const std::uint64_t base_ = 0;
  const std::uint64_t size_;
  const bool writable_;
};

// The reference keeps the mapping alive after its handle is closed. The length is kept because
// munmap needs it and UnmapViewOfFile receives only an address.
struct MappedView {
  std::shared_ptr<MappingObject> mapping;
  size_t length;
};

struct Views {
  std::mutex lock;
  std::map<const void*, MappedView> views;
};

Views& AllViews() {
  static auto* views = new Views;
  return *views;
}

std::uint64_t Combine(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

HANDLE FailMapping(DWORD error) {
  SetLastError(error);
  return nullptr;
}

HANDLE CreateUnnamed(HANDLE file, bool writable, std::uint64_t size) {
  // INVALID_HANDLE_VALUE asks for plain memory, which has no file to take a size from, so zero is
  // refused.
  if (file == INVALID_HANDLE_VALUE) {
    if (size == 0) return FailMapping(ERROR_INVALID_PARAMETER);
    const int fd = memfd_create("torvi-mapping", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
      if (fd >= 0) close(fd);
      return FailMapping(ERROR_NOT_ENOUGH_MEMORY);
    }
    return AddHandle(std::make_shared<MappingObject>(fd, size, true));
  }
  const int file_fd = FileDescriptorOf(file);
  if (file_fd < 0) return nullptr;
  struct stat st;
  if (fstat(file_fd, &st) != 0) return FailMapping(ERROR_INVALID_HANDLE);
  // Zero means the whole file at its present size; an empty file has nothing to map and is
  // refused.
  if (size == 0) size = static_cast<std::uint64_t>(st.st_size);
  if (size == 0) return FailMapping(ERROR_FILE_INVALID);
  // A mapping larger than its file grows the file, as on Windows.
  if (size > static_cast<std::uint64_t>(st.st_size) &&
      (!writable || ftruncate(file_fd, static_cast<off_t>(size)) != 0)) {
    return FailMapping(ERROR_ACCESS_DENIED);
  }
  // The mapping owns its duplicate, so the caller may close the file handle while the mapping is
  // in use.
  const int fd = dup(file_fd);
  if (fd < 0) return FailMapping(ERROR_TOO_MANY_OPEN_FILES);
  return AddHandle(std::make_shared<MappingObject>(fd, size, writable));
}

}  // namespace

HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD size_high, DWORD size_low,
                          LPCWSTR name) {
  // The low byte holds the page protection; section flags sit above it and are ignored.
  const bool writable = (protect & 0xFF) == PAGE_READWRITE || (protect & 0xFF) == PAGE_WRITECOPY;
  const std::uint64_t size = Combine(size_high, size_low);
  if (View(name).empty()) {
    HANDLE handle = CreateUnnamed(file, writable, size);
    if (handle) SetLastError(ERROR_SUCCESS);
    return handle;
  }
  // Named mappings are shared memory; a named mapping of a file is not needed here.
  if (file != INVALID_HANDLE_VALUE) return FailMapping(ERROR_NOT_SUPPORTED);
  bool existed = false;
  auto segment = NamedSegment::Open(NamedKind::kMapping, View(name), true, size, nullptr, &existed);
  if (!segment) return nullptr;
  // A size of zero is enough to join an existing segment, which brings its own size, but not to
  // create one.
  if (!existed && size == 0) return FailMapping(ERROR_INVALID_PARAMETER);
  HANDLE handle = AddHandle(std::make_shared<MappingObject>(std::move(segment), writable));
  // Set after AddHandle, so that the caller can tell a joined mapping from a new one.
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD size_high, DWORD size_low,
                          LPCSTR name) {
  const std::u16string wide = name ? Utf8ToUtf16(name) : std::u16string();
  return CreateFileMappingW(file, attributes, protect, size_high, size_low, name ? wide.c_str() : nullptr);
}

HANDLE OpenFileMappingW(DWORD access, BOOL, LPCWSTR name) {
  bool existed = false;
  auto segment = NamedSegment::Open(NamedKind::kMapping, View(name), false, 0, nullptr, &existed);
  if (!segment) return nullptr;
  const bool writable = (access & FILE_MAP_WRITE) || access == FILE_MAP_ALL_ACCESS;
  return AddHandle(std::make_shared<MappingObject>(std::move(segment), writable));
}

HANDLE OpenFileMappingA(DWORD access, BOOL inherit, LPCSTR name) {
  // The converted temporary lives until the end of the full expression, so the pointer is good for
  // the whole call.
  return OpenFileMappingW(access, inherit, name ? Utf8ToUtf16(name).c_str() : nullptr);
}

LPVOID MapViewOfFile(HANDLE handle, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T bytes) {
  auto mapping = LookupHandleAs<MappingObject>(handle);
  if (!mapping) return nullptr;
  const std::uint64_t offset = Combine(offset_high, offset_low);
  const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  // mmap needs a page-aligned offset. Testing the offset against the size first keeps the
  // subtraction from wrapping. With a size of 10000 and an offset of 4096, zero bytes means 5904,
  // and a request for 6000 is refused.
  if (offset % page != 0 || offset >= mapping->size() || (bytes != 0 && bytes > mapping->size() - offset)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::uint64_t length = bytes ? bytes : mapping->size() - offset;
  const bool write = (access & FILE_MAP_WRITE) || access == FILE_MAP_ALL_ACCESS;
  void* view = mapping->Map(offset, length, write);
  if (!view) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  auto& views = AllViews();
  std::lock_guard guard(views.lock);
  views.views[view] = MappedView{std::move(mapping), static_cast<size_t>(length)};
  return view;
}

BOOL UnmapViewOfFile(LPCVOID base) {
  auto& views = AllViews();
  // Takes over the table's reference, so that a final release, which closes a descriptor, runs
  // after the lock is dropped.
  std::shared_ptr<MappingObject> keep_until_unlocked;
  {
    std::lock_guard guard(views.lock);
    // Only the exact start address of a view is found; an address inside it fails.
    auto it = views.views.find(base);
    if (it == views.views.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return FALSE;
    }
    // Unmapping and erasing share one lock. Otherwise another thread could be given the freed
    // address and record its view, only for this erase to remove the new entry.
    munmap(const_cast<void*>(base), it->second.length);
    keep_until_unlocked = std::move(it->second.mapping);
    views.views.erase(it);
  }
  return TRUE;
}
