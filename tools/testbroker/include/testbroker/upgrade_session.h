// The upgrade server's side of one connection. The updater is handed the data-feed address,
// so its connections arrive on the data-feed port; the broker tells them apart by their
// first byte, which opens a compressor frame (compress/mini_compressor.h) and never one of
// the network library's codec.
//
// Packets, little-endian, one per compressor frame: a request is type, request number and 0
// (12 bytes) and its body; a reply is type, 0, record count and 0 (16 bytes) and its body.
//   257 UPGRADE_QUERY      client version (24)       result (1: upgrade), version (24)
//   258 FILE_LIST          client version (24)       count file records: name (255),
//                                                    version (24), size, 0
//   259 FILE_DATA          name (255), version (24)  version (24), name (255), file size,
//                                                    end offset, chunk length, the chunk
//   260 PACKAGE_QUERY      client version (24)       result (1: continue), text (24)
//   261 PACKAGE_LIST       text of 260 (24)          count package records, the main last
//   262 PACKAGE_DATA       record: name (255),       as 259
//                          version (24), size,
//                          bytes held
//   263 PACKAGE_FILE_DATA  as 262                    as 259
// Items over 102400 bytes go in chunks of at most 64 KiB (--upgrade-chunk-bytes), the rest
// whole (size 0 included);
// package data continues from the bytes held. Packets of another type are ignored; a bad
// frame or a request shorter than its body ends the connection. Replies go out with the
// LZO variant. Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_SESSION_H_

#include <cstddef>
#include <string>

#include "compress/mini_compressor.h"

namespace testbroker {

class BrokerContext;
class SessionOutput;
struct UpgradeItem;

enum UpgradePacketType : int {
  UPGRADE_QUERY = 257,
  UPGRADE_FILE_LIST = 258,
  UPGRADE_FILE_DATA = 259,
  UPGRADE_PACKAGE_QUERY = 260,
  UPGRADE_PACKAGE_LIST = 261,
  UPGRADE_PACKAGE_DATA = 262,
  UPGRADE_PACKAGE_FILE_DATA = 263,
};

inline constexpr std::size_t kUpgradeRequestHeader = 12;
inline constexpr std::size_t kUpgradeReplyHeader = 16;
inline constexpr std::size_t kUpgradeNameWidth = 255;
inline constexpr std::size_t kUpgradeVersionWidth = 24;
inline constexpr std::size_t kUpgradeRecordSize = 287;
inline constexpr std::size_t kUpgradeChunkHeader = 291;
inline constexpr std::size_t kUpgradeWholeLimit = 102400;

class UpgradeSession : private CMiniCompressor {
 public:
  UpgradeSession(BrokerContext& context, SessionOutput& output, std::string peer);
  UpgradeSession(const UpgradeSession&) = delete;
  UpgradeSession& operator=(const UpgradeSession&) = delete;

  // Received bytes, as they came.
  void OnBytes(const char* data, std::size_t length);

 private:
  // CMiniCompressor:
  void OnDecompressPacket(const char* data, unsigned int length) override;

  // One reply packet; `count` is the record count of a list.
  void Answer(int type, const std::string& body, int count = 0);
  // The requests, a table keyed by packet type (upgrade_session.cpp).
  struct PacketEntry;
  static const PacketEntry kPackets[];
  void OnQuery(int type, const std::string& body);
  void OnList(int type, const std::string& body);
  void OnData(int type, const std::string& body);
  // The chunks of `item` from `offset` on; false once the connection is dropped.
  bool SendChunks(int type, const UpgradeItem& item, std::size_t offset);
  bool SendChunk(int type, const UpgradeItem& item, std::size_t end, const std::string& data);

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string peer_;
  std::size_t data_sent_ = 0;
  bool closed_ = false;
  bool unlisted_sent_ = false;
  std::string interleaved_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_SESSION_H_
