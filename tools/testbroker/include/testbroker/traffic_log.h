// The broker's log of what it receives and sends, at info level. Secrets never reach it:
// every document goes through the terminal's own redaction (passwords, PINs, digests,
// challenge answers, SMS codes, keys of the registry) and session codes show only their
// fingerprint.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRAFFIC_LOG_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRAFFIC_LOG_H_

#include <string>

namespace testbroker {

void LogReceived(const std::string& peer, const std::string& xml);
void LogSent(const std::string& peer, const std::string& xml);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRAFFIC_LOG_H_
