#include "korvane/ssl_context.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/system_error.hpp>
#include <cstdlib>

namespace korvane {
namespace net {

namespace {

namespace ssl = boost::asio::ssl;

std::string CaFileSetting() {
  const char* value = std::getenv(SslContext::kTrustedCaFileVariable);
  return value ? std::string(value) : std::string();
}

bool IsIpAddress(const std::string& host) {
  boost::system::error_code error;
  boost::asio::ip::make_address(host, error);
  return !error;
}

}  // namespace

SslContext::SslContext() : SslContext(CaFileSetting()) {}

SslContext::SslContext(const std::string& extra_ca_file)
    : context_(std::make_unique<ssl::context>(ssl::context::tls)) {
  context_->set_options(ssl::context::no_compression);
  if (SSL_CTX_set_min_proto_version(context_->native_handle(), TLS1_2_VERSION) != 1) {
    throw boost::system::system_error(
        boost::system::error_code(static_cast<int>(::ERR_get_error()),
                                  boost::asio::error::get_ssl_category()),
        "set_min_proto_version");
  }
  context_->set_default_verify_paths();
  if (!extra_ca_file.empty()) context_->load_verify_file(extra_ca_file);
  context_->set_verify_mode(ssl::verify_peer);
}

SslContext::~SslContext() = default;

ssl::context& SslContext::context() { return *context_; }

bool BindSslToServer(SSL* ssl, const std::string& host) {
  if (!ssl || host.empty()) return false;
  if (IsIpAddress(host)) {
    // Servers are not named by address in SNI (RFC 6066), so an address is only checked.
    return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  }
  SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

}  // namespace net
}  // namespace korvane
