// The emulated registry's file. The input is parsed as the whole file, and again with its
// checksum made right (the input then stands for everything before the checksum), so that
// mutations reach the tree's layout and not only the checksum test. A tree that parses
// must write a file that parses to a tree that writes the same file.
#include <zlib.h>

#include <memory>
#include <string>

#include "fuzz_support.h"
#include "registry_file.h"

namespace {

void CheckRoundTrip(const std::string& file) {
  const std::unique_ptr<win32::internal::RegistryKey> tree = win32::internal::ParseRegistry(file);
  if (!tree) return;
  const std::string written = win32::internal::SerialiseRegistry(*tree);
  const std::unique_ptr<win32::internal::RegistryKey> again = win32::internal::ParseRegistry(written);
  FUZZ_CHECK(again != nullptr);
  FUZZ_CHECK(win32::internal::SerialiseRegistry(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  std::string file(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(file);
  const uLong crc = crc32(0L, data, static_cast<uInt>(size));
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  CheckRoundTrip(file);
  return 0;
}
