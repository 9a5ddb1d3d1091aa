/*
 * Answers K-line requests on one peer's connection once its session check has passed. Messages go
 * to the verification, and its state decides whether a binary request is answered or the
 * connection closed. The answer is the request's own record sent back as a header with the trade
 * date filled in, followed by one record of the same size for each bar. The fault chosen in the
 * options can withhold, shorten or alter that answer.
 */
#include "testbroker/kline_session.h"

#include "base/logging.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/kline_history.h"
#include "testbroker/packed_bytes.h"
#include "testbroker/reply_document.h"
#include "testbroker/session_output.h"
#include "testbroker/trade_session.h"

namespace testbroker {

namespace {

// Byte offsets in the request record, and so in the answer's header too: the symbol takes bytes 4
// to 33, and the numbers start at 36, 40 and 44.
constexpr std::size_t kSymbolOffset = 4;
constexpr std::size_t kSymbolWidth = 30;
constexpr std::size_t kKTypeOffset = 36;
constexpr std::size_t kTradeDateOffset = 40;
constexpr std::size_t kLastDateOffset = 44;
// What a peer given the partial-bar fault receives after its whole bars.
constexpr std::size_t kPartialBarBytes = 10;
constexpr int kUnacceptedKType = 8;

// The prices start at byte 8, so bytes 4 to 7 after the time keep the zeros that Answer filled in.
// The close comes before the high and the low.
void PutBar(std::string& bytes, std::size_t at, const KLineBar& bar) {
  PutInt(bytes, at, bar.time);
  PutDouble(bytes, at + 8, bar.open);
  PutDouble(bytes, at + 16, bar.close);
  PutDouble(bytes, at + 24, bar.high);
  PutDouble(bytes, at + 32, bar.low);
  PutInt(bytes, at + 40, static_cast<std::int32_t>(bar.volume));
}

}  // namespace

KLineSession::KLineSession(BrokerContext& context, SessionOutput& output, const std::string& peer)
    : context_(context), output_(output), peer_(peer), verification_(context, output, peer) {}

// A refused peer gets no reply at all. A message the verification does not take is answered with
// an error, and the connection stays open.
void KLineSession::OnMessage(const IncomingMessage& message) {
  if (verification_.state() == SessionVerification::State::kRefused) return;
  if (verification_.Handle(message)) return;
  LOG(WARNING) << peer_ << " " << message.type << " on the K-line session";
  SendDocument(
      output_, peer_,
      ReplyDocument(kApiReply, message.session, message.reference,
                    ErrorElement(message.step, ERR_UNKNOWN_REQUEST, ErrorDescription(context_, ERR_UNKNOWN_REQUEST))));
}

void KLineSession::OnStream(unsigned char option, const std::string& payload) {
  if (option != kKLinePacketOption) {
    LOG(WARNING) << peer_ << " sent a packet of option " << static_cast<int>(option) << "; ignored";
    return;
  }
  // Answer reads at fixed offsets and relies on this size check. Unlike a packet of another
  // option, which is ignored, a failure here closes the connection.
  if (verification_.state() != SessionVerification::State::kVerified || payload.size() != kKLineRecordSize) {
    LOG(WARNING) << peer_ << " K-line request of " << payload.size() << " bytes "
                 << (verification_.state() == SessionVerification::State::kVerified ? "" : "before the session check")
                 << "; closing";
    output_.Close();
    return;
  }
  const KLineFault fault = context_.options().kline_fault;
  if (fault == KLineFault::kNoAnswer) {
    LOG(INFO) << peer_ << " K-line request left unanswered";
    return;
  }
  output_.SendStream(kKLinePacketOption, Answer(payload));
}

std::string KLineSession::Answer(const std::string& request) const {
  const KLineFault fault = context_.options().kline_fault;
  const std::int64_t now = MarketNow(context_.faults().clock_text);
  std::string packet = request.substr(0, kKLineRecordSize);
  // Only the copy is changed: the request holds its first date at this same offset, and it is read
  // from there below.
  PutInt(packet, kTradeDateOffset, static_cast<std::int32_t>(TradeDateOf(now)));
  if (fault == KLineFault::kUnacceptedKType) PutInt(packet, kKTypeOffset, kUnacceptedKType);
  const std::string symbol = GetText(request, kSymbolOffset, kSymbolWidth);
  const Quote* quote = context_.model().prices().Find(symbol);
  // Read from the request, so under the unaccepted-type fault the bars are still those of the type
  // asked for.
  const int k_type = GetInt(request, kKTypeOffset);
  if (!quote || fault == KLineFault::kHeaderOnly) return packet;
  const auto first = static_cast<std::uint32_t>(GetInt(request, kTradeDateOffset));
  const auto last = static_cast<std::uint32_t>(GetInt(request, kLastDateOffset));
  // The K-line answer has no error: a range that names no day gets the header alone, as a
  // symbol that names no symbol does.
  if (TakesDateRange(k_type) && (!IsCalendarDate(first) || !IsCalendarDate(last))) {
    LOG(WARNING) << peer_ << " K-line " << symbol << " type " << k_type << " for " << first << " to " << last
                 << ", not dates; the header only";
    return packet;
  }
  const std::vector<KLineBar> bars = KLineBars(*quote, context_.options().random_seed, k_type, first, last, now);
  // Three bars make a packet of four records, the first bar starting right after the header.
  std::size_t at = packet.size();
  packet.resize(at + bars.size() * kKLineRecordSize, '\0');
  for (const KLineBar& bar : bars) {
    PutBar(packet, at, bar);
    at += kKLineRecordSize;
  }
  // The tail is shorter than a record, so the packet's length is no longer a multiple of the
  // record size.
  if (fault == KLineFault::kPartialBar) packet.append(kPartialBarBytes, '\x7F');
  LOG(INFO) << peer_ << " K-line " << symbol << " type " << k_type << ": " << bars.size() << " bars";
  return packet;
}

}  // namespace testbroker
