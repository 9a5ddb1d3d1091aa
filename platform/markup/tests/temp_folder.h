// A fresh folder under the temporary directory for one test, removed with everything in it.

#ifndef PLATFORM_MARKUP_TESTS_TEMP_FOLDER_H_
#define PLATFORM_MARKUP_TESTS_TEMP_FOLDER_H_

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "markup-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

#endif  // PLATFORM_MARKUP_TESTS_TEMP_FOLDER_H_
