// The PDF printer: printer DCs, print jobs that write one PDF page per printed page, the
// recorder of jobs, and calls out of order.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/printing.h"
#include "win32/text_draw.h"

namespace win32_test {
namespace {

using ::testing::ElementsAre;

// A file that cannot be opened reads as an empty string, so the checks on its contents fail
// instead of this throwing. Binary mode keeps the bytes as written.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Widens char by char, which is right only for ASCII: a UTF-8 sequence would become one code unit
// per byte.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The pages of a PDF file: its page objects ("/Type /Page", not the "/Pages" tree).
int PageCount(const std::string& pdf) {
  // [^s] must match one character after "/Page", so "/Pages" is passed over. Only page objects
  // that lie uncompressed in the file are counted.
  static const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

class PrintingTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = folder_.File("");
    // Cuts off the last character, the separator that File("") leaves after the folder's path.
    recorder_.SetOutputFolder(folder.substr(0, folder.size() - 1));
    dc_ = CreateDCW(nullptr, win32::kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(dc_, nullptr);
  }
  // Runs even when SetUp's assertion failed, hence the null check, and while the recorder is still
  // alive, since the members are destroyed only afterwards.
  void TearDown() override {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  // Returns StartDocW's result: above zero for a started job, SP_ERROR otherwise. Without `output`
  // the file is named after the job, in the recorder's folder.
  int Start(LPCWSTR name, LPCWSTR output = nullptr) {
    DOCINFOW info{sizeof(DOCINFOW), name, output, nullptr, 0};
    return StartDocW(dc_, &info);
  }

  TempFolder folder_;
  win32::ScopedPrintRecorderForTesting recorder_;
  HDC dc_ = nullptr;
};

// A4 is 210 by 297 mm: 210 / 25.4 * 150 is about 1240 pixels and 297 / 25.4 * 150 about 1754.
TEST_F(PrintingTest, APrinterDCIsAnA4PageAt150DotsPerInch) {
  EXPECT_EQ(GetDeviceCaps(dc_, HORZRES), 1240);
  EXPECT_EQ(GetDeviceCaps(dc_, VERTRES), 1754);
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSX), 150);
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSY), 150);
  EXPECT_EQ(GetDeviceCaps(dc_, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(CreateDCW(nullptr, u"LaserJet", nullptr, nullptr), nullptr);
  HDC information = CreateICW(nullptr, u"pdf", nullptr, nullptr);
  ASSERT_NE(information, nullptr);
  EXPECT_EQ(GetDeviceCaps(information, VERTRES), 1754);
  DeleteDC(information);
}

TEST_F(PrintingTest, EachPrintedPageBecomesAPageOfThePdfFileAndTheRecorderSeesTheJob) {
  ASSERT_GT(Start(u"Periodical List"), 0);
  ASSERT_GT(StartPage(dc_), 0);
  RECT box{50, 130, 450, 330};
  HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
  FillRect(dc_, &box, red);
  DeleteObject(red);
  TextOutW(dc_, 60, 400, u"PASSWORD BATCH PRINT", 20);
  ASSERT_GT(EndPage(dc_), 0);
  ASSERT_GT(StartPage(dc_), 0);
  TextOutW(dc_, 60, 130, u"page two", 8);
  ASSERT_GT(EndPage(dc_), 0);
  ASSERT_GT(EndDoc(dc_), 0);

  EXPECT_THAT(recorder_.calls(),
              ElementsAre("StartDoc('Periodical List')", "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc"));
  ASSERT_EQ(recorder_.pages().size(), 2u);
  const auto& first = recorder_.pages()[0];
  EXPECT_EQ(first.width, 1240);
  EXPECT_EQ(first.height, 1754);
  // (100, 200) lies in the box, which spans 50 to 450 across and 130 to 330 down; (600, 200) lies
  // to its right, on bare paper.
  EXPECT_EQ(first.PixelAt(100, 200), RGB(220, 0, 0));
  EXPECT_EQ(first.PixelAt(600, 200), RGB(255, 255, 255));
  // Each page starts white again.
  EXPECT_EQ(recorder_.pages()[1].PixelAt(100, 200), RGB(255, 255, 255));

  ASSERT_EQ(recorder_.files().size(), 1u);
  EXPECT_EQ(recorder_.files()[0], folder_.File("Periodical List.pdf"));
  const std::string pdf = ReadFile(recorder_.files()[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(PageCount(pdf), 2);
  EXPECT_FALSE(std::filesystem::exists(recorder_.files()[0] + ".part"));
}

TEST_F(PrintingTest, CallsOutOfOrderFailAndAnAbortedOrDeletedJobWritesNothing) {
  EXPECT_EQ(StartPage(dc_), SP_ERROR);
  EXPECT_EQ(EndDoc(dc_), SP_ERROR);
  ASSERT_GT(Start(u"a/b:c"), 0);
  EXPECT_EQ(Start(u"again"), SP_ERROR);
  EXPECT_EQ(EndPage(dc_), SP_ERROR);
  ASSERT_GT(StartPage(dc_), 0);
  EXPECT_EQ(StartPage(dc_), SP_ERROR);
  // The page is still open here: aborting needs no EndPage first.
  EXPECT_GT(AbortDoc(dc_), 0);
  EXPECT_EQ(recorder_.calls().back(), "AbortDoc");
  EXPECT_TRUE(recorder_.files().empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_.File("")));

  // A DC deleted in the middle of a job takes the job with it.
  const std::string output = folder_.File("orders.pdf");
  ASSERT_GT(Start(u"Orders", Wide(output).c_str()), 0);
  ASSERT_GT(StartPage(dc_), 0);
  DeleteDC(dc_);
  // The new DC replaces the deleted handle, which TearDown would otherwise delete again, and
  // serves the jobs below.
  dc_ = CreateDCW(nullptr, win32::kPdfPrinterName, nullptr, nullptr);
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists(output + ".part"));

  // A name that cannot be a file name is made one; an output path is taken as given.
  ASSERT_GT(Start(u"a/b:c"), 0);
  StartPage(dc_);
  EndPage(dc_);
  EndDoc(dc_);
  ASSERT_GT(Start(u"Orders", Wide(output).c_str()), 0);
  StartPage(dc_);
  // No EndPage came before this, yet the count of one below shows that EndDoc keeps the open page.
  EndDoc(dc_);
  // The aborted job and the deleted one left no entry, and both '/' and ':' became '_'.
  EXPECT_THAT(recorder_.files(), ElementsAre(folder_.File("a_b_c.pdf"), output));
  EXPECT_EQ(PageCount(ReadFile(output)), 1);
}

}  // namespace
}  // namespace win32_test
