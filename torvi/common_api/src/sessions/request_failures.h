// How the sessions' requests that no answer will reach fail: as the server's error would, so
// that each caller hears of them through the error path it already handles. The trade,
// data-feed, K-line and report sessions all fail theirs here. Nothing is sent again on its
// own. Any thread.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_REQUEST_FAILURES_H_
#define TORVI_COMMON_API_SRC_SESSIONS_REQUEST_FAILURES_H_

#include <string>
#include <vector>

#include "korvane/net_errors.h"

namespace common_api {

// What a session told its delegate (HandleUnanswered): ERR_SOCKET_NOT_CONNECTED fails the
// requests with kReplyErrNotSent, anything else with kReplyErrConnectionLost. Reference
// numbers are the process's, so the failures of a session being dropped reach no request of
// the next one.
void FailUnanswered(korvane::net::Error code, const std::vector<int>& references);
// A TASK/MESSAGE document that no session was there to carry (none built yet, or the last
// one dropped): its request fails as not sent. A document without a reference is nobody's.
void FailUnsentDocument(const std::string& xml);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SESSIONS_REQUEST_FAILURES_H_
