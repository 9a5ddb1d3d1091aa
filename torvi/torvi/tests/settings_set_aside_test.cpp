// A settings file that cannot be read is told to the person whenever it is read: the server
// list read as LOG IN starts the attempt (after the disclaimer, long after the sign-on dialog
// showed) in a box over the dialog, and the preferences read again once the program runs in
// a box over the main frame. Each time with the name the file was kept as.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "config_store/config_data.h"
#include "shell_frame_fixture.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using SettingsSetAsideTest = ShellFrameTest;

// Whether `box` tells that `file` of the settings folder was set aside: its path, then the name
// it was kept as beside it ("<path>.bad", or with a time stamp before ".bad").
bool TellsSetAside(const std::u16string& box, const std::string& file) {
  static const std::regex told(
      "The settings file (.*) could not be read\\. It was kept as (.*), and the default settings are used\\.");
  std::smatch parts;
  const std::string text = win32::Utf16ToUtf8(box);
  if (!std::regex_match(text, parts, told)) return false;
  const std::string path = parts[1];
  const std::string kept = parts[2];
  return path.ends_with("/install/Config/" + file) && kept.starts_with(path + ".") && kept.ends_with(".bad");
}

TEST_F(SettingsSetAsideTest, AnUnreadableFileIsToldAsItIsReadAtLogInAndOnceTheProgramRuns) {
  const std::string network = ConfigFolder() + "/NetWorkInfo.xml";
  std::size_t boxes_at_log_in = 0;
  sign_on_steps_ = [&](HWND sign_on, kit_testing::IdleSteps& steps) {
    steps.Then([&, sign_on] {
      // The server list is torn after the dialog showed; LOG IN reads it.
      testsupport::WriteTextFile(network, "<NET><NetWork><Server ServerName=");
      boxes_at_log_in = boxes_.size();
      ::SetDlgItemTextW(sign_on, kPasswordEdit, u"Second#2024");
      torvi_test::Click(sign_on, kLoginButton);
    });
  };
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(boxes_at_log_in, 0u);
  ASSERT_EQ(boxes_.size(), 1u) << "the sign-on dialog tells of the server list it set aside";
  EXPECT_TRUE(TellsSetAside(boxes_[0], "NetWorkInfo.xml")) << win32::Utf16ToUtf8(boxes_[0]);
  EXPECT_EQ(testsupport::ReadTextFile(network + ".bad"), "<NET><NetWork><Server ServerName=");

  // The preferences, torn while the program runs, are read again as the options sheet reads them.
  boxes_.clear();
  testsupport::WriteTextFile(ConfigFolder() + "/PreferenceConfiguration.xml", "<Preference><General>");
  EXPECT_EQ(CConfigData::GetInstance()->LoadPreferenceInfo(), 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(boxes_.size(), 1u) << "the main frame tells of the preferences it set aside";
  EXPECT_TRUE(TellsSetAside(boxes_[0], "PreferenceConfiguration.xml")) << win32::Utf16ToUtf8(boxes_[0]);
  EXPECT_EQ(EndWithoutAsking(), 0);
}

}  // namespace
}  // namespace torvi_test
