// Whole-file reads and writes of documents, by native path.

#ifndef PLATFORM_MARKUP_SRC_MARKUP_FILE_H_
#define PLATFORM_MARKUP_SRC_MARKUP_FILE_H_

#include <string>
#include <string_view>

namespace markup_internal {

bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes a sibling temporary file and renames it over `path`, so that a reader never sees
// half a document and a failed write leaves the old file as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_FILE_H_
