/*
 * Reads and writes the XML state of an upgrade in one of two forms: a list of downloaded files, or
 * packages grouped by how far they have come. Reading checks the name, version and size of each
 * row it takes up, and one bad row fails the whole read. It fills a local state first, so a failed
 * read leaves the caller an empty state and not a partial one. Writing builds the text in memory
 * and then replaces the file.
 */
#include "updater/update_state.h"

#include <cstdlib>

#include "markup/markup.h"
#include "updater/updater_files.h"
#include "updater/upgrade_names.h"

namespace updater {
namespace {

// A decimal of 0 to 2^31 - 1 and nothing else.
bool ReadSize(const std::string& text, std::uint32_t* value) {
  // Ten digits cannot overflow the parse below. 2147483647 passes and 2147483648 does not, so an
  // accepted size can be written back as an int.
  if (text.empty() || text.size() > 10) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
  if (parsed > 0x7FFFFFFFull) return false;
  *value = static_cast<std::uint32_t>(parsed);
  return true;
}

// Only a check: the normalised form is dropped and the record keeps the name as the file spells
// it.
bool GoodName(const std::string& name) {
  std::u16string normalised;
  return NormaliseUpgradeName(name, &normalised);
}

// 23 characters and a NUL fill the protocol's 24-byte field. An empty version passes.
bool GoodVersion(const std::string& version) { return version.size() <= kMaxVersionLength; }

// The state file's text, or false when it is absent or empty.
bool ReadText(const std::u16string& path, std::string* text) { return ReadWholeFile(path, text) && !text->empty(); }

// File mode.

bool ReadFileRows(CMarkup& xml, FileState* state) {
  // The rows of every Download element go into one list, and a row's own tag is not compared.
  while (xml.FindElem("Download")) {
    xml.IntoElem();
    while (xml.FindElem()) {
      UpgradeRecord record;
      record.name = xml.GetAttrib("FileName");
      record.version = xml.GetAttrib("Version");
      if (!GoodName(record.name) || !GoodVersion(record.version) ||
          !ReadSize(xml.GetAttrib("FileSize"), &record.size)) {
        return false;
      }
      state->downloaded.push_back(std::move(record));
    }
    xml.OutOfElem();
  }
  return true;
}

// Package mode.

void AddPackageRow(CMarkup& xml, const PackageRecord& record, bool with_received) {
  xml.AddElem("ROW");
  xml.AddAttrib("PackageVersion", record.version);
  xml.AddAttrib("PackageName", record.name);
  xml.AddAttrib("PackageSize", static_cast<int>(record.size));
  if (with_received) xml.AddAttrib("DownloadPackageSize", static_cast<int>(record.received));
}

void AddSideRow(CMarkup& xml, const PackageRecord& record, bool with_received) {
  xml.AddElem("ROW");
  xml.AddAttrib("FileName", record.name);
  xml.AddAttrib("Version", record.version);
  if (with_received) xml.AddAttrib("DownloadFileSize", static_cast<int>(record.received));
  xml.AddAttrib("FileSize", static_cast<int>(record.size));
}

// One UPGRAD element, or nothing when it has nothing to hold.
std::string PackageElement(int status, const char* child, const PackageRecord& main,
                           const std::vector<PackageRecord>& sides, bool with_received) {
  // A main package of size 0 counts as absent and gets no row.
  if (main.size == 0 && sides.empty()) return std::string();
  CMarkup xml;
  xml.AddElem("UPGRAD");
  xml.AddAttrib("Status", status);
  xml.IntoElem();
  xml.AddElem(child);
  xml.IntoElem();
  if (main.size != 0) AddPackageRow(xml, main, with_received);
  for (const PackageRecord& side : sides) AddSideRow(xml, side, with_received);
  return xml.GetDoc();
}

// The attributes a row names its record by.
struct RowNames {
  const char* name;
  const char* version;
  const char* size;
  const char* received;
};
// These names must match what AddPackageRow and AddSideRow write, or a written state cannot be
// read back.
constexpr RowNames kPackageRow{"PackageName", "PackageVersion", "PackageSize", "DownloadPackageSize"};
constexpr RowNames kSideRow{"FileName", "Version", "FileSize", "DownloadFileSize"};

// With `with_received`, a row of size 200 that claims 300 bytes received is refused.
bool ReadRow(CMarkup& xml, const RowNames& names, bool with_received, PackageRecord* record) {
  record->name = xml.GetAttrib(names.name);
  record->version = xml.GetAttrib(names.version);
  return GoodName(record->name) && GoodVersion(record->version) && ReadSize(xml.GetAttrib(names.size), &record->size) &&
         (!with_received || ReadSize(xml.GetAttrib(names.received), &record->received)) &&
         record->received <= record->size;
}

// The rows of one element's child into the main record and the side list of its status.
bool ReadPackageRows(CMarkup& xml, bool with_received, PackageRecord* main, std::vector<PackageRecord>* sides) {
  // The child's tag is not compared: the Status that the caller has read already decides which
  // record and list are filled.
  while (xml.FindElem()) {
    xml.IntoElem();
    while (xml.FindElem("ROW")) {
      PackageRecord record;
      // The name tells the kind of row: ".zip" in PackageName makes it the main package, where a
      // later row replaces an earlier one; otherwise ".bat" in FileName makes it a side file.
      // Other rows are passed over unchecked.
      if (xml.GetAttrib("PackageName").find(".zip") != std::string::npos) {
        if (!ReadRow(xml, kPackageRow, with_received, &record)) return false;
        *main = std::move(record);
      } else if (xml.GetAttrib("FileName").find(".bat") != std::string::npos) {
        if (!ReadRow(xml, kSideRow, with_received, &record)) return false;
        sides->push_back(std::move(record));
      }
    }
    xml.OutOfElem();
  }
  return true;
}

}  // namespace

bool ReadFileState(const std::u16string& path, FileState* state) {
  *state = FileState();
  std::string text;
  CMarkup xml;
  if (!ReadText(path, &text) || !xml.SetDoc(text) || !xml.FindElem("UPGRAD")) return false;
  FileState read;
  // A Status that is not a number reads as 0 and does not fail the read.
  read.status = std::atoi(xml.GetAttrib("Status").c_str());
  read.new_version = xml.GetAttrib("NewVersion");
  if (!GoodVersion(read.new_version)) return false;
  xml.IntoElem();
  if (!ReadFileRows(xml, &read)) return false;
  *state = std::move(read);
  return true;
}

// Without `with_version` the file has no NewVersion; ReadFileState then reads an empty version and
// accepts it.
bool WriteFileState(const std::u16string& path, const FileState& state, bool with_version) {
  CMarkup xml;
  xml.AddElem("UPGRAD");
  xml.AddAttrib("Status", state.status);
  if (with_version) xml.AddAttrib("NewVersion", state.new_version);
  xml.IntoElem();
  xml.AddElem("Download");
  xml.IntoElem();
  for (const UpgradeRecord& record : state.downloaded) {
    xml.AddElem("ROW");
    xml.AddAttrib("Version", record.version);
    xml.AddAttrib("FileName", record.name);
    xml.AddAttrib("FileSize", static_cast<int>(record.size));
  }
  return WriteWholeFile(path, xml.GetDoc());
}

bool ReadPackageState(const std::u16string& path, PackageState* state) {
  *state = PackageState();
  std::string text;
  // The elements stand side by side at the top; one frame around them reads them in turn.
  CMarkup xml;
  if (!ReadText(path, &text) || !xml.SetDoc("<STATE>" + text + "</STATE>") || !xml.FindElem()) {
    return false;
  }
  xml.IntoElem();
  PackageState read;
  // WritePackageState makes at most three elements, in the order 1, 2, 3. `status` ends as that of
  // the last element read: a file with elements 1 and 2 gives 2. An element with another status is
  // stepped over but counts toward the three.
  for (int element = 0; element < 3 && xml.FindElem("UPGRAD"); ++element) {
    read.status = std::atoi(xml.GetAttrib("Status").c_str());
    xml.IntoElem();
    bool rows = true;
    if (read.status == 1) {
      rows = ReadPackageRows(xml, true, &read.main_download, &read.sides_downloading);
    } else if (read.status == 2) {
      rows = ReadPackageRows(xml, false, &read.main_installing, &read.sides_installing);
      // No attribute holds the new version by itself; it is that of the main package being
      // installed.
      read.new_version = read.main_installing.version;
    } else if (read.status == 3) {
      rows = ReadPackageRows(xml, false, &read.main_installed, &read.sides_installed);
    }
    xml.OutOfElem();
    if (!rows) return false;
    if (read.status == 3) break;
  }
  *state = std::move(read);
  return true;
}

// `status` and `new_version` are not written themselves: the elements follow from the records
// alone. When all three parts are empty the file becomes empty, and ReadPackageState then answers
// false.
bool WritePackageState(const std::u16string& path, const PackageState& state) {
  const std::string text = PackageElement(1, "Download", state.main_download, state.sides_downloading, true) +
                           PackageElement(2, "Installing", state.main_installing, state.sides_installing, false) +
                           PackageElement(3, "Install", state.main_installed, state.sides_installed, false);
  return WriteWholeFile(path, text);
}

}  // namespace updater
