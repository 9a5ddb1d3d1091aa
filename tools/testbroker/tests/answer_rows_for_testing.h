// What the staff administration tests read of an answer: a request sent and its answer
// awaited, the rows' values of some columns as one text, and a change's Result, or the
// error's number in their place.

#ifndef TOOLS_TESTBROKER_TESTS_ANSWER_ROWS_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_ANSWER_ROWS_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "testsupport/reply_view_for_testing.h"
#include "testsupport/trade_client_for_testing.h"

namespace testbroker_test {

// The request `record` by the API operation `send`, and its answer.
template <typename Record, typename Send>
testsupport::ReplyView Ask(testsupport::TradeClientForTesting& client, Record record, Send send) {
  testsupport::ReplyView reply;
  EXPECT_TRUE(client.WaitForReply((client.api()->*send)(&record), &reply));
  return reply;
}

// Each row's values of the columns, ":" within a row and " " between rows; or "error N".
inline std::string Rows(const testsupport::ReplyView& reply, std::initializer_list<const char*> columns) {
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  std::string rows;
  for (const auto& row : reply.answer.children()) {
    std::string values;
    for (const char* column : columns) values += (values.empty() ? "" : ":") + row.Get(column);
    rows += (rows.empty() ? "" : " ") + values;
  }
  return rows;
}

// The answer's Result, or "error N".
inline std::string Result(const testsupport::ReplyView& reply) {
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  return reply.answer.Get("Result");
}

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_ANSWER_ROWS_FOR_TESTING_H_
