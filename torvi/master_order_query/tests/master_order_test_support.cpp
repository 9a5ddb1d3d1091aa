/*
 * Builds order records and reply pages, and gives tests a command handler whose requests are
 * collected instead of sent. A request lands in `sent`, KindOf and SentRecord tell what it asks
 * for, and Answer or AnswerError delivers a reply to that same handle. Order and the fixture's
 * symbol share one symbol and exchange, so the records match a known contract.
 */
#include "master_order_test_support.h"

#include <cstring>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "win32/ui_test_hooks.h"

namespace master_order_testing {

Record Order(const std::string& order_no, int status, int qty, int leaves) {
  Record record;
  Put(record.OrderNo, order_no);
  Put(record.AccountID, "A1");
  Put(record.Symbol, kSymbol);
  Put(record.Exchange, "HKF");
  record.Status = status;
  record.Qty = qty;
  record.LeavesQty = leaves;
  // Tests that need another side or acknowledgement change the returned record.
  record.BuySell = 1;
  record.AckStatus = 1;
  return record;
}

std::vector<Record> Orders(int first, int count, int status) {
  std::vector<Record> records;
  for (int i = first; i < first + count; ++i) records.push_back(Order("T" + std::to_string(i), status));
  return records;
}

tagCLIENT_ORDER_LISTHISTORY_RSP* Page(const std::vector<Record>& records, int start, int table_total) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  // TotalItem counts this page and TableTotalItem the whole list: two records from start 0 with a
  // table total of 5 mean that three are still to come.
  reply->TotalItem = static_cast<int>(records.size());
  reply->StartItem = start;
  reply->TableTotalItem = table_total;
  reply->Items = new Record[records.size()];
  for (size_t i = 0; i < records.size(); ++i) reply->Items[i] = records[i];
  return reply;
}

const SuperOrdersList* SentRecord(const Handle& handle) {
  // The result points into the handle and is valid only while the handle lives; other request
  // types give null.
  if (auto* h = dynamic_cast<CAPI_super_trigger_orders_list_field*>(handle.get())) return &h->GetData();
  if (auto* h = dynamic_cast<CAPI_super_orders_listunfill_field*>(handle.get())) return &h->GetData();
  if (auto* h = dynamic_cast<CAPI_super_orders_listfill_field*>(handle.get())) return &h->GetData();
  return nullptr;
}

int KindOf(const Handle& handle) {
  // The numbers follow the order in which the three requests are sent.
  if (dynamic_cast<CAPI_super_trigger_orders_list_field*>(handle.get())) return 0;
  if (dynamic_cast<CAPI_super_orders_listunfill_field*>(handle.get())) return 1;
  if (dynamic_cast<CAPI_super_orders_listfill_field*>(handle.get())) return 2;
  return -1;
}

int Answer(const Handle& handle, tagCLIENT_ORDER_LISTHISTORY_RSP* reply) {
  return testsupport::AnswerForTesting(handle, reply).value_or(0);
}

int AnswerError(const Handle& handle, int error_no) {
  return testsupport::RefuseForTesting(handle, error_no).value_or(0);
}

void PressRequest(CMasterOrderQueryPane& pane) {
  CWnd* button = pane.GetDlgItem(CMasterOrderQueryPane::kRequestButton);
  // Client coordinates are used because the click is aimed relative to the button's own window.
  CRect place;
  button->GetClientRect(&place);
  win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

std::vector<std::string> NumbersOf(const CSuperCmdHander::OrderList& list) {
  std::vector<std::string> numbers;
  for (const auto& row : *list) numbers.emplace_back(row->GetRecord().OrderNo);
  return numbers;
}

HandlerFixture::HandlerFixture() : delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  testsupport::SymbolDatabaseForTesting::Record symbol;
  Put(symbol.Symbol, kSymbol);
  Put(symbol.Exchange, "HKF");
  Put(symbol.StatusFlag, "00001010000000000000");
  symbol.ContractSize = 50;
  symbols_.Add(symbol);
  handler_ = std::make_unique<CSuperCmdHander>();
  handler_->SetSenderForTesting([this](const Handle& handle) { sent.push_back(handle); });
}

HandlerFixture::~HandlerFixture() {
  // The handler goes first, so the delegate is still there while it shuts down.
  handler_.reset();
  delegate_.reset();
}

bool HandlerFixture::RequestDefaults() {
  // These match a fresh form: entry 3 for the account type and the sizes 2000, 0 and 100.
  return handler_->RequestSuperOrders(CString(), CString(), CString(), CString(), 0, 0, CString(), 0, 3, 2000, 0, 100);
}

std::vector<Handle> HandlerFixture::SentOf(int kind) const {
  std::vector<Handle> handles;
  for (const Handle& handle : sent) {
    if (KindOf(handle) == kind) handles.push_back(handle);
  }
  return handles;
}

}  // namespace master_order_testing
