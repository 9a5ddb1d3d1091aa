// The today-order tab with its four real lists, as a person sees it with trigger, market-
// making, working and filled orders of the day: a picture in English and one in simplified
// Chinese, each list showing its rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "account/filled/list_panel_down_view.h"
#include "account/market_maker/market_maker_list_view.h"
#include "account/today_orders/today_order_view.h"
#include "account/trigger/trigger_list_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "document_fixture.h"
#include "mfc/win_app.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

class TodayOrderTabPngTest : public DocumentTest {
 protected:
  TodayOrderTabPngTest() {
    // The registry file in the temporary folder is set before the application key and the tab, so
    // no layout kept by another run can change the pictures.
    win32::SetRegistryFileForTesting(folder_.path() + "/registry");
    app_.m_pszAppName = u"TodayOrderPngTests";
    app_.SetRegistryKey(u"AccountTests");
    for (CView* stand_in :
         std::vector<CView*>{host_.today, host_.trigger, host_.working, host_.filled, host_.market_maker}) {
      stand_in->DestroyWindow();
    }
    host_.today = nullptr;
    host_.trigger = host_.working = host_.filled = host_.market_maker = nullptr;
    UseLanguage(0);
    tab_ = host_.Add(new CTodayOrderView);
    host_.frame().MoveWindow(0, 0, 1100, 720);
    host_.frame().ShowWindow(SW_SHOW);
    tab_->MoveWindow(0, 0, 1080, 680);
    tab_->ShowWindow(SW_SHOW);
    // The sizes settle before the first update, as the tab lays out its rows within them.
    DocumentHost::Pump();
    tab_->OnInitialUpdate();
    DocumentHost::Pump();
  }
  // The tab goes while the document's pushes can still be withdrawn.
  ~TodayOrderTabPngTest() override {
    if (tab_ != nullptr) tab_->DestroyWindow();
    DocumentHost::Pump();
    // The language outlives the fixture, so it goes back to English for the tests that follow.
    UseLanguage(0);
  }

  // Declared before the application, the folder is destroyed after it.
  testsupport::TempFolderForTesting folder_;
  CWinApp app_;
  CTodayOrderView* tab_ = nullptr;
};

TEST_F(TodayOrderTabPngTest, AllFourListsInEnglishAndSimplifiedChinese) {
  Record stop = Trigger(OrderRecord("T1", 20));
  stop.TriggerType = 8;
  Record quote = MarketMaking(OrderRecord("M1", 4), 0);
  quote.StrategyID = 0;
  Record sell = OrderRecord("S1", 3);
  sell.BuySell = 2;
  Record filled = OrderRecord("F1", 8);
  // With nothing left and 10 filled, the order counts as done and is loaded as a filled one.
  filled.LeavesQty = 0;
  filled.FillQty = 10;
  filled.FillCount = 2;
  // The quote is loaded among the working orders, but the document files it under market making.
  // So the unfilled list below has two rows, Q1 and S1, and the quotes list has one.
  LoadLists({OrderRecord("Q1", 4), sell, quote}, {filled}, {stop});
  DocumentHost::Pump();
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    tab_->SetLang(language);
    // The lists are told the language one by one, besides the tab. The cast skips a list that is
    // no CBaseView.
    for (TodayOrderRow row :
         {TodayOrderRow::kTrigger, TodayOrderRow::kMarketMaker, TodayOrderRow::kUnfilled, TodayOrderRow::kFilled}) {
      if (auto* view = dynamic_cast<CBaseView*>(tab_->GetList(row))) view->SetLang(language);
    }
    DocumentHost::Pump();
    const std::string path =
        testing::TempDir() + (language == 0 ? "today_order_tab_en_US.png" : "today_order_tab_zh_CN.png");
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(tab_->GetSafeHwnd(), path));
    std::printf("Today-order tab: %s\n", path.c_str());
    // The picture in the file is for a person; this second rendering gives the pixels that the ink
    // check counts.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(tab_->GetSafeHwnd());
    CRect tab;
    tab_->GetWindowRect(&tab);
    // Each list shows its rows, so each has ink of its own.
    auto* trigger = dynamic_cast<CTriggerListView*>(tab_->GetList(TodayOrderRow::kTrigger));
    auto* quotes = dynamic_cast<CMarketMakerListView*>(tab_->GetList(TodayOrderRow::kMarketMaker));
    auto* working = dynamic_cast<CListPanelUpView*>(tab_->GetList(TodayOrderRow::kUnfilled));
    auto* fills = dynamic_cast<CListPanelDownView*>(tab_->GetList(TodayOrderRow::kFilled));
    ASSERT_TRUE(trigger && quotes && working && fills);
    EXPECT_EQ(1, trigger->GetGrid().GetItemCount());
    EXPECT_EQ(1, quotes->GetGrid().GetItemCount());
    EXPECT_EQ(2, working->GetGrid().GetItemCount());
    EXPECT_EQ(1, fills->GetGrid().GetItemCount());
    for (CWnd* list : std::vector<CWnd*>{trigger, quotes, working, fills}) {
      CRect rect;
      list->GetWindowRect(&rect);
      // Window rectangles are in screen coordinates, while the image starts at the tab's corner. A
      // list at screen x 130 in a tab at 100 is therefore looked for at 30.
      rect.OffsetRect(-tab.left, -tab.top);
      EXPECT_GT(rect.Height(), 0) << "the row is shown";
      // Row counts come from the grids and would pass even with nothing painted; the ink shows
      // that something was drawn.
      EXPECT_GT(testsupport::InkInForTesting(image, rect), 0);
    }
  }
}

}  // namespace
}  // namespace account_testing
