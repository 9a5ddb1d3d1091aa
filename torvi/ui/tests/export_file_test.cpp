// An export's file: written whole over what was there, and a file that cannot be created or
// written told in the terminal's box with its path and the reason, in the user's language.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pane_test_support.h"
#include "ui/widgets/export_file.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr int kTitle = 9010;
constexpr int kText = 9012;

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

CString Wide(const std::string& text) { return CString(win32::Utf8ToUtf16(text).c_str()); }

std::string Narrow(const CString& text) { return win32::Utf16ToUtf8(text.str()); }

class ExportFileTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    folder_ = TempPath("exports");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    PaneTest::TearDown();
  }

  // Writes through the helper; answers its result, with the title and text of each box shown.
  bool Export(const std::string& path, const std::string& bytes) {
    ScopedModalResponder responder([&](const ModalRequest& request) {
      const CWnd* box = CWnd::FromHandle(request.window);
      boxes_.push_back({Narrow(ItemText(box, kTitle)), Narrow(ItemText(box, kText))});
      return ModalReply::End(IDOK);
    });
    return WriteExportFile(nullptr, Wide(path), bytes);
  }

  struct Box {
    std::string title;
    std::string text;
  };
  std::string folder_;
  std::vector<Box> boxes_;
};

TEST_F(ExportFileTest, TheFileIsCreatedOrReplacedWhole) {
  const std::string path = folder_ + "/list.csv";
  EXPECT_TRUE(Export(path, "a,b\r\n1,2\r\n"));
  EXPECT_EQ(Read(path), "a,b\r\n1,2\r\n");
  EXPECT_TRUE(Export(path, "c\r\n"));
  EXPECT_EQ(Read(path), "c\r\n") << "nothing of the longer file is left";
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ExportFileTest, AFileThatCannotBeCreatedIsToldWithItsPathAndTheReason) {
  Write(folder_ + "/plain", "kept");
  Write(folder_ + "/read-only.csv", "kept");
  // The read-only attribute holds for root too, as it does on Windows.
  std::filesystem::permissions(folder_ + "/read-only.csv", std::filesystem::perms::owner_read);
  // A folder of the export's name, with a file of its own, where the export goes: refused as
  // it is by anyone, root included.
  std::filesystem::create_directories(folder_ + "/taken.csv");
  Write(folder_ + "/taken.csv/kept.csv", "kept");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {folder_ + "/missing/list.csv", "incorrect path"},
      {folder_ + "/plain/list.csv", "incorrect path"},
      {folder_, "denied"},
      {folder_ + "/read-only.csv", "denied"},
      {folder_ + "/taken.csv", "denied"},
  };
  // The file dialog answers the path the Windows way; the box writes it as a person here does.
  const auto windows_form = [](std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  };
  for (const Case& c : cases) {
    for (const std::string& given : {c.path, windows_form(c.path)}) {
      SCOPED_TRACE(given);
      boxes_.clear();
      EXPECT_FALSE(Export(given, "a,b\r\n"));
      ASSERT_EQ(boxes_.size(), 1u);
      EXPECT_EQ(boxes_[0].title, "The file could not be written.");
      EXPECT_NE(boxes_[0].text.find(c.path), std::string::npos) << boxes_[0].text;
      EXPECT_EQ(boxes_[0].text.find('\\'), std::string::npos) << boxes_[0].text;
      EXPECT_NE(boxes_[0].text.find(c.reason), std::string::npos) << boxes_[0].text;
    }
  }
  EXPECT_EQ(Read(folder_ + "/plain"), "kept");
  EXPECT_EQ(Read(folder_ + "/read-only.csv"), "kept");
  EXPECT_EQ(Read(folder_ + "/taken.csv/kept.csv"), "kept");
}

TEST_F(ExportFileTest, TheBoxSpeaksTheUsersLanguage) {
  struct Language {
    int number;
    const char* name;
    const char* title;
  };
  for (const Language& language :
       {Language{0, "en", "The file could not be written."}, Language{2, "zh_CN", "无法写入文件。"}}) {
    const char* const name = language.name;
    const std::string title = language.title;
    SwitchLanguage(language.number);
    const std::string path = folder_ + "/missing/a list of today's orders.csv";
    std::string png;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      CWnd* box = CWnd::FromHandle(request.window);
      EXPECT_EQ(Narrow(ItemText(box, kTitle)), title);
      png = TempPath(std::string("export_failed_") + name + ".png");
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, png));
      if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
        EXPECT_TRUE(
            win32::RenderWindowToPngForTesting(request.window, std::string(kept) + "/export_failed_" + name + ".png"));
      }
      return ModalReply::End(IDOK);
    });
    EXPECT_FALSE(WriteExportFile(nullptr, Wide(path), "x"));
    EXPECT_EQ(responder.requests().size(), 1u);
    std::printf("the box (%s): %s\n", name, png.c_str());
  }
  SwitchLanguage(0);
}

}  // namespace
}  // namespace pane_test
