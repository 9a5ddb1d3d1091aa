// The Ty exchange file and the K-line export file: the input, read as either (its first byte
// chooses), is installed into a fresh outside-layout folder. No count in the file may make a
// reader allocate beyond the file or install more bars than its records.
#include "store/qianlong.h"
#include "trend_lib/data/kdata.h"
#include "trend_store_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path folder = fuzz::FreshFolder("ty_file");
  const std::filesystem::path input = folder / "input.dat";
  fuzz::WriteFile(input, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  CQianlong store(fuzz::LibraryPath(folder / "root"));
  const int kType = 1 + data[0] % 9;
  int installed = 0;
  if (data[0] & 0x80) {
    installed = store.InstallKDataFxj(fuzz::LibraryPath(input), kType, nullptr, nullptr);
    FUZZ_CHECK(installed >= 0 && static_cast<size_t>(installed) <= (size - 1) / 38);
  } else {
    installed = store.InstallKDataTy(fuzz::LibraryPath(input), kType, nullptr, nullptr);
    FUZZ_CHECK(installed >= 0 && static_cast<size_t>(installed) <= (size - 1) / 64);
  }
  fuzz::CheckNothingEscaped();
  return 0;
}
