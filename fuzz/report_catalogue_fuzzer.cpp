// The available reports catalogue's reader, in both layouts, on any bytes: it stops at the
// first damage and never reads or allocates beyond what the bytes hold. What it read is
// written again and must read back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "report_desk/report_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (auto layout : {report_desk::CatalogueLayout::kCurrent, report_desk::CatalogueLayout::kOld}) {
    const auto records = report_desk::ParseCatalogue(bytes, layout);
    FUZZ_CHECK(records.size() <= size / 8);
    std::vector<const AvailableReportData*> pointers;
    for (const auto& record : records) pointers.push_back(record.get());
    const auto again =
        report_desk::ParseCatalogue(report_desk::FormatCatalogue(pointers), report_desk::CatalogueLayout::kCurrent);
    FUZZ_CHECK(again.size() == records.size());
    for (size_t i = 0; i < again.size(); ++i) {
      FUZZ_CHECK(again[i]->Key() == records[i]->Key());
      FUZZ_CHECK(again[i]->ParamIDs == records[i]->ParamIDs);
      FUZZ_CHECK(again[i]->ParamValues == records[i]->ParamValues);
      FUZZ_CHECK(again[i]->Status == records[i]->Status);
    }
  }
  return 0;
}
