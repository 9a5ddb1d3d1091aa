// Message boxes, the file and print dialogs, the responder seam and the clipboard.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "control_test_support.h"
#include "win32/clipboard.h"
#include "win32/code_page.h"
#include "win32/common_dialogs.h"
#include "win32/controls.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/module.h"
#include "win32/path_map.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::RespondInTurn;
using win32::testing::ScopedModalResponder;

// Runs modal boxes and dialogs with no person at the screen, and the clipboard without touching
// the desktop's, save in one test. While a modal call is still blocked, the active responder
// receives a ModalRequest with the live window and returns a reply: End names a button, File gives
// a file name, and Drive means that the responder works the window itself through keys, clicks or
// messages. Requests are recorded, so a test can look at them after the call returns, when the
// window handle in them is already dead. File dialog tests share a temporary folder and one name
// buffer.
class ModalDialogTest : public ControlTest {};

// The texts of a box's buttons, left to right.
std::vector<std::u16string> ButtonTexts(HWND box) {
  std::vector<std::u16string> texts;
  // Siblings come in z-order, so the list runs left to right only as long as the box keeps its
  // buttons in that order. Children of other classes, such as the text, are skipped.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[16] = {};
    GetClassNameW(child, name, 16);
    if (std::u16string(name) != u"Button") continue;
    WCHAR text[32] = {};
    GetWindowTextW(child, text, 32);
    texts.emplace_back(text);
  }
  return texts;
}

TEST_F(ModalDialogTest, MessageBoxAnswersTheScriptedButton) {
  std::vector<std::u16string> buttons;
  bool owner_disabled = false;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    buttons = ButtonTexts(request.window);
    // Read here because the owner is disabled only while the box is up; it is enabled again by the
    // time MessageBoxW returns.
    owner_disabled = !IsWindowEnabled(parent_);
    EXPECT_TRUE(IsWindowVisible(request.window));
    return ModalReply::End(IDNO);
  });
  EXPECT_EQ(MessageBoxW(parent_, u"Cancel the order?", u"Order", MB_YESNO | MB_ICONWARNING), IDNO);
  EXPECT_THAT(buttons, ElementsAre(u"&Yes", u"&No"));
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(IsWindowEnabled(parent_));
  ASSERT_EQ(responder.requests().size(), 1u);
  const ModalRequest& request = responder.requests()[0];
  EXPECT_EQ(request.kind, ModalKind::kMessageBox);
  EXPECT_EQ(request.text, u"Cancel the order?");
  EXPECT_EQ(request.caption, u"Order");
  EXPECT_EQ(request.owner, parent_);
  EXPECT_FALSE(IsWindow(request.window)) << "the box is gone when it returns";
}

TEST_F(ModalDialogTest, MessageBoxDrivenByKeys) {
  struct Case {
    UINT type;
    UINT key;
    int expected;
  };
  // Enter presses the default button: the second one, Cancel, under MB_DEFBUTTON2, and otherwise
  // the first, which is Retry in the last case.
  const Case cases[] = {
      {MB_OKCANCEL | MB_DEFBUTTON2, VK_RETURN, IDCANCEL},
      {MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
      // Only OK: Escape is OK.
      {MB_OK, VK_ESCAPE, IDOK},
      {MB_RETRYCANCEL, VK_RETURN, IDRETRY},
  };
  for (const Case& c : cases) {
    UINT key = c.key;
    ScopedModalResponder responder([key](const ModalRequest&) {
      win32::KeyPressForTesting(key);
      return ModalReply::Drive();
    });
    EXPECT_EQ(MessageBoxW(parent_, u"报价已过期", nullptr, c.type), c.expected) << c.type;
  }
  // A box without Cancel ignores Escape; a click on No answers.
  ScopedModalResponder yes_no([](const ModalRequest& request) {
    // If Escape closed the box, the result would not be IDNO, so this one answer checks both the
    // ignored key and the click.
    win32::KeyPressForTesting(VK_ESCAPE);
    win32::ClickForTesting(GetDlgItem(request.window, IDNO), {10, 10});
    return ModalReply::Drive();
  });
  EXPECT_EQ(MessageBoxA(parent_, "Quit?", "Torvi", MB_YESNO), IDNO);
}

TEST_F(ModalDialogTest, NobodyToAnswerFailsLoudly) {
  // This style starts the test program anew for each death test instead of only forking, which
  // matters when the process may already have threads.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(MessageBoxW(nullptr, u"Connection lost", u"Torvi", MB_OK), "message box.*Connection lost");
  // A scripted answer the box cannot give is a mistake of the test.
  EXPECT_DEATH(
      {
        ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDYES); });
        MessageBoxW(nullptr, u"Saved", u"Torvi", MB_OK);
      },
      "not one the message box can give");
}

class FileDialogTest : public ModalDialogTest {
 protected:
  void SetUp() override {
    ModalDialogTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("torvi_file_dialog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "sub");
    // The files stay empty: the dialogs look only at names and at whether a file exists.
    std::FILE* file = std::fopen((folder_ / "orders.csv").c_str(), "w");
    std::fclose(file);
    file = std::fopen((folder_ / "notes.txt").c_str(), "w");
    std::fclose(file);
    windows_folder_ = win32::ToWindowsPath(folder_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ModalDialogTest::TearDown();
  }
  // The structure points into the fixture: the name buffer is `file_` and the folder is the text
  // of `windows_folder_`. It is valid only while the fixture lives and that string is unchanged,
  // and two structures made here write to the same buffer.
  OPENFILENAMEW Info(DWORD flags) {
    OPENFILENAMEW info{};
    info.lStructSize = sizeof(info);
    info.hwndOwner = parent_;
    // Names and patterns alternate, each ended by a null, and an empty string ends the list. The
    // first pattern has a trailing "; ", which must not match anything extra: the driven test
    // below sees orders.csv but not notes.txt.
    info.lpstrFilter = u"Excel files (*.csv)\0*.csv; \0All Files (*.*)\0*.*\0\0";
    info.lpstrFile = file_;
    info.nMaxFile = MAX_PATH;
    info.lpstrDefExt = u"csv";
    info.lpstrInitialDir = windows_folder_.c_str();
    info.Flags = flags;
    return info;
  }

  std::filesystem::path folder_;
  std::u16string windows_folder_;
  // Carries the proposed name in and the chosen path out. It starts zeroed, so a name copied in
  // without its terminator still ends properly.
  WCHAR file_[MAX_PATH] = {};
};

TEST_F(FileDialogTest, SaveTakesTheScriptedNameWithTheDefaultExtension) {
  std::u16string initial = u"CashVoucherHistory";
  std::copy(initial.begin(), initial.end(), file_);
  ScopedModalResponder responder(RespondInTurn({ModalReply::File(u"history")}));
  OPENFILENAMEW info = Info(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  ASSERT_TRUE(GetSaveFileNameW(&info));
  const std::u16string chosen = file_;
  EXPECT_EQ(chosen, windows_folder_ + u"\\history.csv");
  // Both offsets count characters from the start of the full path: the first points at the "h" of
  // history.csv, the second just past its dot.
  EXPECT_EQ(chosen.substr(info.nFileOffset), u"history.csv");
  EXPECT_EQ(chosen.substr(info.nFileExtension), u"csv");
  // Filters are numbered from 1, so this is the first pair of the list.
  EXPECT_EQ(info.nFilterIndex, 1u);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, ModalKind::kSaveFile);
  // The request holds the name proposed before the call, while `file_` already holds the answer.
  EXPECT_EQ(responder.requests()[0].file, u"CashVoucherHistory");
  EXPECT_EQ(responder.requests()[0].folder, windows_folder_);
}

TEST_F(FileDialogTest, AFilterWhosePatternsAreMissingEndsTheListThere) {
  // "Layout files (*.ws)||" in the framework's form: the name, then the list's end at once,
  // in a buffer of exactly that size.
  const std::u16string text = u"Layout files (*.ws)";
  std::vector<WCHAR> filter(text.begin(), text.end());
  filter.push_back(0);
  filter.push_back(0);
  ScopedModalResponder responder(RespondInTurn({ModalReply::File(u"layout")}));
  OPENFILENAMEW info = Info(OFN_HIDEREADONLY);
  info.lpstrFilter = filter.data();
  // With no pattern to take an extension from, "layout" becomes layout.ws through the default
  // extension alone.
  info.lpstrDefExt = u"ws";
  ASSERT_TRUE(GetSaveFileNameW(&info));
  EXPECT_EQ(std::u16string(file_), windows_folder_ + u"\\layout.ws");
}

// What the driven dialog shows: its folder line and the entries of its list.
struct ShownFileDialog {
  std::u16string folder;
  std::vector<std::u16string> entries;
};

// Copies what the dialog shows, then cancels it, so the call under test returns FALSE with no file
// chosen. Entries are appended to `shown`, which the caller must reset between two dialogs.
ModalReply ReadAndCancel(const ModalRequest& request, ShownFileDialog& shown) {
  WCHAR text[MAX_PATH * 2] = {};
  // Takes the first static control in the dialog, which has to be the folder line.
  GetWindowTextW(FindWindowExW(request.window, nullptr, u"Static", nullptr), text, MAX_PATH * 2);
  shown.folder = text;
  HWND list = FindWindowExW(request.window, nullptr, u"ListBox", nullptr);
  const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    WCHAR entry[64] = {};
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
    shown.entries.emplace_back(entry);
  }
  // Sent rather than posted, so the dialog has dealt with the cancel before Drive is returned.
  SendMessageW(request.window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  return ModalReply::Drive();
}

TEST_F(FileDialogTest, AFilterWhoseNameAloneIsGivenListsTheFilesItsNameShows) {
  // With the pattern *.ws, Trading.WS has to match whatever its case, and desk.ws.bak must not,
  // since the pattern covers the end of the name.
  for (const char* name : {"desk.ws", "Trading.WS", "desk.ws.bak"}) {
    std::FILE* file = std::fopen((folder_ / name).c_str(), "w");
    std::fclose(file);
  }
  const std::u16string text = u"Layout files (*.ws)";
  std::vector<WCHAR> filter(text.begin(), text.end());
  filter.push_back(0);
  filter.push_back(0);
  ShownFileDialog shown;
  ScopedModalResponder responder([&](const ModalRequest& request) { return ReadAndCancel(request, shown); });
  OPENFILENAMEW info = Info(OFN_HIDEREADONLY);
  info.lpstrFilter = filter.data();
  EXPECT_FALSE(GetOpenFileNameW(&info));
  // The parent entry comes first, then folders, then files. Capitals sort before small letters, so
  // Trading.WS precedes desk.ws.
  EXPECT_THAT(shown.entries, ElementsAre(u"[..]", u"[sub]", u"Trading.WS", u"desk.ws"));

  // A name with no pattern in it lists every file.
  const std::u16string plain = u"Everything (for the desk)";
  std::vector<WCHAR> everything(plain.begin(), plain.end());
  everything.push_back(0);
  everything.push_back(0);
  shown = ShownFileDialog();
  info.lpstrFilter = everything.data();
  EXPECT_FALSE(GetOpenFileNameW(&info));
  EXPECT_EQ(shown.entries.size(), 7u) << "[..], [sub] and the five files";
}

TEST_F(FileDialogTest, TheProgramFolderOpensAsTheUsersDocumentsWrittenTheLinuxWay) {
  // Copied into a string because setenv may invalidate the pointer from getenv. The optional keeps
  // an unset variable apart from an empty one.
  const std::optional<std::string> saved = [] {
    const char* value = std::getenv("XDG_DATA_HOME");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }();
  // Lies inside the fixture's folder, so TearDown removes whatever the dialog creates there.
  const std::filesystem::path data = folder_ / "data";
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  const std::u16string program = win32::ToWindowsPath(win32::GetProgramFolder());
  ShownFileDialog shown;
  ScopedModalResponder responder([&](const ModalRequest& request) { return ReadAndCancel(request, shown); });
  OPENFILENAMEW info = Info(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  info.lpstrInitialDir = program.c_str();
  EXPECT_FALSE(GetSaveFileNameW(&info));
  ASSERT_EQ(responder.requests().size(), 1u);
  // The same folder appears in two forms: the request carries the Windows path, the dialog's
  // folder line the Linux one.
  EXPECT_EQ(responder.requests()[0].folder, win32::ToWindowsPath((data / "torvi").string()));
  EXPECT_EQ(shown.folder, win32::Utf8ToUtf16((data / "torvi").string()));
  EXPECT_TRUE(std::filesystem::is_directory(data / "torvi")) << "made on the way";
  // Only the owner may read, write or enter the new folder; the mask drops special bits before the
  // comparison.
  EXPECT_EQ(std::filesystem::status(data / "torvi").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  // Any other folder is where the dialog opens, shown with "/".
  shown = ShownFileDialog();
  // A fresh structure brings back the fixture's folder as the starting place in `lpstrInitialDir`.
  info = Info(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_FALSE(GetSaveFileNameW(&info));
  EXPECT_EQ(responder.requests().back().folder, windows_folder_);
  EXPECT_EQ(shown.folder, win32::Utf8ToUtf16(folder_.string()));
  // A variable that was unset is removed again, as leaving it empty would be a different state for
  // later tests.
  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(FileDialogTest, OverwriteAndExistenceChecks) {
  // Saving over a file asks first; "No" leaves the dialog without a file.
  ScopedModalResponder responder(RespondInTurn(
      {ModalReply::File(u"orders"), ModalReply::End(IDNO), ModalReply::File(u"orders.csv"), ModalReply::End(IDYES),
       ModalReply::File(u"missing.csv"), ModalReply::End(IDOK), ModalReply::End(IDCANCEL)}));
  // Each box or dialog uses up one reply, so a file reply is followed by the answer to the box it
  // raises. "orders" becomes orders.csv, which exists, and the question gets No; the second call
  // gets Yes.
  OPENFILENAMEW save = Info(OFN_OVERWRITEPROMPT);
  EXPECT_FALSE(GetSaveFileNameW(&save));
  EXPECT_EQ(CommDlgExtendedError(), 0u) << "a refusal is a cancel, not an error";
  EXPECT_TRUE(GetSaveFileNameW(&save));
  OPENFILENAMEW open = Info(OFN_FILEMUSTEXIST);
  // The missing file raises a box, and after its OK the scripted dialog ends without a file. The
  // next call therefore starts a new dialog, which takes the final cancel.
  EXPECT_FALSE(GetOpenFileNameW(&open));
  EXPECT_FALSE(GetOpenFileNameW(&open));
  std::vector<ModalKind> kinds;
  for (const ModalRequest& r : responder.requests()) kinds.push_back(r.kind);
  EXPECT_THAT(kinds,
              ElementsAre(ModalKind::kSaveFile, ModalKind::kMessageBox, ModalKind::kSaveFile, ModalKind::kMessageBox,
                          ModalKind::kOpenFile, ModalKind::kMessageBox, ModalKind::kOpenFile));
  // Counting from 0, request 5 is the box raised for missing.csv.
  EXPECT_EQ(responder.requests()[5].text.find(u"File not found") != std::u16string::npos, true);

  // A buffer too small for the answer is reported with the size it needs.
  ScopedModalResponder small(RespondInTurn({ModalReply::File(u"a_rather_long_name.csv")}));
  // The responder made last is the one asked, so this dialog gets the long name although the first
  // script is used up.
  OPENFILENAMEW tiny = Info(0);
  tiny.nMaxFile = 4;
  EXPECT_FALSE(GetSaveFileNameW(&tiny));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  // On this error the start of the buffer holds the needed length as a number, not text; it has to
  // exceed the 4 characters offered.
  EXPECT_GT(file_[0], 4);
}

TEST_F(FileDialogTest, DrivenDialogListsTheFilteredFolder) {
  std::vector<std::u16string> entries;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    HWND list = FindWindowExW(request.window, nullptr, u"ListBox", nullptr);
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      WCHAR text[64] = {};
      SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      entries.emplace_back(text);
    }
    // Picking the file fills the name; Enter opens it.
    SendMessageW(list, LB_SETCURSEL, 2, 0);
    SendMessageW(request.window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    win32::KeyPressForTesting(VK_RETURN);
    return ModalReply::Drive();
  });
  OPENFILENAMEW info = Info(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
  ASSERT_TRUE(GetOpenFileNameW(&info));
  EXPECT_THAT(entries, ElementsAre(u"[..]", u"[sub]", u"orders.csv"));
  EXPECT_EQ(std::u16string(file_), windows_folder_ + u"\\orders.csv");
}

TEST_F(ModalDialogTest, PrintDialogScriptedAndChecked) {
  ScopedModalResponder responder(RespondInTurn({ModalReply::End(IDOK), ModalReply::End(IDCANCEL)}));
  PRINTDLGW info{};
  info.lStructSize = sizeof(info);
  info.hwndOwner = parent_;
  info.Flags = PD_NOSELECTION;
  info.nMinPage = 1;
  info.nMaxPage = 9;
  info.nCopies = 2;
  EXPECT_TRUE(PrintDlgW(&info));
  EXPECT_EQ(info.nCopies, 2);
  PRINTDLGEXW ex{};
  ex.lStructSize = sizeof(ex);
  ex.hwndOwner = parent_;
  ex.nStartPage = START_PAGE_GENERAL;
  // A cancel still counts as success here: the return value tells whether the dialog ran, and
  // `dwResultAction` how it ended.
  EXPECT_EQ(PrintDlgExW(&ex), S_OK);
  EXPECT_EQ(ex.dwResultAction, static_cast<DWORD>(PD_RESULT_CANCEL));
  // Both replies are spent by now, so the wrong sizes here and below have to be refused before a
  // dialog opens.
  ex.lStructSize = 12;
  EXPECT_EQ(PrintDlgExW(&ex), E_INVALIDARG);
  info.lStructSize = 3;
  EXPECT_FALSE(PrintDlgW(&info));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));

  // Driven: pages out of range are refused with a message, then corrected.
  ScopedModalResponder driven(RespondInTurn({ModalReply::Drive(), ModalReply::End(IDOK)}));
  info.lStructSize = sizeof(info);
  // Cleared so that PD_PAGENUMS, checked after the call, can only have been set by the dialog.
  info.Flags = 0;
  HWND print_box = nullptr;
  on_message_ = nullptr;
  ScopedModalResponder steps([&](const ModalRequest& request) {
    // The refusal box opens while the first IDOK below is still being handled, so this lambda is
    // entered a second time from within its own SendMessageW.
    if (request.kind == ModalKind::kMessageBox) return ModalReply::End(IDOK);
    print_box = request.window;
    // Selects the middle button of the group 200 to 202, the one that makes the dialog use the
    // page range.
    CheckRadioButton(print_box, 200, 202, 201);
    SetDlgItemTextW(print_box, 203, u"2");
    // Page 12 lies above `nMaxPage`, which is 9, so the first IDOK brings up the message and
    // leaves the dialog open. With 3 in its place, the range 2 to 3 is accepted by the second
    // IDOK.
    SetDlgItemTextW(print_box, 204, u"12");
    SendMessageW(print_box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SetDlgItemTextW(print_box, 204, u"3");
    SendMessageW(print_box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return ModalReply::Drive();
  });
  EXPECT_TRUE(PrintDlgW(&info));
  EXPECT_EQ(info.Flags & PD_PAGENUMS, static_cast<DWORD>(PD_PAGENUMS));
  EXPECT_EQ(info.nFromPage, 2);
  EXPECT_EQ(info.nToPage, 3);
}

// Puts a memory sink in place of the current clipboard for each test and gives the earlier one
// back afterwards, so tests neither see nor change what the user has copied.
class ClipboardTest : public testing::Test {
 protected:
  void SetUp() override { previous_ = win32::SetClipboardSink(win32::MakeMemoryClipboardSink()); }
  void TearDown() override { win32::SetClipboardSink(std::move(previous_)); }
  // Makes the movable global block that the clipboard expects. Once SetClipboardData accepts it,
  // the block belongs to the clipboard and the caller must not free it.
  static HGLOBAL Block(const void* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
  }
  std::unique_ptr<win32::ClipboardSink> previous_;
};

TEST_F(ClipboardTest, ChineseTextRoundTripsInBothForms) {
  const std::u16string text = u"恒生指数 HSI 25,000";
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(EmptyClipboard());
  // The terminator is part of the data: 15 characters plus the null make 16 units, or 32 bytes.
  HGLOBAL block = Block(text.c_str(), (text.size() + 1) * sizeof(WCHAR));
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
  EXPECT_TRUE(CloseClipboard());

  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  // Only the Unicode form was set; the ANSI form is offered as a conversion of it.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr) << "only while open";
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(GlobalLock(data))), text);
  GlobalUnlock(data);
  // The ANSI form keeps what the code page can carry.
  HANDLE narrow = GetClipboardData(CF_TEXT);
  ASSERT_NE(narrow, nullptr);
  // Only the ASCII tail is compared, because the bytes for the Chinese part depend on the code
  // page.
  EXPECT_THAT(std::string(static_cast<const char*>(GlobalLock(narrow))), testing::EndsWith("HSI 25,000"));
  GlobalUnlock(narrow);
  EXPECT_EQ(SetClipboardData(CF_BITMAP, Block("x", 2)), nullptr);
  CloseClipboard();
}

TEST_F(ClipboardTest, TheDesktopClipboardIsTheDefault) {
  // A null sink selects the desktop clipboard. The memory sink that comes back is kept so that it
  // can be put in place again at the end.
  std::unique_ptr<win32::ClipboardSink> memory = win32::SetClipboardSink(nullptr);
  EXPECT_NE(memory, nullptr);
  const std::u16string text = u"港股通 0.5%";
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, Block(text.c_str(), (text.size() + 1) * sizeof(WCHAR)));
  // Read before closing, so the test does not depend on other programs leaving the desktop
  // clipboard alone in between.
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(GlobalLock(data))), text);
  GlobalUnlock(data);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(win32::SetClipboardSink(std::move(memory)), nullptr) << "the desktop's clipboard is not handed out";
}

TEST_F(ClipboardTest, OneOpenerAtATime) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Starts as true, so the check passes only if the other thread really tried and was refused.
  bool other_opened = true;
  std::thread other([&other_opened] { other_opened = OpenClipboard(nullptr); });
  other.join();
  EXPECT_FALSE(other_opened);
  EXPECT_TRUE(CloseClipboard());
  // The first close ended this thread's hold, so a second one has nothing to close and fails.
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(EmptyClipboard()) << "only while open";
}

}  // namespace
}  // namespace win32_test
