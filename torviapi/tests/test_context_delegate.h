// The shared test library's context delegate over real process threads, under the names
// these tests use.

#ifndef TORVIAPI_TESTS_TEST_CONTEXT_DELEGATE_H_
#define TORVIAPI_TESTS_TEST_CONTEXT_DELEGATE_H_

#include "testsupport/context_delegate_for_testing.h"

namespace torviapi_test {

using TestContextDelegate = testsupport::ContextDelegateForTesting;
using testsupport::FakeTradeApi;
using testsupport::FunctionTask;
using testsupport::MakeClosure;
using testsupport::RunFunction;
using testsupport::TestApiError;

}  // namespace torviapi_test

#endif  // TORVIAPI_TESTS_TEST_CONTEXT_DELEGATE_H_
