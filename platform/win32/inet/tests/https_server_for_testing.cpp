#include "https_server_for_testing.h"

#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <stdexcept>

namespace win32_inet_test {

HttpsServerForTesting::HttpsServerForTesting(const std::string& chain_pem, const std::string& key_pem, Handler handler)
    : handler_(std::move(handler)) {
  context_ = SSL_CTX_new(TLS_server_method());
  BIO* chain = BIO_new_mem_buf(chain_pem.data(), static_cast<int>(chain_pem.size()));
  X509* leaf = PEM_read_bio_X509(chain, nullptr, nullptr, nullptr);
  SSL_CTX_use_certificate(context_, leaf);
  X509_free(leaf);
  while (X509* more = PEM_read_bio_X509(chain, nullptr, nullptr, nullptr)) SSL_CTX_add_extra_chain_cert(context_, more);
  ERR_clear_error();
  BIO_free(chain);
  BIO* key_bio = BIO_new_mem_buf(key_pem.data(), static_cast<int>(key_pem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(key_bio, nullptr, nullptr, nullptr);
  SSL_CTX_use_PrivateKey(context_, key);
  EVP_PKEY_free(key);
  BIO_free(key_bio);

  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the test server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

HttpsServerForTesting::~HttpsServerForTesting() {
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
  SSL_CTX_free(context_);
}

void HttpsServerForTesting::Serve() {
  for (;;) {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, client);
    std::string head;
    if (SSL_accept(ssl) == 1) {
      char buffer[4096];
      while (head.find("\r\n\r\n") == std::string::npos) {
        const int read = SSL_read(ssl, buffer, sizeof(buffer));
        if (read <= 0) break;
        head.append(buffer, static_cast<std::size_t>(read));
      }
    }
    if (head.find("\r\n\r\n") != std::string::npos) {
      ++requests_;
      const std::size_t start = head.find(' ') + 1;
      const RawAnswer answer = handler_(head.substr(start, head.find(' ', start) - start));
      SSL_write(ssl, answer.bytes.data(), static_cast<int>(answer.bytes.size()));
      if (answer.close_notify) SSL_shutdown(ssl);
    }
    ERR_clear_error();
    SSL_free(ssl);
    close(client);
  }
}

std::string Answer(int status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers + "\r\n" + body;
}

}  // namespace win32_inet_test
