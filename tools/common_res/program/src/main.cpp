// make_common_res <folder>: draws the installation's common pictures into the folder,
// making it when it is missing.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common_res/button_faces.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_common_res <folder>\n");
    // Status 2 marks a wrong call; 1, below, a folder or picture that could not be made.
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists sets no error, so a second run carries on and replaces its
  // pictures.
  if (error) {
    std::fprintf(stderr, "make_common_res: cannot make %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  for (const common_res::CommonPicture& picture : common_res::CommonPictures()) {
    const std::filesystem::path path = folder / picture.file_name;
    // The first failure ends the run; pictures written before it stay in the folder.
    if (!common_res::WritePng(common_res::DrawCommonPicture(picture), path.string())) {
      std::fprintf(stderr, "make_common_res: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
