// Importing a "symbols.dat" of 300,000 records into the local symbol database and the
// cache (the post-logon loader's import path: one transaction, a prepared insert), against
// the baseline of the same records inserted raw into SQLite through one prepared statement
// of a few columns, in one transaction.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "loader/post_logon_loader.h"
#include "symbol_records_for_benchmark.h"

namespace {

constexpr std::size_t kRecords = 300000;
constexpr std::size_t kRecordBytes = 1355;

// A folder of this run's own, TEMP pointing there, so the database lands in it; removed
// with what it holds when the run ends.
struct RunFolder {
  RunFolder() : path(std::filesystem::temp_directory_path() / ("torvi-bench-import-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
    setenv("TEMP", path.c_str(), 1);
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Folder() {
  static const RunFolder folder;
  return folder.path;
}

const std::filesystem::path& SymbolFile() {
  static const std::filesystem::path path = [] {
    const auto records = SymbolRecordsForBenchmark(kRecords);
    const std::filesystem::path file = Folder() / "symbols.dat";
    std::ofstream out(file, std::ios::binary);
    const std::int32_t header[5] = {20240131, 0, static_cast<std::int32_t>(kRecords),
                                    static_cast<std::int32_t>(kRecordBytes), 0};
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    for (const auto& record : records) out.write(record.Symbol, kRecordBytes);
    return file;
  }();
  return path;
}

void BM_ImportSymbolsFile(benchmark::State& state) {
  const CString path(SymbolFile().u16string().c_str());
  for (auto _ : state) {
    if (!CPostLogonLoader::GetInstance()->ImportSymbolsFile(path)) state.SkipWithError("import refused");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
}
BENCHMARK(BM_ImportSymbolsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_RawSqliteInsertBaseline(benchmark::State& state) {
  const auto records = SymbolRecordsForBenchmark(kRecords);
  const std::string database = (Folder() / "raw.db").string();
  for (auto _ : state) {
    std::filesystem::remove(database);
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE T(Symbol TEXT PRIMARY KEY, Class TEXT, Exchange TEXT, StatusFlag TEXT)", nullptr,
                 nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO T VALUES(?, ?, ?, ?)", -1, &insert, nullptr);
    for (const auto& record : records) {
      sqlite3_bind_text(insert, 1, record.Symbol, -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, record.Class, -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 3, record.Exchange, -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 4, record.StatusFlag, -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
}
BENCHMARK(BM_RawSqliteInsertBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
