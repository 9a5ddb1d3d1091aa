// The page registry of the account tab view: a part's registration is found by its kind,
// a later one of the same kind replaces it, and a test's scope leaves the program's
// registrations as they were.
#include <gtest/gtest.h>

#include "account/account_tab_pages.h"
#include "mfc/view.h"

namespace {

class FirstPage : public CView {
  DECLARE_DYNCREATE(FirstPage)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(FirstPage, CView)

class SecondPage : public CView {
  DECLARE_DYNCREATE(SecondPage)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(SecondPage, CView)

TEST(AccountTabPagesTest, RegistrationsAreFoundByKindAndTheLastOneHolds) {
  CRuntimeClass* before = GetAccountTabPageClass(kCashVoucherTabPage);
  {
    ScopedAccountTabPagesForTesting scope({{kPositionTabPage, RUNTIME_CLASS(FirstPage)}});
    EXPECT_EQ(RUNTIME_CLASS(FirstPage), GetAccountTabPageClass(kPositionTabPage));
    EXPECT_EQ(nullptr, GetAccountTabPageClass(kCashVoucherTabPage));
    const AccountTabPageRegistration first(kCashVoucherTabPage, RUNTIME_CLASS(FirstPage));
    const AccountTabPageRegistration second(kCashVoucherTabPage, RUNTIME_CLASS(SecondPage));
    EXPECT_EQ(RUNTIME_CLASS(SecondPage), GetAccountTabPageClass(kCashVoucherTabPage));
  }
  EXPECT_EQ(before, GetAccountTabPageClass(kCashVoucherTabPage));
}

TEST(AccountTabPagesTest, PagesKeepTheirTabIdsKindsAndLabelsAndKindSixHasOnlyALabel) {
  const struct {
    int tab_id;
    int kind;
    UINT label;
  } kExpected[] = {{1, 0, 1417}, {2, 1, 1418}, {3, 2, 1419}, {4, 3, 1420}, {5, 4, 1421}, {6, 5, 1422}, {7, 7, 1650}};
  const auto pages = AccountTabPageTable();
  ASSERT_EQ(std::size(kExpected), pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(kExpected[i].tab_id, pages[i].tab_id) << i;
    EXPECT_EQ(kExpected[i].kind, pages[i].kind) << i;
    EXPECT_EQ(kExpected[i].label, pages[i].label) << i;
  }
  EXPECT_EQ(1648u, AccountTabPageLabel(kOtherTabPage));
  EXPECT_EQ(1417u, AccountTabPageLabel(42));
}

}  // namespace
