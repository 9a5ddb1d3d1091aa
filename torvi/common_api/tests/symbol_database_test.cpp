// The queries of the local symbol database, one table over the fixture built from the
// broker's seed: symbol lists by market, class, kind and month, the search and permission
// filters, option chains and expiry months, display names and exchanges; codes with quotes
// and semicolons are only data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "logon_account_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/packed_fields.h"
#include "win32/code_page.h"

namespace {

using Records = CSymbolDetailDataBase::Records;
using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

// A month mask has twelve characters, read from the right: the last stands for January and the
// first for December. A shorter mask is filled with '0' on the right, so "1" selects December
// alone, and an empty mask selects no month.
constexpr char16_t kAllMonths[] = u"111111111111";

using testsupport::PutText;

// The cache's texts are UTF-16, while the expected values are narrow UTF-8 literals; every CString
// result passes through here before it is compared.
std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.str()); }

std::string Codes(const Records& records) {
  // One space stands between codes and none at the ends, so an empty result is "" and the order of
  // the records is part of what a case checks.
  std::string codes;
  for (const Record& record : records) codes += (codes.empty() ? "" : " ") + TextOf(record.Symbol);
  return codes;
}

// The same form for the name lists, whose entries are held through pointers and carry the code as
// a CString instead of a packed character field.
std::string Codes(const CSymbolDetailDataBase::SymbolNames& names) {
  std::string codes;
  for (const auto& name : names) codes += (codes.empty() ? "" : " ") + Utf8(name->Symbol);
  return codes;
}

// An empty label would still add its space after the first one, so it would show up in the
// comparison.
std::string Joined(const std::vector<CString>& texts) {
  std::string joined;
  for (const CString& text : texts) joined += (joined.empty() ? "" : " ") + Utf8(text);
  return joined;
}

// A row of the database like HSIF4's, with another code, class, expiry and names.
Record RowLike(const testsupport::SymbolDatabaseForTesting& database, const std::string& code,
               const std::string& symbol_class, const std::string& expiry, const std::string& english,
               const std::u16string& simplified, const std::u16string& traditional) {
  // HSIF4 must be in the fixture, as the result is dereferenced unchecked. Whatever is not
  // overwritten below, such as the market and the kind flags, stays HSIF4's; that is why the new
  // rows count as active single futures.
  Record row = *database.Find("HSIF4");
  PutText(row.Symbol, code);
  PutText(row.Class, symbol_class);
  PutText(row.ExpiryDate, expiry);
  // Both dates get the same value, so a month filter picks the row whichever of the two it reads.
  PutText(row.ContractTradeDate, expiry);
  PutText(row.EName, english);
  // The whole field is zeroed first, or the tail of HSIF4's longer name would remain behind a
  // shorter one. The copy adds no terminator and checks no size: names must be shorter than the
  // field, so that a zero follows them.
  std::memset(row.CName, 0, sizeof(row.CName));
  std::memcpy(row.CName, simplified.data(), simplified.size() * sizeof(char16_t));
  std::memset(row.Tname, 0, sizeof(row.Tname));
  std::memcpy(row.Tname, traditional.data(), traditional.size() * sizeof(char16_t));
  return row;
}

// The rows are added anew for each test, as gtest constructs the fixture every time. The allow
// item and the logged-on account go to shared instances instead, so a case that depends on the
// account type logs on itself first.
class SymbolDatabaseTest : public ::testing::Test {
 protected:
  SymbolDatabaseTest() {
    // The one active HSI future of January. The list of active futures is expected to begin with
    // it, although its code sorts after HSIF4: the order follows the dates, not the codes.
    database_.Add(RowLike(database_, "HSIJAN", "HSI", "20240130", "January", u"一月", u"一月"));
    // The apostrophes are really doubled in the stored names, since C++ gives '' no special
    // meaning inside a string. The name list is expected to return them single: O''Brien comes
    // back as O'Brien.
    database_.Add(RowLike(database_, "APOS1", "APO", "20240228", "O''Brien", u"A''B", u"C''D"));
    // A code holding a quote and a semicolon, to be found again by exactly that text; its Chinese
    // names are empty, so their fields stay all zero.
    database_.Add(RowLike(database_, "O'NEIL;1", "APO", "20240327", "Quoted", u"", u""));
    // A stock of another market whose class nobody lists: whether the broker's stock class is
    // allowed depends on what earlier tests of this process put in the data cache.
    Record unlisted = *database_.Find("00700");
    // Only code and class change. Class ZZX gets no allow item here, so the search must refuse
    // ZZX1 even to an account with the GFIO bit.
    PutText(unlisted.Symbol, "ZZX1");
    PutText(unlisted.Class, "ZZX");
    database_.Add(unlisted);
    // The NHK futures class is allowed for single contracts.
    SymbolClassAllowListRsp::_ItemDataStream allowed;
    // Without this item the search for CME\NQ\2403 with account bit 4 would be refused for the
    // same reason as ZZX1.
    PutText(allowed.Market, "NHK");
    PutText(allowed.SymbolClass, "NQ");
    allowed.SymbolType = SYMBOL_CLASS_ALLOW_PLAIN;
    CCommData::GetInstance()->AddClassLevel(&allowed);
  }

  // The typed text after SearchSymbolName for a logon account of these type bits.
  static std::string Searched(int flags, const char16_t* typed) {
    // The bits are 1 for FIO, 2 for EO and 4 for GFIO, and 7 sets all three. Logging on before
    // each search keeps a case independent of the account an earlier one left behind.
    LogOnWithAccountTypes(flags);
    CString text(typed);
    // The search edits its argument: the text becomes the stored spelling, as hsif4 becomes HSIF4,
    // or is emptied when nothing matches or the account may not trade it.
    db()->SearchSymbolName(text);
    return Utf8(text);
  }

  // The text after one of the in-place operations.
  static std::string After(void (CSymbolDetailDataBase::*operation)(CString&), const char16_t* text) {
    CString changed(text);
    (db()->*operation)(changed);
    return Utf8(changed);
  }
  // A separate helper is needed because a pointer to a const member function does not convert to
  // the non-const pointer type that After takes.
  static std::string AfterConst(void (CSymbolDetailDataBase::*operation)(CString&) const, const char16_t* text) {
    CString changed(text);
    (db()->*operation)(changed);
    return Utf8(changed);
  }

  // Static, so that the static helpers above and the table's lambdas without a capture can call
  // it.
  static CSymbolDetailDataBase* db() { return CSymbolDetailDataBase::GetInstance(); }

  // As a member it is constructed before the constructor's body adds rows to it, and it lives
  // until the test's body has ended.
  testsupport::SymbolDatabaseForTesting database_;
};

// Each row of the table turns one query into a text and compares it with a literal. The lambdas
// first adapt the different result types to such texts.
TEST_F(SymbolDatabaseTest, QueriesOverTheFixture) {
  CSymbolDetailDataBase* d = db();
  using D = CSymbolDetailDataBase;
  // The pattern is five flags: option, stock, call, spread, active. Missing ones count as '0', so
  // "1" means "10000". The call must report success even when no row matches; an expected ""
  // therefore means an empty result, not a failed query.
  const auto symbols = [d](const char* market, const char* symbol_class, const char* pattern, const char16_t* mask) {
    Records records;
    EXPECT_TRUE(d->GetSymbols(market, symbol_class, pattern, CString(mask), records));
    return Codes(records);
  };
  const auto names = [d](const char* market, const char* symbol_class, const char* pattern, const char16_t* mask) {
    return Codes(d->GetSymbolNames(market, symbol_class, pattern, CString(mask)));
  };
  // The list is taken by value, so each case starts from its own labels, and the query appends to
  // them. A label equal to the last one present is not added again: a list holding 2024-02 gains
  // just 2024-02-07 and 2024-03.
  const auto dates = [d](std::vector<CString> list, const char* market, const char* symbol_class, const char* pattern) {
    d->GetOptionsDate(market, symbol_class, pattern, CString(kAllMonths), list);
    return Joined(list);
  };
  // The codes of a chain, sorted (calls and puts of one strike come in either order), and
  // its strikes in the chain's order.
  const auto chain = [d](const char* market, const char* symbol_class, const char* date, const char* pattern) {
    Records records = d->GetOptionListData(market, symbol_class, date, pattern);
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return TextOf(a.Symbol) < TextOf(b.Symbol); });
    return Codes(records);
  };
  // The pattern asks for puts, but a chain holds both sides: TCH in 202402 gives "300 300 320 ",
  // the call and the put at 300 and the call at 320. The records are not sorted here, because
  // their order is what is checked.
  const auto strikes = [d](const char* symbol_class, const char* date) {
    std::string text;
    // The strike is a member of a packed record and may be misaligned, so it is read through
    // LoadPacked. The cast prints it without decimals.
    for (const Record& record : d->GetOptionListData("HKF", symbol_class, date, "11001"))
      text += std::to_string(static_cast<int>(LoadPacked(record, &Record::StrikePrice))) + " ";
    return text;
  };
  const auto chain_rows = [d](const char* market, const char* symbol_class, const char* date, const char* pattern) {
    // The start value -1 tells a callback that never ran from one that was given no rows: a chain
    // without rows is expected as "1 0", not "1 -1".
    int rows = -1;
    // The callback writes to a local variable that is read right after the call, so this relies on
    // the query running it before it returns. The comma expression stores the row count and then
    // returns true.
    const bool ran = d->GetOptionListDataEx(market, symbol_class, date, pattern,
                                            [&](std::vector<std::string>&, int r, int) { return rows = r, true; });
    return std::to_string(ran) + " " + std::to_string(rows);
  };
  const auto first_name = [d](const char* code, const char* column) {
    for (const auto& name : d->GetSymbolNames("HKF", "APO", "00001", CString(kAllMonths))) {
      if (Utf8(name->Symbol) != code) continue;
      // Comparing as std::string compares the characters; two const char pointers would compare
      // addresses. Any column other than Ename and Cname yields Tname.
      return Utf8(std::string(column) == "Ename"   ? name->Ename
                  : std::string(column) == "Cname" ? name->Cname
                                                   : name->Tname);
    }
    // A missing symbol thus differs from one with an empty name. The explicit std::string is
    // required, since all returns of a lambda must deduce the same type.
    return std::string("none");
  };
  // The queries are stored here and run in the loop at the end. Many capture the lambdas above by
  // reference, so the table must not outlive them.
  const struct {
    const char* name;
    std::function<std::string()> query;
    std::string expected;
  } kCases[] = {
      {"padding",
       [] {
         std::string t = "12";
         D::AppendToFixedLen(t, 5);
         return t;
       },
       "12000"},
      {"padding a long text",
       [] {
         // Padding never cuts: seven characters stay seven although five are asked for.
         std::string t = "1234567";
         D::AppendToFixedLen(t, 5);
         return t;
       },
       "1234567"},
      {"padding wide",
       [] {
         CString t(u"1");
         D::AppendToFixedLen(t, 3);
         return Utf8(t);
       },
       "100"},
      // The market "HKF" lists the rows of an empty Market; the class in any letter case.
      {"active futures", [&] { return symbols("HKF", "hsi", "00001", kAllMonths); }, "HSIJAN HSIF4 HSIG4 HSIH4 HSIJ4"},
      {"the market in lower case", [&] { return symbols("hkf", "HSI", "00001", kAllMonths); }, ""},
      // "0" is "00000": futures, index, puts, single contracts, inactive.
      {"pattern of one character", [&] { return symbols("HKF", "HSI", "0", kAllMonths); }, "HSIZ3"},
      {"mask \"1\" is December", [&] { return symbols("HKF", "HSI", "0", u"1"); }, "HSIZ3"},
      {"February", [&] { return symbols("HKF", "HSI", "00001", u"000000000010"); }, "HSIF4"},
      {"a last '1' is January", [&] { return symbols("HKF", "HSI", "00001", u"000000000001"); }, "HSIJAN"},
      {"an empty mask", [&] { return symbols("HKF", "HSI", "00001", u""); }, ""},
      {"no month", [&] { return symbols("HKF", "HSI", "00001", u"000000000000"); }, ""},
      {"pattern \"1\": inactive index puts", [&] { return names("HKF", "HSIO", "1", kAllMonths); }, ""},
      {"stock calls", [&] { return names("HKF", "TCH", "11101", kAllMonths); }, "TCH300C4 TCH320C4"},
      {"stock puts", [&] { return names("HKF", "TCH", "11001", kAllMonths); }, "TCH300P4"},
      // A spread pattern of the name list does not test the option flag.
      {"spreads by name", [&] { return names("HKF", "HSI", "10011", kAllMonths); }, "HSIF4-G4"},
      {"spreads by record", [&] { return symbols("HKF", "HSI", "10011", kAllMonths); }, ""},
      {"other markets by contract month", [&] { return names("NHK", "NQ", "00001", kAllMonths); },
       "CME\\NQ\\2403 CME\\NQ\\2406"},
      {"Chinese names intact",
       [&] {
         // The mask's second character from the right selects February, so HSIF4 comes first. The
         // check for an empty list makes a missing row a failed comparison instead of an invalid
         // access.
         const auto list = d->GetSymbolNames("HKF", "HSI", "00001", CString(u"000000000010"));
         return list.empty() ? "" : Utf8(list[0]->Cname) + "|" + Utf8(list[0]->Tname);
       },
       "恒生指数期货 2月|恒生指數期貨 2月"},
      {"a doubled apostrophe of Ename", [&] { return first_name("APOS1", "Ename"); }, "O'Brien"},
      {"a doubled apostrophe of Cname", [&] { return first_name("APOS1", "Cname"); }, "A'B"},
      {"a doubled apostrophe of Tname", [&] { return first_name("APOS1", "Tname"); }, "C'D"},
      // The search: the stored spelling of an active symbol the account may trade.
      {"an HKF future for FIO", [] { return Searched(1, u"hsif4"); }, "HSIF4"},
      {"an inactive future", [] { return Searched(7, u"HSIZ3"); }, ""},
      {"an HKF future for EO only", [] { return Searched(2, u"hsif4"); }, ""},
      {"a stock option for FIO", [] { return Searched(1, u"tch300c4"); }, ""},
      {"a stock option for EO", [] { return Searched(2, u"tch300c4"); }, "TCH300C4"},
      {"an NHK future for GFIO", [] { return Searched(4, u"cme\\nq\\2403"); }, "CME\\NQ\\2403"},
      {"an NHK future for FIO", [] { return Searched(1, u"CME\\NQ\\2403"); }, ""},
      {"a class without allow item", [] { return Searched(4, u"zzx1"); }, ""},
      {"an unknown symbol", [] { return Searched(7, u"NOSUCH"); }, ""},
      {"a quoted text", [] { return Searched(7, u"HSIF4' OR '1'='1"); }, ""},
      {"search of nothing",
       [] {
         CString t;
         db()->SearchSymbolNameEx(t);
         return Utf8(t);
       },
       ""},
      {"search of an unknown symbol", [] { return After(&D::SearchSymbolNameEx, u"NOSUCH"); }, ""},
      {"HKF filter on an unknown symbol", [] { return AfterConst(&D::FilterHKFSymbol, u"NOSUCH"); }, "NOSUCH"},
      {"HKF filter on an NHK symbol", [] { return AfterConst(&D::FilterHKFSymbol, u"CME\\NQ\\2403"); }, ""},
      {"HKF filter in any case", [] { return AfterConst(&D::FilterHKFSymbol, u"hsif4"); }, "hsif4"},
      {"NHK filter on an HKF symbol", [] { return AfterConst(&D::FilterNHKSymbol, u"HSIF4"); }, ""},
      {"account type bits",
       [d] {
         // With all three bits set, each output receives its own bit value, 1, 2 and 4, not a
         // plain 1; written one after the other they read "124".
         LogOnWithAccountTypes(7);
         int a = 0, b = 0, c = 0;
         d->IsCurAccountTypeFlag(a, b, c);
         return std::to_string(a) + std::to_string(b) + std::to_string(c);
       },
       "124"},
      // Expiry months and contract months.
      {"labels of HKF", [&] { return dates({}, "HKF", "HSIO", "10001"); }, "2024-02 2024-02-07 2024-03"},
      {"a list ending with the first label", [&] { return dates({CString(u"2024-02")}, "HKF", "HSIO", "10001"); },
       "2024-02 2024-02-07 2024-03"},
      {"equal labels apart stay",
       [&] {
         // Only the last label of the list is compared with a new one. X stands there, so 2024-02
         // is added, and 2024-03 appears a second time at the end.
         return dates({CString(u"2024-03"), CString(u"X")}, "HKF", "HSIO", "10001");
       },
       "2024-03 X 2024-02 2024-02-07 2024-03"},
      {"contract months elsewhere", [&] { return dates({}, "NHK", "NQ", "00001"); }, "2024-03 2024-06"},
      // Chains: a day finds weekly contracts, a month monthly ones.
      {"a weekly chain", [&] { return chain("HKF", "HSIO", "2024-02-07", "10001"); }, "HSI17000C4A HSI17000P4A"},
      {"a weekly chain without dashes", [&] { return chain("HKF", "HSIO", "20240207", "10001"); },
       "HSI17000C4A HSI17000P4A"},
      {"a monthly chain", [&] { return chain_rows("HKF", "HSIO", "2024-02", "10001"); }, "1 18"},
      {"by rising strike", [&] { return strikes("TCH", "202402"); }, "300 300 320 "},
      {"calls and puts of a chain", [&] { return chain_rows("HKF", "HSIO", "2024-03", "10001"); }, "1 18"},
      {"another market's chain by contract month", [&] { return chain("NHK", "NQ", "202403", "00001"); },
       "CME\\NQ\\2403"},
      {"another market's chain by day", [&] { return chain("NHK", "NQ", "20240315", "00001"); }, ""},
      {"the stock flag of a chain", [&] { return chain("HKF", "TCH", "2024-02", "10001"); }, ""},
      {"the table chain never tests it", [&] { return chain_rows("HKF", "TCH", "2024-02", "10001"); }, "1 3"},
      {"a chain without rows", [&] { return chain_rows("HKF", "TCH", "2025-01", "10001"); }, "1 0"},
      {"no callback", [d] { return std::to_string(d->GetOptionListDataEx("HKF", "TCH", "2024-02", "1", {})); }, "0"},
      {"option names by expiry",
       [d] {
         std::string text;
         // Each group is written as expiry, first code and count. The 9 puts of 20240228 are half
         // of the 18 rows of the monthly chain, which holds the calls too; the weekly contract of
         // 20240207 forms its own group.
         for (const auto& [expiry, list] : d->GetOptionSymbolNames("", "HSIO", "10001", CString(kAllMonths)))
           text += Utf8(expiry) + ":" + Utf8(list.front()->Symbol) + "/" + std::to_string(list.size()) + " ";
         return text;
       },
       "20240207:HSI17000P4A/1 20240228:HSI18000PF/9 20240327:HSI18000PG/9 "},
      {"option names keep the class's case",
       [d] { return std::to_string(d->GetOptionSymbolNames("", "hsio", "10001", CString(kAllMonths)).size()); }, "0"},
      {"contract month", [d] { return d->GetContractTradeDate("HSIF4"); }, "20240228"},
      {"contract month of nothing", [d] { return d->GetContractTradeDate("NOSUCH"); }, ""},
      {"a stock call", [] { return AfterConst(&D::FilterOptionCallSymbol, u"TCH300C4"); }, "TCH300C4"},
      {"a stock put as call", [] { return AfterConst(&D::FilterOptionCallSymbol, u"TCH300P4"); }, ""},
      {"an index call", [] { return AfterConst(&D::FilterOptionCallSymbol, u"HSI16400CF"); }, ""},
      {"a call in lower case", [] { return AfterConst(&D::FilterOptionCallSymbol, u"tch300c4"); }, ""},
      {"a stock put", [] { return AfterConst(&D::FilterOptionPutSymbol, u"TCH300P4"); }, "TCH300P4"},
      // Display names.
      {"an HKF future's simplified name", [] { return After(&D::GetHKFFutureSymbolCname, u"HSIF4"); },
       "恒生指数期货 2月"},
      {"its traditional name", [] { return After(&D::GetHKFFutureSymbolTname, u"HSIF4"); }, "恒生指數期貨 2月"},
      {"not of an option", [] { return After(&D::GetHKFFutureSymbolCname, u"TCH300C4"); }, "TCH300C4"},
      {"not of a spread", [] { return After(&D::GetHKFFutureSymbolCname, u"HSIF4-G4"); }, "HSIF4-G4"},
      {"not of NHK", [] { return After(&D::GetHKFFutureSymbolCname, u"CME\\NQ\\2403"); }, "CME\\NQ\\2403"},
      {"not in another case", [] { return After(&D::GetHKFFutureSymbolCname, u"hsif4"); }, "hsif4"},
      {"an HKF spread", [] { return After(&D::GetHKFSpreadsSymbolTname, u"HSIF4-G4"); }, "恒生指數期貨 2月/3月價差"},
      {"not a stock future", [] { return After(&D::GetStockFutureSymbolCname, u"TCH300C4"); }, "TCH300C4"},
      {"an NHK future", [] { return After(&D::GetNHKFSymbolCname, u"CME\\NQ\\2403"); }, "小型纳指 2403"},
      {"an NHK spread", [] { return After(&D::GetNHKFSpreadsTname, u"CME\\NQ\\2403-2406"); },
       "小型納指 2403/2406 價差"},
      {"the highest strike's name", [] { return After(&D::GetNHKFClassOptionsCallTName, u"TCH"); },
       "騰訊 2月 320 認購"},
      {"an unknown class", [] { return After(&D::GetNHKFClassOptionsCallTName, u"NOSUCH"); }, "NOSUCH"},
      {"exchange", [d] { return d->GetExchange(CString(u"HSIF4")); }, "HKF"},
      {"exchange in another case", [d] { return d->GetExchange(CString(u"hsif4")); }, ""},
      {"exchange search in any case",
       [d] {
         // The output starts with a marker: a match must replace it, and the next case shows that
         // an unknown symbol leaves it untouched.
         CString e(u"keep");
         d->SearchSymbolExchangeName(CString(u"hsif4"), e);
         return Utf8(e);
       },
       "HKF"},
      {"exchange search of nothing",
       [d] {
         CString e(u"keep");
         d->SearchSymbolExchangeName(CString(u"NOSUCH"), e);
         return Utf8(e);
       },
       "keep"},
      // Quotes and semicolons are data.
      {"a code with a quote and a semicolon", [d] { return d->GetExchange(CString(u"O'NEIL;1")); }, "HKF"},
      {"a statement in a code",
       [d] {
         // The statement, taken as a code, matches no symbol and adds nothing, so the joined text
         // is just the HKF of HSIF4.
         return d->GetExchange(CString(u"x'; DROP TABLE SymbolsDetails; --")) + d->GetExchange(CString(u"HSIF4"));
       },
       "HKF"},
  };
  for (const auto& c : kCases) {
    // The trace adds the row's name to a failure, and EXPECT_EQ lets the remaining rows run after
    // one.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, c.query());
  }
}

// This test examines the built condition itself, its text and its bound values, where the table
// above sees only query results.
TEST_F(SymbolDatabaseTest, ConditionsBindEveryValueAndAMaskOfOtherCharactersIsRefused) {
  CSymbolDetailDataBase* d = db();
  // The text has six characters but the pattern just five flags, so five values are bound and the
  // last dash is left out. None of the characters may reach the condition's text.
  const CSymbolDetailDataBase::Condition pattern = d->GetConditionFromClass("1'; --");
  EXPECT_EQ(std::string::npos, pattern.text.find('\'' + std::string("; --"))) << pattern.text;
  // An assertion that ends the test, because the next line indexes the values.
  ASSERT_EQ(5u, pattern.values.size());
  EXPECT_EQ("'", pattern.values[1]) << "the pattern's characters are bound";
  const CSymbolDetailDataBase::Condition options = d->GetOptionConditionFromClass("10000", false);
  EXPECT_EQ(3u, options.values.size()) << "neither the call nor the stock flag";
  // The mask is padded in place to twelve characters, hence a variable and not a literal. Position
  // i, counted from 0, means month 12 - i: the two leading '1's are December and November, listed
  // in rising order as '11', '12'.
  std::string mask = "11";
  EXPECT_NE(std::string::npos, d->GetConditionMonth(mask).text.find("IN ('11', '12')"));
  EXPECT_EQ("110000000000", mask);
  // A character other than '0' and '1' throws; it is not read as an unselected month. The digit
  // '2', given to the CString variant below, is refused as well.
  std::string bad = "1x";
  EXPECT_THROW(d->GetConditionMonth(bad), std::invalid_argument);
  EXPECT_THROW(d->GetMonthCondition(CString(u"2")), std::invalid_argument);
}

}  // namespace
