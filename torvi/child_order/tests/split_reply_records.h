// Replies of the split road for the tests: an order's detail, its fills and a fill's
// arrangements, made as the reply parsers make them.

#ifndef TORVI_CHILD_ORDER_TESTS_SPLIT_REPLY_RECORDS_H_
#define TORVI_CHILD_ORDER_TESTS_SPLIT_REPLY_RECORDS_H_

#include <vector>

#include "split_test_support.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/order_push_history_split_replies.h"

namespace split_test {

struct Fill {
  const char* trade;
  int qty;
  double price;
};

struct Split {
  int seq;
  int status;
  const char* account;
  int qty;
};

tagSIMPLE_ORDER_DETAIL_LIST_RSP* DetailReply(int count, const char* order = "ORD1", const char* symbol = "ZZSPLIT");
tagCLIENT_ORDER_LISTEXECUTIONS_RSP* FillReply(const std::vector<Fill>& fills);
tagCLIENT_ORDERFILL_SPLIT_LIST_RSP* ArrangementReply(const std::vector<Split>& splits);

}  // namespace split_test

#endif  // TORVI_CHILD_ORDER_TESTS_SPLIT_REPLY_RECORDS_H_
