// The library's exports and the quote tab view: the host services setter, the quote
// template made once, the tab view that CreateView makes with its "+" button, and PNGs of a
// quote board dock pane with two tabs, groups and the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "mfc/registered_messages.h"
#include "quote_board_windows_test_support.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_tab_view.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using Labels = std::vector<std::string>;

// Checks the exported set-up calls, then the tab view that CreateView makes, and finally writes
// PNGs of a filled dock pane. The master pointer and the quote template are shared by the whole
// process, so the first test sets the master back to null and later set-ups get the template
// already made. The view fixture creates a host window and the template before a view is opened.
// Its TearDown collects the visitors of the open tabs and then destroys the view through the safe
// close.
TEST(QuoteBoardExportsTest, TheMasterIsNullUntilSetAndTheQuoteTemplateIsMadeOnce) {
  SetMasterMarket(nullptr);
  EXPECT_EQ(nullptr, GetMaster());
  RecordingMaster master;
  // The setter returns the pointer it has just stored, not the previous one, which was null here.
  EXPECT_EQ(&master, SetMasterMarket(&master));
  EXPECT_EQ(&master, GetMaster());
  // `master` is a local object, so the shared pointer has to be cleared before the test ends and
  // the object dies.
  SetMasterMarket(nullptr);
  QuoteBoardModule::CMultiDocTemplateEx* first = InitQuoteBoardDocTemp();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, InitQuoteBoardDocTemp());
  EXPECT_EQ(first, GetQuoteBoardDocTemp());
  EXPECT_EQ(1, InitQuoteBoardDLL());
  EXPECT_EQ(0, CreateKChartEx(7));
}

class QuoteBoardTabViewTest : public QuoteBoardWindowsTest {
 protected:
  void SetUp() override {
    QuoteBoardWindowsTest::SetUp();
    ASSERT_TRUE(host_.CreateHost(CSize(1000, 400)));
    // CreateView needs the template. Calling this for every test is fine because later calls
    // return the first one.
    InitQuoteBoardDocTemp();
  }
  void TearDown() override {
    // Null when a test ended before it had a view; then there is nothing to close.
    if (tabs_ != nullptr) {
      std::vector<void*> visitors;
      // The visitors come from each tab's document, so they are gathered while the tabs still
      // exist, before DestroyWindow runs.
      for (int tab = 0; tab < tabs_->GetTabControl().GetTabsNum(); ++tab) {
        auto* view = dynamic_cast<CQuoteBoardView*>(tabs_->GetTabControl().GetTabWnd(tab));
        if (view) CollectQuoteTabVisitors(*view->GetQuoteDocument(), visitors);
      }
      CQuoteBoardTabView* tabs = tabs_;
      SafeCloseForTesting(visitors, [tabs] { tabs->DestroyWindow(); });
      // An MFC view deletes itself once its window is destroyed, so the pointer must not be used
      // again.
      tabs_ = nullptr;
    }
    QuoteBoardWindowsTest::TearDown();
  }
  CQuoteBoardTabView* Open() {
    // The cast gives null when there is no view or one of another type, and the tests assert on
    // the result before they use tabs_.
    tabs_ = dynamic_cast<CQuoteBoardTabView*>(::CreateView(&host_));
    if (tabs_) tabs_->MoveWindow(0, 0, 1000, 400);
    win32::PumpUntilIdleForTesting();
    return tabs_;
  }
  Labels TabLabels() {
    Labels labels;
    CAddTabCtrl& tabs = tabs_->GetTabControl();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.push_back(win32::Utf16ToUtf8(label.GetString()));
    }
    return labels;
  }
  void PressPlus() {
    CMFCButton& plus = tabs_->GetTabControl().GetAddButton();
    CRect rect;
    plus.GetClientRect(&rect);
    win32::ClickForTesting(plus.GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // The "+" button's left edge against the last tab's right edge, in the control.
  int GapAfterLastTab() {
    CAddTabCtrl& tabs = tabs_->GetTabControl();
    CRect last;
    // Needs at least one tab, since an empty control would ask for index -1.
    tabs.GetTabRect(tabs.GetTabsNum() - 1, last);
    CRect plus;
    tabs.GetAddButton().GetWindowRect(&plus);
    // GetWindowRect gives screen coordinates while the tab's rectangle is in the control's own, so
    // the button is converted before the two are compared. A last tab ending at 60 and a button
    // starting at 62 give 2; a negative result means they overlap.
    tabs.ScreenToClient(&plus);
    return plus.left - last.right;
  }

  CQuoteBoardTabView* tabs_ = nullptr;
};

TEST_F(QuoteBoardTabViewTest, CreateViewNeedsTheTemplateAndMakesOneNewTab) {
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ(Labels{"NEW 1"}, TabLabels());
  auto* view = dynamic_cast<CQuoteBoardView*>(tabs_->GetActiveView());
  ASSERT_NE(nullptr, view);
  ASSERT_NE(nullptr, view->GetGrid()) << "the tab's view had its initial update";
  EXPECT_NE(view->GetQuoteDocument(), tabs_->GetDocument()) << "each tab has a document of its own";
  EXPECT_GE(GapAfterLastTab(), 0);
  EXPECT_LE(GapAfterLastTab(), 4) << "the button sits just right of the tab";
}

TEST_F(QuoteBoardTabViewTest, PlusCountsOneToElevenThenOneAndStaysAfterTheLastTab) {
  ASSERT_NE(nullptr, Open());
  for (int press = 0; press < 12; ++press) PressPlus();
  const Labels labels = TabLabels();
  ASSERT_EQ(13u, labels.size());
  // labels[0] is the tab that CreateView made, so press n lands at index n. Its own "NEW 1"
  // doesn't use up a number: the first press gives "NEW 1" again, and so does the twelfth.
  for (int n = 1; n <= 11; ++n) EXPECT_EQ("NEW " + std::to_string(n), labels[n]);
  EXPECT_EQ("NEW 1", labels[12]) << "the twelfth press starts again";
  EXPECT_EQ(12, tabs_->GetTabControl().GetActiveTab()) << "the new tab is the active one";
  EXPECT_GE(GapAfterLastTab(), 0) << "more tabs than fit: the button still follows the last";
  CRect control;
  tabs_->GetTabControl().GetClientRect(&control);
  CRect plus;
  tabs_->GetTabControl().GetAddButton().GetWindowRect(&plus);
  tabs_->GetTabControl().ScreenToClient(&plus);
  // Together with the gap check this keeps the button between the last tab and the control's right
  // edge, even when the tabs don't all fit.
  EXPECT_LE(plus.right, control.right);
}

TEST_F(QuoteBoardTabViewTest, ATabChosenBeforeTheInitialUpdateIsActiveAfterIt) {
  // Built by hand instead of through CreateView, so that the test can act before WM_INITIALUPDATE
  // is sent. It is on the heap because the view deletes itself.
  auto* tabs = new CQuoteBoardTabView;
  CQuoteBoardDocument* document = ::GetDocument();
  CCreateContext context;
  context.m_pCurrentDoc = document;
  context.m_pNewViewClass = RUNTIME_CLASS(CQuoteBoardTabView);
  ASSERT_TRUE(tabs->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), &host_, AFX_IDW_PANE_FIRST,
                           &context));
  // Handed to the fixture at once, so TearDown closes the view even if a later check fails.
  tabs_ = tabs;
  CString second(u"Second");
  tabs->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&second), 0);
  EXPECT_EQ(1, tabs->GetTabControl().GetActiveTab());
  // Asks for tab 0 while tab 1 is active. The index stays 1 until the initial update below and is
  // 0 after it.
  tabs->SendMessage(AFX_WM_CHANGE_ACTIVE_TAB, 0, 0);
  EXPECT_EQ(1, tabs->GetTabControl().GetActiveTab()) << "not yet ready";
  tabs->SendMessage(WM_INITIALUPDATE);
  EXPECT_EQ(0, tabs->GetTabControl().GetActiveTab());
  EXPECT_EQ(tabs->GetTabControl().GetTabWnd(0), tabs->GetActiveView());
}

TEST_F(QuoteBoardTabViewTest, AViewOfAnotherClassIsRefused) {
  ASSERT_NE(nullptr, Open());
  CView* view = nullptr;
  // CWnd is not a view class, so the call throws. The out parameter stays null and no tab is left
  // behind.
  EXPECT_ANY_THROW(tabs_->AddView(RUNTIME_CLASS(CWnd), u"Bad", 0, nullptr, view));
  EXPECT_EQ(nullptr, view);
  EXPECT_EQ(Labels{"NEW 1"}, TabLabels());
}

// PNGs ---------------------------------------------------------------------------------------------

class QuoteBoardScreenshotTest : public QuoteBoardWindowsTest {};

TEST_F(QuoteBoardScreenshotTest, ADockPaneWithTwoTabsGroupsAndTheTree) {
  struct Language {
    int index;
    const char* name;
  };
  for (const Language language : {Language{0, "en"}, Language{2, "zh_CN"}}) {
    SCOPED_TRACE(language.name);
    UiLanguage ui(language.index);
    CQuoteBoardDockPane* pane = OpenPane();
    ASSERT_NE(pane, nullptr);
    CString second(u"Options");
    pane->GetMainFrame()->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&second), 0);
    pane->SetLang(language.index);
    CQuoteBoardFrame* frame = SplitFrame(*pane, 0);
    ASSERT_NE(frame, nullptr);
    // The tab filled below is brought to the front, because the PNG shows the active tab's
    // contents.
    pane->GetMainFrame()->FirstTabGroup()->SetActiveTab(0);
    AddToTab(*pane, 0, {"HSIF4", "HHIF4"});
    ListPane(*pane, 0)->SendMessage(WM_COMMAND, 50007, 0);
    AddToTab(*pane, 0, {"HSI", "MHIF4"});
    ListPane(*pane, 0)->SendMessage(WM_COMMAND, 50002, 0);
    // Lets pending layout and painting finish before the picture is taken.
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(1, TabView(*pane, 0)->IsTreeShown());
    // The language is part of the name, so the second pass writes dock_pane_zh_CN beside
    // dock_pane_en instead of over it.
    WritePng(pane->GetSafeHwnd(), std::string("dock_pane_") + language.name);
    ClosePane(pane);
  }
}

}  // namespace
}  // namespace quote_test
