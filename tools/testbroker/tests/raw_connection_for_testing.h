// A bare connection to one of the broker's ports, for input the terminal's sessions never
// send: malformed frames, documents that are not requests, wrong session codes. Blocking,
// with every read bounded by the tests' time limit.

#ifndef TOOLS_TESTBROKER_TESTS_RAW_CONNECTION_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_RAW_CONNECTION_FOR_TESTING_H_

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <memory>
#include <string>
#include <vector>

#include "korvane/packet_codec.h"
#include "testsupport/reply_view_for_testing.h"

namespace testbroker_test {

using testsupport::ReplyView;

class RawConnection {
 public:
  // TLS trusting the test CA when `tls`; plain TCP otherwise. `connected()` says whether
  // it got through.
  RawConnection(const std::string& port, bool tls);

  bool connected() const { return connected_; }
  // One XML document framed as the sessions frame them.
  bool Send(const std::string& xml);
  bool SendBytes(const std::string& bytes);
  // The next XML document; false once the stream ends or nothing comes in time.
  bool Receive(ReplyView* reply);
  // True when the broker ends the connection in time; documents before the end are skipped.
  bool WaitForClose();

 private:
  bool ReadSome();

  boost::asio::io_context io_;
  boost::asio::ssl::context tls_context_;
  std::unique_ptr<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>> tls_;
  std::unique_ptr<boost::asio::ip::tcp::socket> plain_;
  korvane::net::PacketCodec codec_;
  std::vector<boost::shared_ptr<common::MessageBuffer>> received_;
  bool connected_ = false;
  bool ended_ = false;
};

// A TASK/MESSAGE request document.
std::string RequestDocument(const std::string& type, const std::string& session, const std::string& step,
                            const std::string& attributes = std::string());

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_RAW_CONNECTION_FOR_TESTING_H_
