// The symbol database used from several threads at once: reads, inserts and reopening the
// file are serialised on its one connection, so none of them sees a connection closed under
// it or another's half-run statement.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cfg_temp_folder.h"
#include "config_store/file_database.h"
#include "file_database_rows.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"

namespace {

using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

Record Symbol(const std::string& code) {
  Record record;
  config_store::CopyNarrow(record.Symbol, code);
  config_store::CopyNarrow(record.Exchange, "HKF");
  return record;
}

TEST(FileDataBaseThreadsTest, ReadsInsertsAndReopeningFromSeveralThreadsAreSerialised) {
  win32::testing::ScopedModalResponder notices{[](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); }};
  CfgTempFolder temp;
  ScopedEnvironmentVariable temp_variable{"TEMP", temp.path().string()};
  CFileDataBase database;
  std::atomic<bool> running{true};
  std::atomic<int> failed_reads{0};
  std::vector<std::thread> readers;
  for (int thread = 0; thread < 3; ++thread) {
    readers.emplace_back([&, thread] {
      for (int i = 0; running; ++i) {
        const std::string code = "T" + std::to_string(thread) + "-" + std::to_string(i % 50);
        const Record record = Symbol(code);
        database.UpdateItem(&record);
        Record found;
        std::vector<std::string> texts;
        int rows = 0;
        int columns = 0;
        // Whatever the reopening has emptied, a statement runs whole or fails whole.
        if (!database.ExecSQL("SELECT Symbol FROM SymbolsDetails WHERE Symbol = ?", {code}, texts, rows, columns))
          ++failed_reads;
        if (rows > 1) ++failed_reads;
        database.GetItemPtr(code, &found);
      }
    });
  }
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(database.ReOpenSymbolsDetailsDBFile()) << database.GetLastErrorText();
    const Record record = Symbol("REOPENED");
    EXPECT_EQ(1, database.AddItem(&record)) << database.GetLastErrorText();
  }
  running = false;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(0, failed_reads.load());
  Record found;
  EXPECT_TRUE(database.GetItemPtr("REOPENED", &found));
}

}  // namespace
