// The broker: the trade port (TLS), the data-feed port (TCP, which also takes the updater's
// upgrade connections), the market-data port (TCP, K-line and report sessions) and the
// client package's download port (HTTPS, download_listener.h) on
// 127.0.0.1, one session per accepted connection, the market's price timer, the fault
// injection switches, the push switchboard and the control commands (from the control file
// of the options, or from the program's standard input through RunControlLine).
//
// Everything network-facing runs on one I/O thread of the broker's own, so the sessions,
// the books and the market need no lock. The operations below may be called from any other
// thread; each returns once the I/O thread has done its part.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_SERVER_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_SERVER_H_

#include <cstdint>
#include <memory>

#include <string>

#include "testbroker/broker_options.h"
#include "testbroker/reply_document.h"
#include "testbroker/seed_data.h"
#include "testbroker/switchboard.h"

namespace testbroker {

class BrokerServer {
 public:
  // Binds both ports and loads the certificate and key files of the options; throws
  // std::runtime_error (with the reason) when a port is taken or a file cannot be used.
  // Serves nothing before Start.
  BrokerServer(const SeedData& seed, const BrokerOptions& options);
  BrokerServer(const BrokerServer&) = delete;
  BrokerServer& operator=(const BrokerServer&) = delete;
  // Stops, closing every connection.
  ~BrokerServer();

  // Starts the I/O thread: accepting, serving and, at a price rate above 0, the market, and
  // follows the control file of the options; throws std::runtime_error when that file
  // cannot be opened.
  void Start();
  // Closes the ports and every connection and joins the I/O thread. Idempotent.
  void Stop();

  std::uint16_t trade_port() const;
  std::uint16_t data_feed_port() const;
  // The K-line and report sessions' port.
  std::uint16_t market_data_port() const;
  // The HTTPS download port of the client package (download_listener.h).
  std::uint16_t download_port() const;

  // One step of the market with its pushes and fills, on the I/O thread; for a broker
  // whose price rate is 0. Only between Start and Stop, as DropConnections.
  void StepPrices();
  // Drops every open connection at once, without a close exchange, as a broken line
  // would: what the drop-after fault does on its timer.
  void DropConnections();

  // The switchboard (switchboard.h): sends `push` to the sessions of `port` that `target`
  // names and answers how many it reached. Between Start and Stop.
  int Push(BrokerPort port, const PushTarget& target, const AnswerElement& push);
  // Runs one control command (control_commands.h) and answers what it did. Between Start and
  // Stop; not on the broker's own thread.
  std::string RunControlLine(const std::string& line);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_SERVER_H_
