// The machinery behind base::Bind; include base/bind.h instead.

#ifndef PLATFORM_BASE_INCLUDE_BASE_BIND_INTERNAL_H_
#define PLATFORM_BASE_INCLUDE_BASE_BIND_INTERNAL_H_

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/bind_helpers.h"
#include "base/callback.h"

template <typename T>
class scoped_refptr;

namespace base {

template <typename T>
class WeakPtr;

namespace internal {

// What can be bound: plain functions, member functions and callbacks.
template <typename Functor>
struct FunctorTraits;

template <typename R, typename... Args>
struct FunctorTraits<R (*)(Args...)> {
  using RunType = R(Args...);
  static constexpr bool is_method = false;
  template <typename... Ts>
  static R Invoke(R (*function)(Args...), Ts&&... args) {
    return function(std::forward<Ts>(args)...);
  }
};

template <typename R, typename... Args>
struct FunctorTraits<R (*)(Args...) noexcept> : FunctorTraits<R (*)(Args...)> {};

template <typename T>
T* ReceiverPointer(T* receiver) {
  return receiver;
}
template <typename T>
T* ReceiverPointer(const scoped_refptr<T>& receiver) {
  return receiver.get();
}
template <typename T>
T* ReceiverPointer(const WeakPtr<T>& receiver) {
  return receiver.get();
}

template <typename Method, typename R, typename Receiver, typename... Args>
struct MethodTraits {
  using RunType = R(Receiver*, Args...);
  static constexpr bool is_method = true;
  template <typename ReceiverArg, typename... Ts>
  static R Invoke(Method method, ReceiverArg&& receiver, Ts&&... args) {
    return (ReceiverPointer(receiver)->*method)(std::forward<Ts>(args)...);
  }
};

template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...)> : MethodTraits<R (C::*)(Args...), R, C, Args...> {};
template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...) const> : MethodTraits<R (C::*)(Args...) const, R, const C, Args...> {};
template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...) noexcept> : MethodTraits<R (C::*)(Args...) noexcept, R, C, Args...> {};
template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...) const noexcept>
    : MethodTraits<R (C::*)(Args...) const noexcept, R, const C, Args...> {};

template <typename R, typename... Args>
struct FunctorTraits<Callback<R(Args...)>> {
  using RunType = R(Args...);
  static constexpr bool is_method = false;
  template <typename... Ts>
  static R Invoke(const Callback<R(Args...)>& callback, Ts&&... args) {
    return callback.Run(std::forward<Ts>(args)...);
  }
};

// The signature left once the first N parameters are bound.
template <size_t N, typename Signature>
struct DropParameters;
template <typename R, typename... Args>
struct DropParameters<0, R(Args...)> {
  using Type = R(Args...);
};
template <size_t N, typename R, typename First, typename... Rest>
requires(N > 0) struct DropParameters<N, R(First, Rest...)> {
  using Type = typename DropParameters<N - 1, R(Rest...)>::Type;
};

template <typename Signature>
struct ParameterCount;
template <typename R, typename... Args>
struct ParameterCount<R(Args...)> {
  static constexpr size_t value = sizeof...(Args);
};

// A raw object pointer bound as the receiver of a method keeps the object alive through
// its own AddRef/Release, when it has them; Unretained opts out.
template <typename T>
concept HasRefCountMembers = requires(T* object) {
  object->AddRef();
  object->Release();
};

template <typename T>
class RetainedReceiver {
 public:
  explicit RetainedReceiver(T* ptr) : ptr_(ptr) {
    if (ptr_) ptr_->AddRef();
  }
  RetainedReceiver(RetainedReceiver&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  RetainedReceiver(const RetainedReceiver&) = delete;
  RetainedReceiver& operator=(const RetainedReceiver&) = delete;
  ~RetainedReceiver() {
    if (ptr_) ptr_->Release();
  }
  T* get() const { return ptr_; }

 private:
  T* ptr_;
};

template <bool is_receiver, typename T>
struct BoundStorage {
  using Type = T;
};
template <typename T>
requires HasRefCountMembers<T>
struct BoundStorage<true, T*> {
  using Type = RetainedReceiver<T>;
};

template <bool is_method, typename... BoundArgs>
struct BoundTuple {
  using Type = std::tuple<std::decay_t<BoundArgs>...>;
};
template <typename First, typename... Rest>
struct BoundTuple<true, First, Rest...> {
  using Type = std::tuple<typename BoundStorage<true, std::decay_t<First>>::Type, std::decay_t<Rest>...>;
};

// How a stored argument reaches the function.
template <typename T>
const T& Unwrap(const T& value) {
  return value;
}
template <typename T>
T* Unwrap(const UnretainedWrapper<T>& wrapper) {
  return wrapper.get();
}
template <typename T>
const T& Unwrap(const ConstRefWrapper<T>& wrapper) {
  return wrapper.get();
}
template <typename T>
T* Unwrap(const OwnedWrapper<T>& wrapper) {
  return wrapper.get();
}
template <typename T>
T Unwrap(const PassedWrapper<T>& wrapper) {
  return wrapper.Take();
}
template <typename T>
T* Unwrap(const RetainedReceiver<T>& wrapper) {
  return wrapper.get();
}

template <typename T>
struct IsWeakPtr : std::false_type {};
template <typename T>
struct IsWeakPtr<WeakPtr<T>> : std::true_type {};

template <typename Functor, typename Tuple>
struct BindState final : BindStateBase {
  template <typename F, typename... Args>
  explicit BindState(F&& f, Args&&... args) : functor(std::forward<F>(f)), bound_args(std::forward<Args>(args)...) {}

  Functor functor;
  Tuple bound_args;
};

template <typename State, typename UnboundRunType>
struct Invoker;

template <typename Functor, typename Tuple, typename R, typename... Unbound>
struct Invoker<BindState<Functor, Tuple>, R(Unbound...)> {
  using Traits = FunctorTraits<Functor>;
  static constexpr size_t kBoundCount = std::tuple_size_v<Tuple>;

  static R Run(BindStateBase* base, Unbound&&... unbound) {
    const auto* state = static_cast<const BindState<Functor, Tuple>*>(base);
    return RunBound(state->functor, state->bound_args, std::make_index_sequence<kBoundCount>(),
                    std::forward<Unbound>(unbound)...);
  }

 private:
  static constexpr bool IsWeakCall() {
    if constexpr (Traits::is_method && kBoundCount > 0)
      return IsWeakPtr<std::tuple_element_t<0, Tuple>>::value;
    else
      return false;
  }

  template <size_t... I>
  static R RunBound(const Functor& functor, const Tuple& bound, std::index_sequence<I...>, Unbound&&... unbound) {
    if constexpr (IsWeakCall()) {
      static_assert(std::is_void_v<R>, "a call through a WeakPtr may be dropped, so it must return void");
      if (!std::get<0>(bound)) return;
    }
    return Traits::Invoke(functor, Unwrap(std::get<I>(bound))..., std::forward<Unbound>(unbound)...);
  }
};

template <typename Functor, typename... BoundArgs>
struct BindTraits {
  using Traits = FunctorTraits<Functor>;
  static_assert(sizeof...(BoundArgs) <= ParameterCount<typename Traits::RunType>::value,
                "more arguments bound than the function takes");
  using UnboundRunType = typename DropParameters<sizeof...(BoundArgs), typename Traits::RunType>::Type;
  using State = BindState<Functor, typename BoundTuple<Traits::is_method, BoundArgs...>::Type>;
  using CallbackType = Callback<UnboundRunType>;
};

}  // namespace internal
}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_BIND_INTERNAL_H_
