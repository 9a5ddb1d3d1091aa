// What the broker is started with: its ports, its seed file and certificate, the price rate,
// the log level and file, the control file, the state folder and the fault injection
// switches. A plain value; parsing keeps no state.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_OPTIONS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_OPTIONS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace testbroker {

// How the market-data port's K-line answers go wrong.
enum class KLineFault {
  kNone,
  // Requests stay unanswered.
  kNoAnswer,
  // The header only, with no bars.
  kHeaderOnly,
  // The bars and then part of one more.
  kPartialBar,
  // The header names K type 8, which no terminal takes.
  kUnacceptedKType,
};

// How the report server's downloads go wrong.
enum class ReportFault {
  kNone,
  // Every download is answered with an error.
  kDownloadError,
  // The last file-transfer packet of a download is never sent.
  kHoldLastPacket,
  // The PDF's name carries a folder part ("reports\<name>").
  kFolderInName,
  // The PDF's name climbs out of the folder ("..\<name>").
  kParentInName,
};

// How the upgrade server goes wrong.
enum class UpgradeFault {
  kNone,
  // Every client is told there is no upgrade.
  kNoUpgrade,
  // A chunk longer than its file.
  kLongChunk,
  // A chunk of a name the list does not hold.
  kUnlistedChunk,
  // The chunks of two files interleaved.
  kInterleavedChunks,
  // A list whose count is beyond its body.
  kCountBeyondBody,
  // An empty file list.
  kEmptyList,
  // Names with "..", a drive, a leading "\", or another spelling of the updater itself.
  kBadNames,
  // A file whose bytes differ from its manifest line.
  kFileDiffers,
  // A manifest signature that does not verify.
  kBadSignature,
  // The release is offered to every client, also to one of a newer version, as a party on
  // the path that rewrites the client's version in the query would have it offered.
  kDowngrade,
};

// How the HTTPS download of the client package goes wrong.
enum class DownloadFault {
  kNone,
  // The package is not found (404).
  kMissingFile,
  // The package's answer breaks off half-way, without TLS's close notice.
  kCutDownload,
  // The package served differs from its manifest line.
  kPackageDiffers,
  // The manifest's signature does not verify.
  kBadSignature,
  // The package holds no client program, though its manifest lists one.
  kNoProgram,
  // The package's client program differs from its manifest line (the package's own line
  // matches the package as served).
  kProgramDiffers,
};

// How the symbol list of LOAD_ALL_SYMBOLS_LIST goes wrong when it is sent.
enum class SymbolsFault {
  kNone,
  // "symbols.dat" loses its last record's bytes, its header unchanged.
  kTruncatedFile,
  // The archive breaks off half-way, so it cannot be unpacked.
  kFailedTransfer,
};

struct BrokerOptions {
  // All listen on 127.0.0.1 only; 0 takes an ephemeral port (the tests do).
  std::uint16_t trade_port = 17001;
  std::uint16_t data_feed_port = 17002;
  // The K-line and report sessions' port, plain TCP.
  std::uint16_t market_data_port = 17003;
  // The HTTPS download server of the client package (download_listener.h).
  std::uint16_t download_port = 17004;
  std::string seed_file;
  // PEM files of the trade port's certificate chain and private key.
  std::string certificate_file;
  std::string key_file;
  // The download port's, when not the trade port's.
  std::string download_certificate_file;
  std::string download_key_file;
  // Random-walk steps per second; 0 steps only when asked to (StepPrices).
  double price_rate = 2.0;
  std::uint64_t random_seed = 20240131;
  // The log's minimum severity: 0 info (every message received and sent), 1 warning,
  // 2 error.
  int log_level = 0;
  // A file whose appended lines the running broker takes as control commands (the same as
  // on its standard input); empty for none.
  std::string control_file;
  // The folder where the broker keeps what must outlive it: the devices registered while it
  // ran (device_file.h), which a broker started on the same folder knows again, and its book
  // of orders (book_file.h), which it answers from. Empty: the broker keeps them in memory
  // only.
  std::string state_folder;
  // The program's log goes to this file (appended to) instead of the standard error; errors
  // go to both. Empty: the standard error.
  std::string log_file;

  // Every logon conversation is given the one one-time key the process made first, not a
  // fresh one: for brokers in a test's process, whose many logons each spend most of their
  // time making a 2048-bit key that protects no real password.
  bool reuse_one_time_key = false;

  // Fault injection. Zero switches a fault off.
  // Every connection is dropped this many seconds after it was accepted.
  double drop_after_seconds = 0;
  // Every reply and push leaves this many milliseconds after it was made.
  int reply_delay_ms = 0;
  // Every logon is refused with this error number at its password step.
  int reject_logon_error = 0;
  // A trade connection gets one malformed frame in place of its N-th reply.
  int malformed_frame_after = 0;

  // PEM file of the Ed25519 key the upgrade manifests are signed with; without one the
  // upgrades go unsigned.
  std::string upgrade_signing_key;
  KLineFault kline_fault = KLineFault::kNone;
  ReportFault report_fault = ReportFault::kNone;
  UpgradeFault upgrade_fault = UpgradeFault::kNone;
  DownloadFault download_fault = DownloadFault::kNone;
  // The upgrade also brings the updater's new program: the file list's
  // "Bin\TorviUpdater.new", and the package's entry "Bin/TorviUpdater.new".
  bool upgrade_new_updater = false;
  // An upgrade connection is dropped once this many file or package data bytes went out.
  int upgrade_drop_after_bytes = 0;
  // Every connection of the data-feed port (the upgrade ones too) is dropped this many
  // seconds after it was accepted; the trade and market-data connections stay.
  double drop_data_feed_after_seconds = 0;
  // The first state of the switches that control commands turn on and off: new trade
  // connections are closed as soon as they are accepted; amendments are accepted but left
  // pending until the switch goes off; a registration of a currency's rate hears the rate at
  // once, as from a server that has it (scripts/run turns this on; tests that count pushes
  // leave it off).
  bool refuse_trade_connections = false;
  bool hold_amendments = false;
  bool push_rates_on_registration = false;
  // The first state of the post-logon switches: the symbol list's fault, an error answer
  // to the "Clock" query, and a fixed "Clock" text (17 digits, YYYYMMDDhhmmssmmm) in place
  // of the real clock's, in the exchange's time; a text that names a moment is also the
  // K-line history's clock.
  SymbolsFault symbols_fault = SymbolsFault::kNone;
  bool clock_error = false;
  std::string clock_text;
  // Items over 102400 bytes go in chunks of at most this many bytes.
  int upgrade_chunk_bytes = 64 * 1024;
  // When set, the upgrade's batch files are shell scripts that append a line to this file:
  // their name and the path they were run by.
  std::string upgrade_batch_log;
};

// Reads "--name=value" arguments (argv[0] excluded) into `options`, starting from what it
// holds. False with `error` set for an unknown name, a missing or malformed value, or a
// value out of range. "--help" gives false with the usage text in `error`.
bool ParseBrokerOptions(const std::vector<std::string>& arguments, BrokerOptions* options, std::string* error);

// One line per option with its default, then the control commands.
std::string BrokerUsage();

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_OPTIONS_H_
