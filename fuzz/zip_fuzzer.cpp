// The zip reader: the input is written as an archive file, listed, and every entry
// extracted under its own name into a fresh folder; then the symbol archive's all-or-
// nothing unpacking takes it whole into another. Nothing may be written outside the two
// folders.
#include <string>

#include "fuzz_support.h"
#include "torviapi/unzip_all_items.h"
#include "zip/unzip.h"

namespace {

// An archive may announce any number of entries; the reader is exercised by the first ones.
constexpr int kMaxEntries = 64;

std::u16string Wide(const std::filesystem::path& path) {
  const std::string native = path.string();
  return std::u16string(native.begin(), native.end());
}

void ExtractEach(const std::u16string& archive, const std::filesystem::path& folder) {
  HZIP zip = OpenZip(archive.c_str(), nullptr);
  if (!zip) return;
  ZIPENTRY entry{};
  if (GetZipItem(zip, -1, &entry) == ZR_OK) {
    FUZZ_CHECK(SetUnzipBaseDir(zip, Wide(folder).c_str()) == ZR_OK);
    const int count = entry.index < kMaxEntries ? entry.index : kMaxEntries;
    for (int i = 0; i < count; ++i) {
      if (GetZipItem(zip, i, &entry) != ZR_OK) continue;
      FUZZ_CHECK(entry.index == i);
      UnzipItem(zip, i, entry.name);
    }
  }
  FUZZ_CHECK(CloseZip(zip) == ZR_OK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path input = fuzz::FreshFolder("input") / "symbols.zip";
  fuzz::WriteFile(input, std::string_view(reinterpret_cast<const char*>(data), size));
  ExtractEach(Wide(input), fuzz::FreshFolder("each"));
  UnzipAllItems(Wide(input), Wide(fuzz::FreshFolder("all")));
  fuzz::CheckNothingEscaped();
  return 0;
}
