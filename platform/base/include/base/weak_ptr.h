// Weak pointers: references that become null once the object they point at says so
// (its WeakPtrFactory invalidates them or is destroyed), so that a late callback finds
// nothing instead of a dead object.
//
//   class Controller {
//     void SpawnWorker() { worker->Start(base::Bind(&Controller::WorkDone,
//                                                   weak_factory_.GetWeakPtr())); }
//     base::WeakPtrFactory<Controller> weak_factory_{this};  // last member
//   };
//
// A callback bound to a method through a WeakPtr is dropped when the pointer is invalid.
//
// Threads: a WeakPtr may be copied and passed to any thread, but it must be dereferenced
// (and tested, when the answer is to be trusted) only on the thread that invalidates it;
// otherwise the object may die between the test and the use. The validity flag itself is
// atomic, so a test on another thread is safe, only possibly stale.

#ifndef PLATFORM_BASE_INCLUDE_BASE_WEAK_PTR_H_
#define PLATFORM_BASE_INCLUDE_BASE_WEAK_PTR_H_

#include <atomic>
#include <cstddef>
#include <utility>

#include "base/ref_counted.h"

namespace base {

template <typename T>
class SupportsWeakPtr;
template <typename T>
class WeakPtr;

namespace internal {

// The shared "is the object still there" flag behind a family of weak pointers.
class WeakReferenceFlag : public RefCountedThreadSafe<WeakReferenceFlag> {
 public:
  WeakReferenceFlag() = default;
  void Invalidate() { is_valid_.store(false, std::memory_order_release); }
  bool IsValid() const { return is_valid_.load(std::memory_order_acquire); }

 private:
  friend class RefCountedThreadSafe<WeakReferenceFlag>;
  ~WeakReferenceFlag() = default;

  std::atomic<bool> is_valid_{true};
};

// Hands out the flag of the current family; a new family starts after Invalidate.
class WeakReferenceOwner {
 public:
  WeakReferenceOwner() = default;
  WeakReferenceOwner(const WeakReferenceOwner&) = delete;
  WeakReferenceOwner& operator=(const WeakReferenceOwner&) = delete;
  ~WeakReferenceOwner() { Invalidate(); }

  scoped_refptr<WeakReferenceFlag> GetRef() {
    if (!flag_) flag_ = new WeakReferenceFlag;
    return flag_;
  }
  bool HasRefs() const { return flag_ && !flag_->HasOneRef(); }
  void Invalidate() {
    if (!flag_) return;
    flag_->Invalidate();
    flag_ = nullptr;
  }

 private:
  scoped_refptr<WeakReferenceFlag> flag_;
};

}  // namespace internal

template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  // A pointer to a derived class converts to one to its base.
  template <typename U>
  WeakPtr(const WeakPtr<U>& other) : flag_(other.flag_), ptr_(other.ptr_) {}

  // Null once invalidated.
  T* get() const { return flag_ && flag_->IsValid() ? ptr_ : nullptr; }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    flag_ = nullptr;
    ptr_ = nullptr;
  }

 private:
  template <typename U>
  friend class WeakPtr;
  template <typename U>
  friend class WeakPtrFactory;
  template <typename U>
  friend class SupportsWeakPtr;

  WeakPtr(scoped_refptr<internal::WeakReferenceFlag> flag, T* ptr) : flag_(std::move(flag)), ptr_(ptr) {}

  scoped_refptr<internal::WeakReferenceFlag> flag_;
  T* ptr_ = nullptr;
};

// Gives out weak pointers to an object it does not own. Make it the last member of the
// object, so that the pointers are invalidated before the other members are destroyed.
// Use it on the object's own thread.
template <typename T>
class WeakPtrFactory {
 public:
  explicit WeakPtrFactory(T* ptr) : ptr_(ptr) {}
  WeakPtrFactory(const WeakPtrFactory&) = delete;
  WeakPtrFactory& operator=(const WeakPtrFactory&) = delete;
  ~WeakPtrFactory() = default;

  WeakPtr<T> GetWeakPtr() { return WeakPtr<T>(owner_.GetRef(), ptr_); }
  // Every pointer given out so far becomes null; later ones are valid again.
  void InvalidateWeakPtrs() { owner_.Invalidate(); }
  // Whether any pointer given out since the last invalidation still exists.
  bool HasWeakPtrs() const { return owner_.HasRefs(); }

 private:
  internal::WeakReferenceOwner owner_;
  T* ptr_;
};

// A base class for objects that give out weak pointers to themselves: AsWeakPtr.
// The pointers are invalidated when the SupportsWeakPtr part is destroyed, which is
// after the derived class's destructor has run: invalidate them earlier when callbacks
// could arrive while the derived destructor runs.
template <typename T>
class SupportsWeakPtr {
 public:
  SupportsWeakPtr() = default;
  SupportsWeakPtr(const SupportsWeakPtr&) = delete;
  SupportsWeakPtr& operator=(const SupportsWeakPtr&) = delete;

  WeakPtr<T> AsWeakPtr() { return WeakPtr<T>(owner_.GetRef(), static_cast<T*>(this)); }

 protected:
  ~SupportsWeakPtr() = default;

 private:
  internal::WeakReferenceOwner owner_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_WEAK_PTR_H_
