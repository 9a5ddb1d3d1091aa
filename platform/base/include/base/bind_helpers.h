// Wrappers that change how base::Bind keeps an argument.
//
//   Unretained(p)   bind a raw pointer without taking a reference (the object's AddRef and
//                   Release are not called); the caller guarantees it outlives the callback.
//   Owned(p)        the callback owns p and deletes it when its last copy goes; the
//                   function receives p.
//   Passed(&up)     moves a move-only value (std::unique_ptr...) into the callback now and
//                   into the function at the first Run; a second Run is a fatal error.
//   ConstRef(x)     binds a reference to x instead of a copy; x must outlive the callback.

#ifndef PLATFORM_BASE_INCLUDE_BASE_BIND_HELPERS_H_
#define PLATFORM_BASE_INCLUDE_BASE_BIND_HELPERS_H_

#include <memory>
#include <type_traits>
#include <utility>

namespace base {
namespace internal {

[[noreturn]] void CrashOnSecondPassedRun();

template <typename T>
class UnretainedWrapper {
 public:
  explicit UnretainedWrapper(T* ptr) : ptr_(ptr) {}
  T* get() const { return ptr_; }

 private:
  T* ptr_;
};

template <typename T>
class ConstRefWrapper {
 public:
  explicit ConstRefWrapper(const T& ref) : ptr_(&ref) {}
  const T& get() const { return *ptr_; }

 private:
  const T* ptr_;
};

template <typename T>
class OwnedWrapper {
 public:
  explicit OwnedWrapper(T* ptr) : ptr_(ptr) {}
  T* get() const { return ptr_.get(); }

 private:
  std::unique_ptr<T> ptr_;
};

// The callback's state is shared and immutable except for this one-shot hand-over.
template <typename T>
class PassedWrapper {
 public:
  explicit PassedWrapper(T&& value) : value_(std::move(value)) {}
  PassedWrapper(PassedWrapper&& other) noexcept
      : is_valid_(std::exchange(other.is_valid_, false)), value_(std::move(other.value_)) {}

  T Take() const {
    if (!is_valid_) CrashOnSecondPassedRun();
    is_valid_ = false;
    return std::move(value_);
  }

 private:
  mutable bool is_valid_ = true;
  mutable T value_;
};

}  // namespace internal

template <typename T>
internal::UnretainedWrapper<T> Unretained(T* ptr) {
  return internal::UnretainedWrapper<T>(ptr);
}

template <typename T>
internal::OwnedWrapper<T> Owned(T* ptr) {
  return internal::OwnedWrapper<T>(ptr);
}

template <typename T>
internal::PassedWrapper<T> Passed(T* value) {
  return internal::PassedWrapper<T>(std::move(*value));
}

template <typename T>
requires(!std::is_lvalue_reference_v<T> && !std::is_pointer_v<T>) internal::PassedWrapper<T> Passed(T&& value) {
  return internal::PassedWrapper<T>(std::move(value));
}

template <typename T>
internal::ConstRefWrapper<T> ConstRef(const T& ref) {
  return internal::ConstRefWrapper<T>(ref);
}

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_BIND_HELPERS_H_
