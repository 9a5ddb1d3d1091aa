// Each crash runs in a forked child so that the test process lives on: the child installs the
// handler and crashes, the parent checks how it ended and what it left in the dump folder.
#include "crash/crash_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "win32/code_page.h"

namespace {

namespace fs = std::filesystem;

class CrashHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizer owns the fatal signals and reports them itself.
    GTEST_SKIP() << "crash handling is not tested under a sanitizer";
#endif
    folder_ = fs::temp_directory_path() / ("crash_kit_test_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  std::u16string Folder() const { return win32::Utf8ToUtf16(folder_.string()); }

  // Runs `body` in a child and answers its wait status.
  static int RunChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      body();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  std::vector<fs::path> Records() const {
    std::vector<fs::path> records;
    for (const auto& entry : fs::directory_iterator(folder_)) records.push_back(entry.path());
    return records;
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

const crash_kit::CustomInfoEntry kEntries[] = {{u"prod", u"CrashTestApp"}, {u"ver", u"1.0"}};
const crash_kit::CustomClientInfo kInfo = {kEntries, 2};
const char16_t kPipe[] = u"\\\\.\\pipe\\TorviCrashServices\\CrashReportServer";

bool RecordCompletion(const char*, void*, bool) { return true; }

}  // namespace

// The handler hands a signal on to the one it replaced, as it must; under the address
// sanitizer that is the sanitizer's own, which reports the crash and exits instead of dying
// of its signal, which these tests check. This program leaves the crash signals to its code.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:handle_abort=0";
}

namespace {

void Install(const std::u16string& folder, crash_kit::FilterCallback filter = nullptr) {
  // Leaked on purpose: the child crashes while it is installed.
  new crash_kit::CrashHandler(folder, filter, RecordCompletion, nullptr, crash_kit::HANDLER_ALL, crash_kit::DUMP_NORMAL,
                              kPipe, &kInfo, u"torvi_1.2.3.4");
}

__attribute__((no_sanitize("undefined"))) void SegmentationFault() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

void Throw() { throw std::runtime_error("unhandled"); }
void ThrowFromNoexcept() noexcept { Throw(); }

TEST_F(CrashHandlerTest, ACrashLeavesOneRecordAndEndsWithItsOwnSignal) {
  const struct {
    const char* what;
    void (*crash)();
    int signal;
    const char* line;
  } cases[] = {
      {"segmentation fault", SegmentationFault, SIGSEGV, "signal: 11 (SIGSEGV)"},
      {"abort", [] { std::abort(); }, SIGABRT, "signal: 6 (SIGABRT)"},
      {"raised bus error", [] { raise(SIGBUS); }, SIGBUS, "signal: 7 (SIGBUS)"},
      {"unhandled exception", ThrowFromNoexcept, SIGABRT, "signal: 0 (terminate)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const std::u16string folder = Folder();
    const int status = RunChild([&] {
      Install(folder);
      c.crash();
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the process still dies of its crash";
    EXPECT_EQ(c.signal, WTERMSIG(status));
    const std::vector<fs::path> records = Records();
    ASSERT_EQ(1u, records.size()) << "one record, even when the termination aborts";
    EXPECT_EQ(0, records[0].filename().string().rfind("crash-", 0));
    const std::string text = Read(records[0]);
    EXPECT_EQ(0u, text.find(c.line)) << text;
    for (const char* expected : {"thread: ", "version: torvi_1.2.3.4\n", "prod: CrashTestApp\n", "ver: 1.0\n",
                                 "CrashReportServer\n", "backtrace:\n"}) {
      EXPECT_NE(std::string::npos, text.find(expected)) << expected;
    }
    EXPECT_GT(text.size(), text.find("backtrace:\n") + 12) << "frames follow";
    struct stat info = {};
    ASSERT_EQ(0, stat(records[0].c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
  }
}

TEST_F(CrashHandlerTest, TheCompletionCallbackHearsOfTheWrittenRecord) {
  const std::u16string folder = Folder();
  const fs::path marker = folder_ / "completion-ran";
  const int status = RunChild([&] {
    struct Reporter {
      static bool Completed(const char* path, void* context, bool succeeded) {
        if (succeeded && path[0]) std::ofstream(*static_cast<fs::path*>(context)) << path;
        return true;
      }
    };
    fs::path marker_path = marker;
    new crash_kit::CrashHandler(folder, nullptr, Reporter::Completed, &marker_path, crash_kit::HANDLER_ALL,
                                crash_kit::DUMP_NORMAL, kPipe, &kInfo, u"");
    SegmentationFault();
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string reported = Read(marker);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(fs::exists(reported)) << reported;
}

TEST_F(CrashHandlerTest, AFilterThatSaysNoWritesNothing) {
  const std::u16string folder = Folder();
  const int status = RunChild([&] {
    Install(folder, [](void*) { return false; });
    SegmentationFault();
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(SIGSEGV, WTERMSIG(status));
  EXPECT_TRUE(Records().empty());
}

TEST_F(CrashHandlerTest, DestroyingTheHandlerGivesTheSignalsBack) {
  const std::u16string folder = Folder();
  const int status = RunChild([&] {
    {
      crash_kit::CrashHandler handler(folder, nullptr, nullptr, nullptr, crash_kit::HANDLER_ALL, crash_kit::DUMP_NORMAL,
                                      kPipe, &kInfo, u"");
      if (!handler.IsInstalled()) _exit(3);
      crash_kit::CrashHandler second(folder, nullptr, nullptr, nullptr, crash_kit::HANDLER_ALL, crash_kit::DUMP_NORMAL,
                                     kPipe, &kInfo, u"");
      if (second.IsInstalled()) _exit(4);
    }
    SegmentationFault();
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(SIGSEGV, WTERMSIG(status));
  EXPECT_TRUE(Records().empty());
}

TEST(CrashCustomInfoEntryTest, CutsTextsToTheirFields) {
  const std::u16string long_value(100, u'x');
  const crash_kit::CustomInfoEntry entry(u"prod", long_value.c_str());
  EXPECT_EQ(std::u16string(63, u'x'), std::u16string(entry.value));
  EXPECT_EQ(u"prod", std::u16string(entry.name));
}

}  // namespace
