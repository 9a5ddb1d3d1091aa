// The strategy file: the input is written as a strategy file and opened into a new strategy,
// which takes nothing of a damaged file. What was read must survive a save: saving it, opening
// the saved file in another strategy and saving that must write the same file.
#include "fuzz_support.h"
#include "trend_file_support.h"
#include "trend_lib/strategy/strategy.h"

using fuzz::LibraryPath;
using fuzz::ReadFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::FreshFolder("strategy");
  const std::filesystem::path input = folder / "input.stg";
  const std::filesystem::path saved = folder / "saved.stg";
  fuzz::WriteFile(input, std::string_view(reinterpret_cast<const char*>(data), size));

  CStrategy read;
  WCHAR error[64];
  if (!read.OpenStrategyFile(LibraryPath(input), error, 64) || size == 0) return 0;
  FUZZ_CHECK(read.SaveStrategyFile(LibraryPath(saved)));
  const std::string first = ReadFile(saved);
  CStrategy again;
  FUZZ_CHECK(again.OpenStrategyFile(LibraryPath(saved), error, 64));
  FUZZ_CHECK(again.SaveStrategyFile(LibraryPath(saved)));
  FUZZ_CHECK(ReadFile(saved) == first);
  fuzz::CheckNothingEscaped();
  return 0;
}
