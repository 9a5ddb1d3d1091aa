// Whole list replies from the received bytes to the reply records: the frame codec on
// socket-sized chunks, the envelope, the dispatch and the unfilled-order list parser, for
// rows of the few attributes a plain order list carries and for rows of every attribute the
// unfilled list reads. Beside it, the bare LZO library and pugixml decompressing and parsing
// the same payloads, into a buffer the LZO step already has.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framed_stream.h"
#include "korvane/authentication_client_session.h"
#include "korvane/packet_codec.h"
#include "korvane/session_configuration.h"
#include "torviapi/parser_registry.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"

namespace {

using korvane::net::PacketCodec;

constexpr int kReplies = 8;
constexpr int kRowsPerReply = 200;
// What one socket read gives the decode thread.
constexpr size_t kChunk = 64 * 1024;
constexpr char kListName[] = "CLIENT_ORDERS_LISTUNFILL";

using Attributes = std::vector<std::pair<const char*, std::string>>;

std::string Numbered(const char* prefix, int number, const char* suffix = "") {
  return std::string(prefix).append(std::to_string(number)).append(suffix);
}

// The fourteen attributes of a plain unfilled order.
Attributes ShortOrder(int order) {
  return {{"OrderNo", Numbered("O", 1000000 + order)},
          {"Exchange", "HKF"},
          {"Side", std::to_string(1 + order % 2)},
          {"Symbol", Numbered("HSI", order % 12, "Z4")},
          {"OrderQty", std::to_string(1 + order % 25)},
          {"Price", Numbered("", 17000 + order % 500, ".00")},
          {"LeavesQty", std::to_string(order % 25)},
          {"Status", "3"},
          {"OrdType", "1"},
          {"Currency", "HKD"},
          {"InputDateTime", Numbered("2024-12-16 10:", 10 + order % 50, ":00")},
          {"OrderDateTime", Numbered("2024-12-16 10:", 10 + order % 50, ":01")},
          {"ExchangeOrderNo", Numbered("X", 50000000 + order)},
          {"FillQty", "0"}};
}

// Every attribute the unfilled-order list reads, as the server sends them.
Attributes FullOrder(int order) {
  Attributes attributes = ShortOrder(order);
  const Attributes more = {
      {"AmendSeqNo", "0"},
      {"Comment", Numbered("standing order ", order % 7)},
      {"SalesRep", Numbered("ae", order % 9)},
      {"HandlingAE", Numbered("AE", order % 9)},
      {"RequestBy", Numbered("CLIENT", order % 37)},
      {"ExpiryDate", "2024-12-31"},
      {"OV", "0"},
      {"FIFO", "1"},
      {"OpenClose", "0"},
      {"From", "2"},
      {"OthersOrder", "0"},
      {"RejectDesc", ""},
      {"ClientInfo", "0"},
      {"FillPrice", "0"},
      {"ExeDateTime", ""},
      {"AckBy", ""},
      {"AckDateTime", ""},
      {"SymbolType", "1"},
      {"SplitQty", "0"},
      {"BrokerID", Numbered("B", order % 5)},
      {"FillCount", "0"},
      {"MutlFillDifPri", "0"},
      {"DecInPremium", "2"},
      {"StatusFlag", "Q"},
      {"T_Plus_1", "0"},
      {"CoveredQty", "0"},
      {"BuySell", std::to_string(1 + order % 2)},
      {"MMOrder", "0"},
      {"BidPrice", Numbered("", 16990 + order % 500, ".50")},
      {"BidQty", std::to_string(order % 11)},
      {"AskPrice", Numbered("", 17010 + order % 500, ".50")},
      {"AskQty", std::to_string(order % 13)},
      {"BidLeavesQty", "0"},
      {"AskLeavesQty", "0"},
      {"BidAveFillPrice", ""},
      {"AskAveFillPrice", ""},
      {"SettleOrderNo", ""},
      {"HasKVNCover", "0"},
      {"StrategyID", order % 3 == 0 ? std::to_string(order % 100) : ""},
  };
  attributes.insert(attributes.end(), more.begin(), more.end());
  return attributes;
}

using RowMaker = Attributes (*)(int order);

std::string ListReply(int reference, RowMaker row) {
  std::string text = "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Session=\"7F3A9C21\" Reference=\"" +
                     std::to_string(reference) + "\"><ANSWERS API=\"" + kListName + "\" TotalItem=\"" +
                     std::to_string(kRowsPerReply) + "\">\r\n";
  for (int i = 0; i < kRowsPerReply; ++i) {
    text += "<ROW";
    for (const auto& [name, value] : row(reference * kRowsPerReply + i))
      text.append(" ").append(name).append("=\"").append(value).append("\"");
    text += "/>\r\n";
  }
  return text + "</ANSWERS></MESSAGE></TASKREPLY>";
}

using Stream = FramedStream;

Stream MakeStream(RowMaker row) {
  Stream stream;
  for (int i = 0; i < kReplies; ++i) stream.Append(ListReply(i + 1, row));
  return stream;
}

const Stream& StreamOf(int shape) {
  static const Stream short_rows = MakeStream(&ShortOrder);
  static const Stream full_rows = MakeStream(&FullOrder);
  return shape == 0 ? short_rows : full_rows;
}

void Label(benchmark::State& state, const Stream& stream) {
  state.SetLabel(state.range(0) == 0 ? "14 attributes a row" : "53 attributes a row");
  state.SetItemsProcessed(state.iterations() * kReplies);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.uncompressed_bytes));
}

// The callback interface as far as the reply records: they go to the request handles,
// which free the ones nobody waits for.
class DroppingSpi : public CTorviSpi {
 public:
  void OnRtn_system_status_push(system_status_push_rsp*) override {}
  void OnRtn_ae_status_push(ae_status_push_rsp*) override {}
  void OnRsp_Logon(const std::string&, logon_rsp*, error_rsp*) override {}
  void OnRsp_Logoff(logoff_rsp*, error_rsp*) override {}
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp*) override {}
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) override {}
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP*, error_rsp*) override {}
  void SendXml(const std::string&) override {}
  void OnRsp_HandleError(korvane::net::Error) override {}
  void Disconnect() override {}
};

// Feeds the stream to `receive` in socket-sized chunks; answers the number of messages.
template <class Receive>
size_t FeedChunks(const Stream& stream, Receive receive) {
  PacketCodec codec;
  std::vector<boost::shared_ptr<common::MessageBuffer>> packets;
  size_t messages = 0;
  for (size_t offset = 0; offset < stream.bytes.size(); offset += kChunk) {
    const size_t length = std::min(kChunk, stream.bytes.size() - offset);
    packets.clear();
    codec.DecodePackets(stream.bytes.data() + offset, static_cast<std::uint32_t>(length), &packets);
    for (const auto& packet : packets) receive(*packet);
    messages += packets.size();
  }
  return messages;
}

// A trade session's delegate that hands what the session received to the trading API, each
// document as the session parsed it.
class ApiDelegate : public korvane::net::AuthenticationClientSession::Delegate {
 public:
  explicit ApiDelegate(CTorviApi* api) : api_(api) {}

  int64_t documents() const { return documents_; }

  void HandleLogon(korvane::net::Error, const std::string&, const std::string&) override {}
  void HandleSend(unsigned int) override {}
  void HandleReadStream(unsigned int, const char*, unsigned int) override {}
  void HandleReadXml(const std::string& xml) override {
    ++documents_;
    api_->HandleReadXml(xml);
  }
  void HandleReadDocument(const std::string&, CMarkup& document) override {
    ++documents_;
    api_->HandleReadDocument(document);
  }
  void HandleError(korvane::net::Error) override {}
  void HandleDisconnect(korvane::net::Error) override {}

 private:
  CTorviApi* const api_;
  int64_t documents_ = 0;
};

// One pass over a stream by each path is a function of its own, kept out of line so that
// instruction counts can be taken of it alone (valgrind --tool=callgrind
// --toggle-collect='*PassThrough*').
[[gnu::noinline]] size_t PassThroughApi(const Stream& stream, CTorviApi* api) {
  return FeedChunks(stream, [api](const common::MessageBuffer& packet) {
    api->HandleReadXml(std::string(packet.data.get(), packet.size));
  });
}

[[gnu::noinline]] void PassThroughTradeSession(const Stream& stream,
                                               korvane::net::AuthenticationClientSession& session) {
  for (size_t offset = 0; offset < stream.bytes.size(); offset += kChunk) {
    const size_t length = std::min(kChunk, stream.bytes.size() - offset);
    session.ReceiveForTesting(stream.bytes.data() + offset, static_cast<std::uint32_t>(length));
  }
}

[[gnu::noinline]] void PassThroughRawLibraries(const Stream& stream, std::vector<unsigned char>& output) {
  stream.DecompressEach(output, [&output](size_t length) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(output.data(), length));
  });
}

// What the delegate of the trade session does with each document handed on, were it given
// the text alone.
void BM_WholeReplyThroughApi(benchmark::State& state) {
  const Stream& stream = StreamOf(static_cast<int>(state.range(0)));
  if (!CParserRegistry::GetInstance().FindReplyParser(kListName)) {
    state.SkipWithError("the list has no parser");
    return;
  }
  DroppingSpi spi;
  CTorviApi* api = CTorviApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  int64_t messages = 0;
  for (auto _ : state) messages += static_cast<int64_t>(PassThroughApi(stream, api));
  api->Release();
  if (messages != state.iterations() * kReplies) state.SkipWithError("a reply did not decode");
  Label(state, stream);
}
BENCHMARK(BM_WholeReplyThroughApi)->Arg(0)->Arg(1);

// The trade session's decode thread once logged on, with the network log off as the
// terminal runs by default: the codec, the session's look at each document and its
// delegate handing the document to the trading API.
void BM_WholeReplyThroughTradeSession(benchmark::State& state) {
  const Stream& stream = StreamOf(static_cast<int>(state.range(0)));
  DroppingSpi spi;
  CTorviApi* api = CTorviApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  ApiDelegate delegate(api);
  korvane::net::SessionConfiguration configuration;
  {
    korvane::net::AuthenticationClientSession session(&configuration, &delegate);
    for (auto _ : state) PassThroughTradeSession(stream, session);
  }
  api->Release();
  if (delegate.documents() != state.iterations() * kReplies) state.SkipWithError("a reply did not reach the delegate");
  Label(state, stream);
}
BENCHMARK(BM_WholeReplyThroughTradeSession)->Arg(0)->Arg(1);

void BM_RawLzoAndPugixml(benchmark::State& state) {
  const Stream& stream = StreamOf(static_cast<int>(state.range(0)));
  std::vector<unsigned char> output;
  for (auto _ : state) PassThroughRawLibraries(stream, output);
  Label(state, stream);
}
BENCHMARK(BM_RawLzoAndPugixml)->Arg(0)->Arg(1);

}  // namespace
