// The request road's promises, checked in debug builds: each broken one fails a debug
// check. The check handler ends the child process with its own code as soon as a check
// fails, before the broken promise does any harm.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/logging.h"
#include "test_handles.h"
#include "test_main/broken_checks.h"
#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"

namespace torviapi_test {
namespace {

TEST(RequestRoadDeathTest, EachBrokenPromiseFailsACheck) {
  const std::vector<test_main::BrokenPromise> cases = {
      {"null handle registered",
       [] {
         CAPITraitManage registry;
         registry.AddAPIReq(1, boost::shared_ptr<CAPITrait>());
       },
       "handle\\."},
      {"handle registered under a negative reference",
       [] {
         CAPITraitManage registry;
         registry.AddAPIReq(-1, CAPI_test_request::CreateInstance());
       },
       "reference >= 0 \\(-1 vs\\. 0\\)"},
      {"handle requested before a delegate is registered", [] { CAPI_test_request::CreateInstance()->Request(); },
       "the delegate is registered before any request"},
  };
  test_main::ExpectEachBrokenPromiseFailsItsCheck(cases);
}

}  // namespace
}  // namespace torviapi_test
