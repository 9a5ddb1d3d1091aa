// A client of the upgrade server on the updater's two kits: the asynchronous socket carries
// the compressor's frames. Requests are numbered from 1 as the updater numbers them; every
// reply packet, and what the socket reports, is recorded for the test to wait on.

#ifndef TOOLS_TESTBROKER_TESTS_UPGRADE_CLIENT_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_UPGRADE_CLIENT_FOR_TESTING_H_

#include <deque>
#include <string>
#include <vector>

#include "compress/mini_compressor.h"
#include "net/async_client_socket.h"
#include "testsupport/event_log_for_testing.h"

namespace testbroker_test {

using testsupport::EventLog;

// A reply packet: its type, record count and body (after the 16-byte header).
struct UpgradeEvent {
  enum Kind { kConnect, kConnectError, kClose, kPacket, kBadFrame };
  Kind kind = kConnect;
  int type = 0;
  int count = 0;
  std::string body;
};

// A file or package record of a list: name, version and size.
struct UpgradeRecord {
  std::string name;
  std::string version;
  int size = 0;
};

// A data chunk: its header fields and data.
struct UpgradeChunk {
  std::string name;
  int size = 0;
  int end = 0;
  std::string data;
};

class UpgradeClient : public CAsyncClientSocket, private CMiniCompressor {
 public:
  // Connects to 127.0.0.1:`port`, framing its requests with `variant`.
  UpgradeClient(const std::string& port, int variant = VARIANT_LZO1X_1);
  ~UpgradeClient() override;

  EventLog<UpgradeEvent>& events() { return events_; }
  bool WaitFor(UpgradeEvent::Kind kind, UpgradeEvent* event = nullptr, std::size_t* from = nullptr);
  // The next reply packet from `*from` on.
  bool NextPacket(UpgradeEvent* event, std::size_t* from);

  // One request of `type` with `body`.
  bool Request(int type, const std::string& body);
  // Bytes as they stand.
  bool SendRaw(const std::string& bytes);

  // The bodies the requests take.
  static std::string VersionBody(const std::string& version);
  static std::string FileBody(const std::string& name, const std::string& version);
  static std::string PackageBody(const UpgradeRecord& record, int held);

  static std::vector<UpgradeRecord> Records(const UpgradeEvent& list);
  static UpgradeChunk Chunk(const UpgradeEvent& data);

 protected:
  void OnConnectError(int error) override;
  void OnConnect() override;
  void OnClose(int error) override;
  void OnReceive(const char* data, unsigned int length) override;
  void OnSend(const char* buffer, unsigned int length, int tag, int error) override;

 private:
  void OnDecompressPacket(const char* data, unsigned int length) override;

  const int variant_;
  int next_request_ = 1;
  EventLog<UpgradeEvent> events_;
  std::deque<std::string> raw_;
};

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_UPGRADE_CLIENT_FOR_TESTING_H_
