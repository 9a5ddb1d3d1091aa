// The block file: a file with a few stocks' record chains is damaged by the input, a list of
// patches (a 32-bit little-endian offset, a length byte and that many bytes, each offset
// taken modulo the file's length), then opened and read, appended to and overwritten. A
// damaged file must be refused or read within what it holds: no walk may circle, no buffer
// grow past the file, and a load never gives more records than the slot counts.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "store/tsk_file.h"
#include "win32/code_page.h"

namespace {

constexpr DWORD kMarket = 0x45534853;  // "SHSE"
const char16_t* const kCodes[] = {u"600000", u"600001", u"000001", u"1A0001"};

CTrvString LibraryPath(const std::filesystem::path& path) {
  std::string native = path.string();
  std::replace(native.begin(), native.end(), '/', '\\');
  return CTrvString(win32::Utf8ToUtf16(native).c_str());
}

void ApplyPatches(const std::filesystem::path& path, const std::uint8_t* data, size_t size) {
  const auto length = static_cast<std::uint64_t>(std::filesystem::file_size(path));
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  size_t at = 0;
  while (at + 5 <= size) {
    std::uint32_t offset = 0;
    std::memcpy(&offset, data + at, 4);
    const size_t count = std::min<size_t>(data[at + 4], size - at - 5);
    file.seekp(static_cast<std::streamoff>(offset % length));
    file.write(reinterpret_cast<const char*>(data + at + 5), static_cast<std::streamsize>(count));
    at += 5 + count;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::FreshFolder("block_file");
  const std::filesystem::path native = folder / "shse.min";
  const CTrvString path = LibraryPath(native);
  FUZZ_CHECK(CTSKFile::Create(path, CTSKFile::kindMinute, kMarket, 3));
  {
    CTSKFile file;
    FUZZ_CHECK(file.Open(path));
    std::vector<std::uint8_t> records(48 * 7, 0x11);
    for (DWORD i = 0; i < 4; ++i) {
      FUZZ_CHECK(file.StoreData(kMarket, kCodes[i], records.data(), 48, 2 + i, FALSE) == 2 + i);
    }
  }
  ApplyPatches(native, data, size);

  CTSKFile file;
  if (!file.Open(path)) return 0;
  const auto length = static_cast<std::uint64_t>(std::filesystem::file_size(native));
  for (const char16_t* code : kCodes) {
    const DWORD count = file.GetDataCount(kMarket, code);
    // A reader sizes its buffer by what the file can hold, never by the count alone.
    if (std::uint64_t{count} * 48 > length) continue;
    std::vector<std::uint8_t> buffer(std::max<size_t>(count, 1) * 48);
    FUZZ_CHECK(file.LoadData(kMarket, code, buffer.data(), 48, count) <= count);
  }
  std::vector<std::uint8_t> more(48 * 4, 0x22);
  FUZZ_CHECK(file.StoreData(kMarket, kCodes[0], more.data(), 48, 4, FALSE) <= 4);
  FUZZ_CHECK(file.StoreData(kMarket, kCodes[1], more.data(), 48, 4, TRUE) <= 4);
  FUZZ_CHECK(file.StoreData(kMarket, u"399001", more.data(), 48, 2, FALSE) <= 2);
  file.Close();
  fuzz::CheckNothingEscaped();
  return 0;
}
