// The application object from its first step to the end of the process, against the test
// broker: the order of the start-up steps, the sign-on (cancelled or done), what a normal
// exit stores, and the per-user profile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "common_api/comm_data.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "torvi/mainfrm.h"
#include "torvi_app_fixture.h"
#include "testsupport/context_delegate_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using ::testing::ElementsAre;

// Whether any of the process threads 1 to 6 still takes work.
bool AWorkerThreadRuns() {
  for (int id = TorviProcessThread::CORE; id < TorviProcessThread::ID_COUNT; ++id) {
    if (TorviProcessThread::PostTask(static_cast<TorviProcessThread::ID>(id), FROM_HERE,
                                     testsupport::MakeClosure([] {}))) {
      return true;
    }
  }
  return false;
}

TEST_F(TorviAppTest, AFirstStartSignsOnFromTheDisclaimerAndANormalExitStoresTheSettings) {
  ASSERT_FALSE(RootValue(u"Disclaimer").has_value());
  ASSERT_TRUE(Start());
  EXPECT_TRUE(disclaimer_shown_);
  CMainFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(::IsWindowVisible(frame->GetSafeHwnd()));
  EXPECT_EQ(CCommData::GetInstance()->GetMainWnd(), frame);
  WCHAR title[64] = {};
  ::GetWindowTextW(frame->GetSafeHwnd(), title, 64);
  EXPECT_EQ(std::u16string(title), u"TORVI CLIENT");
  EXPECT_THAT(steps_, ElementsAre("sign-on", "bind masters", "document templates", "order reflector", "frame ui",
                                  "application look", "ribbon", "new version push", "ribbon language 0"));

  steps_.clear();
  EXPECT_EQ(CloseAndRun(), 0);
  ASSERT_EQ(boxes_.size(), 1u) << "the exit is confirmed";
  EXPECT_EQ(boxes_[0], u"Are you sure to exit?");
  EXPECT_THAT(steps_, ElementsAre("save order state", "save workspace state"));
  EXPECT_EQ(RootValue(u"Disclaimer"), 0u);
  EXPECT_EQ(RootValue(u"MaxRibbon"), 0u);
  EXPECT_TRUE(ProfileInt(u"MainFrameWideth").has_value());
  EXPECT_EQ(ProfileInt(u"LayoutWindows"), 1);
  EXPECT_FALSE(AWorkerThreadRuns());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0);
}

TEST_F(TorviAppTest, ACancelledSignOnShowsNoFrameWritesNoSettingsAndStopsTheThreads) {
  SetRootValue(u"Disclaimer", 0);
  EXPECT_FALSE(Start(SignOnAnswer::kExit));
  EXPECT_FALSE(disclaimer_shown_);
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_THAT(steps_, ElementsAre("sign-on"));
  EXPECT_FALSE(AWorkerThreadRuns());
  app_->ExitInstance();
  EXPECT_EQ(RootValue(u"Disclaimer"), 0u);
  EXPECT_FALSE(ProfileInt(u"MainFrameWideth").has_value());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0);
}

}  // namespace
}  // namespace torvi_test
