// The sign-on, server-list and proxy files: the input's first byte picks the file (modulo
// 3), the rest is written as that file in the Config folder and read the way the sign-on
// dialog reads it. What was read must survive a save: reading the saved file into another
// object and saving that must write the same file.
#include <fstream>
#include <iterator>
#include <string>

#include "config_store/cfg_manager.h"
#include "config_store/config_folder_for_testing.h"
#include "fuzz_support.h"
#include "mfc/c_string.h"

namespace {

// The keys the seeds use; the fuzzer finds others from the comparisons.
const char16_t* const kServerNames[] = {u"Demo", u"Live"};
const char16_t* const kProxyTypes[] = {u"Http", u"Socks4", u"Socks5"};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void ReadAndSaveLogin(CCfgManager& manager) {
  manager.LoadLoginInfo();
  manager.SaveLoginInfo(std::string(), std::string());
}

void ReadAndSaveServers(CCfgManager& manager) {
  CString host;
  unsigned int port = 0;
  manager.LoadUpgradeServer(host, &port);
  FUZZ_CHECK(host.GetLength() <= 99);
  for (const char16_t* name : kServerNames) {
    if (manager.LoadNetWorkInfo(CString(name)) == 1) manager.SaveNetWorkInfo();
  }
}

void ReadAndSaveProxies(CCfgManager& manager) {
  for (const char16_t* type : kProxyTypes) {
    if (manager.LoadProxySettingInfo(CString(type)) == 1) manager.SaveProxySettingInfo();
  }
}

struct ConfigFile {
  const char* name;
  void (*read_and_save)(CCfgManager& manager);
};

const ConfigFile kFiles[] = {
    {"LoginConfigurationC.xml", &ReadAndSaveLogin},
    {"NetWorkInfo.xml", &ReadAndSaveServers},
    {"ProxySettingInfo.xml", &ReadAndSaveProxies},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path folder = fuzz::FreshFolder("Config");
  static const bool folder_set = [&folder] {
    const std::string native = folder.string() + "/";
    config_store::SetConfigFolderForTesting(CString(std::u16string(native.begin(), native.end())));
    return true;
  }();
  (void)folder_set;
  const ConfigFile& file = kFiles[data[0] % 3];
  const std::filesystem::path path = folder / file.name;
  fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  CCfgManager first;
  file.read_and_save(first);
  const std::string saved = ReadFile(path);
  CCfgManager second;
  file.read_and_save(second);
  FUZZ_CHECK(ReadFile(path) == saved);
  return 0;
}
