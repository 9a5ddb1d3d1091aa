// The display texts of the server's codes and the error-code table.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/enumeration_texts.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui_language_for_testing.h"

namespace {

using namespace korvane_common;

// Checks the display texts of the server's codes, the error-code table, and the client info type
// that the data cache derives from a symbol and an account. As turns a plain number into an enum,
// so a row can also pass a code that has no text. The rows hold lambdas: the loop first puts the
// row's UI language in force and then makes the call, because the language decides the answer.
// Error, Symbol and AccountOfNature build the records that the other two tests add before they
// look anything up.
template <typename Enum>
Enum As(int value) {
  return static_cast<Enum>(value);
}

// Languages 0, 1 and 2 give English, traditional and simplified Chinese, and order status 24 in
// language 5 falls back to the English Working. Codes outside a list do not all end the same way:
// buy 2, open/close 3 and status 38 give an empty text, while ack 4 gives Waiting like ack 0,
// client info 10 gives None like 0, and OV 6 gives the dash of OV 0.
TEST(EnumerationTextsTest, EveryCodeHasItsTextInItsLanguage) {
  testsupport::TerminalEnvironmentForTesting environment;
  EnumerationTexts texts;
  // The lambdas capture these by reference, so they have to outlive the table. Voucher type 12
  // with source 9 and type 3 with source 1 join them to A1->A2, while type 1 with source 1 gives
  // an empty text.
  CString from(u"A1");
  CString to(u"A2");
  const struct {
    // The UI language during the call. A call that takes a language of its own follows that one
    // instead: ChangeOpenCloseLan with 1 gives 平倉 although the UI language of its row is 0.
    int language;
    const char* call;
    // Run by the loop, not while the table is built; a text fetched here would be in whatever
    // language was set before the first row.
    std::function<CString()> text;
    const char16_t* expected;
  } kCases[] = {
      {0, "buy 1", [&] { return texts.GetBuyStr(As<BuySellType>(1)); }, u"Buy"},
      {0, "buy 2", [&] { return texts.GetBuyStr(As<BuySellType>(2)); }, u""},
      {2, "sell 2", [&] { return texts.GetSellStr(As<BuySellType>(2)); }, u"卖"},
      {0, "sell 1", [&] { return texts.GetSellStr(As<BuySellType>(1)); }, u""},
      {0, "buy or sell 1", [&] { return texts.GetBuyOrSellStr(As<BuySellType>(1)); }, u"Buy"},
      {1, "buy or sell 2", [&] { return texts.GetBuyOrSellStr(As<BuySellType>(2)); }, u"賣"},
      {0, "buy or sell 0", [&] { return texts.GetBuyOrSellStr(As<BuySellType>(0)); }, u""},
      {0, "open", [&] { return texts.GetOpenCloseStr(As<OpenCloseType>(1)); }, u"Open"},
      {2, "close", [&] { return texts.GetOpenCloseStr(As<OpenCloseType>(2)); }, u"平仓"},
      {0, "open/close 3", [&] { return texts.GetOpenCloseStr(As<OpenCloseType>(3)); }, u""},
      {0, "close in 1", [&] { return texts.ChangeOpenCloseLan(As<OpenCloseType>(2), 1); }, u"平倉"},
      {0, "status 7", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(7)); }, u"Deleted"},
      {0, "status 8", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(8)); }, u"Filled"},
      {0, "status 16", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(16)); }, u""},
      {0, "status -1", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(-1)); }, u"Processing"},
      {0, "status 38", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(38)); }, u""},
      {5, "status 24, language 5", [&] { return texts.GetOrderStatusStr(As<OrderStatusType>(24)); }, u"Working"},
      {0, "status 37 in 2", [&] { return texts.SetOrderStatusLang(As<OrderStatusType>(37), 2); }, u"正在创建新触发单"},
      {0, "ack 0", [&] { return texts.GetAckStatusStr(As<AckStatusType>(0)); }, u"Waiting"},
      {0, "ack 2", [&] { return texts.GetAckStatusStr(As<AckStatusType>(2)); }, u"Done"},
      {0, "ack 3", [&] { return texts.GetAckStatusStr(As<AckStatusType>(3)); }, u"Standby"},
      {0, "ack 4", [&] { return texts.GetAckStatusStr(As<AckStatusType>(4)); }, u"Waiting"},
      {0, "put", [&] { return texts.GetCallOrPutStr(CALL_PUT_PUT); }, u"Put"},
      {0, "call", [&] { return texts.GetCallOrPutStr(CALL_PUT_CALL); }, u"Call"},
      {0, "call/put 2", [&] { return texts.GetCallOrPutStr(CALL_PUT_NEITHER); }, u""},
      {0, "client info 0", [&] { return texts.GetClientInfoTypeStr(As<ClientInfoType>(0)); }, u"None"},
      {0, "client info 9", [&] { return texts.GetClientInfoTypeStr(As<ClientInfoType>(9)); }, u"Other"},
      {0, "client info 10", [&] { return texts.GetClientInfoTypeStr(As<ClientInfoType>(10)); }, u"None"},
      {0, "from 0", [&] { return texts.GetFromStr(As<InputChannelType>(0)); }, u"Terminal"},
      {0, "from 5", [&] { return texts.GetFromStr(As<InputChannelType>(5)); }, u"Mobile"},
      {0, "from 2", [&] { return texts.GetFromStr(As<InputChannelType>(2)); }, u""},
      {0, "OV 0", [&] { return texts.GetOVTypeString(As<OVType>(0), 0); }, u"-"},
      {0, "OV 6 in 1", [&] { return texts.GetOVTypeString(As<OVType>(6), 1); }, u"-"},
      {0, "OV 1", [&] { return texts.GetOVTypeString(As<OVType>(1), 0); }, u"FAK"},
      {0, "OV 5 in 1", [&] { return texts.GetOVTypeString(As<OVType>(5), 1); }, u"到期日"},
      {0, "OV 5 in 2", [&] { return texts.GetOVTypeString(As<OVType>(5), 2); }, u"到期日"},
      {0, "office 0", [&] { return texts.GetOfficeTypeStr(OFFICE_PREVIOUS); }, u"Prev"},
      {0, "office 1", [&] { return texts.GetOfficeTypeStr(OFFICE_TODAY); }, u"Today"},
      {0, "voucher 1", [&] { return texts.GetVouCherTypeStr(As<VouCherTypeType>(1)); }, u"Deposit"},
      {0, "voucher 2", [&] { return texts.GetVouCherTypeStr(As<VouCherTypeType>(2)); }, u"Withdraw"},
      {0, "voucher 3", [&] { return texts.GetVouCherTypeStr(As<VouCherTypeType>(3)); }, u""},
      {0, "source 1", [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(1)); }, u"Bank"},
      {0, "source 3", [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(3)); }, u"Cash"},
      {0, "source 4", [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(4)); }, u""},
      {0, "transfer 12",
       [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(9), As<VouCherTypeType>(12), from, to); }, u"A1->A2"},
      {0, "transfer 3", [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(1), As<VouCherTypeType>(3), from, to); },
       u"A1->A2"},
      {0, "transfer 1", [&] { return texts.GetVoucherSrcStr(As<VoucherSrcType>(1), As<VouCherTypeType>(1), from, to); },
       u""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.call);
    UiLanguageForTesting under(c.language);
    EXPECT_EQ(CString(c.expected), c.text());
  }
}

EnumerationTexts::ErrorItem Error(int code, const char* english, const char16_t* traditional,
                                  const char16_t* simplified) {
  EnumerationTexts::ErrorItem item;
  item.ErrorCode = code;
  std::strcpy(item.ErrorDesc, english);
  // The count is in UTF-16 units and leaves out the terminator, unlike strcpy above, so the end of
  // the text relies on a new ErrorItem having zeroed fields. No length is checked: a text has to
  // fit its field.
  std::char_traits<char16_t>::copy(item.TCErrorDesc, traditional, std::char_traits<char16_t>::length(traditional));
  std::char_traits<char16_t>::copy(item.SCErrorDesc, simplified, std::char_traits<char16_t>::length(simplified));
  return item;
}

// A number's first record wins as a whole. Only the second record has a traditional text, so a
// table that filled the gap from it would answer 其他 in language 1 instead of the expected empty
// text. Language 3 gives an empty message, with no fallback to English.
TEST(ErrorTextsTest, TheFirstTextsOfANumberStayInEachLanguage) {
  EnumerationTexts texts;
  const EnumerationTexts::ErrorItem first = Error(8003, "Not your account", u"", u"非本人账户");
  const EnumerationTexts::ErrorItem second = Error(8003, "Other", u"其他", u"其他");
  texts.AddErroItem(&first);
  texts.AddErroItem(&second);
  texts.AddErroItem(nullptr);
  ASSERT_NE(nullptr, texts.GetErroItem(8003));
  EXPECT_EQ(nullptr, texts.GetErroItem(8004));
  const struct {
    int language;
    int code;
    const char16_t* text;
  } kCases[] = {
      {0, 8003, u"Not your account"}, {1, 8003, u""}, {2, 8003, u"非本人账户"}, {3, 8003, u""}, {0, 8004, u""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.language << " " << c.code);
    UiLanguageForTesting under(c.language);
    EXPECT_EQ(std::u16string(c.text), texts.GetErroMsg(c.code));
  }
}

// The flags are one character each. ZZSO and ZZHKF share an exchange and differ in the first and
// fourth flag, which is what separates their types below.
testsupport::SymbolDatabaseForTesting::Record Symbol(const char* code, const char* exchange, const char* flags) {
  testsupport::SymbolDatabaseForTesting::Record record;
  std::strcpy(record.Symbol, code);
  std::strcpy(record.Exchange, exchange);
  std::strcpy(record.StatusFlag, flags);
  return record;
}

AccountCache::AccountRecord AccountOfNature(const char* id, int nature) {
  AccountCache::AccountRecord record;
  std::strcpy(record.AccountID, id);
  record.AccountNature = nature;
  return record;
}

// An unknown symbol gives 0 even for a known account. On HKF, natures 2, 5 and 1 give 3, 2 and 1
// for ZZHKF, while natures 5 and 1 give 6 and 8 for ZZSO. An account that is not cached gives 1
// for ZZHKF, and the NHK symbol gives 1 even with nature 2.
TEST(ClientInfoTypeTest, BySymbolKindExchangeAndAccountNature) {
  testsupport::TerminalEnvironmentForTesting environment;
  testsupport::SymbolDatabaseForTesting database;
  database.Add(Symbol("ZZHKF", "HKF", "0000001"));
  database.Add(Symbol("ZZSO", "HKF", "1001001"));
  database.Add(Symbol("ZZNHK", "NHK", "0000001"));
  CCommData* cache = CCommData::GetInstance();
  for (const AccountCache::AccountRecord& account :
       {AccountOfNature("CIT2", 2), AccountOfNature("CIT5", 5), AccountOfNature("CIT1", 1)}) {
    cache->AddSubAccount(&account);
  }
  const struct {
    const char16_t* symbol;
    const char16_t* account;
    int type;
  } kCases[] = {
      {u"ZZNONE", u"CIT2", 0}, {u"ZZHKF", u"NOBODY", 1}, {u"ZZSO", u"CIT5", 6},  {u"ZZSO", u"CIT1", 8},
      {u"ZZHKF", u"CIT2", 3},  {u"ZZHKF", u"CIT5", 2},   {u"ZZHKF", u"CIT1", 1}, {u"ZZNHK", u"CIT2", 1},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.type, cache->GetClientInfoType(c.symbol, c.account));
  }
}

}  // namespace
