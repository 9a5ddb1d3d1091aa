// The sessions' thread promises, checked in debug builds: each broken one fails a debug
// check. The check handler ends the child process with its own code as soon as a check
// fails, so that what a broken promise would do next (wait for itself) never happens.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/logging.h"
#include "callback_consumer_for_testing.h"
#include "korvane/session_configuration.h"
#include "korvane/session_io.h"
#include "korvane/tcp_client_session.h"
#include "test_main/broken_checks.h"

namespace korvane_test {
namespace {

using korvane::net::PolledDecodeThread;
using korvane::net::SessionConfiguration;
using korvane::net::SessionIoThread;
using korvane::net::SignalledDecodeThread;
using korvane::net::TcpClientSession;

// Calls `on_error` from HandleError, on the session's I/O thread.
class ErrorDelegate : public TcpClientSession::Delegate {
 public:
  explicit ErrorDelegate(std::function<void()> on_error) : on_error_(std::move(on_error)) {}
  void HandleConnect() override {}
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string&) override {}
  void HandleReadStream(const char*, unsigned int, korvane_common::PacketOption) override {}
  void HandleError(korvane::net::Error) override { on_error_(); }
  void HandleDisconnect() override {}
  bool HackMessageOption(korvane_common::PacketOption, korvane_common::PacketOption*) const override { return false; }
  bool EnableSessionVerify() const override { return false; }

 private:
  std::function<void()> on_error_;
};

// A decode thread whose consumer stops it, from the decode thread, at the first chunk.
template <class DecodeThread>
void StopFromItsOwnConsumer() {
  DecodeThread* decode_pointer = nullptr;
  CallbackConsumer consumer([&] { decode_pointer->Stop(); });
  DecodeThread decode(&consumer);
  decode_pointer = &decode;
  decode.Start();
  decode.HandOver("x", 1);
  std::this_thread::sleep_for(std::chrono::seconds(5));
}

// A session whose connection fails at once (nothing listens on port 0) and whose delegate
// then calls `inside` with the session, from inside its HandleError.
void RunInsideDelegateCall(const std::function<void(TcpClientSession*)>& inside) {
  SessionConfiguration configuration;
  TcpClientSession* session_pointer = nullptr;
  ErrorDelegate delegate([&] { inside(session_pointer); });
  auto session = std::make_unique<TcpClientSession>(&configuration, &delegate, korvane_common::PACKET_OPTION_XML);
  session_pointer = session.get();
  session->Bind("127.0.0.1", "0");
  session->Connect("code");
  // The child ends inside the delegate call; this only bounds a session that never fails.
  for (int i = 0; i < 500; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(SessionThreadsDeathTest, EachBrokenThreadPromiseFailsACheck) {
  const std::vector<test_main::BrokenPromise> cases = {
      {"I/O thread joined from itself",
       [] {
         SessionIoThread io(nullptr);
         io.Start();
         io.Post([&io] { io.Join(); });
         io.Join();
       },
       "!RunsOnCurrentThread\\(\\)"},
      {"I/O thread started twice",
       [] {
         SessionIoThread io(nullptr);
         io.Start();
         io.Start();
       },
       "an I/O thread is started once"},
      {"TCP decode thread stopped from its own consumer", StopFromItsOwnConsumer<PolledDecodeThread>,
       "!RunsOnCurrentThread\\(\\)"},
      {"trade decode thread stopped from its own consumer", StopFromItsOwnConsumer<SignalledDecodeThread>,
       "!RunsOnCurrentThread\\(\\)"},
      {"more bytes handed over than a chunk holds",
       [] {
         CallbackConsumer consumer([] {});
         PolledDecodeThread decode(&consumer);
         static char bytes[korvane::net::ReceiveMsg::kCapacity + 1];
         decode.HandOver(bytes, sizeof(bytes));
       },
       "count <= ReceiveMsg::kCapacity"},
      {"TCP session disconnected from inside its delegate's call",
       [] { RunInsideDelegateCall([](TcpClientSession* session) { session->Disconnect(); }); },
       "!io_.RunsOnCurrentThread\\(\\)"},
      {"TCP session sent to from inside its delegate's call",
       [] {
         RunInsideDelegateCall(
             [](TcpClientSession* session) { session->SendXml("<TASK><MESSAGE Type=\"X\"/></TASK>"); });
       },
       "!io_.RunsOnCurrentThread\\(\\)"},
  };
  test_main::ExpectEachBrokenPromiseFailsItsCheck(cases);
}

}  // namespace
}  // namespace korvane_test
