// A private Config folder for one test: the store's files go to a fresh temporary folder,
// so that test processes running side by side never share a preferences file.

#ifndef TORVI_CONFIG_STORE_TESTS_PREFERENCE_TEST_FOLDER_H_
#define TORVI_CONFIG_STORE_TESTS_PREFERENCE_TEST_FOLDER_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "win32/code_page.h"

class PreferenceTestFolder {
 public:
  // `subfolder` names a Config folder inside the temporary one that does not exist yet.
  explicit PreferenceTestFolder(const std::string& subfolder = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    root_ = pattern;
    config_ = subfolder.empty() ? root_ : root_ / subfolder;
    config_store::SetConfigFolderForTesting(CString(win32::Utf8ToUtf16(config_.string())));
  }
  ~PreferenceTestFolder() {
    config_store::SetConfigFolderForTesting(CString());
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  PreferenceTestFolder(const PreferenceTestFolder&) = delete;
  PreferenceTestFolder& operator=(const PreferenceTestFolder&) = delete;

  const std::filesystem::path& config() const { return config_; }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path PreferenceFile() const { return config_ / "PreferenceConfiguration.xml"; }

  void WritePreferenceFile(const std::string& bytes) const {
    std::filesystem::create_directories(config_);
    std::ofstream(PreferenceFile(), std::ios::binary) << bytes;
  }
  std::string ReadPreferenceFile() const { return ReadFile(PreferenceFile()); }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Files of the Config folder other than the preferences file itself.
  std::vector<std::filesystem::path> OtherFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(config_)) {
      if (entry.path() != PreferenceFile()) files.push_back(entry.path());
    }
    return files;
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path config_;
};

// A preferences document with the given pages' XML inside the root.
inline std::string PreferenceDocument(const std::string& pages) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Preference>" + pages + "</Preference>\r\n";
}

#endif  // TORVI_CONFIG_STORE_TESTS_PREFERENCE_TEST_FOLDER_H_
