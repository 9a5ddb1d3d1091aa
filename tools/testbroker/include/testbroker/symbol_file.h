// The symbol list as the terminal loads it after logon: the file "symbols.dat" (a 20-byte
// header and one 1355-byte record per symbol), packed as the archive "symbols.zip", sent as
// a run of file-transfer packets before the LOAD_ALL_SYMBOLS_LIST reply.
//
// symbols.dat, little-endian 32-bit integers:
//   0  version stamp   4  zero   8  record count   12  record size   16  zero   20  records
// A record holds, at these offsets, Symbol (50), Class (50), Exchange (10), ATSCode (64),
// Group (5), StrikePrice (double), ClosePrice (double), ExpiryDate (24), CCY (10),
// StatusFlag (50), ContractSize (int), DecInPremium (int), Underlying (30), CName (200
// UTF-16 units), Tname (200 UTF-16 units), EName (200), TicksPerPoint (int), TickSize
// (double), Market (10), ContractTradeDate (12) and the decimals of the strike price (int);
// narrow texts are zero-terminated within their width.
//
// Pure functions of their inputs; any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_FILE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_FILE_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "testbroker/seed_data.h"

namespace testbroker {

inline constexpr std::size_t kSymbolsHeaderSize = 20;
inline constexpr std::size_t kSymbolRecordSize = 1355;

// Field offsets within a record.
struct SymbolRecordLayout {
  static constexpr std::size_t kSymbol = 0;
  static constexpr std::size_t kClass = 50;
  static constexpr std::size_t kExchange = 100;
  static constexpr std::size_t kAtsCode = 110;
  static constexpr std::size_t kGroup = 174;
  static constexpr std::size_t kStrikePrice = 179;
  static constexpr std::size_t kClosePrice = 187;
  static constexpr std::size_t kExpiryDate = 195;
  static constexpr std::size_t kCurrency = 219;
  static constexpr std::size_t kStatusFlag = 229;
  static constexpr std::size_t kContractSize = 279;
  static constexpr std::size_t kDecInPremium = 283;
  static constexpr std::size_t kUnderlying = 287;
  static constexpr std::size_t kChineseName = 317;
  static constexpr std::size_t kTraditionalName = 717;
  static constexpr std::size_t kEnglishName = 1117;
  static constexpr std::size_t kTicksPerPoint = 1317;
  static constexpr std::size_t kTickSize = 1321;
  static constexpr std::size_t kMarket = 1329;
  static constexpr std::size_t kContractTradeDate = 1339;
  static constexpr std::size_t kDecInStrikePrice = 1351;
};

// The bytes of symbols.dat for every symbol of the seed, in seed order.
std::string BuildSymbolsFile(const SeedData& seed);

// A zip archive holding one entry `name` with `content`, stored uncompressed.
std::string BuildSingleEntryZip(const std::string& name, const std::string& content);
// The same with the entries (name, content) in order; those named in `executables` are
// marked as Unix programs (mode 0755).
std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& entries,
                     const std::vector<std::string>& executables = {});

// The payloads of the file-transfer packets (frame option 3) that carry `content` under
// `file_name`: one packet for a file of at most `single_packet_limit` bytes (1024 for the
// trade session's transfers, 102400 for report downloads), otherwise a first packet, middle
// packets and a last packet of at most `chunk_size` data bytes each.
std::vector<std::string> FileTransferPackets(const std::string& file_name, const std::string& content,
                                             std::size_t chunk_size = 16 * 1024,
                                             std::size_t single_packet_limit = 1024);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_FILE_H_
