// The main frame after the sign-on, in English and in simplified Chinese, written as PNG
// files to look at. Until the ribbon's own library fills the table, the test's ribbon
// builder stands in for it with one category in the UI language.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config_store/res_mgr.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/ribbon/ribbon_panel.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

// Looks the string up at the time of the call, so the result follows the language chosen by then.
// The zeroed buffer makes a load that writes nothing come back as an empty string.
CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

// The parameter is the UI language number: 0 for English, 2 for simplified Chinese.
class ScreenshotTest : public TorviAppTest, public ::testing::WithParamInterface<int> {
 protected:
  ScreenshotTest() {
    // The constructor runs before the test body calls UseLanguage, so the texts must be looked up
    // inside this lambda, when the ribbon is built. Looked up outside it, they would miss the
    // test's language.
    hooks_.build_ribbon = [](CMainFrame& frame) {
      CMFCRibbonBar& ribbon = frame.GetRibbonBar();
      ribbon.SetApplicationButton(&frame.GetMainButton(), CSize(45, 45));
      CMFCRibbonCategory* category = ribbon.AddCategory(LanguageText(IDS_CLIENT_ACCOUNT), 0, 0);
      category->AddPanel(LanguageText(IDS_CLIENT_ACCOUNT))
          ->Add(new CMFCRibbonButton(ID_SHOW_CLIENT_ACCOUNT, LanguageText(IDS_CLIENT_ACCOUNT)));
      return 0;
    };
    // Assigning alone would construct the new hooks object while the old one is still alive and
    // destroy the old one last. The reset makes the old one go first.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
};

TEST_P(ScreenshotTest, TheSignedOnFrameShowsItsTitleAndRibbonInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(SW_RESTORE);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
  frame->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  // Literal texts pin the lookup itself, since the ribbon above is filled through the same
  // LanguageText.
  EXPECT_EQ(LanguageText(IDS_CLIENT_ACCOUNT), CString(language == 0 ? u"Client Account" : u"客户账户"));

  // The language is part of the name, so the second run does not overwrite the first one's
  // picture.
  const std::string path = ::testing::TempDir() + "torvi_main_frame_" + (language == 0 ? "en_US" : "zh_CN") + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame->GetSafeHwnd(), path));
  std::printf("Main frame: %s\n", path.c_str());

  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame->GetSafeHwnd());
  CRect ribbon;
  frame->GetRibbonBar().GetWindowRect(&ribbon);
  CRect window;
  frame->GetWindowRect(&window);
  // Both rectangles are in screen coordinates, while the image starts at the window's own corner.
  // With the window's top at 50 and the ribbon's at 80, the ribbon starts at row 30 of the image.
  ribbon.OffsetRect(-window.left, -window.top);
  EXPECT_GT(ribbon.Height(), 20);
  EXPECT_GT(testsupport::InkInForTesting(image, ribbon), 50) << "the ribbon's texts";
  // The title bar above the ribbon carries the frame's title.
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, window.Width(), ribbon.top)), 20);
}

TEST_P(ScreenshotTest, TheAboutBoxShowsTheProductAndItsVersionInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(Start());
  std::string path;
  CString caption;
  CString label;
  CString version;
  // Runs while the message sent below is being handled, so the locals it captures by reference are
  // still alive. Texts and picture are taken here because the box is gone once it is answered.
  dialog_answer_ = [&](const win32::ModalRequest& request) {
    WCHAR text[128] = {};
    ::GetWindowTextW(request.window, text, 128);
    caption = text;
    label = ItemText(request.window, IDC_ABOUT_VERSION_LABEL);
    version = ItemText(request.window, IDC_ABOUT_VERSION);
    path = ::testing::TempDir() + "torvi_about_" + (language == 0 ? "en_US" : "zh_CN") + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(request.window);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 200);
    return win32::ModalReply::End(IDOK);
  };
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, ID_APP_ABOUT, 0);
  // Only the dialog handler sets the path, so an empty one means it never ran and the comparisons
  // below would have nothing to check.
  ASSERT_FALSE(path.empty()) << "the About box opened";
  std::printf("About box: %s\n", path.c_str());
  EXPECT_EQ(caption, LanguageText(IDS_ABOUT_CAPTION));
  EXPECT_EQ(label, language == 0 ? CString(u"CLIENT VERSION") : CString(u"客户端版本"));
  EXPECT_EQ(version,
            CString(language == 0 ? u"TORVI CLIENT Version " : u"TORVI CLIENT 版本 ") +
                CString(win32::MultiByteToWide(CResMgr::GetInstance()->GetClientAPPVersionNo(), CP_ACP).c_str()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Every value but 0 gets the Chinese name. A third language needs its
                           // own name here, as googletest requires unique names within a suite.
                           return info.param == 0 ? std::string("English") : std::string("SimplifiedChinese");
                         });

}  // namespace
}  // namespace torvi_test
