// The report folder: its place beside the program's folder, its creation with its parents,
// the download folder given to the report API once a process and never cut, and which file
// names from the server count as report PDFs in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "config_store/config_folder_for_testing.h"
#include "mfc/string_conversion.h"
#include "report_desk/report_path_handle.h"
#include "win32/path_map.h"
#include "win32/shell_files.h"

namespace {

// Checks where the report folder lies, how it is made, when it is handed to the report API and
// which files in it count as PDFs. The fixture gives each of its tests an installation folder
// under the temp directory and swaps the API's folder sender for one that records into sent_.
// CReportPathHandle keeps a process-wide mark that the folder was sent, so the fixture resets that
// mark before and after a test. Tests on TEST alone work on path strings and touch no disk.
std::string Native(const CString& path) { return win32::ToNativePath(path.GetString()); }

// An installation of the test's own: its Config folder moves the installation folder.
class ReportFolderTest : public testing::Test {
 protected:
  // The process ID and test name in the folder's name keep test runs side by side from sharing
  // files. The sent mark is reset here because an earlier test in the same process may have used
  // up the one sending.
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    root_ = testing::TempDir() + "report_folder_" + std::to_string(getpid()) + "_" + test->name();
    UseInstallation(root_);
    sent_.clear();
    CReportPathHandle::ResetFolderSentForTesting();
    CReportPathHandle::SetFolderSenderForTesting([this](const CString& folder) { sent_.push_back(folder); });
  }
  void TearDown() override {
    // The sender captures `this`, so it is taken out before the fixture object goes away.
    CReportPathHandle::SetFolderSenderForTesting(nullptr);
    CReportPathHandle::ResetFolderSentForTesting();
    config_store::SetConfigFolderForTesting(CString());
  }

  // Only the Config folder is set, and the rest follows from it: with "/tmp/x" the Config folder
  // is "/tmp/x/Config" and the reports go to "/tmp/x/Reports".
  void UseInstallation(const std::string& folder) {
    config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(folder + "/Config").c_str()));
  }

  std::string root_;
  std::vector<CString> sent_;
};

TEST(ReportFolderPathTest, TheFolderIsReportsBesideTheProgramsFolderLeftUnresolved) {
  // The ".." stays in the text: "bin\..\Reports" names D:\App\Reports without being shortened to
  // it.
  EXPECT_EQ(CReportPathHandle::ReportFolderOfProgram(u"D:\\App\\bin\\prog.exe"), CString(u"D:\\App\\bin\\..\\Reports"));
  // A program path without a folder gives a relative result.
  EXPECT_EQ(CReportPathHandle::ReportFolderOfProgram(u"prog.exe"), CString(u"..\\Reports"));
  CReportPathHandle unchecked;
  EXPECT_TRUE(unchecked.GetReportPath().IsEmpty()) << "nothing is formed before a check";
}

TEST_F(ReportFolderTest, TheFolderIsMadeWithItsParentsAndSentToTheReportApiOnceAProcess) {
  // Neither "deep" nor "er" exists yet, so making the folder has to make both parents first.
  const std::string nested = root_ + "/deep/er";
  UseInstallation(nested);
  CReportPathHandle first;
  first.InitReportFolder();
  EXPECT_EQ(first.GetReportPath().Right(8), CString(u"\\Reports"));
  EXPECT_EQ(Native(first.GetReportPath()), nested + "/Reports");
  EXPECT_TRUE(PathFileExistsW(first.GetReportPath().GetString())) << "made with its missing parents";
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], first.GetReportPath());

  // A file in it stays: an existing folder is left as it is.
  std::ofstream(nested + "/Reports/kept.pdf") << "%PDF-1.4";
  // Another handle forms its own path again, but the sent mark belongs to the process and not to
  // the handle.
  CReportPathHandle second;
  second.InitReportFolder();
  second.CheckReportFolder();
  EXPECT_EQ(second.GetReportPath(), first.GetReportPath());
  EXPECT_EQ(sent_.size(), 1u) << "a second pane sends nothing";
  EXPECT_TRUE(std::ifstream(nested + "/Reports/kept.pdf").good());
}

TEST_F(ReportFolderTest, APathTooLongForTheReportApiIsNotSentButTheFolderIsStillMade) {
  // Each round adds 27 characters until the path has at least 300, which is past the 255 checked
  // below. Many short names are used because Linux file systems commonly refuse a single name over
  // 255 bytes.
  std::string longer = root_;
  while (longer.size() < 300) longer += "/abcdefghijklmnopqrstuvwxyz";
  UseInstallation(longer);
  CReportPathHandle handle;
  handle.InitReportFolder();
  EXPECT_GE(handle.GetReportPath().GetLength(), 255);
  EXPECT_TRUE(sent_.empty()) << "never a cut path";
  EXPECT_TRUE(PathFileExistsW(handle.GetReportPath().GetString()));
  // A shorter one later in the process is not sent either: the process had its one chance.
  UseInstallation(root_);
  CReportPathHandle shorter;
  shorter.InitReportFolder();
  EXPECT_TRUE(sent_.empty());
}

TEST(ReportFileNameTest, OnlyPlainPdfNamesInsideTheFolderCount) {
  struct Case {
    const char16_t* name;
    bool plain;
  };
  // Two dots in a row refuse a name even where it would stay inside the folder, as in "a..b.pdf".
  // The ending is compared without regard to case, and ".pdf" with nothing before it passes.
  const Case cases[] = {
      {u"a.pdf", true},    {u"A.PDF", true},     {u"..\\x.pdf", false}, {u"C:\\x.pdf", false},
      {u"a/b.pdf", false}, {u"a.bat", false},    {u"", false},          {u"..pdf", false},
      {u"x:y.pdf", false}, {u"a..b.pdf", false}, {u".pdf", true},       {u"report 1.Pdf", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report_desk::IsPlainReportFileName(c.name), c.plain) << CW2A(c.name, CP_UTF8);
    // The path function applies the same test of the name and gives an empty path for a refused
    // one, so callers can tell by IsEmpty.
    const CString path = report_desk::ReportFilePath(u"C:\\App\\bin\\..\\Reports", c.name);
    EXPECT_EQ(!path.IsEmpty(), c.plain) << CW2A(c.name, CP_UTF8);
  }
  EXPECT_EQ(report_desk::ReportFilePath(u"C:\\App\\bin\\..\\Reports", u"a.pdf"),
            CString(u"C:\\App\\bin\\..\\Reports\\a.pdf"));
  EXPECT_TRUE(report_desk::ReportFilePath(CString(), u"a.pdf").IsEmpty()) << "no folder, no path";
}

TEST_F(ReportFolderTest, AFileIsAPdfOnlyWhenItBeginsWithThePdfMark) {
  CReportPathHandle handle;
  // CheckReportFolder alone forms the path and makes the folder. It must run before the streams
  // below, since std::ofstream makes no folders.
  handle.CheckReportFolder();
  const std::string folder = Native(handle.GetReportPath());
  std::ofstream(folder + "/good.pdf") << "%PDF-1.7\n";
  std::ofstream(folder + "/bad.pdf") << "MZ not a pdf";
  // The four characters "%PDF" are not enough for the mark, while "%PDF-1.7" passes.
  std::ofstream(folder + "/short.pdf") << "%PDF";
  EXPECT_TRUE(report_desk::LooksLikePdf(handle.GetReportPath() + u"\\good.pdf"));
  EXPECT_FALSE(report_desk::LooksLikePdf(handle.GetReportPath() + u"\\bad.pdf"));
  EXPECT_FALSE(report_desk::LooksLikePdf(handle.GetReportPath() + u"\\short.pdf"));
  // A file that isn't there gives false like any other that is no PDF.
  EXPECT_FALSE(report_desk::LooksLikePdf(handle.GetReportPath() + u"\\missing.pdf"));
}

}  // namespace
