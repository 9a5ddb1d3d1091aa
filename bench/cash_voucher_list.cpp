// A voucher list of 10,000 vouchers, as the approval pane loads it: the reply record built
// into the requester's container of voucher rows (OnCashVoucherListReply: the market test,
// the dates read, the texts converted), against the baseline of reading the same reply's XML
// alone (the document parsed and every attribute of every row read), which the reply parser
// does before any row exists. The container's build should stay within twice the baseline.
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "reply_rows_for_benchmark.h"

#include "account/cash_voucher/cash_voucher_mode.h"
#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"

namespace {

// Item makes a voucher from its index alone, and both benchmarks draw on it, so the XML text and
// the record array describe the same vouchers. The parsing side builds its text once and then only
// reads it. The container side first enters the logon account in the shared CCommData, fills one
// reply record and sets a list handler; each round then passes that same record to the mode and
// runs the closure. The handler notes the container's size, which is checked after the last round.
constexpr int kVouchers = 10000;
constexpr const char* kTypes[] = {"FIO", "EO", "GFIO"};

// The result depends on nothing but the index, so runs are repeatable. Index 59 gives CV0000059,
// account AB0059, type GFIO (59 % 3 = 2), VoucherType 3 and amount 159.
CashVoucherItem Item(int index) {
  CashVoucherItem item;
  std::snprintf(item.VoucherNo, sizeof(item.VoucherNo), "CV%07d", index);
  std::snprintf(item.AccountID, sizeof(item.AccountID), "AB%04d", index % 500);
  std::snprintf(item.AccountName, sizeof(item.AccountName), "Client %d", index % 500);
  std::strcpy(item.AccountType, kTypes[index % 3]);
  std::strcpy(item.Currency, "HKD");
  item.VoucherType = 1 + index % 3;
  item.Amount = 100.0 + index;
  item.Status = 1 + index % 4;
  std::strcpy(item.InputUserID, "AE01");
  // The day stays within 1 to 28 and the seconds within 0 to 59, so each text is a valid time:
  // index 59 gives 20240104093059. The approval time below is 10:30 on the same day, after the
  // input.
  std::snprintf(item.InputDateTime, sizeof(item.InputDateTime), "202401%02d0930%02d", 1 + index % 28, index % 60);
  std::snprintf(item.VoucherDate, sizeof(item.VoucherDate), "202401%02d093000", 1 + index % 28);
  std::strcpy(item.ApprovalUserID, "AE01");
  std::snprintf(item.ApprovalDateTime, sizeof(item.ApprovalDateTime), "202401%02d103000", 1 + index % 28);
  const char16_t remark[] = u"by bank transfer";
  // sizeof counts the terminator too: 17 units of 2 bytes, 34 bytes in all.
  std::memcpy(&item.Remark, remark, sizeof(remark));
  item.VoucherSrc = 1 + index % 3;
  return item;
}

// The reply's XML as the server sends it.
const std::string& ReplyXml() {
  static const std::string xml = [] {
    std::string text = "<ANSWERS API=\"CLIENT_CASHVOUCHER_LIST\" TotalItem=\"" + std::to_string(kVouchers) + "\">";
    for (int i = 0; i < kVouchers; ++i) {
      const CashVoucherItem item = Item(i);
      // Values go in unescaped, so Item's texts must stay free of quotes, ampersands and angle
      // brackets. std::to_string writes a double with six decimals, so the amount of voucher 0
      // reads 100.000000.
      text += std::string("<ROW VoucherNo=\"") + item.VoucherNo + "\" VoucherDate=\"" + item.VoucherDate +
              "\" AccountID=\"" + item.AccountID + "\" AccountName=\"" + item.AccountName + "\" AccountType=\"" +
              item.AccountType + "\" ToAccountType=\"\" Currency=\"HKD\" VoucherType=\"" +
              std::to_string(item.VoucherType) + "\" Amount=\"" + std::to_string(item.Amount) +
              "\" ExceedAmount=\"0\" Status=\"" + std::to_string(item.Status) +
              "\" InputUserID=\"AE01\" InputDateTime=\"" + item.InputDateTime +
              "\" ApprovalUserID=\"AE01\" ApprovalDateTime=\"" + item.ApprovalDateTime +
              "\" Remark=\"by bank transfer\" RequestByFlag=\"0\" ApproveByFlag=\"0\" VoucherSrc=\"" +
              std::to_string(item.VoucherSrc) + "\" Archive=\"0\"/>";
    }
    return text + "</ANSWERS>";
  }();
  return xml;
}

// These are the twenty attributes that ReplyXml writes into each ROW. Keep the two in step, or the
// baseline no longer reads whole rows.
constexpr const char* kAttributes[] = {"VoucherNo",     "VoucherDate",    "AccountID",        "AccountName",
                                       "AccountType",   "ToAccountType",  "Currency",         "VoucherType",
                                       "Amount",        "ExceedAmount",   "Status",           "InputUserID",
                                       "InputDateTime", "ApprovalUserID", "ApprovalDateTime", "Remark",
                                       "RequestByFlag", "ApproveByFlag",  "VoucherSrc",       "Archive"};

void BM_ParseReplyAlone(benchmark::State& state) {
  // Fetched ahead of the loop, so the one-time building of the text is not timed.
  const std::string& xml = ReplyXml();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadReplyRowsForBenchmark(xml, kAttributes));
  }
  state.SetItemsProcessed(state.iterations() * kVouchers);
}
BENCHMARK(BM_ParseReplyAlone)->Unit(benchmark::kMillisecond);

void BM_BuildVoucherContainer(benchmark::State& state) {
  // The logon account trades all three markets, so every voucher is kept.
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "AE01");
  AccountCache::AccountRecord ae;
  std::strcpy(ae.AccountID, "AE01");
  ae.AccountTypeFlag = 7;
  CCommData::GetInstance()->AddSubAccount(&ae);
  auto handle = CAPI_cashvoucher_list_field::CreateInstance();
  auto* reply = new tagCLIENT_CASHVOUCHER_LIST_RSP;
  reply->TotalItem = kVouchers;
  reply->Items = new CashVoucherItem[kVouchers];
  // The records are filled before timing starts, and every round reuses them.
  for (int i = 0; i < kVouchers; ++i) reply->Items[i] = Item(i);
  handle->SetAPIStructPtr(reply);
  CCashVoucherMode mode;
  std::size_t rows = 0;
  mode.SetListDataHandler([&rows](boost::shared_ptr<CCashVoucherContain> vouchers) { rows = vouchers->size(); });
  const boost::shared_ptr<CAPITrait> trait = handle;
  for (auto _ : state) {
    CCashVoucherMode::Closure closure;
    mode.OnCashVoucherListReply(trait, &closure);
    // Run inside the timed loop, so whatever work the closure carries counts towards the build.
    closure();
    benchmark::DoNotOptimize(rows);
  }
  // A dropped voucher would make the build look cheaper than it is, so a short count from the last
  // round marks the run as failed.
  if (rows != static_cast<std::size_t>(kVouchers)) state.SkipWithError("vouchers were dropped");
  state.SetItemsProcessed(state.iterations() * kVouchers);
}
BENCHMARK(BM_BuildVoucherContainer)->Unit(benchmark::kMillisecond);

}  // namespace
