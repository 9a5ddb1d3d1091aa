// The price and quantity pick list as a user works it: the rows it offers for a price or a
// quantity, ▲, ▼, held and wheeled, a pick and a click elsewhere.
#include <gmock/gmock.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Pick {
  // Held as a CString built from the incoming pointer, so a test can still compare the text after
  // the message has returned.
  CString text;
  int row;
  int column;
};

// The owner grid's parent: keeps every pick as it arrives (the text lives only during the
// call).
class PickHost : public kit_testing::TestHost {
 public:
  std::vector<Pick> picks;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LIST_POPUP_PICKED) {
      // The message packs the text pointer into wParam and the cell into lParam, row in the low
      // word and column in the high word. A pop-up opened with SetCell(4, 2) therefore arrives
      // here as row 4, column 2.
      picks.push_back({CString(reinterpret_cast<LPCWSTR>(wParam)), LOWORD(lParam), HIWORD(lParam)});
      return 0;
    }
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

// Stands in for the command handler of CListPopupEx: it records each call instead of acting on it,
// so a test can check the grid, the cell and the exact price handed over.
class PricesTaken : public CSubMenuCommandHandle {
 public:
  void DoCommand(CGridListCtrlEx* grid, int row, int column, double price) override {
    calls.push_back({grid, row, column, price});
  }
  struct Call {
    CGridListCtrlEx* grid;
    int row;
    int column;
    double price;
  };
  std::vector<Call> calls;
};

class ListPopupTest : public GridTest {
 protected:
  // The price display belongs to a singleton that outlives the test, so it is read before any
  // ASSERT can leave SetUp early. TearDown runs even after a failed SetUp and would otherwise
  // write back the initial 0.
  void SetUp() override {
    GridTest::SetUp();
    saved_show_type_ = CConfigData::GetInstance()->GetPriceShowType();
    ASSERT_TRUE(owner_host_.CreateHost(CSize(400, 300)));
    ASSERT_TRUE(owner_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &owner_host_, 1001));
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetPriceShowType(saved_show_type_);
    GridTest::TearDown();
  }

  // A shown pop-up over the owner with the symbol's grid.
  void Open(CListPopup& popup, LPCWSTR text, int type, int layout = 0, int decimals = 2, int ticksPerPoint = 0,
            double tick = 0.01, bool swap = false) {
    // A test may open the same pop-up several times. The window is made once and only the settings
    // below are replaced.
    if (popup.GetSafeHwnd() == nullptr) {
      // A failed ASSERT returns from this helper only; the calling test goes on.
      ASSERT_TRUE(popup.Create(9005, nullptr));
    }
    popup.SetParentPtr(owner_.m_hWnd);
    // The pop-up keeps the address of marker_ and writes -1 through it when a click elsewhere
    // closes it, as the pick test checks.
    popup.SetCurPushPtr(&marker_);
    popup.SetPriceType(layout);
    popup.SetDecAndTickPerPoint(decimals, ticksPerPoint);
    popup.SetTickPrice(tick);
    popup.SetCell(4, 2);
    popup.SetColors(RGB(153, 204, 255));
    popup.IsSwapSymobl(swap);
    // Comes after the layout, decimals, tick, cell and swap setters, so those are in place when
    // the text and its type arrive.
    popup.SetValueType(text, type);
    popup.SetWindowPos(nullptr, 420, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    popup.ShowWindow(SW_SHOW);
    popup.SetActiveWindow();
    win32::PumpUntilIdleForTesting();
  }
  static std::vector<CString> Rows(const CListPopup& popup) {
    std::vector<CString> rows;
    // Blank rows count as rows, so a list cut short at zero shows its trailing u"" in the result.
    for (int row = 0; row < popup.GetRowCount(); ++row) rows.push_back(popup.GetRowText(row));
    return rows;
  }
  static void Press(CWnd& button) {
    win32::ClickForTesting(button.m_hWnd, POINT{5, 5});
    win32::PumpUntilIdleForTesting();
  }
  static void ClickRow(CListPopup& popup, int row) {
    CRect bounds;
    ASSERT_TRUE(popup.GetList().GetItemRect(row, &bounds, LVIR_BOUNDS));
    win32::ClickForTesting(popup.GetList().m_hWnd, bounds.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  PickHost owner_host_;
  CGridListCtrlEx owner_;
  // Declared before popup_, which holds its address, and so destroyed after it.
  int marker_ = 3;
  CListPopup popup_;

 private:
  int saved_show_type_ = 0;
};

TEST_F(ListPopupTest, PricesGoBelowAnAskAboveABidAndAroundACentreUntilTheyReachZero) {
  struct Case {
    int layout;
    LPCWSTR text;
    std::vector<CString> rows;
    BOOL downShown;
  };
  // Layout 1 puts the given price on top, -1 at the bottom and 0 in the middle. For layout 0 and
  // 0.01 the top is 0.01 plus two ticks, 0.03; then come 0.02 and 0.01. The next step would be
  // zero, so a blank row ends the list and ▼ is hidden.
  const Case cases[] = {
      {1, u"10.50", {u"10.50", u"10.49", u"10.48", u"10.47", u"10.46"}, TRUE},
      {-1, u"10.50", {u"10.54", u"10.53", u"10.52", u"10.51", u"10.50"}, TRUE},
      {0, u"10.50", {u"10.52", u"10.51", u"10.50", u"10.49", u"10.48"}, TRUE},
      {0, u"0.01", {u"0.03", u"0.02", u"0.01", u""}, FALSE},
      {1, u"0.02", {u"0.02", u"0.01", u""}, FALSE},
  };
  // One pop-up serves all cases, so a list of four or three rows must also clear what a longer one
  // left behind.
  for (const Case& c : cases) {
    Open(popup_, c.text, CListPopup::kPrices, c.layout);
    EXPECT_THAT(Rows(popup_), ElementsAreArray(c.rows)) << c.layout << " " << win32::Utf16ToUtf8(c.text);
    EXPECT_EQ(popup_.IsDownShown(), c.downShown) << c.layout << " " << win32::Utf16ToUtf8(c.text);
    EXPECT_TRUE(popup_.IsUpShown());
  }
}

TEST_F(ListPopupTest, DownDoesNothingAtATopOfFiveTicksUnlessTheSymbolIsASwap) {
  Open(popup_, u"0.03", CListPopup::kPrices);
  ASSERT_THAT(Rows(popup_), ElementsAre(u"0.05", u"0.04", u"0.03", u"0.02", u"0.01"));
  // The top is 0.05, five ticks of 0.01. One step down would bring 0.00 into the bottom row, so
  // the list must stay as it is.
  Press(popup_.GetDownButton());
  EXPECT_THAT(Rows(popup_), ElementsAre(u"0.05", u"0.04", u"0.03", u"0.02", u"0.01"));

  Open(popup_, u"0.03", CListPopup::kPrices, 0, 2, 0, 0.01, true);
  Press(popup_.GetDownButton());
  // For a swap the same press goes through: the top falls to 0.04 and 0.00 is an ordinary row.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"0.04", u"0.03", u"0.02", u"0.01", u"0.00"));
  Press(popup_.GetUpButton());
  Press(popup_.GetUpButton());
  // Two presses of ▲ lift the top from 0.04 to 0.06, which shows that the downward step left the
  // list able to move back.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"0.06", u"0.05", u"0.04", u"0.03", u"0.02"));
}

TEST_F(ListPopupTest, UpFillsAListCutShortAtZero) {
  Open(popup_, u"0.01", CListPopup::kPrices);
  Press(popup_.GetUpButton());
  // The list began as 0.03, 0.02, 0.01 and a blank. One step up adds 0.04 on top, and the blank
  // moves to the fifth row.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"0.04", u"0.03", u"0.02", u"0.01", u""));
}

TEST_F(ListPopupTest, ThirtySecondsStepOnTheirGridInBothPriceDisplays) {
  for (int display : {0, 1}) {
    CConfigData::GetInstance()->SetPriceShowType(display);
    // The cell text is made after the display is switched, so the pop-up is given a price written
    // the way the grid would show it in that display.
    const std::u16string cell = CConfigData::GetInstance()->DoubleToFraction(99.00, 32, 2, true);
    Open(popup_, cell.c_str(), CListPopup::kPrices, 1, 2, 32, 0.01);
    // The digits after the point count thirty-seconds: one tick below 99.00 is 98.31, meaning 98
    // 31/32, and not 98.99.
    const std::vector<CString> decimal = {u"99.00", u"98.31", u"98.30", u"98.29", u"98.28"};
    const std::vector<CString> fraction = {u"99 00/32", u"98 31/32", u"98 30/32", u"98 29/32", u"98 28/32"};
    EXPECT_THAT(Rows(popup_), ElementsAreArray(display == 0 ? decimal : fraction)) << display;
    // The rows keep their decimal-coded prices: the step from 98 28/32 is 98 27/32, not a
    // step from 98.875.
    Press(popup_.GetDownButton());
    EXPECT_EQ(popup_.GetRowText(4), display == 0 ? CString(u"98.27") : CString(u"98 27/32"));
  }
}

TEST_F(ListPopupTest, QuantitiesBelowALimitScrollAndHideTheirArrowsAtTheEnds) {
  Open(popup_, u"8", CListPopup::kQuantitiesBelow);
  // The limit itself is not offered: 8 gives 7 as the highest row, and with nothing higher to show
  // ▲ starts hidden.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"7", u"6", u"5", u"4", u"3"));
  EXPECT_FALSE(popup_.IsUpShown());
  EXPECT_TRUE(popup_.IsDownShown());
  Press(popup_.GetDownButton());
  Press(popup_.GetDownButton());
  // Two steps move the top from 7 to 5 and the bottom from 3 to 1. Zero is not offered by this
  // type, so ▼ hides here.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"5", u"4", u"3", u"2", u"1"));
  EXPECT_FALSE(popup_.IsDownShown());
  EXPECT_TRUE(popup_.IsUpShown());
  // Checks the button's real window as well, not just the pop-up's own answer.
  EXPECT_FALSE(popup_.GetDownButton().IsWindowVisible());
  Press(popup_.GetUpButton());
  EXPECT_THAT(Rows(popup_), ElementsAre(u"6", u"5", u"4", u"3", u"2"));
  EXPECT_TRUE(popup_.IsDownShown());
  EXPECT_TRUE(popup_.IsUpShown());
  // The wheel turned towards the user is ▼, away from the user ▲.
  win32::WheelForTesting(popup_.m_hWnd, POINT{10, 30}, 120);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(Rows(popup_), ElementsAre(u"7", u"6", u"5", u"4", u"3"));
  EXPECT_FALSE(popup_.IsUpShown());
  win32::WheelForTesting(popup_.m_hWnd, POINT{10, 30}, -120);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(Rows(popup_), ElementsAre(u"6", u"5", u"4", u"3", u"2"));
}

TEST_F(ListPopupTest, QuantitiesToZeroAndTheFixedListShowWhatTheirTypeSays) {
  Open(popup_, u"3", CListPopup::kQuantitiesToZero);
  // This type offers the given quantity and runs down to 0 inclusive, so 3 gives four rows with no
  // blank after them.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"3", u"2", u"1", u"0"));
  EXPECT_FALSE(popup_.IsDownShown());
  EXPECT_FALSE(popup_.IsUpShown());
  Open(popup_, u"1,200", CListPopup::kQuantitiesToZero);
  // The thousands separator in the cell text is accepted on reading and left out of the rows.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"1200", u"1199", u"1198", u"1197", u"1196"));
  EXPECT_TRUE(popup_.IsDownShown());
  Open(popup_, u"40", CListPopup::kFixedQuantities);
  // The 40 has no influence: the fixed list holds six rows, 5 down to 0, with no ▼.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"5", u"4", u"3", u"2", u"1", u"0"));
  EXPECT_FALSE(popup_.IsDownShown());
}

TEST_F(ListPopupTest, HoldingDownRepeatsEveryTwoHundredMillisecondsAndStopsWhenDownHides) {
  // Created before the pop-up and its button start any timer, so the repeat runs on this clock and
  // not on real time.
  base::VirtualTimeForTesting clock;
  Open(popup_, u"8", CListPopup::kQuantitiesBelow);
  // Only the press is sent. The button stays held for the rest of the test, and every later step
  // comes from the repeat.
  win32::MouseDownForTesting(popup_.GetDownButton().m_hWnd, POINT{5, 5});
  win32::PumpUntilIdleForTesting();
  // Time moves in 50 ms slices with the queue emptied after each one. WM_TIMER messages of one
  // timer are merged while they wait, so a single long jump could lose repeats.
  const auto wait = [&clock](int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
      clock.Advance(base::TimeDelta::FromMilliseconds(50));
      win32::PumpUntilIdleForTesting();
    }
  };
  wait(150);
  // Neither the press nor the first 150 ms moves the list; the first step comes at 200 ms.
  EXPECT_THAT(Rows(popup_), ElementsAre(u"7", u"6", u"5", u"4", u"3"));
  wait(50);
  EXPECT_THAT(Rows(popup_), ElementsAre(u"6", u"5", u"4", u"3", u"2"));
  wait(200);
  EXPECT_THAT(Rows(popup_), ElementsAre(u"5", u"4", u"3", u"2", u"1"));
  EXPECT_FALSE(popup_.IsDownShown());
  // Room for five more repeats, though the button is still down: the rows must stay at 5 to 1 now
  // that ▼ is hidden.
  wait(1000);
  EXPECT_THAT(Rows(popup_), ElementsAre(u"5", u"4", u"3", u"2", u"1"));
}

TEST_F(ListPopupTest, APickSendsItsTextAndTheCellAndAClickElsewhereClosesThePopUp) {
  Open(popup_, u"10.50", CListPopup::kPrices, 1);
  // With layout 1 the rows start 10.50, 10.49, 10.48, so row 2 is 10.48.
  ClickRow(popup_, 2);
  ASSERT_EQ(owner_host_.picks.size(), 1u);
  EXPECT_EQ(owner_host_.picks[0].text, CString(u"10.48"));
  EXPECT_EQ(owner_host_.picks[0].row, 4);
  EXPECT_EQ(owner_host_.picks[0].column, 2);
  EXPECT_FALSE(popup_.IsWindowVisible());

  // Set again before the second opening, so that the -1 found at the end can come only from the
  // click elsewhere.
  marker_ = 3;
  Open(popup_, u"0.01", CListPopup::kPrices);
  ASSERT_TRUE(popup_.IsWindowVisible());
  ASSERT_EQ(marker_, 3);
  // The point lies outside the 300 by 200 grid but inside its 400 by 300 parent, so the click
  // lands on the parent itself.
  win32::ClickForTesting(owner_host_.m_hWnd, POINT{350, 250});
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(popup_.IsWindowVisible());
  EXPECT_EQ(marker_, -1);
}

TEST_F(ListPopupTest, TheDepthPanesPopUpHandsTheDecimalCodedPriceToItsHandler) {
  CConfigData::GetInstance()->SetPriceShowType(1);
  auto handler = boost::make_shared<PricesTaken>();
  CListPopupEx popup(handler);
  popup.SetOwnerGridList(&owner_);
  Open(popup, u"99 00/32", CListPopup::kPrices, 1, 2, 32, 0.01);
  ClickRow(popup, 1);
  ASSERT_EQ(handler->calls.size(), 1u);
  EXPECT_EQ(handler->calls[0].grid, &owner_);
  EXPECT_EQ(handler->calls[0].row, 4);
  EXPECT_EQ(handler->calls[0].column, 2);
  // The row reads 98 31/32, yet the handler gets the coded 98.31 and not the true value 98.96875.
  // Code behind this handler must treat the price as coded.
  EXPECT_NEAR(handler->calls[0].price, 98.31, 1e-9);
  // With a handler the pick goes there alone, and no WM_LIST_POPUP_PICKED reaches the grid's
  // parent.
  EXPECT_TRUE(owner_host_.picks.empty());
  EXPECT_FALSE(popup.IsWindowVisible());
}

}  // namespace
}  // namespace grid_test
