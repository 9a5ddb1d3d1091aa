// A private folder under the temporary folder for one test, removed with its content.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEMP_FOLDER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEMP_FOLDER_FOR_TESTING_H_

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// Creates a uniquely named folder on construction and deletes the tree on destruction, with two
// free helpers that write and read whole files byte for byte. An empty path() means the folder
// could not be made.
class TempFolderForTesting {
 public:
  TempFolderForTesting() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvi-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolderForTesting() {
    std::error_code ignored;
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolderForTesting(const TempFolderForTesting&) = delete;
  TempFolderForTesting& operator=(const TempFolderForTesting&) = delete;

  const std::string& path() const { return path_; }
  std::string Native(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

inline void WriteTextFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text.
inline std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEMP_FOLDER_FOR_TESTING_H_
