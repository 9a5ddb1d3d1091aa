// The local symbol database "SymbolsDetails.db" for one test: made in a private folder (TEMP
// points there while this lives, as the settings store finds the file by it) and filled with
// the rows the broker's symbol list gives for the seed, as the post-logon loader would store
// them. The settings store's one database object works on it from then on.
//
// One at a time per process; made and destroyed on the test's thread, before the threads
// that read it start and after they stop.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SYMBOL_DATABASE_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SYMBOL_DATABASE_FOR_TESTING_H_

#include <optional>
#include <string>
#include <vector>

#include "testbroker/seed_data.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace testsupport {

class SymbolDatabaseForTesting {
 public:
  using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

  // The shipped seed's symbols.
  SymbolDatabaseForTesting();
  explicit SymbolDatabaseForTesting(const testbroker::SeedData& seed);
  SymbolDatabaseForTesting(const SymbolDatabaseForTesting&) = delete;
  SymbolDatabaseForTesting& operator=(const SymbolDatabaseForTesting&) = delete;
  // Puts TEMP back. The database object stays open on the file, which goes with the folder.
  ~SymbolDatabaseForTesting();

  // The record of a seed symbol, as the broker's symbol file carries it.
  static Record RecordOf(const testbroker::SeedData& seed, const testbroker::SeedSymbol& symbol);
  // The records stored, in seed order (plus those added).
  const std::vector<Record>& records() const { return records_; }
  // The stored record of `symbol`; none when there is none.
  std::optional<Record> Find(const std::string& symbol) const;
  // Stores one more row.
  void Add(const Record& record);

 private:
  TempFolderForTesting folder_;
  std::optional<std::string> previous_temp_;
  std::vector<Record> records_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_SYMBOL_DATABASE_FOR_TESTING_H_
