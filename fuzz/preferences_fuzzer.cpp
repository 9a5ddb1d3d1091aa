// The preferences file: the input is written as the Config folder's preferences file and
// read into a new preferences object. The values read must survive a save: saving them,
// reading the saved file into another object and saving that must write the same file.
#include <fstream>
#include <iterator>
#include <string>

#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "fuzz_support.h"
#include "mfc/c_string.h"

namespace {

constexpr char kFileName[] = "PreferenceConfiguration.xml";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::FreshFolder("Config");
  static const bool folder_set = [&folder] {
    const std::string native = folder.string() + "/";
    config_store::SetConfigFolderForTesting(CString(std::u16string(native.begin(), native.end()).c_str()));
    return true;
  }();
  (void)folder_set;
  fuzz::WriteFile(folder / kFileName, std::string_view(reinterpret_cast<const char*>(data), size));

  CConfigData read;
  if (read.LoadPreferenceInfo() != 1) return 0;
  read.SavePreferenceInfo();
  const std::string first = ReadFile(folder / kFileName);
  CConfigData again;
  FUZZ_CHECK(again.LoadPreferenceInfo() == 1);
  again.SavePreferenceInfo();
  FUZZ_CHECK(ReadFile(folder / kFileName) == first);
  return 0;
}
