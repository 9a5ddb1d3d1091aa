// The available reports pane opening over a catalogue of 10,000 reports: the file read, every
// record listed with its texts and the newest of each name shaded, beside the same file read
// into plain vectors of texts. The pane must stay within three times the plain read, and
// under 300 ms.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config_store/config_folder_for_testing.h"
#include "report_bench_host.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/report_catalogue.h"
#include "report_desk/report_dialog_seams.h"
#include "ui/widget_module.h"
#include "win32/path_map.h"
#include "win32/registry.h"

namespace {

constexpr int kReports = 10000;

// An installation folder of the benchmark's own with its catalogue written.
class CatalogueForBenchmark {
 public:
  CatalogueForBenchmark() : root_("/tmp/bench_reports_" + std::to_string(getpid())) {
    std::filesystem::create_directories(root_ + "/Reports");
    config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(root_ + "/Config").c_str()));
    std::vector<AvailableReportData> records(kReports);
    std::vector<const AvailableReportData*> newest_first;
    for (int i = 0; i < kReports; ++i) {
      AvailableReportData& record = records[i];
      record.ReportNo.Format(u"R%05d", kReports - i);
      record.FileName = record.ReportNo + u".pdf";
      record.PrintID = u"7";
      record.Category = u"Daily Reports";
      record.ReportName.Format(u"Statement %d", i % 40);
      record.CreatedBy = u"trader02";
      record.CreatedTime.Format(u"2024%02d%02d%02d%02d00", 1 + (kReports - i) / 3000, 1 + (kReports - i) % 28,
                                (kReports - i) % 24, (kReports - i) % 60);
      record.Status = i % 3 == 0 ? 5 : 3;
      record.ParamValues = u"A1,2024-01-31";
      record.ParamIDs = {1, 2};
      newest_first.push_back(&record);
    }
    bytes_ = report_desk::FormatCatalogue(newest_first);
    path_ = CString(win32::ToWindowsPath(root_ + "/Reports").c_str()) + u"\\" + report_desk::kCatalogueFileName;
    Restore();
  }
  ~CatalogueForBenchmark() {
    config_store::SetConfigFolderForTesting(CString());
    std::filesystem::remove_all(root_);
  }
  // The closing pane writes the file again: the next opening reads the same one.
  void Restore() const { std::ofstream(root_ + "/Reports/AvaiReports.dat", std::ios::binary) << bytes_; }
  const CString& path() const { return path_; }

 private:
  std::string root_;
  std::string bytes_;
  CString path_;
};

void BM_CatalogueIntoThePane(benchmark::State& state) {
  CatalogueForBenchmark catalogue;
  ReportBenchHost host("reports");
  CFrameWndEx* frame = host.frame();
  CReportPathHandle::SetFolderSenderForTesting([](const CString&) {});
  // No parameter panel: it would ask a server there is none of, and the list is what is timed.
  report_desk::SetAvailableReportParamPanelMaker([] { return std::unique_ptr<IAvailableReportParamPanel>(); });
  int rows = 0;
  for (auto _ : state) {
    auto* pane = new CAvailableReportsPane;
    pane->Create(u"AVAILABLE REPORT", frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 32910);
    rows = pane->GetListForTesting().GetItemCount();
    state.PauseTiming();
    pane->DestroyWindow();
    catalogue.Restore();
    state.ResumeTiming();
  }
  if (rows != kReports) state.SkipWithError(("the list shows " + std::to_string(rows) + " rows").c_str());
  state.SetItemsProcessed(state.iterations() * kReports);
  CReportPathHandle::SetFolderSenderForTesting(nullptr);
  report_desk::SetAvailableReportParamPanelMaker(nullptr);
}
BENCHMARK(BM_CatalogueIntoThePane)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline: the same file read and its texts copied into one vector a column.
void BM_CatalogueIntoPlainVectors(benchmark::State& state) {
  CatalogueForBenchmark catalogue;
  for (auto _ : state) {
    const auto records = report_desk::ReadCatalogueFile(catalogue.path(), report_desk::CatalogueLayout::kCurrent);
    std::vector<std::vector<CString>> columns(8);
    for (auto& column : columns) column.reserve(records.size());
    for (const auto& record : records) {
      columns[0].push_back(record->Key());
      columns[1].push_back(record->ReportNo);
      columns[2].push_back(record->FileName);
      columns[3].push_back(record->Category);
      columns[4].push_back(record->ReportName);
      columns[5].push_back(record->CreatedBy);
      columns[6].push_back(record->CreatedTime);
      columns[7].push_back(record->Status == 5 ? CString(u"AVAILABLE") : CString(u"DOWNLOAD"));
    }
    benchmark::DoNotOptimize(columns);
  }
  state.SetItemsProcessed(state.iterations() * kReports);
}
BENCHMARK(BM_CatalogueIntoPlainVectors)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
