/*
 * Turns a test's calls into framed requests and the socket's callbacks into a log of events that
 * the test waits on. A request is built as a plain packet, compressed into a frame and sent;
 * received bytes go through the decompressor, which hands back whole packets to be split into
 * type, count and body. The log, events_, is where the callbacks and the waiting test meet. The
 * static helpers lay out request bodies and read list and chunk bodies at fixed byte offsets, so
 * they must change together with the protocol.
 */
#include "upgrade_client_for_testing.h"

#include "testbroker/packed_bytes.h"
#include "testbroker/upgrade_session.h"

namespace testbroker_test {

using testbroker::GetInt;
using testbroker::GetText;
using testbroker::PutInt;
using testbroker::PutText;

UpgradeClient::UpgradeClient(const std::string& port, int variant) : variant_(variant) {
  AsyncConnect("127.0.0.1", static_cast<unsigned short>(std::stoi(port)));
}

// Shut down here, not left to the base class: its destructor runs after events_ and raw_ are gone,
// and the callbacks and raw sends use both.
UpgradeClient::~UpgradeClient() { Shutdown(); }

bool UpgradeClient::WaitFor(UpgradeEvent::Kind kind, UpgradeEvent* event, std::size_t* from) {
  return events_.WaitFor([kind](const UpgradeEvent& e) { return e.kind == kind; }, event, from);
}

bool UpgradeClient::NextPacket(UpgradeEvent* event, std::size_t* from) {
  return WaitFor(UpgradeEvent::kPacket, event, from);
}

bool UpgradeClient::Request(int type, const std::string& body) {
  // The header starts as zero bytes, and just the type at 0 and the request number at 4 are filled
  // in. The number is used up even when compressing or sending then fails.
  std::string packet(testbroker::kUpgradeRequestHeader, '\0');
  PutInt(packet, 0, type);
  PutInt(packet, 4, next_request_++);
  packet += body;
  char* frame = nullptr;
  unsigned int length = 0;
  if (!CompressPacket(packet.data(), static_cast<unsigned int>(packet.size()), &frame, &length, variant_)) return false;
  // Tag -1 marks a frame allocated by the compressor. Once the send is accepted, OnSend frees it;
  // when it is refused, the frame is freed below.
  if (AsyncSend(frame, length, -1, 0)) return true;
  FreeMemory(frame);
  return false;
}

bool UpgradeClient::SendRaw(const std::string& bytes) {
  // Kept until the client goes: the socket sends from the caller's buffer.
  raw_.push_back(bytes);
  // Tag 0 keeps OnSend from freeing this buffer, which belongs to raw_. A deque leaves earlier
  // strings in place as more are added, so pointers already given to the socket stay valid.
  return AsyncSend(raw_.back().data(), static_cast<unsigned int>(raw_.back().size()), 0, 0);
}

std::string UpgradeClient::VersionBody(const std::string& version) {
  std::string body(testbroker::kUpgradeVersionWidth, '\0');
  PutText(body, 0, testbroker::kUpgradeVersionWidth, version);
  return body;
}

std::string UpgradeClient::FileBody(const std::string& name, const std::string& version) {
  std::string body(testbroker::kUpgradeNameWidth + testbroker::kUpgradeVersionWidth, '\0');
  PutText(body, 0, testbroker::kUpgradeNameWidth, name);
  PutText(body, testbroker::kUpgradeNameWidth, testbroker::kUpgradeVersionWidth, version);
  return body;
}

std::string UpgradeClient::PackageBody(const UpgradeRecord& record, int held) {
  std::string body = FileBody(record.name, record.version);
  body.resize(testbroker::kUpgradeRecordSize, '\0');
  // The size comes right after the 255-byte name and the 24-byte version: 255 + 24 = 279. The
  // bytes already held follow at 283.
  PutInt(body, 279, record.size);
  PutInt(body, 283, held);
  return body;
}

std::vector<UpgradeRecord> UpgradeClient::Records(const UpgradeEvent& list) {
  std::vector<UpgradeRecord> records;
  // Goes by the body's length, not by the count in the header, so a count that is too high reads
  // nothing extra; a partial record at the end is ignored.
  for (std::size_t at = 0; at + testbroker::kUpgradeRecordSize <= list.body.size();
       at += testbroker::kUpgradeRecordSize) {
    records.push_back({GetText(list.body, at, 255), GetText(list.body, at + 255, 24), GetInt(list.body, at + 279)});
  }
  return records;
}

UpgradeChunk UpgradeClient::Chunk(const UpgradeEvent& data) {
  // A body too short for the header gives a chunk with an empty name and zero sizes.
  if (data.body.size() < testbroker::kUpgradeChunkHeader) return UpgradeChunk();
  const int length = GetInt(data.body, 287);
  // A negative length is taken as 0, since as an unsigned size it would ask for all the rest.
  // substr also stops at the body's end, so the data can be shorter than the length stated.
  return {GetText(data.body, 24, 255), GetInt(data.body, 279), GetInt(data.body, 283),
          data.body.substr(testbroker::kUpgradeChunkHeader, static_cast<std::size_t>(std::max(length, 0)))};
}

// For the socket's events the error code travels in the event's type field.
void UpgradeClient::OnConnectError(int error) { events_.Add({UpgradeEvent::kConnectError, error, 0, {}}); }

void UpgradeClient::OnConnect() { events_.Add({UpgradeEvent::kConnect, 0, 0, {}}); }

void UpgradeClient::OnClose(int error) { events_.Add({UpgradeEvent::kClose, error, 0, {}}); }

void UpgradeClient::OnReceive(const char* data, unsigned int length) {
  if (!AsyncDecompressPacket(data, length)) events_.Add({UpgradeEvent::kBadFrame, 0, 0, {}});
}

void UpgradeClient::OnSend(const char* buffer, unsigned int, int tag, int) {
  if (tag == -1) FreeMemory(const_cast<char*>(buffer));
}

void UpgradeClient::OnDecompressPacket(const char* data, unsigned int length) {
  const std::string packet(data, length);
  // A packet shorter than the reply header leaves no event, so a test waiting for it sees no reply
  // at all.
  if (packet.size() < testbroker::kUpgradeReplyHeader) return;
  events_.Add(
      {UpgradeEvent::kPacket, GetInt(packet, 0), GetInt(packet, 8), packet.substr(testbroker::kUpgradeReplyHeader)});
}

}  // namespace testbroker_test
