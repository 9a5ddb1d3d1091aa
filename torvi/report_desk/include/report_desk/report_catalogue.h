// The available reports catalogue: "AvaiReports.dat" in the report folder, and its older
// form "AvaReports.dat", which is read and, after the first good save, deleted.
//
// Both are archives of 32-bit little-endian integers and archive strings (0xFF, 0xFFFE, the
// length in one, three or seven bytes, UTF-16LE units; strings without the 0xFFFE mark hold
// ANSI bytes): a record count, then the records, newest first. A record: ReportNo, FileName,
// PrintID, Category, ReportName, CreatedBy, CreatedTime (the older form: a time with ":" and
// a date with "-"), Status, ParamValues, the count of parameter IDs and the IDs.
//
// Reading stops at the first damage (the end of the bytes, a length or a count beyond the
// bytes left, checked before anything is allocated) and keeps what came before it: a record
// whose items up to Status were read is kept with the parameters read so far.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_CATALOGUE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_CATALOGUE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mfc/c_string.h"
#include "report_desk/available_report_data.h"

namespace report_desk {

inline constexpr char16_t kCatalogueFileName[] = u"AvaiReports.dat";
inline constexpr char16_t kOldCatalogueFileName[] = u"AvaReports.dat";

enum class CatalogueLayout { kCurrent, kOld };

using CatalogueRecords = std::vector<std::unique_ptr<AvailableReportData>>;

// The records of a catalogue's bytes, in file order.
CatalogueRecords ParseCatalogue(const std::string& bytes, CatalogueLayout layout);
// The current layout's bytes of `records`, in the order given.
std::string FormatCatalogue(const std::vector<const AvailableReportData*>& records);

// The records of the file at `path`; none when it cannot be read.
CatalogueRecords ReadCatalogueFile(const CString& path, CatalogueLayout layout);
// Writes `bytes` to a temporary file beside `path` and moves it over `path`; false, with
// `path` as it was, when any step fails.
bool ReplaceCatalogueFile(const CString& path, const std::string& bytes);

// Makes the next catalogue writes stop after `bytes` bytes, as a full disk does; -1 ends it.
void FailCatalogueWritesAfterForTesting(std::int64_t bytes);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_CATALOGUE_H_
