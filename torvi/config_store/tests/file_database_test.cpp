/*
 * Runs CFileDataBase against a real SQLite file, which the fixture places in a fresh temporary
 * folder by pointing TEMP there before the database object is made. Records come from MakeSymbol,
 * go in through AddItem, UpdateItem or the bulk sequence around BindValue, and come back through
 * GetItemPtr, GetSymbolsBySql or raw SQL. Round trips are mostly judged byte by byte with
 * ExpectSameRecord, after AsRead has applied the one field a reader sets by itself. The last two
 * suites work without the fixture: one looks only at how the file path is built, the other uses
 * the process-wide database and must release it itself.
 */
#include "config_store/file_database.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cfg_temp_folder.h"
#include "config_store/safe_exec_sql.h"
#include "file_database_rows.h"
#include "torviapi/packed_fields_for_testing.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/module.h"
#include "win32/path_map.h"

namespace {

using config_store::CopyNarrow;
using config_store::CopyWide;
using config_store::NarrowText;
using config_store::WideText;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

// Pasted between quotes into a statement text, the apostrophe would end the literal and the DROP
// would follow as a statement of its own. The Symbol field has to hold all 31 characters, because
// a test compares the text read back with the whole constant.
const std::string kHostileSymbol = "A';DROP TABLE SymbolsDetails;--";

// The numbers are chosen to survive storage exactly: 18000.5, 17950.25 and 0.25 have exact binary
// forms, and the tick size 0.25 does not change when rounded to the DecInPremium of 2 decimals. A
// tick size of 0.125 would come back different and fail the byte comparison.
Record MakeSymbol(const std::string& symbol) {
  Record r;
  CopyNarrow(r.Symbol, symbol);
  CopyNarrow(r.Class, "HSI");
  CopyNarrow(r.Exchange, "HKF");
  CopyNarrow(r.ATSCode, "HSIM4");
  CopyNarrow(r.Group, "G1");
  r.StrikePrice = 18000.5;
  r.ClosePrice = 17950.25;
  CopyNarrow(r.ExpiryDate, "20240627");
  CopyNarrow(r.CCY, "HKD");
  CopyNarrow(r.StatusFlag, "00000000000000000001");
  r.ContractSize = 50;
  r.DecInPremium = 2;
  CopyNarrow(r.Underlying, "HSI");
  // The capacity is passed as a count of characters, not bytes, and is taken from the member's own
  // type so that it follows a change of the array length.
  CopyWide(r.CName, std::extent_v<decltype(r.CName)>, u"恒生指数期货");
  CopyWide(r.Tname, std::extent_v<decltype(r.Tname)>, u"恒生指數期貨");
  CopyNarrow(r.EName, "Hang Seng Index Futures");
  r.TicksPerPoint = 1;
  r.TickSize = 0.25;
  CopyNarrow(r.Market, "FUT");
  CopyNarrow(r.ContractTradeDate, "202406");
  return r;
}

// Every byte after the virtual table pointer: the whole record as the callers see it.
void ExpectSameRecord(const Record& actual, const Record& expected) {
  // The comparison also covers the bytes behind each string's terminator, so a reader that left
  // old text in the tail of a field would fail even though the field reads the same. The pointer
  // is skipped because it is not record data; this relies on its standing first in the object.
  const auto* a = reinterpret_cast<const unsigned char*>(&actual) + sizeof(void*);
  const auto* e = reinterpret_cast<const unsigned char*>(&expected) + sizeof(void*);
  EXPECT_EQ(0, std::memcmp(a, e, sizeof(Record) - sizeof(void*)))
      << "symbol " << NarrowText(actual.Symbol) << " vs " << NarrowText(expected.Symbol);
}

// What a reader gives back for a stored record.
Record AsRead(Record record) {
  // MakeSymbol leaves TotalItem at its default while the readers set it to 1, so a stored record
  // has to pass through here before it is compared with one that was read. The parameter is a
  // copy, and the caller's record stays as it was.
  record.TotalItem = 1;
  return record;
}

// The order of the members matters, since they are initialised from top to bottom. The responder
// must exist before the database can show a notice, and TEMP must name the new folder before the
// database looks for its file. Destruction runs the other way: the database closes first, then
// TEMP is restored, and only then does the folder go.
class FileDataBaseTest : public ::testing::Test {
 protected:
  // ExecSQL puts the column names in front of the values, row by row, and the names are cut off
  // here. One row of SymbolVersion arrives as six texts, of which the last three remain. A failed
  // statement is reported as a test failure and gives an empty list, so the test goes on to its
  // own comparison.
  std::vector<std::string> Query(const std::string& sql, const std::vector<std::string>& values = {}) {
    std::vector<std::string> texts;
    int rows = 0;
    int columns = 0;
    EXPECT_TRUE(db_->ExecSQL(sql, values, texts, rows, columns)) << db_->GetLastErrorText();
    if (!texts.empty()) texts.erase(texts.begin(), texts.begin() + columns);
    return texts;
  }

  // The texts of the message boxes shown so far.
  std::vector<std::u16string> Notices() const {
    std::vector<std::u16string> texts;
    for (const win32::ModalRequest& request : notices_.requests()) texts.push_back(request.text);
    return texts;
  }

  // The user closes every notice the database shows.
  win32::testing::ScopedModalResponder notices_{
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); }};
  CfgTempFolder temp_;
  ScopedEnvironmentVariable temp_variable_{"TEMP", temp_.path().string()};
  std::unique_ptr<CFileDataBase> db_ = std::make_unique<CFileDataBase>();
};

TEST_F(FileDataBaseTest, AFreshStartCreatesBothTablesAndCountsVersions) {
  EXPECT_TRUE(temp_.Exists("SymbolsDetails.db"));
  // The query yields name and type for each column in turn, so the 21 columns give 42 texts.
  // SQLite keeps a declared type as the text it was created with, so the match depends on exact
  // spelling as well as on column order. Code that reads SELECT * by position relies on the same
  // order.
  EXPECT_THAT(Query("SELECT name, type FROM pragma_table_info('SymbolsDetails')"),
              ElementsAreArray<std::string>({"ID",
                                             "INTEGER",
                                             "Symbol",
                                             "VARCHAR(50)",
                                             "Class",
                                             "VARCHAR(50)",
                                             "Exchange",
                                             "VARCHAR(10)",
                                             "ATSCode",
                                             "VARCHAR(64)",
                                             "Groups",
                                             "VARCHAR(10)",
                                             "StrikePrice",
                                             "DOUB(32)",
                                             "ClosingPrice",
                                             "DOUB(32)",
                                             "ExpiryDate",
                                             "VARCHAR(24)",
                                             "Currency",
                                             "VARCHAR(10)",
                                             "StatusFlag",
                                             "VARCHAR(50)",
                                             "ContractSize",
                                             "INTEGER(16)",
                                             "DecInPremium",
                                             "INEGER(16)",
                                             "Underlying",
                                             "VARCHAR(30)",
                                             "Cname",
                                             "VARCHAR(200)",
                                             "Tname",
                                             "VARCHAR(200)",
                                             "Ename",
                                             "VARCHAR(200)",
                                             "TicksPerPoint",
                                             "INTEGER(16)",
                                             "TickSize",
                                             "DOUB(32)",
                                             "Market",
                                             "VARCHAR(10)",
                                             "ContractTradeDate",
                                             "VACHAR(12)"}));
  EXPECT_THAT(Query("SELECT name FROM pragma_table_info('SymbolVersion')"),
              ElementsAre("Id", "LastVersion", "CurrentVersion"));

  // With no row in SymbolVersion the version reads as -1. The first update creates the row with 7
  // in both columns; the second puts 8 in CurrentVersion, leaves 7 in LastVersion and adds no row.
  // GetVersion then answers 8, the CurrentVersion.
  EXPECT_EQ(db_->GetVersion(), -1);
  EXPECT_EQ(db_->UpdateVersion(7), 1);
  EXPECT_THAT(Query("SELECT * FROM SymbolVersion"), ElementsAre("1", "7", "7"));
  EXPECT_EQ(db_->UpdateVersion(8), 1);
  EXPECT_THAT(Query("SELECT * FROM SymbolVersion"), ElementsAre("1", "7", "8"));
  EXPECT_EQ(db_->GetVersion(), 8);
}

TEST_F(FileDataBaseTest, AStoredSymbolReadsBackWithEveryFieldAndLetterCaseIgnored) {
  const Record stored = MakeSymbol("HSIM4");
  ASSERT_EQ(db_->AddItem(&stored), 1);
  // Both names must arrive as UTF-8 in the file itself. The round trip below could not show this,
  // since a wrong encoding used for both writing and reading would cancel out.
  EXPECT_THAT(Query("SELECT Cname, Tname FROM SymbolsDetails"),
              ElementsAre(win32::Utf16ToUtf8(u"恒生指数期货"), win32::Utf16ToUtf8(u"恒生指數期貨")));

  Record found;
  ASSERT_TRUE(db_->GetItemPtr("hsim4", &found));
  ExpectSameRecord(found, AsRead(stored));
  // The table has no column for this field, so its value cannot come from the stored row; a record
  // read back has to carry -1.
  EXPECT_EQ(Value(found.DecInStrikePrice), -1);

  // A look-up that finds nothing must leave the caller's record alone, so the record is filled
  // beforehand and compared whole afterwards.
  Record untouched = MakeSymbol("KEEP");
  EXPECT_FALSE(db_->GetItemPtr("NONE", &untouched));
  ExpectSameRecord(untouched, MakeSymbol("KEEP"));

  // True here means that the statement ran, not that a row went: the lower-case code matches
  // nothing, and the symbol is still found on the next line.
  EXPECT_TRUE(db_->DeleteItem("hsim4"));
  EXPECT_TRUE(db_->GetItemPtr("HSIM4", &found)) << "deleting compares letter case";
  EXPECT_TRUE(db_->DeleteItem("HSIM4"));
  EXPECT_FALSE(db_->GetItemPtr("HSIM4", &found));
}

TEST_F(FileDataBaseTest, NamesKeepApostrophesAndLongNamesAreCut) {
  Record apostrophes = MakeSymbol("O1");
  CopyNarrow(apostrophes.EName, "O'Neil");
  Record doubled = MakeSymbol("O2");
  CopyNarrow(doubled.EName, "O''Neil");
  Record long_name = MakeSymbol("L1");
  // Only 199 of the 250 characters fit the field beside its terminator, and the cut already
  // happens when the record is filled. What the database then has to carry is 199 characters of
  // three UTF-8 bytes each, 597 bytes, well over the 200 in the column's declared type, which
  // SQLite does not enforce.
  const std::u16string name(250, u'名');
  CopyWide(long_name.CName, std::extent_v<decltype(long_name.CName)>, name);
  ASSERT_EQ(db_->AddItem(&apostrophes), 1);
  ASSERT_EQ(db_->AddItem(&doubled), 1);
  ASSERT_EQ(db_->AddItem(&long_name), 1);

  Record found;
  ASSERT_TRUE(db_->GetItemPtr("O1", &found));
  EXPECT_EQ(NarrowText(found.EName), "O'Neil");
  ASSERT_TRUE(db_->GetItemPtr("O2", &found));
  EXPECT_EQ(NarrowText(found.EName), "O'Neil") << "a doubled apostrophe reads as one";
  ASSERT_TRUE(db_->GetItemPtr("L1", &found));
  EXPECT_EQ(WideText(found.CName, std::extent_v<decltype(found.CName)>), name.substr(0, 199));
}

TEST_F(FileDataBaseTest, BulkLoadNumbersRowsRoundsTickSizesAndKeepsTheFirstOfARepeat) {
  struct Tick {
    std::string symbol;
    double tick_size;
    int decimals;
    double stored;
  };
  // Each tick size is rounded to the record's own DecInPremium. 0.0049999 becomes 0.00 at two
  // decimals but 0.0050 at four. A negative count acts like none, so 0.25 becomes 0. A count of 40
  // does not give 40 digits: the value comes back with 15 after the point, the last rounded up
  // from 5 to 6.
  const Tick ticks[] = {
      {"T2", 0.0049999, 2, 0.0},
      {"T4", 0.0049999, 4, 0.005},
      {"TNEG", 0.25, -3, 0.0},
      {"TBIG", 0.123456789012345678, 40, 0.123456789012346},
  };
  // The order of a bulk load: an empty table, the prepared insert, the transaction, the rows, the
  // commit, and last the release of the prepared insert. The version is written inside the
  // transaction too, so that it is committed together with the rows it belongs to.
  ASSERT_TRUE(db_->DropDataBaseTable(u"SymbolsDetails"));
  ASSERT_TRUE(db_->CreateTable());
  ASSERT_TRUE(db_->SetupBindingValueForInsert());
  ASSERT_TRUE(db_->BeginTrans());
  EXPECT_EQ(db_->UpdateVersion(3), 1);
  for (const Tick& t : ticks) {
    Record r = MakeSymbol(t.symbol);
    r.TickSize = t.tick_size;
    r.DecInPremium = t.decimals;
    db_->BindValue(&r);
  }
  // The second T2 must be dropped without ending the load, and the row with class HSI stays. The
  // null record after it adds no row either, and EndTrans still succeeds. The IDs 1 to 4 below
  // confirm that just the four distinct symbols were stored.
  Record repeat = MakeSymbol("T2");
  CopyNarrow(repeat.Class, "LATER");
  db_->BindValue(&repeat);
  db_->BindValue(nullptr);
  ASSERT_TRUE(db_->EndTrans());
  db_->FinalizeBindingValueForInsert();

  EXPECT_THAT(Query("SELECT ID, Symbol, Class FROM SymbolsDetails ORDER BY ID"),
              ElementsAre("1", "T2", "HSI", "2", "T4", "HSI", "3", "TNEG", "HSI", "4", "TBIG", "HSI"));
  EXPECT_EQ(db_->GetVersion(), 3);
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.symbol);
    Record found;
    ASSERT_TRUE(db_->GetItemPtr(t.symbol, &found));
    EXPECT_DOUBLE_EQ(found.TickSize, t.stored);
  }
}

TEST_F(FileDataBaseTest, TheDatabaseSurvivesAReopenAndReOpenEmptiesIt) {
  const Record stored = MakeSymbol("HSIM4");
  ASSERT_EQ(db_->AddItem(&stored), 1);
  ASSERT_EQ(db_->UpdateVersion(5), 1);
  // The old object is destroyed by itself first. Assigning the new one directly would construct
  // it, and so open the file, while the old connection still existed.
  db_.reset();

  db_ = std::make_unique<CFileDataBase>();
  Record found;
  ASSERT_TRUE(db_->GetItemPtr("HSIM4", &found));
  ExpectSameRecord(found, AsRead(stored));
  EXPECT_EQ(db_->GetVersion(), 5);

  ASSERT_TRUE(db_->ReOpenSymbolsDetailsDBFile());
  // Reopening is not a plain close and open: the symbol and the version that survived the new
  // object above are both gone afterwards.
  EXPECT_FALSE(db_->GetItemPtr("HSIM4", &found));
  EXPECT_EQ(db_->GetVersion(), -1);
}

// The look-up of one symbol keeps its compiled statement: it still finds what the table
// holds after misses, after the table is dropped and made again, and after a bulk load
// that reused one record for every row.
TEST_F(FileDataBaseTest, ALookUpFollowsTheTableThroughADropAndABulkLoad) {
  const Record stored = MakeSymbol("HSIM4");
  ASSERT_EQ(db_->AddItem(&stored), 1);
  Record found;
  // Two rounds put a hit after a miss as well as a miss after a hit. A kept statement that was not
  // reset, or that held on to the earlier symbol, would pass the first round and could fail in the
  // second.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(db_->GetItemPtr("HSIM4", &found));
    ExpectSameRecord(found, AsRead(stored));
    EXPECT_FALSE(db_->GetItemPtr("NONE", &found));
  }

  ASSERT_TRUE(db_->DropDataBaseTable(u"SymbolsDetails"));
  ASSERT_TRUE(db_->CreateTable());
  // The kept statement was compiled against the table that has just been dropped. It must now see
  // the new, empty one and neither fail later look-ups nor return the old row.
  EXPECT_FALSE(db_->GetItemPtr("HSIM4", &found));
  ASSERT_TRUE(db_->SetupBindingValueForInsert());
  ASSERT_TRUE(db_->BeginTrans());
  // Both rows are bound from the same record, which is changed between the calls. BindValue
  // therefore has to be finished with the record's memory when it returns; otherwise MHIM4 could
  // be stored with the name or code written for HHIM4. Comparing the whole of MHIM4 below checks
  // this.
  Record row = MakeSymbol("MHIM4");
  db_->BindValue(&row);
  CopyNarrow(row.Symbol, "HHIM4");
  CopyWide(row.CName, std::extent_v<decltype(row.CName)>, u"国企指数期货");
  db_->BindValue(&row);
  ASSERT_TRUE(db_->EndTrans());
  db_->FinalizeBindingValueForInsert();

  ASSERT_TRUE(db_->GetItemPtr("MHIM4", &found));
  ExpectSameRecord(found, AsRead(MakeSymbol("MHIM4")));
  ASSERT_TRUE(db_->GetItemPtr("HHIM4", &found));
  EXPECT_EQ(WideText(found.CName, std::extent_v<decltype(found.CName)>), u"国企指数期货");
  EXPECT_FALSE(db_->GetItemPtr("HSIM4", &found));
}

// The same text goes through insert, look-up, free query, update, the underlying search and
// delete, as each builds its own statement. At the end the delete has removed that one row, and
// the table with HSIM4 is still there.
TEST_F(FileDataBaseTest, QuotesAndSemicolonsInValuesAreData) {
  Record hostile = MakeSymbol(kHostileSymbol);
  CopyNarrow(hostile.Exchange, "X';--");
  const Record plain = MakeSymbol("HSIM4");
  ASSERT_EQ(db_->AddItem(&hostile), 1);
  ASSERT_EQ(db_->AddItem(&plain), 1);

  Record found;
  ASSERT_TRUE(db_->GetItemPtr(kHostileSymbol, &found));
  EXPECT_EQ(NarrowText(found.Symbol), kHostileSymbol);
  std::vector<Record> records;
  ASSERT_TRUE(db_->GetSymbolsBySql("SELECT * FROM SymbolsDetails WHERE Exchange = ?", {"X';--"}, records));
  ASSERT_EQ(records.size(), 1u);
  ExpectSameRecord(records[0], AsRead(hostile));
  EXPECT_TRUE(db_->UpdateItem(&hostile));
  EXPECT_FALSE(db_->GetUnderlying("X';--", "HSI", "10", kHostileSymbol, found));

  EXPECT_TRUE(db_->DeleteItem(kHostileSymbol));
  EXPECT_THAT(Query("SELECT Symbol FROM SymbolsDetails"), ElementsAre("HSIM4"));
}

TEST_F(FileDataBaseTest, StatementTextsHoldOneStatementAndAValuePerPlaceholder) {
  const Record stored = MakeSymbol("HSIM4");
  ASSERT_EQ(db_->AddItem(&stored), 1);
  std::vector<Record> records;
  // A text with a second statement is refused as a whole. The DELETE that comes first in the next
  // call would otherwise have emptied the table, yet HSIM4 is still listed at the end. The number
  // of values must match the placeholders both ways: none for one placeholder fails, and so does
  // one for none.
  EXPECT_FALSE(db_->GetSymbolsBySql("SELECT * FROM SymbolsDetails; DROP TABLE SymbolsDetails", {}, records));
  EXPECT_FALSE(db_->ExecDML("DELETE FROM SymbolsDetails; DROP TABLE SymbolsDetails"));
  EXPECT_FALSE(db_->GetSymbolsBySql("SELECT * FROM SymbolsDetails WHERE Symbol = ?", {}, records));
  EXPECT_FALSE(db_->GetSymbolsBySql("SELECT * FROM SymbolsDetails", {"extra"}, records));
  EXPECT_TRUE(records.empty());
  EXPECT_THAT(Query("SELECT Symbol FROM SymbolsDetails"), ElementsAre("HSIM4"));
}

TEST_F(FileDataBaseTest, TheUnderlyingIsTheSameMonthsFutureOfExchangeAndClass) {
  // The three rows share exchange and class. HSIN4 differs in its month, and the option's flag
  // differs from the future's only in the first character, so a search that ignored that character
  // could return the option for June.
  Record future = MakeSymbol("HSIM4");
  CopyNarrow(future.StatusFlag, "00100");
  Record other_month = MakeSymbol("HSIN4");
  CopyNarrow(other_month.ExpiryDate, "20240730");
  CopyNarrow(other_month.StatusFlag, "00100");
  Record option = MakeSymbol("HSI18000F4");
  CopyNarrow(option.StatusFlag, "10100");
  for (const Record* r : {&future, &other_month, &option}) ASSERT_EQ(db_->AddItem(r), 1);

  struct Case {
    std::string exchange, symbol_class, status, expiry;
    bool found;
  };
  // The expiry counts by month in either spelling: 2024-06-27 and 202406 both lead to the future
  // stored with 20240627, while August has no row. Of the status texts, 10 and 101 are accepted,
  // but a lone 1 is not enough and neither is 01. The last case shows that a different class finds
  // nothing.
  const Case cases[] = {
      {"HKF", "HSI", "10", "2024-06-27", true},  {"HKF", "HSI", "101", "202406", true},
      {"HKF", "HSI", "1", "2024-06-27", false},  {"HKF", "HSI", "01", "2024-06-27", false},
      {"HKF", "HSI", "10", "2024-08-29", false}, {"HKF", "HHI", "10", "2024-06-27", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status + " " + c.expiry + " " + c.symbol_class);
    // The symbol is preset so that a failed search which still wrote to its output would show.
    Record found = MakeSymbol("UNTOUCHED");
    EXPECT_EQ(db_->GetUnderlying(c.exchange, c.symbol_class, c.status, c.expiry, found), c.found);
    EXPECT_EQ(NarrowText(found.Symbol), c.found ? "HSIM4" : "UNTOUCHED");
  }
}

TEST_F(FileDataBaseTest, UpdatesReplaceRowsAndAFailedInsertKeepsTheOldRow) {
  Record a = MakeSymbol("A");
  const Record old_b = MakeSymbol("B");
  ASSERT_EQ(db_->AddItem(&a), 1);
  ASSERT_EQ(db_->AddItem(&old_b), 1);
  CopyNarrow(a.Class, "NEW");
  EXPECT_TRUE(db_->UpdateItem(&a));
  EXPECT_THAT(Query("SELECT Class FROM SymbolsDetails WHERE Symbol = 'A'"), ElementsAre("NEW"));

  // The trigger makes SQLite refuse any insert of B, so the update fails at its insert step. Class
  // HSI must still be there afterwards, which means that the old row may not be lost when its
  // replacement cannot be written.
  ASSERT_TRUE(
      db_->ExecDML("CREATE TRIGGER refuse_b BEFORE INSERT ON SymbolsDetails WHEN NEW.Symbol = 'B' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  Record b = MakeSymbol("B");
  CopyNarrow(b.Class, "LOST");
  EXPECT_FALSE(db_->UpdateItem(&b));
  EXPECT_THAT(Query("SELECT Class FROM SymbolsDetails WHERE Symbol = 'B'"), ElementsAre("HSI"));

  tagNEW_SYMBOLS_LIST_RSP push;
  // Pushed items replace whole rows and are not merged: A loses its Chinese name and its tick
  // size, because its item sets only symbol and class. C is not in the table yet and is added. Its
  // 0.0016 is stored as 0.002, rounded to the item's 3 decimals.
  push.Count = 2;
  push.Items = new tagNEW_SYMBOLS_LIST_RSP::_ItemDataStream[2];
  CopyNarrow(push.Items[0].Symbol, "A");
  CopyNarrow(push.Items[0].Class, "PUSHED");
  CopyNarrow(push.Items[1].Symbol, "C");
  CopyWide(push.Items[1].CName, std::extent_v<decltype(push.Items[1].CName)>, u"新合约");
  push.Items[1].DecInPremium = 3;
  push.Items[1].TickSize = 0.0016;
  EXPECT_TRUE(db_->UpdateItem(&push));
  EXPECT_THAT(Query("SELECT Symbol, Class, Cname, TickSize FROM SymbolsDetails ORDER BY Symbol"),
              ElementsAre("A", "PUSHED", "", "0.0", "B", "HSI", win32::Utf16ToUtf8(u"恒生指数期货"), "0.25", "C", "",
                          win32::Utf16ToUtf8(u"新合约"), "0.002"));

  // The casts choose the overload; a bare nullptr would fit both pointer types and not compile.
  EXPECT_FALSE(db_->UpdateItem(static_cast<const Record*>(nullptr)));
  EXPECT_FALSE(db_->UpdateItem(static_cast<const tagNEW_SYMBOLS_LIST_RSP*>(nullptr)));
}

TEST_F(FileDataBaseTest, WithoutAConnectionEveryOperationFails) {
  // From here on there is no connection, and each call has to answer with its own failure value:
  // false, 0 for the counts of AddItem and UpdateVersion, -1 for GetVersion. BindValue has no
  // result to check; it just has to return. The counts start at -5, which no query yields, so that
  // a write to them would be seen.
  db_->Release();
  const Record r = MakeSymbol("A");
  Record found;
  std::vector<Record> records;
  std::vector<std::string> texts;
  int rows = -5;
  int columns = -5;
  EXPECT_FALSE(db_->CreateTable());
  EXPECT_FALSE(db_->ExecDML("SELECT 1"));
  EXPECT_EQ(db_->GetVersion(), -1);
  EXPECT_EQ(db_->UpdateVersion(1), 0);
  EXPECT_FALSE(db_->SetupBindingValueForInsert());
  db_->BindValue(&r);
  EXPECT_EQ(db_->AddItem(&r), 0);
  EXPECT_FALSE(db_->UpdateItem(&r));
  EXPECT_FALSE(db_->GetItemPtr("A", &found));
  EXPECT_FALSE(db_->GetSymbolsBySql("SELECT * FROM SymbolsDetails", {}, records));
  EXPECT_FALSE(db_->GetUnderlying("HKF", "HSI", "10", "202406", found));
  EXPECT_FALSE(db_->ExecSQL("SELECT 1", {}, texts, rows, columns));
  char** table = nullptr;
  EXPECT_FALSE(db_->ExecSQL("SELECT 1", &table, rows, columns));
  EXPECT_EQ(rows, -5);
  EXPECT_TRUE(texts.empty());
  // The operations that check the connection first tell the user, spelled as the user has
  // always seen it.
  const std::vector<std::u16string> notices = Notices();
  ASSERT_FALSE(notices.empty());
  for (const std::u16string& text : notices) EXPECT_EQ(text, u"DataBase not pen");
}

TEST_F(FileDataBaseTest, EngineErrorsAreReportedAndLeaveTheOutputsAlone) {
  std::vector<Record> records;
  EXPECT_FALSE(db_->GetSymbolsBySql("SELECT * FROM NoSuchTable", {}, records));
  EXPECT_THAT(db_->GetLastErrorText(), ::testing::HasSubstr("NoSuchTable"));

  // The outputs are filled beforehand because a caller may go on using its earlier result after an
  // error; a failed query must neither clear the list nor touch the counts.
  std::vector<std::string> texts = {"kept"};
  int rows = 7;
  int columns = 7;
  EXPECT_FALSE(db_->ExecSQL("SELECT nothing FROM NoSuchTable", {}, texts, rows, columns));
  EXPECT_THAT(texts, ElementsAre("kept"));
  EXPECT_EQ(rows, 7);
  EXPECT_EQ(columns, 7);
}

TEST_F(FileDataBaseTest, ResultListsAndTablesConvertToRecords) {
  const Record first = MakeSymbol("A");
  Record second = MakeSymbol("B");
  // A zero price and an empty text are the values most easily mixed up with missing ones, so the
  // second record checks that they convert back to the same bytes.
  second.StrikePrice = 0;
  CopyNarrow(second.Market, "");
  ASSERT_EQ(db_->AddItem(&first), 1);
  ASSERT_EQ(db_->AddItem(&second), 1);

  std::vector<std::string> texts = {};
  int rows = 0;
  int columns = 0;
  ASSERT_TRUE(db_->ExecSQL("SELECT * FROM SymbolsDetails ORDER BY Symbol", {}, texts, rows, columns));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 21);
  EXPECT_EQ(texts[1], "Symbol");
  std::vector<Record> records;
  // The list holds a row of column names and two rows of values, 3 * 21 = 63 texts. The names must
  // not become a record, and texts[1] is Symbol because ID comes first.
  ASSERT_TRUE(db_->MultiResult2Item(texts, rows, columns, records));
  ASSERT_EQ(records.size(), 2u);
  ExpectSameRecord(records[0], AsRead(first));
  ExpectSameRecord(records[1], AsRead(second));

  std::vector<std::string> narrow;
  ASSERT_TRUE(
      db_->ExecSQL("SELECT Symbol, Class, Exchange, ATSCode, Market FROM SymbolsDetails", {}, narrow, rows, columns));
  // A result without the full set of columns is refused. The query above has also set columns to
  // 5, which is why the next call passes its counts as plain numbers: three rows would need 4 * 21
  // = 84 texts, and the list has 63. Neither refusal may disturb the records already converted.
  EXPECT_FALSE(db_->MultiResult2Item(narrow, rows, columns, records));
  EXPECT_FALSE(db_->MultiResult2Item(texts, 3, 21, records)) << "more rows than the list holds";
  EXPECT_EQ(records.size(), 2u);

  char** table = nullptr;
  // This form hands out a table that the caller owns until FreeResult, so it is freed only after
  // both conversions. Result2Item takes the first row after the column names, which is A in this
  // order.
  ASSERT_TRUE(db_->ExecSQL("SELECT * FROM SymbolsDetails ORDER BY Symbol", &table, rows, columns));
  Record from_table;
  ASSERT_TRUE(db_->Result2Item(table, columns, &from_table));
  ExpectSameRecord(from_table, AsRead(first));
  std::vector<Record> table_records;
  ASSERT_TRUE(db_->MultiResult2Item(table, rows, columns, table_records));
  ASSERT_EQ(table_records.size(), 2u);
  ExpectSameRecord(table_records[1], AsRead(second));
  CFileDataBase::FreeResult(table);
  EXPECT_FALSE(db_->ExecSQL("SELECT 1; SELECT 2", &table, rows, columns));
}

TEST_F(FileDataBaseTest, ASymbolStructIsMadeFromTwentyTexts) {
  // The texts follow the table's columns without the leading ID, and position alone decides the
  // field. Unlike a name read from the database, a doubled apostrophe stays doubled here.
  const Record r = db_->ExchangeSymbolStruct({"S",
                                              "C",
                                              "E",
                                              "ATS",
                                              "G",
                                              "1.5",
                                              "2.5",
                                              "20240627",
                                              "HKD",
                                              "10",
                                              "100",
                                              "3",
                                              "U",
                                              "\xd6\xd0\xce\xc4",
                                              "\xc5\x5f\x9e\xb3",
                                              "O''Neil",
                                              "4",
                                              "0.01",
                                              "M",
                                              "202406"});
  EXPECT_EQ(NarrowText(r.Symbol), "S");
  EXPECT_DOUBLE_EQ(r.StrikePrice, 1.5);
  EXPECT_EQ(Value(r.ContractSize), 100);
  // The names arrive in the ANSI code page, GBK, which holds the traditional characters too.
  EXPECT_EQ(WideText(r.CName, std::extent_v<decltype(r.CName)>), u"\u4E2D\u6587");
  EXPECT_EQ(WideText(r.Tname, std::extent_v<decltype(r.Tname)>), u"\u81FA\u7063");
  EXPECT_EQ(NarrowText(r.EName), "O''Neil");
  EXPECT_DOUBLE_EQ(r.TickSize, 0.01);
  EXPECT_EQ(NarrowText(r.ContractTradeDate), "202406");
  EXPECT_EQ(Value(r.TotalItem), 1);
}

TEST(FileDataBasePathTest, TheFileLivesInTempOrElseTheProgramFolder) {
  {
    // A separator is added only when TEMP does not end in one, and an empty TEMP leads to the
    // program folder. The path is only put together as text here. The blocks end each setting of
    // TEMP before the next begins.
    ScopedEnvironmentVariable temp("TEMP", "/var/tmp/torvi");
    EXPECT_EQ(CFileDataBase::GetFilePath(), "/var/tmp/torvi\\SymbolsDetails.db");
  }
  {
    ScopedEnvironmentVariable temp("TEMP", "C:\\Temp\\");
    EXPECT_EQ(CFileDataBase::GetFilePath(), "C:\\Temp\\SymbolsDetails.db");
  }
  ScopedEnvironmentVariable temp("TEMP", "");
  EXPECT_EQ(win32::ToNativePathUtf8(CFileDataBase::GetFilePath()), win32::GetProgramFolder() + "/SymbolsDetails.db");
}

TEST(SafeExecSqlTest, RunsQueriesOnTheProcessWideDatabaseWithBoundValues) {
  CfgTempFolder temp_folder;
  ScopedEnvironmentVariable temp("TEMP", temp_folder.path().string());
  CFileDataBase* db = AfxGetSqliteDB();
  // The object is shared by the whole process, so it may already have been opened elsewhere.
  // Reopening after TEMP is set gives this test an empty file in its own folder.
  ASSERT_TRUE(db->ReOpenSymbolsDetailsDBFile());
  const Record stored = MakeSymbol("HSIM4");
  ASSERT_EQ(db->AddItem(&stored), 1);

  std::vector<std::string> texts;
  int rows = 0;
  int columns = 0;
  // The query runs in the constructor, and is_success tells how it went. The column names stay in
  // the list here, so one row of two columns gives four texts. The failed query below must leave
  // those four texts and the row count standing.
  const CSafeExecSQL query("SELECT Symbol, Exchange FROM SymbolsDetails WHERE Exchange = ?", {"HKF"}, texts, rows,
                           columns);
  EXPECT_TRUE(query.is_success());
  EXPECT_THAT(texts, ElementsAre("Symbol", "Exchange", "HSIM4", "HKF"));
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(columns, 2);

  const CSafeExecSQL failed("SELECT Symbol FROM Nowhere", {}, texts, rows, columns);
  EXPECT_FALSE(failed.is_success());
  EXPECT_EQ(texts.size(), 4u);
  EXPECT_EQ(rows, 1);
  // The shared object outlives this test, so its connection is closed here, before the temporary
  // folder is removed.
  db->Release();
}

}  // namespace
