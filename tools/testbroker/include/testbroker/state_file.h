// The files a broker keeps in its state folder (BrokerOptions::state_folder) are written whole
// into a temporary file beside them, which then replaces the old one, so that a broker
// stopped at any moment leaves the old file or the new one, never a part.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_STATE_FILE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_STATE_FILE_H_

#include <string>

namespace testbroker {

// Replaces the file at `path` with `text`, on the disk before it answers; false with `error`
// when it cannot, the file then as it was.
bool ReplaceStateFile(const std::string& path, const std::string& text, std::string* error);

// The text of the file at `path`. A missing file reads as nothing: false, `error` empty. A
// file that cannot be read: false with `error`.
bool ReadStateFile(const std::string& path, std::string* text, std::string* error);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_STATE_FILE_H_
