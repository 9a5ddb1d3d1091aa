// The upgrade protocol's packets, little-endian, one per compressor frame:
//   request  type, request number, 0 (12 bytes), then the body
//   reply    type, not used, record count, not used (16 bytes), then the body
//
//   257 UPGRADE_QUERY      client version (24)        result (1: upgrade), version (24)
//   258 FILE_LIST          client version (24)        count records: name (255), version
//                                                     (24), size, not used (287 each)
//   259 FILE_DATA          name (255), version (24)   version (24), name (255), file size,
//                                                     end offset, chunk length (291), chunk
//   260 PACKAGE_QUERY      client version (24)        result (1: continue), text (24)
//   261 PACKAGE_LIST       the text of 260 (24)       as 258; the last record is the main
//                                                     package
//   262 PACKAGE_DATA       record: name (255),        as 259
//                          version (24), size,
//                          bytes already held (287)
//   263 PACKAGE_FILE_DATA  as 262                     as 259
// Texts are fixed fields of narrow characters ended by a NUL within the field.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_PACKET_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_PACKET_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

enum UpgradePacket : int {
  UPGRADE_QUERY = 257,
  FILE_LIST = 258,
  FILE_DATA = 259,
  PACKAGE_QUERY = 260,
  PACKAGE_LIST = 261,
  PACKAGE_DATA = 262,
  PACKAGE_FILE_DATA = 263,
};

inline constexpr std::size_t kRequestHeader = 12;
inline constexpr std::size_t kReplyHeader = 16;
inline constexpr std::size_t kNameField = 255;
inline constexpr std::size_t kVersionWidth = 24;
inline constexpr std::size_t kRecordSize = kNameField + kVersionWidth + 8;
inline constexpr std::size_t kChunkHeader = kVersionWidth + kNameField + 12;
// Files and packages larger than this come in several chunks.
inline constexpr std::uint32_t kWholeLimit = 102400;

// A record of a list or a data request.
struct UpgradeRecord {
  std::string name;
  std::string version;
  std::uint32_t size = 0;
};

// A data reply's header and chunk; `data` points into the packet.
struct UpgradeChunk {
  std::string version;
  std::string name;
  std::uint32_t size = 0;
  std::uint32_t end = 0;
  std::uint32_t length = 0;
  const char* data = nullptr;
};

void PutInt32(std::string& bytes, std::size_t at, std::uint32_t value);
std::uint32_t GetInt32(std::string_view bytes, std::size_t at);
// Writes `text` into a field of `width` bytes; the text must be shorter than the field.
void PutField(std::string& bytes, std::size_t at, std::size_t width, std::string_view text);
// The text of a field; false when no NUL ends it within the field.
bool GetField(std::string_view bytes, std::size_t at, std::size_t width, std::string* text);

// A request of `type` numbered `number`.
std::string MakeRequest(int type, std::uint32_t number, std::string_view body);
// The bodies the requests take.
std::string VersionBody(std::string_view version);
std::string FileBody(const UpgradeRecord& record);
std::string PackageBody(const UpgradeRecord& record, std::uint32_t held);

// The records of a list body whose count fits it (count x 287 <= the body); false when it
// does not fit, or a record's name or version does not fit its field or its size is
// negative.
bool ParseRecords(std::string_view body, std::uint32_t count, std::vector<UpgradeRecord>* records);
// A data reply's body; false when the header or the chunk length does not fit the body.
bool ParseChunk(std::string_view body, UpgradeChunk* chunk);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_PACKET_H_
