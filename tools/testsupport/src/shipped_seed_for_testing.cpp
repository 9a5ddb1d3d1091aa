#include "testsupport/shipped_seed_for_testing.h"

namespace testsupport {

namespace {

// The file parsed once: under the sanitizers reading the whole document costs a test more
// than the copy it takes.
struct ParsedShippedSeed {
  ParsedShippedSeed() { loaded = testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error); }

  testbroker::SeedData seed;
  bool loaded = false;
  std::string error;
};

const ParsedShippedSeed& TheParsedShippedSeed() {
  static const ParsedShippedSeed shipped;
  return shipped;
}

}  // namespace

bool LoadShippedSeedForTesting(testbroker::SeedData* seed, std::string* error) {
  const ParsedShippedSeed& shipped = TheParsedShippedSeed();
  *seed = shipped.loaded ? shipped.seed : testbroker::SeedData();
  *error = shipped.error;
  return shipped.loaded;
}

}  // namespace testsupport
