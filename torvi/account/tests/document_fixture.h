// The fixture of the document's own tests: an account document with the today-order tab
// and its four lists, over process threads whose broadcast manager records every
// registration and whose trade API keeps every request it is given instead of sending it.
// The test's thread plays the UI thread and, where a test calls a reply function itself,
// the API thread.

#ifndef TORVI_ACCOUNT_TESTS_DOCUMENT_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_DOCUMENT_FIXTURE_H_

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "account_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/sent_requests_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"

namespace account_testing {

// The trade API's transport: the requests' texts.
using SentRequests = testsupport::SentRequestsForTesting;

class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest();
  ~DocumentTest() override;

  CAccountDocument& document() { return host_.document(); }
  // The document's account "A1" trades the market classes of `flags`.
  void TradeMarkets(int flags);
  // The three order lists of the today-order tab answered, as their replies come: trigger,
  // filled, working.
  void LoadLists(const std::vector<Record>& working = {}, const std::vector<Record>& filled = {},
                 const std::vector<Record>& trigger = {});
  void AnswerTrigger(const std::vector<Record>& records);
  void AnswerFilled(const std::vector<Record>& records);
  void AnswerWorking(const std::vector<Record>& records);
  // One order push, as its delivery hands it over on the UI thread.
  void Deliver(tagCLIENT_ORDER_PUSH_RSP push);
  // The requests sent so far that hold every one of `parts`, once the request thread has
  // sent what it was given.
  int Sent(const std::vector<std::string>& parts);
  std::vector<std::string> Registrations(const std::string& operation);

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::SymbolDatabaseForTesting symbols_;
  SentRequests sent_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  DocumentHost host_;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_DOCUMENT_FIXTURE_H_
