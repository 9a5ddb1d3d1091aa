/*
 * Settles what a connection is for by its first well-formed request: a SessionVerifyReq makes it a
 * K-line session, and a message of another type makes it a report session. OnDocument then hands
 * each parsed message to the session made. OnStream feeds packets of the report request option
 * through that same path and gives other options to a K-line session alone.
 */
#include "testbroker/market_data_session.h"

#include "base/logging.h"
#include "testbroker/broker_context.h"
#include "testbroker/incoming_message.h"
#include "testbroker/kline_session.h"
#include "testbroker/reply_document.h"
#include "testbroker/report_session.h"
#include "testbroker/session_output.h"
#include "testbroker/session_verification.h"
#include "testbroker/trade_session.h"
#include "testbroker/traffic_log.h"

namespace testbroker {

MarketDataSession::MarketDataSession(BrokerContext& context, SessionOutput& output, std::string peer)
    : context_(context), output_(output), peer_(std::move(peer)) {}

MarketDataSession::~MarketDataSession() = default;

void MarketDataSession::OnDocument(const std::string& xml) {
  LogReceived(peer_, xml);
  IncomingMessage message;
  // A malformed document is answered with an error and chooses no session, so a later request can
  // still decide the kind.
  if (!ParseIncomingMessage(xml, &message)) {
    LOG(WARNING) << peer_ << " sent a document that is not a request";
    SendDocument(
        output_, peer_,
        ReplyDocument(kApiReply, "", "",
                      ErrorElement("", ERR_MALFORMED_REQUEST, ErrorDescription(context_, ERR_MALFORMED_REQUEST))));
    return;
  }
  if (!kline_ && !report_) {
    if (message.type == "SessionVerifyReq") {
      kline_ = std::make_unique<KLineSession>(context_, output_, peer_);
    } else {
      report_ = std::make_unique<ReportSession>(context_, output_, peer_);
    }
  }
  if (kline_) {
    kline_->OnMessage(message);
  } else {
    report_->OnMessage(message);
  }
}

void MarketDataSession::OnStream(unsigned char option, const std::string& payload) {
  if (option == kReportRequestOption) {
    OnDocument(payload);
    return;
  }
  // Without a K-line session, even when a report session exists, such a packet closes the
  // connection.
  if (kline_) {
    kline_->OnStream(option, payload);
    return;
  }
  LOG(WARNING) << peer_ << " sent a packet of option " << static_cast<int>(option) << " before the session check; "
               << "closing";
  output_.Close();
}

}  // namespace testbroker
