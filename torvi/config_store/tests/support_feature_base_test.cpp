/*
 * Checks the fixed answers of CSupportFeatureBase and the common resource folder it writes into
 * the caller's buffer. That folder follows two settings shared by the tests: the language library
 * loaded through the CResMgr singleton and the config folder set for testing. The path tests
 * therefore release the library at their end, and the override is cleared too.
 */
#include "config_store/support_feature_base.h"

#include <string>

#include <gtest/gtest.h>

#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "win32/code_page.h"
#include "win32/module.h"

namespace {

// Keeps the trailing backslash: in C:\bin\t.exe the last one is at index 6, so the first 7
// characters, C:\bin\, remain.
std::u16string ProgramFolderText() {
  std::u16string path(4096, u'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.rfind(u'\\') + 1);
}

TEST(SupportFeatureBaseTest, StandardBuildAnswers) {
  CSupportFeatureBase feature;
  EXPECT_TRUE(feature.SupportAutoFillAccountID());
  EXPECT_EQ(feature.GetOrderHistoryRightID(), 24);
  EXPECT_EQ(feature.GetCashVoucherApprovalRightsID(), 32);
  EXPECT_EQ(feature.GetCashVoucherExportRightsID(), 40);
}

TEST(SupportFeatureBaseTest, CommonResourcePathSitsBesideTheProgramFolder) {
  CSupportFeatureBase feature;
  WCHAR path[MAX_PATH] = {};

  CResMgr::GetInstance()->SwitchLang(0);
  // The path is filled in although the result is false, so both are checked.
  EXPECT_FALSE(feature.GetCommonResPath(path));
  EXPECT_EQ(std::u16string(path), ProgramFolderText() + u"..\\\\CommonRes\\");

  ASSERT_TRUE(
      CResMgr::GetInstance()->LoadLangLib(CString(ProgramFolderText() + u"company_strings\\"), CString(), 1033));
  EXPECT_FALSE(feature.GetCommonResPath(path));
  EXPECT_EQ(std::u16string(path), ProgramFolderText() + u"..\\\\Res\\");
  CResMgr::GetInstance()->FreeLangDLL();
}

TEST(SupportFeatureBaseTest, WhileATestSetsTheConfigFolderTheCommonResourcePathSitsBesideIt) {
  CSupportFeatureBase feature;
  WCHAR path[MAX_PATH] = {};
  ASSERT_TRUE(
      CResMgr::GetInstance()->LoadLangLib(CString(ProgramFolderText() + u"company_strings\\"), CString(), 1033));
  // Slash direction and a trailing separator make no difference: each spelling loses its Config
  // part and comes out with backslashes.
  for (const char16_t* config :
       {u"/tmp/t1/install/Config", u"/tmp/t1/install/Config/", u"\\tmp\\t1\\install\\Config\\"}) {
    config_store::SetConfigFolderForTesting(CString(config));
    EXPECT_FALSE(feature.GetCommonResPath(path));
    EXPECT_EQ(std::u16string(path), u"\\tmp\\t1\\install\\\\Res\\") << win32::Utf16ToUtf8(config);
  }
  // An empty folder ends the override, which the next check relies on.
  config_store::SetConfigFolderForTesting(CString());
  EXPECT_FALSE(feature.GetCommonResPath(path));
  EXPECT_EQ(std::u16string(path), ProgramFolderText() + u"..\\\\Res\\") << "the program's own again";
  CResMgr::GetInstance()->FreeLangDLL();
}

}  // namespace
