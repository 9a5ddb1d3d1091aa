// The show/hide choices the broker pushes back to the terminal's session. Registered after
// the account document, so a choice is seen here once the document has applied it. A click
// on a row's Show/Hide cell before the echo of the choice before it came back would be
// undone by that echo: the tests wait for it as a person waits to see the row settle.

#ifndef TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_SHOW_HIDE_ECHOES_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_SHOW_HIDE_ECHOES_FOR_TESTING_H_

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ShowHideEchoesForTesting {
 public:
  ShowHideEchoesForTesting();
  // Before the terminal exits; a test that stops early leaves it while the terminal runs.
  ~ShowHideEchoesForTesting();
  ShowHideEchoesForTesting(const ShowHideEchoesForTesting&) = delete;
  ShowHideEchoesForTesting& operator=(const ShowHideEchoesForTesting&) = delete;

  void Stop();
  // Whether the broker echoed `flag` ("0" hidden, "1" shown) for the order.
  bool Saw(const std::string& order_no, const std::string& flag);

 private:
  bool stopped_ = false;
  std::mutex lock_;
  std::vector<std::pair<std::string, std::string>> seen_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_SHOW_HIDE_ECHOES_FOR_TESTING_H_
