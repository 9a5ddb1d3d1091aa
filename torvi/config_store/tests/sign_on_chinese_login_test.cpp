// A Chinese login name typed into the sign-on's narrow field survives the sign-on record:
// the narrow text is in the ANSI code page (GBK), whatever language the user's formats are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cfg_temp_folder.h"
#include "config_store/cfg_manager.h"
#include "config_store/config_folder_for_testing.h"
#include "crypt/text_cipher.h"
#include "mfc/c_string.h"

namespace {

using ::testing::ElementsAre;

// What the sign-on dialog hands over: the text of its narrow field, CStringA of the wide one.
std::string TypedNarrow(const char16_t* typed) { return std::string(CStringA(CString(typed)).GetString()); }

template <size_t N>
void PutLoginField(WCHAR (&field)[N], std::u16string_view text) {
  std::fill(field, field + N, u'\0');
  std::copy(text.begin(), text.end(), field);
}

class SignOnChineseLoginTest : public ::testing::TestWithParam<const char*> {
 protected:
  SignOnChineseLoginTest() {
    SetTextCipherKeyForTesting(std::string(32, 'k'));
    config_store::SetConfigFolderForTesting(folder_.Folder());
  }
  ~SignOnChineseLoginTest() override {
    config_store::SetConfigFolderForTesting(CString());
    SetTextCipherKeyForTesting(std::nullopt);
  }

  CfgTempFolder folder_;
};

TEST_P(SignOnChineseLoginTest, AChineseLoginNameRoundTripsAndRenamesByItsNarrowForm) {
  ScopedEnvironmentVariable locale("TORVI_USER_LCID", GetParam());
  const std::string old_login = TypedNarrow(u"张三");
  const std::string new_login = TypedNarrow(u"张伟");
  ASSERT_EQ(new_login, "\xD5\xC5\xCE\xB0") << "the narrow field holds GBK";

  sLoginInfo info;
  info.UserE = {CString(u"alice"), CString(u"张三")};
  info.Saveuser = 1;
  PutLoginField(info.LastuserE, u"张三");
  CCfgManager writer;
  writer.SetLoginInfo(info);
  // The user signed on as 张三 and changed the name to 张伟.
  writer.SaveLoginInfo(old_login, new_login);

  CCfgManager reader;
  reader.LoadLoginInfo();
  const sLoginInfo read = reader.GetLoginInfo();
  EXPECT_THAT(read.UserE, ElementsAre(CString(u"alice"), CString(u"张伟")));
  EXPECT_EQ(std::u16string(read.LastuserE), u"张伟");
  EXPECT_EQ(TypedNarrow(read.LastuserE), new_login);
}

// English (1033) and traditional Chinese (1028, whose own code page is Big5) user formats
// as well as simplified Chinese ones.
INSTANTIATE_TEST_SUITE_P(UserLocales, SignOnChineseLoginTest, ::testing::Values("1033", "1028", "2052"));

}  // namespace
