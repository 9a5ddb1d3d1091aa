// A small HTTPS server on 127.0.0.1 for the download tests: each connection's request line
// gets the answer a test's handler gives for its path, sent as raw bytes, then a TLS close
// notice unless the answer is to end as a cut connection would.

#ifndef PLATFORM_WIN32_INET_TESTS_HTTPS_SERVER_FOR_TESTING_H_
#define PLATFORM_WIN32_INET_TESTS_HTTPS_SERVER_FOR_TESTING_H_

#include <atomic>
#include <functional>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

namespace win32_inet_test {

struct RawAnswer {
  std::string bytes;
  // False: the socket closes without TLS's close notice, as a cut line.
  bool close_notify = true;
};

class HttpsServerForTesting {
 public:
  using Handler = std::function<RawAnswer(const std::string& path)>;
  // Serves with the PEM chain and key until destroyed.
  HttpsServerForTesting(const std::string& chain_pem, const std::string& key_pem, Handler handler);
  ~HttpsServerForTesting();

  int port() const { return port_; }
  // The request heads received, one per connection.
  int requests() const { return requests_; }

 private:
  void Serve();

  SSL_CTX* context_ = nullptr;
  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// "HTTP/1.1 <status> X" with the headers given (each ending "\r\n") and the body.
std::string Answer(int status, const std::string& headers, const std::string& body);

}  // namespace win32_inet_test

#endif  // PLATFORM_WIN32_INET_TESTS_HTTPS_SERVER_FOR_TESTING_H_
