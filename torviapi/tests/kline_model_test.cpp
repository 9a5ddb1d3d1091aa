// The K-line model on the real road: one K-line request per call, each answered by its own
// reply on the caller's thread with the bars and the reply header's symbol, type and
// trade date; a handle without a reply record gives an empty result.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "korvane/packet_option.h"
#include "torviapi/context/kline_result.h"
#include "torviapi/kline_api.h"
#include "torviapi/kline_records.h"
#include "torviapi/kline_spi.h"
#include "torviapi/packed_fields_for_testing.h"

namespace context_test {
namespace {

using Bars = boost::shared_ptr<const KLineResult>;
using Bytes = std::vector<char>;

// Packets arrive on the thread that sends them while the test takes them on its own, so both sides
// go through the mutex.
class LockedKLineTransport : public CTorviKLineSpi {
 public:
  void SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption) override {
    std::lock_guard<std::mutex> hold(mutex_);
    sent_.emplace_back(data, data + length);
  }
  std::vector<Bytes> Take() {
    std::lock_guard<std::mutex> hold(mutex_);
    // Moving the list out leaves it empty, so each call returns what was sent since the one
    // before. The result is built before the lock is released.
    return std::move(sent_);
  }

 private:
  std::mutex mutex_;
  std::vector<Bytes> sent_;
};

// The records travel in their own packed little-endian layout (checked byte by byte by the
// K-line API's tests), so the reply is made from them.
Bytes ReplyTo(const Bytes& request, std::uint32_t trade_date, const std::vector<_RVK_KLineData>& bars) {
  // The request's header is reused so that its reference matches the reply to the right caller;
  // the trade date alone is replaced. The request must hold at least one whole header, as the copy
  // does not check its size.
  _RVK_Request_KLine header;
  std::memcpy(&header, request.data(), sizeof(header));
  header.BeginTradeDate = trade_date;
  Bytes reply(reinterpret_cast<const char*>(&header), reinterpret_cast<const char*>(&header) + sizeof(header));
  for (const _RVK_KLineData& bar : bars) {
    const char* bytes = reinterpret_cast<const char*>(&bar);
    reply.insert(reply.end(), bytes, bytes + sizeof(bar));
  }
  return reply;
}

// High and low are derived from the two prices: an open of 20100 and a close of 19950.25 give a
// high of 20100 and a low of 19950.25.
_RVK_KLineData Bar(std::int32_t time, double open, double close, std::uint32_t volume) {
  _RVK_KLineData bar;
  bar.Time = time;
  bar.Open = open;
  bar.Close = close;
  bar.High = open > close ? open : close;
  bar.Low = open < close ? open : close;
  bar.Volume = volume;
  return bar;
}

class KLineModelTest : public ContextModelTest {
 protected:
  KLineModelTest() : kline_(CTorviKLineApi::CreateObject()) {
    kline_->RegisterTorviSpi(&transport_);
    delegate_->set_kline_api(kline_);
  }
  ~KLineModelTest() override {
    // The order matters. Work under way is finished first, then the delegate lets go of the API,
    // and then the API is released; releasing earlier would leave the delegate with a pointer to a
    // dead object.
    Settle();
    delegate_->set_kline_api(nullptr);
    kline_->Release();
  }
  void Ask(ContextAPISession* session, _RVK_KLineType type, unsigned long from, unsigned long to,
           Received<Bars>& into) {
    OnUi([&] { api()->RequestKLine("HSIZ6", type, from, to, session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  void Answer(const Bytes& reply) {
    // Hands the reply in as the session would, then waits for the road to finish, so a test can
    // check its collector as soon as this returns.
    kline_->HandleReadStream(reply.data(), static_cast<unsigned int>(reply.size()),
                             korvane_common::PACKET_OPTION_KLINE);
    Settle();
  }

  LockedKLineTransport transport_;
  CTorviKLineApi* kline_;
};

TEST_F(KLineModelTest, EachRequestIsSentAndAnsweredByItsOwnReply) {
  ContextAPISession* session = NewSession();
  Received<Bars> got;
  // Both requests have the same arguments on purpose. Two packets still have to go out, as the
  // model does not merge equal K-line requests.
  Ask(session, RVK_KLINE_DAY, 20260101, 20261216, got);
  Ask(session, RVK_KLINE_DAY, 20260101, 20261216, got);
  Settle();
  std::vector<Bytes> sent = transport_.Take();
  ASSERT_EQ(sent.size(), 2u);
  _RVK_Request_KLine request;
  std::memcpy(&request, sent[0].data(), sizeof(request));
  EXPECT_STREQ(request.Symbol, "HSIZ6");
  EXPECT_EQ(Value(request.KType), RVK_KLINE_DAY);
  EXPECT_EQ(Value(request.BeginTradeDate), 20260101u);
  EXPECT_EQ(Value(request.EndTradeDate), 20261216u);

  // The second request is answered first. Replies are matched by reference and not by sending
  // order, so results[0] below belongs to sent[1].
  Answer(ReplyTo(sent[1], 20261216, {Bar(1000, 20000.5, 20100, 7), Bar(2000, 20100, 19950.25, 9)}));
  ASSERT_EQ(got.size(), 1u);
  // A header with no bars behind it is a full answer and must reach its caller as well.
  Answer(ReplyTo(sent[0], 20261215, {}));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got.threads[0], ui_thread());
  EXPECT_EQ(got.threads[1], ui_thread());

  const KLineResult& bars = *got.results[0];
  ASSERT_EQ(bars.GetKLineCount(), 2);
  EXPECT_EQ(bars.GetSymbol(), "HSIZ6");
  EXPECT_EQ(bars.GetKLineType(), RVK_KLINE_DAY);
  EXPECT_EQ(bars.GetTradeDate(), 20261216u);
  EXPECT_EQ(Value(bars.GetKLine()[1].Time), 2000);
  EXPECT_EQ(Value(bars.GetKLine()[1].Close), 19950.25);
  EXPECT_EQ(Value(bars.GetKLine()[1].Volume), 9u);
  // No bars: the header still names symbol, type and trade date.
  const KLineResult& none = *got.results[1];
  EXPECT_EQ(none.GetKLineCount(), 0);
  EXPECT_EQ(none.GetKLine(), nullptr);
  EXPECT_EQ(none.GetSymbol(), "HSIZ6");
  EXPECT_EQ(none.GetTradeDate(), 20261215u);

  // A copy holds bars of its own.
  KLineResult copy(bars);
  // Different addresses show that the bars were copied and are not shared, so the copy does not
  // depend on the original's storage.
  EXPECT_NE(copy.GetKLine(), bars.GetKLine());
  EXPECT_EQ(Value(copy.GetKLine()[0].Open), 20000.5);
}

TEST_F(KLineModelTest, WithoutAKLineSessionTheAnswerIsEmpty) {
  // Undoes what the fixture set up, so the request finds no K-line API; the caller must still get
  // one answer.
  delegate_->set_kline_api(nullptr);
  ContextAPISession* session = NewSession();
  Received<Bars> got;
  Ask(session, RVK_KLINE_TRADE_DAY_10, 0, 0, got);
  Settle();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.results[0]->GetKLineCount(), 0);
  // The request named HSIZ6, yet the symbol is empty: the result takes it from the reply's header,
  // and there was no reply.
  EXPECT_EQ(got.results[0]->GetSymbol(), "");
  EXPECT_TRUE(transport_.Take().empty());
}

}  // namespace
}  // namespace context_test
