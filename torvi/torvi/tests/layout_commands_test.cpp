// Save Layout and Load Layout on the signed-on frame: a saved arrangement comes back three
// virtual seconds after its file is loaded, the panes closing first; a file of another
// product or of a newer profile scheme shows the error box and closes nothing; Cancel in
// either dialog changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "shell_frame_fixture.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr UINT kSaveLayout = 44448;
constexpr UINT kLoadLayout = 44449;
constexpr char16_t kUnusable[] = u"Layout文件损坏或与当前程序版本不兼容,无法加载.";

class LayoutCommandsTest : public ShellFrameTest {
 protected:
  LayoutCommandsTest() {
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The command with its file dialog answered by `file` (empty: cancelled); the message
  // boxes it shows, by their texts.
  std::vector<std::u16string> RunWithFile(UINT command, const std::string& file) {
    std::vector<std::u16string> boxes;
    ScopedModalResponder respond([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kMessageBox) {
        boxes.push_back(request.text);
        EXPECT_EQ(request.caption, u"Error");
        EXPECT_NE(request.flags & MB_ICONERROR, 0u);
        return ModalReply::End(IDOK);
      }
      EXPECT_EQ(request.kind, command == kSaveLayout ? ModalKind::kSaveFile : ModalKind::kOpenFile);
      return file.empty() ? ModalReply::End(IDCANCEL)
                          : ModalReply::File(std::u16string(CString(file.c_str()).GetString()));
    });
    Command(command);
    win32::PumpUntilIdleForTesting();
    return boxes;
  }

  // Moves virtual time on in small steps, running the UI thread's due work each time.
  static void Elapse(base::VirtualTimeForTesting& clock, int milliseconds) {
    for (int done = 0; done < milliseconds; done += 100) {
      clock.Advance(base::TimeDelta::FromMilliseconds(100));
      win32::PumpUntilIdleForTesting();
    }
  }

  testsupport::TempFolderForTesting folder_;
};

TEST_F(LayoutCommandsTest, ASavedLayoutComesBackThreeSecondsAfterItsFileIsLoaded) {
  ASSERT_TRUE(StartAndSettle());
  base::VirtualTimeForTesting clock;
  const std::set<UINT> arranged = VisiblePaneIds();
  ASSERT_FALSE(arranged.empty());
  const std::string file = folder_.Native("my layout.ws");
  EXPECT_TRUE(RunWithFile(kSaveLayout, file).empty());
  std::ifstream in(file);
  ASSERT_TRUE(in.good()) << "the layout file is written";
  EXPECT_EQ(VisiblePaneIds(), arranged) << "saving changes no window";

  EXPECT_TRUE(RunWithFile(kLoadLayout, file).empty());
  EXPECT_TRUE(VisiblePaneIds().empty()) << "the panes close first";
  Elapse(clock, 2800);
  EXPECT_TRUE(VisiblePaneIds().empty()) << "not yet";
  Elapse(clock, 400);
  EXPECT_EQ(VisiblePaneIds(), arranged);
}

TEST_F(LayoutCommandsTest, AForeignOrNewerFileOrACancelLeavesThePanesAlone) {
  ASSERT_TRUE(StartAndSettle());
  base::VirtualTimeForTesting clock;
  const std::set<UINT> arranged = VisiblePaneIds();
  const std::string file = folder_.Native("saved.ws");
  ASSERT_TRUE(RunWithFile(kSaveLayout, file).empty());
  std::string saved;
  {
    std::ifstream in(file, std::ios::binary);
    saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = saved;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"another product", replaced("<ProductName>OstrelClient<", "<ProductName>OtherClient<")},
      {"a newer profile scheme", replaced("<ProfileScheme>1<", "<ProfileScheme>2<")},
      {"not a layout at all", "plain text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder_.Native("other.ws");
    std::ofstream(path, std::ios::binary) << c.contents;
    EXPECT_EQ(RunWithFile(kLoadLayout, path), std::vector<std::u16string>{kUnusable});
    Elapse(clock, 3200);
    EXPECT_EQ(VisiblePaneIds(), arranged);
  }
  EXPECT_TRUE(RunWithFile(kLoadLayout, "").empty());
  EXPECT_TRUE(RunWithFile(kSaveLayout, "").empty());
  EXPECT_EQ(VisiblePaneIds(), arranged);
}

}  // namespace
}  // namespace torvi_test
