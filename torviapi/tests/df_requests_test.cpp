// Every data-feed request and registration, from its record or key to the exact document it
// sends: envelope, element, attributes in wire order, ROW children.
#include <string>

#include <gtest/gtest.h>

#include "df_recording_spi_for_testing.h"
#include "reference_id_for_testing.h"
#include "request_test_support.h"
#include "torviapi/df_api.h"
#include "torviapi/df_requests.h"
#include "torviapi/reference_id.h"

namespace {

using df_test::RecordingDFSpi;
using request_test::Put;
using request_test::WithCrLf;

std::string RequestDoc(int reference, const std::string& element) {
  return "<TASK>\r\n<MESSAGE Type=\"APIReq\" Reference=\"" + std::to_string(reference) + "\">\r\n" + WithCrLf(element) +
         "\r\n</MESSAGE>\r\n</TASK>\r\n";
}

std::string RegistrationDoc(const std::string& element) {
  return "<TASK>\r\n<MESSAGE Type=\"DFReq\">\r\n" + WithCrLf(element) + "\r\n</MESSAGE>\r\n</TASK>\r\n";
}

class DFRequestsTest : public ::testing::Test {
 protected:
  DFRequestsTest() : api_(CTorviDFApi::CreateTorviApi()) { api_->RegisterTorviSpi(&spi_); }
  ~DFRequestsTest() override { api_->Release(); }

  ScopedReferenceIDForTesting reference_id_;
  RecordingDFSpi spi_;
  CTorviDFApi* api_;
};

struct RequestCase {
  const char* name;
  int (*send)(CTorviDFApi& api);
  const char* element;
};

const RequestCase kRequests[] = {
    {"order depth names HKF whatever the caller meant",
     [](CTorviDFApi& api) {
       tagCLIENT_SYMBOL_ORDERDEPTH r;
       Put(r.Symbol, "HSIZ4");
       return api.Req_client_symbol_orderdepth(&r);
     },
     R"(<CLIENT_SYMBOL_ORDERDEPTH Symbol="HSIZ4" Exchange="HKF"/>)"},
    {"options statistics query",
     [](CTorviDFApi& api) {
       tagCLIENT_SYMBOL_QUERYOPTIONSSTAT r;
       Put(r.Exchange, "HKF");
       Put(r.SymbolClass, "HSI");
       Put(r.Month, "2412");
       Put(r.Market, "");
       r.AdvMode = -3;
       return api.Req_client_symbol_queryoptionsstat(&r);
     },
     R"(<CLIENT_SYMBOL_QUERYOPTIONSSTAT Exchange="HKF" SymbolClass="HSI" Month="2412" Market="" AdvMode="-3"/>)"},
    {"price query",
     [](CTorviDFApi& api) {
       tagCLIENT_SYMBOL_QUERYPRICE r;
       Put(r.Symbol, "A&B");
       r.QueryType = 2;
       Put(r.Exchange, "HKF");
       return api.Req_client_symbol_queryprice(&r);
     },
     R"(<CLIENT_SYMBOL_QUERYPRICE Symbol="A&amp;B" QueryType="2" Exchange="HKF"/>)"},
    {"quote ticks",
     [](CTorviDFApi& api) {
       tagCLIENT_SYMBOL_QUOTETICK r;
       Put(r.Symbol, "MHIZ4");
       r.StartSeqNo = 100;
       r.TotalItem = 50;
       return api.Req_client_symbol_quotetick(&r);
     },
     R"(<CLIENT_SYMBOL_QUOTETICK Symbol="MHIZ4" StartSeqNo="100" TotalItem="50"/>)"},
};

TEST_F(DFRequestsTest, EachRequestLeavesAsItsDocumentWithTheReturnedReference) {
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.name);
    spi_.sent.clear();
    const int reference = c.send(*api_);
    ASSERT_EQ(spi_.sent.size(), 1u);
    EXPECT_EQ(spi_.sent[0], RequestDoc(reference, c.element));
  }
}

TEST_F(DFRequestsTest, RequestsInARowCarryConsecutiveReferences) {
  CSingleReferenceID::SetLastReferenceIDForTesting(700);
  tagCLIENT_SYMBOL_ORDERDEPTH r;
  EXPECT_EQ(api_->Req_client_symbol_orderdepth(&r), 701);
  EXPECT_EQ(api_->Req_client_symbol_orderdepth(&r), 702);
}

TEST_F(DFRequestsTest, AFieldFilledToTheBrimIsReadWithinItsWidth) {
  tagCLIENT_SYMBOL_QUERYPRICE r;
  std::fill(std::begin(r.Symbol), std::end(r.Symbol), 'S');
  r.QueryType = 1;
  Put(r.Exchange, "HKF");
  api_->Req_client_symbol_queryprice(&r);
  ASSERT_EQ(spi_.sent.size(), 1u);
  EXPECT_NE(spi_.sent[0].find("Symbol=\"" + std::string(50, 'S') + "\" QueryType=\"1\""), std::string::npos);
}

struct RegistrationCase {
  const char* name;
  int (*send)(CTorviDFApi& api);
  const char* element;
};

_RegSymbolInfo* TwoKeys() {
  static _RegSymbolInfo keys[2];
  Put(keys[0].Symbol, "HSIZ4");
  Put(keys[0].Exchange, "HKF");
  Put(keys[1].Symbol, "700");
  Put(keys[1].Exchange, "SEHK");
  return keys;
}

const char* kTwoTexts[] = {"HSIZ4", "MHIZ4"};

const RegistrationCase kRegistrations[] = {
    {"one symbol text on the message element",
     [](CTorviDFApi& api) {
       const char* one[] = {"HSIZ4"};
       return api.register_symbol_priceinfo_price(1, one, 1);
     },
     R"(<SYMBOL_PRICEINFO_PRICE Action="1" Symbol="HSIZ4"/>)"},
    {"two symbol texts as ROWs, no Exchange",
     [](CTorviDFApi& api) { return api.register_symbol_pricedepth(1, kTwoTexts, 2); },
     "<SYMBOL_PRICEDEPTH Action=\"1\">\n<ROW Symbol=\"HSIZ4\"/>\n<ROW Symbol=\"MHIZ4\"/>\n"
     "</SYMBOL_PRICEDEPTH>"},
    {"one symbol record",
     [](CTorviDFApi& api) {
       _RegSymbolInfo* keys = TwoKeys();
       return api.register_symbol_priceinfo_bidask(7, &keys, 1);
     },
     R"(<SYMBOL_PRICEINFO_BIDASK Action="1" Symbol="HSIZ4" Exchange="HKF"/>)"},
    {"withdrawal of two symbol records",
     [](CTorviDFApi& api) {
       _RegSymbolInfo* keys = TwoKeys();
       return api.register_symbol_longpricedepth_v2(0, &keys, 2);
     },
     "<SYMBOL_LONGPRICEDEPTH_V2 Action=\"0\">\n<ROW Symbol=\"HSIZ4\" Exchange=\"HKF\"/>\n"
     "<ROW Symbol=\"700\" Exchange=\"SEHK\"/>\n</SYMBOL_LONGPRICEDEPTH_V2>"},
    {"ticker of the whole feed", [](CTorviDFApi& api) { return api.register_symbol_ticker(1); },
     R"(<SYMBOL_TICKER Action="1"/>)"},
    {"ticker with a null exchange record",
     [](CTorviDFApi& api) { return api.register_symbol_ticker(1, static_cast<_RegSymbolInfo*>(nullptr)); },
     R"(<SYMBOL_TICKER Action="1"/>)"},
    {"ticker of one exchange sends only its Exchange",
     [](CTorviDFApi& api) { return api.register_symbol_ticker(1, &TwoKeys()[1]); },
     R"(<SYMBOL_TICKER Action="1" Exchange="SEHK"/>)"},
    {"ticker of symbol texts", [](CTorviDFApi& api) { return api.register_symbol_ticker(0, kTwoTexts, 2); },
     "<SYMBOL_TICKER Action=\"0\">\n<ROW Symbol=\"HSIZ4\"/>\n<ROW Symbol=\"MHIZ4\"/>\n"
     "</SYMBOL_TICKER>"},
    {"clearing trades", [](CTorviDFApi& api) { return api.register_symbol_clearingtrade(1); },
     R"(<SYMBOL_CLEARINGTRADE Action="1"/>)"},
    {"exchange messages", [](CTorviDFApi& api) { return api.register_symbol_exchangemessage(0); },
     R"(<SYMBOL_EXCHANGEMESSAGE Action="0"/>)"},
    {"exchange states", [](CTorviDFApi& api) { return api.register_symbol_exchangestatus(1); },
     R"(<SYMBOL_EXCHANGESTATUS Action="1"/>)"},
    {"exchange quote messages", [](CTorviDFApi& api) { return api.register_symbol_exchange_quote_message(1); },
     R"(<SYMBOL_EXCHANGE_QUOTE_MESSAGE Action="1"/>)"},
    {"options statistics key in its own order",
     [](CTorviDFApi& api) {
       _RegClientSymbolOptionsStatlInfo key;
       Put(key.SymbolClass, "HSI");
       Put(key.Exchange, "HKF");
       Put(key.Month, "2412");
       Put(key.Market, "M");
       Put(key.Options, "C");
       return api.register_client_symbol_options_stat(1, &key);
     },
     R"(<CLIENT_SYMBOL_OPTIONS_STAT Action="1" SymbolClass="HSI" Exchange="HKF" Month="2412" Market="M" Options="C"/>)"},
};

TEST_F(DFRequestsTest, EachRegistrationLeavesAsItsDocumentAndReturnsZero) {
  for (const RegistrationCase& c : kRegistrations) {
    SCOPED_TRACE(c.name);
    spi_.sent.clear();
    EXPECT_EQ(c.send(*api_), 0);
    ASSERT_EQ(spi_.sent.size(), 1u);
    EXPECT_EQ(spi_.sent[0], RegistrationDoc(c.element));
  }
}

TEST_F(DFRequestsTest, RegistrationsDrawNoReferenceNumber) {
  CSingleReferenceID::SetLastReferenceIDForTesting(900);
  const char* one[] = {"HSIZ4"};
  api_->register_symbol_priceinfo_eas(1, one, 1);
  api_->register_symbol_profitloss_bidask(1, one, 1);
  tagCLIENT_SYMBOL_ORDERDEPTH r;
  EXPECT_EQ(api_->Req_client_symbol_orderdepth(&r), 901);
}

TEST_F(DFRequestsTest, TheSixteenPushMessagesAreNamedAsOnTheWire) {
  const char* one[] = {"X"};
  _RegSymbolInfo* keys = TwoKeys();
  api_->register_symbol_pricedepth_v2(1, one, 1);
  api_->register_symbol_longpricedepth(1, &keys, 1);
  api_->register_symbol_priceinfo_underlying(1, one, 1);
  api_->register_symbol_priceinfo_eosunderlying(1, &keys, 1);
  ASSERT_EQ(spi_.sent.size(), 4u);
  EXPECT_NE(spi_.sent[0].find("<SYMBOL_PRICEDEPTH_V2 Action=\"1\" Symbol=\"X\"/>"), std::string::npos);
  EXPECT_NE(spi_.sent[1].find("<SYMBOL_LONGPRICEDEPTH Action=\"1\" Symbol=\"HSIZ4\""), std::string::npos);
  EXPECT_NE(spi_.sent[2].find("<SYMBOL_PRICEINFO_UNDERLYING Action=\"1\""), std::string::npos);
  EXPECT_NE(spi_.sent[3].find("<SYMBOL_PRICEINFO_EOSUNDERLYING Action=\"1\""), std::string::npos);
}

TEST_F(DFRequestsTest, DisconnectAnswersTrueAndSendsNothing) {
  EXPECT_TRUE(api_->Disconnect());
  EXPECT_TRUE(spi_.sent.empty());
}

}  // namespace
