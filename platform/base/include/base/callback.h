// Callback<R(Args...)>: a function with some of its arguments already bound, to be run
// later, usually on another thread. Made by base::Bind (base/bind.h).
//
//   base::Callback<int(int)> add_two = base::Bind(&Add, 2);
//   add_two.Run(3);  // 5
//
// A Callback is cheap to copy: copies share one immutable bound state, and the bound
// arguments and the object are released when the last copy goes. Copies may be made,
// kept and run on any thread, provided what the callback does is safe there. Running a
// null callback is a fatal error.

#ifndef PLATFORM_BASE_INCLUDE_BASE_CALLBACK_H_
#define PLATFORM_BASE_INCLUDE_BASE_CALLBACK_H_

#include <memory>
#include <utility>

namespace base {

template <typename Signature>
class Callback;

namespace internal {

// The bound function and arguments, shared by the copies of a Callback.
class BindStateBase {
 public:
  BindStateBase(const BindStateBase&) = delete;
  BindStateBase& operator=(const BindStateBase&) = delete;
  virtual ~BindStateBase() = default;

 protected:
  BindStateBase() = default;
};

[[noreturn]] void CrashOnNullCallback();

}  // namespace internal

template <typename R, typename... Args>
class Callback<R(Args...)> {
 public:
  using RunType = R(Args...);
  using InvokeFunction = R (*)(internal::BindStateBase*, Args&&...);

  // A null callback.
  Callback() = default;
  // Used by Bind; other code gets callbacks from Bind.
  Callback(std::shared_ptr<internal::BindStateBase> state, InvokeFunction invoke)
      : state_(std::move(state)), invoke_(invoke) {}

  bool is_null() const { return state_ == nullptr; }
  void Reset() {
    state_.reset();
    invoke_ = nullptr;
  }
  // True for copies of one Bind (and for two null callbacks).
  bool Equals(const Callback& other) const { return state_ == other.state_ && invoke_ == other.invoke_; }

  R Run(Args... args) const {
    if (!state_) internal::CrashOnNullCallback();
    return invoke_(state_.get(), std::forward<Args>(args)...);
  }

 private:
  std::shared_ptr<internal::BindStateBase> state_;
  InvokeFunction invoke_ = nullptr;
};

using Closure = Callback<void()>;

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_CALLBACK_H_
