/*
 * Builds the byte images the terminal reads: the symbols file of fixed-size records, zip archives
 * of uncompressed entries, and the packets that carry a file. Each buffer starts out filled with
 * zeros and is then written at fixed offsets, so a field that is not set reads as zero. BuildZip
 * grows the local entries and the central directory side by side, since each directory record
 * needs the offset of its entry.
 */
#include "testbroker/symbol_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "testbroker/packed_bytes.h"
#include "testbroker/reply_document.h"
#include "testbroker/symbol_terms.h"
#include "win32/code_page.h"

namespace testbroker {

namespace {

constexpr int kFilePacketType = 1025;
// The last header field is the four-byte length at 287, so the content starts at 291.
constexpr std::size_t kFileTransferHeaderSize = 291;
// The name field starts at 24 and ends at 279, where the total size follows; a wider name would
// run into it.
constexpr std::size_t kFileNameWidth = 255;

// The width counts 16-bit units, the closing zero included: a field of 200 takes at most 199 units
// of text. The zero itself is not written but left from the zero-filled record, and a width of 0
// must not be passed, as units - 1 would wrap around.
void PutWideText(std::string& bytes, std::size_t at, std::size_t units, const std::string& utf8) {
  const std::u16string wide = win32::Utf8ToUtf16(utf8);
  for (std::size_t i = 0; i < std::min(wide.size(), units - 1); ++i) {
    PutShort(bytes, at + 2 * i, static_cast<std::uint16_t>(wide[i]));
  }
}

void PutRecord(std::string& bytes, std::size_t at, const SeedSymbol& symbol, const SeedClass& symbol_class,
               const SymbolTerms& terms) {
  using L = SymbolRecordLayout;
  PutText(bytes, at + L::kSymbol, 50, symbol.code);
  PutText(bytes, at + L::kClass, 50, symbol.symbol_class);
  PutText(bytes, at + L::kExchange, 10, symbol.exchange);
  PutText(bytes, at + L::kAtsCode, 64, terms.ats_code);
  PutDouble(bytes, at + L::kStrikePrice, symbol.strike);
  PutDouble(bytes, at + L::kClosePrice, symbol.close);
  PutText(bytes, at + L::kExpiryDate, 24, terms.expiry_date);
  PutText(bytes, at + L::kCurrency, 10, symbol_class.currency);
  PutText(bytes, at + L::kStatusFlag, 50, terms.status_flag);
  PutInt(bytes, at + L::kContractSize, symbol_class.contract_size);
  PutInt(bytes, at + L::kDecInPremium, symbol_class.dec_in_premium);
  PutText(bytes, at + L::kUnderlying, 30, symbol.underlying);
  PutWideText(bytes, at + L::kChineseName, 200, symbol.names.simplified);
  PutWideText(bytes, at + L::kTraditionalName, 200, symbol.names.traditional);
  PutText(bytes, at + L::kEnglishName, 200, symbol.names.english);
  PutInt(bytes, at + L::kTicksPerPoint, terms.ticks_per_point);
  PutDouble(bytes, at + L::kTickSize, symbol.tick_size);
  PutText(bytes, at + L::kMarket, 10, terms.market);
  PutText(bytes, at + L::kContractTradeDate, 12, terms.contract_trade_date);
  PutInt(bytes, at + L::kDecInStrikePrice, terms.strike_decimals);
}

// One stored (uncompressed) entry: its local header with the data, and its central
// directory record appended to `central`.
std::string LocalEntry(const std::string& name, const std::string& content, std::int32_t offset, bool executable,
                       std::string* central_part) {
  // The checksum is of the content alone, and the same value goes into both headers.
  const auto crc = static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
  const auto size = static_cast<std::int32_t>(content.size());
  const auto name_length = static_cast<std::uint16_t>(name.size());

  // The fixed part of a local header is 30 bytes, with the name and the data right behind it. The
  // method at offset 8 stays 0, which means stored, so the packed and unpacked sizes at 18 and 22
  // are equal.
  std::string local(30, '\0');
  PutInt(local, 0, 0x04034b50);
  PutShort(local, 4, 20);  // version needed: 2.0
  PutInt(local, 14, static_cast<std::int32_t>(crc));
  PutInt(local, 18, size);
  PutInt(local, 22, size);
  PutShort(local, 26, name_length);

  // The fixed part of a central directory record is 46 bytes; its fields repeat the local header's
  // at other offsets.
  std::string central(46, '\0');
  PutInt(central, 0, 0x02014b50);
  PutShort(central, 4, 20);
  PutShort(central, 6, 20);
  PutInt(central, 16, static_cast<std::int32_t>(crc));
  PutInt(central, 20, size);
  PutInt(central, 24, size);
  PutShort(central, 28, name_length);
  if (executable) {
    // Made on Unix (the high byte), mode 0755 as a regular file in the upper half.
    PutShort(central, 4, static_cast<std::uint16_t>((3 << 8) | 20));
    // Octal 0100755 is 0x81ED, which shifted gives 0x81ED0000. Unpacking tools read a mode here
    // only when the high byte set above names Unix.
    PutInt(central, 38, static_cast<std::int32_t>(0100755u << 16));
  }
  PutInt(central, 42, offset);
  *central_part += central + name;
  return local + name + content;
}

}  // namespace

std::string BuildSymbolsFile(const SeedData& seed) {
  // The whole file is sized up front, and the position below moves on by one record per symbol, so
  // header, count and records have to agree on the same record size.
  std::string bytes(kSymbolsHeaderSize + seed.symbols.size() * kSymbolRecordSize, '\0');
  PutInt(bytes, 0, seed.symbol_version);
  PutInt(bytes, 8, static_cast<std::int32_t>(seed.symbols.size()));
  PutInt(bytes, 12, static_cast<std::int32_t>(kSymbolRecordSize));
  std::size_t at = kSymbolsHeaderSize;
  for (const SeedSymbol& symbol : seed.symbols) {
    // The seed is checked on loading: every symbol's class exists.
    PutRecord(bytes, at, symbol, *seed.FindClass(symbol.symbol_class), TermsOf(seed, symbol));
    at += kSymbolRecordSize;
  }
  return bytes;
}

std::string BuildSingleEntryZip(const std::string& name, const std::string& content) {
  return BuildZip({{name, content}});
}

// An entry is marked executable when its name appears in the second list; a name there without an
// entry has no effect.
std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& entries,
                     const std::vector<std::string>& executables) {
  std::string local_part;
  std::string central_part;
  for (const auto& [name, content] : entries) {
    const bool executable = std::find(executables.begin(), executables.end(), name) != executables.end();
    // The size of the local part is read before this entry is appended, which makes it the entry's
    // offset. After a first entry with a 5-byte name and 10 bytes of content, the second starts at
    // 30 + 5 + 10 = 45.
    const std::string local_entry =
        LocalEntry(name, content, static_cast<std::int32_t>(local_part.size()), executable, &central_part);
    local_part += local_entry;
  }
  // The end record is 22 bytes without a comment. It gives the entry count twice, for this disk
  // and in total, and the directory's offset, which is the size of the local part because the
  // directory follows it directly.
  std::string end(22, '\0');
  PutInt(end, 0, 0x06054b50);
  PutShort(end, 8, static_cast<std::uint16_t>(entries.size()));
  PutShort(end, 10, static_cast<std::uint16_t>(entries.size()));
  PutInt(end, 12, static_cast<std::int32_t>(central_part.size()));
  PutInt(end, 16, static_cast<std::int32_t>(local_part.size()));
  return local_part + central_part + end;
}

// With a chunk size and a limit of 100, 250 bytes go as 100, 100 and 50. With a limit of 100 and a
// chunk size of 500 they go as 249 and 1, so that there is still a first and a last packet. A file
// within the limit goes as one packet even when it is larger than a chunk. The chunk size must be
// above 0, or the loop would not end.
std::vector<std::string> FileTransferPackets(const std::string& file_name, const std::string& content,
                                             std::size_t chunk_size, std::size_t single_packet_limit) {
  std::vector<std::string> packets;
  const std::string name = Gbk(file_name);
  const std::size_t total = content.size();
  // A file above the single-packet limit must not come as one packet, which the terminal
  // would take for a last packet without a first one.
  const std::size_t first = total <= single_packet_limit ? total : std::min(chunk_size, total - 1);
  std::size_t sent = 0;
  // The body runs once before the test, so an empty file still gets one packet, a header with no
  // content.
  do {
    const std::size_t length = packets.empty() ? first : std::min(chunk_size, total - sent);
    std::string packet(kFileTransferHeaderSize, '\0');
    PutInt(packet, 0, kFilePacketType);
    PutText(packet, 24, kFileNameWidth, name);
    // Added before the header is filled in: the field at 283 counts the bytes sent including this
    // packet, and this packet's content starts at sent - length.
    sent += length;
    PutInt(packet, 279, static_cast<std::int32_t>(total));
    PutInt(packet, 283, static_cast<std::int32_t>(sent));
    PutInt(packet, 287, static_cast<std::int32_t>(length));
    packet.append(content, sent - length, length);
    packets.push_back(std::move(packet));
  } while (sent < total);
  return packets;
}

}  // namespace testbroker
