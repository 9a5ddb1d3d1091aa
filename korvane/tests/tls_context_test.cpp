// TLS handshakes of the session's context against a loopback server whose certificate a
// throw-away CA, made in the test, has signed for "localhost" and 127.0.0.1.
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/system/system_error.hpp>
#include <memory>
#include <string>

#include "korvane/ssl_context.h"
#include "temp_folder_for_testing.h"
#include "test_certificates_for_testing.h"

namespace korvane_test {
namespace {

namespace ssl = boost::asio::ssl;
using boost::asio::ip::tcp;

int RememberServerName(SSL* ssl, int*, void* seen) {
  const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
  static_cast<std::string*>(seen)->assign(name ? name : "");
  return SSL_TLSEXT_ERR_OK;
}

class TlsContextTest : public ::testing::Test {
 protected:
  TlsContextTest()
      : ca_key_(MakeKey()),
        ca_(MakeCertificate("Test Broker CA", ca_key_.get(), nullptr, nullptr)),
        other_ca_key_(MakeKey()),
        other_ca_(MakeCertificate("Another CA", other_ca_key_.get(), nullptr, nullptr)),
        server_key_(MakeKey()),
        server_certificate_(MakeCertificate("localhost", server_key_.get(), ca_.get(), ca_key_.get())) {
    ca_file_ = folder_.Native("ca.pem");
    WriteTextFile(ca_file_, Pem(ca_.get()));
    other_ca_file_ = folder_.Native("other-ca.pem");
    WriteTextFile(other_ca_file_, Pem(other_ca_.get()));
  }

  struct Outcome {
    boost::system::error_code client;
    // The name the client sent (SNI); empty when it sent none.
    std::string server_name;
  };

  // One handshake of a client using `context`, bound to `host`, with the test server.
  Outcome Handshake(korvane::net::SslContext& context, const std::string& host) {
    boost::asio::io_context io;
    ssl::context server_context(ssl::context::tls_server);
    const std::string certificate = Pem(server_certificate_.get());
    const std::string key = Pem(server_key_.get());
    server_context.use_certificate(boost::asio::buffer(certificate), ssl::context::pem);
    server_context.use_private_key(boost::asio::buffer(key), ssl::context::pem);
    Outcome outcome;
    SSL_CTX_set_tlsext_servername_callback(server_context.native_handle(), RememberServerName);
    SSL_CTX_set_tlsext_servername_arg(server_context.native_handle(), &outcome.server_name);

    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    ssl::stream<tcp::socket> server(io, server_context);
    ssl::stream<tcp::socket> client(io, context.context());
    EXPECT_TRUE(korvane::net::BindSslToServer(client.native_handle(), host));

    acceptor.async_accept(server.next_layer(), [&](const boost::system::error_code& error) {
      if (!error) server.async_handshake(ssl::stream_base::server, [](auto&&) {});
    });
    bool done = false;
    client.next_layer().async_connect(acceptor.local_endpoint(), [&](const boost::system::error_code& error) {
      if (error) {
        outcome.client = error;
        done = true;
        return;
      }
      client.async_handshake(ssl::stream_base::client, [&](const boost::system::error_code& error) {
        outcome.client = error;
        done = true;
      });
    });
    while (!done && io.run_one_for(std::chrono::seconds(5)) > 0) {
    }
    EXPECT_TRUE(done) << "the handshake did not end";
    return outcome;
  }

  TempFolderForTesting folder_;
  Key ca_key_;
  Certificate ca_;
  Key other_ca_key_;
  Certificate other_ca_;
  Key server_key_;
  Certificate server_certificate_;
  std::string ca_file_;
  std::string other_ca_file_;
};

TEST_F(TlsContextTest, HandshakesOnlyWithATrustedCertificateForTheBoundHost) {
  enum class Trust { kTestCa, kOtherCa, kSystemRootsOnly };
  const struct {
    const char* name;
    Trust trust;
    const char* host;
    bool succeeds;
    const char* server_name;
  } cases[] = {
      {"trusted CA, name", Trust::kTestCa, "localhost", true, "localhost"},
      {"trusted CA, address", Trust::kTestCa, "127.0.0.1", true, ""},
      {"another CA", Trust::kOtherCa, "localhost", false, "localhost"},
      {"system roots only", Trust::kSystemRootsOnly, "localhost", false, "localhost"},
      {"wrong name", Trust::kTestCa, "broker.example", false, "broker.example"},
      {"wrong address", Trust::kTestCa, "127.0.0.2", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ca_file = c.trust == Trust::kTestCa    ? ca_file_
                                : c.trust == Trust::kOtherCa ? other_ca_file_
                                                             : std::string();
    korvane::net::SslContext context(ca_file);
    const Outcome outcome = Handshake(context, c.host);
    EXPECT_EQ(c.succeeds, !outcome.client) << outcome.client.message();
    EXPECT_EQ(c.server_name, outcome.server_name);
  }
}

TEST_F(TlsContextTest, TheCaFileSettingIsTrusted) {
  setenv(korvane::net::SslContext::kTrustedCaFileVariable, ca_file_.c_str(), 1);
  korvane::net::SslContext context;
  unsetenv(korvane::net::SslContext::kTrustedCaFileVariable);
  EXPECT_FALSE(Handshake(context, "localhost").client);
}

TEST_F(TlsContextTest, RequiresTls12VerifiesThePeerAndNeverCompresses) {
  korvane::net::SslContext context(std::string{});
  SSL_CTX* native = context.context().native_handle();
  EXPECT_EQ(TLS1_2_VERSION, SSL_CTX_get_min_proto_version(native));
  EXPECT_NE(0u, SSL_CTX_get_options(native) & SSL_OP_NO_COMPRESSION);
  EXPECT_EQ(SSL_VERIFY_PEER, SSL_CTX_get_verify_mode(native) & SSL_VERIFY_PEER);

  boost::asio::io_context io;
  ssl::stream<tcp::socket> stream(io, context.context());
  EXPECT_FALSE(korvane::net::BindSslToServer(stream.native_handle(), ""));
  EXPECT_FALSE(korvane::net::BindSslToServer(nullptr, "localhost"));
}

TEST_F(TlsContextTest, EveryContextHoldsTheSystemsDefaultRootsAndItsOwnCaOnly) {
  // What OpenSSL's own default paths load into a store of their own.
  X509_STORE* reference = X509_STORE_new();
  ASSERT_TRUE(reference);
  ASSERT_EQ(1, X509_STORE_set_default_paths(reference));
  const int system_roots = sk_X509_OBJECT_num(X509_STORE_get0_objects(reference));
  X509_STORE_free(reference);

  const auto held = [](korvane::net::SslContext& context) {
    return sk_X509_OBJECT_num(X509_STORE_get0_objects(SSL_CTX_get_cert_store(context.context().native_handle())));
  };
  korvane::net::SslContext first(std::string{});
  korvane::net::SslContext with_ca(ca_file_);
  korvane::net::SslContext again(std::string{});
  EXPECT_EQ(system_roots, held(first));
  EXPECT_EQ(system_roots + 1, held(with_ca));
  EXPECT_EQ(system_roots, held(again));
}

TEST_F(TlsContextTest, AnUnreadableCaFileFailsTheConstruction) {
  try {
    korvane::net::SslContext context(folder_.Native("missing.pem"));
    FAIL() << "constructed without its CA file";
  } catch (const boost::system::system_error& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("load_verify_file"));
  }
}

}  // namespace
}  // namespace korvane_test
