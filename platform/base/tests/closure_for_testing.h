// Tests write their tasks as lambdas; Bind itself takes functions and methods only.

#ifndef PLATFORM_BASE_TESTS_CLOSURE_FOR_TESTING_H_
#define PLATFORM_BASE_TESTS_CLOSURE_FOR_TESTING_H_

#include <functional>
#include <utility>

#include "base/bind.h"
#include "base/callback.h"

namespace base::testing_support {

inline void RunFunction(const std::function<void()>& function) { function(); }

inline Closure ClosureFrom(std::function<void()> function) { return Bind(&RunFunction, std::move(function)); }

}  // namespace base::testing_support

#endif  // PLATFORM_BASE_TESTS_CLOSURE_FOR_TESTING_H_
