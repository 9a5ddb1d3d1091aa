// The frame's own values and panes in the settings store: the look a person chooses is the
// profile's and the next start's, and a layout file brings back the panes it holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mfc/settings_store.h"
#include "shell_frame_fixture.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/file_settings_store.h"
#include "torvi/torvi_messages.h"
#include "torvi/workspace_state.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace torvi_test {
namespace {

using FrameStateTest = ShellFrameTest;

// Each test starts the signed-on frame, drives it with commands, then compares the frame's own
// state with what the settings store holds. The store is chosen by one process-wide runtime class:
// null means the registry, and the layout test swaps in the file store only while it saves. A
// second start, a shortened pane list or a stored placement then shows which source the frame
// really read.
TEST_F(FrameStateTest, EachLookCommandIsTheProfilesAndTheNextStartsLook) {
  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Frame()->GetApplicationLook(), 30076u) << "the default look";
  for (UINT look = 30069; look <= 30077; ++look) {
    Command(look);
    EXPECT_EQ(ProfileInt(u"ApplicationLook"), static_cast<int>(look));
    EXPECT_EQ(Frame()->GetApplicationLook(), look);
  }
  // 30071 is neither the default 30076 nor the loop's last value 30077, so the second start can
  // get it only from the stored profile.
  Command(30071);
  EndWithoutAsking();

  ASSERT_TRUE(StartAndSettle());
  EXPECT_EQ(Frame()->GetApplicationLook(), 30071u);
}

TEST_F(FrameStateTest, ALayoutFileBringsBackTheStoredPanesItHoldsRatherThanTheRegistrys) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  Command(32893);
  ASSERT_EQ(VisiblePaneIds(), (std::set<UINT>{ID_SYSTEM_MESSAGE_PANE, 41600, 41601}));
  const std::string file = environment_.folder().Native("three panes.ws");
  const std::u16string path = win32::ToWindowsPath(file);
  // Saved as the Layout button's "Save Layout" saves it.
  torvi::BeginLayoutFile(path, false);
  // The file is named before the store class changes, and the class goes back to null only after
  // the file has ended, so SaveState writes the panes to the file and not to the registry.
  ASSERT_TRUE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore)));
  app_->SaveState(Frame());
  ASSERT_TRUE(torvi::EndLayoutFile());
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  ASSERT_NE(testsupport::ReadTextFile(file).find("<DockingPanes>"), std::string::npos);

  // The registry's list holds one pane only; two panes close.
  for (UINT id : {ID_SYSTEM_MESSAGE_PANE, UINT{41601}}) {
    CWnd* pane = Frame()->FindPaneByID(id);
    ASSERT_NE(pane, nullptr) << id;
    Frame()->ClosePane(pane->GetParent(), pane);
  }
  win32::PumpUntilIdleForTesting();
  // With the registry as the store again, its list shrinks to 41600 while the file still holds
  // three panes, so the two sources give different results below.
  ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
  ASSERT_EQ(VisiblePaneIds(), (std::set<UINT>{41600}));

  Frame()->ApplyLayoutFile(CString(path.c_str()));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{ID_SYSTEM_MESSAGE_PANE, 41600, 41601}));
  EXPECT_EQ(CSettingsStoreSP::GetRuntimeClass(), nullptr) << "the registry is the store again";
}

TEST_F(FrameStateTest, TheSwitchToMdiMaximisesTheFrameOverTheStoredPlacementWhenItIsUsable) {
  ASSERT_TRUE(StartAndSettle());
  const int ribbon = Frame()->GetRibbonHeight();
  ASSERT_GT(ribbon, 0);
  // The limit is strict: with a ribbon of 150, a bottom of 171 gives height 151 and is used, while
  // 170 gives 150 and falls back to 1003 by 600.
  const struct {
    const char* what;
    bool stored;
    CRect placement;
    CRect normal;
  } kCases[] = {
      {"none stored", false, {}, CRect(0, 0, 1003, 600)},
      {"higher than the ribbon", true, CRect(10, 20, 810, 21 + ribbon), CRect(10, 20, 810, 21 + ribbon)},
      {"no higher than the ribbon", true, CRect(10, 20, 810, 20 + ribbon), CRect(0, 0, 1003, 600)},
  };
  // The cases share one frame and one store, so the case without a placement must run first.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.stored) ASSERT_TRUE(app_->StoreWindowPlacement(c.placement, 0, SW_SHOWNORMAL));
    Command(ID_SWITCH_TO_MDI);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    ASSERT_TRUE(Frame()->GetWindowPlacement(&placement));
    EXPECT_EQ(CRect(placement.rcNormalPosition), c.normal);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(Frame()->IsMDIMode());
    Command(ID_SWITCH_TO_FLOATING);
    EXPECT_FALSE(Frame()->IsMDIMode());
  }
}

}  // namespace
}  // namespace torvi_test
