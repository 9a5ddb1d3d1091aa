#include "torvi/program_files.h"

namespace torvi {
namespace {

struct ProgramFileEntry {
  ProgramFile file;
  const char16_t* name;
};

constexpr ProgramFileEntry kProgramFiles[] = {
    {ProgramFile::kClient, u"Torvi"},
    {ProgramFile::kNewClient, u"Torvi-new"},
    {ProgramFile::kUpdater, u"TorviUpdater"},
    {ProgramFile::kNewUpdater, u"TorviUpdater.new"},
    {ProgramFile::kClientUpdaterState, u"ClientTorviUpdater.dat"},
    {ProgramFile::kUpdaterState, u"TorviUpdater.dat"},
    {ProgramFile::kRunTask, u"runtask.bat"},
    {ProgramFile::kLoginConfiguration, u"LoginConfigurationC.xml"},
    {ProgramFile::kUpgradeTrust, u"UpgradeTrust.pem"},
};

}  // namespace

const char16_t* ProgramFileName(ProgramFile file) {
  for (const ProgramFileEntry& entry : kProgramFiles) {
    if (entry.file == file) return entry.name;
  }
  return u"";
}

std::u16string ProgramFilePath(const std::u16string& program_folder, ProgramFile file) {
  return program_folder + ProgramFileName(file);
}

}  // namespace torvi
