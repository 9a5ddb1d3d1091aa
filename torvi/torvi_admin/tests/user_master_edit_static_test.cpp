// The click-to-edit label as a person uses it: a click opens the editor over the label with
// the text less its prefix, Enter, Tab and leaving commit a changed text and tell the parent,
// Escape and an unchanged text tell nothing, Enter never breaks the line, and a click while
// editing is off opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/admin_messages.h"
#include "admin/user_master_edit_static.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The parent gets this ID back as the notice's wParam, so it can tell which label was edited.
constexpr UINT kLabelId = 30294;

// The label's parent: records the notices it is posted.
class LabelParent : public CWnd {
 public:
  std::vector<WPARAM> notices;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The notice is noted and still passed on, so the window otherwise behaves as a plain one.
    if (message == admin::WM_LABEL_EDIT_DONE) notices.push_back(wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class UserMasterEditStaticTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // A global switch that the label needs in order to open its editor. TearDown clears it so that
    // the next test does not inherit it.
    g_bLabelEditEnabled = 1;
    ASSERT_TRUE(parent_.CreateEx(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 100), frame_, 1));
    // Without SS_NOTIFY a static control lets mouse clicks fall through to its parent, and the
    // label would never see them.
    ASSERT_TRUE(label_.Create(u"  Chan Tai Man", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 300, 30), &parent_,
                              kLabelId));
    label_.SetPrefix(CString(u"  "));
    // The limit is set on the label and handed to each editor it opens, where the first test reads
    // it back.
    label_.SetTextLimit(49);
    // Gives the focus somewhere to go when a test leaves the editor without a key.
    ASSERT_TRUE(other_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 50, 200, 70), &parent_, 2));
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    g_bLabelEditEnabled = 0;
    // Destroying the parent takes the label and the edit box with it, while their C++ objects
    // still exist.
    parent_.DestroyWindow();
    MonitoringPaneTest::TearDown();
  }

  // Returns null when the click opened nothing, which the last step of the disabled case relies
  // on.
  CUserMasterStaticEdit* Click() {
    win32::ClickForTesting(label_.GetSafeHwnd(), POINT{20, 10});
    win32::PumpUntilIdleForTesting();
    return label_.GetEditor();
  }
  std::string LabelText() {
    CString text;
    label_.GetWindowText(text);
    return Utf8(text);
  }

  LabelParent parent_;
  CUserMasterEditStatic label_;
  CEdit other_;
};

TEST_F(UserMasterEditStaticTest, AClickOpensTheEditorOverTheLabelWithTheTextLessItsPrefixAllSelected) {
  CUserMasterStaticEdit* editor = Click();
  ASSERT_NE(editor, nullptr);
  CString text;
  editor->GetWindowText(text);
  EXPECT_EQ(Utf8(text), "Chan Tai Man");
  int start = -1;
  int end = -1;
  editor->GetSel(start, end);
  EXPECT_EQ(start, 0);
  // With everything selected, the first typed character replaces the old text. That is why the
  // other tests type without clearing first.
  EXPECT_EQ(end, text.GetLength());
  EXPECT_EQ(::GetFocus(), editor->GetSafeHwnd());
  EXPECT_EQ(editor->GetLimitText(), 49u);
  CRect label;
  CRect over;
  label_.GetClientRect(&label);
  editor->GetClientRect(&over);
  EXPECT_LE(over.Width(), label.Width());
  // The two client areas may differ by up to 7 pixels, which leaves room for a border around the
  // editor.
  EXPECT_GT(over.Width(), label.Width() - 8) << "the editor covers the label";
}

TEST_F(UserMasterEditStaticTest, EnterTabAndLeavingCommitAChangedTextAfterThePrefixAndTellTheParent) {
  struct Case {
    const char* name;
    UINT key;  // 0: the focus moves to another control
  } cases[] = {{"enter", VK_RETURN}, {"tab", VK_TAB}, {"leaving", 0}};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Click(), nullptr);
    // Each round types a new name, Name A, Name B and Name C, because an unchanged text would send
    // no notice. round is raised here, so below it already equals the number of notices due.
    const std::u16string name = u"Name " + std::u16string(1, static_cast<char16_t>(u'A' + round++));
    TypeText(name.c_str());
    if (c.key != 0) {
      PressKey(c.key);
    } else {
      // Losing the focus closes the editor just as a key does, with no key pressed.
      other_.SetFocus();
      win32::PumpUntilIdleForTesting();
    }
    EXPECT_EQ(label_.GetEditor(), nullptr) << "the editor closed itself";
    EXPECT_EQ(LabelText(), "  " + Utf8(CString(name.c_str())));
    ASSERT_EQ(parent_.notices.size(), static_cast<std::size_t>(round));
    EXPECT_EQ(parent_.notices.back(), kLabelId);
  }
  EXPECT_EQ(LabelText().find('\n'), std::string::npos) << "Enter breaks no line";
}

TEST_F(UserMasterEditStaticTest, EscapeAndAnUnchangedTextTellNothingAndADisabledLabelOpensNothing) {
  ASSERT_NE(Click(), nullptr);
  TypeText(u"Someone Else");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(label_.GetEditor(), nullptr);
  EXPECT_EQ(LabelText(), "  Chan Tai Man");
  ASSERT_NE(Click(), nullptr);
  // The editor was opened again and left as it was, so Enter closes it without a notice although
  // it is a commit key.
  PressKey(VK_RETURN);
  EXPECT_EQ(LabelText(), "  Chan Tai Man");
  EXPECT_TRUE(parent_.notices.empty());
  g_bLabelEditEnabled = 0;
  EXPECT_EQ(Click(), nullptr);
}

TEST_F(UserMasterEditStaticTest, TheWheelCommits) {
  ASSERT_NE(Click(), nullptr);
  TypeText(u"Wheeled");
  win32::WheelForTesting(label_.GetEditor()->GetSafeHwnd(), POINT{5, 5}, -120);
  testsupport::PumpWithPreTranslateForTesting();
  EXPECT_EQ(LabelText(), "  Wheeled");
  // One notice, although closing the editor also takes the focus from it; the commit happens once.
  EXPECT_EQ(parent_.notices.size(), 1u);
}

}  // namespace
}  // namespace torvi_test
