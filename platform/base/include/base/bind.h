// base::Bind: makes a Callback from a function and the first few of its arguments.
//
//   base::Bind(&Function, 1, "x")          a plain function
//   base::Bind(&Class::Method, object)     a member function; `object` may be a raw
//                                          pointer, a scoped_refptr or a WeakPtr
//   base::Bind(callback, 1)                binds further arguments of a Callback
//
// The bound arguments are stored as copies (decayed: arrays and functions become
// pointers), so what the caller had may change or go away afterwards; the remaining
// arguments are given to Run. bind_helpers.h changes that per argument (Unretained,
// Owned, Passed, ConstRef).
//
// The object of a member function:
// - a raw pointer to a class that has AddRef() and Release() members is referenced:
//   AddRef now, Release when the callback's last copy goes (wrap it in Unretained to
//   bind without that);
// - a WeakPtr makes the call conditional: when the pointer is invalid at Run, the call is
//   dropped. Only methods returning void may be bound this way.

#ifndef PLATFORM_BASE_INCLUDE_BASE_BIND_H_
#define PLATFORM_BASE_INCLUDE_BASE_BIND_H_

#include <memory>
#include <type_traits>
#include <utility>

#include "base/bind_helpers.h"
#include "base/bind_internal.h"
#include "base/callback.h"

namespace base {

template <typename Functor, typename... Args>
typename internal::BindTraits<std::decay_t<Functor>, Args...>::CallbackType Bind(Functor&& functor, Args&&... args) {
  using Traits = internal::BindTraits<std::decay_t<Functor>, Args...>;
  using State = typename Traits::State;
  using Invoker = internal::Invoker<State, typename Traits::UnboundRunType>;
  return typename Traits::CallbackType(
      std::make_shared<State>(std::forward<Functor>(functor), std::forward<Args>(args)...), &Invoker::Run);
}

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_BIND_H_
