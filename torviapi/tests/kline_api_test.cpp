// The binary K-line exchange: the 48-byte request as it leaves, replies built byte by byte
// from the wire layout, the packets that must be dropped or refused, and the whole road
// from a request handle to the bar records it receives.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "kline_api_impl.h"
#include "test_context_delegate.h"
#include "torviapi/api_helpers.h"
#include "torviapi/api_kline_request.h"
#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/error_rsp.h"
#include "torviapi/kline_api.h"
#include "torviapi/kline_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/reply_records.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first by shifting, so the packet is the same whatever the byte order of
// the host: 0x01020304 becomes 04 03 02 01. The four bytes must already exist, since nothing is
// resized here.
void PutU32(Bytes& bytes, size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Reads from the highest byte down, so that each shift makes room for the next lower one; the
// exact inverse of PutU32.
std::uint32_t GetU32(const Bytes& bytes, size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[offset + i];
  return value;
}

void PutDouble(Bytes& bytes, size_t offset, double value) {
  std::uint64_t bits;
  // Copying the bits into an integer is the defined way to get at them; the shifts below then
  // store them lowest byte first, like PutU32.
  std::memcpy(&bits, &value, sizeof(bits));
  for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

// The prices stand in wire order, open, close, high, low, and the tests fill them by position.
// Reordering the members would silently swap prices in each braced list.
struct Bar {
  std::int32_t time;
  double open, close, high, low;
  std::uint32_t volume;
};

// A reply header: reference, symbol, K type and trade date where the layout puts them.
Bytes ReplyHeader(std::int32_t reference, const std::string& symbol, std::int32_t type, std::uint32_t date) {
  // Starting from zeros ends the symbol and leaves the last four bytes, from 44 on, at 0. The
  // symbol is copied without a length check, so callers have to pass one that fits the 30 bytes
  // starting at 4.
  Bytes bytes(48, 0);
  PutU32(bytes, 0, static_cast<std::uint32_t>(reference));
  std::memcpy(bytes.data() + 4, symbol.data(), symbol.size());
  PutU32(bytes, 36, static_cast<std::uint32_t>(type));
  PutU32(bytes, 40, date);
  return bytes;
}

void AppendBar(Bytes& packet, const Bar& bar) {
  const size_t at = packet.size();
  // The filler value lands in bytes 4 to 7 and 44 to 47 of the bar, which no Put call overwrites.
  // A reader that took a field from the wrong offset would pick up 0xEE bytes.
  packet.resize(at + 48, 0xEE);  // alignment bytes hold anything
  PutU32(packet, at + 0, static_cast<std::uint32_t>(bar.time));
  PutDouble(packet, at + 8, bar.open);
  PutDouble(packet, at + 16, bar.close);
  PutDouble(packet, at + 24, bar.high);
  PutDouble(packet, at + 32, bar.low);
  PutU32(packet, at + 40, bar.volume);
}

class RecordingTransport : public CTorviKLineSpi {
 public:
  void SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption option) override {
    // The bytes are copied during the call, so the later checks do not depend on how long the
    // sender keeps its buffer.
    sent.emplace_back(data, data + length);
    options.push_back(static_cast<int>(option));
  }
  std::vector<Bytes> sent;
  std::vector<int> options;
};

// Keeps what the API delivers instead of handing it to the request registry.
class RecordingImpl : public CTorviKLineApi::Impl {
 public:
  // Takes ownership of both records. Nulls are stored as well, which keeps the two lists the same
  // length: replies[i] and errors[i] come from the same call.
  void OnRspKLine(_ReferenceNoType* rsp, error_rsp* error) override {
    replies.emplace_back(static_cast<KLineDataRsp*>(rsp));
    errors.emplace_back(error);
  }
  std::vector<std::unique_ptr<KLineDataRsp>> replies;
  std::vector<std::unique_ptr<error_rsp>> errors;
};

// The API object is given back through Release, so a plain unique_ptr with its default delete
// would not do.
struct ApiDeleter {
  void operator()(CTorviKLineApi* api) const { api->Release(); }
};

class KLineApiTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration. impl_ has to stay declared before
  // api_, or this call would receive an unset pointer; transport_ stands before api_ too and so
  // outlives it.
  KLineApiTest() : api_(CTorviKLineApi::CreateObjectForTesting(impl_)) { api_->RegisterTorviSpi(&transport_); }
  void Receive(const Bytes& packet) {
    api_->HandleReadStream(reinterpret_cast<const char*>(packet.data()), static_cast<unsigned int>(packet.size()),
                           static_cast<korvane_common::PacketOption>(11));
  }

  RecordingTransport transport_;
  RecordingImpl* impl_ = new RecordingImpl;
  std::unique_ptr<CTorviKLineApi, ApiDeleter> api_;
};

TEST_F(KLineApiTest, RequestLeavesAsItsFortyEightBytesAndItsReplyBecomesBars) {
  _RVK_Request_KLine request;
  SafeStrCopy(request.Symbol, sizeof(request.Symbol), "HSIZ6");
  request.KType = RVK_KLINE_DAY;
  request.BeginTradeDate = 20261201;
  request.EndTradeDate = 20261216;
  // The returned number is what ties the exchange together: it has to appear in the first four
  // bytes sent and again in the record made from the reply.
  const int reference = api_->QueryKLineData(&request);

  ASSERT_EQ(transport_.sent.size(), 1u);
  const Bytes& sent = transport_.sent[0];
  ASSERT_EQ(sent.size(), 48u);
  EXPECT_EQ(transport_.options[0], 11);
  EXPECT_GT(reference, 0);
  EXPECT_EQ(GetU32(sent, 0), static_cast<std::uint32_t>(reference));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + 4)), "HSIZ6");
  // The five characters fill bytes 4 to 8. All from 9 up to the K type at 36 must be zero, so no
  // leftover memory goes out with the request.
  for (size_t i = 4 + 5; i < 36; ++i) EXPECT_EQ(sent[i], 0) << "byte " << i;
  EXPECT_EQ(GetU32(sent, 36), 7u);
  EXPECT_EQ(GetU32(sent, 40), 20261201u);
  EXPECT_EQ(GetU32(sent, 44), 20261216u);

  // The server answers with the request's header (its own trade date) and two bars, then
  // ten bytes that make no whole bar.
  Bytes reply = ReplyHeader(reference, "HSIZ6", 7, 20261216);
  AppendBar(reply, {1765843200, 25000.5, 25100.25, 25200, 24900.75, 12345});
  AppendBar(reply, {1765929600, 25100.25, 24950, 25150.5, 24800, 67890});
  // The packet is now 48 + 2 * 48 + 10 = 154 bytes. Dividing the 106 after the header by 48 gives
  // two bars, and the remainder of 10 is ignored without an error.
  reply.resize(reply.size() + 10, 0x5A);
  Receive(reply);

  ASSERT_EQ(impl_->replies.size(), 1u);
  const KLineDataRsp* rsp = impl_->replies[0].get();
  ASSERT_NE(rsp, nullptr);
  EXPECT_EQ(impl_->errors[0], nullptr);
  EXPECT_EQ(Value(rsp->Reference), reference);
  EXPECT_EQ(Value(rsp->TotalItem), 2);
  EXPECT_EQ(rsp->Header.KType, 7);
  // In a reply this header field holds the server's trade date; the request had sent 20261201 in
  // the same place.
  EXPECT_EQ(rsp->Header.BeginTradeDate, 20261216u);
  EXPECT_EQ(KLineSymbolOf(rsp->Header), "HSIZ6");
  ASSERT_NE(Value(rsp->Items), nullptr);
  EXPECT_EQ(Value(rsp->Items[0].Time), 1765843200);
  EXPECT_EQ(Value(rsp->Items[0].Open), 25000.5);
  EXPECT_EQ(Value(rsp->Items[0].Close), 25100.25);
  EXPECT_EQ(Value(rsp->Items[0].High), 25200);
  EXPECT_EQ(Value(rsp->Items[0].Low), 24900.75);
  EXPECT_EQ(Value(rsp->Items[0].Volume), 12345u);
  EXPECT_EQ(Value(rsp->Items[1].Time), 1765929600);
  EXPECT_EQ(Value(rsp->Items[1].Low), 24800);
  EXPECT_EQ(Value(rsp->Items[1].Volume), 67890u);
}

TEST_F(KLineApiTest, TwoQueriesDrawDistinctNumbersAndANullRecordSendsNothing) {
  _RVK_Request_KLine first, second;
  const int a = api_->QueryKLineData(&first);
  const int b = api_->QueryKLineData(&second);
  EXPECT_NE(a, b);
  // The number drawn is also written into the caller's record, not just returned.
  EXPECT_EQ(Value(first.ReferenceNo), a);
  EXPECT_EQ(Value(second.ReferenceNo), b);
  EXPECT_EQ(api_->QueryKLineData(nullptr), -1);
  // The count is still two, so the null record produced no packet along with its -1.
  EXPECT_EQ(transport_.sent.size(), 2u);
}

// One packet to hand in and what should come of it. The number of bars is judged from the length
// alone, as the layout carries no count.
struct PacketCase {
  const char* name;
  size_t length;      // bytes handed over
  std::int32_t type;  // K type in the header, when there is one
  bool delivered;
  int bars;
};

// The type decides whether a packet is taken, the length how many bars it has: 48 + 2 * 48 + 47 is
// one byte short of a third bar and gives two. Types 8, 9 and 0 are dropped even with a whole bar
// behind the header, while 10, 11 and 23 pass.
TEST_F(KLineApiTest, PacketsAreTakenByTheirOwnLengthAndKType) {
  const PacketCase cases[] = {
      {"header only", 48, 7, true, 0}, {"one bar", 96, 1, true, 1},  {"trailing bytes", 48 + 2 * 48 + 47, 6, true, 2},
      {"type 10", 48, 10, true, 0},    {"type 11", 48, 11, true, 0}, {"reply-only type 23", 96, 23, true, 1},
      {"type 8", 96, 8, false, 0},     {"type 9", 96, 9, false, 0},  {"type 0", 96, 0, false, 0},
      {"empty", 0, 7, false, 0},       {"one byte", 1, 7, false, 0}, {"a byte short of the header", 47, 7, false, 0},
  };
  for (const PacketCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the lists are emptied to make each count start from zero.
    impl_->replies.clear();
    impl_->errors.clear();
    // The packet is built in whole bars until it is long enough and then cut to length; 191 bytes
    // come from a packet of 192.
    Bytes full = ReplyHeader(42, "S", c.type, 20261216);
    while (full.size() < c.length) AppendBar(full, {1, 2, 3, 4, 5, 6});
    // Exactly `length` bytes exist: a read past them would be a read past the packet.
    const Bytes packet(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.length));
    Receive(packet);
    // An ASSERT, because the lines below index the first reply and must not run when there is
    // none.
    ASSERT_EQ(impl_->replies.size(), c.delivered ? 1u : 0u);
    if (!c.delivered) continue;
    EXPECT_EQ(Value(impl_->replies[0]->Reference), 42);
    EXPECT_EQ(Value(impl_->replies[0]->TotalItem), c.bars);
    // Without bars the item pointer is null rather than an empty array, so readers have to go by
    // TotalItem before they touch Items.
    EXPECT_EQ(impl_->replies[0]->Items == nullptr, c.bars == 0);
    if (c.bars > 0) {
      // Looking at the last bar's last field shows that the step from bar to bar is right up to
      // the end of the packet.
      EXPECT_EQ(Value(impl_->replies[0]->Items[c.bars - 1].Volume), 6u);
    }
  }
}

TEST_F(KLineApiTest, NullDataAndAMissingTransportDeliverNothing) {
  // The length claims 96 bytes, so it is the null pointer alone that has to stop the reading.
  api_->HandleReadStream(nullptr, 96, static_cast<korvane_common::PacketOption>(11));
  api_->RegisterTorviSpi(nullptr);
  // A header with type 7 is delivered in the other tests. Here it is dropped just because no
  // transport is registered, though receiving sends nothing.
  Receive(ReplyHeader(5, "S", 7, 1));
  EXPECT_TRUE(impl_->replies.empty());
}

TEST_F(KLineApiTest, AReplyOfMoreBarsThanTheLimitIsRefusedWithAnError) {
  Bytes packet = ReplyHeader(77, "S", 7, 1);
  // The cast makes the multiplication by 48 run in size_t. The bars are all zeros; one more than
  // the limit is what counts.
  packet.resize(48 + static_cast<size_t>(kMaxReplyItems + 1) * 48);
  Receive(packet);
  ASSERT_EQ(impl_->errors.size(), 1u);
  // The reply is refused whole, not cut down to the limit. The callback still comes once, with a
  // null reply and an error carrying reference 77, so that the waiting request can be found and
  // ended.
  EXPECT_EQ(impl_->replies[0], nullptr);
  ASSERT_NE(impl_->errors[0], nullptr);
  EXPECT_EQ(Value(impl_->errors[0]->Reference), 77);
  EXPECT_EQ(Value(impl_->errors[0]->ErrNo), kReplyErrTooManyItems);
}

// The road of the client module: the K-line handle fills its request, sends it on the
// REQUEST thread through the host's K-line API, and the reply comes in on the session's
// thread and reaches the handle on the API thread.
class KLineRoadTest : public ::testing::Test {
 protected:
  KLineRoadTest() : api_(CTorviKLineApi::CreateObject()) {
    api_->RegisterTorviSpi(&transport_);
    delegate_.set_kline_api(api_.get());
  }
  // This body runs before the members are destroyed, so requests still pending are removed while
  // the delegate and the API exist. The registry is shared by the whole process, and the symbol
  // test below leaves its requests unanswered.
  ~KLineRoadTest() override { CAPITraitManage::GetInstance()->RemvoeAllAPIReq(); }

  // The request the handle sent, after the REQUEST thread ran.
  Bytes Sent(const boost::shared_ptr<CAPIKLineRequest>& handle, const std::string& symbol) {
    handle->Request(symbol, RVK_KLINE_DAY, 20240102u, 20241231u);
    delegate_.Flush(TorviProcessThread::REQUEST);
    // A function that returns a value cannot use ASSERT, hence the check for an empty list before
    // back(). Exactly one packet is expected, so a caller that sends repeatedly has to clear the
    // transport in between.
    EXPECT_EQ(transport_.sent.size(), 1u);
    return transport_.sent.empty() ? Bytes() : transport_.sent.back();
  }

  torviapi_test::TestContextDelegate delegate_;
  RecordingTransport transport_;
  std::unique_ptr<CTorviKLineApi, ApiDeleter> api_;
  int visitor_ = 0;
};

TEST_F(KLineRoadTest, TheReplyReachesItsRequestHandleOnTheApiThread) {
  // Starting at -1 tells a reply that never came, or a record of another type, from a reply with
  // zero bars.
  int delivered_bars = -1;
  int reference_seen = 0;
  bool on_api_thread = false;
  auto handle = CAPIKLineRequest::CreateInstance();
  handle->m_pVistor = &visitor_;
  handle->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>& done, boost::function<void()>*) {
    on_api_thread = delegate_.OnThread(TorviProcessThread::API);
    reference_seen = done->GetReference();
    if (auto* rsp = dynamic_cast<KLineDataRsp*>(done->m_pAPIStruct)) delivered_bars = rsp->TotalItem;
  };
  const Bytes request = Sent(handle, "HSIZ6");
  ASSERT_EQ(request.size(), 48u);
  EXPECT_EQ(GetU32(request, 36), static_cast<std::uint32_t>(RVK_KLINE_DAY));
  EXPECT_EQ(GetU32(request, 40), 20240102u);
  EXPECT_EQ(GetU32(request, 44), 20241231u);

  // Copying the request keeps its reference and K type, which is what lets the reply find its
  // handle and pass the type check.
  Bytes reply(request);
  AppendBar(reply, {1, 2, 3, 4, 5, 6});
  AppendBar(reply, {7, 8, 9, 10, 11, 12});
  AppendBar(reply, {13, 14, 15, 16, 17, 18});
  api_->HandleReadStream(reinterpret_cast<const char*>(reply.data()), static_cast<unsigned int>(reply.size()),
                         static_cast<korvane_common::PacketOption>(11));
  // The callback writes to locals of this test through references, so the road has to be run to
  // its end before they are read.
  delegate_.FlushRoad();

  EXPECT_EQ(delivered_bars, 3);
  EXPECT_TRUE(on_api_thread);
  EXPECT_EQ(reference_seen, static_cast<int>(GetU32(request, 0)));
  EXPECT_GT(reference_seen, 0);
  // An answered request leaves the registry; one that stayed would show up here as a count of 1.
  EXPECT_EQ(CAPITraitManage::GetInstance()->GetPendingCountForTesting(), 0u);
}

// The field has 30 bytes and the last is kept for the terminating zero, so 35 characters arrive as
// 29. A zero inside the symbol ends it early, and the characters behind it must not leak into the
// packet.
TEST_F(KLineRoadTest, TheSymbolGoesUpToItsFirstZeroAndAtMostTwentyNineCharacters) {
  const struct {
    std::string symbol;
    std::string sent;
  } cases[] = {
      {std::string(29, 'A'), std::string(29, 'A')},
      {std::string(35, 'B'), std::string(29, 'B')},
      {std::string("HSI\0Z6", 6), "HSI"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    transport_.sent.clear();
    const Bytes request = Sent(CAPIKLineRequest::CreateInstance(), c.symbol);
    ASSERT_EQ(request.size(), 48u);
    const std::string field(reinterpret_cast<const char*>(request.data()) + 4, 30);
    // The full 30 bytes are compared, zeros included; comparing as a C string would miss anything
    // left behind the first zero.
    EXPECT_EQ(field, c.sent + std::string(30 - c.sent.size(), '\0'));
    EXPECT_EQ(request[34] | request[35], 0);
  }
}

// The handle is still called back when there is no K-line API, exactly once, so a caller waiting
// for an answer does not hang. Both records are null and the reference is negative, which is how
// this outcome can be told apart.
TEST(KLineRequestWithoutApiTest, ARequestWithNoKLineApiIsAnsweredWithNeitherRecord) {
  torviapi_test::TestContextDelegate delegate;
  int calls = 0;
  int visitor = 0;
  auto handle = CAPIKLineRequest::CreateInstance();
  handle->m_pVistor = &visitor;
  handle->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>& done, boost::function<void()>*) {
    ++calls;
    EXPECT_EQ(done->m_pAPIStruct, nullptr);
    EXPECT_EQ(done->m_pRspError, nullptr);
    EXPECT_LT(done->GetReference(), 0);
  };
  handle->Request("HSIZ6", RVK_KLINE_DAY, 0, 0);
  delegate.FlushRoad();
  EXPECT_EQ(calls, 1);
}

}  // namespace
