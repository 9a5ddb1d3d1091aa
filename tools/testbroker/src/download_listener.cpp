#include "testbroker/download_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <istream>
#include <stdexcept>
#include <vector>

#include "base/logging.h"
#include "testbroker/seed_data.h"
#include "testbroker/symbol_file.h"
#include "testbroker/upgrade_catalogue.h"

namespace testbroker {
namespace {

using boost::asio::ip::tcp;
namespace ssl = boost::asio::ssl;
using TlsStream = ssl::stream<tcp::socket>;

constexpr std::size_t kMaxRequestHead = 16 * 1024;

// What is served: the package, its manifest and signature (empty when unsigned).
struct ClientPackage {
  std::string package;
  std::string program;
  std::string manifest;
  std::string signature;
};

ClientPackage MakeClientPackage(const BrokerOptions& options) {
  ClientPackage made;
  made.program = UpgradeFileContent(options.random_seed, kClientProgramEntry, 150000);
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"PackageInfo.txt", "Torvi " + std::string(kUpgradeVersion) + "\n"},
      {"Bin/torviapi.dll", UpgradeFileContent(options.random_seed, "Bin/torviapi.dll", 20000)},
      {kClientProgramEntry, made.program},
  };
  std::vector<std::pair<std::string, std::string>> served = entries;
  if (options.download_fault == DownloadFault::kNoProgram) served.pop_back();
  if (options.download_fault == DownloadFault::kProgramDiffers) served.back().second[100] ^= 0x5A;
  made.package = BuildZip(served, {kClientProgramEntry});
  if (!options.upgrade_signing_key.empty()) {
    std::string program_name = kClientProgramEntry;
    for (char& c : program_name) c = c == '/' ? '\\' : c;
    made.manifest = UpgradeManifestText({{"torvi-client-setup-free.zip", kUpgradeVersion, made.package},
                                         {program_name, kUpgradeVersion, made.program}});
    made.signature = SignUpgradeText(options.upgrade_signing_key, made.manifest);
    if (options.download_fault == DownloadFault::kBadSignature) made.signature[0] ^= 0x01;
  }
  if (options.download_fault == DownloadFault::kPackageDiffers) made.package[made.package.size() / 2] ^= 0x5A;
  return made;
}

std::string HttpAnswer(int status, const std::string& body, std::size_t length) {
  const char* reason = status == 200 ? "OK" : "Not Found";
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: application/octet-stream\r\n" +
         "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

class DownloadListener::Impl : public std::enable_shared_from_this<DownloadListener::Impl> {
 public:
  Impl(boost::asio::io_context& io, const BrokerOptions& options)
      : options_(options), tls_(ssl::context::tls_server), acceptor_(io), served_(MakeClientPackage(options)) {
    tls_.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::no_compression);
    const std::string chain =
        options.download_certificate_file.empty() ? options.certificate_file : options.download_certificate_file;
    const std::string key = options.download_key_file.empty() ? options.key_file : options.download_key_file;
    try {
      tls_.use_certificate_chain_file(chain);
      tls_.use_private_key_file(key, ssl::context::pem);
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error("cannot use the download certificate " + chain + " and key " + key + ": " +
                               error.what());
    }
    boost::system::error_code error;
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), options.download_port);
    acceptor_.open(endpoint.protocol(), error);
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(boost::asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error("cannot listen on the download port " + std::to_string(options.download_port) + ": " +
                               error.message());
    }
    port_ = acceptor_.local_endpoint().port();
  }

  std::uint16_t port() const { return port_; }

  void Accept() {
    acceptor_.async_accept([self = shared_from_this()](const boost::system::error_code& error, tcp::socket socket) {
      if (error || self->closed_) return;
      auto stream = std::make_shared<TlsStream>(std::move(socket), self->tls_);
      self->streams_.push_back(stream);
      std::erase_if(self->streams_, [](const std::weak_ptr<TlsStream>& weak) { return weak.expired(); });
      stream->async_handshake(ssl::stream_base::server, [self, stream](const boost::system::error_code& failed) {
        if (failed) {
          LOG(WARNING) << "download: TLS handshake failed: " << failed.message();
          return;
        }
        self->ReadRequest(stream);
      });
      self->Accept();
    });
  }

  void Close() {
    closed_ = true;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    for (const auto& weak : streams_) {
      if (auto stream = weak.lock()) stream->lowest_layer().close(ignored);
    }
    streams_.clear();
  }

 private:
  void ReadRequest(const std::shared_ptr<TlsStream>& stream) {
    auto buffer = std::make_shared<boost::asio::streambuf>(kMaxRequestHead);
    boost::asio::async_read_until(
        *stream, *buffer, "\r\n\r\n",
        [self = shared_from_this(), stream, buffer](const boost::system::error_code& error, std::size_t) {
          if (error) return;
          std::istream head(buffer.get());
          std::string method, path;
          head >> method >> path;
          self->Answer(stream, method, path);
        });
  }

  void Answer(const std::shared_ptr<TlsStream>& stream, const std::string& method, const std::string& path) {
    const std::string* body = nullptr;
    if (method == "GET" && path == kClientPackagePath && options_.download_fault != DownloadFault::kMissingFile) {
      body = &served_.package;
    } else if (method == "GET" && !served_.manifest.empty() && path == kClientManifestPath) {
      body = &served_.manifest;
    } else if (method == "GET" && !served_.manifest.empty() && path == kClientSignaturePath) {
      body = &served_.signature;
    }
    LOG(INFO) << "download: " << method << " " << path << (body ? " served" : " not found");
    auto text = std::make_shared<std::string>(body ? testbroker::HttpAnswer(200, *body, body->size())
                                                   : testbroker::HttpAnswer(404, "", 0));
    const bool cut = body == &served_.package && options_.download_fault == DownloadFault::kCutDownload;
    // A cut answer promises the whole package and sends half of it.
    if (cut) text->resize(text->size() - body->size() / 2);
    boost::asio::async_write(*stream, boost::asio::buffer(*text),
                             [stream, text, cut](const boost::system::error_code& error, std::size_t) {
                               boost::system::error_code ignored;
                               if (error || cut) {
                                 stream->lowest_layer().close(ignored);
                                 return;
                               }
                               stream->async_shutdown([stream](const boost::system::error_code&) {
                                 boost::system::error_code ignored_too;
                                 stream->lowest_layer().close(ignored_too);
                               });
                             });
  }

  const BrokerOptions options_;
  ssl::context tls_;
  tcp::acceptor acceptor_;
  const ClientPackage served_;
  std::uint16_t port_ = 0;
  bool closed_ = false;
  std::vector<std::weak_ptr<TlsStream>> streams_;
};

DownloadListener::DownloadListener(boost::asio::io_context& io, const BrokerOptions& options)
    : impl_(std::make_shared<Impl>(io, options)) {}

DownloadListener::~DownloadListener() = default;

std::uint16_t DownloadListener::port() const { return impl_->port(); }
void DownloadListener::Accept() { impl_->Accept(); }
void DownloadListener::Close() { impl_->Close(); }

}  // namespace testbroker
