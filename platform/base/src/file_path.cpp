#include "base/file_path.h"

#include "ascii.h"
#include "base/logging.h"

namespace base {
namespace {

constexpr const char* kCurrentDirectory = ".";
constexpr const char* kParentDirectory = "..";

}  // namespace

void FilePath::StripTrailingSeparators() {
  while (path_.size() > 1 && path_.back() == kSeparator) path_.pop_back();
}

FilePath FilePath::DirName() const {
  FilePath dir(*this);
  dir.StripTrailingSeparators();
  size_t last = dir.path_.rfind(kSeparator);
  if (last == StringType::npos) return FilePath(kCurrentDirectory);
  if (last == 0) {
    dir.path_.resize(1);
  } else {
    dir.path_.resize(last);
    dir.StripTrailingSeparators();
  }
  return dir;
}

FilePath FilePath::BaseName() const {
  FilePath base(*this);
  base.StripTrailingSeparators();
  size_t last = base.path_.rfind(kSeparator);
  if (last != StringType::npos && base.path_.size() > 1) base.path_.erase(0, last + 1);
  return base;
}

FilePath::StringType FilePath::Extension() const {
  StringType base = BaseName().value();
  if (base == kCurrentDirectory || base == kParentDirectory) return StringType();
  size_t dot = base.rfind(kExtensionSeparator);
  if (dot == StringType::npos) return StringType();
  return base.substr(dot);
}

FilePath FilePath::RemoveExtension() const {
  StringType extension = Extension();
  if (extension.empty()) return *this;
  FilePath stripped(*this);
  stripped.StripTrailingSeparators();
  stripped.path_.resize(stripped.path_.size() - extension.size());
  return stripped;
}

FilePath FilePath::Append(const StringType& component) const {
  DCHECK(!IsAbsolute(component)) << "appending the absolute path " << component;
  if (path_ == kCurrentDirectory && !component.empty()) return FilePath(component);
  FilePath joined(*this);
  joined.StripTrailingSeparators();
  if (!component.empty() && !joined.path_.empty() && joined.path_.back() != kSeparator) joined.path_ += kSeparator;
  joined.path_ += component;
  return joined;
}

FilePath FilePath::AppendASCII(const std::string& component) const {
  DCHECK(internal::IsASCII(component)) << component;
  return Append(component);
}

}  // namespace base
