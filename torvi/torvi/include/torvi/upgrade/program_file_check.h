// The check behind every swap of a program file that an upgrade left in the program folder
// (the new client of a client upgrade download, the new updater of the updater's own
// upgrade): the file must come with its signed record beside it, "<file>.manifest" and
// "<file>.sig", the upgrade's manifest and its signature as the download brought them
// (crypt/upgrade_manifest.h). The key that must have signed is "UpgradeTrust.pem" of the
// file's folder. Paths are absolute Windows paths. Any thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_UPGRADE_PROGRAM_FILE_CHECK_H_
#define TORVI_TORVI_INCLUDE_TORVI_UPGRADE_PROGRAM_FILE_CHECK_H_

#include <string>

namespace torvi {

// The record's two files beside `file`.
std::u16string ProgramRecordManifestPath(const std::u16string& file);
std::u16string ProgramRecordSignaturePath(const std::u16string& file);

// True when the record verifies against the folder's trusted key and lists the file by its
// name (the last element of a line's name, after its last "\" or "/"), its size and its
// SHA-256. False without the record or the key, and for any other signature, a changed byte
// of the file or of the manifest, or a file the manifest does not list so.
bool VerifyProgramFile(const std::u16string& file);

// Deletes the record beside `file`, after the swap or its refusal.
void DeleteProgramRecord(const std::u16string& file);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_UPGRADE_PROGRAM_FILE_CHECK_H_
