/*
 * Fills the symbol database with records built from a seed, using a temporary folder as TEMP. The
 * constructor converts each symbol to a packed record and inserts them in one transaction. The
 * same records stay in memory, where Find looks them up, and Add writes to both places. The
 * destructor puts TEMP back.
 */
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/shipped_seed_for_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "config_store/file_database.h"
#include "testbroker/symbol_terms.h"
#include "win32/code_page.h"

namespace testsupport {

namespace {

// A wide field of the packed record, written byte by byte.
void PutWide(void* field, std::size_t bytes, const std::string& utf8) {
  const std::u16string wide = win32::Utf8ToUtf16(utf8);
  std::memset(field, 0, bytes);
  // Copies at most the field size less one unit, so the last one stays zero. An 8-byte field takes
  // 3 units, and a name of 5 is cut to 3.
  std::memcpy(field, wide.data(), std::min(wide.size() * sizeof(char16_t), bytes - sizeof(char16_t)));
}

testbroker::SeedData ShippedSeed() {
  testbroker::SeedData seed;
  std::string error;
  EXPECT_TRUE(LoadShippedSeedForTesting(&seed, &error)) << error;
  return seed;
}

}  // namespace

SymbolDatabaseForTesting::SymbolDatabaseForTesting() : SymbolDatabaseForTesting(ShippedSeed()) {}

SymbolDatabaseForTesting::SymbolDatabaseForTesting(const testbroker::SeedData& seed) {
  // Left unset when TEMP did not exist, so the destructor can tell that from an empty value.
  if (const char* temp = std::getenv("TEMP")) previous_temp_ = temp;
  // Changed before the database is reopened, so a path taken from TEMP during the reopen lies in
  // the test's folder.
  setenv("TEMP", folder_.path().c_str(), 1);
  CFileDataBase* database = CFileDataBase::GetInstance();
  EXPECT_TRUE(database->ReOpenSymbolsDetailsDBFile()) << database->GetLastErrorText();
  // The list is complete before the first record's address is passed to BindValue, so growth
  // cannot move a record during the batch.
  for (const testbroker::SeedSymbol& symbol : seed.symbols) records_.push_back(RecordOf(seed, symbol));
  EXPECT_TRUE(database->SetupBindingValueForInsert());
  database->BeginTrans();
  for (const Record& record : records_) database->BindValue(&record);
  database->EndTrans();
  database->FinalizeBindingValueForInsert();
}

SymbolDatabaseForTesting::~SymbolDatabaseForTesting() {
  if (previous_temp_) {
    setenv("TEMP", previous_temp_->c_str(), 1);
  } else {
    unsetenv("TEMP");
  }
}

SymbolDatabaseForTesting::Record SymbolDatabaseForTesting::RecordOf(const testbroker::SeedData& seed,
                                                                    const testbroker::SeedSymbol& symbol) {
  // The symbol's class must be in the seed, since the result is dereferenced unchecked.
  const testbroker::SeedClass& symbol_class = *seed.FindClass(symbol.symbol_class);
  const testbroker::SymbolTerms terms = testbroker::TermsOf(seed, symbol);
  Record record;
  PutText(record.Symbol, symbol.code);
  PutText(record.Class, symbol.symbol_class);
  PutText(record.Exchange, symbol.exchange);
  PutText(record.ATSCode, terms.ats_code);
  record.StrikePrice = symbol.strike;
  record.ClosePrice = symbol.close;
  PutText(record.ExpiryDate, terms.expiry_date);
  PutText(record.CCY, symbol_class.currency);
  PutText(record.StatusFlag, terms.status_flag);
  record.ContractSize = symbol_class.contract_size;
  record.DecInPremium = symbol_class.dec_in_premium;
  PutText(record.Underlying, symbol.underlying);
  PutWide(record.CName, sizeof(record.CName), symbol.names.simplified);
  PutWide(record.Tname, sizeof(record.Tname), symbol.names.traditional);
  PutText(record.EName, symbol.names.english);
  record.TicksPerPoint = terms.ticks_per_point;
  record.TickSize = symbol.tick_size;
  PutText(record.Market, terms.market);
  PutText(record.ContractTradeDate, terms.contract_trade_date);
  record.DecInStrikePrice = terms.strike_decimals;
  record.TotalItem = 1;
  return record;
}

std::optional<SymbolDatabaseForTesting::Record> SymbolDatabaseForTesting::Find(const std::string& symbol) const {
  for (const Record& record : records_) {
    // A code that fills its field may have no terminator, so the length is bounded by the field
    // size. The first match is returned as a copy.
    if (std::string(record.Symbol, strnlen(record.Symbol, sizeof(record.Symbol))) == symbol) return record;
  }
  return std::nullopt;
}

void SymbolDatabaseForTesting::Add(const Record& record) {
  EXPECT_EQ(1, CFileDataBase::GetInstance()->AddItem(&record)) << CFileDataBase::GetInstance()->GetLastErrorText();
  // Keeps the list in step with the database, so Find also returns records added later.
  records_.push_back(record);
}

}  // namespace testsupport
