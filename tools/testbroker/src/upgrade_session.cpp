/*
 * Serves one upgrade connection of the broker: received bytes are unpacked into packets, each
 * packet's type picks a row of a table, and that row's handler answers from the catalogue. Queries
 * and lists take a single reply, while data requests end in SendChunk, which sends one chunk per
 * reply. Replies go through Answer, which adds the header and compresses the frame. The configured
 * fault bends single steps on the way. Once closed_ is set, further input is ignored and no more
 * chunks go out.
 */
#include "testbroker/upgrade_session.h"

#include <algorithm>
#include <vector>

#include "base/logging.h"
#include "testbroker/broker_context.h"
#include "testbroker/packed_bytes.h"
#include "testbroker/session_output.h"
#include "testbroker/upgrade_catalogue.h"

namespace testbroker {

namespace {

// Builds a fixed-size list record: name, version, then the content size as an integer. The record
// starts as zeros, so bytes that no field fills stay zero.
std::string Record(const UpgradeItem& item) {
  std::string record(kUpgradeRecordSize, '\0');
  PutText(record, 0, kUpgradeNameWidth, item.name);
  PutText(record, kUpgradeNameWidth, kUpgradeVersionWidth, item.version);
  PutInt(record, kUpgradeNameWidth + kUpgradeVersionWidth, static_cast<std::int32_t>(item.content.size()));
  return record;
}

// The end offsets of an item's chunks of `chunk` bytes, from `offset` on.
std::vector<std::size_t> ChunkEnds(std::size_t size, std::size_t offset, std::size_t chunk) {
  std::vector<std::size_t> ends;
  // A small item is one chunk whatever the offset, and an empty item still gets one chunk, ending
  // at 0, so its request is answered.
  if (size <= kUpgradeWholeLimit) return {size};
  // With size 300000, offset 0 and chunk 102400 the ends are 102400, 204800 and 300000. An offset
  // equal to the size gives no ends, so nothing is sent for a large item already held in full.
  for (std::size_t end = offset; end < size;) {
    end = std::min(end + chunk, size);
    ends.push_back(end);
  }
  return ends;
}

}  // namespace

UpgradeSession::UpgradeSession(BrokerContext& context, SessionOutput& output, std::string peer)
    : context_(context), output_(output), peer_(std::move(peer)) {}

void UpgradeSession::OnBytes(const char* data, std::size_t length) {
  if (closed_) return;
  // The second test of closed_ matters because a packet handled during this call may have closed
  // the session already; the output is then not closed again.
  if (!AsyncDecompressPacket(data, static_cast<unsigned int>(length)) && !closed_) {
    LOG(WARNING) << peer_ << " sent a bad upgrade frame; closing";
    closed_ = true;
    output_.Close();
  }
}

// One row per request type. body_length is checked before the handler runs, so handlers read their
// fixed-width fields without checking the length themselves.
struct UpgradeSession::PacketEntry {
  int type;
  // What the request's body holds at least.
  std::size_t body_length;
  void (UpgradeSession::*handle)(int type, const std::string& body);
};

// Queries and lists for files and packages share handlers, which tell them apart by type. The
// package data rows demand a whole record, because OnData also reads a number that follows the
// name and version there.
const UpgradeSession::PacketEntry UpgradeSession::kPackets[] = {
    {UPGRADE_QUERY, kUpgradeVersionWidth, &UpgradeSession::OnQuery},
    {UPGRADE_FILE_LIST, kUpgradeVersionWidth, &UpgradeSession::OnList},
    {UPGRADE_FILE_DATA, kUpgradeNameWidth + kUpgradeVersionWidth, &UpgradeSession::OnData},
    {UPGRADE_PACKAGE_QUERY, kUpgradeVersionWidth, &UpgradeSession::OnQuery},
    {UPGRADE_PACKAGE_LIST, kUpgradeVersionWidth, &UpgradeSession::OnList},
    {UPGRADE_PACKAGE_DATA, kUpgradeRecordSize, &UpgradeSession::OnData},
    {UPGRADE_PACKAGE_FILE_DATA, kUpgradeRecordSize, &UpgradeSession::OnData},
};

void UpgradeSession::OnDecompressPacket(const char* data, unsigned int length) {
  // Packets that arrive after one that closed the session are dropped here.
  if (closed_) return;
  const std::string packet(data, length);
  // A packet shorter than the request header is given type 0 instead of having its type read from
  // missing bytes.
  const int type = packet.size() >= kUpgradeRequestHeader ? GetInt(packet, 0) : 0;
  for (const PacketEntry& entry : kPackets) {
    if (entry.type != type) continue;
    if (packet.size() < kUpgradeRequestHeader + entry.body_length) {
      LOG(WARNING) << peer_ << " upgrade request " << type << " of " << packet.size() << " bytes; closing";
      closed_ = true;
      output_.Close();
      return;
    }
    LOG(INFO) << peer_ << " <- upgrade request " << type;
    (this->*entry.handle)(type, packet.substr(kUpgradeRequestHeader));
    return;
  }
  LOG(WARNING) << peer_ << " upgrade packet of type " << type << "; ignored";
}

void UpgradeSession::OnQuery(int type, const std::string& body) {
  const std::string client = GetText(body, 0, kUpgradeVersionWidth);
  const UpgradeFault fault = context_.options().upgrade_fault;
  // The downgrade fault offers the version whatever the client runs, and the no-upgrade fault
  // never offers it. Otherwise versions compare number by number, so 1.9 is older than 1.10.
  const bool offer = fault == UpgradeFault::kDowngrade ||
                     (fault != UpgradeFault::kNoUpgrade && IsOlderVersion(client, kUpgradeVersion));
  // The answer is a 4-byte offer flag followed by the version text, which stays zeros when nothing
  // is offered.
  std::string answer(4 + kUpgradeVersionWidth, '\0');
  PutInt(answer, 0, offer ? 1 : 0);
  if (offer) PutText(answer, 4, kUpgradeVersionWidth, kUpgradeVersion);
  LOG(INFO) << peer_ << " client version " << client << (offer ? ": offered " : ": nothing newer than ")
            << kUpgradeVersion;
  Answer(type, answer);
}

void UpgradeSession::OnList(int type, const std::string&) {
  const UpgradeCatalogue& catalogue = context_.upgrade();
  const std::vector<UpgradeItem>& items = type == UPGRADE_FILE_LIST ? catalogue.files() : catalogue.packages();
  const UpgradeFault fault = context_.options().upgrade_fault;
  std::string body;
  int count = 0;
  if (fault != UpgradeFault::kEmptyList) {
    for (const UpgradeItem& item : items) body += Record(item);
    count = static_cast<int>(items.size());
  }
  // Only the announced count grows, not the body: 9 records go out with a count of 10.
  if (fault == UpgradeFault::kCountBeyondBody) ++count;
  Answer(type, body, count);
}

void UpgradeSession::OnData(int type, const std::string& body) {
  const UpgradeCatalogue& catalogue = context_.upgrade();
  const std::string name = GetText(body, 0, kUpgradeNameWidth);
  const bool file = type == UPGRADE_FILE_DATA;
  const UpgradeItem* item = file ? catalogue.FindFile(name) : catalogue.FindPackage(name);
  if (!item) {
    LOG(WARNING) << peer_ << " asked for the unlisted " << name;
    return;
  }
  // This item's chunks already went out beside another file's, so a request for it is left
  // unanswered rather than sending the bytes twice.
  if (name == interleaved_) return;
  // For packages the client says how many bytes it already holds, and sending resumes there. A
  // negative number counts as 0, and the last line of this method caps it at the item's size.
  // Files always start at 0.
  const std::size_t held =
      file ? 0 : static_cast<std::size_t>(std::max(0, GetInt(body, kUpgradeNameWidth + kUpgradeVersionWidth + 4)));
  const UpgradeFault fault = context_.options().upgrade_fault;
  // Sent once per session, ahead of the requested item, which then follows as usual.
  if (fault == UpgradeFault::kUnlistedChunk && !unlisted_sent_) {
    unlisted_sent_ = true;
    const UpgradeItem unlisted{"Bin\\Unlisted.dll", item->version, std::string(64, 'u')};
    if (!SendChunk(type, unlisted, unlisted.content.size(), unlisted.content)) return;
  }
  // Needs two items above the whole limit: the requested one and another from the file list. If no
  // other is found, the loop ends and the item is sent in the normal way.
  if (fault == UpgradeFault::kInterleavedChunks && file && item->content.size() > kUpgradeWholeLimit &&
      interleaved_.empty()) {
    // Another chunked file goes out beside this one, chunk for chunk, before it is asked for.
    for (const UpgradeItem& other : catalogue.files()) {
      if (&other == item || other.content.size() <= kUpgradeWholeLimit) continue;
      // Remembered before the first chunk goes out; it marks the later request to skip and keeps
      // the interleaving from happening twice.
      interleaved_ = other.name;
      const std::size_t chunk = context_.options().upgrade_chunk_bytes;
      const std::vector<std::size_t> mine = ChunkEnds(item->content.size(), 0, chunk);
      const std::vector<std::size_t> theirs = ChunkEnds(other.content.size(), 0, chunk);
      // Round n sends the nth chunk of each file. With 3 chunks against 2, the third round sends
      // only the longer file's last chunk.
      for (std::size_t n = 0; n < std::max(mine.size(), theirs.size()); ++n) {
        for (const auto& [sent, ends] : {std::pair(item, &mine), std::pair(&other, &theirs)}) {
          if (n >= ends->size()) continue;
          // A chunk begins where the one before it ended, and the first begins at 0.
          const std::size_t begin = n ? (*ends)[n - 1] : 0;
          if (!SendChunk(type, *sent, (*ends)[n], sent->content.substr(begin, (*ends)[n] - begin))) return;
        }
      }
      return;
    }
  }
  SendChunks(type, *item, std::min(held, item->content.size()));
}

bool UpgradeSession::SendChunks(int type, const UpgradeItem& item, std::size_t offset) {
  std::size_t begin = offset;
  for (std::size_t end : ChunkEnds(item.content.size(), offset, context_.options().upgrade_chunk_bytes)) {
    std::string data = item.content.substr(begin, end - begin);
    // The 100 extra bytes go into the data and the end offset but not the total size: a 5000-byte
    // file announces 5000 while its chunk holds 5100 and ends at 5100.
    if (context_.options().upgrade_fault == UpgradeFault::kLongChunk && item.content.size() <= kUpgradeWholeLimit &&
        item.content.size() > 0) {
      data += std::string(100, 'L');
      end = data.size();
    }
    if (!SendChunk(type, item, end, data)) return false;
    begin = end;
  }
  return true;
}

// Sends one chunk and returns false when the session is closed, so that callers stop their loops.
// `end` is the offset in the item just after this data, not the data's length.
bool UpgradeSession::SendChunk(int type, const UpgradeItem& item, std::size_t end, const std::string& data) {
  if (closed_) return false;
  std::string body(kUpgradeChunkHeader, '\0');
  PutText(body, 0, kUpgradeVersionWidth, item.version);
  PutText(body, kUpgradeVersionWidth, kUpgradeNameWidth, item.name);
  PutInt(body, 279, static_cast<std::int32_t>(item.content.size()));
  PutInt(body, 283, static_cast<std::int32_t>(end));
  PutInt(body, 287, static_cast<std::int32_t>(data.size()));
  Answer(type, body + data);
  data_sent_ += data.size();
  const int drop_after = context_.options().upgrade_drop_after_bytes;
  // The limit counts data bytes over the whole session, without headers, and is tested after
  // sending. With a limit of 100000, a first chunk of 102400 bytes still goes out whole before the
  // close. Zero or less turns this off.
  if (drop_after > 0 && data_sent_ >= static_cast<std::size_t>(drop_after)) {
    LOG(INFO) << peer_ << " dropped after " << data_sent_ << " data bytes";
    closed_ = true;
    output_.Close();
    return false;
  }
  return true;
}

// Puts the type at offset 0 and the count at offset 8 of a zeroed header, then compresses header
// and body as one frame.
void UpgradeSession::Answer(int type, const std::string& body, int count) {
  std::string packet(kUpgradeReplyHeader, '\0');
  PutInt(packet, 0, type);
  PutInt(packet, 8, count);
  packet += body;
  char* frame = nullptr;
  unsigned int length = 0;
  if (!CompressPacket(packet.data(), static_cast<unsigned int>(packet.size()), &frame, &length, VARIANT_LZO1X_1)) {
    LOG(ERROR) << peer_ << " cannot frame an upgrade reply of " << packet.size() << " bytes";
    return;
  }
  // The frame is copied into a string first, since the buffer from CompressPacket is released on
  // the next line.
  output_.SendBytes(std::string(frame, length));
  FreeMemory(frame);
}

}  // namespace testbroker
