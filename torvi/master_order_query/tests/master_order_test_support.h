// What the master order enquiry tests share: order records as the list replies carry them,
// reply pages, the handles a handler sent (caught instead of sent) and their delivery as
// the API thread would make it.

#ifndef TORVI_MASTER_ORDER_QUERY_TESTS_MASTER_ORDER_TEST_SUPPORT_H_
#define TORVI_MASTER_ORDER_QUERY_TESTS_MASTER_ORDER_TEST_SUPPORT_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"
#include "master_order_query/master_order_query_pane.h"
#include "master_order_query/super_cmd_hander.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_trait.h"
#include "torviapi/replies/order_list_replies.h"

namespace master_order_testing {

using Record = COrderItem::Record;
using Handle = boost::shared_ptr<CAPITrait>;

inline constexpr char kSymbol[] = "ZZMOQ1";

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// An order of account A1 in kSymbol.
Record Order(const std::string& order_no, int status, int qty = 10, int leaves = 10);
// Orders `first` to `first + count - 1`, numbered "T<n>".
std::vector<Record> Orders(int first, int count, int status);

// A reply page of the records.
tagCLIENT_ORDER_LISTHISTORY_RSP* Page(const std::vector<Record>& records, int start, int table_total);

// The request record a handle carries; null for another kind of handle.
const SuperOrdersList* SentRecord(const Handle& handle);
// 0 trigger, 1 unfilled, 2 filled, -1 another handle.
int KindOf(const Handle& handle);

// Gives the handle its reply (owned by the handle) and calls its callback; the closure it
// leaves runs at once, as the UI thread would. Answers the error number thrown, or 0.
int Answer(const Handle& handle, tagCLIENT_ORDER_LISTHISTORY_RSP* reply);
int AnswerError(const Handle& handle, int error_no);

// Clicks the pane's Request button as a person would.
void PressRequest(CMasterOrderQueryPane& pane);

// The order numbers of a list, in order.
std::vector<std::string> NumbersOf(const CSuperCmdHander::OrderList& list);

// The handler over a terminal environment with kSymbol in the local database, its handles
// caught in `sent`.
class HandlerFixture {
 public:
  HandlerFixture();
  ~HandlerFixture();

  CSuperCmdHander& handler() { return *handler_; }
  // The defaults of a fresh pane: every combo on "ALL", 2000, 0 and 100.
  bool RequestDefaults();
  // The handles of one kind sent so far, in order.
  std::vector<Handle> SentOf(int kind) const;

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::SymbolDatabaseForTesting symbols_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<CSuperCmdHander> handler_;
  std::vector<Handle> sent;
};

}  // namespace master_order_testing

#endif  // TORVI_MASTER_ORDER_QUERY_TESTS_MASTER_ORDER_TEST_SUPPORT_H_
