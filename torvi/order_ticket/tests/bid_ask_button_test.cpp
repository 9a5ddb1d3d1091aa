// The bid/ask price button of the quick order pane and its offset dialog: the price texts and
// their flash, the offset picked from the context menu or typed in "Set Toler", and the order
// price they make.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "kit_testing/idle_steps.h"
#include "kit_testing/ui_test_host.h"
#include "module/order_ticket_module.h"
#include "order_ticket/bid_ask_button.h"
#include "order_ticket_test_support.h"
#include "quick/quick_ids.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

constexpr int kButtonId = 100;

// Holds a host window and a button that has no window until a test calls Make. Tests of texts and
// arithmetic use local buttons without a window instead; flashing, menus and dialogs go through
// button_.
class BidAskButtonTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The display type sits in a shared instance, so it is put back to 0 (decimals) before and
    // after each test; tests that set 1 (fractions) would otherwise change the texts of the next
    // one.
    CConfigData::GetInstance()->SetPriceShowType(0);
    ASSERT_TRUE(host_.CreateHost(CSize(300, 200)));
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetPriceShowType(0);
    // The child goes before its parent. The check is needed because a test that skips Make leaves
    // the button without a window.
    if (button_.GetSafeHwnd() != nullptr) button_.DestroyWindow();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    kit_testing::UiTest::TearDown();
  }
  // The side is set before the window exists and the language texts after it. A failed ASSERT_TRUE
  // returns from Make alone, so the calling test would carry on.
  void Make(int side) {
    button_.SetBidAskType(side);
    ASSERT_TRUE(button_.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 130, 60), &host_, kButtonId));
    button_.SetLang();
  }
  // Opens the context menu as a right click does and answers it with `command`; the menu's
  // items as "text" or "text*" for the checked one.
  std::vector<std::u16string> ChooseFromMenu(UINT command) {
    std::vector<std::u16string> items;
    // The responder has to outlive the SendMessage and the pumping below, since the menu opens and
    // is answered during them. The items are read inside it, while the menu still exists.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(IDCANCEL);
      for (int i = 0; i < ::GetMenuItemCount(request.menu); ++i) {
        char16_t text[64] = {};
        ::GetMenuStringW(request.menu, i, text, 64, MF_BYPOSITION);
        const bool checked = (::GetMenuState(request.menu, i, MF_BYPOSITION) & MF_CHECKED) != 0;
        items.push_back(std::u16string(text) + (checked ? u"*" : u""));
      }
      // The reply stands for the chosen command id; 0 is a menu dismissed without a choice.
      return win32::ModalReply::End(static_cast<INT_PTR>(command));
    });
    CRect rect;
    button_.GetWindowRect(&rect);
    // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives.
    button_.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(button_.GetSafeHwnd()),
                        MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    win32::PumpUntilIdleForTesting();
    return items;
  }

  kit_testing::TestHost host_;
  CBidAskButton button_;
};

TEST_F(BidAskButtonTest, ThePriceGridSetsOneTickOutwardOnEachSide) {
  const struct {
    int side;
    const char16_t* ticks;
    const char16_t* price;
    int offset;
    const char16_t* label;
  } cases[] = {{CBidAskButton::kBid, u"+5", u"+0.05", 1, u"BID"}, {CBidAskButton::kAsk, u"-5", u"-0.05", -1, u"ASK"}};
  for (const auto& c : cases) {
    CBidAskButton button;
    button.SetBidAskType(c.side);
    button.SetLang();
    // With 100 ticks per point a tick of 0.05 is 5 units. The bid starts at offset 1, hence +5 and
    // +0.05, and the ask at -1, hence -5 and -0.05.
    button.SetPriceProperty(2, 100, 0.05);
    EXPECT_EQ(CString(c.ticks), button.GetOffsetTicksText());
    EXPECT_EQ(CString(c.price), button.GetOffsetPriceText());
    EXPECT_EQ(c.offset, button.GetOffset());
    EXPECT_EQ(5, button.GetTickUnits());
    EXPECT_EQ(CString(c.label), button.GetLabel());
  }
}

// The tail's length follows the decimals: two digits for 0 or 2 decimals, three for 3 or 4, one
// for 1. A price shorter than its tail, such as 5 with 0 decimals, leaves the head empty.
TEST_F(BidAskButtonTest, TheLastDigitsOfThePriceAreItsTail) {
  const struct {
    int decimals;
    double price;
    const char16_t* head;
    const char16_t* tail;
  } cases[] = {{0, 26540, u"265", u"40"}, {3, 1.234, u"1.", u"234"}, {4, 1.2345, u"1.2", u"345"},
               {1, 7.5, u"7.", u"5"},     {0, 5, u"", u"5"},         {2, 98.05, u"98.", u"05"}};
  for (const auto& c : cases) {
    CBidAskButton button;
    button.SetPriceProperty(c.decimals, 100, 0.01);
    button.SetPrice(c.price);
    EXPECT_EQ(CString(c.head), button.GetPriceHead()) << c.price;
    EXPECT_EQ(CString(c.tail), button.GetPriceTail()) << c.price;
  }
}

TEST_F(BidAskButtonTest, PointsAndTicksSplitTheFractionText) {
  // The decimal digits are themselves the tick count: 98.05 reads as 98 and 05/32, not as 0.05 of
  // 32. With one tick per point the fraction is dropped. The last argument decides whether zero is
  // shown, while DBL_MAX, the mark of no price, stays empty even when it is true.
  EXPECT_EQ(u"98 05/32", FormatFractionPrice(98.05, 32, 2, false));
  EXPECT_EQ(u"98", FormatFractionPrice(98.05, 1, 2, false));
  EXPECT_EQ(u"", FormatFractionPrice(0, 32, 2, false));
  EXPECT_EQ(u"0 00/32", FormatFractionPrice(0, 32, 2, true));
  EXPECT_EQ(u"", FormatFractionPrice(DBL_MAX, 32, 2, true));
  CBidAskButton button;
  button.SetPriceProperty(2, 32, 0.01);
  button.SetPrice(98.05);
  EXPECT_EQ(CString(u"98"), button.GetPoints());
  EXPECT_EQ(CString(u"05"), button.GetTicks());
  EXPECT_EQ(CString(u"/32"), button.GetDenominator());
}

TEST_F(BidAskButtonTest, AMovedPriceFlashesForThreeSecondsButNotTheFirstOrAnEqualOne) {
  // The flash runs on this clock, so its three seconds pass without waiting.
  base::VirtualTimeForTesting clock(base::Time::Now());
  Make(CBidAskButton::kAsk);
  button_.SetPriceProperty(0, 1, 1);
  button_.SetPrice(26540);
  EXPECT_EQ(CBidAskButton::kNoFlash, button_.GetFlash()) << "the first price after a reset";
  button_.SetPrice(26545);
  EXPECT_EQ(CBidAskButton::kRose, button_.GetFlash());
  // 2900 ms is just inside the three seconds and the further 200 ms makes 3100, just past them.
  // Pumping after each advance lets a due timer be handled before the check.
  clock.Advance(base::TimeDelta::FromMilliseconds(2900));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CBidAskButton::kRose, button_.GetFlash());
  clock.Advance(base::TimeDelta::FromMilliseconds(200));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CBidAskButton::kNoFlash, button_.GetFlash());
  button_.SetPrice(26530);
  EXPECT_EQ(CBidAskButton::kFell, button_.GetFlash());

  // The fall to 26530 is still flashing here, so this also shows that going to auction ends a
  // running flash.
  button_.SetAO();
  EXPECT_TRUE(button_.IsAO());
  EXPECT_EQ(CString(u"AO"), button_.GetPriceTail());
  EXPECT_EQ(CBidAskButton::kNoFlash, button_.GetFlash());
  // Auction counts as price 0, so 0 is an equal price: the flag is cleared but the text is not
  // made again and still reads AO.
  button_.SetPrice(0);  // the price at auction again
  EXPECT_FALSE(button_.IsAO()) << "an equal price clears the auction flag only";
  EXPECT_EQ(CString(u"AO"), button_.GetPriceTail());

  // A reset puts the order price back to DBL_MAX and forgets the last price, so the 100 that
  // follows has nothing to be compared with and does not flash.
  button_.ResetPrice();
  EXPECT_EQ(DBL_MAX, button_.GetOrderPrice());
  button_.SetPrice(100);
  EXPECT_EQ(CBidAskButton::kNoFlash, button_.GetFlash());
}

TEST_F(BidAskButtonTest, TheQuantityShowsWhenItChangesAndAlwaysAfterAReset) {
  CBidAskButton button;
  // The very first quantity shows even when it is 0, so a fresh button does not take 0 as already
  // shown.
  button.SetQty(0);
  EXPECT_EQ(CString(u"(0)"), button.GetQtyText());
  button.SetQty(12);
  EXPECT_EQ(CString(u"(12)"), button.GetQtyText());
  button.ResetPrice();
  EXPECT_EQ(CString(), button.GetQtyText());
  // 12 was the last quantity before the reset; it shows again because the reset forgot it.
  button.SetQty(12);
  EXPECT_EQ(CString(u"(12)"), button.GetQtyText());
}

TEST_F(BidAskButtonTest, AnOffsetFromTheMenuMovesTheOrderPrice) {
  Make(CBidAskButton::kAsk);
  button_.SetPriceProperty(2, 100, 0.05);
  button_.SetPrice(10.00);
  EXPECT_DOUBLE_EQ(9.95, button_.GetOrderPrice());
  // A command id is the base plus the offset, so this picks -2, two ticks of 0.05 below the price:
  // 10.00 - 0.10 = 9.90. The items are collected before the choice takes effect, which is why the
  // check mark is still on -0.05.
  const std::vector<std::u16string> items = ChooseFromMenu(CBidAskButton::kOffsetCommandBase - 2);
  const std::vector<std::u16string> expected = {u"+0.25",  u"+0.20", u"+0.15", u"+0.10", u"+0.05", u"0.00",
                                                u"-0.05*", u"-0.10", u"-0.15", u"-0.20", u"-0.25", u"More..."};
  EXPECT_EQ(expected, items);
  EXPECT_EQ(-2, button_.GetOffset());
  EXPECT_EQ(CString(u"-10"), button_.GetOffsetTicksText());
  EXPECT_EQ(CString(u"-0.10"), button_.GetOffsetPriceText());
  EXPECT_DOUBLE_EQ(9.90, button_.GetOrderPrice());

  CConfigData::GetInstance()->SetPriceShowType(1);
  const std::vector<std::u16string> fractions = ChooseFromMenu(0);
  // Eleven offsets from +5 to -5 and "More..." make twelve. Offset n is at index 5 - n, so -2 is
  // at 7 and reads 2 x 5 = 10 units.
  ASSERT_EQ(12u, fractions.size());
  EXPECT_EQ(u"+25/100", fractions[0]);
  EXPECT_EQ(u"-10/100*", fractions[7]);
  EXPECT_EQ(-2, button_.GetOffset()) << "a dismissed menu changes nothing";
}

TEST_F(BidAskButtonTest, OddGridsNeverDivideByZero) {
  const struct {
    int decimals;
    int ticks_per_point;
    double tick;
    double price;
    double bid_order_price;
  } cases[] = {
      {2, 0, 0.05, 10.0, 10.05},     // no ticks per point: a step is the tick size
      {2, 100, 0.005, 10.0, 10.01},  // a tick finer than the decimals counts one unit
      {2, 100, 0.29, 10.0, 10.29},   // 0.29 x 100 is 29 units, not 28
  };
  for (const auto& c : cases) {
    // No side is set: a fresh button acts as a bid, one tick above the price.
    CBidAskButton button;
    // 0.005 x 100 is half a unit and is raised to one, giving 10.01. In floating point 0.29 x 100
    // falls just under 29, so cutting it off instead of rounding would give 28.
    button.SetPriceProperty(c.decimals, c.ticks_per_point, c.tick);
    button.SetPrice(c.price);
    EXPECT_NEAR(c.bid_order_price, button.GetOrderPrice(), 1e-9) << c.tick << " " << c.ticks_per_point;
    EXPECT_GE(button.GetTickUnits(), 1);
  }
}

// Reaches the offset dialog the way a user does, through the context menu, so one responder
// answers two modal requests in turn: first the menu, then the dialog it opens.
class OffsetDialogTest : public BidAskButtonTest {
 protected:
  // Opens "More..." from the menu; `drive` types and confirms in the dialog.
  void More(const std::function<void(HWND, kit_testing::IdleSteps&)>& drive) {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu) return win32::ModalReply::End(CBidAskButton::kMoreCommand);
      // A list keeps its elements in place, so the reference handed to `drive` stays good when
      // another entry is added. As a fixture member it also outlives this call.
      steps_.emplace_back();
      drive(request.window, steps_.back());
      // Leaves the dialog open and running, so the steps must end it with OK or Cancel.
      return win32::ModalReply::Drive();
    });
    CRect rect;
    button_.GetWindowRect(&rect);
    button_.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(rect.left + 5, rect.top + 5));
    win32::PumpUntilIdleForTesting();
  }
  static CString EditText(HWND dialog) {
    char16_t text[64] = {};
    ::GetDlgItemTextW(dialog, quick_ids::kOffsetEdit, text, 64);
    return CString(text);
  }

  std::list<kit_testing::IdleSteps> steps_;
};

TEST_F(OffsetDialogTest, ATypedOffsetOffTheGridIsMovedOntoItBeforeOkCloses) {
  Make(CBidAskButton::kBid);
  button_.SetPriceProperty(2, 100, 0.05);
  button_.SetPrice(10.00);
  CString after_first_ok;
  bool open_after_first_ok = false;
  CString caption;
  More([&](HWND dialog, kit_testing::IdleSteps& steps) {
    // The steps run after this lambda has returned, so `dialog` is captured by value. The test's
    // own locals can be captured by reference because More returns after the dialog has ended.
    steps.Then([&, dialog] {
      char16_t text[64] = {};
      ::GetWindowTextW(dialog, text, 64);
      caption = text;
      // 0.07 is 7 units and lies between the grid's 5 and 10. The first OK rewrites it to 0.05 and
      // keeps the dialog open, so the user sees the changed value before the second OK accepts it.
      TypeInto(dialog, quick_ids::kOffsetEdit, u"0.07");
      ClickButton(dialog, quick_ids::kOffsetOk);
    });
    steps.Then([&, dialog] {
      after_first_ok = EditText(dialog);
      open_after_first_ok = ::IsWindow(dialog) && ::IsWindowVisible(dialog);
      ClickButton(dialog, quick_ids::kOffsetOk);
    });
  });
  EXPECT_EQ(CString(u"Set Toler"), caption);
  EXPECT_TRUE(open_after_first_ok);
  EXPECT_EQ(CString(u"0.05"), after_first_ok);
  EXPECT_EQ(1, button_.GetOffset());
  EXPECT_EQ(CString(u"+5"), button_.GetOffsetTicksText());
  EXPECT_EQ(CString(u"+0.05"), button_.GetOffsetPriceText());
  EXPECT_DOUBLE_EQ(10.05, button_.GetOrderPrice());
}

TEST_F(OffsetDialogTest, InFractionDisplayTheSpinStepsWholeTicksAndCancelKeepsTheOffset) {
  // In fraction display the edit takes whole units over the denominator, so 7 below means 7/100.
  CConfigData::GetInstance()->SetPriceShowType(1);
  Make(CBidAskButton::kAsk);
  button_.SetPriceProperty(2, 100, 0.05);
  CString denominator;
  CString stepped;
  More([&](HWND dialog, kit_testing::IdleSteps& steps) {
    steps.Then([&, dialog] {
      char16_t text[32] = {};
      ::GetDlgItemTextW(dialog, quick_ids::kOffsetDenominator, text, 32);
      denominator = text;
      TypeInto(dialog, quick_ids::kOffsetEdit, u"7");
    });
    steps.Then([&, dialog] {
      // The spin's notification is sent by hand with a delta of 1, one step up. SendMessage
      // returns after the dialog has handled it, so the edit can be read straight away.
      NMUPDOWN updown{};
      updown.hdr.hwndFrom = ::GetDlgItem(dialog, quick_ids::kOffsetSpin);
      updown.hdr.idFrom = quick_ids::kOffsetSpin;
      updown.hdr.code = UDN_DELTAPOS;
      updown.iPos = 0;
      updown.iDelta = 1;
      ::SendMessageW(dialog, WM_NOTIFY, quick_ids::kOffsetSpin, reinterpret_cast<LPARAM>(&updown));
      stepped = EditText(dialog);
      // The stepped 10 is dropped on Cancel, and the ask keeps its starting offset of -1.
      ClickButton(dialog, quick_ids::kOffsetCancel);
    });
  });
  EXPECT_EQ(CString(u"/100"), denominator);
  EXPECT_EQ(CString(u"10"), stepped) << "7 + 5, back onto the 5-unit grid";
  EXPECT_EQ(-1, button_.GetOffset());
}

TEST_F(OffsetDialogTest, PicturesOfTheButtonsAndTheDialogInEnglishAndSimplifiedChinese) {
  for (const PictureLanguage& language : kPictureLanguages) {
    UiLanguage scope(language.number);
    // The second language needs a new window, as Make creates one on the same object. The texts
    // are set under the language in scope.
    if (button_.GetSafeHwnd() != nullptr) button_.DestroyWindow();
    Make(CBidAskButton::kBid);
    button_.SetPriceProperty(2, 100, 0.05);
    button_.SetQty(25);
    // The first price after creation does not flash; the second, higher one does, so the picture
    // shows a risen price.
    button_.SetPrice(98.10);
    button_.SetPrice(98.15);
    win32::PumpUntilIdleForTesting();
    const int light = InkPixels(button_.GetSafeHwnd(), RECT{}, /*light=*/true);
    EXPECT_GT(light, 40) << "the white texts on the face";
    WritePng(button_.GetSafeHwnd(), std::string("bid_button_") + language.suffix);
    int dialog_ink = 0;
    More([&](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog] {
        // Measured and drawn before Cancel, while the dialog is still on screen.
        dialog_ink = InkPixels(dialog, RECT{});
        WritePng(dialog, std::string("offset_dialog_") + language.suffix);
        ClickButton(dialog, quick_ids::kOffsetCancel);
      });
    });
    EXPECT_GT(dialog_ink, 100) << "the offset, its denominator and the two buttons' texts";
  }
}

}  // namespace
}  // namespace order_ticket_test
