/*
 * Checks the request envelope on two levels: through operations of CTorviApi and through the
 * helper functions that build a message step by step. Most tests first set the last reference
 * number, so that the next request must carry that number plus one, then compare the whole
 * document with the text from ExpectedEnvelope. A recording interface keeps what is sent; one test
 * registers none and reads the log instead. The helper tests follow the order a message needs:
 * envelope, element, attributes, update flag, child rows, sending.
 */
#include "torviapi/request_envelope.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/logging.h"
#include "crypt/digest.h"
#include "recording_spi_for_testing.h"
#include "reference_id_for_testing.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/reference_id.h"
#include "torviapi/torvi_api.h"

namespace {

// The document builder's own layout: CRLF after each element that holds elements.
std::string ExpectedEnvelope(const std::string& type, int reference, const std::string& body) {
  // S0 is expected as the session although the tests set none, and Product is present but empty.
  const std::string message =
      "<MESSAGE Type=\"" + type + "\" Session=\"S0\" Reference=\"" + std::to_string(reference) + "\" Product=\"\"";
  // Without a body the MESSAGE element closes itself, with no line break inside it.
  if (body.empty()) return "<TASK>\r\n" + message + "/>\r\n</TASK>\r\n";
  return "<TASK>\r\n" + message + ">\r\n" + body + "\r\n</MESSAGE>\r\n</TASK>\r\n";
}

class ApiRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    api_ = CTorviApi::CreateTorviApi();
    api_->RegisterTorviSpi(&spi_);
  }
  // gtest calls this before the fixture's members are destroyed, so spi_ is still there during
  // Release.
  void TearDown() override { api_->Release(); }

  ScopedReferenceIDForTesting reference_id_;
  RecordingSpi spi_;
  CTorviApi* api_ = nullptr;
};

TEST_F(ApiRequestTest, LogoffSendsAnEmptyMessageWithAFreshReference) {
  // The value set is the last number used, so the two calls must return 42 and 43.
  CSingleReferenceID::SetLastReferenceIDForTesting(41);
  RequestLogoffField field;
  EXPECT_EQ(api_->Logoff(&field), 42);
  EXPECT_EQ(api_->Logoff(&field), 43);
  ASSERT_EQ(spi_.sent.size(), 2u);
  EXPECT_EQ(spi_.sent[0], ExpectedEnvelope("LogoffReq", 42, ""));
  EXPECT_EQ(spi_.sent[1], ExpectedEnvelope("LogoffReq", 43, ""));
}

TEST_F(ApiRequestTest, EmptyTextFieldsStillGiveEveryAttribute) {
  // A negative start shows that the number is signed and simply counts up: -5 gives -4.
  CSingleReferenceID::SetLastReferenceIDForTesting(-5);
  HandleFundQueryCashBalanceField field;
  EXPECT_EQ(api_->HandleFundQueryCashBalance(&field), -4);
  ASSERT_EQ(spi_.sent.size(), 1u);
  EXPECT_EQ(spi_.sent[0], ExpectedEnvelope("APIReq", -4,
                                           "<HANDLEFUND_QUERY_CASHBALANCE AccountID=\"\" Currency=\"\" "
                                           "BankAccountNo=\"\" BalanceSrc=\"0\" BankAccountCurrency=\"\"/>"));
}

TEST_F(ApiRequestTest, CashBalanceQueryWritesItsFieldsInOrderAndLeavesOutTheExchange) {
  CSingleReferenceID::SetLastReferenceIDForTesting(99);
  HandleFundQueryCashBalanceField field;
  // Filled on purpose although the message has no such attribute; the expected text below must not
  // contain it.
  std::snprintf(field.Exchange, sizeof(field.Exchange), "HKF");
  std::snprintf(field.AccountID, sizeof(field.AccountID), "C001");
  std::snprintf(field.Currency, sizeof(field.Currency), "HKD");
  // The ampersand must leave as "&amp;", which shows that attribute values are escaped.
  std::snprintf(field.BankAccountNo, sizeof(field.BankAccountNo), "12-3&4");
  field.BalanceSrc = -2;
  std::snprintf(field.BankAccountCurrency, sizeof(field.BankAccountCurrency), "USD");
  api_->HandleFundQueryCashBalance(&field);
  ASSERT_EQ(spi_.sent.size(), 1u);
  EXPECT_EQ(spi_.sent[0],
            ExpectedEnvelope("APIReq", 100,
                             "<HANDLEFUND_QUERY_CASHBALANCE AccountID=\"C001\" Currency=\"HKD\" "
                             "BankAccountNo=\"12-3&amp;4\" BalanceSrc=\"-2\" BankAccountCurrency=\"USD\"/>"));
}

TEST_F(ApiRequestTest, AccountExtListPassesGbkBytesThroughAndStopsAtTheFieldWidth) {
  CSingleReferenceID::SetLastReferenceIDForTesting(0);
  AccountExtListField field;
  // "账户" in GBK, then filled to the brim without a terminating zero.
  const std::string gbk = "\xd5\xcb\xbb\xa7";
  // The whole field is filled first and the four GBK bytes are laid over its start, so no
  // terminator is left and the reader has to stop at the field's size.
  std::memset(field.AccountID, 'x', sizeof(field.AccountID));
  std::memcpy(field.AccountID, gbk.data(), gbk.size());
  api_->AccountExtList(&field);
  ASSERT_EQ(spi_.sent.size(), 1u);
  const std::string expected_id = gbk + std::string(sizeof(field.AccountID) - gbk.size(), 'x');
  EXPECT_EQ(spi_.sent[0], ExpectedEnvelope("APIReq", 1, "<ACCOUNT_EXT_LIST AccountID=\"" + expected_id + "\"/>"));
}

TEST_F(ApiRequestTest, PhoneInPinTravelsAsItsDigestOnly) {
  CSingleReferenceID::SetLastReferenceIDForTesting(6);
  AccountPhoneInPinVerifyField field;
  std::snprintf(field.AccountID, sizeof(field.AccountID), "C9");
  std::snprintf(field.PhoneInPin, sizeof(field.PhoneInPin), "4711");
  api_->AccountPhoneInPinVerify(&field);
  ASSERT_EQ(spi_.sent.size(), 1u);
  EXPECT_EQ(spi_.sent[0], ExpectedEnvelope("APIReq", 7,
                                           "<ACCOUNT_PHONE_IN_PIN_VERIFY AccountID=\"C9\" PhoneInPin=\"" +
                                               MD5Encode("4711") + "\"/>"));
  // The closing quote is part of the search because the four digits could turn up inside a digest
  // by chance.
  EXPECT_EQ(spi_.sent[0].find("4711\""), std::string::npos);
}

// A global, because the log handler is a plain function and can carry no state. It is null except
// while the test below collects lines.
std::vector<std::string>* g_log_lines = nullptr;

bool KeepLogLine(int, const char*, int, size_t, const std::string& line) {
  if (g_log_lines) g_log_lines->push_back(line);
  // Returning true tells the logging library that the line has been dealt with, so it is not
  // written out as well.
  return true;
}

TEST(ApiRequestWithoutSpiTest, RequestIsDroppedStillNumberedAndItsSecretsStayOutOfTheLog) {
  std::vector<std::string> lines;
  g_log_lines = &lines;
  logging::SetLogMessageHandler(&KeepLogLine);
  CTorviApi* api = CTorviApi::CreateTorviApi();
  CSingleReferenceID::SetLastReferenceIDForTesting(200);
  AccountPhoneInPinVerifyField field;
  std::snprintf(field.AccountID, sizeof(field.AccountID), "C9");
  std::snprintf(field.PhoneInPin, sizeof(field.PhoneInPin), "987654");
  EXPECT_EQ(api->AccountPhoneInPinVerify(&field), 201);
  // Released while the handler is still installed, so lines logged during the release are searched
  // too. The handler and the pointer are reset before the local vector goes away.
  api->Release();
  logging::SetLogMessageHandler(nullptr);
  g_log_lines = nullptr;

  // Without any line the two searches for the secret would succeed without proving anything.
  ASSERT_FALSE(lines.empty());
  std::string log;
  for (const std::string& line : lines) log += line;
  EXPECT_NE(log.find("ACCOUNT_PHONE_IN_PIN_VERIFY"), std::string::npos);
  EXPECT_EQ(log.find("987654"), std::string::npos);
  // The digest must stay out of the log as well, not just the PIN.
  EXPECT_EQ(log.find(MD5Encode("987654")), std::string::npos);
}

// A message with every kind of value, rows and an update flag, as the message families
// build them with these helpers.
TEST(RequestEnvelopeTest, AttributeRulesRowsAndUpdateFlagPlacement) {
  struct Row {
    char Symbol[8];
    double Price;
  };
  const Row rows[] = {{"HSI", 20150.5}, {"", 0.000125}};
  const char16_t name[6] = u"\u8d26\u6237AB";  // "账户AB"
  // 1 + 4 + 32 = 37, the number expected in UpdateFlag.
  const int flag = (1 << 0) | (1 << 2) | (1 << 5);
  RecordingSpi spi;

  CSingleReferenceID::SetLastReferenceIDForTesting(9);
  CMarkup xml;
  const int reference = MakeRequestEnvelope(xml, kApiRequestType, "");
  xml.AddElem("SAMPLE_UPDATE");
  AddTextAttrib(xml, "AccountID", "K1", 31);
  // Listed in the message's order: bit 2, bit 0, bit 1, bit 5.
  if (IsUpdateBitSet(flag, 2)) AddWideTextAttrib(xml, "Name", name);
  if (IsUpdateBitSet(flag, 0)) AddDoubleAttrib(xml, "Ratio", 0.5, "%.4f");
  // Bit 1 is not in 37, so this attribute must be missing from the document.
  if (IsUpdateBitSet(flag, 1)) AddIntAttrib(xml, "Skipped", 1);
  if (IsUpdateBitSet(flag, 5)) AddIntAttrib(xml, "Count", -17);
  AddUpdateFlagAttrib(xml, flag);
  // Makes the elements added from here on children of SAMPLE_UPDATE; without it the rows would
  // become its siblings.
  xml.IntoElem();
  for (const Row& row : rows) {
    xml.AddElem("ROW");
    AddTextAttrib(xml, "Symbol", row.Symbol);
    AddDoubleAttrib(xml, "Price", row.Price, "%f");
  }
  EXPECT_EQ(SendRequestXml(&spi, xml, reference), 10);

  ASSERT_EQ(spi.sent.size(), 1u);
  EXPECT_EQ(spi.sent[0], ExpectedEnvelope("APIReq", 10,
                                          "<SAMPLE_UPDATE AccountID=\"K1\" Name=\"\xd5\xcb\xbb\xa7"
                                          "AB\" "
                                          "Ratio=\"0.5000\" Count=\"-17\" UpdateFlag=\"37\">\r\n"
                                          "<ROW Symbol=\"HSI\" Price=\"20150.500000\"/>\r\n"
                                          "<ROW Symbol=\"\" Price=\"0.000125\"/>\r\n"
                                          "</SAMPLE_UPDATE>"));
}

TEST(RequestEnvelopeTest, FlagZeroSendsOnlyTheKeysAndTheFlag) {
  CMarkup xml;
  // The start number is not set here, so the expected text uses whatever number the envelope was
  // given.
  const int reference = MakeRequestEnvelope(xml, kApiRequestType, "");
  xml.AddElem("SAMPLE_UPDATE");
  AddTextAttrib(xml, "AccountID", "K1", 31);
  // Covers all 32 positions of the flag, the sign bit included.
  for (int bit = 0; bit < 32; ++bit) {
    if (IsUpdateBitSet(0, bit)) AddIntAttrib(xml, "Never", bit);
  }
  AddUpdateFlagAttrib(xml, 0);
  EXPECT_EQ(xml.GetDoc(), ExpectedEnvelope("APIReq", reference, "<SAMPLE_UPDATE AccountID=\"K1\" UpdateFlag=\"0\"/>"));
}

TEST(RequestEnvelopeTest, UpdateBitTest) {
  EXPECT_TRUE(IsUpdateBitSet(static_cast<int>(0x80000000u), 31));
  // Every bit of -1 is set, so the false result comes from the position being out of range, here
  // and for -1 below.
  EXPECT_FALSE(IsUpdateBitSet(-1, 32));
  EXPECT_FALSE(IsUpdateBitSet(-1, -1));
  // 5 is binary 101, so bit 1 is clear.
  EXPECT_FALSE(IsUpdateBitSet(5, 1));
}

}  // namespace
