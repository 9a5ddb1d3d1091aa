// The AE's instrument voucher list of 10,000 vouchers, as the approval pane loads it: the
// reply record built into the requester's container of voucher rows (OnListRsp: the status
// texts loaded, the quantities and dates written, the texts converted), against the baseline
// of reading the same reply's XML alone (the document parsed and every attribute of every row
// read), which the reply parser does before any row exists. The container's build should stay
// within twice the baseline.
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "reply_rows_for_benchmark.h"

#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "torviapi/api_handles.h"

namespace {

constexpr int kVouchers = 10000;

InstrumentVoucher::ListItem Item(int index) {
  InstrumentVoucher::ListItem item;
  std::snprintf(item.VoucherNo, sizeof(item.VoucherNo), "IV%07d", index);
  std::snprintf(item.VoucherDate, sizeof(item.VoucherDate), "202403%02d", 1 + index % 28);
  std::snprintf(item.AccountID, sizeof(item.AccountID), "AB%04d", index % 500);
  std::snprintf(item.AccountName, sizeof(item.AccountName), "Client %d", index % 500);
  item.VoucherType = 1 + index % 2;
  std::snprintf(item.SymbolNo, sizeof(item.SymbolNo), "%05d", index % 900);
  item.Share = 100 * (1 + index % 50);
  std::strcpy(item.InputUserID, "AE01");
  std::snprintf(item.InputDateTime, sizeof(item.InputDateTime), "202403%02d0930%02d", 1 + index % 28, index % 60);
  std::strcpy(item.ApprovalUserID, index % 4 == 0 ? "" : "AE01");
  std::snprintf(item.ApprovalDateTime, sizeof(item.ApprovalDateTime), "%s", index % 4 == 0 ? "" : "20240302103000");
  item.VoucherStatus = 1 + index % 4;
  item.VoucherSrc = 1;
  const char16_t remark[] = u"by phone";
  std::memcpy(&item.Remark, remark, sizeof(remark));
  return item;
}

// The reply's XML as the server sends it.
const std::string& ReplyXml() {
  static const std::string xml = [] {
    std::string text = "<ANSWERS API=\"INSTRUMENTVOUCHER_LIST\" TotalItem=\"" + std::to_string(kVouchers) + "\">";
    for (int i = 0; i < kVouchers; ++i) {
      const InstrumentVoucher::ListItem item = Item(i);
      text += std::string("<ROW VoucherNo=\"") + item.VoucherNo + "\" VoucherDate=\"" + item.VoucherDate +
              "\" AccountID=\"" + item.AccountID + "\" AccountName=\"" + item.AccountName + "\" VoucherType=\"" +
              std::to_string(20 + item.VoucherType) + "\" SymbolNo=\"" + item.SymbolNo + "\" Share=\"" +
              std::to_string(item.Share) + "\" Amount=\"0\" InputUserID=\"AE01\" InputDateTime=\"" +
              item.InputDateTime + "\" ApprovalUserID=\"" + item.ApprovalUserID + "\" ApprovalDateTime=\"" +
              item.ApprovalDateTime + "\" VoucherStatus=\"" + std::to_string(item.VoucherStatus) +
              "\" VoucherSrc=\"1\" From=\"0\" Remark=\"by phone\"/>";
    }
    return text + "</ANSWERS>";
  }();
  return xml;
}

constexpr const char* kAttributes[] = {"VoucherNo",     "VoucherDate",   "AccountID",      "AccountName",
                                       "VoucherType",   "SymbolNo",      "Share",          "Amount",
                                       "InputUserID",   "InputDateTime", "ApprovalUserID", "ApprovalDateTime",
                                       "VoucherStatus", "VoucherSrc",    "From",           "Remark"};

void BM_ParseInstrumentReplyAlone(benchmark::State& state) {
  const std::string& xml = ReplyXml();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadReplyRowsForBenchmark(xml, kAttributes));
  }
  state.SetItemsProcessed(state.iterations() * kVouchers);
}
BENCHMARK(BM_ParseInstrumentReplyAlone)->Unit(benchmark::kMillisecond);

void BM_BuildInstrumentVoucherContainer(benchmark::State& state) {
  const instrumentvoucher_list_field record{};
  auto handle = CAPI_instrumentvoucher_list::CreateInstance(&record);
  auto* reply = new instrumentvoucher_list_rsp;
  reply->TotalItem = kVouchers;
  reply->Items = new InstrumentVoucher::ListItem[kVouchers];
  for (int i = 0; i < kVouchers; ++i) reply->Items[i] = Item(i);
  handle->SetAPIStructPtr(reply);
  InstrumentVoucherApprovalMode mode;
  std::size_t rows = 0;
  mode.SetListCallback([&rows](boost::shared_ptr<InstruemtVoucherContain> vouchers) { rows = vouchers->size(); });
  const boost::shared_ptr<CAPITrait> trait = handle;
  for (auto _ : state) {
    InstrumentVoucherApprovalMode::Closure closure;
    mode.OnListRsp(trait, &closure);
    closure();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != static_cast<std::size_t>(kVouchers)) state.SkipWithError("vouchers were dropped");
  state.SetItemsProcessed(state.iterations() * kVouchers);
}
BENCHMARK(BM_BuildInstrumentVoucherContainer)->Unit(benchmark::kMillisecond);

}  // namespace
