// What the system says of itself: its version, the built-in system modules, version
// records, the execution state and new GUIDs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "test_support.h"
#include "win32/com.h"
#include "win32/module.h"
#include "win32/power.h"
#include "win32/system_modules.h"
#include "win32/system_version.h"
#include "win32/version_info.h"

// The test program's own record, as the terminal's program declares one.
TORVI_VERSION_RECORD({TORVI_VERSION_WORDS}, {2, 0, 0, 7}, VFT_APP, u"Torvi", u"win32 tests", u"win32_tests", nullptr,
                     u"win32_tests", u"Torvi \u7EC8\u7AEF");

namespace {

// Fills in only the major version, so the other fields keep the zeros the caller put there. It is
// reached through the pointer that GetProcAddress returns, and the 6 read back shows that this
// very function was called.
HRESULT CALLBACK TestDllGetVersion(DLLVERSIONINFO* info) {
  info->dwMajorVersion = 6;
  return S_OK;
}

// Builds the string from the returned length rather than from the terminator, so a failed call,
// which returns 0, gives an empty string. A null module means the running program. The buffer is
// four times MAX_PATH because a native path may be longer than Windows's classic limit.
std::u16string ModulePath(HMODULE module) {
  char16_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileName(module, path, MAX_PATH * 4);
  return std::u16string(path, length);
}

TEST(SystemVersionTest, AnswersAWindows7ClassSystem) {
  OSVERSIONINFOW basic{};
  basic.dwOSVersionInfoSize = sizeof basic;
  ASSERT_TRUE(GetVersionExW(&basic));
  EXPECT_EQ(basic.dwMajorVersion, 6u);
  EXPECT_EQ(basic.dwMinorVersion, 1u);
  EXPECT_EQ(basic.dwBuildNumber, 7601u);
  EXPECT_EQ(basic.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(std::u16string(basic.szCSDVersion), u"Service Pack 1");

  // dwOSVersionInfoSize tells the call which of the two structures it was given, so it must be set
  // first, and the cast is sound only with the larger size in place. The combined version below
  // works out as (6 << 8) | 1 = 0x0601.
  OSVERSIONINFOEXW extended{};
  extended.dwOSVersionInfoSize = sizeof extended;
  ASSERT_TRUE(GetVersionEx(reinterpret_cast<OSVERSIONINFOW*>(&extended)));
  EXPECT_EQ(extended.wServicePackMajor, 1);
  EXPECT_EQ(extended.wProductType, VER_NT_WORKSTATION);
  // The system's check: the major version in the high byte, compared with 0x0600 and 0x0501.
  EXPECT_GE((extended.dwMajorVersion << 8) | extended.dwMinorVersion, 0x0600u);

  // Four bytes short matches neither structure, so the call must refuse it.
  OSVERSIONINFOW wrong{};
  wrong.dwOSVersionInfoSize = sizeof wrong - 4;
  EXPECT_FALSE(GetVersionExW(&wrong));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // GetVersion packs the major version into the lowest byte, the minor into the next and the build
  // into the high word: 6 | (1 << 8) = 0x0106, with 7601 above it.
  EXPECT_EQ(GetVersion() & 0xFFFF, 0x0106u);
  EXPECT_EQ(GetVersion() >> 16, 7601u);
}

TEST(SystemModulesTest, SystemModuleNamesLoadWithoutAFile) {
  const HMODULE theme = LoadLibrary(u"UxTheme.dll");
  ASSERT_NE(theme, nullptr);
  // Equal handles prove that the spellings resolve to one module, not merely that each of them
  // loads.
  EXPECT_EQ(LoadLibrary(u"uxtheme"), theme) << "any case, with or without .dll";
  EXPECT_EQ(LoadLibraryA("UXTHEME.DLL"), theme);
  EXPECT_EQ(GetModuleHandle(u"UxTheme.dll"), theme);
  const HMODULE controls = LoadLibrary(u"Comctl32.dll");
  const HMODULE rich_edit = LoadLibrary(u"RICHED20.DLL");
  ASSERT_NE(controls, nullptr);
  ASSERT_NE(rich_edit, nullptr);
  EXPECT_NE(controls, theme);
  EXPECT_NE(rich_edit, controls);

  // Exports are what the implementing layer registered.
  EXPECT_EQ(GetProcAddress(controls, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  // The module is named without its extension here, yet the export must turn up through the handle
  // loaded earlier. The lookup just before failed for want of an entry, so exports have to be
  // looked up at call time and not fixed when the module is loaded.
  ASSERT_TRUE(
      win32::RegisterSystemModuleExport("Comctl32", "DllGetVersion", reinterpret_cast<FARPROC>(&TestDllGetVersion)));
  auto get_version = reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(controls, "DllGetVersion"));
  ASSERT_NE(get_version, nullptr);
  DLLVERSIONINFO info{sizeof info, 0, 0, 0, 0};
  EXPECT_EQ(get_version(&info), S_OK);
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_FALSE(win32::RegisterSystemModuleExport("kernel32", "Sleep", nullptr));
  // The file of a system module is the library that implements it (here the test program).
  EXPECT_FALSE(ModulePath(controls).empty());

  EXPECT_TRUE(FreeLibrary(theme));
  EXPECT_TRUE(FreeLibrary(controls));
  EXPECT_TRUE(FreeLibrary(rich_edit));
}

TEST(SystemModulesTest, OtherNamesAndPathsAreStillSearchedInTheProgramFolderOnly) {
  // Two names are system libraries outside the built-in set. The other three end in a built-in
  // name but carry a folder, and a folder alone must stop the built-in match.
  for (const char16_t* name : {u"kernel32.dll", u"user32", u"sub\\UxTheme.dll", u"C:\\Windows\\System32\\Comctl32.dll",
                               u"/usr/lib/riched20.dll"}) {
    // Cleared on each pass, so that the error left by the previous name cannot satisfy the check
    // for this one.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadLibrary(name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  }
}

TEST(VersionInfoTest, TheProgramsRecordReadsBackThroughVerQueryValue) {
  const std::u16string program = ModulePath(nullptr);
  // Starts at a nonzero value so that the later check proves the call wrote 0 to it.
  DWORD handle = 99;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
  // The block also holds the strings and the translation, so it must be larger than the fixed part
  // alone.
  ASSERT_GT(size, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(handle, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

  // VerQueryValueW hands back pointers into the block, so the block must stay alive and unchanged
  // while value is in use.
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
  // The version tag the terminal builds: "torvi_%d.%d.%d.%d" of the file version.
  EXPECT_EQ(fixed->dwFileVersionMS >> 16, static_cast<DWORD>(TORVI_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileVersionMS & 0xFFFF, static_cast<DWORD>(TORVI_VERSION_MINOR));
  EXPECT_EQ(fixed->dwFileVersionLS >> 16, static_cast<DWORD>(TORVI_VERSION_PATCH));
  EXPECT_EQ(fixed->dwFileVersionLS & 0xFFFF, static_cast<DWORD>(TORVI_VERSION_TWEAK));
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 7u);
  EXPECT_EQ(fixed->dwFileType, VFT_APP);

  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\VarFileInfo\\Translation", &value, &length));
  EXPECT_EQ(length, 4u);
  // The language is in the low word and the code page in the high word, so 0x0409 and 0x04B0 read
  // as 0x04B00409. The StringFileInfo keys below write the same pair the other way round, as
  // 040904b0.
  EXPECT_EQ(*static_cast<const DWORD*>(value), 0x04B00409u);

  // The first two keys differ in the case of the hex digits, so the language key has to match
  // without regard to case.
  const struct {
    const char16_t* name;
    std::u16string expected;
  } texts[] = {
      {u"\\StringFileInfo\\040904b0\\FileVersion", TORVI_VERSION_TEXT},
      {u"\\StringFileInfo\\040904B0\\ProductVersion", u"2.0.0.7"},
      {u"\\StringFileInfo\\040904b0\\ProductName", u"Torvi \u7EC8\u7AEF"},
      {u"\\StringFileInfo\\040904b0\\CompanyName", u"Torvi"},
  };
  for (const auto& text : texts) {
    ASSERT_TRUE(VerQueryValueW(block.data(), text.name, &value, &length));
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(value)), text.expected);
    EXPECT_EQ(length, text.expected.size() + 1);
  }
  // One miss at each level: the string name, the language and the top branch. The length was 6
  // after "Torvi" was read, so the 0 shows that a miss resets it.
  for (const char16_t* missing :
       {u"\\StringFileInfo\\040904b0\\LegalCopyright", u"\\StringFileInfo\\080404b0\\ProductName", u"\\Other"}) {
    EXPECT_FALSE(VerQueryValueW(block.data(), missing, &value, &length));
    EXPECT_EQ(length, 0u);
  }
  // One byte less than the reported size must fail outright rather than give a cut-off record.
  EXPECT_FALSE(GetFileVersionInfoW(program.c_str(), 0, size - 1, block.data()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(VersionInfoTest, ALibrarysOwnRecordAndFilesWithout) {
  // Finds a library that is already loaded, by its name without folder or extension. ModulePath
  // then gives the file whose record is read.
  const HMODULE win32 = GetModuleHandle(u"win32");
  ASSERT_NE(win32, nullptr);
  const std::u16string library = ModulePath(win32);
  const DWORD size = GetFileVersionInfoSizeW(library.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(library.c_str(), 0, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &value, &length));
  EXPECT_EQ(static_cast<const VS_FIXEDFILEINFO*>(value)->dwFileType, VFT_DLL);

  // A library that declares no record, a file that is no module, a missing file.
  win32_test::TempFolder folder;
  win32_test::WriteText(folder.Native("notes.txt"), "not a module");
  const std::u16string program = ModulePath(nullptr);
  // rfind gives the last backslash, and the + 1 keeps it, so the library's name can be appended
  // directly to the program's folder.
  const std::u16string strings = program.substr(0, program.rfind(u'\\') + 1) + u"win32_test_strings.so";
  const struct {
    std::u16string file;
    DWORD error;
  } failures[] = {
      {strings, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {folder.Windows("notes.txt"), ERROR_RESOURCE_TYPE_NOT_FOUND},
      {folder.Windows("missing.dll"), ERROR_FILE_NOT_FOUND},
  };
  for (const auto& failure : failures) {
    // A size of 0 is the same for every failure, so the error code is what tells the cases apart,
    // and it must come from this call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetFileVersionInfoSizeW(failure.file.c_str(), nullptr), 0u);
    EXPECT_EQ(GetLastError(), failure.error);
  }
}

// Each call returns the state that was in force before it, so every expected result is the outcome
// of an earlier line and the order matters. The first check needs a state with nothing requested
// yet, and the last call puts that state back.
TEST(ExecutionStateTest, ContinuousStatesAreKeptAndOneOffsLeaveThem) {
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED), ES_CONTINUOUS);
  EXPECT_EQ(win32::ExecutionStateForTesting(), ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  // Without ES_CONTINUOUS the request counts once: it is recorded as the last request, while the
  // kept state stays as it was.
  EXPECT_EQ(SetThreadExecutionState(ES_DISPLAY_REQUIRED), ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  EXPECT_EQ(win32::LastExecutionStateRequestForTesting(), ES_DISPLAY_REQUIRED);
  EXPECT_EQ(win32::ExecutionStateForTesting(), ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  EXPECT_EQ(SetThreadExecutionState(ES_USER_PRESENT), 0u) << "not supported, as on Windows";
  // The old flags still come back here, which shows that the refused request above changed
  // nothing. ES_CONTINUOUS alone then clears them.
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  EXPECT_EQ(win32::ExecutionStateForTesting(), ES_CONTINUOUS);
}

TEST(GuidTest, NewGuidsAreRandomVersion4AndPrintAsWindowsDoes) {
  std::set<std::u16string> seen;
  for (int i = 0; i < 64; ++i) {
    GUID guid{};
    ASSERT_EQ(CoCreateGuid(&guid), S_OK);
    // The version is the top four bits of Data3, and the variant is the top two bits of Data4[0],
    // which must be binary 10. The masks leave the random bits out.
    EXPECT_EQ(guid.Data3 & 0xF000, 0x4000) << "version 4";
    EXPECT_EQ(guid.Data4[0] & 0xC0, 0x80) << "RFC 4122 variant";
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters, and the terminator makes 39. The
    // returned count includes the terminator.
    char16_t text[39];
    ASSERT_EQ(StringFromGUID2(guid, text, 39), 39);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 64u);
  EXPECT_EQ(CoCreateGuid(nullptr), E_POINTER);

  // A fixed value pins the layout: the first two bytes of Data4 form a group of their own (B31D)
  // and the other six follow the last hyphen.
  const GUID known{0x6B29FC40, 0xCA47, 0x1067, {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA}};
  char16_t text[39];
  ASSERT_EQ(StringFromGUID2(known, text, 39), 39);
  EXPECT_EQ(std::u16string(text), u"{6B29FC40-CA47-1067-B31D-00DD010662DA}");
  // 38 leaves no room for the terminator, so the result is 0.
  EXPECT_EQ(StringFromGUID2(known, text, 38), 0);
}

// CoInitializeEx and OleInitialize share one count: S_OK takes it to 1 and S_FALSE to 2. The
// refused change of mode adds nothing, so two closing calls bring it back to 0. Only then can the
// thread take the other mode.
TEST(ComTest, InitialisingIsCountedPerThread) {
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
  OleUninitialize();
  CoUninitialize();
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK) << "all uninitialised again";
  CoUninitialize();
}

}  // namespace
