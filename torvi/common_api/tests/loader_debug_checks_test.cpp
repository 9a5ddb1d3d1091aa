// The debug checks of the post-logon loader's promises: a symbol file read only after it was
// opened and within its records, and readiness reported for a run that began and for one of
// its parts. A failed debug check does not stop the program, so the handler of each case
// leaves the child process with code 7 before the broken call can do harm.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/logging.h"
#include "loader/loading_readiness.h"
#include "loader/symbol_file_reader.h"
#include "test_main/broken_checks.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace {

using common_api::LoadingReadiness;
using common_api::SymbolFileReader;

TEST(LoaderDebugChecksDeathTest, EachBrokenPromiseFailsItsCheck) {
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  const std::vector<test_main::BrokenPromise> cases = {
      {"a record read from a file never opened",
       [] {
         SymbolFileReader file;
         tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
         file.Read(0, &record);
       },
       "view_ != nullptr\\. Read after a successful Open"},
      {"readiness of run 0, which no Begin gives",
       [] {
         LoadingReadiness readiness;
         readiness.Begin();
         readiness.SetReady(0, LoadingReadiness::kSymbols);
       },
       "run != 0u \\(0 vs\\. 0\\)"},
      {"readiness of a run not begun yet",
       [] {
         LoadingReadiness readiness;
         const std::uint64_t run = readiness.Begin();
         readiness.SetReady(run + 1, LoadingReadiness::kUser);
       },
       "run <= run_\\.load\\(\\) \\(2 vs\\. 1\\)"},
      {"two parts reported as one",
       [] {
         LoadingReadiness readiness;
         const std::uint64_t run = readiness.Begin();
         readiness.SetReady(
             run, static_cast<LoadingReadiness::Part>(LoadingReadiness::kSymbols | LoadingReadiness::kTitles));
       },
       "part 9"},
  };
  test_main::ExpectEachBrokenPromiseFailsItsCheck(cases);
}

}  // namespace
