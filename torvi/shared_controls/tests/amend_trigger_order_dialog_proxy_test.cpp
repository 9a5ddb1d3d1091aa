// The trigger-order amend dialogs as a dealer runs them: the rows each trigger type shows,
// the values typed into them and what the amend record then holds, the enhanced stop's live
// stop price and its refusal, the market-making dialog with and without the forced flag,
// the exchange date-time texts, and what is refused rather than cut.
#include <gmock/gmock.h>

#include <cstring>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/wall_clock_for_testing.h"
#include "common_api/order_row/order_item.h"
#include "config_store/res_mgr.h"
#include "kit_testing/idle_steps.h"
#include "kit_testing/ui_test_host.h"
#include "shared_controls/amend_enhance_stop_trigger_order_dialog.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "shared_controls_test_support.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace shared_controls_test {
namespace {

using Order = boost::shared_ptr<COrderItem>;
using win32::ModalReply;
using win32::ModalRequest;

constexpr int kEnglish = 0;
constexpr int kSimplifiedChinese = 2;

// The value control of row `row` (from 1) of a property dialog.
int ValueId(int row) {
  const int index = row - 1;
  // Each pair of rows takes four IDs, and the first row of a pair has the higher value ID. Row 1
  // gives 3 + 0 + 2 = 5 and row 2 gives 2 + 2 = 4; row 8 has index 7 and gives 14 + 2 = 16, row 9
  // has index 8 and gives 3 + 16 + 2 = 21.
  return (index % 2 == 0 ? 3 + 2 * index : 2 * index) + 2;
}

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  // A field filled to its last byte has no terminating null; the bound N keeps the read inside it.
  return std::string(field, strnlen(field, N));
}

std::u16string WindowText(HWND window) {
  WCHAR text[512] = {};
  ::GetWindowTextW(window, text, 512);
  // The buffer starts zeroed, so a window without text gives the empty string. Texts of 512
  // characters or more are cut.
  return text;
}

std::u16string ItemText(HWND dialog, int id) { return WindowText(::GetDlgItem(dialog, id)); }

// An order row of symbol HSIF4 (or one with `decimals`), account A1, number TB00000042.
Order MakeOrder(int trigger_type, int buy_sell = 1, int decimals = 0) {
  COrderItem::Record record;
  testsupport::PutText(record.OrderNo, "TB00000042");
  testsupport::PutText(record.AccountID, "A1");
  testsupport::PutText(record.Exchange, "HKF");
  testsupport::PutText(record.Symbol, "HSIF4");
  record.BuySell = buy_sell;
  record.Qty = 3;
  record.Price = 17000;
  // Type 99 makes a row that is no trigger order, which the market-making tests use.
  record.TriggerOrder = trigger_type == 99 ? 0 : 1;
  record.TriggerType = trigger_type;
  auto order = boost::make_shared<COrderItem>(record, false);
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  testsupport::PutText(detail.Symbol, "HSIF4");
  testsupport::PutText(detail.Exchange, "HKF");
  testsupport::PutText(detail.CCY, "HKD");
  testsupport::PutText(detail.StatusFlag, "0000001");
  detail.DecInPremium = decimals;
  detail.TicksPerPoint = 1;
  detail.TickSize = decimals == 0 ? 1 : 0;
  // The symbol's decimals and tick are in the order before its column texts are built. Tests that
  // change the record afterwards leave those texts as they are, so what a dialog then shows of the
  // change comes from the record.
  order->ApplySymbolDetail(detail);
  order->BuildColumnTexts();
  return order;
}

// Types `text` into the edit `id` over what it holds, as a person tabbing to it.
void TypeInto(HWND dialog, int id, const std::u16string& text) {
  HWND edit = ::GetDlgItem(dialog, id);
  // A failed assertion leaves only this helper, so the calling step goes on to its next line.
  ASSERT_NE(nullptr, edit) << id;
  ::SetFocus(edit);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  // The keys go to the focused control, and with everything selected the first one replaces the
  // old value; without the selection the new digits would be mixed with the old ones.
  win32::TypeTextForTesting(text);
}

void Click(HWND dialog, int id) {
  HWND button = ::GetDlgItem(dialog, id);
  ASSERT_NE(nullptr, button) << id;
  RECT rect{};
  ::GetClientRect(button, &rect);
  // A client rectangle starts at 0, 0, so half its right and bottom is the button's centre.
  win32::ClickForTesting(button, POINT{rect.right / 2, rect.bottom / 2});
}

// Answers the modal windows that open, in turn: a dialog is driven by its steps, a message
// box ends with OK after its text is kept.
class Modals {
 public:
  using Drive = std::function<void(HWND, kit_testing::IdleSteps&)>;

  Modals()
      : responder_([this](const ModalRequest& request) {
          // Message boxes are kept apart from the dialogs and do not use up a drive, so a refusal
          // box in the middle of a dialog leaves the queue in step.
          if (request.kind == win32::ModalKind::kMessageBox) {
            boxes.push_back(request.text);
            return ModalReply::End(IDOK);
          }
          // Counted before the queue is looked at: a dialog that no test expected is cancelled
          // rather than left waiting for input, and still shows up in the count.
          ++dialogs;
          if (drives_.empty()) return ModalReply::End(IDCANCEL);
          Drive drive = std::move(drives_.front());
          // The drive leaves the queue before it runs, so a further dialog takes the next one.
          drives_.pop_front();
          // The drive only queues its steps; they run later, inside the dialog's modal loop. The
          // list keeps each set of steps at a fixed address until then, even when another is
          // added.
          drive(request.window, steps_.emplace_back());
          return ModalReply::Drive();
        }) {}

  // Drives are used in the order they were added, one for each dialog, and must be queued before
  // the call that opens the dialog.
  Modals& Then(Drive drive) {
    drives_.push_back(std::move(drive));
    return *this;
  }

  std::vector<std::u16string> boxes;
  int dialogs = 0;

 private:
  std::deque<Drive> drives_;
  std::list<kit_testing::IdleSteps> steps_;
  // Declared last, so it is set up after the queues its callback uses and taken down before them.
  win32::testing::ScopedModalResponder responder_;
};

// A test gives the proxy the address of an amend record, queues what the user does in Modals, and
// calls ShowDialog, which returns only once the dialog has ended. HasAmend then tells whether
// there is something to send, and the record is compared field by field. Steps may therefore write
// to the test's local variables, which are still alive while the dialog runs.
class AmendTriggerOrderDialogProxyTest : public kit_testing::UiTest {
 protected:
  void SetUp() override { CResMgr::GetInstance()->SwitchLang(kEnglish); }
  void TearDown() override {
    // The language belongs to a singleton and would carry over into the next test, also when the
    // drawing test stops halfway.
    CResMgr::GetInstance()->SwitchLang(kEnglish);
    kit_testing::UiTest::TearDown();
  }

  testsupport::LogCaptureForTesting log_;
};

// One trigger type: the order's values, the rows' typing and the fields it must write.
struct TypeCase {
  const char* name;
  int type;
  int decimals;
  // Applied over the common values of MakeOrder, so a case names only what its type adds or
  // changes.
  std::function<void(COrderItem::Record&)> order;
  // Value control IDs and the texts typed into them.
  std::vector<std::pair<int, std::u16string>> typed;
  // Checks the type's own fields; those common to all types are checked once in the loop.
  std::function<void(const tagTRIGGER_ORDER_REQUESTAMEND&)> expect;
};

TEST_F(AmendTriggerOrderDialogProxyTest, EachTriggerTypeWritesTheFieldsOfItsRowsAsTrimmedTexts) {
  // Rows 1 to 7 are common to the types here, with the price in row 4 and the quantity in row 6.
  // The type's own values start at row 8, which is why most cases type there.
  const TypeCase cases[] = {
      {"stop limit",
       11,
       0,
       [](COrderItem::Record& r) { r.TriggerPrice = 17100; },
       {{ValueId(8), u"17150"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) {
         // Prices are written as texts with at least one decimal and no further trailing zeros:
         // 17000 becomes 17000.0, while 0.1234 keeps its four digits.
         EXPECT_EQ("17000.0", Text(r.Price)) << "the order's price, unchanged";
         EXPECT_EQ(3, r.FromQty);
         EXPECT_EQ(3, r.ToQty) << "no quantity change";
         EXPECT_EQ("17150.0", Text(r.TriggerPrice));
       }},
      {"up trigger",
       12,
       0,
       [](COrderItem::Record& r) { r.TriggerPrice = 17100; },
       {{ValueId(8), u"17200"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) { EXPECT_EQ("17200.0", Text(r.TriggerPrice)); }},
      {"down trigger with a new quantity",
       13,
       0,
       [](COrderItem::Record& r) { r.TriggerPrice = 16900; },
       {{ValueId(6), u"2"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) {
         // FromQty stays at the order's 3 and ToQty takes the typed 2. The trigger price was not
         // touched and is written all the same, so the record holds the full set of values and not
         // just the changed one.
         EXPECT_EQ(3, r.FromQty);
         EXPECT_EQ(2, r.ToQty);
         EXPECT_EQ("16900.0", Text(r.TriggerPrice));
       }},
      {"OCO",
       3,
       4,
       [](COrderItem::Record& r) {
         // This case has a symbol with four decimals, as the tolerance typed below has four.
         r.Price = 100;
         r.TriggerTolerPrice = 12.4;
         r.TriggerToler = 0.1;
       },
       {{ValueId(8), u"12.5"}, {ValueId(9), u"0.1234"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) {
         EXPECT_EQ("100.0", Text(r.Price));
         EXPECT_EQ("12.5", Text(r.TriggerTolerPrice));
         EXPECT_EQ("0.1234", Text(r.TriggerToler));
       }},
      {"bull and bear",
       14,
       0,
       [](COrderItem::Record& r) {
         // Gain, loss and tolerance are rows 8, 9 and 10. The values all differ, before and after,
         // so two rows swapped in the record would be noticed.
         r.TriggerTolerGain = 50;
         r.TriggerTolerLoss = 40;
         r.TriggerToler = 5;
       },
       {{ValueId(8), u"60"}, {ValueId(9), u"30"}, {ValueId(10), u"6"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) {
         EXPECT_EQ("60.0", Text(r.TriggerTolerGain));
         EXPECT_EQ("30.0", Text(r.TriggerTolerLoss));
         EXPECT_EQ("6.0", Text(r.TriggerToler));
       }},
      {"ping-pong",
       15,
       0,
       [](COrderItem::Record& r) { r.TriggerTolerPrice = 30; },
       {{ValueId(8), u"35"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) { EXPECT_EQ("35.0", Text(r.TriggerTolerPrice)); }},
      {"ping-pong 2, only the bid spread changed",
       16,
       0,
       [](COrderItem::Record& r) {
         // These three are whole numbers in the record, not texts. Only row 9 is typed into, so 2
         // and 4 must come through from the order beside the new 7.
         r.TriggerAskSpread = 2;
         r.TriggerBidSpread = 3;
         r.TriggerAutoRegen = 4;
       },
       {{ValueId(9), u"7"}},
       [](const tagTRIGGER_ORDER_REQUESTAMEND& r) {
         EXPECT_EQ(2, r.TriggerAskSpread);
         EXPECT_EQ(7, r.TriggerBidSpread);
         EXPECT_EQ(4, r.TriggerAutoRegen);
       }},
  };
  for (const TypeCase& each : cases) {
    SCOPED_TRACE(each.name);
    Order order = MakeOrder(each.type, 1, each.decimals);
    each.order(order->GetRecord());
    tagTRIGGER_ORDER_REQUESTAMEND request;
    // Set before the proxy sees the record, to show that filling it does not clear what the caller
    // put there.
    request.From = 5;
    AmendTriggerOrderDialogProxy proxy(&request);
    Modals modals;
    modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
      // Typed keys go where the focus is when they are handled: one edit a step.
      for (const auto& [id, text] : each.typed) {
        steps.Then([dialog, id = id, text = text] { TypeInto(dialog, id, text); });
      }
      // A step of its own, so the typed keys have been handled by the edits before the dialog is
      // confirmed.
      steps.Then([dialog] { Click(dialog, IDOK); });
    });
    proxy.ShowDialog(order);
    ASSERT_EQ(1, modals.dialogs);
    ASSERT_TRUE(proxy.HasAmend());
    EXPECT_EQ("A1", Text(request.AccountID));
    EXPECT_EQ("TB00000042", Text(request.OrderNo));
    EXPECT_EQ("HKF", Text(request.Exchange));
    EXPECT_EQ(each.type, request.TriggerType);
    EXPECT_EQ(7, request.Action);
    EXPECT_EQ(5, request.From) << "the caller's own fields stay";
    each.expect(request);
  }
}

TEST_F(AmendTriggerOrderDialogProxyTest, TheCommonRowsShowTheOrderAndALargeQuantityStaysWhole) {
  Order order = MakeOrder(11);
  // The largest quantity in these tests, because from 1,000 up the row shows a thousands
  // separator.
  order->GetRecord().Qty = 12000;
  order->GetRecord().TriggerPrice = 17100;
  testsupport::PutText(order->GetRecord().Currency, "HKD");
  tagTRIGGER_ORDER_REQUESTAMEND request;
  AmendTriggerOrderDialogProxy proxy(&request);
  std::vector<std::u16string> shown;
  Modals modals;
  modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
    steps.Then([&, dialog] {
      // All rows are read before anything is typed, so these are the values the dialog opened
      // with.
      for (int row = 1; row <= 8; ++row) shown.push_back(ItemText(dialog, ValueId(row)));
      // Some change is needed: confirming an untouched dialog makes no amend, and the quantity
      // could not be checked.
      TypeInto(dialog, ValueId(4), u"17010");
    });
    steps.Then([dialog] { Click(dialog, IDOK); });
  });
  proxy.ShowDialog(order);
  ASSERT_EQ(8u, shown.size());
  // The rows that hold plain texts start with a space; the price, quantity and trigger price rows,
  // which these tests type into, do not.
  EXPECT_EQ(u" A1", shown[0]);
  EXPECT_EQ(u" TB00000042", shown[1]);
  EXPECT_EQ(u" HSIF4", shown[2]);
  EXPECT_EQ(u"17,000", shown[3]);
  EXPECT_EQ(u" Buy", shown[4]);
  EXPECT_EQ(u"12,000", shown[5]) << "the quantity row starts at the order's";
  EXPECT_EQ(u" HKD", shown[6]);
  EXPECT_EQ(u"17,100", shown[7]);
  ASSERT_TRUE(proxy.HasAmend());
  // The row held "12,000" and was not edited. Reading it only up to the comma would give 12.
  EXPECT_EQ(12000, request.FromQty);
  EXPECT_EQ(12000, request.ToQty);
  EXPECT_EQ("17010.0", Text(request.Price));
}

TEST_F(AmendTriggerOrderDialogProxyTest, ATimeToSendOrderKeepsItsDateAndTakesTheNewTime) {
  Order order = MakeOrder(1);
  testsupport::PutText(order->GetRecord().TriggerTime, "20240315093000000");
  tagTRIGGER_ORDER_REQUESTAMEND request;
  AmendTriggerOrderDialogProxy proxy(&request);
  std::u16string time_shown;
  Modals modals;
  modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
    steps.Then([&, dialog] {
      HWND picker = ::GetDlgItem(dialog, ValueId(9));
      ASSERT_NE(nullptr, picker);
      time_shown = WindowText(picker);
      // A click near the left edge picks the hours, and the right arrow moves on to the minutes.
      // All keys go to this one picker, so they can share a step.
      win32::ClickForTesting(picker, POINT{3, 5});
      win32::TypeTextForTesting(u"10");
      win32::KeyPressForTesting(VK_RIGHT);
      win32::TypeTextForTesting(u"15");
    });
    steps.Then([dialog] { Click(dialog, IDOK); });
  });
  proxy.ShowDialog(order);
  EXPECT_EQ(u"09:30", time_shown);
  ASSERT_TRUE(proxy.HasAmend());
  // The order's date 20240315, the typed 1015, then zeros for the seconds and the three digits of
  // milliseconds.
  EXPECT_EQ("20240315101500000", Text(request.TriggerTime));
}

TEST_F(AmendTriggerOrderDialogProxyTest, TheExchangeDateTimeTextsGoBothWays) {
  // The text is 17 digits: eight for the date, six for the time and three for milliseconds, which
  // are written as 000.
  EXPECT_EQ("20240315101500000",
            AmendTriggerOrderDialogProxy::ConverOleDateTimeToTorviDateTime(COleDateTime(2024, 3, 15, 10, 15, 0)));
  // The form without milliseconds, 14 digits long, is read as well and gives the same time.
  for (const std::string text : {"20240315093000000", "20240315093000"}) {
    const COleDateTime time = AmendTriggerOrderDialogProxy::CoverTorviDateTimeToOleDateTime(text);
    EXPECT_EQ(COleDateTime::valid, time.GetStatus()) << text;
    EXPECT_EQ(COleDateTime(2024, 3, 15, 9, 30, 0), time) << text;
  }
  // The right length is not enough: a letter among the digits, a plus sign in front and a month 13
  // each give the invalid status, not a corrected date.
  for (const std::string text : {"2024031509300X000", "+0240315093000000", "20241315093000000", "2024-3-15 9:30:0"}) {
    if (text.size() != 17) continue;
    EXPECT_EQ(COleDateTime::invalid, AmendTriggerOrderDialogProxy::CoverTorviDateTimeToOleDateTime(text).GetStatus())
        << text;
  }
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime other = AmendTriggerOrderDialogProxy::CoverTorviDateTimeToOleDateTime("2024");
  EXPECT_EQ(COleDateTime::valid, other.GetStatus());
  // The difference counts in days, so 1/24 is one hour. That leaves room for the time passing
  // between the two readings of the clock.
  EXPECT_LT(std::abs(static_cast<double>(other - now)), 1.0 / 24) << "another length is now";
}

TEST_F(AmendTriggerOrderDialogProxyTest, ATriggerTimeOfAnotherLengthStartsNowAndKeepsTodaysDate) {
  // The picker takes no time before now: the day's clock stands in the morning, so that
  // 23:58 is later today whenever the test runs.
  base::Time::Exploded morning{};
  morning.year = 2024;
  morning.month = 3;
  morning.day_of_month = 15;
  morning.hour = 9;
  // Stands before the dialog opens and stays until the test ends, so the dialog and the expected
  // date below use the same day.
  base::WallClockForTesting clock(base::Time::FromLocalExploded(morning));
  Order order = MakeOrder(1);
  // Four characters are neither of the two lengths that are read, so this text counts as no time
  // given and is not taken as half past nine.
  testsupport::PutText(order->GetRecord().TriggerTime, "0930");
  tagTRIGGER_ORDER_REQUESTAMEND request;
  AmendTriggerOrderDialogProxy proxy(&request);
  Modals modals;
  modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
    steps.Then([dialog] {
      win32::ClickForTesting(::GetDlgItem(dialog, ValueId(9)), POINT{3, 5});
      win32::TypeTextForTesting(u"23");
      win32::KeyPressForTesting(VK_RIGHT);
      win32::TypeTextForTesting(u"58");
    });
    steps.Then([dialog] { Click(dialog, IDOK); });
  });
  const COleDateTime today = COleDateTime::GetCurrentTime();
  proxy.ShowDialog(order);
  ASSERT_TRUE(proxy.HasAmend());
  CString expected;
  expected.Format(u"%04d%02d%02d2358", today.GetYear(), today.GetMonth(), today.GetDay());
  // Only the date, hours and minutes are compared, the first 12 characters; the seconds were not
  // typed.
  EXPECT_EQ(std::string(expected.GetString(), expected.GetString() + expected.GetLength()),
            Text(request.TriggerTime).substr(0, 12));
}

TEST_F(AmendTriggerOrderDialogProxyTest, ATriggerTimeThatIsNoDateAndTimeIsRefusedWithoutADialog) {
  // The texts have the accepted lengths of 17, 14 and 17 characters but hold a letter or a month
  // 13. Unlike a text of another length, they do not fall back to the present time.
  for (const char* bad : {"2024031509300X000", "2024031509x000", "20241315093000000"}) {
    SCOPED_TRACE(bad);
    Order order = MakeOrder(1);
    testsupport::PutText(order->GetRecord().TriggerTime, bad);
    tagTRIGGER_ORDER_REQUESTAMEND request;
    AmendTriggerOrderDialogProxy proxy(&request);
    // No drive is queued, yet a dialog that opened would still be counted, so the 0 below means
    // that none was shown.
    Modals modals;
    proxy.ShowDialog(order);
    EXPECT_EQ(0, modals.dialogs);
    EXPECT_FALSE(proxy.HasAmend());
    EXPECT_EQ("", Text(request.OrderNo)) << "nothing filled";
  }
  EXPECT_THAT(log_.Text(), ::testing::HasSubstr("trigger time is no date and time"));
}

TEST_F(AmendTriggerOrderDialogProxyTest, APriceTooLongForItsFieldIsRefusedAndNothingIsFilled) {
  Order order = MakeOrder(11);
  // Written out in full this is 26 digits before the decimal point.
  order->GetRecord().Price = 1e25;
  order->GetRecord().TriggerPrice = 17100;
  tagTRIGGER_ORDER_REQUESTAMEND request;
  request.From = 5;
  AmendTriggerOrderDialogProxy proxy(&request);
  Modals modals;
  modals.Then([](HWND dialog, kit_testing::IdleSteps& steps) {
    // The change is in another row and is valid by itself. It makes the confirmation count as an
    // amend, so the refusal comes from the order's own price.
    steps.Then([dialog] { TypeInto(dialog, ValueId(8), u"17150"); });
    steps.Then([dialog] { Click(dialog, IDOK); });
  });
  proxy.ShowDialog(order);
  EXPECT_EQ(1, modals.dialogs);
  EXPECT_FALSE(proxy.HasAmend());
  // The check covers the record as a whole: neither the order number nor the valid trigger price
  // is written when one text does not fit.
  EXPECT_EQ("", Text(request.OrderNo));
  EXPECT_EQ("", Text(request.TriggerPrice));
  EXPECT_EQ(5, request.From);
  EXPECT_THAT(log_.Text(), ::testing::HasSubstr("price text does not fit"));
  // The same refusal without a dialog: the method returns false and leaves the price empty.
  EXPECT_FALSE(proxy.InitTriggerOrderRequestAmend(order, 1e25, 1, 1));
  EXPECT_EQ("", Text(request.Price));
}

TEST_F(AmendTriggerOrderDialogProxyTest, CancelOrConfirmWithoutAChangeLeavesTheRecordAndTheFlag) {
  for (int button : {IDCANCEL, IDOK}) {
    Order order = MakeOrder(12);
    tagTRIGGER_ORDER_REQUESTAMEND request;
    AmendTriggerOrderDialogProxy proxy(&request);
    Modals modals;
    modals.Then([button](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([dialog, button] {
        // The cancelled dialog holds a real change that must be dropped, while the confirmed one
        // has none to send.
        if (button == IDCANCEL) TypeInto(dialog, ValueId(8), u"17500");
        Click(dialog, button);
      });
    });
    proxy.ShowDialog(order);
    EXPECT_FALSE(proxy.HasAmend()) << button;
    EXPECT_EQ("", Text(request.OrderNo)) << button;
  }
}

TEST_F(AmendTriggerOrderDialogProxyTest, AnOrderWithoutADialogOfItsTypeShowsNothing) {
  tagTRIGGER_ORDER_REQUESTAMEND request;
  AmendTriggerOrderDialogProxy proxy(&request);
  Modals modals;
  // Neither a type without a dialog nor a null order is an error; the calls return with the record
  // and the flag as they were.
  proxy.ShowDialog(MakeOrder(5));
  proxy.ShowDialog(nullptr);
  EXPECT_EQ(0, modals.dialogs);
  EXPECT_FALSE(proxy.HasAmend());
}

TEST_F(AmendTriggerOrderDialogProxyTest, TheEnhancedStopShowsTheStopPriceAsTheUserTypesAndFillsIt) {
  // The direction in BuySell, as an order entered here has it, or in Side alone, as the
  // trigger list's rows have it.
  for (const auto& [side, listed] :
       {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}, std::pair{2, true}}) {
    SCOPED_TRACE(std::to_string(side) + (listed ? " in Side" : " in BuySell"));
    // When the direction is to come from Side, BuySell is 0, so a dialog that looked at BuySell
    // alone would not know a buy from a sell.
    Order order = MakeOrder(8, listed ? 0 : side, 1);
    if (listed) order->GetRecord().Side = side;
    order->GetRecord().TriggerTolerPrice = 100.0;
    order->GetRecord().TriggerToler = 0.2;
    tagTRIGGER_ORDER_REQUESTAMEND request;
    // The dialog has no say over these two, so their values must survive the filling.
    request.TrailingStop = 5;
    request.TriggerStepValue = 6;
    AmendTriggerOrderDialogProxy proxy(&request);
    std::u16string preview;
    bool own_class = false;
    Modals modals;
    modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog] {
        // The permanent map holds only windows bound to a C++ object, so this shows that the
        // dialog runs as its own class and not as a plain property dialog.
        own_class = CWnd::FromHandlePermanent(dialog) != nullptr &&
                    CWnd::FromHandlePermanent(dialog)->IsKindOf(RUNTIME_CLASS(AmendEnhanceStopTriggerOrderDialog));
        TypeInto(dialog, AmendEnhanceStopTriggerOrderDialog::kTolerancePriceEdit, u"100.5");
      });
      steps.Then([dialog] { TypeInto(dialog, AmendEnhanceStopTriggerOrderDialog::kToleranceEdit, u"0.5"); });
      steps.Then([&, dialog] {
        // Read after both edits have handled their keys and before the confirmation, so it is the
        // live text and not the result.
        preview = ItemText(dialog, AmendEnhanceStopTriggerOrderDialog::kStopPriceText);
        Click(dialog, IDOK);
      });
    });
    proxy.ShowDialog(order);
    EXPECT_TRUE(own_class);
    // A buy adds the tolerance to the tolerance price, 100.5 + 0.5 = 101.0, and a sell takes it
    // off, 100.5 - 0.5 = 100.0. The same figure then goes into the record as the price, in place
    // of the order's 17000.
    EXPECT_EQ(side == 1 ? u" 101.0" : u" 100.0", preview);
    ASSERT_TRUE(proxy.HasAmend());
    EXPECT_EQ(side == 1 ? "101.0" : "100.0", Text(request.Price));
    EXPECT_EQ("100.5", Text(request.TriggerTolerPrice));
    EXPECT_EQ("0.5", Text(request.TriggerToler));
    EXPECT_EQ(5, request.TrailingStop) << "the caller's";
    EXPECT_EQ(6, request.TriggerStepValue);
  }
}

TEST_F(AmendTriggerOrderDialogProxyTest, TheEnhancedStopTakesNoToleranceButRefusesNoTolerancePrice) {
  struct {
    std::u16string tolerance_price;
    std::u16string tolerance;
    bool amended;
  } const cases[] = {{u"100.5", u"0", true}, {u"0", u"0.5", false}};
  for (const auto& each : cases) {
    Order order = MakeOrder(8, 1, 1);
    order->GetRecord().TriggerTolerPrice = 100.0;
    order->GetRecord().TriggerToler = 0.2;
    tagTRIGGER_ORDER_REQUESTAMEND request;
    AmendTriggerOrderDialogProxy proxy(&request);
    Modals modals;
    modals.Then([&](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog] {
        TypeInto(dialog, AmendEnhanceStopTriggerOrderDialog::kTolerancePriceEdit, each.tolerance_price);
      });
      steps.Then([&, dialog] { TypeInto(dialog, AmendEnhanceStopTriggerOrderDialog::kToleranceEdit, each.tolerance); });
      steps.Then([dialog] { Click(dialog, IDOK); });
    });
    proxy.ShowDialog(order);
    EXPECT_EQ(each.amended, proxy.HasAmend());
    if (each.amended) {
      // Without this, a warning followed by an amend would pass unnoticed, as Modals answers each
      // box with OK.
      EXPECT_TRUE(modals.boxes.empty());
      EXPECT_EQ("100.5", Text(request.Price));
      EXPECT_EQ("", Text(request.TriggerToler)) << "a tolerance of 0 is the empty text";
    } else {
      // Exactly one box, with this text; the record is still empty after it.
      EXPECT_THAT(modals.boxes, ::testing::ElementsAre(u"The trigger price must be above 0 and the tolerance may "
                                                       u"not be below 0."));
      EXPECT_EQ("", Text(request.OrderNo));
    }
  }
}

TEST_F(AmendTriggerOrderDialogProxyTest, AMarketMakingDialogFillsTheBidAndAskOnAChange) {
  Order order = MakeOrder(99);
  order->GetRecord().BidPrice = 16990;
  order->GetRecord().BidQty = 3;
  order->GetRecord().AskPrice = 17010;
  order->GetRecord().AskQty = 4;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  testsupport::PutText(request.OrderNo, "TB00000042");
  AmendTriggerOrderDialogProxy proxy(&request);
  Modals modals;
  modals.Then([](HWND dialog, kit_testing::IdleSteps& steps) {
    // Row 4 is the bid price here and row 7 the ask quantity. The bid quantity and the ask price
    // are left alone and must arrive from the order.
    steps.Then([dialog] { TypeInto(dialog, ValueId(4), u"16985"); });
    steps.Then([dialog] { TypeInto(dialog, ValueId(7), u"6"); });
    steps.Then([dialog] { Click(dialog, IDOK); });
  });
  proxy.ShowDialog(order);
  ASSERT_TRUE(proxy.HasAmend());
  EXPECT_EQ("16985.0", Text(request.BidPrice));
  EXPECT_EQ(3, request.BidQty);
  EXPECT_EQ("17010.0", Text(request.AskPrice));
  EXPECT_EQ(6, request.AskQty);
  EXPECT_EQ("TB00000042", Text(request.OrderNo)) << "the caller's";

  tagMARKET_MAKING_REQUESTAMEND_FIELD unchanged;
  AmendTriggerOrderDialogProxy plain(&unchanged);
  Modals confirm;
  confirm.Then([](HWND dialog, kit_testing::IdleSteps& steps) { steps.Then([dialog] { Click(dialog, IDOK); }); });
  plain.ShowDialog(order);
  // The order has a bid and an ask to send, but without the forced flag only a change makes an
  // amend, so they are not written.
  EXPECT_FALSE(plain.HasAmend()) << "confirmed without a change";
  EXPECT_EQ("", Text(unchanged.BidPrice));
}

TEST_F(AmendTriggerOrderDialogProxyTest, AForcedMarketMakingDialogConfirmsAtOnceAndCancelWithdraws) {
  Order order = MakeOrder(99);
  order->GetRecord().BidPrice = 16995;
  order->GetRecord().BidQty = 3;
  order->GetRecord().AskPrice = 17010;
  order->GetRecord().AskQty = 4;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  AmendTriggerOrderDialogProxy forced(&request, true);
  // With the forced flag the answer is yes before any dialog has been shown, while the record is
  // still unfilled. It can be relied on only after ShowDialog.
  EXPECT_TRUE(forced.HasAmend());
  Modals modals;
  modals.Then([](HWND dialog, kit_testing::IdleSteps& steps) { steps.Then([dialog] { Click(dialog, IDOK); }); });
  forced.ShowDialog(order);
  ASSERT_TRUE(forced.HasAmend());
  // Nothing was typed: the confirmation alone fills both sides from the order, which the dialog
  // without the flag does not do.
  EXPECT_EQ("16995.0", Text(request.BidPrice));
  EXPECT_EQ(3, request.BidQty);
  EXPECT_EQ("17010.0", Text(request.AskPrice));
  EXPECT_EQ(4, request.AskQty);

  tagMARKET_MAKING_REQUESTAMEND_FIELD withdrawn;
  AmendTriggerOrderDialogProxy cancelled(&withdrawn, true);
  Modals cancel;
  cancel.Then([](HWND dialog, kit_testing::IdleSteps& steps) { steps.Then([dialog] { Click(dialog, IDCANCEL); }); });
  cancelled.ShowDialog(order);
  // Cancel takes back the yes the proxy started with, so a forced dialog can still end without an
  // amend.
  EXPECT_FALSE(cancelled.HasAmend());
  EXPECT_EQ("", Text(withdrawn.BidPrice));
}

// Its CONFIRM and CANCEL buttons in the language's own words, with their ink.
TEST_F(AmendTriggerOrderDialogProxyTest, TheStopLimitDialogIsDrawnInEnglishAndSimplifiedChinese) {
  struct Language {
    int language;
    const char* name;
    std::u16string confirm, cancel;
  };
  for (const auto& [language, name, confirm, cancel] :
       {Language{kEnglish, "en", u"CONFIRM", u"CANCEL"}, Language{kSimplifiedChinese, "zh_CN", u"确认", u"取消"}}) {
    // Switched before the dialog is made, so that its texts are in this language from the start.
    CResMgr::GetInstance()->SwitchLang(language);
    Order order = MakeOrder(11);
    order->GetRecord().TriggerPrice = 17100;
    tagTRIGGER_ORDER_REQUESTAMEND request;
    AmendTriggerOrderDialogProxy proxy(&request);
    Modals modals;
    // The names from the structured binding are captured as copies of their own, since lambdas
    // could not capture such names directly before C++20.
    modals.Then([&, name = std::string(name), confirm = std::u16string(confirm), cancel = std::u16string(cancel)](
                    HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog, name, confirm, cancel] {
        // The language is part of the name, so the second picture does not overwrite the first.
        const std::string path = TempPng("amend_stop_limit_" + name);
        ASSERT_TRUE(win32::RenderWindowToPngForTesting(dialog, path));
        std::printf("stop-limit amend dialog: %s\n", path.c_str());
        const auto image = win32::RenderWindowToImageForTesting(dialog);
        CRect window;
        ::GetWindowRect(dialog, &window);
        for (const auto& [id, text] : {std::pair{IDOK, confirm}, std::pair{IDCANCEL, cancel}}) {
          HWND button = ::GetDlgItem(dialog, id);
          WCHAR shown[32] = {};
          ::GetWindowTextW(button, shown, 32);
          EXPECT_EQ(text, std::u16string(shown)) << name;
          CRect face;
          ::GetWindowRect(button, &face);
          // Window rectangles are in screen coordinates, while the image starts at the dialog's
          // corner. With the dialog at 100 and the button at 120, the button starts at 20 in the
          // image.
          face.OffsetRect(-window.left, -window.top);
          // Three pixels off each side keep the button's border from being counted as ink.
          face.DeflateRect(3, 3);
          // The window text could be right and still not be painted, so the pixels of the caption
          // are checked as well.
          EXPECT_GT(InkIn(image, face), 10) << name << " button " << id;
        }
        Click(dialog, IDCANCEL);
      });
    });
    proxy.ShowDialog(order);
    EXPECT_EQ(1, modals.dialogs);
  }
}

}  // namespace
}  // namespace shared_controls_test
