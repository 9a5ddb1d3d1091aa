#include "korvane/ssl_context.h"

#include <openssl/err.h>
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

// The certificates and revocation lists of the system's default root file, read once for
// the process: parsing the whole bundle is most of what making a context costs, and every
// session makes one. Nothing is added to it after it is read, so contexts copy from it on
// any thread.
X509_STORE* DefaultFileRoots() {
  static X509_STORE* const roots = [] {
    X509_STORE* store = X509_STORE_new();
    X509_LOOKUP* file = store ? X509_STORE_add_lookup(store, X509_LOOKUP_file()) : nullptr;
    if (!file) {
      X509_STORE_free(store);
      return static_cast<X509_STORE*>(nullptr);
    }
    // As the default paths are loaded: a missing or unreadable default file leaves no roots
    // of its own, and no error.
    X509_LOOKUP_load_file(file, nullptr, X509_FILETYPE_DEFAULT);
    ERR_clear_error();
    return store;
  }();
  return roots;
}

// What SSL_CTX_set_default_verify_paths gives a context: the roots of the default file
// (from DefaultFileRoots), and the default folder and store, which are looked up only
// when a handshake asks for a certificate they may hold.
bool UseDefaultVerifyPaths(SSL_CTX* context) {
  X509_STORE* roots = DefaultFileRoots();
  X509_STORE* store = SSL_CTX_get_cert_store(context);
  if (!roots || !store) return false;
  STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(roots);
  for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
    X509_OBJECT* object = sk_X509_OBJECT_value(objects, i);
    if (X509* certificate = X509_OBJECT_get0_X509(object)) {
      if (X509_STORE_add_cert(store, certificate) != 1) return false;
    } else if (X509_CRL* crl = X509_OBJECT_get0_X509_CRL(object)) {
      if (X509_STORE_add_crl(store, crl) != 1) return false;
    }
  }
  X509_LOOKUP* folder = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir());
  X509_LOOKUP* default_store = X509_STORE_add_lookup(store, X509_LOOKUP_store());
  if (!folder || !default_store) return false;
  X509_LOOKUP_add_dir(folder, nullptr, X509_FILETYPE_DEFAULT);
  X509_LOOKUP_add_store(default_store, nullptr);
  ERR_clear_error();
  return true;
}

bool IsIpAddress(const std::string& host) {
  boost::system::error_code error;
  boost::asio::ip::make_address(host, error);
  return !error;
}

}  // namespace

SslContext::SslContext() : SslContext(CaFileSetting()) {}

SslContext::SslContext(const std::string& extra_ca_file) : context_(std::make_unique<ssl::context>(ssl::context::tls)) {
  context_->set_options(ssl::context::no_compression);
  if (SSL_CTX_set_min_proto_version(context_->native_handle(), TLS1_2_VERSION) != 1) {
    throw boost::system::system_error(
        boost::system::error_code(static_cast<int>(::ERR_get_error()), boost::asio::error::get_ssl_category()),
        "set_min_proto_version");
  }
  if (!UseDefaultVerifyPaths(context_->native_handle())) {
    throw boost::system::system_error(
        boost::system::error_code(static_cast<int>(::ERR_get_error()), boost::asio::error::get_ssl_category()),
        "set_default_verify_paths");
  }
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
