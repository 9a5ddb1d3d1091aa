// The company position pane's refresh: 2,000 symbol rows, half of HKF (index and stock
// futures and options of 25 classes, three expiry months, calls and puts) and half of NHK
// (four market groups of ten classes), put into the emptied tree with every level's sums,
// cell texts, colours and column widths, then the tree painted into a memory DC. The
// baseline inserts the same number of plain items into a tree-list control of the same
// columns; the refresh should stay within twice it.
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd_ex.h"
#include "monitor/company_position.h"

namespace {

constexpr int kRowsPerMarket = 1000;
constexpr int kWidth = 1280;
constexpr int kHeight = 520;

CompanyPositionRows Rows(bool hkf) {
  CompanyPositionRows rows;
  for (int i = 0; i < kRowsPerMarket; ++i) {
    auto row = boost::make_shared<CompanyPositionData>();
    row->m_strSymbol.Format(u"%s%04d", hkf ? u"HK" : u"NH", i);
    row->m_strClass.Format(u"C%02d", hkf ? i % 25 : i % 10);
    row->m_nSymbolType = i % 2 == 0 ? 1 : 2;
    row->m_nStockFlag = hkf && i % 10 >= 8 ? 1 : 0;
    row->m_nCallFlag = (i / 2) % 2;
    row->m_strExpiry.Format(u"2024-%02d", 2 + (i / 4) % 3);
    if (!hkf) row->m_strGroup.Format(u"G%d", i % 4);
    row->m_Totals = {i % 7 - 3, i % 5, i % 4, i % 11, i % 9, i % 6, i % 3};
    rows.push_back(row);
  }
  return rows;
}

// A hidden frame holding the pane, whose requests go nowhere.
class CompanyPositionForBenchmark {
 public:
  CompanyPositionForBenchmark() {
    frame_ = new CFrameWndEx;
    frame_->Create(nullptr, u"Company position", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    pane_ = new CCompanyPosition;
    pane_->SetSenderForTesting([](const CCompanyPosition::Handle&) {});
    created_ = pane_->Create(u"Company position", frame_, WS_CHILD | WS_VISIBLE, 32942) != FALSE;
    if (created_) pane_->SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOZORDER);
  }
  ~CompanyPositionForBenchmark() { frame_->DestroyWindow(); }
  CompanyPositionForBenchmark(const CompanyPositionForBenchmark&) = delete;
  CompanyPositionForBenchmark& operator=(const CompanyPositionForBenchmark&) = delete;

  bool created() const { return created_; }
  CCompanyPosition& pane() { return *pane_; }
  CWnd& frame() { return *frame_; }

 private:
  CFrameWndEx* frame_ = nullptr;
  CCompanyPosition* pane_ = nullptr;
  bool created_ = false;
};

void BM_PlainItemsInsertedIntoTheTreeList(benchmark::State& state) {
  CompanyPositionForBenchmark host;
  CTreeListCtrl tree;
  tree.Create(WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host.frame(), 1);
  for (int column = 0; column < CCompanyPositionTree::kColumnCount; ++column)
    tree.InsertColumn(u"COLUMN", 0x104244, 90);
  std::vector<CString> texts;
  for (int i = 0; i < 2 * kRowsPerMarket; ++i) {
    CString text;
    text.Format(u"S%04d", i);
    texts.push_back(text);
  }
  for (auto _ : state) {
    tree.DeleteAllItems();
    for (const CString& text : texts) benchmark::DoNotOptimize(tree.InsertItem(text, TLI_ROOT, TLI_LAST));
  }
  state.SetItemsProcessed(state.iterations() * 2 * kRowsPerMarket);
}
BENCHMARK(BM_PlainItemsInsertedIntoTheTreeList)->Unit(benchmark::kMillisecond);

void BM_RefreshOfBothMarketsBuiltAndPainted(benchmark::State& state) {
  CompanyPositionForBenchmark host;
  if (!host.created()) {
    state.SkipWithError("the pane was not made");
    return;
  }
  const CompanyPositionRows hkf = Rows(true);
  const CompanyPositionRows nhk = Rows(false);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  CCompanyPosition& pane = host.pane();
  // The answers to the opening's requests, so that F5's refresh is free to go.
  pane.UpdateMarket(true, {});
  pane.UpdateMarket(false, {});
  for (auto _ : state) {
    pane.Refresh();
    pane.UpdateMarket(true, hkf);
    pane.UpdateMarket(false, nhk);
    canvas.Paint(pane.GetTree().GetSafeHwnd());
  }
  if (pane.GetMarketNode(false) == nullptr || pane.GetMarketNode(false)->GetChild() == nullptr) {
    state.SkipWithError("no NHK groups");
  }
  state.SetItemsProcessed(state.iterations() * 2 * kRowsPerMarket);
}
BENCHMARK(BM_RefreshOfBothMarketsBuiltAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
