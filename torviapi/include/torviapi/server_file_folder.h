// The folder the trade server's files land in: the program folder, the running
// executable's. The file-transfer stream writes there and the symbol archive is unpacked
// there, by absolute paths, whatever the process's working directory is.
//
// Any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_SERVER_FILE_FOLDER_H_
#define TORVIAPI_INCLUDE_TORVIAPI_SERVER_FILE_FOLDER_H_

#include <optional>
#include <string>

// The folder in UTF-16, without a trailing separator; nullopt when its native name is not
// valid UTF-8 and so cannot be spelt for the file layer (it is never cut or guessed).
std::optional<std::u16string> ServerFileFolder();

// `folder` (a native absolute path) stands for the program folder from here on; an empty
// one restores the program folder.
void SetServerFileFolderForTesting(const std::string& folder);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_SERVER_FILE_FOLDER_H_
