// Named mutexes and events, whose state lives in a shared segment (named_object.h).

#ifndef PLATFORM_WIN32_SRC_NAMED_SYNC_H_
#define PLATFORM_WIN32_SRC_NAMED_SYNC_H_

#include <memory>

#include "kernel_object.h"
#include "named_object.h"

namespace win32::internal {

// A robust, recursive, process-shared mutex: the kernel releases it when its owner
// thread or process dies, and the next owner learns that it was abandoned.
class NamedMutex : public WaitableObject {
 public:
  // Null with the last error set on failure; `*existed` as NamedSegment::Open.
  static std::shared_ptr<NamedMutex> Open(std::u16string_view name, bool create, bool* existed);

  bool IsLocal() const override { return false; }
  bool IsReadyLocked(DWORD) const override { return false; }
  Acquired TryAcquireLocked(DWORD) override { return Acquired::kNo; }
  Acquired TryAcquireOutside() override;
  void UndoAcquireOutside() override;
  DWORD WaitOutside(DWORD timeout_ms) override;
  bool Release();

 private:
  explicit NamedMutex(std::shared_ptr<NamedSegment> segment);
  std::shared_ptr<NamedSegment> segment_;
};

// A futex-backed event word in the shared segment.
class NamedEvent : public WaitableObject {
 public:
  static std::shared_ptr<NamedEvent> Open(std::u16string_view name, bool create, bool manual_reset, bool initial_state,
                                          bool* existed);

  bool IsLocal() const override { return false; }
  bool IsReadyLocked(DWORD) const override { return false; }
  Acquired TryAcquireLocked(DWORD) override { return Acquired::kNo; }
  Acquired TryAcquireOutside() override;
  void UndoAcquireOutside() override;
  DWORD WaitOutside(DWORD timeout_ms) override;
  void Set(bool signaled);

 private:
  explicit NamedEvent(std::shared_ptr<NamedSegment> segment);
  std::shared_ptr<NamedSegment> segment_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_NAMED_SYNC_H_
