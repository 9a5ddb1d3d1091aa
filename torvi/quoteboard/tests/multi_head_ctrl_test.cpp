// The option chain's three-row header: its groups, its height, the underlying strip it
// paints, and what a click and a double click on the strip do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/list_ctrl.h"
#include "option_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/multi_head_ctrl.h"
#include "quoteboard/option_price.h"
#include "quoteboard/quote_cell_traits.h"
#include "torviapi/df_push_records.h"
#include "ui/widgets/list_popup.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace option_test;

constexpr UINT kHeadGridId = 6073;
// The message a pick arrives as: wParam points to the picked text, and lParam packs the row in its
// low word and the column in its high word.
constexpr UINT kHeadPickedPrice = 3624;

// The grid's parent, which the pick-lists answer.
class HeadPickHost : public kit_testing::TestHost {
 public:
  // Each pick's text is copied into a string as it arrives, so the test can read it later without
  // relying on the sender's buffer.
  std::vector<std::pair<std::u16string, LPARAM>> picks;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kHeadPickedPrice) picks.emplace_back(reinterpret_cast<LPCWSTR>(wParam), lParam);
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

class MultiHeadCtrlTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The setting lives in a singleton that outlasts the test, so its value is kept here and put
    // back in TearDown.
    saved_setting_ = CConfigData::GetInstance()->GetEnablePriceSubMenuPopup();
    // The stored value 0 turns the pick-lists on.
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
    ASSERT_TRUE(host_.CreateHost(CSize(1400, 300)));
    // An ordinary list whose header gives the height of a single row, for the three-row header to
    // be measured against.
    ASSERT_TRUE(plain_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 200, 400, 290), &host_, kHeadGridId + 1));
    plain_.InsertColumn(0, u"A", LVCFMT_LEFT, 40);
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 1390, 190), &host_, kHeadGridId));
    // A report list owns its header window, so header_ attaches to that window instead of creating
    // one. It does so before the columns go in.
    ASSERT_TRUE(header_.SubclassWindow(grid_.GetHeaderCtrl()->GetSafeHwnd()));
    // Texts are found by column number. The empty entry stands for the zero-width column 0, so
    // "H1" lands at index 1 and "H31" at index 31.
    header_.m_vecItemTexts.push_back(CString());
    for (int column = 0; column < 32; ++column) {
      grid_.InsertColumn(column, u"", column == 16 ? LVCFMT_CENTER : LVCFMT_RIGHT, column == 0 ? 0 : 40);
      if (column > 0) {
        CString heading;
        heading.Format(u"H%d", column);
        header_.m_vecItemTexts.push_back(heading);
      }
    }
    header_.AddGroup(0, u"CALL OPTIONS");
    header_.AddGroup(1, u"CENT");
    header_.AddGroup(2, u"PUT OPTIONS");
    // Columns 1 to 15 go to group 0, 16 to group 1 and 17 to 31 to group 2. Column 0 belongs to no
    // group.
    for (int column = 1; column <= 31; ++column) header_.AddGroupColumn(column < 16 ? 0 : column == 16 ? 1 : 2, column);
    // The list lays its header out again at a new size.
    grid_.SetWindowPos(nullptr, 0, 0, 1390, 191, SWP_NOMOVE | SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_setting_);
    kit_testing::UiTest::TearDown();
  }

  boost::shared_ptr<UnderlyingOptionPrice> Underlying(double bid, double ask) {
    auto underlying = boost::make_shared<UnderlyingOptionPrice>();
    // The namespace is needed: inside this class the plain name Underlying means this method,
    // which takes two prices.
    underlying->SetSymbolDetail(option_test::Underlying("HSI\\HSIH4", "HKF", 0));
    quote_test::PriceFields fields;
    fields.last = 16500;
    fields.volume = 1234;
    underlying->UpdateByPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("HSIH4", 1, fields)));
    // A bid of 0 stands for no bid. The quantities 7 and 8 and the volume 1234 are fixed, and the
    // strip test looks for them as drawn text.
    underlying->UpdateByBidAsk(
        boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk("HSIH4", 1, bid, 7, ask, 8)));
    return underlying;
  }
  CPoint StripPoint(int item) {
    CRect rect;
    header_.GetItemRect(item, &rect);
    CRect client;
    header_.GetClientRect(&client);
    // The strip is the lowest of three equal rows, so a sixth of the height up from the bottom is
    // its middle: in a header 60 tall, y is 50, halfway between 40 and 60.
    return CPoint(rect.CenterPoint().x, client.bottom - client.Height() / 6);
  }
  // Whether the host has 41025 waiting, and its item.
  bool TakeUnderlyingOrder(int* item) {
    // Looks at the host's queue for this one message and removes it if found, leaving others
    // queued. With none waiting, item is left as it was.
    MSG message;
    if (!::PeekMessageW(&message, host_.GetSafeHwnd(), multi_head::kUnderlyingOrder, multi_head::kUnderlyingOrder,
                        PM_REMOVE)) {
      return false;
    }
    *item = static_cast<int>(message.wParam);
    return true;
  }

  int saved_setting_ = 0;
  HeadPickHost host_;
  CListCtrl plain_;
  CListCtrl grid_;
  CMultiHeadCtrl header_;
};

TEST_F(MultiHeadCtrlTest, GroupsKeepTheirFirstCaptionAndColumns) {
  // Adding an id that exists returns 0 and keeps the caption; SetGroupText is the way to change
  // it. Both SetGroupText and AddGroupColumn return 0 for the unknown group 7.
  EXPECT_EQ(0, header_.AddGroup(1, u"OTHER"));
  EXPECT_EQ(u"CENT", std::u16string(header_.GetGroup(1)->caption.GetString()));
  EXPECT_EQ(1, header_.SetGroupText(1, u"STRIKE"));
  EXPECT_EQ(u"STRIKE", std::u16string(header_.GetGroup(1)->caption.GetString()));
  EXPECT_EQ(0, header_.SetGroupText(7, u"X"));
  EXPECT_EQ(0, header_.AddGroupColumn(7, 3));
  EXPECT_EQ(3, header_.GetGroupCount());
  EXPECT_EQ(1, header_.GetGroup(0)->first);
  EXPECT_EQ(15, header_.GetGroup(0)->last);
  EXPECT_EQ(17, header_.GetGroup(2)->first);
  EXPECT_EQ(1, header_.AddGroupColumn(2, 40)) << "past the last item: drawn up to it";
  EXPECT_EQ(1, header_.SetGroupFlag(1));
  EXPECT_EQ(0, header_.SetGroupFlag(0));
}

TEST_F(MultiHeadCtrlTest, TheHeaderIsThreeRowsTall) {
  CRect plain;
  plain_.GetHeaderCtrl()->GetWindowRect(&plain);
  CRect multi;
  header_.GetWindowRect(&multi);
  ASSERT_GT(plain.Height(), 0);
  // Measuring against a live plain header keeps the test free of a pixel height that would change
  // with the font or theme.
  EXPECT_EQ(3 * plain.Height(), multi.Height());
  EXPECT_EQ(multi.Height(), header_.GetHeight());
  // The rows begin below it.
  CRect top_item;
  grid_.InsertItem(0, u"");
  grid_.GetItemRect(0, &top_item, LVIR_BOUNDS);
  EXPECT_GE(top_item.top, header_.GetHeight());
}

TEST_F(MultiHeadCtrlTest, TheStripShowsTheUnderlyingsQuote) {
  // The trace has to be in place before the paint. RedrawWindow with its default flags paints
  // before it returns, so the calls are there for the loop to read.
  win32::ScopedGdiTraceForTesting empty_trace;
  header_.RedrawWindow();
  bool empty_symbol_cell = false;
  for (const win32::GdiCallForTesting& call : empty_trace.calls()) {
    // A filled cell shows up as an opaque text-out call, with the fill colour as its background
    // colour.
    if (call.call.find("ETO_OPAQUE") != std::string::npos && call.bk_color == multi_head::kEmptySymbolCell) {
      empty_symbol_cell = true;
    }
  }
  EXPECT_TRUE(empty_symbol_cell) << "without an underlying the symbol cell is empty";

  header_.m_pUnderlying = Underlying(16490, 16510);
  header_.SetCaption(u"Hang Seng");
  header_.SetEasText(u"16495");
  win32::ScopedGdiTraceForTesting trace;
  header_.RedrawWindow();
  std::vector<std::string> texts;
  bool symbol_fill = false;
  bool bid_fill = false;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // "DrawText('" is 10 characters long, so the text starts at 10 and runs to the next quote: for
    // "DrawText('1234'" that quote is at 14 and the piece taken is 4 long.
    if (call.call.find("DrawText('") == 0) texts.push_back(call.call.substr(10, call.call.find('\'', 10) - 10));
    const bool fill = call.call.find("ETO_OPAQUE") != std::string::npos;
    if (fill && call.bk_color == multi_head::kSymbolCell) symbol_fill = true;
    if (fill && call.bk_color == quote_cells::kBidFill) bid_fill = true;
  }
  const auto has = [&texts](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  // The caption and the EAS text are expected as one drawn string with two spaces between them,
  // while prices and quantities are each drawn on their own.
  for (const char* text : {"CALL OPTIONS", "CENT", "PUT OPTIONS", "1234", "16500", "16490", "16510", "7", "8", "HSIH4",
                           "Hang Seng  EAS 16495"}) {
    EXPECT_TRUE(has(text)) << text;
  }
  EXPECT_FALSE(has("HSI\\HSIH4")) << "only the part after the back slash";
  EXPECT_TRUE(symbol_fill);
  EXPECT_TRUE(bid_fill) << "with the pick-list setting the bid is raised on its fill";
}

TEST_F(MultiHeadCtrlTest, TheBidOpensItsPickListAndADoubleClickAsksForTheUnderlyingsOrder) {
  header_.m_pUnderlying = Underlying(16490, 16510);
  win32::ClickForTesting(header_.GetSafeHwnd(), StripPoint(13));
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(nullptr, header_.GetPickList());
  EXPECT_TRUE(header_.GetPickList()->IsWindowVisible());
  EXPECT_EQ(13, header_.GetPushedItem());
  // A pick reaches the grid's parent as 3624 with row 0xFFFF and the item as column.
  ASSERT_GT(header_.GetPickList()->GetRowCount(), 0);
  CListCtrl& rows = header_.GetPickList()->GetList();
  CRect first;
  rows.GetItemRect(0, &first, LVIR_BOUNDS);
  win32::ClickForTesting(rows.GetSafeHwnd(), first.CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(1u, host_.picks.size());
  EXPECT_EQ(0xFFFF, LOWORD(host_.picks[0].second));
  EXPECT_EQ(13, HIWORD(host_.picks[0].second));
  EXPECT_FALSE(host_.picks[0].first.empty());

  int item = -1;
  header_.m_pUnderlying = Underlying(0, 16510);
  ::PostMessageW(header_.GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(StripPoint(16).x, StripPoint(16).y));
  // The posted double click is dispatched by a loop that takes messages for the header's window
  // alone. An order request posted to the host therefore stays in the queue for
  // TakeUnderlyingOrder, where a general pump would dispatch it and lose it.
  MSG message;
  while (::PeekMessageW(&message, header_.GetSafeHwnd(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  EXPECT_FALSE(TakeUnderlyingOrder(&item)) << "no bid, no order";

  // The same double click on the same item, with a bid this time, so the bid alone accounts for
  // the different outcome.
  header_.m_pUnderlying = Underlying(16490, 16510);
  ::PostMessageW(header_.GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(StripPoint(16).x, StripPoint(16).y));
  while (::PeekMessageW(&message, header_.GetSafeHwnd(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  ASSERT_TRUE(TakeUnderlyingOrder(&item));
  EXPECT_EQ(16, item);
}

TEST_F(MultiHeadCtrlTest, AnAoBidOpensNoPickList) {
  auto underlying = Underlying(16490, 16510);
  // Prices and quantities repeat those already set. What matters is the kBidAO mark, which must be
  // enough to keep the pick list shut even though the bid is a usable 16490.
  underlying->UpdateByBidAsk(boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(
      quote_test::BidAsk("HSIH4", 2, 16490, 7, 16510, 8, OptionPrice::kBidAO)));
  header_.m_pUnderlying = underlying;
  win32::ClickForTesting(header_.GetSafeHwnd(), StripPoint(13));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(nullptr, header_.GetPickList());
  EXPECT_EQ(-1, header_.GetPushedItem());

  // The stored value 1 turns the pick lists off. A fresh underlying without the AO mark goes in as
  // well, so that a list failing to open here is down to the setting.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  header_.m_pUnderlying = Underlying(16490, 16510);
  win32::ClickForTesting(header_.GetSafeHwnd(), StripPoint(14));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(nullptr, header_.GetPickList()) << "without the setting the click is the header's own";
}

}  // namespace
