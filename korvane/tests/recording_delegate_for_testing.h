// A TcpClientSession::Delegate that records every call, for tests to wait on.

#ifndef KORVANE_TESTS_RECORDING_DELEGATE_FOR_TESTING_H_
#define KORVANE_TESTS_RECORDING_DELEGATE_FOR_TESTING_H_

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvane/tcp_client_session.h"
#include "loopback_server_for_testing.h"

namespace korvane_test {

class RecordingDelegate : public korvane::net::TcpClientSession::Delegate {
 public:
  enum class Kind { kConnect, kReadXml, kReadStream, kError, kDisconnect, kUnanswered };
  struct Event {
    Kind kind;
    // The XML, the stream's bytes, or the unanswered references joined by ",".
    std::string text;
    korvane_common::PacketOption option = korvane_common::PACKET_OPTION_UNCOMPRESSED;
    korvane::net::Error code = korvane::net::OK;
  };

  // How the delegate answers the session's two questions: the data-feed and K-line
  // delegates verify and keep the options; the report delegate does not verify and reads
  // option 2 as 9.
  enum class Role { kDataFeed, kReport };

  explicit RecordingDelegate(Role role) : role_(role) {}
  // Tests derive their own recorders from this one.
  virtual ~RecordingDelegate() = default;

  // Makes HandleConnect throw, as a faulty delegate might.
  void ThrowOnConnect() { throw_on_connect_ = true; }

  // Waits for the next call of `kind` not yet taken, and takes it; false when none comes.
  bool WaitFor(Kind kind, Event* event = nullptr) {
    std::unique_lock<std::mutex> hold(lock_);
    std::size_t index = 0;
    auto found = [&] {
      for (index = 0; index < events_.size(); ++index) {
        if (events_[index].kind == kind && !taken_[index]) return true;
      }
      return false;
    };
    if (!changed_.wait_for(hold, kTimeout, found)) return false;
    taken_[index] = true;
    if (event) *event = events_[index];
    return true;
  }

  int Count(Kind kind) const {
    std::lock_guard<std::mutex> hold(lock_);
    int count = 0;
    for (const Event& event : events_) count += event.kind == kind;
    return count;
  }

  std::vector<Event> Events() const {
    std::lock_guard<std::mutex> hold(lock_);
    return events_;
  }

  // TcpClientSession::Delegate:
  void HandleConnect() override {
    Record({Kind::kConnect, std::string()});
    if (throw_on_connect_) throw std::runtime_error("delegate failed");
  }
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string& xml) override { Record({Kind::kReadXml, xml}); }
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override {
    Record({Kind::kReadStream, std::string(data, length), option});
  }
  void HandleError(korvane::net::Error code) override {
    Record({Kind::kError, std::string(), korvane_common::PACKET_OPTION_UNCOMPRESSED, code});
  }
  void HandleDisconnect() override { Record({Kind::kDisconnect, std::string()}); }
  bool HackMessageOption(korvane_common::PacketOption option, korvane_common::PacketOption* effective) const override {
    if (role_ != Role::kReport) return false;
    *effective = option == korvane_common::PACKET_OPTION_REPORT_REPLY ? korvane_common::PACKET_OPTION_XML : option;
    return true;
  }
  bool EnableSessionVerify() const override { return role_ == Role::kDataFeed; }
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override {
    std::string text;
    for (int reference : references) text += (text.empty() ? "" : ",") + std::to_string(reference);
    Record({Kind::kUnanswered, text, korvane_common::PACKET_OPTION_UNCOMPRESSED, code});
  }
  // A stream "answer <n>" answers request n.
  int ReferenceOfStream(const char* data, unsigned int length, korvane_common::PacketOption) const override {
    const std::string text(data, length);
    return text.rfind("answer ", 0) == 0 ? std::atoi(text.c_str() + 7) : 0;
  }

 private:
  void Record(Event event) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      events_.push_back(std::move(event));
      taken_.push_back(false);
    }
    changed_.notify_all();
  }

  const Role role_;
  bool throw_on_connect_ = false;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Event> events_;
  std::vector<bool> taken_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_RECORDING_DELEGATE_FOR_TESTING_H_
