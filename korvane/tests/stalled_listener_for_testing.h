// Listeners on 127.0.0.1 and an ephemeral port that never let a connection attempt get
// anywhere: one takes the TCP connection (the kernel completes it into the accept queue)
// and never reads, so a TLS handshake is never answered; the other has its accept queue
// full, so a connect's SYN is dropped and the connect never completes.

#ifndef KORVANE_TESTS_STALLED_LISTENER_FOR_TESTING_H_
#define KORVANE_TESTS_STALLED_LISTENER_FOR_TESTING_H_

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace korvane_test {

class StalledListenerForTesting {
 public:
  enum class Mode { kSilent, kFullBacklog };

  explicit StalledListenerForTesting(Mode mode) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ok_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
          // A backlog of 0 holds one connection.
          listen(listener_, mode == Mode::kSilent ? 64 : 0) == 0;
    socklen_t length = sizeof(address);
    ok_ = ok_ && getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
    if (ok_ && mode == Mode::kFullBacklog) {
      filler_ = socket(AF_INET, SOCK_STREAM, 0);
      ok_ = filler_ >= 0 && connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
      // Full only once the filler stands in the accept queue, which makes the listener
      // readable; until then a connect could still be answered.
      pollfd ready{listener_, POLLIN, 0};
      ok_ = ok_ && poll(&ready, 1, -1) == 1;
    }
  }
  StalledListenerForTesting(const StalledListenerForTesting&) = delete;
  StalledListenerForTesting& operator=(const StalledListenerForTesting&) = delete;
  ~StalledListenerForTesting() {
    if (filler_ >= 0) close(filler_);
    if (listener_ >= 0) close(listener_);
  }

  bool ok() const { return ok_; }
  std::string port() const { return std::to_string(port_); }

  // Takes the next connection of the accept queue, waiting for one; the connection is
  // closed at once. True when one came (a silent listener sees each attempt this way).
  bool AcceptAndClose() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return false;
    close(connection);
    return true;
  }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
  bool ok_ = false;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_STALLED_LISTENER_FOR_TESTING_H_
