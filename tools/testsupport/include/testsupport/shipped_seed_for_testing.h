// The shipped seed of the test broker (testbroker::DefaultSeedFile()), read and checked once
// per process: every test gets its own copy, which it may change as it likes.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHIPPED_SEED_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHIPPED_SEED_FOR_TESTING_H_

#include <string>

#include "testbroker/seed_data.h"

namespace testsupport {

// As testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), seed, error) does: `*seed` the
// seed and true, or false and `*error` why the file could not be had (then every call says
// so again).
bool LoadShippedSeedForTesting(testbroker::SeedData* seed, std::string* error);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SHIPPED_SEED_FOR_TESTING_H_
