#include "torvi/upgrade/program_file_check.h"

#include "base/logging.h"
#include "crypt/upgrade_manifest.h"
#include "torvi/program_files.h"
#include "torvi/upgrade/upgrade_file_bytes.h"
#include "win32/code_page.h"
#include "win32/file.h"

namespace torvi {
namespace {

std::u16string FolderOf(const std::u16string& file) {
  const std::size_t cut = file.find_last_of(u"\\/");
  return cut == std::u16string::npos ? std::u16string() : file.substr(0, cut + 1);
}

}  // namespace

std::u16string ProgramRecordManifestPath(const std::u16string& file) { return file + u".manifest"; }

std::u16string ProgramRecordSignaturePath(const std::u16string& file) { return file + u".sig"; }

bool VerifyProgramFile(const std::u16string& file) {
  const std::string name = UpgradeFileName(win32::Utf16ToUtf8(file));
  std::string trust, manifest_text, signature, bytes;
  if (!ReadUpgradeFile(ProgramFilePath(FolderOf(file), ProgramFile::kUpgradeTrust), &trust)) {
    LOG(ERROR) << "no trusted upgrade key beside " << win32::Utf16ToUtf8(file);
    return false;
  }
  if (!ReadUpgradeFile(ProgramRecordManifestPath(file), &manifest_text) ||
      !ReadUpgradeFile(ProgramRecordSignaturePath(file), &signature)) {
    LOG(ERROR) << "no signed record beside " << win32::Utf16ToUtf8(file);
    return false;
  }
  UpgradeManifest manifest;
  if (!VerifyUpgradeManifest(manifest_text, signature, trust, &manifest)) {
    LOG(ERROR) << "the record beside " << win32::Utf16ToUtf8(file) << " is not signed by the trusted key";
    return false;
  }
  if (!ReadUpgradeFile(file, &bytes)) return false;
  const std::string digest = UpgradeBytesSha256(bytes);
  for (const UpgradeManifestFile& line : manifest.files) {
    if (UpgradeFileName(line.name) == name && line.size == bytes.size() && line.sha256 == digest) return true;
  }
  LOG(ERROR) << "the signed record does not list " << win32::Utf16ToUtf8(file) << " as it is";
  return false;
}

void DeleteProgramRecord(const std::u16string& file) {
  DeleteFileW(ProgramRecordManifestPath(file).c_str());
  DeleteFileW(ProgramRecordSignaturePath(file).c_str());
}

}  // namespace torvi
