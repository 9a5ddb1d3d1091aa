// The settings profile "profile.set": the input is written as a profile file and loaded into a
// new profile, which reads what it can of a damaged file. What was read must survive a store:
// storing it, loading the stored file into another profile and storing that must write the
// same file.
#include "fuzz_support.h"
#include "trend_file_support.h"
#include "trend_lib/profile/st_profile.h"

using fuzz::LibraryPath;
using fuzz::ReadFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::FreshFolder("profile");
  const std::filesystem::path input = folder / "profile.set";
  const std::filesystem::path stored = folder / "stored.set";
  fuzz::WriteFile(input, std::string_view(reinterpret_cast<const char*>(data), size));

  CStProfile read;
  if (!read.Load(LibraryPath(input))) return 0;
  FUZZ_CHECK(read.Store(LibraryPath(stored)));
  const std::string first = ReadFile(stored);
  CStProfile again;
  FUZZ_CHECK(again.Load(LibraryPath(stored)));
  FUZZ_CHECK(again.GetFileVersion() == CStProfile::kFileVersion);
  FUZZ_CHECK(again.Store(LibraryPath(stored)));
  FUZZ_CHECK(ReadFile(stored) == first);
  fuzz::CheckNothingEscaped();
  return 0;
}
