/*
 * Saves and loads a window layout that is kept as an XML file, through the framework's ordinary
 * settings store calls. LayoutOperation opens the file for one save or load and makes
 * FileSettingsStore the class that CSettingsStoreSP creates, which is how SaveState and LoadState
 * reach the file. The open operation and the registered class are shared by the whole process, so
 * one LayoutOperation has to be gone before the next is made. End closes the operation and reports
 * its result; IsAcceptableLayout judges a file by its path alone.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "mfc/settings_store.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/file_settings_store.h"
#include "win32/code_page.h"

namespace {

// Each part of a key path is one nested element in the file, as WriteFileWithSettings spells out.
// The third part tells users apart.
constexpr char16_t kSettings[] = u"Software\\TORVICLIENTG\\A1B2C3\\Settings";
constexpr char16_t kDocking[] = u"Software\\TORVICLIENTG\\A1B2C3\\DockingManager-128";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::u16string Wide(const std::string& path) { return win32::Utf8ToUtf16(path); }

// Points the framework's settings-store factory at the layout file for one operation, the
// way the program's save and load commands do.
class LayoutOperation {
 public:
  LayoutOperation(const std::string& file, bool load) {
    torvi::BeginLayoutFile(Wide(file), load);
    // The setting is static: a CSettingsStoreSP created from here on makes a FileSettingsStore,
    // until the destructor runs.
    CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore));
  }
  // Ends the operation if the test has not, as when an ASSERT returns early, then hands the
  // factory back to the framework's default store. The result is dropped here, so a test that
  // needs it calls End itself.
  ~LayoutOperation() {
    if (!ended_) End();
    CSettingsStoreSP::SetRuntimeClass(nullptr);
  }
  LayoutOperation(const LayoutOperation&) = delete;
  LayoutOperation& operator=(const LayoutOperation&) = delete;

  // The flag keeps the destructor from ending the operation a second time. For a save, false means
  // that the file was not written.
  bool End() {
    ended_ = true;
    return torvi::EndLayoutFile();
  }

 private:
  bool ended_ = false;
};

// One value of each kind the tests store. An initializer may stop early: SavedState{1} sets the
// style and leaves the rest zero or empty.
struct SavedState {
  int ui_style = 0;
  DWORD flags = 0;
  CString caption{};
  CRect placement{};
  BYTE panes[5] = {};
};

void SaveState(const SavedState& state) {
  CSettingsStoreSP maker;
  // `maker` owns the store, so the reference must not outlive it. The second FALSE asks for a
  // writable store.
  CSettingsStore& store = maker.Create(FALSE, FALSE);
  ASSERT_TRUE(store.CreateKey(kSettings));
  EXPECT_TRUE(store.Write(u"UIStyle", state.ui_style));
  // The element name drops the space: this is saved as WindowFlags, and LoadState reads it back
  // under that spelling.
  EXPECT_TRUE(store.Write(u"Window Flags", state.flags));
  EXPECT_TRUE(store.Write(u"Caption", state.caption.GetString()));
  EXPECT_TRUE(store.Write(u"ProductName", torvi::kLayoutProductName));
  EXPECT_TRUE(store.Write(u"ProfileScheme", torvi::kLayoutProfileScheme));
  ASSERT_TRUE(store.CreateKey(kDocking));
  EXPECT_TRUE(store.Write(u"Placement", state.placement));
  EXPECT_TRUE(store.Write(u"DockingPanes", const_cast<BYTE*>(state.panes), sizeof(state.panes)));
}

SavedState LoadState() {
  SavedState state;
  CSettingsStoreSP maker;
  CSettingsStore& store = maker.Create(FALSE, TRUE);
  EXPECT_TRUE(store.Open(kSettings));
  EXPECT_TRUE(store.Read(u"UIStyle", state.ui_style));
  EXPECT_TRUE(store.Read(u"WindowFlags", state.flags));
  EXPECT_TRUE(store.Read(u"Caption", state.caption));
  EXPECT_TRUE(store.Open(kDocking));
  EXPECT_TRUE(store.Read(u"Placement", state.placement));
  // This Read allocates the bytes, and the caller frees them with delete[]. Their number comes
  // from the file, so it is checked before the copy into the five-byte array.
  BYTE* panes = nullptr;
  UINT size = 0;
  EXPECT_TRUE(store.Read(u"DockingPanes", &panes, &size));
  EXPECT_EQ(size, sizeof(state.panes));
  if (panes != nullptr && size == sizeof(state.panes)) std::copy(panes, panes + size, state.panes);
  delete[] panes;
  return state;
}

class LayoutFileTest : public ::testing::Test {
 protected:
  std::string file() const { return folder_.Native("layout one.ws"); }

  // Writes `values` (elements inside the settings key) as a layout file of its own.
  std::string WriteFileWithSettings(const std::string& name, const std::string& values) {
    // `values` goes in unescaped, which lets a test pass broken markup.
    const std::string path = folder_.Native(name);
    testsupport::WriteTextFile(path, std::string(kDeclaration) + "<Software><TORVICLIENTG><A1B2C3><Settings>" + values +
                                         "</Settings></A1B2C3></TORVICLIENTG></Software>");
    return path;
  }

  testsupport::TempFolderForTesting folder_;
};

TEST_F(LayoutFileTest, SavedStateLoadsBackAndTheRewrittenFileLoadsTheSameAgain) {
  // Edge values: the flags exceed a signed 32-bit int, the caption is not all ASCII, the top is
  // negative, and the bytes include 0 and 0xFF.
  const SavedState saved{3, 0x80000001u, CString(u"交易 layout"), CRect(10, -20, 830, 640), {0, 1, 0xFE, 0xFF, 7}};
  {
    LayoutOperation save(file(), false);
    SaveState(saved);
    ASSERT_TRUE(save.End());
  }
  const std::string written = testsupport::ReadTextFile(file());
  EXPECT_EQ(written.rfind(kDeclaration, 0), 0u) << written;
  // sizeof counts the terminating null, so the search starts just past the declaration's own
  // newline.
  EXPECT_EQ(written.find('\n', sizeof(kDeclaration) - 1), std::string::npos) << "elements on one line: " << written;
  EXPECT_NE(written.find("<WindowFlags>2147483649</WindowFlags>"), std::string::npos) << written;
  // Base64 of 00 01 FE FF 07: the first three bytes give AAH+, the last two give /wc and one = of
  // padding.
  EXPECT_NE(written.find("<DockingPanes>AAH+/wc=</DockingPanes>"), std::string::npos) << written;
  EXPECT_TRUE(torvi::IsAcceptableLayout(Wide(file()), kSettings));

  // The second round reads the file as the first load left it, so a load that spoiled the file
  // would show.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    LayoutOperation load(file(), true);
    const SavedState loaded = LoadState();
    EXPECT_EQ(loaded.ui_style, saved.ui_style);
    EXPECT_EQ(loaded.flags, saved.flags);
    EXPECT_EQ(loaded.caption, saved.caption);
    EXPECT_EQ(loaded.placement, saved.placement);
    EXPECT_TRUE(std::equal(std::begin(loaded.panes), std::end(loaded.panes), std::begin(saved.panes)));
    ASSERT_TRUE(load.End());
    EXPECT_EQ(testsupport::ReadTextFile(file()), written);
  }
}

// An XML name cannot begin with a digit, so 1f68cc cannot stand as an element name unchanged; the
// store and IsAcceptableLayout must agree on how it is written.
TEST_F(LayoutFileTest, AProfileKeyThatStartsWithADigitLoadsBack) {
  // The program's profile key is the enciphered login ID in hexadecimal digits.
  const std::u16string settings = u"Software\\TORVICLIENTG\\1f68cc\\Settings";
  {
    // The block destroys `save` before `load` is made; destroyed later, it would reset the runtime
    // class while the load is using it.
    LayoutOperation save(file(), false);
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(settings.c_str()));
    EXPECT_TRUE(store.Write(u"ProductName", torvi::kLayoutProductName));
    EXPECT_TRUE(store.Write(u"UIStyle", 1));
    ASSERT_TRUE(save.End());
  }
  EXPECT_TRUE(torvi::IsAcceptableLayout(Wide(file()), settings.c_str()));
  LayoutOperation load(file(), true);
  CSettingsStoreSP maker;
  CSettingsStore& store = maker.Create(FALSE, TRUE);
  ASSERT_TRUE(store.Open(settings.c_str()));
  int style = 0;
  EXPECT_TRUE(store.Read(u"UIStyle", style));
  EXPECT_EQ(style, 1);
}

TEST_F(LayoutFileTest, AcceptsOnlyThisProductsFilesOfTheLoadingUser) {
  // A file passes when the product name matches exactly, case included, under the given user's
  // key, and the scheme is absent, 0 or 1. The case's name also names its file.
  const struct {
    const char* name;
    std::string values;
    const char16_t* settings_path;
    bool accepted;
  } cases[] = {
      {"scheme 1", "<ProductName>OstrelClient</ProductName><ProfileScheme>1</ProfileScheme>", kSettings, true},
      {"scheme 0", "<ProductName>OstrelClient</ProductName><ProfileScheme>0</ProfileScheme>", kSettings, true},
      {"no scheme", "<ProductName>OstrelClient</ProductName>", kSettings, true},
      {"trailing backslash", "<ProductName>OstrelClient</ProductName>", u"Software\\TORVICLIENTG\\A1B2C3\\Settings\\",
       true},
      {"scheme 2", "<ProductName>OstrelClient</ProductName><ProfileScheme>2</ProfileScheme>", kSettings, false},
      {"other product", "<ProductName>OstrelClient2</ProductName>", kSettings, false},
      {"product in other case", "<ProductName>ostrelclient</ProductName>", kSettings, false},
      {"no product", "<ProfileScheme>1</ProfileScheme>", kSettings, false},
      {"other user", "<ProductName>OstrelClient</ProductName>", u"Software\\TORVICLIENTG\\D4E5F6\\Settings", false},
      {"malformed", "<ProductName>OstrelClient</ProductName><Open>", kSettings, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFileWithSettings(std::string(c.name) + ".ws", c.values);
    EXPECT_EQ(torvi::IsAcceptableLayout(Wide(path), c.settings_path), c.accepted);
  }
  EXPECT_FALSE(torvi::IsAcceptableLayout(Wide(folder_.Native("missing.ws")), kSettings));
  EXPECT_FALSE(torvi::IsAcceptableLayout(Wide(WriteFileWithSettings("null.ws", "")), nullptr));
}

TEST_F(LayoutFileTest, OutsideValuesReadAsTheFrameworkExpects) {
  const std::string path = WriteFileWithSettings("values.ws",
                                                 "<UIStyle>abc</UIStyle><Width>-40</Width><Title>text</Title>"
                                                 "<Short>AAE=</Short><Garbage>***</Garbage>");
  LayoutOperation load(path, true);
  CSettingsStoreSP maker;
  CSettingsStore& store = maker.Create(FALSE, TRUE);
  ASSERT_TRUE(store.Open(kSettings));
  // Starts at 7 so that the 0 below proves a value was stored: a number that is missing or cannot
  // be parsed reads as 0 and still succeeds.
  int number = 7;
  EXPECT_TRUE(store.Read(u"UIStyle", number));
  EXPECT_EQ(number, 0) << "not a number";
  EXPECT_TRUE(store.Read(u"Width", number));
  EXPECT_EQ(number, -40);
  EXPECT_TRUE(store.Read(u"Missing", number));
  EXPECT_EQ(number, 0);
  CString text(u"old");
  EXPECT_TRUE(store.Read(u"Missing", text));
  EXPECT_TRUE(text.IsEmpty());

  // Bytes that are missing, not Base64, or too short for a rectangle fail the read and leave
  // the value alone.
  CRect rect(1, 2, 3, 4);
  EXPECT_FALSE(store.Read(u"Missing", rect));
  EXPECT_FALSE(store.Read(u"Garbage", rect));
  // AAE= is valid Base64, but for just two bytes, 00 01, while a CRect takes sixteen.
  EXPECT_FALSE(store.Read(u"Short", rect));
  EXPECT_EQ(rect, CRect(1, 2, 3, 4));
  EXPECT_FALSE(store.Open(u"Software\\TORVICLIENTG\\A1B2C3\\Workspace")) << "a key the file lacks";

  // A read-only store changes nothing.
  EXPECT_FALSE(store.Write(u"UIStyle", 2));
  EXPECT_FALSE(store.CreateKey(kDocking));
  EXPECT_FALSE(store.DeleteValue(u"Title"));
  EXPECT_FALSE(store.DeleteKey(kSettings));
}

TEST_F(LayoutFileTest, AMalformedFileLoadsNothing) {
  const std::string path = folder_.Native("broken.ws");
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  // The parser reads "Pane<x" as one name, which could not be written back.
  const std::string bad_name =
      "<Software><TORVICLIENTG><A1B2C3><Settings><UIStyle>1</UIStyle><Pane<x>2</Pane<x>"
      "</Settings></A1B2C3></TORVICLIENTG></Software>";
  for (const std::string& bytes :
       {std::string("<Software><TORVICLIENTG>"), std::string("\xff\xfe<x"), deep, bad_name}) {
    testsupport::WriteTextFile(path, bytes);
    LayoutOperation load(path, true);
    CSettingsStoreSP maker;
    // Create still gives a store for a broken file; the failure shows at Open.
    EXPECT_FALSE(maker.Create(FALSE, TRUE).Open(kSettings));
    EXPECT_FALSE(torvi::IsAcceptableLayout(Wide(path), kSettings));
  }
}

TEST_F(LayoutFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  {
    LayoutOperation save(file(), false);
    SaveState(SavedState{1});
    ASSERT_TRUE(save.End());
  }
  const std::string old_file = testsupport::ReadTextFile(file());
  // The temporary file cannot be made where a folder of its name stands.
  const std::string temporary = file() + ".tmp-" + std::to_string(getpid());
  std::filesystem::create_directory(temporary);
  LayoutOperation save(file(), false);
  SaveState(SavedState{2});
  EXPECT_FALSE(save.End());
  EXPECT_EQ(testsupport::ReadTextFile(file()), old_file);
  // A cleanup that removed the temporary path regardless would take this empty folder with it.
  EXPECT_TRUE(std::filesystem::is_directory(temporary));
}

TEST_F(LayoutFileTest, WithoutALayoutOperationTheStoreHoldsNothing) {
  // Made directly, not by the factory, and with no BeginLayoutFile before it. The store calls fail
  // quietly, while ending an operation that was never begun counts as success.
  FileSettingsStore store(FALSE, FALSE);
  EXPECT_FALSE(store.CreateKey(kSettings));
  EXPECT_FALSE(store.Open(kSettings));
  EXPECT_FALSE(store.Write(u"UIStyle", 1));
  EXPECT_TRUE(torvi::EndLayoutFile());
}

}  // namespace
