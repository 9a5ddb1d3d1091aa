#include "win32/module.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/handle.h"
#include "win32/locale.h"
#include "win32/path_map.h"
#include "win32/string_table.h"

namespace {

// The program's own English table; sorted, so look-ups take the binary search.
constexpr TorviStringTableEntry kProgramStrings[] = {
    {1001, u"Hello from the program"},
    {1004, u"Only in the program"},
    {47007, u"TorviRes"},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kProgramStrings);

namespace {

constexpr const char16_t* kLibrary = u"win32_test_strings";

std::u16string ProgramFileName() {
  char16_t buffer[MAX_PATH * 4];
  const DWORD length = GetModuleFileName(nullptr, buffer, MAX_PATH * 4);
  return std::u16string(buffer, length);
}

// The program folder the way the system's code takes it: up to and including the last "\".
std::u16string ProgramFolder() {
  const std::u16string path = ProgramFileName();
  return path.substr(0, path.rfind(u'\\') + 1);
}

std::u16string LoadText(HINSTANCE module, UINT id) {
  char16_t buffer[64];
  const int length = LoadString(module, id, buffer, 64);
  return std::u16string(buffer, static_cast<std::size_t>(length));
}

// Holds one reference to the test library for the length of a test.
class ModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibrary(kLibrary);
    ASSERT_NE(library_, nullptr) << "error " << GetLastError();
  }
  void TearDown() override { EXPECT_TRUE(FreeLibrary(library_)); }

  HMODULE library_ = nullptr;
};

TEST_F(ModuleTest, LoadsALibraryByAnyFormOfItsName) {
  const std::u16string folder = ProgramFolder();
  const std::u16string without_folder = folder.substr(0, folder.size() - 1);
  const std::u16string parent = without_folder.substr(0, without_folder.rfind(u'\\') + 1);
  const std::u16string folder_name = without_folder.substr(parent.size());
  const std::u16string names[] = {
      u"win32_test_strings.dll",
      u"WIN32_TEST_STRINGS.DLL",
      u"win32_test_strings.so",
      folder + u"win32_test_strings.dll",
      folder + u"..\\" + folder_name + u"\\win32_test_strings.dll",
      win32::Utf8ToUtf16(win32::GetProgramFolder()) + u"/win32_test_strings",
  };
  for (const std::u16string& name : names) {
    const HMODULE module = LoadLibrary(name.c_str());
    EXPECT_EQ(module, library_) << win32::Utf16ToUtf8(name);
    if (module != nullptr) {
      EXPECT_TRUE(FreeLibrary(module));
    }
  }
  // "win32" names this layer's own "libwin32.so", loaded with the program.
  const HMODULE layer = LoadLibrary(u"win32.dll");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(GetModuleHandle(u"win32"), layer);
  EXPECT_TRUE(FreeLibrary(layer));
  EXPECT_EQ(GetModuleHandle(kLibrary), library_);
}

TEST_F(ModuleTest, MissingLibraryIsNotFound) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadLibrary(u"no_such_language.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadLibraryEx((ProgramFolder() + u"zh_XX.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  // A library is only looked for in the program folder, never on the system's path.
  EXPECT_EQ(LoadLibrary(u"c"), nullptr);
  EXPECT_EQ(GetModuleHandle(u"no_such_language"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleTest, ReadsStringsByIdFromTheLibraryAndFromTheProgram) {
  const struct {
    HINSTANCE module;
    UINT id;
    const char16_t* text;  // empty: not found
  } cases[] = {
      {library_, 1001, u"Hello from the library"},
      {library_, 3252, u"\u4FE1\u7528\u68C0\u67E5"},
      {library_, 1003, u"\U0001F600 smile"},
      {library_, 47006, u"7"},
      {library_, 1002, u""},  // an empty text counts as missing
      {library_, 9999, u""},  // missing id
      {library_, 1004, u""},  // the program's string is not the library's
      {nullptr, 1001, u"Hello from the program"},
      {nullptr, 1004, u"Only in the program"},
      {nullptr, 47007, u"TorviRes"},
      {nullptr, 3252, u""},
      {GetModuleHandle(nullptr), 1004, u"Only in the program"},
      {GetModuleHandle(u"win32"), 1001, u""},  // a module without a table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << (c.module == library_ ? " of the library" : ""));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadText(c.module, c.id), c.text);
    if (*c.text == u'\0') {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
  }
}

TEST_F(ModuleTest, LoadStringBufferForms) {
  const char16_t* text = nullptr;
  EXPECT_EQ(LoadStringW(library_, 1001, reinterpret_cast<LPWSTR>(&text), 0), 22);
  EXPECT_EQ(std::u16string(text), u"Hello from the library");

  char16_t small[6] = u"xxxxx";
  EXPECT_EQ(LoadString(library_, 1001, small, 6), 5);
  EXPECT_EQ(std::u16string(small), u"Hello");
  EXPECT_EQ(LoadString(library_, 9999, small, 6), 0);
  EXPECT_EQ(small[0], u'\0');

  char narrow[32];
  EXPECT_EQ(LoadStringA(library_, 1001, narrow, 32), 22);
  EXPECT_STREQ(narrow, "Hello from the library");
  // The narrow form is GBK, so the Chinese string survives; its length counts bytes.
  EXPECT_EQ(LoadStringA(library_, 3252, narrow, 32), 8);
  EXPECT_EQ(win32::MultiByteToWide(narrow, 936), u"\u4FE1\u7528\u68C0\u67E5");
}

TEST_F(ModuleTest, StringsByLanguage) {
  const LANGID chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
  const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  EXPECT_EQ(win32::FindStringResource(library_, 47006, chinese), u"7");
  EXPECT_EQ(win32::FindStringResource(library_, 47006, 0), u"7");
  EXPECT_EQ(win32::FindStringResource(library_, 47006, english), u"");
  EXPECT_EQ(win32::FindStringResource(nullptr, 47007, english), u"TorviRes");
  EXPECT_EQ(win32::FindStringResource(nullptr, 47007, chinese), u"");
}

TEST_F(ModuleTest, ProcAddressesComeFromTheModuleItself) {
  using Answer = int (*)();
  const FARPROC proc = GetProcAddress(library_, "win32_test_strings_answer");
  ASSERT_NE(proc, nullptr);
  EXPECT_EQ(reinterpret_cast<Answer>(proc)(), 42);

  const struct {
    HMODULE module;
    const char* name;
  } missing[] = {
      {library_, "no_such_function"},
      {library_, "strlen"},  // the C library's, not the module's
      // One no sanitizer's runtime, linked into the program, defines as its own.
      {GetModuleHandle(nullptr), "getpid"},
      {library_, reinterpret_cast<const char*>(std::uintptr_t{5})},  // an ordinal
  };
  for (const auto& c : missing) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetProcAddress(c.module, c.name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  }
}

TEST(ModuleHandleTest, FreedHandlesFailCleanly) {
  const HMODULE module = LoadLibrary(kLibrary);
  ASSERT_NE(module, nullptr);
  // Read before the free, so what the lookups kept of the module must go with it.
  EXPECT_EQ(LoadText(module, 1001), u"Hello from the library");
  ASSERT_TRUE(FreeLibrary(module));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  char16_t buffer[8];
  EXPECT_EQ(LoadString(module, 1001, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(module, "win32_test_strings_answer"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_TRUE(FreeLibrary(GetModuleHandle(nullptr)));

  const HMODULE again = LoadLibrary(kLibrary);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(LoadText(again, 1001), u"Hello from the library");
  EXPECT_TRUE(FreeLibrary(again));
}

// Lookups are kept per module: asked again, each gives the first answer and error.
TEST_F(ModuleTest, RepeatedLookupsGiveTheSameAnswers) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(LoadText(library_, 1001), u"Hello from the library");
    EXPECT_EQ(LoadText(nullptr, 1001), u"Hello from the program");
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetProcAddress(library_, "no_such_function"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_NE(GetProcAddress(library_, "win32_test_strings_answer"), nullptr);
  }
}

TEST(ModuleFileNameTest, ProgramPathUsesBackslashes) {
  // The program as the path service names it: in a test program, its own installation's
  // link to the file that runs (platform/kits/testing/test_main).
  base::FilePath program;
  ASSERT_TRUE(base::PathService::Get(base::FILE_EXE, &program));
  const std::string linux_path = program.value();
  EXPECT_TRUE(std::filesystem::equivalent(linux_path, "/proc/self/exe"));
  std::u16string expected = win32::Utf8ToUtf16(linux_path);
  for (char16_t& c : expected) c = c == u'/' ? u'\\' : c;
  EXPECT_EQ(ProgramFileName(), expected);
  EXPECT_EQ(win32::GetProgramFolder(), std::filesystem::path(linux_path).parent_path().string());

  char16_t small[5];
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetModuleFileName(nullptr, small, 5), 5u);
  EXPECT_EQ(std::u16string(small), expected.substr(0, 4));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  char narrow[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(nullptr, narrow, MAX_PATH * 4);
  EXPECT_EQ(std::string(narrow, length), win32::WideToMultiByte(expected, CP_ACP));

  const HMODULE library = LoadLibrary(kLibrary);
  ASSERT_NE(library, nullptr);
  char16_t buffer[MAX_PATH * 4];
  const DWORD library_length = GetModuleFileName(library, buffer, MAX_PATH * 4);
  EXPECT_EQ(std::u16string(buffer, library_length), ProgramFolder() + u"win32_test_strings.so");
  EXPECT_TRUE(FreeLibrary(library));
}

// A program moved through the path service is named where it was moved, finds its
// libraries by name there, and what the system writes beside its program folder lands
// beside the moved folder.
TEST(ModuleFileNameTest, AMovedProgramIsNamedFindsItsLibrariesAndWritesBesideItsNewFolder) {
  namespace fs = std::filesystem;
  base::FilePath before;
  ASSERT_TRUE(base::PathService::Get(base::FILE_EXE, &before));
  const fs::path installation = fs::path(testing::TempDir()) / "moved installation";
  const fs::path folder = installation / "Bin";
  ASSERT_TRUE(fs::create_directories(folder));
  const HMODULE library = LoadLibrary(kLibrary);
  ASSERT_NE(library, nullptr);
  char16_t buffer[MAX_PATH * 4];
  const DWORD length = GetModuleFileName(library, buffer, MAX_PATH * 4);
  fs::copy_file(win32::ToNativePath(std::u16string(buffer, length)), folder / "moved_strings.so");
  EXPECT_TRUE(FreeLibrary(library));
  ASSERT_TRUE(base::PathService::Override(base::FILE_EXE, base::FilePath((folder / "Moved").string())));

  const std::u16string moved_folder = win32::ToWindowsPath(folder.string()) + u"\\";
  EXPECT_EQ(ProgramFileName(), moved_folder + u"Moved");
  EXPECT_EQ(win32::GetProgramFolder(), folder.string());
  base::FilePath exe_folder;
  ASSERT_TRUE(base::PathService::Get(base::DIR_EXE, &exe_folder));
  EXPECT_EQ(exe_folder.value(), folder.string());
  const HMODULE moved = LoadLibrary(u"moved_strings.dll");
  ASSERT_NE(moved, nullptr) << "error " << GetLastError();
  EXPECT_EQ(LoadText(moved, 1001), u"Hello from the library");
  const DWORD moved_length = GetModuleFileName(moved, buffer, MAX_PATH * 4);
  EXPECT_EQ(std::u16string(buffer, moved_length), moved_folder + u"moved_strings.so");
  EXPECT_TRUE(FreeLibrary(moved));
  // The way the system reaches its settings: the program's path cut after its last "\",
  // then "..\Config".
  const std::u16string config = ProgramFolder() + u"..\\Config";
  ASSERT_TRUE(CreateDirectoryW(config.c_str(), nullptr));
  const HANDLE file = CreateFileW((config + u"\\Moved.xml").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));

  ASSERT_TRUE(base::PathService::Override(base::FILE_EXE, before));
  EXPECT_TRUE(fs::is_regular_file(installation / "Config" / "Moved.xml"));
  EXPECT_FALSE(fs::exists(fs::path(before.value()).parent_path().parent_path() / "Config" / "Moved.xml"));
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadLibrary(u"moved_strings.dll"), nullptr) << "found in the moved folder only";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(ProgramFileName(), win32::ToWindowsPath(before.value()));
}

}  // namespace
