// Control commands of a running broker: the line reader over a stream and over a followed
// file, the control file acting on the sessions, and the answers to lines that do nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_options.h"
#include "testbroker/control_commands.h"
#include "testbroker/control_line_reader.h"
#include "testsupport/event_log_for_testing.h"
#include "torviapi/packed_fields_for_testing.h"

namespace testbroker_test {
namespace {

using testbroker::ControlLineReader;
using ControlCommandsTest = BrokerTest;

// Opens the file in append mode, creating it if it is missing, and closes it again at the end of
// the statement, so the text is in the file when the call returns. Binary mode writes the bytes as
// given, line ends included.
void Append(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::app) << text << std::flush;
}

// Drives the reader through a pipe, where the test decides when bytes arrive and when the stream
// ends. The log is declared before the reader because the reader's callback holds a reference to
// it.
TEST(ControlLineReaderTest, AStreamGivesItsLinesInOrderAndItsLastLineWithoutAnEnd) {
  int pipe_ends[2];
  ASSERT_EQ(0, pipe(pipe_ends));
  EventLog<std::string> lines;
  auto reader = ControlLineReader::ReadStream(pipe_ends[0], [&](const std::string& line) { lines.Add(line); });
  // The first line ends in CR LF and must arrive without either character. The rest has no line
  // end, so the reader has to hold it back.
  const std::string written = "first\r\nsecond half";
  ASSERT_EQ(static_cast<ssize_t>(written.size()), write(pipe_ends[1], written.data(), written.size()));
  std::size_t cursor = 0;
  // The cursor moves past the match, so the later wait looks at lines after "first".
  ASSERT_TRUE(lines.WaitFor([](const std::string& line) { return line == "first"; }, nullptr, &cursor));
  // These four bytes join the text held back. Closing the write end then ends the stream, and that
  // end is what releases "second half end" as a line.
  ASSERT_EQ(4, write(pipe_ends[1], " end", 4));
  close(pipe_ends[1]);
  std::string last;
  ASSERT_TRUE(lines.WaitFor([](const std::string&) { return true; }, &last, &cursor));
  EXPECT_EQ("second half end", last);
  // The reader goes before the descriptor it reads from is closed. After that no more lines can be
  // added, so the count of 2 is final: the held text came once, whole, and not also as "second
  // half".
  reader.reset();
  close(pipe_ends[0]);
  EXPECT_EQ(2u, lines.size());
}

// The write end stays open and unused until the reader is gone, so neither data nor an end of
// stream can wake it. A destructor that waited for either would hang this test.
TEST(ControlLineReaderTest, StopsAtOnceOnAStreamThatStaysSilent) {
  int pipe_ends[2];
  ASSERT_EQ(0, pipe(pipe_ends));
  auto reader = ControlLineReader::ReadStream(
      pipe_ends[0], [](const std::string& line) { ADD_FAILURE() << "no line was written: " << line; });
  // Destruction returns without a line end or the end of the stream.
  reader.reset();
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

// The first line is written before the broker starts and must be passed over, although it would be
// answered as an unknown command. The client is logged on before the push is written, since a push
// needs a session to go to.
TEST_F(ControlCommandsTest, TheControlFileRunsOnlyTheLinesAppendedWhileTheBrokerRuns) {
  const std::string control = environment_.folder().Native("control");
  Append(control, "unknown-before-start\n");
  broker_.RegisterDevice(kTrader);
  testbroker::BrokerOptions options;
  options.control_file = control;
  StartBroker(options);
  std::unique_ptr<TradeClientForTesting> client = Connect(kTrader, kTraderPassword);
  ASSERT_TRUE(client->LogOn());
  // A line written in two parts runs once it is whole.
  Append(control, "push-trade trader01 <ANSWER API=\"SYSTEM_STATUS_PUSH\" ");
  // This part brings the line end. Had the broker run the first part by itself, the command would
  // have failed on its unfinished element and no status push would have come.
  Append(control, "StatusType=\"1\" SystemStatus=\"11\"/>\n");
  SessionEvent status;
  ASSERT_TRUE(
      client->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kSystemStatus; }, &status));
  // The value has passed the whole way: from the control file through the broker to the client's
  // session, and out of the decoded record.
  EXPECT_EQ(11, Value(status.system_status->SystemStatus));
  EXPECT_TRUE(log_.WaitForText("control file: push-trade: SYSTEM_STATUS_PUSH sent to 1 session")) << log_.Text();
  // Checked last on purpose. The log already holds the answer to a later line of the same file, so
  // an answer to the earlier one would be there by now.
  EXPECT_EQ(std::string::npos, log_.Text().find("unknown-before-start"));
}

// No client logs on here, which is why even the well-formed push to trader01 in the last case
// finds no session.
TEST_F(ControlCommandsTest, LinesThatDoNothingSayWhy) {
  StartBroker();
  const struct {
    const char* line;
    const char* answer;
  } kCases[] = {
      {"", ""},
      {"   # a comment", ""},
      {"bogus", "error: unknown command bogus"},
      {"hold-amendments maybe", "error: hold-amendments: expected on or off"},
      {"refuse-trade-connections on now", "error: refuse-trade-connections: expected on or off"},
      {"drop-data-feed everything", "error: drop-data-feed: takes no arguments"},
      {"drop-market-data now", "error: drop-market-data: takes no arguments"},
      {"refuse-feed-connections", "error: refuse-feed-connections: expected on or off"},
      {"force-pin-answer 1", "error: force-pin-answer: expected 0 or 9"},
      {"rename-next-verification now", "error: rename-next-verification: takes no arguments"},
      {"push-trade trader01", "error: push-trade: expected a login or a connection"},
      {"push-trade trader01 <ANSWER API=\"X\"", "error: push-trade: expected a login or a connection"},
      {"push-trade trader01 <ERROR API=\"X\"/>", "error: push-trade: a push is an ANSWER or ANSWERS element"},
      {"push-trade trader01 <ANSWER Action=\"1\"/>", "error: push-trade: a push is an ANSWER or ANSWERS element"},
      {"push-feed trade#1 <ANSWER API=\"X\"/>", "error: push-feed: names no connection of its port: trade#1"},
      {"push-trade trader01 <ANSWER API=\"X\"/>", "error: push-trade: no session of trader01 to push to"},
  };
  // Each expected text is compared with the start of the answer, so an answer may go on with more
  // detail. The line is run a second time only to print a failure, which is harmless because these
  // lines change nothing.
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.line);
    EXPECT_EQ(0u, server().RunControlLine(input.line).rfind(input.answer, 0)) << server().RunControlLine(input.line);
  }
}

// The help comes from the running broker and the usage from a free function, so a command added to
// one list and forgotten in the other fails here.
TEST_F(ControlCommandsTest, HelpAndTheUsageListEveryCommand) {
  StartBroker();
  const std::string help = server().RunControlLine("help");
  const std::string usage = testbroker::BrokerUsage();
  for (const char* command : {"push-trade", "push-feed", "refuse-trade-connections", "hold-amendments",
                              "force-pin-answer", "rename-next-verification", "exchange-status", "drop-data-feed",
                              "drop-market-data", "refuse-feed-connections", "help"}) {
    SCOPED_TRACE(command);
    // The line end and two spaces before the name tie the match to the start of an indented entry.
    // A mention inside another command's description does not count.
    EXPECT_NE(std::string::npos, help.find(std::string("\n  ") + command)) << help;
    EXPECT_NE(std::string::npos, usage.find(std::string("\n  ") + command)) << usage;
  }
  EXPECT_NE(std::string::npos, usage.find("--control-file=")) << usage;
}

}  // namespace
}  // namespace testbroker_test
