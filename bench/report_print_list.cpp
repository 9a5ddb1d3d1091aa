// The generator's and the viewer's print list taking a report's print list answer of 2,000
// prints: each print's row found by its report number or made on top, its texts, formatted
// time and date and state set; beside the same prints' texts copied into plain vectors. The
// list's own cells cost most: it should stay within ten times the plain copy (about nine in
// the developer build, where a row made on top once moved every other row's key and took
// forty).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config_store/config_data.h"
#include "report_bench_host.h"
#include "report_desk/report_list.h"
#include "report_desk/report_print_rows.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/registry.h"

namespace {

constexpr int kPrints = 2000;

std::vector<report_desk::ReportPrintData> Prints() {
  std::vector<report_desk::ReportPrintData> prints(kPrints);
  for (int i = 0; i < kPrints; ++i) {
    report_desk::ReportPrintData& print = prints[i];
    print.ReportID = 101;
    print.ReportNo.Format(u"R%05d", kPrints - i);
    print.Status = i % 5 == 0 ? 1 : 2;
    print.FileName = print.ReportNo + u".pdf";
    print.PrintID.Format(u"P%d", i);
    print.CreatedBy = u"trader02";
    print.ParamValues = u"A1,2024-01-31";
    print.CreatedTime.Format(u"202401%02d%02d%02d00", 1 + i % 28, i % 24, i % 60);
  }
  return prints;
}

void BM_PrintsIntoTheList(benchmark::State& state) {
  ReportBenchHost host("print_list");
  CFrameWndEx* frame = host.frame();
  const auto prints = Prints();
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<CReportList>();
    list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 1000, 500), frame, 14244);
    report_desk::ReportPrintRows print_rows(*list);
    print_rows.SetUp(CString(u"list\\ReportBenchList"));
    state.ResumeTiming();
    print_rows.Fill(prints);
    rows = list->GetItemCount();
    state.PauseTiming();
    list->DestroyWindow();
    list.reset();
    state.ResumeTiming();
  }
  if (rows != kPrints) state.SkipWithError(("the list shows " + std::to_string(rows) + " rows").c_str());
  state.SetItemsProcessed(state.iterations() * kPrints);
}
BENCHMARK(BM_PrintsIntoTheList)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline: the same texts, time and date formatted alike, copied into one vector a column.
void BM_PrintsIntoPlainVectors(benchmark::State& state) {
  const auto prints = Prints();
  CConfigData* config = CConfigData::GetInstance();
  for (auto _ : state) {
    std::vector<std::vector<CString>> columns(8);
    for (auto& column : columns) column.reserve(prints.size());
    for (const auto& print : prints) {
      columns[0].push_back(print.ReportNo);
      columns[1].push_back(print.FileName);
      columns[2].push_back(print.PrintID);
      columns[3].push_back(print.CreatedBy);
      columns[4].push_back(config->SetFormatTime(print.CreatedTime.GetString()));
      columns[5].push_back(config->SetFormatDate(print.CreatedTime.GetString()));
      columns[6].push_back(print.Status == 1 ? CString(u"PROCESSING") : CString(u"VIEW"));
      columns[7].push_back(print.CreatedTime);
    }
    benchmark::DoNotOptimize(columns);
  }
  state.SetItemsProcessed(state.iterations() * kPrints);
}
BENCHMARK(BM_PrintsIntoPlainVectors)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
