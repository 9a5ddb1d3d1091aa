/*
 * Checks which text CResMgr hands out for an id: the loaded language library is asked first, then
 * the program's own English table, and if neither has the text the buffer stays as it was. The
 * tests load libraries by language number or by folder and locale, and tell a failed load from a
 * refused one by what is still loaded afterwards.
 */
#include "config_store/res_mgr.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cfg_temp_folder.h"
#include "program_strings.h"
#include "win32/code_page.h"
#include "win32/module.h"
#include "win32/path_map.h"

namespace {

constexpr UINT kBuyText = 13263;
constexpr UINT kNoSuchText = 65000;

// The buffer is filled first, so a result of "untouched" means that no table had the text.
std::u16string Load(CResMgr& res, UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = u"untouched";
  res.LoadResString(id, buffer);
  return buffer;
}

CString ProgramFolder() { return CString(win32::Utf8ToUtf16(win32::GetProgramFolder() + "/")); }

TEST(ResMgrTest, SwitchLangLoadsTheLibraryOfEachLanguageNumber) {
  struct Case {
    int language;
    std::u16string buy;
  };
  // Numbers without a language of their own, such as 7 and -1, load English.
  const Case cases[] = {{0, u"Buy"}, {1, u"買入"}, {2, u"买入"}, {7, u"Buy"}, {-1, u"Buy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    CResMgr res;
    EXPECT_TRUE(res.SwitchLang(c.language));
    EXPECT_NE(res.GetInstanceHandle(), nullptr);
    EXPECT_EQ(Load(res, kBuyText), c.buy);
  }
}

TEST(ResMgrTest, TextsMissingFromTheLibraryComeFromTheProgramsEnglishTable) {
  CResMgr res;
  res.SwitchLang(2);
  WCHAR buffer[CResMgr::kResStringBufferChars] = u"untouched";
  // The result counts characters without the terminator: "Only in the program" has 19.
  EXPECT_EQ(res.LoadResString(kProgramOnlyTextId, buffer), 19);
  EXPECT_EQ(std::u16string(buffer), u"Only in the program");

  WCHAR missing[CResMgr::kResStringBufferChars] = u"untouched";
  EXPECT_EQ(res.LoadResString(kNoSuchText, missing), 0);
  EXPECT_EQ(std::u16string(missing), u"untouched");

  CResMgr without_library;
  EXPECT_EQ(Load(without_library, kBuyText), u"Buy");
  EXPECT_EQ(Load(without_library, kNoSuchText), u"untouched");
}

TEST(ResMgrTest, AnAbsentLibraryLeavesNoneLoadedAndEnglishTexts) {
  CfgTempFolder empty_folder;
  CResMgr res;
  res.SwitchLang(1);
  // The locale is a known one, so the library from SwitchLang is given up before the load fails.
  // An unknown locale, as in the next test, is refused earlier and changes nothing.
  EXPECT_FALSE(res.LoadLangLib(empty_folder.Folder(), CString(), 1028));
  EXPECT_EQ(res.GetInstanceHandle(), nullptr);
  EXPECT_EQ(Load(res, kBuyText), u"Buy");
}

TEST(ResMgrTest, AnUnknownLocaleIsRefusedAndKeepsTheCurrentLibrary) {
  CResMgr res;
  res.SwitchLang(1);
  const HINSTANCE traditional = res.GetInstanceHandle();
  EXPECT_FALSE(res.LoadLangLib(ProgramFolder(), CString(), 1041));
  EXPECT_EQ(res.GetInstanceHandle(), traditional);
  EXPECT_EQ(Load(res, kBuyText), u"買入");
}

TEST(ResMgrTest, TextsOfAGivenLanguageFallBackToTheProgramsEnglish) {
  CResMgr res;
  res.SwitchLang(1);
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  ASSERT_GT(res.LoadResString(kBuyText, 1028, buffer), 0);
  EXPECT_EQ(std::u16string(buffer), u"買入");
  // Only the traditional library is loaded, so a request for 2052 gets English, not simplified
  // Chinese.
  ASSERT_GT(res.LoadResString(kBuyText, 2052, buffer), 0);
  EXPECT_EQ(std::u16string(buffer), u"Buy");
}

TEST(ResMgrTest, ACopyKeepsItsLibraryWhenTheOriginalGoes) {
  auto original = std::make_unique<CResMgr>();
  original->SwitchLang(2);
  CResMgr copy(*original);
  CResMgr assigned;
  assigned = *original;
  original.reset();
  EXPECT_EQ(Load(copy, kBuyText), u"买入");
  EXPECT_EQ(Load(assigned, kBuyText), u"买入");
}

TEST(ResMgrTest, CompanyTextsComeFromTheLanguageLibrary) {
  CResMgr shipped;
  shipped.SwitchLang(0);
  EXPECT_EQ(shipped.GetCompanyType(), 0);
  WCHAR folder[100] = u"untouched";
  // The folder name is written although the call returns false, so the result alone does not say
  // whether the buffer was filled.
  EXPECT_FALSE(shipped.GetCompanyResPath(folder));
  EXPECT_EQ(std::u16string(folder), u"CommonRes") << "the installation's pictures beside the program folder";

  CResMgr company;
  ASSERT_TRUE(company.LoadLangLib(ProgramFolder() + u"company_strings\\", CString(), 1033));
  EXPECT_EQ(company.GetCompanyType(), 3);
  EXPECT_FALSE(company.GetCompanyResPath(folder));
  EXPECT_EQ(std::u16string(folder), u"Res");
  EXPECT_EQ(Load(company, kBuyText), u"Buy") << "the program's table still serves the rest";
}

TEST(ResMgrTest, VersionTexts) {
  CResMgr res;
  EXPECT_EQ(res.GetClientAPPVersionNo(), "1.21.10.28162");
  EXPECT_EQ(res.GetAEAppVersionNo(), "1.21.10.28162");
  EXPECT_EQ(res.GetBuildNumber(), "1");
  EXPECT_EQ(AfxGetResMgr(), CResMgr::GetInstance());
}

}  // namespace
