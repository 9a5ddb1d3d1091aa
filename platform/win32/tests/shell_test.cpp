/*
 * Checks ShellExecuteW, ShellExecuteExW and the command-line splitter against real files in a
 * temporary folder. The fixture swaps the sink that would start things for one that only records,
 * so a test creates files, calls through Open and then reads the requests back in call order. The
 * splitter is tested directly, by comparing its argument lists. The last test uses no fixture, so
 * its batch really runs, and it must wait for the process before reading what the batch wrote.
 */
#include "win32/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "test_support.h"
#include "win32/sync.h"

namespace {

using Kind = win32::ShellRequest::Kind;
using win32_test::Exists;
using win32_test::ReadText;
using win32_test::WriteText;

// Keeps a copy of each request and starts nothing. The default-constructed outcome it returns
// counts as success, which is why the tests can expect an answer above 32.
class RecordingShellSink : public win32::ShellSink {
 public:
  win32::ShellOutcome Open(const win32::ShellRequest& request) override {
    requests.push_back(request);
    return {};
  }
  std::vector<win32::ShellRequest> requests;
};

class ShellTest : public testing::Test {
 protected:
  void SetUp() override { win32::SetShellSinkForTesting(&sink_); }
  // The sink is registered by address, so it has to be taken out before the fixture's members are
  // destroyed. This also puts the default sink back for ShellDefaultSink.
  void TearDown() override { win32::SetShellSinkForTesting(nullptr); }

  // The returned instance handle is really a number: above 32 means success, and lower values are
  // SE_ERR codes. An empty directory is passed as null, not as an empty string.
  INT_PTR Open(const std::u16string& file, const char16_t* parameters = nullptr, const char16_t* verb = u"open",
               int show = SW_SHOW, const std::u16string& directory = u"") {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, verb, file.c_str(), parameters, directory.empty() ? nullptr : directory.c_str(), show));
  }
  void MakeExecutable(const std::string& relative) {
    WriteText(temp_.Native(relative), "#!/bin/sh\n");
    // The execute permission is what sets these files apart from plain.exe in the failure test,
    // which is written without it and is refused.
    chmod(temp_.Native(relative).c_str(), 0755);
  }

  RecordingShellSink sink_;
  win32_test::TempFolder temp_;
};

TEST_F(ShellTest, TellsDocumentsFoldersAddressesProgramsAndBatchesApart) {
  WriteText(temp_.Native("Report.pdf"), "%PDF");
  mkdir(temp_.Native("Reports").c_str(), 0755);
  MakeExecutable("TorviUpdater");
  WriteText(temp_.Native("runtask.bat"), "true\n");
  // The case differs from the name on disk on purpose: "report.PDF" has to reach the sink as
  // "Report.pdf".
  EXPECT_GT(Open(temp_.Windows("report.PDF")), 32);
  EXPECT_GT(Open(temp_.Windows("REPORTS")), 32);
  EXPECT_GT(Open(u"https://example.invalid/a?b=c&d", nullptr, u"OPEN"), 32);
  EXPECT_GT(Open(temp_.Windows("TorviUpdater.exe"), u"host;7000;1.2.3;"), 32);
  EXPECT_GT(Open(temp_.Windows("RunTask.bat"), nullptr, u"open", SW_HIDE), 32);
  ASSERT_EQ(sink_.requests.size(), 5u);
  EXPECT_EQ(sink_.requests[0].kind, Kind::kDocument);
  EXPECT_EQ(sink_.requests[0].target, temp_.Native("Report.pdf"));
  EXPECT_EQ(sink_.requests[1].kind, Kind::kFolder);
  EXPECT_EQ(sink_.requests[2].kind, Kind::kUrl);
  EXPECT_EQ(sink_.requests[2].target, "https://example.invalid/a?b=c&d");
  EXPECT_EQ(sink_.requests[3].kind, Kind::kProgram);
  EXPECT_EQ(sink_.requests[3].target, temp_.Native("TorviUpdater")) << "no .exe here";
  // Semicolons do not separate parameters, so the whole text stays one argument.
  EXPECT_EQ(sink_.requests[3].arguments, (std::vector<std::string>{"host;7000;1.2.3;"}));
  EXPECT_EQ(sink_.requests[4].kind, Kind::kBatch);
  EXPECT_EQ(sink_.requests[4].target, temp_.Native("runtask.bat"));
  EXPECT_EQ(sink_.requests[4].show, SW_HIDE);
}

TEST_F(ShellTest, RelativeFilesAreFoundInTheGivenDirectory) {
  mkdir(temp_.Native("UpgradeTmp").c_str(), 0755);
  WriteText(temp_.Native("UpgradeTmp/PreUpgrade.bat"), "true\n");
  // Each part of the relative path is matched without regard to case and with a backslash as
  // separator, starting from the given directory.
  EXPECT_GT(Open(u"upgradetmp\\preupgrade.bat", nullptr, u"open", SW_HIDE, temp_.Windows("")), 32);
  ASSERT_EQ(sink_.requests.size(), 1u);
  EXPECT_EQ(sink_.requests[0].target, temp_.Native("UpgradeTmp/PreUpgrade.bat"));
  EXPECT_EQ(sink_.requests[0].directory, temp_.path());
}

TEST_F(ShellTest, FailuresAnswerShellErrorsAndStartNothing) {
  WriteText(temp_.Native("plain.exe"), "not a program");
  // SE_ERR_FNF means the folder exists but the file does not; SE_ERR_PNF means the folder itself
  // is missing.
  EXPECT_EQ(Open(temp_.Windows("missing.pdf")), SE_ERR_FNF);
  EXPECT_EQ(Open(temp_.Windows("nofolder\\missing.pdf")), SE_ERR_PNF);
  EXPECT_EQ(Open(temp_.Windows("plain.exe")), SE_ERR_ACCESSDENIED);
  EXPECT_EQ(Open(temp_.Windows(""), nullptr, u"print"), SE_ERR_NOASSOC);
  EXPECT_TRUE(sink_.requests.empty());
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  const std::u16string missing = temp_.Windows("missing.pdf");
  info.lpFile = missing.c_str();
  // The Ex form reports one failure in three places: the FALSE result, the last error and
  // hInstApp.
  EXPECT_FALSE(ShellExecuteExW(&info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(reinterpret_cast<INT_PTR>(info.hInstApp), SE_ERR_FNF);
}

TEST(ShellCommandLine, SplitsParametersByTheWindowsRules) {
  // Backslashes are special only before a quote. There, two of them give one backslash and leave
  // the quote to open a quoted part, so \\"q" becomes \q, while \"q keeps a literal quote. In a\\b
  // no quote follows, so both stay. Inside quotes a doubled quote stands for one.
  const struct {
    const char16_t* text;
    std::vector<std::string> arguments;
  } cases[] = {
      {u"", {}},
      {u"  a  b\tc ", {"a", "b", "c"}},
      {u"\"with space\" x", {"with space", "x"}},
      {u"a\"b c\"d", {"ab cd"}},
      {u"\\\\\"q\"", {"\\q"}},
      {u"\\\"q", {"\"q"}},
      {u"a\\\\b", {"a\\\\b"}},
      {u"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {u"shell32.dll,OpenAs_RunDLL C:\\x.pdf", {"shell32.dll,OpenAs_RunDLL", "C:\\x.pdf"}},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::SplitCommandLine(c.text), c.arguments) << c.arguments.size();
}

// The real sink: a batch with shell characters in its name and parameters runs with
// exactly those arguments, and nothing in them is ever executed.
TEST(ShellDefaultSink, RunsABatchWithItsArgumentsAndNoShellParsing) {
  win32_test::TempFolder temp;
  const std::string batch = temp.Native("odd $(touch injected) ; name.bat");
  WriteText(batch, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n");
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // Without this flag no process handle is handed back; with it, the caller has to close the
  // handle.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  const std::u16string file = temp.Windows("odd $(touch injected) ; name.bat");
  const std::u16string directory = temp.Windows("");
  info.lpFile = file.c_str();
  // Only the quotes and blanks count here, which gives five arguments: "a b" in one piece, then
  // four fragments split at the spaces inside the shell syntax.
  info.lpParameters = u"\"a b\" ;rm$(touch injected2) `touch injected3`";
  info.lpDirectory = directory.c_str();
  info.nShow = SW_HIDE;
  ASSERT_TRUE(ShellExecuteExW(&info));
  ASSERT_NE(info.hProcess, nullptr);
  // The batch writes args.txt while it runs, so the file is complete only once the process has
  // ended.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  CloseHandle(info.hProcess);
  EXPECT_EQ(ReadText(temp.Native("args.txt")), "a b\n;rm$(touch\ninjected2)\n`touch\ninjected3`\n");
  for (const char* name : {"injected", "injected2", "injected3"}) EXPECT_FALSE(Exists(temp.Native(name)));
}

}  // namespace
