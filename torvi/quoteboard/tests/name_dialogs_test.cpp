// The two name boxes, driven as a person would: the name box takes eight characters and is
// dragged from any free point; the group header box opens with the old header unselected,
// will not end on an empty edit and keeps the old header when cancelled. PNGs of both in
// English and simplified Chinese.
#include <gtest/gtest.h>

#include <string>

#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "module/quoteboard_module.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/edit_name_dlg.h"
#include "quoteboard/rename_group_header_dlg.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

constexpr int kNameEdit = 6080;
constexpr int kHeaderEdit = 6079;

// The buffer is zeroed first, so a control that does not exist gives an empty string. Text past
// 255 characters is cut, because the last place holds the terminator.
std::u16string TextOf(HWND window, int id) {
  WCHAR text[256] = {};
  ::GetDlgItemTextW(window, id, text, 256);
  return text;
}

// The name box as the market list pane fills it.
void FillAsTheListPane(CEditNameDlg& dialog) {
  dialog.SetTitle(quoteboard::LoadQuoteBoardString(6752));
  dialog.SetLabel(quoteboard::LoadQuoteBoardString(6753));
  dialog.SetHint(quoteboard::LoadQuoteBoardString(6754));
  dialog.SetOkText(quoteboard::LoadQuoteBoardString(6755));
  dialog.SetCancelText(quoteboard::LoadQuoteBoardString(6756));
}

// Keeps where the box stood when it was cancelled.
class PlacedEditNameDlg : public CEditNameDlg {
 public:
  // Still the empty rectangle until the box is cancelled, so a test that ends the box with OK
  // cannot use it.
  CRect placed;

 protected:
  // The place is read before the base class ends the box, because by the time DoModal returns the
  // window is gone and a test could no longer ask for it.
  void OnCancel() override {
    GetWindowRect(&placed);
    CEditNameDlg::OnCancel();
  }
};

class NameDialogsTest : public ::testing::Test {
 protected:
  // The tests compare English texts, so the language is set here rather than left as an earlier
  // test had it. Members are constructed before this body runs, so environment_ is already up when
  // the language is switched.
  NameDialogsTest() { CResMgr::GetInstance()->SwitchLang(0); }

  testsupport::TerminalEnvironmentForTesting environment_;
};

TEST_F(NameDialogsTest, TheNameBoxShowsTheCallersTextsAndTakesEightCharacters) {
  CEditNameDlg dialog;
  FillAsTheListPane(dialog);
  std::u16string shown;
  ModalScript script;
  // The script's action runs while DoModal is still waiting. The edit therefore has to be read in
  // there, before the Return key closes the box, and is checked afterwards.
  script.End(IDOK, [&shown](HWND window) {
    win32::TypeTextForTesting(u"ABCDEFGHI");
    win32::PumpUntilIdleForTesting();
    shown = TextOf(window, kNameEdit);
    win32::KeyPressForTesting(VK_RETURN);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shown, u"ABCDEFGH") << "the ninth character has no effect";
  EXPECT_EQ(dialog.GetName(), CString(u"ABCDEFGH"));
  ASSERT_EQ(script.seen().size(), 1u);
  for (const char16_t* text : {u"CHANGE PRICE LIST NAME", u"Name:", u"No more than 8 characters", u"OK", u"CANCEL"}) {
    EXPECT_NE(script.seen()[0].find(text), std::u16string::npos) << win32::Utf16ToUtf8(text);
  }
}

// The name is handed over on OK alone: Return on an untouched box is accepted with an empty name,
// while "Asia" typed before Escape never reaches GetName.
TEST_F(NameDialogsTest, TheNameBoxAcceptsAnEmptyNameAndCancelLeavesItEmpty) {
  {
    CEditNameDlg dialog;
    ModalScript script;
    script.End(IDOK, [](HWND) { win32::KeyPressForTesting(VK_RETURN); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.GetName().IsEmpty());
  }
  CEditNameDlg dialog;
  ModalScript script;
  script.End(IDCANCEL, [](HWND) {
    win32::TypeTextForTesting(u"Asia");
    win32::KeyPressForTesting(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(dialog.GetName().IsEmpty());
}

TEST_F(NameDialogsTest, ThePressOfAFreePointDragsTheNameBoxAndAPressOnTheEditDoesNot) {
  struct Case {
    const char* where;
    bool on_edit;
    // Expected shift in pixels, the same on both axes: 40 for a drag that takes hold, 0 for one
    // that starts in the edit.
    int moved;
  };
  for (const Case& c : {Case{"free point", false, 40}, Case{"edit", true, 0}}) {
    PlacedEditNameDlg dialog;
    CRect before;
    ModalScript script;
    script.End(IDCANCEL, [&](HWND window) {
      ::GetWindowRect(window, &before);
      POINT from{4, 4};
      if (c.on_edit) {
        RECT edit;
        ::GetWindowRect(::GetDlgItem(window, kNameEdit), &edit);
        // GetWindowRect answers in screen coordinates while the drag starts from a client point
        // such as {4, 4}, so the edit's corner is converted before use.
        from = {edit.left + 4, edit.top + 4};
        ::ScreenToClient(window, &from);
      }
      win32::DragForTesting(window, from, POINT{from.x + 40, from.y + 40});
      // Escape leads to OnCancel, which records where the drag left the box. Ending it with OK
      // would leave the rectangle unset.
      win32::KeyPressForTesting(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.placed.left - before.left, c.moved) << c.where;
    EXPECT_EQ(dialog.placed.top - before.top, c.moved) << c.where;
  }
}

TEST_F(NameDialogsTest, TheGroupHeaderBoxWillNotEndEmptyAndKeepsTheOldHeaderOnCancel) {
  RenameGroupHeaderDlg dialog(u"Group 1");
  std::u16string opened;
  // Starts at 1 so that the expected 0 must come from the EM_GETSEL answer and not from the
  // initial value.
  DWORD selection = 1;
  bool open_after_empty_ok = false;
  bool focus_on_edit = false;
  ModalScript script;
  script.End(IDCANCEL, [&](HWND window) {
    HWND edit = ::GetDlgItem(window, kHeaderEdit);
    opened = TextOf(window, kHeaderEdit);
    DWORD start = 0, end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    selection = end - start;
    // Empty the edit and press OK: the box stays, with the focus in the edit.
    ::SetWindowTextW(edit, u"");
    ::SetFocus(::GetDlgItem(window, IDOK));
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
    // The focus was put on the OK button before the command was sent, so finding it in the edit
    // now shows that the refused OK moved it back.
    open_after_empty_ok = ::IsWindowVisible(window) != FALSE;
    focus_on_edit = ::GetFocus() == edit;
    // The new text goes into the emptied edit before Escape, so the check on GetName fails if
    // cancelling takes over what the edit holds.
    win32::TypeTextForTesting(u"Asia");
    win32::KeyPressForTesting(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(opened, u"Group 1");
  EXPECT_EQ(selection, 0u) << "nothing selected";
  EXPECT_TRUE(open_after_empty_ok);
  EXPECT_TRUE(focus_on_edit);
  EXPECT_EQ(dialog.GetName(), CString(u"Group 1")) << "the header passed in";
}

TEST_F(NameDialogsTest, TheGroupHeaderBoxEndsWithTheNewHeader) {
  RenameGroupHeaderDlg dialog(u"Group 1");
  std::u16string ok_text;
  ModalScript script;
  script.End(IDOK, [&ok_text](HWND window) {
    ok_text = TextOf(window, IDOK);
    ::SetWindowTextW(::GetDlgItem(window, kHeaderEdit), u"");
    ::SetFocus(::GetDlgItem(window, kHeaderEdit));
    // The edit is emptied first because the box opens with nothing selected: typing would
    // otherwise add to "Group 1" instead of replacing it.
    win32::TypeTextForTesting(u"Asia");
    win32::KeyPressForTesting(VK_RETURN);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetName(), CString(u"Asia"));
  EXPECT_EQ(ok_text, u"OK");
}

TEST_F(NameDialogsTest, PicturesInEnglishAndSimplifiedChinese) {
  for (int language : {0, 2}) {
    // Set before the boxes are made and filled, since their texts are loaded in the language
    // current at that moment.
    UiLanguage ui(language);
    const std::string suffix = language == 0 ? "en" : "zh_CN";
    CEditNameDlg name;
    FillAsTheListPane(name);
    RenameGroupHeaderDlg header(language == 0 ? u"Group 1" : u"组 1");
    ModalScript script;
    // The script's answers are used in the order given, so this one serves the name box and the
    // next one the header box. The DoModal calls below must keep that order.
    script.End(IDCANCEL, [&suffix](HWND window) {
      win32::TypeTextForTesting(u"Asia");
      // Lets the typed text be painted before the picture is taken.
      win32::PumpUntilIdleForTesting();
      WritePng(window, "edit_name_" + suffix);
      win32::KeyPressForTesting(VK_ESCAPE);
    });
    script.End(IDCANCEL, [&suffix](HWND window) {
      WritePng(window, "rename_group_header_" + suffix);
      win32::KeyPressForTesting(VK_ESCAPE);
    });
    name.DoModal();
    header.DoModal();
  }
}

}  // namespace
