// The client module signed on to the test broker with the post-logon loader running, for
// the tests of the loader and of what it loads: the symbol database in a folder of the
// test's own, the module's states, the broker's receipts and control commands.

#ifndef TORVI_COMMON_API_TESTS_LOADED_MODULE_TEST_H_
#define TORVI_COMMON_API_TESTS_LOADED_MODULE_TEST_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/file_database.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/server_file_folder.h"
#include "win32/code_page.h"

inline constexpr int kStateLoggedOn = 7;
inline constexpr int kStateComplete = 8;
inline constexpr int kStateFailed = 10;
inline constexpr int kStateLoadStep = 11;

// Sets an environment variable while it lives.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironmentVariable() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// The symbol database in a folder of the test's own (TEMP points there while it lives),
// empty and without a version, and the cache with none of the symbol details that tests run
// before in the same process left in it. Other temporary files (the broker's certificates)
// stay in the machine's folder.
class EmptySymbolDatabase {
 public:
  EmptySymbolDatabase() {
    CFileDataBase::GetInstance()->ReOpenSymbolsDetailsDBFile();
    SymbolCache::SymbolDetailMap cached;
    CCommData::GetInstance()->SymbolContains(false, "", 1 << 20, false, cached);
    for (const auto& [symbol, record] : cached) CCommData::GetInstance()->UpdateSymbolDetailCache(symbol.c_str());
  }

 private:
  ScopedEnvironmentVariable temporary_files_{"TMPDIR", std::filesystem::temp_directory_path().string()};
  testsupport::TempFolderForTesting folder_;
  ScopedEnvironmentVariable database_folder_{"TEMP", folder_.path()};
};

class LoadedModuleTest : public ::testing::Test {
 protected:
  LoadedModuleTest() { broker_.RegisterDevice(testsupport::kTrader); }

  // Signs the trader on to account A1 and waits for sign-on state `state`.
  ::testing::AssertionResult SignOnTo(int state, testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    return SignOnAs(testsupport::kTrader, testsupport::kTraderPassword, "A1", state, options);
  }
  // The same for another login (its device registered) and the account it picks.
  ::testing::AssertionResult SignOnAs(const char* login, const char* password, const char* account, int state,
                                      testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    if (!started_) broker_.Start(options);
    started_ = true;
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    testsupport::ClientModuleForTesting::SetSignOn(broker_, login, password);
    return module_->LogOnTo(state, account);
  }

  int CountOf(int state) const {
    const std::vector<int> states = module_->login_event().states();
    return static_cast<int>(std::count(states.begin(), states.end(), state));
  }

  // Pumps a while, so that what would still arrive has arrived.
  void Settle() {
    testsupport::PumpUntil([] { return false; }, std::chrono::milliseconds(300));
  }

  std::string Control(const std::string& line) { return broker_.server().RunControlLine(line); }

  std::string SymbolFilePath() const { return win32::Utf16ToUtf8(*ServerFileFolder()) + "/symbols.dat"; }

  // The requests the broker received whose text holds `part`. Each log entry begins a line
  // with "[" and may span several lines; the broker's receipts hold " <- ".
  int Received(const std::string& part) const {
    const std::string text = "\n" + log_.Text();
    int count = 0;
    for (std::size_t start = text.find("\n["); start != std::string::npos;) {
      const std::size_t end = text.find("\n[", start + 1);
      const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (entry.find(" <- ") != std::string::npos && entry.find(part) != std::string::npos) ++count;
      start = end;
    }
    return count;
  }

  // The symbols the cache holds in memory.
  std::size_t CachedSymbols() {
    SymbolCache::SymbolDetailMap found;
    CCommData::GetInstance()->SymbolContains(false, "", 1 << 20, false, found);
    return found.size();
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  EmptySymbolDatabase database_;
  testsupport::LogCaptureForTesting log_;
  testsupport::BrokerForTesting broker_;
  bool started_ = false;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

#endif  // TORVI_COMMON_API_TESTS_LOADED_MODULE_TEST_H_
