// The click-to-edit values of the client information tab, driven as a person would: a click
// opens the value's editor while its class's switch and its own flag allow it, Enter, Tab,
// losing the focus commit and Escape cancels; an accepted change shows in the value and
// tells the parent with message 3824.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "account/client_info/combo_static.h"
#include "account/client_info/country_combo.h"
#include "account/client_info/credit_reasons_edit.h"
#include "account/client_info/date_time_static.h"
#include "account/client_info/edit_static.h"
#include "account_cells_fixture.h"
#include "account_test_support.h"
#include "config_store/config_data.h"
#include "testsupport/ink_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace account_cells_testing {
namespace {

// The id that ValueChanges expects in each message it finds, so a label whose changes are counted
// has to be created with it.
constexpr UINT kLabelId = 1086;

// How a key ends an edit: what the value shows then and how many changes it told.
struct EndCase {
  const char* name;
  UINT endKey;
  CString shown;
  size_t changes;
};

// Gives each test one host window and labels that can be clicked. Whether a click opens an editor
// hangs on a static switch per label class, which all labels of that class share, so the fixture
// saves the three switches and puts them back.
class LabelEditorsTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    // Saved before AllowEdits overwrites them. The order edit, combo, date is the one TearDown
    // uses to restore them.
    saved_ = {CEditStatic::s_bEditEnabled, CComboStatic::s_bEditEnabled, CDateTimeStatic::s_bEditEnabled};
    AllowEdits(1);
  }
  void TearDown() override {
    CEditStatic::s_bEditEnabled = saved_[0];
    CComboStatic::s_bEditEnabled = saved_[1];
    CDateTimeStatic::s_bEditEnabled = saved_[2];
    CellsTest::TearDown();
  }
  static void AllowEdits(int allowed) {
    CEditStatic::s_bEditEnabled = allowed;
    CComboStatic::s_bEditEnabled = allowed;
    CDateTimeStatic::s_bEditEnabled = allowed;
  }
  void Place(CStatic& label, const CString& text) {
    // SS_NOTIFY is needed for the clicks: a static control without it lets the mouse through to
    // its parent. The assertion ends this helper alone, not the test that called it.
    ASSERT_TRUE(label.Create(text, WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 20, 220, 42), &host_, kLabelId));
  }
  // Pumps the messages after the click, so the editor is already open, or refused, when the caller
  // looks for it.
  static void Click(CWnd& label) {
    win32::ClickForTesting(label.m_hWnd, CPoint(10, 10));
    PumpWithPreTranslate();
  }
  // Names no window: the key goes where the focus is, so a test must have opened the editor first.
  static void Press(UINT key) {
    win32::KeyPressForTesting(key);
    PumpWithPreTranslate();
  }
  // The label's open editor, or null.
  static CWnd* Editor(CWnd& label) {
    // The editor is a child window of the label, and a hidden child counts as closed. The
    // permanent object is returned so that tests can cast it to the editor's real class.
    HWND child = ::GetWindow(label.m_hWnd, GW_CHILD);
    if (child == nullptr || !::IsWindowVisible(child)) return nullptr;
    return CWnd::FromHandlePermanent(child);
  }
  static CString Text(CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text;
  }
  // Collects the second parameter of each change message the host received, in order. The spy
  // keeps messages until it is cleared, so tests that loop over cases call Clear first to count
  // one case at a time.
  std::vector<LPARAM> ValueChanges() const {
    std::vector<LPARAM> found;
    for (const win32::SpiedMessage& spied : HostMessages(CFontStatic::kValueChangedMessage)) {
      EXPECT_EQ(spied.wParam, kLabelId);
      found.push_back(spied.lParam);
    }
    return found;
  }

  std::array<int, 3> saved_{};
};

TEST_F(LabelEditorsTest, AClickOpensNothingWhileEditingIsNotAllowed) {
  struct Case {
    const char* name;
    int classSwitch;
    bool editable;
    bool opens;
  };
  const Case cases[] = {{"switch off", 0, true, false}, {"value locked", 1, false, false}, {"both on", 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The labels are made inside the loop, so each case starts with fresh windows and nothing left
    // open from the case before.
    CEditStatic edit;
    CComboStatic combo;
    CDateTimeStatic date;
    Place(edit, u"Chan Tai Man");
    combo.AddItem(1, u"Personal");
    combo.AddItem(2, u"Corporate");
    ASSERT_TRUE(combo.Create(u"Personal", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 60, 220, 82), &host_, 1092));
    ASSERT_TRUE(date.Create(u"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 100, 220, 122), &host_, 1099));
    date.SetDate(u"20240115");
    // The switch is set once the labels exist. The click has to ask for it, as an answer taken at
    // creation would be out of date.
    AllowEdits(c.classSwitch);
    for (CEditableStatic* label : std::initializer_list<CEditableStatic*>{&edit, &combo, &date}) {
      label->SetEditable(c.editable);
      Click(*label);
      EXPECT_EQ(Editor(*label) != nullptr, c.opens) << label->GetRuntimeClass()->m_lpszClassName;
      if (Editor(*label) != nullptr) {
        // The open editor is closed before the next label is clicked. Otherwise that click would
        // take the focus from it and end the edit in a different way.
        Press(VK_ESCAPE);
        EXPECT_EQ(Editor(*label), nullptr);
      }
    }
    EXPECT_TRUE(ValueChanges().empty());
  }
}

TEST_F(LabelEditorsTest, AnEditValueInClickModeOnlyTellsItsParentWhileEditingIsAllowed) {
  CEditStatic edit;
  Place(edit, u"ae01");
  // In this mode the label opens no editor and a click just sends the parent the change message
  // with 0. The class's switch still counts: the first click, with the switch off, must send
  // nothing.
  edit.SetClickMode(1);
  AllowEdits(0);
  Click(edit);
  EXPECT_TRUE(ValueChanges().empty());
  AllowEdits(1);
  Click(edit);
  EXPECT_EQ(Editor(edit), nullptr);
  EXPECT_EQ(ValueChanges(), std::vector<LPARAM>{0});
}

// The prefix stays out of the editor and comes back on commit. ID12345 opens as 12345, typing
// gives 9876, and the label then shows ID9876. Escape leaves ID12345 and tells nothing.
TEST_F(LabelEditorsTest, AnEditValueEditsTheTextAfterItsPrefix) {
  const EndCase cases[] = {
      {"Enter commits", VK_RETURN, u"ID9876", 1},
      {"Tab commits", VK_TAB, u"ID9876", 1},
      {"Escape cancels", VK_ESCAPE, u"ID12345", 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    spy_->Clear();
    CEditStatic edit;
    Place(edit, u"ID12345");
    edit.SetPrefix(u"ID");
    Click(edit);
    CWnd* editor = Editor(edit);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Text(*editor), CString(u"12345"));
    // The whole text is selected: typing replaces it.
    win32::TypeTextForTesting(u"9876");
    PumpWithPreTranslate();
    Press(c.endKey);
    EXPECT_EQ(Editor(edit), nullptr);
    EXPECT_EQ(Text(edit), c.shown);
    EXPECT_EQ(ValueChanges().size(), c.changes);
  }
}

TEST_F(LabelEditorsTest, AnEditValueKeepsItsLimitNewLinesAndEndsOnFocusLossOrUnchanged) {
  CEditStatic edit;
  Place(edit, u"Chan");
  // A limit of six: the four letters of Wong replace the selected Chan, and a line break takes two
  // characters in a Windows edit box, so hardly anything of the next text can fit.
  edit.SetTextLimit(6);
  edit.SetEnterNewLine(1);
  Click(edit);
  CWnd* editor = Editor(edit);
  ASSERT_NE(editor, nullptr);
  win32::TypeTextForTesting(u"Wong");
  PumpWithPreTranslate();
  // Enter makes a new line here, and the limit stops what goes past it.
  Press(VK_RETURN);
  win32::TypeTextForTesting(u"Kin Ho");
  PumpWithPreTranslate();
  // The same editor must still be open, which shows that Enter did not commit in this mode.
  ASSERT_EQ(Editor(edit), editor);
  // Taken while the editor is alive. The label must show just this text after the focus has moved
  // away.
  const CString typed = Text(*editor);
  EXPECT_LE(typed.GetLength(), 6);
  EXPECT_EQ(typed.Left(4), CString(u"Wong"));
  EXPECT_NE(typed.Find(u'\n'), -1);
  // Losing the focus commits.
  host_.SetFocus();
  PumpWithPreTranslate();
  EXPECT_EQ(Editor(edit), nullptr);
  EXPECT_EQ(Text(edit), typed);
  EXPECT_EQ(ValueChanges().size(), 1u);

  // An edit back to the starting text tells nothing, even when committed.
  spy_->Clear();
  // A second label with its own window, typed over with the very text it had. The comparison is
  // between the texts, so retyping does not count as a change.
  CEditStatic same;
  ASSERT_TRUE(same.Create(u"Lee", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 60, 220, 82), &host_, kLabelId));
  Click(same);
  ASSERT_NE(Editor(same), nullptr);
  win32::TypeTextForTesting(u"Lee");
  PumpWithPreTranslate();
  Press(VK_RETURN);
  EXPECT_EQ(Editor(same), nullptr);
  EXPECT_EQ(Text(same), CString(u"Lee"));
  EXPECT_TRUE(ValueChanges().empty());
}

TEST_F(LabelEditorsTest, AComboValueOffersItsItemsAndTakesAChosenOne) {
  const EndCase cases[] = {
      {"Escape after choosing restores", VK_ESCAPE, u"Personal", 0},
      {"Enter takes the choice", VK_RETURN, u"Corporate", 1},
      {"Tab takes the choice", VK_TAB, u"Corporate", 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    spy_->Clear();
    CComboStatic combo;
    combo.AddItem(1, u"Personal");
    combo.AddItem(2, u"Corporate");
    combo.AddItem(3, u"Joint");
    // The items are added before the window exists, so the label has to keep them itself and fill
    // the combo when a click opens it.
    Place(combo, u"Personal");
    Click(combo);
    auto* editor = dynamic_cast<CStaticCombo*>(Editor(combo));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetCount(), 3);
    EXPECT_EQ(editor->GetCurSel(), 0);
    // The combo opens on Personal, item 0, because the label shows that text. One key down selects
    // Corporate, item 1, and the key of the case then decides whether that counts.
    Press(VK_DOWN);
    EXPECT_EQ(editor->GetCurSel(), 1);
    Press(c.endKey);
    EXPECT_EQ(Editor(combo), nullptr);
    EXPECT_EQ(Text(combo), c.shown);
    // Builds as many zeros as the case expects changes. With none expected, as for Escape, the
    // list is empty.
    EXPECT_EQ(ValueChanges(), std::vector<LPARAM>(c.changes, 0));
  }
}

TEST_F(LabelEditorsTest, AComboValueWithoutItemsOrChangeTellsNothing) {
  // No items are added, so the open combo has nothing to select. Enter must not overwrite the
  // label's text with the combo's empty one.
  CComboStatic combo;
  Place(combo, u"Personal");
  Click(combo);
  auto* editor = dynamic_cast<CStaticCombo*>(Editor(combo));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetCount(), 0);
  // An empty list's empty text is what it started with.
  Press(VK_RETURN);
  EXPECT_EQ(Editor(combo), nullptr);
  EXPECT_EQ(Text(combo), CString(u"Personal"));
  EXPECT_TRUE(ValueChanges().empty());
}

TEST_F(LabelEditorsTest, AComboDestroyedWhileOpenCancels) {
  CComboStatic combo;
  combo.AddItem(1, u"Personal");
  combo.AddItem(2, u"Corporate");
  Place(combo, u"Personal");
  Click(combo);
  CWnd* editor = Editor(combo);
  ASSERT_NE(editor, nullptr);
  // Moves the choice to Corporate first. The label must still show Personal at the end, so a
  // choice not confirmed by a key is lost with the window.
  Press(VK_DOWN);
  editor->DestroyWindow();
  PumpWithPreTranslate();
  // The label itself is asked for its child from here on, as the editor's window no longer exists.
  EXPECT_EQ(::GetWindow(combo.m_hWnd, GW_CHILD), nullptr);
  EXPECT_EQ(Text(combo), CString(u"Personal"));
  EXPECT_TRUE(ValueChanges().empty());
}

TEST_F(LabelEditorsTest, ACountryValueOffersTheCountryNamesWithItsOwnSelected) {
  CComboStatic nationality;
  // Makes the click open a CCountryCombo in place of the plain combo. The list then comes from
  // that class, which is why the item added below must not appear among the 229.
  nationality.SetCountryField(true);
  // Its own items are not offered.
  nationality.AddItem(1, u"Atlantis");
  Place(nationality, u"Hong Kong");
  Click(nationality);
  auto* editor = dynamic_cast<CCountryCombo*>(Editor(nationality));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->GetCount(), 229);
  ASSERT_EQ(CCountryCombo::GetNameCount(), 229);
  const auto entry = [&](int index) {
    CString text;
    editor->GetLBText(index, text);
    return text;
  };
  EXPECT_EQ(entry(0), CString(u"Afghanistan"));
  EXPECT_EQ(entry(228), CString(u"Zimbabwe"));
  // These two neighbours pin the list's own order, which is not strictly alphabetical: Bahamas
  // follows Thailand. Sorting the list would move both and fail here.
  EXPECT_EQ(entry(202), CString(u"Thailand"));
  EXPECT_EQ(entry(203), CString(u"Bahamas"));
  EXPECT_EQ(entry(editor->GetCurSel()), CString(u"Hong Kong"));
  // Over the value, 5 pixels in at the top and the bottom.
  CRect label;
  CRect combo;
  nationality.GetWindowRect(&label);
  editor->GetWindowRect(&combo);
  EXPECT_EQ(combo.top, label.top + 5);
  EXPECT_EQ(combo.Width(), label.Width());
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(Editor(nationality), nullptr);
  // Hungary is the entry after Hong Kong, reached by the one key down.
  EXPECT_EQ(Text(nationality), CString(u"Hungary"));
  EXPECT_EQ(ValueChanges(), std::vector<LPARAM>{0});
}

TEST_F(LabelEditorsTest, ACountryComboJoinedToAnExistingComboFillsItOnce) {
  HWND existing = ::CreateWindowExW(0, u"COMBOBOX", u"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200, host_.m_hWnd,
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(existing, nullptr);
  // Made with new and not freed here, because the object goes with its window. A local variable
  // would be destroyed a second time.
  auto* combo = new CCountryCombo;
  ASSERT_TRUE(combo->SubclassWindow(existing));
  // Filling the list both on creation and on subclassing would give 458 entries.
  EXPECT_EQ(combo->GetCount(), 229);
  // The combo deletes itself with its window.
  combo->DestroyWindow();
}

TEST_F(LabelEditorsTest, PicturesOfTheOpenEditors) {
  CEditStatic chineseName;
  CComboStatic nationality;
  ASSERT_TRUE(chineseName.Create(u"\u9673\u5927\u6587", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 20, 220, 42),
                                 &host_, 1089));
  nationality.SetCountryField(true);
  ASSERT_TRUE(
      nationality.Create(u"Hong Kong", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(20, 60, 220, 90), &host_, 1118));
  const auto picture = [&](HWND window, const std::string& name) {
    // The process id in the name keeps test runs that share a temporary directory from overwriting
    // each other's pictures.
    const std::string path = ::testing::TempDir() + "label_editors_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/label_editors_" + name + ".png"));
    }
    CRect client;
    ::GetClientRect(window, &client);
    // Returns how much ink lies in the client area, so the checks below just need more than 0.
    // They prove that something was drawn, not what it looks like.
    return testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(window), client);
  };
  Click(chineseName);
  ASSERT_NE(Editor(chineseName), nullptr);
  EXPECT_GT(picture(host_.m_hWnd, "chinese_name"), 0);
  // Ends the first edit before the second opens, so the country picture shows one open editor.
  Press(VK_ESCAPE);
  Click(nationality);
  auto* combo = dynamic_cast<CCountryCombo*>(Editor(nationality));
  ASSERT_NE(combo, nullptr);
  combo->ShowDropDown(TRUE);
  PumpWithPreTranslate();
  EXPECT_GT(picture(host_.m_hWnd, "country"), 0);
  // The dropped list is a window of its own.
  COMBOBOXINFO info{};
  // Windows requires the size to be filled in before the call, which fails without it.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(combo->GetComboBoxInfo(&info));
  ASSERT_TRUE(::IsWindowVisible(info.hwndList));
  EXPECT_GT(picture(info.hwndList, "country_list"), 0);
  Press(VK_ESCAPE);
}

TEST_F(LabelEditorsTest, TheCreditReasonsBoxHintsWhileEmptyAndTakesNoInput) {
  struct Language {
    int language;
    const char* name;
  };
  for (const Language& language : {Language{0, "en_US"}, Language{2, "zh_CN"}}) {
    SCOPED_TRACE(language.name);
    account_testing::UseLanguage(language.language);
    // Starts as an ordinary edit box that the class then takes over, as with a box from a dialog.
    // The font and the hint must therefore be set up on subclassing.
    HWND box = ::CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, 20, 20, 400, 60,
                                 host_.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    CCreditReasonsEdit reasons;
    ASSERT_TRUE(reasons.SubclassWindow(box));
    // 8.5-point Arial, a fifth taller.
    CFont plain;
    // The size is given in tenths of a point, so 85 is 8.5 points.
    ASSERT_TRUE(plain.CreatePointFont(85, u"Arial"));
    LOGFONTW expected{};
    LOGFONTW shown{};
    plain.GetLogFont(&expected);
    ASSERT_NE(reasons.GetFont(), nullptr);
    reasons.GetFont()->GetLogFont(&shown);
    // Font heights of this kind are negative and the cast drops the fraction. At 96 dots per inch
    // the plain height is -11, and -11 times 1.2 is -13.2, which becomes -13.
    EXPECT_EQ(shown.lfHeight, static_cast<LONG>(expected.lfHeight * 1.2));

    CRect client;
    reasons.GetClientRect(&client);
    // As the box shows once repainted.
    const auto face = [&] {
      reasons.Invalidate();
      // A pixel close to the corner, away from the text, so it gives the background colour. That
      // colour tells the hint state from the plain one.
      return win32::RenderWindowToImageForTesting(box).PixelAt(2, 2);
    };
    EXPECT_EQ(face(), CCreditReasonsEdit::kHintFace);
    const std::string path =
        ::testing::TempDir() + "credit_reasons_" + language.name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(box, path));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(
          win32::RenderWindowToPngForTesting(box, std::string(kept) + "/credit_reasons_" + language.name + ".png"));
    }
    EXPECT_GT(testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(box), client), 0);

    // Clicks and typing change nothing.
    win32::ClickForTesting(box, CPoint(10, 10));
    PumpWithPreTranslate();
    // Tabbed into, it still takes no typing.
    reasons.SetFocus();
    win32::TypeTextForTesting(u"abc");
    PumpWithPreTranslate();
    EXPECT_EQ(Text(reasons), CString());
    EXPECT_EQ(face(), CCreditReasonsEdit::kHintFace);

    // The owner's text paints as a plain box's.
    reasons.SetWindowText(u"Over the credit limit");
    PumpWithPreTranslate();
    EXPECT_NE(face(), CCreditReasonsEdit::kHintFace);
    // The window is destroyed before the next language, so the second round gets a box of its own.
    reasons.DestroyWindow();
  }
  // The language outlives this test, so it is put back to the one other tests start from.
  account_testing::UseLanguage(0);
}

class DateLabelTest : public LabelEditorsTest {
 protected:
  static SYSTEMTIME PickerDate(CWnd& picker) {
    SYSTEMTIME time{};
    // The cast to a date control is unchecked, so the window passed in must be a picker. If the
    // picker holds no date, the check fails and the zeroed time is returned.
    EXPECT_EQ(static_cast<CDateTimeCtrl&>(picker).GetTime(&time), static_cast<DWORD>(GDT_VALID));
    return time;
  }
};

TEST_F(DateLabelTest, AnExistingDateOpensThePickerOnItAndAPickTellsTheYear) {
  CDateTimeStatic date;
  Place(date, u"");
  date.SetDate(u"20240115");
  // Compared through the application's own date format, so the test does not depend on how dates
  // are set to be shown.
  EXPECT_EQ(Text(date), CConfigData::GetInstance()->SetFormatDate(u"20240115"));
  Click(date);
  CWnd* picker = Editor(date);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(date.GetActiveEditor(), picker);
  SYSTEMTIME shown = PickerDate(*picker);
  EXPECT_EQ(shown.wYear, 2024);
  EXPECT_EQ(shown.wMonth, 1);
  EXPECT_EQ(shown.wDay, 15);
  // A key moves the picked field; Enter takes the date it shows.
  Press(VK_UP);
  // Which of year, month and day the key moves is left to the picker. The new date is therefore
  // read back from it, and the assertion below makes sure that it really differs from the start.
  shown = PickerDate(*picker);
  CString picked;
  picked.Format(u"%04d%02d%02d", shown.wYear, shown.wMonth, shown.wDay);
  ASSERT_NE(picked, CString(u"20240115"));
  Press(VK_RETURN);
  EXPECT_EQ(Editor(date), nullptr);
  EXPECT_EQ(date.GetActiveEditor(), nullptr);
  EXPECT_EQ(date.GetDateText(), picked);
  EXPECT_EQ(Text(date), CConfigData::GetInstance()->SetFormatDate(picked));
  // The message brings the year of the new date, where the text and combo labels send 0.
  EXPECT_EQ(ValueChanges(), std::vector<LPARAM>{shown.wYear});
}

TEST_F(DateLabelTest, ADateThatDoesNotExistOpensThePickerWhereItStarts) {
  // Serves as the yardstick: an untouched picker shows what a picker starts with, so the test need
  // not know that date.
  CDateTimeCtrl fresh;
  ASSERT_TRUE(fresh.Create(WS_CHILD, CRect(0, 0, 100, 20), &host_, 1));
  const SYSTEMTIME start = PickerDate(fresh);
  CDateTimeStatic date;
  Place(date, u"");
  // February has no 30th day, so the picker cannot be set to this text.
  date.SetDate(u"20230230");
  Click(date);
  CWnd* picker = Editor(date);
  ASSERT_NE(picker, nullptr);
  const SYSTEMTIME shown = PickerDate(*picker);
  EXPECT_EQ(shown.wYear, start.wYear);
  EXPECT_EQ(shown.wMonth, start.wMonth);
  EXPECT_EQ(shown.wDay, start.wDay);
  // Escape leaves the value as it was, and the value forgets its picker.
  Press(VK_ESCAPE);
  EXPECT_EQ(Editor(date), nullptr);
  EXPECT_EQ(date.GetActiveEditor(), nullptr);
  // The impossible date is kept as it was. Opening and cancelling must not replace it with the
  // date the picker happened to show.
  EXPECT_EQ(date.GetDateText(), CString(u"20230230"));
  EXPECT_TRUE(ValueChanges().empty());
}

}  // namespace
}  // namespace account_cells_testing
