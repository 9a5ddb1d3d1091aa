#include "testbroker/broker_options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <sstream>

#include "testbroker/broker_clock.h"
#include "testbroker/control_commands.h"

namespace testbroker {

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number* value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, *value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

using Setter = std::function<bool(const std::string&, BrokerOptions*)>;

Setter Port(std::uint16_t BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    std::uint16_t port = 0;
    if (!ParseNumber(text, &port)) return false;
    options->*field = port;
    return true;
  };
}

Setter Text(std::string BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    if (text.empty()) return false;
    options->*field = text;
    return true;
  };
}

template <class Number>
Setter NonNegative(Number BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    Number value{};
    if (!ParseNumber(text, &value) || value < 0) return false;
    options->*field = value;
    return true;
  };
}

template <class Number>
Setter Positive(Number BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    Number value{};
    if (!ParseNumber(text, &value) || value <= 0) return false;
    options->*field = value;
    return true;
  };
}

Setter ClockText(std::string BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    if (!IsClockText(text)) return false;
    options->*field = text;
    return true;
  };
}

template <class Fault>
struct FaultName {
  const char* name;
  Fault fault;
};

template <class Fault, std::size_t N>
Setter Choice(Fault BrokerOptions::*field, const FaultName<Fault> (&names)[N]) {
  return [field, &names](const std::string& text, BrokerOptions* options) {
    for (const FaultName<Fault>& entry : names) {
      if (text != entry.name) continue;
      options->*field = entry.fault;
      return true;
    }
    return false;
  };
}

constexpr FaultName<KLineFault> kKLineFaults[] = {
    {"none", KLineFault::kNone},
    {"no-answer", KLineFault::kNoAnswer},
    {"header-only", KLineFault::kHeaderOnly},
    {"partial-bar", KLineFault::kPartialBar},
    {"ktype-8", KLineFault::kUnacceptedKType},
};

constexpr FaultName<ReportFault> kReportFaults[] = {
    {"none", ReportFault::kNone},
    {"download-error", ReportFault::kDownloadError},
    {"hold-last-packet", ReportFault::kHoldLastPacket},
    {"folder-in-name", ReportFault::kFolderInName},
    {"parent-in-name", ReportFault::kParentInName},
};

constexpr FaultName<SymbolsFault> kSymbolsFaults[] = {
    {"none", SymbolsFault::kNone},
    {"truncated-file", SymbolsFault::kTruncatedFile},
    {"failed-transfer", SymbolsFault::kFailedTransfer},
};

constexpr FaultName<UpgradeFault> kUpgradeFaults[] = {
    {"none", UpgradeFault::kNone},
    {"no-upgrade", UpgradeFault::kNoUpgrade},
    {"long-chunk", UpgradeFault::kLongChunk},
    {"unlisted-chunk", UpgradeFault::kUnlistedChunk},
    {"interleaved-chunks", UpgradeFault::kInterleavedChunks},
    {"count-beyond-body", UpgradeFault::kCountBeyondBody},
    {"empty-list", UpgradeFault::kEmptyList},
    {"bad-names", UpgradeFault::kBadNames},
    {"file-differs", UpgradeFault::kFileDiffers},
    {"bad-signature", UpgradeFault::kBadSignature},
    {"downgrade", UpgradeFault::kDowngrade},
};

constexpr FaultName<DownloadFault> kDownloadFaults[] = {
    {"none", DownloadFault::kNone},
    {"missing-file", DownloadFault::kMissingFile},
    {"cut-download", DownloadFault::kCutDownload},
    {"package-differs", DownloadFault::kPackageDiffers},
    {"bad-signature", DownloadFault::kBadSignature},
    {"no-program", DownloadFault::kNoProgram},
    {"program-differs", DownloadFault::kProgramDiffers},
};

Setter Switch(bool BrokerOptions::*field) {
  return [field](const std::string& text, BrokerOptions* options) {
    if (text != "0" && text != "1") return false;
    options->*field = text == "1";
    return true;
  };
}

struct OptionEntry {
  const char* name;
  const char* help;
  Setter set;
};

const std::vector<OptionEntry>& Entries() {
  static const std::vector<OptionEntry> entries = {
      {"trade-port", "TLS port of the trade server (default 17001; 0: any)", Port(&BrokerOptions::trade_port)},
      {"data-feed-port", "port of the data-feed server (default 17002; 0: any)", Port(&BrokerOptions::data_feed_port)},
      {"market-data-port", "port of the K-line and report server (default 17003; 0: any)",
       Port(&BrokerOptions::market_data_port)},
      {"download-port", "HTTPS port of the client package download (default 17004; 0: any)",
       Port(&BrokerOptions::download_port)},
      {"seed", "seed data file (default: the one in the source tree)", Text(&BrokerOptions::seed_file)},
      {"cert", "PEM certificate chain of the trade port", Text(&BrokerOptions::certificate_file)},
      {"key", "PEM private key of the trade port", Text(&BrokerOptions::key_file)},
      {"download-cert", "PEM certificate chain of the download port (default: the trade port's)",
       Text(&BrokerOptions::download_certificate_file)},
      {"download-key", "PEM private key of the download port (default: the trade port's)",
       Text(&BrokerOptions::download_key_file)},
      {"price-rate", "random-walk steps per second (default 2; 0: none)", NonNegative(&BrokerOptions::price_rate)},
      {"random-seed", "seed of the price walk (default 20240131)", NonNegative(&BrokerOptions::random_seed)},
      {"log-level", "0 logs every message, 1 warnings, 2 errors (default 0)",
       [](const std::string& text, BrokerOptions* options) {
         int level = 0;
         if (!ParseNumber(text, &level) || level < 0 || level > 2) return false;
         options->log_level = level;
         return true;
       }},
      {"drop-after", "drop every connection after this many seconds", NonNegative(&BrokerOptions::drop_after_seconds)},
      {"reply-delay-ms", "delay every reply and push by this many milliseconds",
       NonNegative(&BrokerOptions::reply_delay_ms)},
      {"reject-logon", "refuse every logon with this error number", NonNegative(&BrokerOptions::reject_logon_error)},
      {"malformed-frame-after", "send a malformed frame in place of the N-th reply",
       NonNegative(&BrokerOptions::malformed_frame_after)},
      {"upgrade-signing-key", "PEM Ed25519 key that signs the upgrade manifests (default: unsigned)",
       Text(&BrokerOptions::upgrade_signing_key)},
      {"kline-fault", "none, no-answer, header-only, partial-bar or ktype-8",
       Choice(&BrokerOptions::kline_fault, kKLineFaults)},
      {"report-fault", "none, download-error, hold-last-packet, folder-in-name or parent-in-name",
       Choice(&BrokerOptions::report_fault, kReportFaults)},
      {"upgrade-fault",
       "none, no-upgrade, long-chunk, unlisted-chunk, interleaved-chunks, count-beyond-body, empty-list, "
       "bad-names, file-differs, bad-signature or downgrade",
       Choice(&BrokerOptions::upgrade_fault, kUpgradeFaults)},
      {"download-fault",
       "none, missing-file, cut-download, package-differs, bad-signature, no-program or program-differs",
       Choice(&BrokerOptions::download_fault, kDownloadFaults)},
      {"upgrade-new-updater", "1: the file-mode upgrade also lists Bin\\TorviUpdater.new (default 0)",
       Switch(&BrokerOptions::upgrade_new_updater)},
      {"upgrade-drop-after-bytes", "drop an upgrade connection after this many data bytes",
       NonNegative(&BrokerOptions::upgrade_drop_after_bytes)},
      {"drop-data-feed-after", "drop every data-feed connection after this many seconds",
       NonNegative(&BrokerOptions::drop_data_feed_after_seconds)},
      {"refuse-trade-connections", "1: close new trade connections at once (default 0)",
       Switch(&BrokerOptions::refuse_trade_connections)},
      {"hold-amendments", "1: leave accepted amendments pending (default 0)", Switch(&BrokerOptions::hold_amendments)},
      {"push-rates-on-registration", "1: answer a rate registration with the currency's rate at once (default 0)",
       Switch(&BrokerOptions::push_rates_on_registration)},
      {"symbols-fault", "none, truncated-file or failed-transfer",
       Choice(&BrokerOptions::symbols_fault, kSymbolsFaults)},
      {"clock-error", "1: answer the \"Clock\" query with an error (default 0)", Switch(&BrokerOptions::clock_error)},
      {"clock",
       "answer the \"Clock\" query with this text (YYYYMMDDhhmmssmmm, the exchange's time, UTC+8) "
       "instead of the real clock's; a moment is also the K-line history's clock",
       ClockText(&BrokerOptions::clock_text)},
      {"control-file", "take the lines appended to this file as control commands", Text(&BrokerOptions::control_file)},
      {"upgrade-chunk-bytes", "the largest chunk of an item over 102400 bytes (default 65536)",
       Positive(&BrokerOptions::upgrade_chunk_bytes)},
      {"upgrade-batch-log", "make the upgrade's batch files and program scripts that log their runs to this file",
       Text(&BrokerOptions::upgrade_batch_log)},
      {"state-folder", "keep the devices registered and the book in this folder, for the next broker (default: none)",
       Text(&BrokerOptions::state_folder)},
      {"log-file", "write the log to this file instead of the standard error (errors go to both)",
       Text(&BrokerOptions::log_file)},
  };
  return entries;
}

}  // namespace

bool ParseBrokerOptions(const std::vector<std::string>& arguments, BrokerOptions* options, std::string* error) {
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      *error = BrokerUsage();
      return false;
    }
    const std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) {
      *error = "expected --name=value, got \"" + argument + "\"";
      return false;
    }
    const std::string name = argument.substr(2, equals - 2);
    const std::string value = argument.substr(equals + 1);
    bool known = false;
    for (const OptionEntry& entry : Entries()) {
      if (name != entry.name) continue;
      known = true;
      if (!entry.set(value, options)) {
        *error = "bad value for --" + name + ": \"" + value + "\"";
        return false;
      }
    }
    if (!known) {
      *error = "unknown option --" + name;
      return false;
    }
  }
  return true;
}

std::string BrokerUsage() {
  std::ostringstream text;
  text << "testbroker: the trade, data-feed (with upgrade) and market-data servers on 127.0.0.1, for the terminal and "
          "its tests\n";
  for (const OptionEntry& entry : Entries()) text << "  --" << entry.name << "=...  " << entry.help << "\n";
  text << ControlCommandsUsage();
  return text.str();
}

}  // namespace testbroker
