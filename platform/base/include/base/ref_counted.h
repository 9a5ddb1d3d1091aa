// Reference counting: RefCounted<T> (one thread), RefCountedThreadSafe<T> (any thread) and
// the owning pointer scoped_refptr<T>.
//
//   class Job : public base::RefCountedThreadSafe<Job> {
//    private:
//     friend class base::RefCountedThreadSafe<Job>;
//     ~Job();
//   };
//   scoped_refptr<Job> job = new Job;
//
// The object is deleted by the Release that drops the last reference. Keep the destructor
// private or protected (befriending the base) so that nobody deletes it behind the count.
// A RefCounted object must only be referenced from one thread at a time; a
// RefCountedThreadSafe one from any number, and it is deleted on whichever thread drops
// the last reference.

#ifndef PLATFORM_BASE_INCLUDE_BASE_REF_COUNTED_H_
#define PLATFORM_BASE_INCLUDE_BASE_REF_COUNTED_H_

#include <atomic>
#include <cstddef>
#include <utility>

namespace base {

template <typename T>
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void AddRef() const { ++ref_count_; }
  void Release() const {
    if (--ref_count_ == 0) delete static_cast<const T*>(this);
  }
  bool HasOneRef() const { return ref_count_ == 1; }

 protected:
  RefCounted() = default;
  ~RefCounted() = default;

 private:
  mutable int ref_count_ = 0;
};

template <typename T>
class RefCountedThreadSafe {
 public:
  RefCountedThreadSafe(const RefCountedThreadSafe&) = delete;
  RefCountedThreadSafe& operator=(const RefCountedThreadSafe&) = delete;

  void AddRef() const { ref_count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    // acq_rel: every use of the object by other holders happens before its deletion.
    if (ref_count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete static_cast<const T*>(this);
  }
  bool HasOneRef() const { return ref_count_.load(std::memory_order_acquire) == 1; }

 protected:
  RefCountedThreadSafe() = default;
  ~RefCountedThreadSafe() = default;

 private:
  mutable std::atomic<int> ref_count_{0};
};

}  // namespace base

// Holds one reference to a T (anything with AddRef() and Release()); null is allowed.
// Copying a scoped_refptr is as thread-safe as T's own count.
template <typename T>
class scoped_refptr {
 public:
  using element_type = T;

  constexpr scoped_refptr() = default;
  constexpr scoped_refptr(std::nullptr_t) {}
  // Takes a new reference to `p`: a fresh object starts at one reference here.
  scoped_refptr(T* p) : ptr_(p) {
    if (ptr_) ptr_->AddRef();
  }
  scoped_refptr(const scoped_refptr& other) : scoped_refptr(other.ptr_) {}
  scoped_refptr(scoped_refptr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <typename U>
  scoped_refptr(const scoped_refptr<U>& other) : scoped_refptr(other.get()) {}
  template <typename U>
  scoped_refptr(scoped_refptr<U>&& other) noexcept : ptr_(other.release_ref()) {}
  ~scoped_refptr() {
    if (ptr_) ptr_->Release();
  }

  scoped_refptr& operator=(scoped_refptr other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  T* operator->() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  void swap(scoped_refptr& other) noexcept { std::swap(ptr_, other.ptr_); }

  template <typename U>
  bool operator==(const scoped_refptr<U>& other) const {
    return ptr_ == other.get();
  }
  template <typename U>
  bool operator==(const U* other) const {
    return ptr_ == other;
  }
  bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }

 private:
  template <typename U>
  friend class scoped_refptr;

  // Gives up the reference without releasing it; for the converting move.
  T* release_ref() { return std::exchange(ptr_, nullptr); }

  T* ptr_ = nullptr;
};

template <typename T>
scoped_refptr<T> make_scoped_refptr(T* p) {
  return scoped_refptr<T>(p);
}

#endif  // PLATFORM_BASE_INCLUDE_BASE_REF_COUNTED_H_
