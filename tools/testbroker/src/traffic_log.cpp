/*
 * Logs one line for a received or sent message, passing the XML through RedactXmlForLog before it
 * reaches the log.
 */
#include "testbroker/traffic_log.h"

#include "base/logging.h"
#include "torviapi/log_redaction.h"

namespace testbroker {

void LogReceived(const std::string& peer, const std::string& xml) {
  LOG(INFO) << peer << " <- " << RedactXmlForLog(xml);
}

void LogSent(const std::string& peer, const std::string& xml) { LOG(INFO) << peer << " -> " << RedactXmlForLog(xml); }

}  // namespace testbroker
