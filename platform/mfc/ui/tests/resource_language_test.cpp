// Resource strings and templates follow the language library that is the resource
// handle, and fall back along the chain to the program's own.
#include <gmock/gmock.h>

#include "mfc_test_support.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

class ResourceLanguageTest : public MfcTest {
 protected:
  void SetUp() override {
    english_ = LoadLibraryW(u"mfc_ui_test_en");
    chinese_ = LoadLibraryW(u"mfc_ui_test_zh.dll");
    ASSERT_NE(english_, nullptr);
    ASSERT_NE(chinese_, nullptr);
  }
  void TearDown() override {
    MfcTest::TearDown();
    FreeLibrary(english_);
    FreeLibrary(chinese_);
  }
  static CString Loaded(UINT id) {
    CString text(u"unchanged");
    text.LoadString(id);
    return text;
  }
  HMODULE english_ = nullptr;
  HMODULE chinese_ = nullptr;
};

TEST_F(ResourceLanguageTest, StringsSwitchWithTheLanguageLibrary) {
  EXPECT_EQ(Loaded(kGreetingString), CString(u"Program greeting"));
  AfxSetResourceHandle(chinese_);
  EXPECT_EQ(Loaded(kGreetingString), CString(u"\u6570\u91CF"));
  AfxSetResourceHandle(english_);
  EXPECT_EQ(Loaded(kGreetingString), CString(u"Quantity"));
  // A text the library lacks comes from the program; one found nowhere is left alone.
  EXPECT_EQ(Loaded(kProgramOnlyString), CString(u"Only in the program"));
  EXPECT_EQ(Loaded(9999), CString(u"unchanged"));
}

TEST_F(ResourceLanguageTest, DialogTemplatesSwitchWithTheLanguageLibrary) {
  struct Case {
    HMODULE* module;
    const char16_t* caption;
    const char16_t* confirm;
  };
  for (const Case& c : {Case{&english_, u"Quantity", u"Confirm"}, Case{&chinese_, u"\u6570\u91CF", u"\u786E\u8BA4"}}) {
    AfxSetResourceHandle(*c.module);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kSampleDialog));
    CString caption;
    CString confirm;
    dialog.GetWindowText(caption);
    dialog.GetDlgItemText(IDOK, confirm);
    EXPECT_EQ(caption, CString(c.caption));
    EXPECT_EQ(confirm, CString(c.confirm));
  }
}

}  // namespace
}  // namespace mfc_test
