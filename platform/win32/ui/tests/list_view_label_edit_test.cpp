// List view label editing: the parent may veto it, keep the new text or not.
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "list_view_test_support.h"
#include "win32/controls.h"

namespace win32_test {
namespace {

// Runs label edits from start to end and checks the editor window, the focus, the stored text and
// the notices. The fixture answers the begin notice with veto_ and the end notice with keep_,
// counts both, and keeps the text that the end notice carried. A test sets those answers before it
// starts an edit, since they are read while the notice is being handled. Edits are started by
// message or by clicks, and finished by Enter, Escape, loss of focus or a cancel message.
class ListViewLabelEditTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
      if (header->code == LVN_BEGINLABELEDITW) {
        ++begins_;
        // Asked for during the notice, because after a veto the editor no longer exists.
        editor_at_begin_ = ListView_GetEditControl(header->hwndFrom);
        return veto_;
      }
      if (header->code == LVN_ENDLABELEDITW) {
        ++ends_;
        // A null text means that the edit was cancelled, which differs from an empty label. The
        // text is copied so that the record outlives the notice.
        ended_text_ = info->item.pszText ? std::optional<std::u16string>(info->item.pszText) : std::nullopt;
        return keep_;
      }
      return std::nullopt;
    };
    list_ = MakeList(LVS_EDITLABELS);
    AddColumns(list_, {{u"A", 100}, {u"B", 100}});
    AddRows(list_, 3, 2);
  }

  HWND list_ = nullptr;
  LRESULT veto_ = FALSE;
  LRESULT keep_ = TRUE;
  int begins_ = 0;
  int ends_ = 0;
  HWND editor_at_begin_ = nullptr;
  std::optional<std::u16string> ended_text_;
};

TEST_F(ListViewLabelEditTest, ParentVetoLeavesNoEditor) {
  veto_ = TRUE;
  EXPECT_EQ(ListView_EditLabel(list_, 1), nullptr);
  Pump();
  EXPECT_EQ(begins_, 1);
  // The editor existed while the parent decided, and is gone without an end notice.
  EXPECT_NE(editor_at_begin_, nullptr);
  EXPECT_FALSE(IsWindow(editor_at_begin_));
  EXPECT_EQ(ListView_GetEditControl(list_), nullptr);
  EXPECT_EQ(ends_, 0);
  EXPECT_EQ(GetFocus(), list_);
}

TEST_F(ListViewLabelEditTest, EnterKeepsTheTextTheParentAccepts) {
  HWND editor = ListView_EditLabel(list_, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetFocus(), editor);
  EXPECT_EQ(TextOf(editor), u"r01c0");
  // The label is selected when the editor opens, so typing replaces it: the result is "new" and
  // not "r01c0new".
  win32::TypeTextForTesting(u"new");
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(ended_text_, std::u16string(u"new"));
  EXPECT_EQ(ItemText(list_, 1, 0), u"new");
  EXPECT_FALSE(IsWindow(editor));
  EXPECT_EQ(GetFocus(), list_);

  keep_ = FALSE;
  ListView_EditLabel(list_, 2);
  win32::TypeTextForTesting(u"refused");
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_EQ(ended_text_, std::u16string(u"refused"));
  // The parent saw the new text in the notice, but its FALSE leaves the old label in place.
  EXPECT_EQ(ItemText(list_, 2, 0), u"r02c0");
}

TEST_F(ListViewLabelEditTest, EscapeCancelsAndFocusLossAccepts) {
  HWND editor = ListView_EditLabel(list_, 0);
  win32::TypeTextForTesting(u"gone");
  win32::KeyPressForTesting(VK_ESCAPE);
  Pump();
  // A cancelled edit still sends its end notice, with no text.
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(ended_text_.has_value());
  EXPECT_EQ(ItemText(list_, 0, 0), u"r00c0");
  EXPECT_FALSE(IsWindow(editor));

  ListView_EditLabel(list_, 0);
  win32::TypeTextForTesting(u"kept");
  // A click elsewhere in the list takes the focus and so ends the edit, accepted.
  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 2, 1)));
  Pump();
  // The count covers both edits, the cancelled one and the accepted one.
  EXPECT_EQ(ends_, 2);
  EXPECT_EQ(ItemText(list_, 0, 0), u"kept");
}

TEST_F(ListViewLabelEditTest, ClickOnTheFocusedSelectedLabelEditsAfterTheDoubleClickTime) {
  // Created before the clicks, so that the delay they start runs on the virtual clock.
  base::VirtualTimeForTesting clock;
  SetFocus(list_);
  const POINT label = CentreOf(SubItemRect(list_, 1, 0, LVIR_LABEL));
  // This click only selects and focuses the row. The next one finds it selected and focused, and
  // starts the wait.
  win32::ClickForTesting(list_, label);
  Pump();
  EXPECT_EQ(begins_, 0);
  win32::ClickForTesting(list_, {label.x, label.y});
  Pump();
  EXPECT_EQ(begins_, 0);
  // The wait lets a double click be told apart from two single ones; ten milliseconds more take
  // the clock past it.
  clock.Advance(base::TimeDelta::FromMilliseconds(GetDoubleClickTime() + 10));
  Pump();
  EXPECT_EQ(begins_, 1);
  EXPECT_NE(ListView_GetEditControl(list_), nullptr);
  SendMessageW(list_, LVM_CANCELEDITLABEL, 0, 0);
  EXPECT_EQ(ListView_GetEditControl(list_), nullptr);
  EXPECT_FALSE(ended_text_.has_value());
}

}  // namespace
}  // namespace win32_test
