// The STOCK HOLDING tab in a test frame over the document of A1: the page with its inner
// frame and splitter (the holdings over the client's instrument vouchers), the holding list's
// one-time set-up, its headings from string 1003, the hidden filler column, the request and
// the push subscription of the account, the rows the model and its pushes give, and the
// page's width floor and row nudges.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/instrument_voucher/client_instrument_voucher_view.h"
#include "account/positions/stock_holding_model.h"
#include "account/positions/stock_holding_view.h"
#include "base/virtual_time_for_testing.h"
#include "cash_voucher_fixture.h"
#include "document_fixture.h"
#include "module/account_strings.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using testsupport::PutText;

// Describes one holding to build. The remaining quantity is not given, because Holdings() works it
// out as hold minus cover, so cover should not exceed hold.
struct HeldShares {
  const char* symbol_class;
  int hold;
  int cover;
};

// Builds the model's rows directly, without a reply or a push. Quantities are formatted with a
// plain %d, so 2000 stays "2000" here, while the same number arriving by push is expected as
// "2,000". For {"TCH", 2000, 500} the remainder becomes 2000 - 500 = "1500". An empty entries list
// gives an empty, non-null list.
boost::shared_ptr<CStockHoldingModel::Holdings> Holdings(const std::vector<HeldShares>& entries) {
  auto holdings = boost::make_shared<CStockHoldingModel::Holdings>();
  for (const HeldShares& shares : entries) {
    auto holding = boost::make_shared<StockHolding>();
    holding->StockCode = CString(shares.symbol_class);
    holding->TotalQty.Format(u"%d", shares.hold);
    holding->CoveredQty.Format(u"%d", shares.cover);
    holding->RemainedQty.Format(u"%d", shares.hold - shares.cover);
    holdings->push_back(holding);
  }
  return holdings;
}

// Puts the page in a visible test frame with a main window and a running GRID thread behind it.
// List content is settled by that thread, so a test has to call SettleCashVoucherGrid() after a
// change and before it reads rows.
class StockHoldingViewTest : public DocumentTest {
 protected:
  StockHoldingViewTest() {
    UseLanguage(0);
    main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
    WidgetModule::SetMainHWND(main_->GetSafeHwnd());
    // The task manager is reached through a static accessor and outlives a single test, so tasks
    // left in it are dropped before the new thread can pick them up.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    EXPECT_TRUE(grid_thread_->Start());
    host_.frame().MoveWindow(0, 0, 900, 400);
    host_.frame().ShowWindow(SW_SHOW);
    page_ = host_.Add(new StockHodingFrameView);
    page_->ShowWindow(SW_SHOW);
    // SendMessageToDescendants reaches the child windows but not the page itself, which is why the
    // page's own OnInitialUpdate follows as a direct call.
    page_->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    page_->OnInitialUpdate();
    page_->MoveWindow(0, 0, 880, 360);
    DocumentHost::Pump();
  }
  // The order matters. Outstanding work is flushed and settled while the page still exists, and
  // only then is the window destroyed. The task queue is emptied before the GRID thread goes, and
  // the global main window handle is cleared before its window is freed, so it never refers to a
  // dead window. The language is put back because a test may leave another one set.
  ~StockHoldingViewTest() override {
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    page_->DestroyWindow();
    DocumentHost::Pump();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    main_.reset();
    UseLanguage(0);
  }

  CStockHoldingView& view() { return *page_->GetHoldingView(); }
  CMultipurposeGridListCtrl& list() { return view().GetListForTesting(); }
  CStockHoldingModel& model() { return *document().GetStockHoldingModel(); }
  // Starts at column 1, so column 0 is left out: a list of ten columns yields nine headings, the
  // last of them empty.
  std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (int column = 1; column < list().GetColumnCount(); ++column)
      headings.push_back(Utf8Of(list().GetColumnHeading(column)));
    return headings;
  }
  // Asks the control itself for the width, so the answer is what is really laid out. Zero means
  // the column takes no room.
  int FillerWidth() {
    return static_cast<int>(list().SendMessage(LVM_GETCOLUMNWIDTH, CStockHoldingView::kFillerColumn, 0));
  }
  // Joins columns 1, 5, 6 and 7 of each row, which by the expected headings are the stock code and
  // the total, covered and remained quantities. A row then reads like "TCH|2000|500|1500".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < list().GetItemCount(); ++row) {
      rows.push_back(Utf8Of(list().GetItemText(row, 1)) + "|" + Utf8Of(list().GetItemText(row, 5)) + "|" +
                     Utf8Of(list().GetItemText(row, 6)) + "|" + Utf8Of(list().GetItemText(row, 7)));
    }
    return rows;
  }
  // Returns the inner frame in the page's client coordinates. The result depends on the size the
  // page had before as well as on the new one, so the order of calls within a test is significant.
  CRect FrameAfterResize(int width, int height) {
    page_->MoveWindow(0, 0, width, height);
    DocumentHost::Pump();
    CRect frame;
    page_->GetInnerFrame()->GetWindowRect(&frame);
    page_->ScreenToClient(&frame);
    return frame;
  }
  // The splitter hands back the current and the minimum height through references; the minimum is
  // needed for the call but not used.
  int RowHeight(int row) {
    int current = 0;
    int minimum = 0;
    page_->GetInnerFrame()->GetSplitter().GetRowInfo(row, current, minimum);
    return current;
  }

  // Initialised before the constructor body runs, so the windows and the GRID thread created there
  // start under virtual time.
  base::VirtualTimeForTesting clock_{base::Time::Now()};
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  StockHodingFrameView* page_ = nullptr;
};

TEST_F(StockHoldingViewTest, ThePageHoldsTheHoldingsOverTheVouchersAndSetsTheListUpOnce) {
  ASSERT_NE(page_->GetInnerFrame(), nullptr);
  CTorviSplitter& splitter = page_->GetInnerFrame()->GetSplitter();
  EXPECT_FALSE(splitter.m_bVertical);
  ASSERT_NE(page_->GetHoldingView(), nullptr);
  // The pane is addressed by row, then column, so (1, 0) is the lower one.
  EXPECT_NE(dynamic_cast<ClientInstrumentVoucherView*>(splitter.GetPane(1, 0)), nullptr);
  EXPECT_EQ(view().GetDocument(), &document());
  EXPECT_EQ((std::vector<std::string>{"Stock Code", "Stock Name", "Ledger Qty", "OnHand Qty", "Total Qty",
                                      "Covered Qty", "Remained Qty", "Borrow Qty", ""}),
            Headings());
  EXPECT_TRUE(static_cast<bool>(model().m_fnUpdated));
  // A second first update builds nothing again.
  view().OnInitialUpdate();
  // Nine headings plus column 0. Inserting the columns again on the second call would raise this
  // count.
  EXPECT_EQ(10, list().GetColumnCount());
  EXPECT_EQ(0, FillerWidth());
  // The list fills its view once the view's layout message ran.
  CRect client;
  view().GetClientRect(&client);
  CRect placed;
  list().GetWindowRect(&placed);
  // Sizes are compared rather than rectangles, because the client rectangle starts at zero while
  // the list's rectangle is in screen coordinates.
  EXPECT_EQ(client.Width(), placed.Width());
  EXPECT_EQ(client.Height(), placed.Height());
}

// Covers a heading text with fewer tokens than columns. With "Code|Name", columns 1 and 2 take the
// two tokens, column 3 turns blank, and column 4 onwards keep the names they had.
TEST_F(StockHoldingViewTest, String1003NamesTheColumnsItHasTokensFor) {
  const struct Case {
    const char16_t* text;
    std::vector<std::string> headings;
  } cases[] = {
      {u"",
       {"Stock Code", "Stock Name", "Ledger Qty", "OnHand Qty", "Total Qty", "Covered Qty", "Remained Qty",
        "Borrow Qty", ""}},
      {u"Code|Name", {"Code", "Name", "", "OnHand Qty", "Total Qty", "Covered Qty", "Remained Qty", "Borrow Qty", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8Of(CString(c.text)));
    // The replaced text lasts for this iteration, and it must be in place before SetLang, which
    // makes the list take its headings from it.
    account::ScopedAccountStringForTesting headings(CStockHoldingView::kHeadingsText, CString(c.text));
    view().SetLang(0);
    EXPECT_EQ(c.headings, Headings());
  }
}

TEST_F(StockHoldingViewTest, TheFillerColumnStaysHiddenWhateverRefitsTheList) {
  model().UpdateStockHoldingList(Holdings({{"TCH", 2000, 500}}));
  SettleCashVoucherGrid();
  const struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"font", [&] { view().SetFont(14); }},
      {"language", [&] { view().SetLang(2); }},
      {"clear", [&] { view().ClearData(); }},
      {"model update",
       [&] {
         model().UpdateStockHoldingList(Holdings({{"XYZ", 300, 0}}));
       }},
  };
  // The order of the cases counts: the clear runs before the model update, so the single row
  // expected at the end can only be XYZ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Widens the column first. Without this it would already be at zero from the case before, and
    // the check would pass even if the change did nothing.
    list().SendMessage(LVM_SETCOLUMNWIDTH, CStockHoldingView::kFillerColumn, 80);
    c.change();
    SettleCashVoucherGrid();
    EXPECT_EQ(0, FillerWidth());
  }
  EXPECT_EQ(1, list().GetItemCount()) << "the update after the clear";
}

TEST_F(StockHoldingViewTest, TheAccountsHoldingsAreAskedForAndItsPushesReplaceTheRows) {
  view().InitRegAndReq();
  EXPECT_EQ(1, Sent({"<CLIENT_STOCKHOLDING_QUERYVALUE", "AccountID=\"A1\""}));
  EXPECT_EQ(std::vector<std::string>{"RegClientStockHoldingPush A1"}, Registrations("RegClientStockHoldingPush"));
  model().UpdateStockHoldingList(Holdings({{"TCH", 2000, 500}, {"XYZ", 300, 0}}));
  SettleCashVoucherGrid();
  EXPECT_EQ((std::vector<std::string>{"TCH|2000|500|1500", "XYZ|300|0|300"}), Rows());

  auto push = boost::make_shared<client_stockholding_push_rsp>();
  push->SummaryCount = 1;
  // The array carries no length of its own, so SummaryCount has to agree with the number of
  // elements allocated.
  push->Summaries = new client_stockholding_push_rsp::_ItemDataStream[1];
  PutText(push->Summaries[0].SymbolClass, "TCH");
  push->Summaries[0].HoldShare = 2000;
  push->Summaries[0].CoverShare = 1200;
  EXPECT_EQ(1, delegate_->broadcasts.Deliver("RegClientStockHoldingPush", "A1", push));
  DocumentHost::Pump();
  SettleCashVoucherGrid();
  // XYZ is gone because the push held one summary and replaces the whole list instead of merging
  // into it. The remainder is derived from the pushed pair: 2000 - 1200 = 800.
  EXPECT_EQ((std::vector<std::string>{"TCH|2,000|1,200|800"}), Rows());

  view().UnRegAndReq();
  EXPECT_EQ(std::vector<std::string>{"UnRegClientStockHoldingPush A1"}, Registrations("UnRegClientStockHoldingPush"));
}

TEST_F(StockHoldingViewTest, WithoutAnAccountNothingIsAskedRegisteredOrWithdrawn) {
  document().SetCurAccountID("");
  view().InitRegAndReq();
  // Called although nothing was registered, so withdrawing has to be harmless in that state too.
  view().UnRegAndReq();
  EXPECT_EQ(0, Sent({"<CLIENT_STOCKHOLDING_QUERYVALUE"}));
  EXPECT_TRUE(Registrations("RegClientStockHoldingPush").empty());
  EXPECT_TRUE(Registrations("UnRegClientStockHoldingPush").empty());
}

// The height changes only on the resize that crosses the minimum width. With a bar of 17, the
// heights run 283 on going narrow, 317 on going wide again, and 300 on the next resize, which
// crosses nothing.
TEST_F(StockHoldingViewTest, ThePageKeepsItsFrame250WideAndNudgesTheRowsEachResize) {
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  // The result is dropped: this call puts the page above the minimum width, so that the next one
  // is a real crossing.
  FrameAfterResize(600, 300);
  const CRect narrow = FrameAfterResize(200, 300);
  EXPECT_EQ(StockHodingFrameView::kMinFrameWidth, narrow.Width());
  EXPECT_EQ(300 - bar, narrow.Height()) << "crossing below the line gives up a scroll bar's height";
  const CRect wide = FrameAfterResize(700, 300);
  EXPECT_EQ(700, wide.Width());
  EXPECT_EQ(300 + bar, wide.Height()) << "and crossing back takes it";
  EXPECT_EQ(300, FrameAfterResize(800, 300).Height());

  // Each nudge moves row 0 by a pixel, up then down.
  const int before = RowHeight(0);
  // Read before the message, because each nudge flips the direction. From a height of 200 with the
  // direction up, the row goes to 201 and back to 200, and after two nudges both height and
  // direction are as they started.
  const bool up = page_->GetNudgeDirection();
  page_->SendMessage(StockHodingFrameView::kNudge, 0, 0);
  EXPECT_EQ(before + (up ? 1 : -1), RowHeight(0));
  page_->SendMessage(StockHodingFrameView::kNudge, 0, 0);
  EXPECT_EQ(before, RowHeight(0));
  EXPECT_EQ(up, page_->GetNudgeDirection());
}

// A tab page is laid out at no height while its tab is hidden or its pane not yet placed; the
// holdings then still get their rows once the page has room.
TEST_F(StockHoldingViewTest, TheHoldingsKeepTheirRowsAfterThePageHadNoHeight) {
  for (const CSize empty : {CSize(0, 0), CSize(880, 0), CSize(880, 3)}) {
    SCOPED_TRACE(testing::Message() << empty.cx << "x" << empty.cy);
    // The width grows by a pixel each time because a move to an unchanged size brings no size
    // message. Three different widths give the page several layouts without room.
    for (int size = 0; size < 3; ++size) FrameAfterResize(empty.cx + size, empty.cy);
    FrameAfterResize(880, 360);
    // One pixel wider than the line before, so the page is laid out a second time with room.
    FrameAfterResize(881, 360);
    EXPECT_GE(RowHeight(0), 200) << "the holdings above the vouchers";
    EXPECT_GE(RowHeight(1), 100) << "the vouchers";
  }
}

TEST_F(StockHoldingViewTest, PicturesOfTheTabWithItsHoldings) {
  model().UpdateStockHoldingList(Holdings({{"TCH", 2000, 500}, {"XYZ", 300, 0}}));
  SettleCashVoucherGrid();
  for (int language : {0, 2}) {
    // The language of the texts has to change before SetLang makes the view read them again.
    UseLanguage(language);
    view().SetLang(language);
    list().FitAllColumns(TRUE);
    DocumentHost::Pump();
    win32::PumpUntilIdleForTesting();
    const auto image = win32::RenderWindowToImageForTesting(page_->GetSafeHwnd());
    CRect first;
    ASSERT_TRUE(list().GetCellRect(0, 1, LVIR_BOUNDS, first));
    // The cell rectangle is in the list's coordinates but the picture is of the page, so it is
    // converted by way of the screen.
    list().ClientToScreen(&first);
    page_->ScreenToClient(&first);
    EXPECT_GT(testsupport::InkInForTesting(image, first), 10) << "the first row's code";
    WriteCashVoucherPng(page_->GetSafeHwnd(), language == 0 ? "stock_holding_en" : "stock_holding_zh_CN");
  }
  // Relies on the loop having ended with language 2.
  EXPECT_EQ("股票代码", Utf8Of(list().GetColumnHeading(1)));
}

}  // namespace
}  // namespace account_testing
