// place_seed_layout: puts a layout shipped with the tree for a login of the test broker where
// the terminal's Load Layout opens, the user's documents folder, made for that login on this
// machine (its settings profile is the login enciphered with the user's own key, which the
// shipped file cannot know). A file of that name already there is the person's and is kept.
//
//   place_seed_layout <seed.ws> <login as the terminal sends it>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "torvi/file_settings_store.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: place_seed_layout <seed.ws> <login>\n");
    return 2;
  }
  const std::string seed = argv[1];
  const std::string folder = win32::UserDocumentsFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "place_seed_layout: the user's documents folder cannot be made\n");
    return 1;
  }
  const std::size_t slash = seed.rfind('/');
  const std::string target = folder + "/" + (slash == std::string::npos ? seed : seed.substr(slash + 1));
  struct stat existing;
  if (stat(target.c_str(), &existing) == 0) {
    std::printf("place_seed_layout: %s is there already and is kept\n", target.c_str());
    return 0;
  }
  std::string error;
  if (!torvi::PlaceSeedLayout(win32::Utf8ToUtf16(seed), argv[2], win32::Utf8ToUtf16(target), &error)) {
    std::fprintf(stderr, "place_seed_layout: %s cannot be placed as %s: %s\n", seed.c_str(), target.c_str(),
                 error.c_str());
    return 1;
  }
  std::printf("place_seed_layout: %s placed for %s\n", target.c_str(), argv[2]);
  return 0;
}
