// FilePath: a path in the platform's native form, here a narrow (UTF-8) string with '/'
// as the separator. It only manipulates text; nothing here touches the file system.
//
// A plain value; copies may be used on any thread.

#ifndef PLATFORM_BASE_INCLUDE_BASE_FILE_PATH_H_
#define PLATFORM_BASE_INCLUDE_BASE_FILE_PATH_H_

#include <string>

namespace base {

class FilePath {
 public:
  using StringType = std::string;
  using CharType = char;

  static constexpr CharType kSeparator = '/';
  static constexpr CharType kExtensionSeparator = '.';

  FilePath() = default;
  explicit FilePath(const StringType& path) : path_(path) {}

  const StringType& value() const { return path_; }
  bool empty() const { return path_.empty(); }

  // The folder part: "/a/b" -> "/a", "/a" -> "/", "b" -> ".", "/" -> "/".
  FilePath DirName() const;
  // The last component: "/a/b" -> "b", "/a/b/" -> "b", "/" -> "/".
  FilePath BaseName() const;
  // The last extension of the base name with its dot ("a/b.tar.gz" -> ".gz"), or empty.
  // "." and ".." have none.
  StringType Extension() const;
  // The path without Extension().
  FilePath RemoveExtension() const;

  // This path with `component` appended after one separator; appending to "." gives the
  // component alone. `component` must be relative (a DCHECK fails otherwise, and it is
  // appended as it stands).
  FilePath Append(const StringType& component) const;
  FilePath Append(const FilePath& component) const { return Append(component.value()); }
  // The same, for a component known to be ASCII (a DCHECK checks).
  FilePath AppendASCII(const std::string& component) const;

  friend bool operator==(const FilePath&, const FilePath&) = default;
  friend auto operator<=>(const FilePath&, const FilePath&) = default;

 private:
  static bool IsAbsolute(const StringType& path) { return !path.empty() && path[0] == kSeparator; }
  // Drops separators at the end, keeping a lone "/".
  void StripTrailingSeparators();

  StringType path_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_FILE_PATH_H_
