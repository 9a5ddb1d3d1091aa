// The trade API's transport for tests: every request text the API sends is kept, in the
// order sent, instead of going to a broker. The API's request thread sends; any thread
// reads.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SENT_REQUESTS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SENT_REQUESTS_FOR_TESTING_H_

#include <mutex>
#include <string>
#include <vector>

#include "testsupport/quiet_spi_for_testing.h"

namespace testsupport {

class SentRequestsForTesting : public QuietSpiForTesting {
 public:
  std::vector<std::string> Texts();
  // The texts that hold every one of `parts`.
  std::vector<std::string> Matching(const std::vector<std::string>& parts);
  // How many texts hold every one of `parts`.
  int Count(const std::vector<std::string>& parts);

  void SendXml(const std::string& xml) override;

 private:
  std::mutex lock_;
  std::vector<std::string> texts_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SENT_REQUESTS_FOR_TESTING_H_
