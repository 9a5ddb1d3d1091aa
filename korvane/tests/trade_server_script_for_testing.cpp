#include "trade_server_script_for_testing.h"

#include <stdlib.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <memory>

#include "korvane/ssl_context.h"
#include "markup/markup.h"
#include "temp_folder_for_testing.h"
#include "test_certificates_for_testing.h"

namespace korvane_test {

namespace {

using boost::asio::ip::tcp;
namespace ssl = boost::asio::ssl;

// The CA and the server's certificate and key, made once per process.
struct TestPki {
  TestPki() {
    Key ca_key = MakeKey();
    Certificate ca = MakeCertificate("Test Trade CA", ca_key.get(), nullptr, nullptr);
    Key server_key = MakeKey();
    Certificate server = MakeCertificate("localhost", server_key.get(), ca.get(), ca_key.get());
    ca_pem = Pem(ca.get());
    server_pem = Pem(server.get());
    server_key_pem = Pem(server_key.get());
    ca_file = folder.Native("trade-ca.pem");
    WriteTextFile(ca_file, ca_pem);
  }

  TempFolderForTesting folder;
  std::string ca_pem;
  std::string server_pem;
  std::string server_key_pem;
  std::string ca_file;
};

TestPki& Pki() {
  static TestPki pki;
  return pki;
}

bool ParseRequest(const std::string& xml, ReceivedRequest* request) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem("TASK") || !document.IntoElem() || !document.FindElem("MESSAGE")) {
    return false;
  }
  request->xml = xml;
  request->type = document.GetAttrib("Type");
  request->session = document.GetAttrib("Session");
  request->reference = document.GetAttrib("Reference");
  request->product = document.GetAttrib("Product");
  request->step.clear();
  request->attributes.clear();
  document.IntoElem();
  if (document.FindElem()) {
    request->step = document.GetTagName();
    for (int n = 0;; ++n) {
      const std::string name = document.GetAttribName(n);
      if (name.empty()) break;
      request->attributes.emplace_back(name, document.GetAttrib(name));
    }
  }
  return true;
}

}  // namespace

const std::string& TestCaFile() { return Pki().ca_file; }

void TrustTestCaForSessions() { setenv(korvane::net::SslContext::kTrustedCaFileVariable, TestCaFile().c_str(), 1); }

// ReceivedRequest --------------------------------------------------------------------

std::string ReceivedRequest::Get(const std::string& name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::string();
}

bool ReceivedRequest::Has(const std::string& name) const {
  for (const auto& attribute : attributes) {
    if (attribute.first == name) return true;
  }
  return false;
}

// TlsPeer ----------------------------------------------------------------------------

TlsPeer::TlsPeer(Stream stream) : stream_(std::move(stream)) {}

void TlsPeer::Start() { StartReading(); }

void TlsPeer::StartReading() {
  stream_.async_read_some(boost::asio::buffer(buffer_),
                          [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
                            {
                              std::lock_guard<std::mutex> hold(self->lock_);
                              if (error) {
                                self->closed_ = true;
                              } else {
                                std::vector<Packet> out;
                                self->codec_.DecodePackets(self->buffer_, static_cast<std::uint32_t>(bytes), &out);
                                self->packets_.insert(self->packets_.end(), out.begin(), out.end());
                              }
                            }
                            self->changed_.notify_all();
                            if (error == boost::asio::error::eof) {
                              // The client's close_notify: answer it, as a server does, then close.
                              self->stream_.async_shutdown([self](const boost::system::error_code&) {
                                boost::system::error_code ignored;
                                self->stream_.lowest_layer().close(ignored);
                              });
                              return;
                            }
                            if (error) {
                              boost::system::error_code ignored;
                              self->stream_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
                              self->stream_.lowest_layer().close(ignored);
                              return;
                            }
                            self->StartReading();
                          });
}

bool TlsPeer::Receive(ReceivedRequest* request) {
  for (;;) {
    Packet packet;
    {
      std::unique_lock<std::mutex> hold(lock_);
      if (!changed_.wait_for(hold, kTimeout, [&] { return !packets_.empty() || closed_; }) || packets_.empty()) {
        return false;
      }
      packet = packets_.front();
      packets_.pop_front();
    }
    if (ParseRequest(std::string(packet->data.get(), packet->size), request)) return true;
  }
}

bool TlsPeer::ReceiveSkippingHeartBeats(ReceivedRequest* request) {
  while (Receive(request)) {
    if (request->type != "HeartBeat") return true;
  }
  return false;
}

::testing::AssertionResult TlsPeer::Play(const std::vector<ScriptStep>& steps, std::vector<ReceivedRequest>* seen) {
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const ScriptStep& step = steps[index];
    ReceivedRequest request;
    if (!ReceiveSkippingHeartBeats(&request)) {
      return ::testing::AssertionFailure() << "step " << index << ": the client sent nothing, expected " << step.expect;
    }
    if (request.Name() != step.expect) {
      return ::testing::AssertionFailure()
             << "step " << index << ": expected " << step.expect << ", the client sent " << request.xml;
    }
    if (seen) seen->push_back(request);
    if (!step.reply.empty()) Send(step.reply);
  }
  return ::testing::AssertionSuccess();
}

void TlsPeer::Discard() {
  std::lock_guard<std::mutex> hold(lock_);
  packets_.clear();
}

void TlsPeer::Send(const std::string& xml, korvane_common::PacketOption option) { SendBytes(FrameBytes(option, xml)); }

void TlsPeer::SendBytes(std::string bytes) {
  auto shared = std::make_shared<std::string>(std::move(bytes));
  // One write at a time on a TLS stream: the caller waits for each on the I/O thread.
  auto written = std::make_shared<std::promise<void>>();
  std::future<void> done = written->get_future();
  boost::asio::post(stream_.get_executor(), [self = shared_from_this(), shared, written] {
    boost::asio::async_write(
        self->stream_, boost::asio::buffer(*shared),
        [shared, written](const boost::system::error_code&, std::size_t) { written->set_value(); });
  });
  done.wait_for(kTimeout);
}

void TlsPeer::Drop() {
  std::promise<void> dropped;
  boost::asio::post(stream_.get_executor(), [self = shared_from_this(), &dropped] {
    boost::system::error_code ignored;
    self->stream_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    self->stream_.lowest_layer().close(ignored);
    dropped.set_value();
  });
  dropped.get_future().wait();
}

bool TlsPeer::WaitForClose() {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, kTimeout, [&] { return closed_; });
}

bool TlsPeer::closed() {
  std::lock_guard<std::mutex> hold(lock_);
  return closed_;
}

// TradeServerForTesting --------------------------------------------------------------

TradeServerForTesting::TradeServerForTesting()
    : context_(ssl::context::tls_server),
      acceptor_(io_.context(), tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)) {
  const TestPki& pki = Pki();
  context_.use_certificate(boost::asio::buffer(pki.server_pem), ssl::context::pem);
  context_.use_private_key(boost::asio::buffer(pki.server_key_pem), ssl::context::pem);
  port_ = acceptor_.local_endpoint().port();
  io_.Run([this] { StartAccept(); });
}

TradeServerForTesting::~TradeServerForTesting() {
  io_.Run([this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    held_.clear();
    for (const auto& weak : peers_) {
      if (auto peer = weak.lock()) {
        peer->stream_.lowest_layer().close(ignored);
      }
    }
  });
}

void TradeServerForTesting::StartAccept() {
  acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
    if (error) return;
    if (holding_) {
      held_.push_back(std::move(socket));
      {
        std::lock_guard<std::mutex> hold(lock_);
        ++held_count_;
      }
      changed_.notify_all();
      StartAccept();
      return;
    }
    auto peer = std::make_shared<TlsPeer>(TlsPeer::Stream(std::move(socket), context_));
    peers_.push_back(peer);
    peer->stream_.async_handshake(ssl::stream_base::server, [this, peer](const boost::system::error_code& error) {
      if (error) return;
      peer->Start();
      {
        std::lock_guard<std::mutex> hold(lock_);
        accepted_.push_back(peer);
      }
      changed_.notify_all();
    });
    StartAccept();
  });
}

std::shared_ptr<TlsPeer> TradeServerForTesting::Accept() {
  std::unique_lock<std::mutex> hold(lock_);
  if (!changed_.wait_for(hold, kTimeout, [&] { return !accepted_.empty(); })) return nullptr;
  std::shared_ptr<TlsPeer> peer = accepted_.front();
  accepted_.pop_front();
  return peer;
}

void TradeServerForTesting::HoldHandshakes() {
  io_.Run([this] { holding_ = true; });
}

bool TradeServerForTesting::WaitForHeldConnections(std::size_t count) {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, kTimeout, [&] { return held_count_ >= count; });
}

void TradeServerForTesting::StopListening() {
  io_.Run([this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
  });
}

// Replies ----------------------------------------------------------------------------

std::string LogonReqReply(const std::string& session_code) {
  return "<TASKREPLY><MESSAGE Type=\"LogonReqReply\" Session=\"" + session_code + "\"/></TASKREPLY>";
}

std::string ApiReply(const std::string& element) {
  return "<TASKREPLY><MESSAGE Type=\"APIReqReply\">" + element + "</MESSAGE></TASKREPLY>";
}

std::string Answer(const std::string& api, const std::string& attributes, const std::string& body) {
  const std::string start = "<ANSWER API=\"" + api + "\" " + attributes;
  return body.empty() ? start + "/>" : start + ">" + body + "</ANSWER>";
}

std::string ErrorElement(const std::string& api, const std::string& error_number) {
  return "<ERROR API=\"" + api + "\" ErrNo=\"" + error_number + "\"/>";
}

std::string HeartBeatReply(const std::string& element) {
  return "<TASKREPLY><MESSAGE Type=\"HeartBeatReply\">" + element + "</MESSAGE></TASKREPLY>";
}

// RecordingAuthenticationDelegate ----------------------------------------------------

bool RecordingAuthenticationDelegate::WaitFor(Kind kind, Event* event) {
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

bool RecordingAuthenticationDelegate::WaitForLogon(int code, Event* event) {
  std::unique_lock<std::mutex> hold(lock_);
  std::size_t index = 0;
  auto found = [&] {
    for (index = 0; index < events_.size(); ++index) {
      if (events_[index].kind == Kind::kLogon && !taken_[index] && events_[index].code == code) {
        return true;
      }
    }
    return false;
  };
  if (!changed_.wait_for(hold, kTimeout, found)) return false;
  for (std::size_t before = 0; before <= index; ++before) {
    if (events_[before].kind == Kind::kLogon) taken_[before] = true;
  }
  if (event) *event = events_[index];
  return true;
}

int RecordingAuthenticationDelegate::Count(Kind kind) const {
  std::lock_guard<std::mutex> hold(lock_);
  int count = 0;
  for (const Event& event : events_) count += event.kind == kind;
  return count;
}

std::vector<RecordingAuthenticationDelegate::Event> RecordingAuthenticationDelegate::Events() const {
  std::lock_guard<std::mutex> hold(lock_);
  return events_;
}

void RecordingAuthenticationDelegate::HandleLogon(korvane::net::Error code, const std::string& session_code,
                                                  const std::string& xml) {
  Record({Kind::kLogon, code, session_code, xml, 0});
}

void RecordingAuthenticationDelegate::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  Record({Kind::kReadStream, 0, std::string(), std::string(data, length), option});
}

void RecordingAuthenticationDelegate::HandleReadXml(const std::string& xml) {
  Record({Kind::kReadXml, 0, std::string(), xml, 0});
}

void RecordingAuthenticationDelegate::HandleError(korvane::net::Error code) {
  Record({Kind::kError, code, std::string(), std::string(), 0});
}

void RecordingAuthenticationDelegate::HandleDisconnect(korvane::net::Error code) {
  Record({Kind::kDisconnect, code, std::string(), std::string(), 0});
}

void RecordingAuthenticationDelegate::HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  std::string text;
  for (int reference : references) text += (text.empty() ? "" : ",") + std::to_string(reference);
  Record({Kind::kUnanswered, code, std::string(), text, 0});
}

void RecordingAuthenticationDelegate::Record(Event event) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    events_.push_back(event);
    taken_.push_back(false);
  }
  changed_.notify_all();
  if (on_event) on_event(event);
}

}  // namespace korvane_test
