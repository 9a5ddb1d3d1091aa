// The report side of the market-data port: the 16 report requests answered from the report
// desk as TASKREPLY documents in option-2 frames, the two push registrations, and PDF
// downloads as file-transfer packets (option 3) before their answer.
//
// The terminal's report session never sends "SessionVerifyReq", but it stamps the code of
// its trade logon into every document: a document whose code is not one of a live logon is
// refused (requests get an error, registrations nothing), as on the data feed.
//
// Requests are a table keyed by message name (report_session.cpp). Single-threaded: the
// broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_SESSION_H_

#include <string>

#include "testbroker/incoming_message.h"
#include "testbroker/report_desk.h"

namespace testbroker {

class AnswerElement;
class BrokerContext;
class SessionOutput;

inline constexpr unsigned char kReportReplyOption = 2;

class ReportSession final : public ReportPushTarget {
 public:
  ReportSession(BrokerContext& context, SessionOutput& output, const std::string& peer);
  ReportSession(const ReportSession&) = delete;
  ReportSession& operator=(const ReportSession&) = delete;
  ~ReportSession();

  void OnMessage(const IncomingMessage& message);

  // ReportPushTarget:
  void Push(const AnswerElement& push) override;

  // For the request table of report_session.cpp.
  BrokerContext& context() { return context_; }
  SessionOutput& output() { return output_; }
  const std::string& peer() const { return peer_; }

 private:
  void Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer);
  void SendReply(const char* type, const IncomingMessage& message, const AnswerElement& answer);

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string& peer_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_SESSION_H_
