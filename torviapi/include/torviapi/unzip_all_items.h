// UnzipAllItems: unpacks a whole archive from the server (the symbol archive "symbols.zip")
// into a folder, all or nothing.
//
// Only plain entry names are taken: an archive holding an entry whose name has a separator,
// a drive or stream ":", ".." or nothing at all, or one that would replace one of the
// program's own files (torviapi/file_transfer.h, IsServerFileName), is refused whole. Every
// entry is written under a temporary name first; only when all of them are complete and
// their checksums good are they renamed over their targets, so a damaged or refused archive
// leaves the files already in the folder as they were. Paths are absolute UTF-16 (or
// UTF-8 native) paths and stay so; the process's working directory is neither read nor
// changed.
//
// Blocks while it writes; any thread, one call per folder at a time.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_UNZIP_ALL_ITEMS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_UNZIP_ALL_ITEMS_H_

#include <string>

// True when every entry of `archive` now stands in `folder` (an absolute path); false, with
// the reason logged and no file of the folder changed, when the archive is missing,
// unreadable, damaged or refused, or `folder` is not absolute.
bool UnzipAllItems(const std::u16string& archive, const std::u16string& folder);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_UNZIP_ALL_ITEMS_H_
