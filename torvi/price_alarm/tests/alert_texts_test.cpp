// The alert enumerations' texts in English and simplified Chinese.
#include <gtest/gtest.h>

#include "config_store/res_mgr.h"
#include "price_alarm/price_alert_core.h"

namespace {

class AlertTextsTest : public testing::Test {
 protected:
  // The language library is a singleton, so it goes back to language 0 for the tests that run
  // next, even after a failed check.
  ~AlertTextsTest() override { CResMgr::GetInstance()->SwitchLang(0); }
};

TEST_F(AlertTextsTest, StatusSideAndActionTextsFollowTheLanguage) {
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_TRUE(CPriceAlertCore::GetStatusStr(0) == CString(u"Stopped"));
  EXPECT_TRUE(CPriceAlertCore::GetStatusStr(1) == CString(u"Running"));
  EXPECT_TRUE(CPriceAlertCore::GetStatusStr(4) == CString(u"Deleted"));
  EXPECT_TRUE(CPriceAlertCore::GetSideStr(2) == CString(u"Ask"));
  EXPECT_TRUE(CPriceAlertCore::GetActionStr(0) == CString(u"Pop-up,Sound"));
  EXPECT_TRUE(CPriceAlertCore::GetActionStr(2) == CString(u"Sound"));
  // Statuses run up to 4, so -1 and 5 lie just outside on either side. Unknown values give an
  // empty text instead of an error.
  for (int other : {-1, 5, 7}) {
    EXPECT_TRUE(CPriceAlertCore::GetStatusStr(other).IsEmpty()) << other;
    EXPECT_TRUE(CPriceAlertCore::GetSideStr(other).IsEmpty()) << other;
    EXPECT_TRUE(CPriceAlertCore::GetActionStr(other).IsEmpty()) << other;
  }
  // The same static calls now answer in Chinese, so the texts have to be looked up at each call
  // and not kept from the first language.
  CResMgr::GetInstance()->SwitchLang(2);
  EXPECT_TRUE(CPriceAlertCore::GetStatusStr(2) == CString(u"已完成"));
  EXPECT_TRUE(CPriceAlertCore::GetSideStr(1) == CString(u"买价"));
  EXPECT_TRUE(CPriceAlertCore::GetActionStr(0) == CString(u"弹窗,声音"));
}

}  // namespace
