// What the broker is started with: its ports, its seed file and certificate, the price rate,
// the log level, the control file and the fault injection switches. A plain value; parsing
// keeps no state.
#ifndef TESTBROKER_BROKER_OPTIONS_H_
#define TESTBROKER_BROKER_OPTIONS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace testbroker {

struct BrokerOptions {
  // Both listen on 127.0.0.1 only; 0 takes an ephemeral port (the tests do).
  std::uint16_t trade_port = 17001;
  std::uint16_t data_feed_port = 17002;
  std::string seed_file;
  // PEM files of the trade port's certificate chain and private key.
  std::string certificate_file;
  std::string key_file;
  // Random-walk steps per second; 0 steps only when asked to (StepPrices).
  double price_rate = 2.0;
  std::uint64_t random_seed = 20240131;
  // The log's minimum severity: 0 info (every message received and sent), 1 warning,
  // 2 error.
  int log_level = 0;
  // A file whose appended lines the running broker takes as control commands (the same as
  // on its standard input); empty for none.
  std::string control_file;

  // Fault injection. Zero switches a fault off.
  // Every connection is dropped this many seconds after it was accepted.
  double drop_after_seconds = 0;
  // Every reply and push leaves this many milliseconds after it was made.
  int reply_delay_ms = 0;
  // Every logon is refused with this error number at its password step.
  int reject_logon_error = 0;
  // A trade connection gets one malformed frame in place of its N-th reply.
  int malformed_frame_after = 0;
  // Every data-feed connection is dropped this many seconds after it was accepted; the
  // trade connections stay.
  double drop_data_feed_after_seconds = 0;
  // The first state of the switches that control commands turn on and off: new trade
  // connections are closed as soon as they are accepted; amendments are accepted but left
  // pending until the switch goes off.
  bool refuse_trade_connections = false;
  bool hold_amendments = false;
};

// Reads "--name=value" arguments (argv[0] excluded) into `options`, starting from what it
// holds. False with `error` set for an unknown name, a missing or malformed value, or a
// value out of range. "--help" gives false with the usage text in `error`.
bool ParseBrokerOptions(const std::vector<std::string>& arguments, BrokerOptions* options,
                        std::string* error);

// One line per option with its default, then the control commands.
std::string BrokerUsage();

}  // namespace testbroker

#endif  // TESTBROKER_BROKER_OPTIONS_H_
