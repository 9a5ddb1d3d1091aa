// What a session hands its documents to: the connection it runs on. Sessions know nothing of
// sockets, TLS or frames, so that their state machines can be driven by anything that
// implements this.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_OUTPUT_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_OUTPUT_H_

#include <cstddef>
#include <string>
#include <vector>

namespace testbroker {

class SessionOutput {
 public:
  // One XML document, framed as the connection's XML frames are.
  virtual void SendXml(const std::string& xml) = 0;
  // One binary packet, framed with `option`.
  virtual void SendStream(unsigned char option, const std::string& payload) = 0;
  // Bytes as they stand, for a connection that frames its own (the upgrade server's).
  virtual void SendBytes(const std::string& bytes) = 0;
  // The packets framed with `option` as SendStream frames them, but only their first `bytes`
  // bytes; then the connection closes without its close exchange, as a cut line leaves it.
  virtual void SendStreamCut(unsigned char option, const std::vector<std::string>& payloads, std::size_t bytes) = 0;
  // Ends the connection once what was handed over has been sent.
  virtual void Close() = 0;

 protected:
  ~SessionOutput() = default;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_OUTPUT_H_
