// The options sheet as a person uses it: Close and Default leave the preferences alone,
// Apply stores the pages that were shown and tells the main frame in order, a language
// switch relabels the open sheet; the General page's sound choices (stored names, browsed
// files, a name already in the media folder, the play button) and the Display page's font
// size, window style and hidden defaults; pictures of both pages in two languages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "mfc/controls.h"
#include "mfc/hot_key_ctrl.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/options/option_property_sheet.h"
#include "torvi/torvi_messages.h"
#include "win32/dialog_message.h"
#include "win32/file.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"
#include "win32/sound.h"
#include "win32/tab_control.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Runs the sheet modally through RunSheet, whose callback clicks and types while the sheet is up,
// and then judges the outcome by the preference file, the notices posted to the main frame and
// texts read from the controls. The configuration singleton and the configuration folder are
// shared state, which SetUp saves or redirects and TearDown puts back. Texts needed after the run
// are copied out inside the callback, because the sheet lives only inside RunSheet. Notices pile
// up in one spy per test, so a test that runs the sheet several times clears the spy in between
// where it counts them.
constexpr UINT kSheetNotices[] = {WM_LANGUAGE_CHANGED, WM_FONT_CHANGED, WM_PREFERENCES_APPLIED};
// These ids are looked up on the General page with GetDlgItem and must match the ids of its
// controls.
constexpr UINT kQueueCombo = 30369;
constexpr UINT kQueueBrowse = 30375;
constexpr UINT kQueuePlay = 30391;
constexpr UINT kSimplifiedChinese = 30321;

// Every sound the page asks for, by its native path.
class SoundRecorder : public win32::SoundSink {
 public:
  // The sink is a single global pointer to this object, so one recorder may live at a time and it
  // must outlive the sheet that plays through it.
  SoundRecorder() { win32::SetSoundSinkForTesting(this); }
  ~SoundRecorder() override { win32::SetSoundSinkForTesting(nullptr); }
  bool Play(const win32::SoundRequest& request) override {
    // The lock lets a sound be recorded on another thread than the one that reads the list.
    std::lock_guard<std::mutex> hold(lock_);
    played_.push_back(request.path);
    return true;
  }
  void Stop() override {}
  std::vector<std::string> played() const {
    // The list is copied while the lock is held, so the caller gets a snapshot that later sounds
    // do not change.
    std::lock_guard<std::mutex> hold(lock_);
    return played_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> played_;
};

// Pumping until idle lets the click's handlers, and whatever they post, finish before the caller
// looks at the result.
void ClickCentreAndPump(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so half of right and bottom is its centre: a button of 80 by
  // 24 is clicked at 40,12.
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
  win32::PumpUntilIdleForTesting();
}

// Gives the selected entry's text, or an empty string when nothing is selected. The id must belong
// to a combo box on that page, since the cast is not checked.
std::string ComboText(CWnd& page, UINT id) {
  auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
  CString text;
  if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
  return Utf8(text);
}

std::string WindowTextOf(CWnd* window) {
  CString text;
  window->GetWindowText(text);
  return Utf8(text);
}

// A choice made in a drop-down list, as the list reports it to its page.
void Choose(CWnd& page, UINT id, const char16_t* entry) {
  auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
  // SelectString matches the beginning of an entry, so the text passed must not also begin an
  // earlier entry. A failed assertion leaves this helper but not the calling test.
  ASSERT_GE(combo->SelectString(-1, entry), 0) << Utf8(CString(entry));
  // Selecting from code raises no CBN_SELCHANGE, so without this message the page would not hear
  // of the choice.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
  win32::PumpUntilIdleForTesting();
}

class OptionsSheetTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    // The base class goes first because folder_ and main_, used below, come from it.
    MonitoringPaneTest::SetUp();
    // A whole copy of the singleton is kept, so a test may change any preference without affecting
    // the tests that run after it.
    saved_ = *CConfigData::GetInstance();
    config_ = folder_ + "_options";
    std::filesystem::create_directories(config_ + "/Config");
    // From here on, preferences are loaded from and saved to this test's own folder.
    config_store::SetConfigFolderForTesting(CString((config_ + "/Config").c_str()));
    spy_ = std::make_unique<win32::MessageSpyForTesting>(main_->GetSafeHwnd());
    spy_->KeepOnly({std::begin(kSheetNotices), std::end(kSheetNotices)});
  }
  void TearDown() override {
    // The spy watches the main window, so it goes before the base class takes its part down.
    spy_.reset();
    // The media folder outlives the test, so its files are removed one by one. Removing a file
    // that was never made is no error.
    for (const std::string& file : media_files_) std::filesystem::remove(file);
    *CConfigData::GetInstance() = saved_;
    config_store::SetConfigFolderForTesting(CString());
    std::filesystem::remove_all(config_);
    MonitoringPaneTest::TearDown();
  }

  // The preferences as the file holds them now.
  static CConfigData Stored() {
    // A fresh object is loaded instead of asking the singleton, so a value that was changed in
    // memory and never saved does not pass for a stored one.
    CConfigData stored;
    stored.LoadPreferenceInfo();
    return stored;
  }
  // Preferences written as a first run leaves them, with `change` applied.
  static void StorePreferences(const std::function<void(CConfigData&)>& change) {
    CConfigData* config = CConfigData::GetInstance();
    // Loading first means that the save below writes the file's present values for everything the
    // change does not touch, and leaves the singleton and the file in agreement.
    config->LoadPreferenceInfo();
    change(*config);
    config->SavePreferenceInfo();
  }
  std::string PreferencesFile() const { return config_ + "/Config/PreferenceConfiguration.xml"; }
  // Reads the raw bytes, so two results can be compared for an untouched file. A file that cannot
  // be opened gives an empty string.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A file of the test's own in the media folder (which the installation shares), removed
  // at the end.
  void MediaFile(const std::string& name, const std::string& bytes) {
    const std::string native = MediaNative(name);
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(native, std::ios::binary) << bytes;
    media_files_.push_back(native);
  }
  // The media folder's file of that name, as Linux names it.
  static std::string MediaNative(const std::string& name) {
    // The page gives its media folder as a Windows path, which has to be mapped before
    // std::filesystem can use it.
    return (std::filesystem::path(win32::ToNativePath(CGeneralPropertyPage::MediaFolder().GetString())) / name)
        .string();
  }
  // A native path in Windows form, as the file dialog gives it back.
  static CString WindowsForm(const std::string& native) {
    // Only the slashes change and no drive letter is added: /tmp/a.wav becomes \tmp\a.wav.
    CString path(native.c_str());
    path.Replace(u'/', u'\\');
    return path;
  }
  std::string UniqueName(const char* stem) const {
    // The process id and the test's name keep runs that share the media folder from meeting on one
    // file, for example fresh_4242_ followed by the test's name and .wav.
    return std::string(stem) + "_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
  }

  // Runs the sheet over the frame; `drive` acts for the person while it shows and must end
  // it; `nested` answers the boxes and file dialogs it opens.
  void RunSheet(const std::function<void(COptionPropertySheet&)>& drive,
                const std::function<ModalReply(const ModalRequest&)>& nested = {}) {
    COptionPropertySheet sheet(frame_);
    sheet.EnablePageHeader(0);
    bool driven = false;
    // Both the sheet and the boxes opened from it arrive here. The first request for the sheet's
    // own window runs the callback, and requests that come in while it runs go to the nested
    // answer.
    ScopedModalResponder respond([&](const ModalRequest& request) {
      if (request.window == sheet.GetSafeHwnd() && !driven) {
        // The flag is set before the callback, which may itself open boxes and so enter this
        // responder again.
        driven = true;
        drive(sheet);
        // A callback that forgot to close the sheet would leave DoModal waiting for input that
        // never comes, so the sheet is ended here and the test fails instead of hanging.
        if (sheet.ContinueModal()) {
          ADD_FAILURE() << "the sheet is still open";
          return ModalReply::End(COptionPropertySheet::kEndResult);
        }
        return ModalReply::Drive();
      }
      if (nested) return nested(request);
      // A test that gives no nested answer expects no boxes, so one that appears is a failure and
      // is cancelled to let the run go on.
      ADD_FAILURE() << "unexpected " << win32::ModalKindName(request.kind);
      return ModalReply::End(IDCANCEL);
    });
    // The result is the same for Close and for Apply&Close, so it says nothing about what was
    // stored; the tests look at the file and the notices for that.
    EXPECT_EQ(sheet.DoModal(), static_cast<INT_PTR>(COptionPropertySheet::kEndResult));
    EXPECT_TRUE(driven);
    // Notices posted while the sheet was closing are delivered here, before the caller reads the
    // spy.
    win32::PumpUntilIdleForTesting();
  }
  static void Press(COptionPropertySheet& sheet, UINT id) { ClickCentreAndPump(sheet.GetDlgItem(id)->GetSafeHwnd()); }
  // Tab 0 is the General page, 1 the Default values page and 2 the Display page. The tab is
  // clicked and not set from code, so the page is shown the way a person shows it, which decides
  // whether Apply stores it.
  static void ShowTab(COptionPropertySheet& sheet, int tab) {
    CRect item;
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_TRUE(tabs->GetItemRect(tab, &item));
    win32::ClickForTesting(tabs->GetSafeHwnd(), item.CenterPoint());
    win32::PumpUntilIdleForTesting();
    // If the click did not switch pages, the following steps would act on a page that is not
    // showing.
    ASSERT_EQ(sheet.GetActiveIndex(), tab);
  }
  // Gives the kept messages in order of arrival since the spy was made or last cleared.
  std::vector<UINT> Notices() const { return spy_->ids(); }

  CConfigData saved_;
  std::string config_;
  // Native paths that TearDown removes, including a file the sheet itself is expected to copy into
  // the media folder.
  std::vector<std::string> media_files_;
  std::unique_ptr<win32::MessageSpyForTesting> spy_;
};

TEST_F(OptionsSheetTest, CloseAndDefaultThenCloseStoreNothingAndTellNoOne) {
  StorePreferences([](CConfigData& config) {
    config.SetFontSize(14);
    config.SetFilledOrderSoundPath(u"Drum.wav");
  });
  const std::string before = Contents(PreferencesFile());
  // A missing file reads as empty both before and after, which would make the comparison below
  // pass without proving anything.
  ASSERT_FALSE(before.empty());
  for (const bool defaults_first : {false, true}) {
    SCOPED_TRACE(defaults_first ? "Default, then Close" : "Close");
    RunSheet([&](COptionPropertySheet& sheet) {
      // The Display page is shown so that Close is tried with a second page that has been visited,
      // not just with the first.
      ShowTab(sheet, 2);
      if (defaults_first) Press(sheet, COptionPropertySheet::kDefaultButton);
      Press(sheet, COptionPropertySheet::kCloseButton);
    });
    EXPECT_EQ(Contents(PreferencesFile()), before);
    // The spy is not cleared between the rounds, since neither may leave a notice.
    EXPECT_TRUE(Notices().empty()) << spy_->Trace();
  }
}

TEST_F(OptionsSheetTest, ApplyAndCloseStoresTheShownPagesAndTellsTheFrameInOrder) {
  RunSheet([&](COptionPropertySheet& sheet) {
    // The Display page has to be shown first, because Apply leaves the values of a page that was
    // never shown as they are.
    ShowTab(sheet, 2);
    Choose(sheet.DisplayPage(), CDisplayPropertyPage::kFontSizeCombo, u"150%");
    Press(sheet, COptionPropertySheet::kApplyCloseButton);
  });
  const auto messages = spy_->messages();
  // This must be a fatal check, because the lines below index the first three messages.
  ASSERT_EQ(Notices(), (std::vector<UINT>{WM_LANGUAGE_CHANGED, WM_FONT_CHANGED, WM_PREFERENCES_APPLIED}))
      << spy_->Trace();
  // Posted notices wait in the queue, so the frame handles them after the sheet's button handler
  // has returned.
  EXPECT_TRUE(messages[0].posted && messages[1].posted && messages[2].posted);
  EXPECT_EQ(messages[0].wParam, 0u) << "English";
  // 150% of 85 tenths is 127.5, and the message carries a whole number, so the half is cut off
  // here while the stored value below keeps it.
  EXPECT_EQ(messages[1].wParam, 127u) << "150% of 8.5 points, in tenths";
  CConfigData stored = Stored();
  // The list entry is stored by number: 150% is 14, as 120% is 11 and 100% is 9 in the tests
  // below.
  EXPECT_EQ(stored.GetFontSize(), 14);
  EXPECT_DOUBLE_EQ(stored.GetFontSizeString(), 127.5) << "from the text 150%";
}

TEST_F(OptionsSheetTest, ApplyWithOnlyTheGeneralPageShownLeavesTheDisplayValuesStored) {
  StorePreferences([](CConfigData& config) {
    // A size other than the page's default of 9 is stored, so a Display page wrongly applied with
    // its defaults would show.
    config.SetFontSize(3);
    config.SetDateFormat(0);
  });
  RunSheet([&](COptionPropertySheet& sheet) {
    Choose(sheet.GeneralPage(), 30265, u"DD-MM-YYYY");
    // Apply Now stores and leaves the sheet open, so a separate Close has to end the run.
    Press(sheet, ID_APPLY_NOW);
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  // No font notice is among them, since the Display page was not shown.
  EXPECT_EQ(Notices(), (std::vector<UINT>{WM_LANGUAGE_CHANGED, WM_PREFERENCES_APPLIED})) << spy_->Trace();
  CConfigData stored = Stored();
  EXPECT_EQ(stored.GetDateFormatW(), 1);
  EXPECT_EQ(stored.GetFontSize(), 3);
}

TEST_F(OptionsSheetTest, ALanguageSwitchRelabelsTheOpenSheetAndTellsTheFrameItsNumber) {
  std::string title, general_tab, display_tab, close, label, display_label;
  RunSheet([&](COptionPropertySheet& sheet) {
    // Visiting the Display page and coming back gives it a window before the language changes, so
    // its label can be checked for relabelling although another page is in front.
    ShowTab(sheet, 2);
    ShowTab(sheet, 0);
    ClickCentreAndPump(sheet.GeneralPage().GetDlgItem(kSimplifiedChinese)->GetSafeHwnd());
    EXPECT_EQ(WindowTextOf(sheet.GetDlgItem(COptionPropertySheet::kCloseButton)), "Close") << "nothing before Apply";
    Press(sheet, ID_APPLY_NOW);
    title = WindowTextOf(&sheet);
    TCITEMW item{};
    WCHAR text[64] = {};
    // The control copies the tab's text into the buffer given here, and the same item is used for
    // both tabs, so the first text is taken out before the second is asked for.
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    sheet.GetTabControl()->GetItem(0, &item);
    general_tab = Utf8(CString(text));
    sheet.GetTabControl()->GetItem(2, &item);
    display_tab = Utf8(CString(text));
    close = WindowTextOf(sheet.GetDlgItem(COptionPropertySheet::kCloseButton));
    label = WindowTextOf(sheet.GeneralPage().GetDlgItem(30314));
    display_label = WindowTextOf(sheet.DisplayPage().GetDlgItem(1166));
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  EXPECT_EQ(title, "偏好设置");
  EXPECT_EQ(general_tab, "一般");
  EXPECT_EQ(display_tab, "显示");
  EXPECT_EQ(close, "关闭");
  EXPECT_EQ(label, "语言");
  EXPECT_EQ(display_label, "字体大小：");
  const auto messages = spy_->messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].message, WM_LANGUAGE_CHANGED);
  // The notice carries the language's number, 2 for Simplified Chinese, and the same number is
  // stored.
  EXPECT_EQ(messages[0].wParam, 2u);
  EXPECT_EQ(Stored().GetLangue(), 2);
}

TEST_F(OptionsSheetTest, TheSoundChoicesFollowStoredNamesBrowsedFilesAndDefault) {
  StorePreferences([](CConfigData& config) { config.SetQueueOrderSoundPath(u"Queue.wav"); });
  const testsupport::TempFolderForTesting elsewhere;
  const std::string fresh = UniqueName("fresh");
  const std::string taken = UniqueName("taken");
  // The two files named alike hold different bytes, so the contents at the end tell whether the
  // media folder's own file was replaced.
  MediaFile(taken, "media's own");
  std::ofstream(elsewhere.Native(fresh)) << "chosen";
  std::ofstream(elsewhere.Native(taken)) << "chosen too";
  const CString fresh_path = WindowsForm(elsewhere.Native(fresh));
  const CString taken_path = WindowsForm(elsewhere.Native(taken));
  // The sheet is expected to copy this file into the media folder, so it is listed for removal in
  // advance.
  media_files_.push_back(MediaNative(fresh));

  struct Step {
    const char* what;
    // The file dialog's answer (empty: cancelled) and the question's, if one is asked.
    CString chosen;
    INT_PTR question;
    CString path;
    std::string shown;
  };
  const CString media = CGeneralPropertyPage::MediaFolder();
  // The steps build on one another. Cancelling the question in the second keeps the path and the
  // name left by the first, while cancelling the file dialog in the last clears the path and shows
  // the list's entry Receive Call.
  const Step steps[] = {
      {"a new name from elsewhere", fresh_path, 0, fresh_path, fresh},
      {"a name the media folder has, answered Cancel", taken_path, IDCANCEL, fresh_path, fresh},
      {"a name the media folder has, answered OK", taken_path, IDOK, taken_path, taken},
      {"the dialog cancelled", CString(), 0, CString(), "Receive Call"},
  };
  std::string queue_opened;
  CString queue_path;
  int questions = 0;
  RunSheet(
      [&](COptionPropertySheet& sheet) {
        CGeneralPropertyPage& page = sheet.GeneralPage();
        // Read before the first browse: the stored name Queue.wav opens as the entry Default, with
        // the media folder's full path behind it.
        queue_opened = ComboText(page, kQueueCombo);
        queue_path = page.GetSoundPath(CGeneralPropertyPage::kQueueSound);
        for (const Step& step : steps) {
          SCOPED_TRACE(step.what);
          ClickCentreAndPump(page.GetDlgItem(kQueueBrowse)->GetSafeHwnd());
          EXPECT_EQ(Utf8(page.GetSoundPath(CGeneralPropertyPage::kQueueSound)), Utf8(step.path));
          EXPECT_EQ(ComboText(page, kQueueCombo), step.shown);
        }
        // Choosing Default brings back Queue.wav in the media folder, and Apply then stores the
        // bare name, as the last check shows.
        Choose(page, kQueueCombo, u"Default");
        EXPECT_EQ(page.GetSoundPath(CGeneralPropertyPage::kQueueSound), media + u"Queue.wav");
        Press(sheet, COptionPropertySheet::kApplyCloseButton);
      },
      [&, step = -1](const ModalRequest& request) mutable {
        if (request.kind == ModalKind::kOpenFile) {
          CString folder(request.folder.c_str()), expected = media;
          // The page's folder ends with a backslash and the dialog's may not, so both are trimmed
          // before they are compared.
          folder.TrimRight(u'\\');
          expected.TrimRight(u'\\');
          EXPECT_EQ(Utf8(folder), Utf8(expected)) << "the dialog opens in the media folder";
          // Each file dialog moves on to the next step, and a question that follows belongs to the
          // same step. The count lasts between calls because RunSheet calls the one function
          // object by reference.
          const Step& answer = steps[++step];
          return answer.chosen.IsEmpty() ? ModalReply::End(IDCANCEL) : ModalReply::File(answer.chosen.GetString());
        }
        ++questions;
        std::string texts;
        // The question's wording is collected from the box's child windows, so the check does not
        // depend on which of them names the file.
        for (HWND child = ::GetWindow(request.window, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
          texts += WindowTextOf(CWnd::FromHandle(child)) + "\n";
        }
        EXPECT_NE(texts.find(taken), std::string::npos) << "the question names the file: " << texts;
        return ModalReply::End(steps[step].question);
      });
  EXPECT_EQ(queue_opened, "Default");
  EXPECT_EQ(queue_path, media + u"Queue.wav");
  // Two of the four steps choose the name the media folder already has, and a question is asked in
  // those two alone.
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(Contents(MediaNative(fresh)), "chosen") << "copied in";
  EXPECT_EQ(Contents(MediaNative(taken)), "media's own") << "never overwritten";
  EXPECT_EQ(Stored().GetQueueOrderSoundPath(), CString(u"Queue.wav")) << "a media file by its name";
}

TEST_F(OptionsSheetTest, PlayPlaysTheChosenFileWhateverItsSwitch) {
  // The recorder is made before the sheet and goes after it, so the sink is in place for the whole
  // run.
  SoundRecorder sounds;
  const std::string name = UniqueName("queue");
  // The recorder never decodes the file, so four bytes will do.
  MediaFile(name, "RIFF");
  StorePreferences([&](CConfigData& config) {
    // The sound's own switch is stored as off, to show that the play button does not depend on it.
    config.SetEnableQueueOrderSound(0);
    config.SetQueueOrderSoundPath(CString(name.c_str()));
  });
  bool unchecked = false;
  RunSheet([&](COptionPropertySheet& sheet) {
    unchecked = sheet.GeneralPage().IsDlgButtonChecked(30347) == BST_UNCHECKED;
    ClickCentreAndPump(sheet.GeneralPage().GetDlgItem(kQueuePlay)->GetSafeHwnd());
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  EXPECT_TRUE(unchecked);
  // The name was stored without a folder, and the sound is asked for by its full path in the media
  // folder.
  EXPECT_EQ(sounds.played(), std::vector<std::string>{MediaNative(name)});
}

// Each case stores a starting state, applies the Display page, with Default pressed first in the
// last case, and compares what is kept. The first case goes in with style 2, shows as Normal and
// comes out as 0.
TEST_F(OptionsSheetTest, TheDisplayPageStoresItsChoicesAndKeepsTheHiddenOnes) {
  struct Case {
    const char* what;
    int font_size, ui_style;
    bool t_plus_checked;
    bool press_default;
    int stored_size, stored_style;
    bool stored_t_plus_checked, col_filter;
    bool font_posted;
  };
  const Case cases[] = {
      // The size shown and not changed is not applied (see below).
      {"a UI style of 2 shows Normal and stores 0", 9, 2, true, false, 9, 0, true, false, false},
      {"MDI stays MDI; the hidden T+1 is kept", 9, 1, false, false, 9, 1, false, false, false},
      {"a size outside the list is kept and not posted", 25, 0, true, false, 25, 0, true, false, false},
      {"Default: 100%, Normal, T+1 No, column filter Yes", 3, 1, false, true, 9, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StorePreferences([&](CConfigData& config) {
      config.SetFontSize(c.font_size);
      config.SetEnableTPlusByDefault(c.t_plus_checked ? 1 : 0);
      config.SetColFilter(1);
    });
    // The style is set in memory after the file was saved, and is read back from the singleton
    // below and not from the file.
    CConfigData::GetInstance()->SetUIStyle(c.ui_style);
    // Notices of the case before would otherwise be counted in this one.
    spy_->Clear();
    int shown_style = -1;
    RunSheet([&](COptionPropertySheet& sheet) {
      ShowTab(sheet, 2);
      CDisplayPropertyPage& page = sheet.DisplayPage();
      shown_style = page.IsDlgButtonChecked(44366) == BST_CHECKED ? 1 : 0;
      // The row is out of the person's sight, yet its value must survive Apply, and Default must
      // still reset it.
      EXPECT_FALSE(page.GetDlgItem(44411)->IsWindowVisible()) << "the T+1 row is hidden";
      if (c.press_default) Press(sheet, COptionPropertySheet::kDefaultButton);
      Press(sheet, COptionPropertySheet::kApplyCloseButton);
    });
    EXPECT_EQ(shown_style, c.ui_style == 1 ? 1 : 0);
    const CConfigData stored = Stored();
    EXPECT_EQ(stored.GetFontSize(), c.stored_size);
    EXPECT_EQ(CConfigData::GetInstance()->GetUIStyle(), c.stored_style);
    // The reading is the reverse of the number written: a file stored with 1 is expected to read
    // back as false and one with 0 as true, hence the negation.
    EXPECT_EQ(!stored.EnableTPlusByDefault(), c.stored_t_plus_checked);
    // Yes is stored as the first radio's number, 0, so the reading is false for Yes. The value 1
    // stored above stays true until Default is pressed.
    EXPECT_EQ(stored.IsColFilter(), !c.col_filter) << "Yes is the first radio";
    const std::vector<UINT> notices = Notices();
    // Only the font notice is counted, because the others are posted by each Apply. In the last
    // case Default moves the size from 3 to 9, which counts as a change.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), WM_FONT_CHANGED), c.font_posted ? 1 : 0) << spy_->Trace();
  }
}

// The first start's preferences hold the percentage "85%" and the entry 9, "100%", which the
// page shows: applying the page unchanged must leave the panes' font as it is, and a size the
// person picks is applied once, from then on as the size shown.
TEST_F(OptionsSheetTest, TheFontSizeIsAppliedOnlyWhenThePersonPicksAnother) {
  StorePreferences([](CConfigData& config) {
    // The two stored values disagree on purpose: entry 9 is shown as 100%, while the panes use 85%
    // of 85 tenths, which is 72.25.
    config.SetFontSize(9);
    CString first_start = u"85%";
    config.SetFontSizeString(first_start);
  });
  spy_->Clear();
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 2);
    Press(sheet, COptionPropertySheet::kApplyCloseButton);
  });
  // Had Apply taken the shown 100% for a new choice, a font notice would be here and the stored
  // size would have become 85.
  EXPECT_EQ(Notices(), (std::vector<UINT>{WM_LANGUAGE_CHANGED, WM_PREFERENCES_APPLIED})) << spy_->Trace();
  EXPECT_DOUBLE_EQ(Stored().GetFontSizeString(), 72.25) << "the panes' size is kept";

  spy_->Clear();
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 2);
    Choose(sheet.DisplayPage(), CDisplayPropertyPage::kFontSizeCombo, u"120%");
    Press(sheet, ID_APPLY_NOW);
    // The second and third Apply find the size already applied, so one notice is expected from
    // three presses.
    Press(sheet, ID_APPLY_NOW);
    Press(sheet, COptionPropertySheet::kApplyCloseButton);
  });
  const std::vector<UINT> notices = Notices();
  EXPECT_EQ(std::count(notices.begin(), notices.end(), WM_FONT_CHANGED), 1) << spy_->Trace();
  EXPECT_EQ(Stored().GetFontSize(), 11);
  // 120% of 85 tenths is 102.
  EXPECT_DOUBLE_EQ(Stored().GetFontSizeString(), 102.0);
}

TEST(DisplayPointSizeTest, APercentageIsTenthsOfEightAndAHalfPoints) {
  // The result is cut off, not rounded: 10% of 85 is 8.5 and gives 8, and 150% is 127.5 and gives
  // 127.
  for (const auto& [text, tenths] : std::vector<std::pair<const char16_t*, int>>{
           {u"100%", 85}, {u"120%", 102}, {u"10%", 8}, {u"150%", 127}, {u"200%", 170}, {u"", 0}}) {
    EXPECT_EQ(CDisplayPropertyPage::PointSizeOf(text), tenths) << Utf8(CString(text));
  }
}

// The parameter is the language's number, 0 for English and 2 for Simplified Chinese.
class OptionsSheetPictureTest : public OptionsSheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionsSheetPictureTest, BothPagesShowTheirLabelsAndColouredEventsInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  // The language is also stored in the preferences, so that the sheet does not meet a stored
  // language different from the one in use.
  StorePreferences([&](CConfigData& config) { config.SetLangue(language); });
  const char* suffix = language == 0 ? "en_US" : "zh_CN";
  std::string general, display;
  int general_ink = 0, display_ink = 0;
  COLORREF filled_label = 0;
  std::string language_group;
  RunSheet([&](COptionPropertySheet& sheet) {
    // Pending painting is finished before the picture is taken.
    sheet.UpdateWindow();
    general = Picture(sheet.GetSafeHwnd(), std::string("torvi_options_general_") + suffix);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(sheet.GetSafeHwnd());
    CRect label, window;
    sheet.GeneralPage().GetDlgItem(30351)->GetWindowRect(&label);
    sheet.GetWindowRect(&window);
    // Screen positions are turned into image positions by taking off the sheet's corner: a label
    // at 320 in a sheet at 300 is sampled at 22. The two extra pixels step in from the label's
    // edge.
    filled_label = image.PixelAt(label.left - window.left + 2, label.top - window.top + 2);
    general_ink = testsupport::InkInForTesting(image, CRect(0, 0, window.Width(), window.Height()));
    language_group = WindowTextOf(sheet.GeneralPage().GetDlgItem(30314));
    ShowTab(sheet, 2);
    sheet.UpdateWindow();
    display = Picture(sheet.GetSafeHwnd(), std::string("torvi_options_display_") + suffix);
    display_ink = testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(sheet.GetSafeHwnd()),
                                               CRect(0, 0, window.Width(), window.Height()));
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  EXPECT_EQ(filled_label, RGB(0, 0, 139)) << "the filled label's ground";
  EXPECT_EQ(language_group, language == 0 ? "Language" : "语言");
  for (const auto& [path, ink] : {std::pair{general, general_ink}, std::pair{display, display_ink}}) {
    // A page that came out blank, or nearly so, falls short of this amount of ink.
    EXPECT_GT(ink, 3000) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsSheetPictureTest, ::testing::Values(0, 2));

// The Default values page as a person uses it: keys typed into its hot-key boxes, the
// quantity edits and the entry radios, then Apply&Close.
class DefaultValuesPageTest : public OptionsSheetTest {
 protected:
  // Keys go to the window that has the focus, so the box is focused first. The modifiers are held
  // down around the key, as a person presses Ctrl and then 1, and let go before the result is
  // looked at.
  static void TypeKey(CWnd& page, UINT id, std::initializer_list<UINT> modifiers, UINT key) {
    page.GetDlgItem(id)->SetFocus();
    win32::PumpUntilIdleForTesting();
    for (UINT modifier : modifiers) win32::KeyDownForTesting(modifier);
    win32::KeyPressForTesting(key);
    for (UINT modifier : modifiers) win32::KeyUpForTesting(modifier);
    win32::PumpUntilIdleForTesting();
  }
  static void TypeText(CWnd& page, UINT id, const char16_t* text) {
    auto* edit = static_cast<CEdit*>(page.GetDlgItem(id));
    edit->SetFocus();
    // Everything in the edit is selected first, so the typed text replaces the old number and is
    // not added to it.
    edit->SetSel(0, -1);
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
  // The low byte is the virtual key and the high byte holds the modifier flags, so Shift and F4 is
  // 115 with 1 above it.
  static DWORD KeyOf(CWnd& page, UINT id) { return static_cast<CHotKeyCtrl*>(page.GetDlgItem(id))->GetHotKey(); }
};

TEST_F(DefaultValuesPageTest, ApplyRefusesRepeatedAndKeypadKeysAndStoresNothingOfThePage) {
  struct Case {
    const char* what;
    std::function<void(CDefaultPropertyPage&)> type;
    const char16_t* refusal;  // null: stored
  };
  using Page = CDefaultPropertyPage;
  // The cases start from cancel, amend and acknowledge on the keypad's 5, 6 and 7, codes 101 to
  // 103. Typing 5 for amend therefore repeats cancel, while 9 and 1 repeat nothing and are refused
  // for being keypad keys.
  const Case cases[] = {
      {"cancel and amend on one key", [](Page& page) { TypeKey(page, Page::kAmendKey, {}, VK_NUMPAD5); },
       u"Hotkey has repeated!!"},
      {"buy and sell on one key",
       [](Page& page) {
         TypeKey(page, Page::kBuySubmitKey, {}, VK_F2);
         TypeKey(page, Page::kSellSubmitKey, {}, VK_F2);
       },
       u"Hotkey has repeated!!"},
      {"a late-trade key on an order key", [](Page& page) { TypeKey(page, Page::kLateBuySubmitKey, {}, VK_NUMPAD9); },
       u"Order shortcuts set the key figures!"},
      {"buy on the keypad's 1", [](Page& page) { TypeKey(page, Page::kBuySubmitKey, {}, VK_NUMPAD1); },
       u"Order shortcuts set the key figures!"},
      {"buy on Ctrl and the keypad's 1",
       [](Page& page) { TypeKey(page, Page::kBuySubmitKey, {VK_CONTROL}, VK_NUMPAD1); },
       u"Order shortcuts set the key figures!"},
      {"two cleared keys are no repeat",
       [](Page& page) {
         // Backspace clears a hot-key box, leaving cancel and amend both at 0,0, which must not
         // count as one key used twice.
         TypeKey(page, Page::kCancelKey, {}, VK_BACK);
         TypeKey(page, Page::kAmendKey, {}, VK_BACK);
         TypeKey(page, Page::kSellSubmitKey, {VK_SHIFT}, VK_F4);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Just these three keys are set anew for each case; others stay as the case before stored
    // them. The case that stores the page is the last, so the refused ones still find the buy key
    // at 0,0.
    StorePreferences([](CConfigData& config) {
      config.SetCancellOrderEdit(u"101,0");
      config.SetAmendOrderEdit(u"102,0");
      config.SetAckOrderEdit(u"103,0");
    });
    const std::string before = Contents(PreferencesFile());
    std::vector<std::u16string> boxes;
    RunSheet(
        [&](COptionPropertySheet& sheet) {
          ShowTab(sheet, 1);
          c.type(sheet.DefaultPage());
          Press(sheet, COptionPropertySheet::kApplyCloseButton);
        },
        [&](const ModalRequest& request) {
          // The answer is OK whatever opens, so the checks on kind and caption are what catches a
          // different box.
          EXPECT_EQ(request.kind, ModalKind::kMessageBox);
          EXPECT_EQ(request.caption, u"Default Value");
          boxes.push_back(request.text);
          return ModalReply::End(IDOK);
        });
    const CConfigData stored = Stored();
    if (c.refusal != nullptr) {
      // One refusal gives exactly one box, even though the sheet goes on to apply its other pages.
      EXPECT_EQ(boxes, std::vector<std::u16string>{c.refusal});
      EXPECT_EQ(Utf8(stored.GetCancellOrderEdit()), "101,0");
      EXPECT_EQ(Utf8(CString(stored.GetDefaultValueInfo().SetBuySubmit)), "0,0") << "the page stored nothing";
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Utf8(stored.GetCancellOrderEdit()), "0,0");
      EXPECT_EQ(Utf8(stored.GetAmendOrderEdit()), "0,0");
      EXPECT_EQ(Utf8(stored.GetAckOrderEdit()), "103,0") << "an order key may be a keypad digit";
      // F4 is key 115 and Shift is flag 1, written with a comma between them.
      EXPECT_EQ(Utf8(CString(stored.GetDefaultValueInfo().SetSellSubmit)), "115,1");
    }
    // The other pages are applied and the frame told all the same.
    EXPECT_EQ(Notices().back(), static_cast<UINT>(WM_PREFERENCES_APPLIED)) << spy_->Trace();
    // The next case's last notice must be its own and not one left over from this case.
    spy_->Clear();
  }
}

TEST_F(DefaultValuesPageTest, QuantityEditsMendZerosAndKeepTheMinimumUnderTheMaximum) {
  std::map<UINT, std::string> texts;
  int minimum_position = 0;
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 1);
    CDefaultPropertyPage& page = sheet.DefaultPage();
    TypeText(page, CDefaultPropertyPage::kMinimumEdit, u"0");
    // The text is read while the edit still has the focus, so the mending must happen as the text
    // changes and not when the edit is left.
    texts[CDefaultPropertyPage::kMinimumEdit] = WindowTextOf(page.GetDlgItem(CDefaultPropertyPage::kMinimumEdit));
    TypeText(page, CDefaultPropertyPage::kMaxHkfEdit, u"0");
    texts[CDefaultPropertyPage::kMaxHkfEdit] = WindowTextOf(page.GetDlgItem(CDefaultPropertyPage::kMaxHkfEdit));
    // The maximum is lowered to 150 first, so that the 200 typed next is over it.
    TypeText(page, CDefaultPropertyPage::kMaxStockOptionEdit, u"150");
    TypeText(page, CDefaultPropertyPage::kMinimumEdit, u"200");
    // The spin button holds a position of its own, so it is checked along with the text.
    minimum_position = static_cast<CSpinButtonCtrl*>(page.GetDlgItem(CDefaultPropertyPage::kMinimumSpin))->GetPos32();
    // The key is the edit's id plus one merely to keep this second reading apart from the first;
    // it is not used as a control's id.
    texts[CDefaultPropertyPage::kMinimumEdit + 1] = WindowTextOf(page.GetDlgItem(CDefaultPropertyPage::kMinimumEdit));
    Press(sheet, COptionPropertySheet::kApplyCloseButton);
  });
  EXPECT_EQ(texts[CDefaultPropertyPage::kMinimumEdit], "1");
  EXPECT_EQ(texts[CDefaultPropertyPage::kMaxHkfEdit], "300");
  EXPECT_EQ(minimum_position, 1) << "a minimum over the stock options maximum goes back to 1";
  EXPECT_EQ(texts[CDefaultPropertyPage::kMinimumEdit + 1], "1");
  const sDefauleValueInfo stored = Stored().GetDefaultValueInfo();
  EXPECT_EQ(Utf8(CString(stored.SetMaximumValue)), "150");
  EXPECT_EQ(Utf8(CString(stored.SetMaximumValueHKF)), "300");
  EXPECT_EQ(Utf8(CString(stored.SetMinimumValue)), "1");
}

TEST_F(DefaultValuesPageTest, TheLockIsStoredAndShownWithTheSubmitKeysDisabled) {
  StorePreferences([](CConfigData& config) {
    sDefauleValueInfo info;
    // Five characters are copied, the four of the text and its closing zero.
    std::copy_n(u"37,8", 5, info.SetBuySubmit);
    config.SetDefaultValueInfo(info);
  });
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 1);
    CDefaultPropertyPage& page = sheet.DefaultPage();
    // 37 is the left arrow and 8 the extended-key flag, so the box holds 8 * 256 + 37 = 2085.
    EXPECT_EQ(KeyOf(page, CDefaultPropertyPage::kBuySubmitKey), static_cast<DWORD>(MAKEWORD(37, HOTKEYF_EXT)));
    EXPECT_EQ(Utf8(static_cast<CHotKeyCtrl*>(page.GetDlgItem(CDefaultPropertyPage::kBuySubmitKey))->GetHotKeyName()),
              "Left");
    ClickCentreAndPump(page.GetDlgItem(CDefaultPropertyPage::kLockBuySell)->GetSafeHwnd());
    Press(sheet, COptionPropertySheet::kApplyCloseButton);
  });
  CConfigData stored = Stored();
  // The lock is recorded in two values, -1 here and 1 for the late trade, and the second run must
  // show it again from them.
  EXPECT_EQ(stored.GetEnableStrandard(), -1);
  EXPECT_EQ(stored.GetEnableLateTrade(), 1);
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 1);
    CDefaultPropertyPage& page = sheet.DefaultPage();
    EXPECT_EQ(page.IsDlgButtonChecked(CDefaultPropertyPage::kLockBuySell), static_cast<UINT>(BST_CHECKED));
    // The lock covers the late-trade submit keys as well as the ordinary ones.
    for (UINT id : {CDefaultPropertyPage::kBuySubmitKey, CDefaultPropertyPage::kSellSubmitKey,
                    CDefaultPropertyPage::kLateBuySubmitKey, CDefaultPropertyPage::kLateSellSubmitKey}) {
      EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    // Default puts the entries back without storing.
    Press(sheet, COptionPropertySheet::kDefaultButton);
    EXPECT_TRUE(page.GetDlgItem(CDefaultPropertyPage::kBuySubmitKey)->IsWindowEnabled());
    EXPECT_EQ(page.IsDlgButtonChecked(CDefaultPropertyPage::kStandardEntry), static_cast<UINT>(BST_CHECKED));
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  // Default unlocked the keys on the page, but Close stored nothing, so the lock is still in the
  // file.
  EXPECT_EQ(Stored().GetEnableLateTrade(), 1);
}

TEST(DefaultValueKeyTextTest, KeyTextsReadBackAsTheirHotKeys) {
  // Only the low byte of the key number counts: 353 is 256 + 97 and reads as 97, the keypad's 1,
  // with flag 2 for Ctrl.
  for (const auto& [text, key] : std::vector<std::pair<const char16_t*, DWORD>>{
           {u"37,8", MAKEWORD(37, 8)}, {u"0,0", 0}, {u"101,0", 101}, {u"353,2", MAKEWORD(97, 2)}}) {
    EXPECT_EQ(CDefaultPropertyPage::HotKeyOf(text), key) << Utf8(CString(text));
  }
  EXPECT_EQ(CDefaultPropertyPage::HotKeyOf(u""), 0u);
  // The way back writes both bytes as decimal numbers, the key before the flags.
  EXPECT_EQ(Utf8(CDefaultPropertyPage::KeyText(MAKEWORD(38, 8))), "38,8");
}

class DefaultValuesPagePictureTest : public DefaultValuesPageTest, public ::testing::WithParamInterface<int> {};

TEST_P(DefaultValuesPagePictureTest, ThePageShowsItsLabelsAndKeysInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  StorePreferences([&](CConfigData& config) {
    config.SetLangue(language);
    // A known key is stored so that its box has a name to show: 101 is the keypad's 5, expected as
    // Num 5 in both languages.
    config.SetCancellOrderEdit(u"101,0");
  });
  std::string path, group, cancel;
  int ink = 0;
  RunSheet([&](COptionPropertySheet& sheet) {
    ShowTab(sheet, 1);
    sheet.UpdateWindow();
    path = Picture(sheet.GetSafeHwnd(), std::string("torvi_options_default_") + (language == 0 ? "en_US" : "zh_CN"));
    CRect window;
    sheet.GetWindowRect(&window);
    ink = testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(sheet.GetSafeHwnd()),
                                       CRect(0, 0, window.Width(), window.Height()));
    // The texts are copied while the sheet is still open, because its controls are gone once
    // RunSheet returns.
    group = WindowTextOf(sheet.DefaultPage().GetDlgItem(44331));
    cancel = WindowTextOf(sheet.DefaultPage().GetDlgItem(CDefaultPropertyPage::kCancelKey));
    Press(sheet, COptionPropertySheet::kCloseButton);
  });
  EXPECT_EQ(group, language == 0 ? "Short Key" : "快捷键");
  EXPECT_EQ(cancel, "Num 5");
  EXPECT_GT(ink, 3000) << path;
}

INSTANTIATE_TEST_SUITE_P(Languages, DefaultValuesPagePictureTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
