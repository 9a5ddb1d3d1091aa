// The installation journal: the files an installation replaces ("B", backed up as
// "<file>.bak") and adds ("N"), written before the first rename and deleted once every new
// file is in place or the installation was undone. A run that finds it was killed between
// those two moments: its backups go back and its added files go, so that the installation
// is the release it was before.
#include <sstream>

#include "base/logging.h"
#include "updater/update_vision.h"
#include "updater/updater_files.h"
#include "win32/code_page.h"
#include "win32/file.h"

namespace updater {
namespace {

constexpr char kJournalHeader[] = "TORVI-INSTALL-JOURNAL 1";

}  // namespace

std::u16string CUpdateVision::JournalFile() const { return options_.program_folder + u"ClientTorviInstall.jnl"; }

bool CUpdateVision::WriteJournal(const std::vector<std::u16string>& targets) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const std::u16string& target : targets) {
    text += (FileExists(target) ? "B " : "N ") + win32::Utf16ToUtf8(target) + "\n";
  }
  return WriteNewFile(JournalFile(), text);
}

void CUpdateVision::DeleteJournal() {
  if (!DeleteFileIfPresent(JournalFile())) LOG(ERROR) << "cannot delete the installation journal";
}

bool CUpdateVision::RollBackInterruptedInstallation() {
  std::string text;
  if (!FileExists(JournalFile())) return true;
  if (!ReadWholeFile(JournalFile(), &text)) {
    LOG(ERROR) << "the installation journal cannot be read";
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kJournalHeader) {
    LOG(ERROR) << "the installation journal is not one";
    return false;
  }
  LOG(WARNING) << "an installation was interrupted; it is rolled back from its backups";
  bool undone = true;
  while (std::getline(lines, line)) {
    if (line.size() < 3 || line[1] != ' ' || (line[0] != 'B' && line[0] != 'N')) {
      // A line cut short by the interruption names nothing that was touched yet.
      continue;
    }
    const std::u16string target = win32::Utf8ToUtf16(line.substr(2));
    const std::u16string backup = target + u".bak";
    bool done = true;
    if (line[0] == 'N') {
      done = DeleteFileIfPresent(target);
    } else if (FileExists(backup)) {
      // No backup: the file had not been renamed yet, and is still the old one.
      done = DeleteFileIfPresent(target) && MoveFileW(backup.c_str(), target.c_str());
    }
    if (!done) LOG(ERROR) << "cannot roll back " << line.substr(2);
    undone = undone && done;
  }
  if (undone) DeleteJournal();
  return undone;
}

}  // namespace updater
