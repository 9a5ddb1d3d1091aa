// The section a pane's values stand under in the saved layout: its number, the hex part that
// follows it, the control ID that stands for an index of -1, and the profile that replaces
// the application's path.
#include "ui/panes/pane_state_key.h"
#include "mfc/settings_store.h"
#include "pane_test_support.h"

namespace pane_test {
namespace {

class PaneStateKeyTest : public FrameTest {
 protected:
  static constexpr UINT kNoId = static_cast<UINT>(-1);

  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(pane_.Create(u"", WS_CHILD, CRect(0, 0, 10, 10), frame_, 0x1234));  // 4660
  }

  CStatic pane_;
};

TEST_F(PaneStateKeyTest, APaneIsNumberedByItsIndexOrControlIdAndTheIdFollowsInLowercaseHex) {
  struct Case {
    int index;
    UINT id;
    LPCWSTR by_index;
    LPCWSTR by_id;
  };
  const Case cases[] = {
      {-1, kNoId, u"Kind-4660", u"Kind-4660"}, {7, kNoId, u"Kind-7", u"Kind-46607"},
      {-1, 0xAB, u"Kind-4660ab", u"Kind-171"}, {7, 0xAB, u"Kind-7ab", u"Kind-1717"},
      {0, 0, u"Kind-00", u"Kind-00"},          {12, 0xFFFFFFFE, u"Kind-12fffffffe", u"Kind--2c"},
  };
  const CString path = AFXGetRegPath(u"Panes");
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.by_index).GetString());
    EXPECT_EQ(widget_panes::PaneStateKey(pane_, u"Kind", nullptr, c.index, c.id), path + c.by_index);
    EXPECT_EQ(widget_panes::PaneStateKeyById(pane_, u"Kind", nullptr, c.index, c.id), path + c.by_id);
  }
}

TEST_F(PaneStateKeyTest, AGivenProfileIsThePathAndAnEmptyOneIsTheApplicationsPanesPath) {
  EXPECT_EQ(widget_panes::PaneStateKey(pane_, u"Kind", u"Layout\\One\\", 3, kNoId), CString(u"Layout\\One\\Kind-3"));
  EXPECT_EQ(widget_panes::PaneStateKey(pane_, u"Kind", u"", 3, kNoId), AFXGetRegPath(u"Panes") + u"Kind-3");
  EXPECT_EQ(widget_panes::StateKey(u"Workspace", u"Kind", nullptr, 3, 0x1F), AFXGetRegPath(u"Workspace") + u"Kind-31f");
}

TEST_F(PaneStateKeyTest, TheNameWithAnIdIsTakenOnlyWhenAnIdIsGiven) {
  const CString path = AFXGetRegPath(u"Panes");
  EXPECT_EQ(widget_panes::PaneStateKey(pane_, u"Chart", u"Charte", nullptr, -1, kNoId), path + u"Chart-4660");
  EXPECT_EQ(widget_panes::PaneStateKey(pane_, u"Chart", u"Charte", nullptr, 5, 0x2C), path + u"Charte-52c");
}

}  // namespace
}  // namespace pane_test
