// testbroker: the trade, data-feed, upgrade and market-data servers on 127.0.0.1, for the
// terminal and its tests.
// Runs in the foreground until SIGINT or SIGTERM, taking control commands from its standard
// input (and from the control file, when given) and printing their answers. Its log goes to
// the standard error, or to the log file of --log-file.
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/logging.h"
#include "testbroker/broker_options.h"
#include "testbroker/broker_server.h"
#include "testbroker/control_line_reader.h"
#include "testbroker/seed_data.h"

int main(int argc, char** argv) {
  testbroker::BrokerOptions options;
  options.seed_file = testbroker::DefaultSeedFile();
  std::string error;
  if (!testbroker::ParseBrokerOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
    const bool help = error == testbroker::BrokerUsage();
    (help ? std::cout : std::cerr) << error << "\n";
    return help ? 0 : 2;
  }
  if (options.certificate_file.empty() || options.key_file.empty()) {
    std::cerr << "testbroker: --cert and --key are required (scripts/make-test-certs makes them)\n";
    return 2;
  }
  logging::SetMinLogLevel(options.log_level);
  if (!options.log_file.empty()) {
    logging::LoggingSettings settings;
    settings.logging_dest = logging::LOG_TO_FILE;
    settings.log_file = options.log_file.c_str();
    if (!logging::InitLogging(settings)) {
      std::cerr << "testbroker: cannot write the log file " << options.log_file << "\n";
      return 1;
    }
  }

  testbroker::SeedData seed;
  if (!testbroker::LoadSeedFile(options.seed_file, &seed, &error)) {
    std::cerr << "testbroker: " << error << "\n";
    return 1;
  }

  // The signals are waited for, not handled: the main thread picks them up below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  try {
    testbroker::BrokerServer server(seed, options);
    server.Start();
    std::cout << "testbroker: trade port 127.0.0.1:" << server.trade_port()
              << " (TLS), data-feed port 127.0.0.1:" << server.data_feed_port()
              << " (and upgrades), market-data port 127.0.0.1:" << server.market_data_port()
              << " (K-line and reports; upgrades " << (options.upgrade_signing_key.empty() ? "unsigned" : "signed")
              << "), client download port 127.0.0.1:" << server.download_port() << " (HTTPS); " << seed.symbols.size()
              << " symbols, " << seed.users.size() << " users"
              << (options.state_folder.empty() ? "" : "; devices kept in " + options.state_folder)
              << (options.log_file.empty() ? "" : "; log in " + options.log_file)
              << ". Control commands: type help. Ctrl-C stops it." << std::endl;
    auto input = testbroker::ControlLineReader::ReadStream(STDIN_FILENO, [&server](const std::string& line) {
      const std::string answer = server.RunControlLine(line);
      if (!answer.empty()) std::cout << answer << std::endl;
    });
    int received = 0;
    sigwait(&stop_signals, &received);
    std::cout << "testbroker: stopping" << std::endl;
    input.reset();
    server.Stop();
  } catch (const std::exception& failure) {
    std::cerr << "testbroker: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
