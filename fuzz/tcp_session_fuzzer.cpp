// The data-feed, K-line and report sessions' receive path, as the server's bytes reach it:
// the first byte of the input puts the session into a state of its connection attempt and
// chooses its delegate's answers (the data feed's and K-line's: no option hack, session
// verify; or the report's: option 2 read as 9, no verify), the rest is cut into reads
// (fuzz::Chunks) that go through ConsumeChunk, the frame decoder, DispatchPacket with the
// option hack, ProcessXml, the session-verify and the heartbeat replies. The delegate checks
// that nothing passes before the server has accepted the session code.
#include <atomic>
#include <string>

#include "fuzz_support.h"
#include "korvane/session_configuration.h"
#include "markup/markup.h"
#include "session_timings_for_fuzzing.h"
#include "tcp_client_session_for_testing.h"

namespace {

using korvane::net::Error;
using korvane::net::TcpClientSession;
using korvane::net::TcpClientSessionForTesting;
using korvane_common::PacketOption;
using State = TcpClientSessionForTesting::State;

constexpr State kStates[] = {State::STATE_CONNECTING, State::STATE_CONNECTED, State::STATE_DISCONNECTED,
                             State::STATE_CLOSE_PENDING};

class CheckingDelegate : public TcpClientSession::Delegate {
 public:
  explicit CheckingDelegate(bool report) : report_(report) {}

  void HandleConnect() override { connected_.store(true); }
  void HandleSend(unsigned int) override { FUZZ_CHECK(!"HandleSend is never called"); }
  void HandleReadXml(const std::string& xml) override {
    FUZZ_CHECK(Passes());
    CMarkup document;
    FUZZ_CHECK(document.SetDoc(xml));
  }
  void HandleReadStream(const char* data, unsigned int length, PacketOption option) override {
    FUZZ_CHECK(Passes());
    FUZZ_CHECK(data != nullptr || length == 0);
    // The report's replies are read as XML; the frame's own option reaches the delegate.
    FUZZ_CHECK(!(report_ && option == korvane_common::PACKET_OPTION_REPORT_REPLY));
  }
  void HandleError(Error code) override { FUZZ_CHECK(code == korvane::net::ERR_CONNECTION_FAILED); }
  void HandleDisconnect() override { FUZZ_CHECK(!report_); }
  bool HackMessageOption(PacketOption option, PacketOption* effective) const override {
    if (!report_) return false;
    *effective = option == korvane_common::PACKET_OPTION_REPORT_REPLY ? korvane_common::PACKET_OPTION_XML : option;
    return true;
  }
  bool EnableSessionVerify() const override { return !report_; }

 private:
  // Traffic reaches the delegate only once the server has accepted the session code, when
  // the session verifies it.
  bool Passes() const { return report_ || connected_.load(); }

  const bool report_;
  std::atomic<bool> connected_{false};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  static const bool set_up = (fuzz::UseSessionTimingsThatNeverFire(), true);
  (void)set_up;
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const bool report = (choice & 0x04) != 0;

  korvane::net::SessionConfiguration configuration;
  configuration.SetLogonType(korvane::net::SessionConfiguration::LOGON_TYPE_CLIENT);
  CheckingDelegate delegate(report);
  TcpClientSessionForTesting session(&configuration, &delegate,
                                     report ? korvane_common::PACKET_OPTION_REPORT : korvane_common::PACKET_OPTION_XML);
  session.Enter(kStates[choice & 3]);

  fuzz::Chunks chunks(data + 1, size - 1);
  std::string_view chunk;
  while (chunks.Next(chunk)) session.Receive(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
  return 0;
}
