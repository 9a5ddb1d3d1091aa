#include "machine_sources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

#include "win32/machine_identity.h"

namespace win32::internal {
namespace {

struct Root {
  std::mutex lock;
  std::string path;
};

Root& SourcesRoot() {
  static auto* root = new Root;
  return *root;
}

}  // namespace

std::string MachineSourcePath(const std::string& path) {
  auto& root = SourcesRoot();
  std::lock_guard guard(root.lock);
  return root.path + path;
}

bool ReadAttribute(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!text->empty() && text->back() == '\n') text->pop_back();
  return true;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = opendir(path.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace win32::internal

void win32::SetMachineSourcesRootForTesting(const std::string& root) {
  auto& sources = internal::SourcesRoot();
  std::lock_guard guard(sources.lock);
  sources.path = root;
}
