// The file steps of the updater on Windows paths: each answers whether it worked, so that
// every rename, copy and delete of an installation is checked.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_FILES_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_FILES_H_

#include <cstdint>
#include <string>

namespace updater {

bool FileExists(const std::u16string& path);
bool IsReadOnlyFile(const std::u16string& path);
// False when there is no such file.
bool GetFileLength(const std::u16string& path, std::uint64_t* length);
// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::u16string& path, std::string* bytes);
// Replaces the file with `bytes`; a link as the file's own name is never written through.
bool WriteWholeFile(const std::u16string& path, const std::string& bytes);
// A file that is absent counts as deleted.
bool DeleteFileIfPresent(const std::u16string& path);
// Makes the folder and every folder on the way.
bool MakeFolders(const std::u16string& folder);
// Makes the folders on the way to a file.
bool MakeFolderOf(const std::u16string& file);
// Deletes a folder with everything in it; an absent folder counts as deleted. A link, the
// folder itself or anything below it, is removed itself and never followed.
bool DeleteFolderTree(const std::u16string& folder);
// Replaces the file with `bytes`, never writing through a link as the file's own name.
bool WriteNewFile(const std::u16string& path, const std::string& bytes);
// Copies `source` to `target` as WriteNewFile writes, from one read of the source whose
// SHA-256 (64 lower-case hexadecimal digits) must be `sha256` when one is given.
bool CopyCheckedFile(const std::u16string& source, const std::u16string& target, const std::string* sha256);
// Whether the file's SHA-256 is `sha256`.
bool FileMatches(const std::u16string& path, const std::string& sha256);
// 64 lower-case hexadecimal digits of the file's SHA-256; false when it cannot be read.
bool Sha256OfFile(const std::u16string& path, std::string* digest, std::uint64_t* size);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_FILES_H_
