// The request road's promises, checked in debug builds: each broken one fails a debug
// check. The check handler ends the child process with its own code as soon as a check
// fails, before the broken promise does any harm.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/logging.h"
#include "test_handles.h"
#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"

namespace torviapi_test {
namespace {

constexpr int kRoadCheckFailedExit = 7;

void LeaveOnFailedRoadCheck(int, const char*, int, size_t message_start, const std::string& line) {
  std::fprintf(stderr, "failed check: %s", line.substr(message_start).c_str());
  std::_Exit(kRoadCheckFailedExit);
}

struct BrokenRoadPromise {
  const char* name;
  std::function<void()> broken;
  const char* expected;
};

TEST(RequestRoadDeathTest, EachBrokenPromiseFailsACheck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<BrokenRoadPromise> cases = {
      {"null handle registered",
       [] {
         CAPITraitManage registry;
         registry.AddAPIReq(1, boost::shared_ptr<CAPITrait>());
       },
       "Check failed: handle\\."},
      {"handle registered under a negative reference",
       [] {
         CAPITraitManage registry;
         registry.AddAPIReq(-1, CAPI_test_request::CreateInstance());
       },
       "Check failed: reference >= 0 \\(-1 vs\\. 0\\)"},
      {"handle requested before a delegate is registered",
       [] { CAPI_test_request::CreateInstance()->Request(); },
       "the delegate is registered before any request"},
  };
  for (const BrokenRoadPromise& broken : cases) {
    SCOPED_TRACE(broken.name);
    EXPECT_EXIT(
        {
          logging::SetCheckFailureHandler(&LeaveOnFailedRoadCheck);
          broken.broken();
          std::_Exit(0);
        },
        testing::ExitedWithCode(kRoadCheckFailedExit), broken.expected);
  }
}

}  // namespace
}  // namespace torviapi_test
