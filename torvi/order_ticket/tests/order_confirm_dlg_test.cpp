// The order confirmation as the user sees it: the rows of each form, the values they show,
// the trigger conditions of every trigger kind, the margin figures when they arrive and the
// list's width. Without an owner the dialog asks for no margin, so no broker is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket_test_support.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "win32/dialog_message.h"
#include "win32/hook.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/thread.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// Gives a std::u16string, so that a check compares contents with a u"" literal and not pointers.
std::u16string OrderConfirmText(const CString& text) { return std::u16string(text.GetString()); }

// A plain futures order to buy 2 lots. The price is text, as the record carries it; each test
// overwrites just the fields its case turns on.
tagCLIENT_ORDER_REQUESTCREATE OrderToConfirm(const std::string& symbol = "HSIF4", const std::string& price = "17000") {
  tagCLIENT_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A1");
  testsupport::PutText(order.Symbol, symbol);
  testsupport::PutText(order.Exchange, "HKF");
  testsupport::PutText(order.Price, price);
  order.BuySell = 1;
  order.Qty = 2;
  // Status 1 and OV 1 are the plain case. Further down, Status 3 turns the Inactive row to YES,
  // and OV 5 turns the Validity row into Expiry Date.
  order.Status = 1;
  order.OV = 1;
  return order;
}

// Leaves the trigger's own prices, tolerance and time unset: which of them count depends on
// `type`, so a test that checks the condition text has to fill them in.
tagTRIGGER_ORDER_REQUESTCREATE TriggerOrder(int type, int buy_sell, const std::string& symbol = "HSIF4") {
  tagTRIGGER_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A1");
  testsupport::PutText(order.Symbol, symbol);
  testsupport::PutText(order.Exchange, "HKF");
  testsupport::PutText(order.Price, "17000");
  order.TriggerType = type;
  order.BuySell = buy_sell;
  order.Qty = 1;
  order.Status = 1;
  order.OV = 1;
  return order;
}

class OrderConfirmDlgTest : public ::testing::Test {
 protected:
  // Runs the dialog, lets `look` see it once it shows and cancels it; the dialog's answer.
  INT_PTR Show(COrderConfirmDlg& dialog, std::function<void(COrderConfirmDlg&, HWND)> look,
               const std::string& png = "") {
    // The script is complete before DoModal, which returns only when the dialog has ended; `look`
    // therefore works on a live window, and the references captured here stay good throughout.
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        // A failed ASSERT inside `look` returns from `look` alone, so the click below still ends
        // the dialog and the test does not hang.
        look(dialog, window);
        // Taken after `look`, so the picture includes what `look` changed, such as margin figures
        // it sent.
        if (!png.empty()) WritePng(window, png);
        ClickButton(window, kConfirmCancelButton);
      });
    });
    // Has to be in scope for the whole of DoModal, which loads the dialog from the module's
    // resources.
    order_ticket::ScopedOrderTicketResources resources;
    return dialog.DoModal();
  }

  // Asks the dialog object, not the list control, and keeps the order of the rows, so a moved row
  // fails as clearly as a missing one.
  std::vector<std::u16string> Labels(const COrderConfirmDlg& dialog) {
    std::vector<std::u16string> labels;
    for (int row = 0; row < dialog.GetRowCount(); ++row) labels.push_back(OrderConfirmText(dialog.GetRowLabel(row)));
    return labels;
  }

  // Where the dialog finds a symbol's details: HSIF4 shows whole prices in HKD, TCH300C4 two
  // decimals, and NOSUCH is not in it, which leaves the currency empty.
  testsupport::SymbolDatabaseForTesting symbols_;
};

TEST_F(OrderConfirmDlgTest, AClientOrderOfAFuturesShowsTwelveRows) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row :
       {std::pair{kEnglish, "confirm_client_en"}, std::pair{kSimplifiedChinese, "confirm_client_zh_CN"}}) {
    const auto language = row.first;
    const char* const png = row.second;
    // Set before the dialog is constructed and kept until it has closed, so that rows and values
    // come from one language.
    UiLanguage ui(language);
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm();
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    EXPECT_EQ(
        IDCANCEL,
        Show(
            dialog,
            [&](COrderConfirmDlg& shown, HWND) {
              // An ASSERT, because the row numbers up to 11 used below need all twelve rows.
              ASSERT_EQ(12, shown.GetRowCount());
              // The labels are spelled out for English only; in Chinese the currency and the NO of
              // the AO row show that the language took effect.
              if (language == kEnglish) {
                EXPECT_EQ(
                    (std::vector<std::u16string>{u"Client ID", u"Symbol", u"Price", u"B/S", u"Qty", u"CCY", u"Validity",
                                                 u"AO", u"Inactive", u"T+1", u"Margin Requirement", u"Date Time"}),
                    Labels(shown));
              }
              // Row numbers follow the label list above: 2 is the price, 4 the quantity, 5 the
              // currency, 7 AO, 10 the margin and 11 the date.
              EXPECT_EQ(u"A1", OrderConfirmText(shown.GetRowValueText(0)));
              EXPECT_EQ(u"HSIF4", OrderConfirmText(shown.GetRowValueText(1)));
              EXPECT_EQ(u"17,000", OrderConfirmText(shown.GetRowValueText(2)));
              EXPECT_EQ(u"2", OrderConfirmText(shown.GetRowValueText(4)));
              EXPECT_EQ(language == kEnglish ? u"HKD" : u"\u6E2F\u5E01", OrderConfirmText(shown.GetRowValueText(5)));
              EXPECT_EQ(language == kEnglish ? u"NO" : u"\u5426", OrderConfirmText(shown.GetRowValueText(7)));
              EXPECT_TRUE(shown.GetRowValueText(10).IsEmpty()) << "the margin comes with the preview";
              EXPECT_FALSE(shown.GetRowValueText(11).IsEmpty()) << "the date and time";
            },
            png));
  }
}

TEST_F(OrderConfirmDlgTest, ReturnAwayFromTheButtonsMovesToConfirmAndReturnThereConfirms) {
  const struct {
    const char* what;
    UINT start;              // the control the user clicked into first
    std::vector<int> focus;  // the focused control after each Return but the last
    INT_PTR result;
  } cases[] = {
      {"from the list", kConfirmList, {static_cast<int>(kConfirmButton)}, IDOK},
      {"on CONFIRM", kConfirmButton, {}, IDOK},
      {"on CANCEL", kConfirmCancelButton, {}, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm();
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    std::vector<int> focus;
    // Show is of no use here: it ends the dialog with CANCEL itself, while these cases are about
    // how Return ends it.
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        ::SetFocus(::GetDlgItem(window, c.start));
        win32::KeyPressForTesting(VK_RETURN);
      });
      // One step for each expected focus. From the list, the first Return only moves the focus, so
      // one step notes CONFIRM and presses Return again, giving IDOK. On either button the vector
      // is empty and the first Return has already ended the dialog.
      for (std::size_t i = 0; i < c.focus.size(); ++i) {
        steps.Then([&] {
          focus.push_back(::GetDlgCtrlID(::GetFocus()));
          win32::KeyPressForTesting(VK_RETURN);
        });
      }
      // Still open when the last Return did not end it: closed with a code no case expects.
      steps.Then([window] {
        // A click on CANCEL would not do, as its IDCANCEL is just what the third case expects. The
        // visibility check skips a window that is already gone.
        if (::IsWindowVisible(window)) ::EndDialog(window, 99);
      });
    });
    order_ticket::ScopedOrderTicketResources resources;
    EXPECT_EQ(c.result, dialog.DoModal());
    EXPECT_EQ(c.focus, focus);
  }
}

TEST_F(OrderConfirmDlgTest, ATriggerOrderOfAStockOptionShowsFourteenRowsAndTheMarginWhenItArrives) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row :
       {std::pair{kEnglish, "confirm_trigger_en"}, std::pair{kSimplifiedChinese, "confirm_trigger_zh_CN"}}) {
    const auto language = row.first;
    const char* const png = row.second;
    UiLanguage ui(language);
    tagTRIGGER_ORDER_REQUESTCREATE order = TriggerOrder(3, 1, "TCH300C4");
    testsupport::PutText(order.Price, "6.4");
    // The condition for a buy of type 3 is built from these two: the stop triggers at 6.5 or
    // above, and its price is 6.5 + 0.1, hence "6.60(>=6.50)" below.
    testsupport::PutText(order.TriggerTolerPrice, "6.5");
    testsupport::PutText(order.TriggerToler, "0.1");
    // OI 1 gives the YES in the AO row and Status 3 the YES in the Inactive row.
    order.OI = 1;
    order.Status = 3;
    // The option value is known from the start, here as 12.5, but must stay hidden until the
    // preview arrives.
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, 0, CString(u"12.5"));
    Show(
        dialog,
        [&](COrderConfirmDlg& shown, HWND window) {
          // Against a client order of a futures, the trigger conditions come in at row 11 and the
          // option value at row 12; the margin stays at row 10.
          ASSERT_EQ(14, shown.GetRowCount());
          EXPECT_EQ(u"6.40", OrderConfirmText(shown.GetRowValueText(2))) << "the symbol's two decimals";
          EXPECT_EQ(language == kEnglish ? u"YES" : u"\u662F", OrderConfirmText(shown.GetRowValueText(7))) << "AO";
          EXPECT_EQ(language == kEnglish ? u"YES" : u"\u662F", OrderConfirmText(shown.GetRowValueText(8)))
              << "inactive";
          EXPECT_EQ(u"OCO SL:6.60(>=6.50)", OrderConfirmText(shown.GetRowValueText(11)));
          EXPECT_TRUE(shown.GetRowValueText(12).IsEmpty()) << "the option value comes with the preview";
          ::SendMessageW(window, WM_MARGIN_PREVIEW, reinterpret_cast<WPARAM>(new MarginPreviewResult{0, 1234567}), 0);
          // SendMessageW returns only once the dialog has handled the message, so the rows can be
          // read at once. The record made with new is the dialog's from then on, and the test must
          // not delete it.
          EXPECT_EQ(u"1,234,567.00", OrderConfirmText(shown.GetRowValueText(10)));
          EXPECT_EQ(u"12.50", OrderConfirmText(shown.GetRowValueText(12)));
        },
        png);
  }
}

// The counts add up from the twelve rows of a futures client order: one more for a stock option's
// value and one more for the trigger conditions, so either alone gives 13 and both together 14.
TEST_F(OrderConfirmDlgTest, RowsOfTheOtherFormsAndOrders) {
  {
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm("TCH300C4");
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    Show(dialog, [](COrderConfirmDlg& shown, HWND) { EXPECT_EQ(13, shown.GetRowCount()) << "a stock option"; });
  }
  {
    tagTRIGGER_ORDER_REQUESTCREATE order = TriggerOrder(12, 1);
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, 0, CString());
    Show(dialog, [](COrderConfirmDlg& shown, HWND) { EXPECT_EQ(13, shown.GetRowCount()) << "a trigger futures"; });
  }
  {
    // A price of "0" together with OI 1 is what makes the price row read AO instead of a number.
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm("HSIF4", "0");
    order.OI = 1;
    order.OV = 5;
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    Show(dialog, [](COrderConfirmDlg& shown, HWND) {
      EXPECT_EQ(u"AO", OrderConfirmText(shown.GetRowValueText(2))) << "an auction order at price 0";
      EXPECT_EQ(u"Expiry Date", OrderConfirmText(shown.GetRowLabel(6))) << "good till date";
    });
  }
  {
    // An unknown symbol must still open the dialog; only what depends on the symbol's details
    // stays empty.
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm("NOSUCH");
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    Show(dialog, [](COrderConfirmDlg& shown, HWND) {
      EXPECT_TRUE(shown.GetRowValueText(5).IsEmpty()) << "no symbol detail, no currency";
    });
  }
}

TEST_F(OrderConfirmDlgTest, TheTriggerConditionsOfEveryKind) {
  // All cases share the figures filled in by the loop, so each text shows which fields its kind
  // uses. With a trigger price of 17200, a tolerance price of 17100 and a tolerance of 50, type 3
  // gives 17,100 + 50 = 17,150 for a buy and 17,100 - 50 = 17,050 for a sell, with the comparison
  // turned round.
  const struct {
    int type;
    int buy_sell;
    int step;
    std::u16string text;
  } kCases[] = {
      {1, 1, 0, u"T >= 2024-02-28 15:30"},
      {3, 1, 0, u"OCO SL:17,150(>=17,100)"},
      {3, 2, 0, u"OCO SL:17,050(<=17,100)"},
      {8, 1, 0, u"SL >= 17,100"},
      {8, 1, 5, u"SL >= 17,200, (Tr <= Trigger Price, -5)"},
      {8, 2, 0, u"SL <= 17,100"},
      {8, 2, 5, u"SL <= 17,100, (Tr >= Trigger Price, +5)"},
      {11, 1, 0, u"Price = 17,200"},
      {12, 1, 0, u"UP >=17,200"},
      {14, 1, 0, u"Bull Gain 100, Loss 50 (+10)"},
      {14, 2, 0, u"Bear Gain 100, Loss 50 (+10)"},
      {15, 1, 0, u"Pong Price:(=17,100)"},
      {16, 1, 0, u"PP2 Spread (Ask:3, Bid:2) (Loop:1)"},
      {13, 1, 0, u"Down <=17,200"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " side " << c.buy_sell << " step " << c.step);
    tagTRIGGER_ORDER_REQUESTCREATE order = TriggerOrder(c.type, c.buy_sell);
    // Year, month, day, hour and minute without separators; type 1 shows it as 2024-02-28 15:30.
    testsupport::PutText(order.TriggerTime, "202402281530");
    testsupport::PutText(order.TriggerPrice, "17200");
    testsupport::PutText(order.TriggerTolerPrice, "17100");
    testsupport::PutText(order.TriggerToler, "50");
    // 0 means no trailing step. With 5, type 8 adds the bracketed part, -5 for a buy and +5 for a
    // sell.
    order.TriggerStepValue = c.step;
    // Type 14 takes gain and loss from fields of their own and shows the tolerance as the (+10) at
    // the end. The tolerance is changed from 50 to 10 so that it cannot be mistaken for the loss
    // of 50.
    if (c.type == 14) {
      testsupport::PutText(order.TriggerTolerGain, "100");
      testsupport::PutText(order.TriggerTolerLoss, "50");
      testsupport::PutText(order.TriggerToler, "10");
    }
    // Only the text of type 16 shows these three. They are all different, so a mix-up of ask, bid
    // and loop would be seen.
    order.TriggerAskSpread = 3;
    order.TriggerBidSpread = 2;
    order.TriggerAutoRegen = 1;
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, 0, CString());
    // The conditions stand at row 11 for every trigger kind, just before the date, as the symbol
    // here is a futures.
    Show(dialog,
         [&](COrderConfirmDlg& shown, HWND) { EXPECT_EQ(c.text, OrderConfirmText(shown.GetRowValueText(11))); });
  }
}

// The list is two equal columns as wide as the wider of the two fitted ones, never narrower
// than 100 pixels each; the buttons sit under the columns' centres.
TEST_F(OrderConfirmDlgTest, BothColumnsTakeTheWiderWidthOfAtLeastAHundredPixels) {
  // What one run of the dialog measured, kept because the window is gone by the time the figures
  // are compared.
  struct Layout {
    int width = 0;
    // What fitting the columns to their texts gives, measured once the layout is done.
    int fitted_labels = 0;
    int fitted_values = 0;
  };
  const auto lay_out = [this](const std::string& account, int language) {
    UiLanguage ui(language);
    tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm();
    testsupport::PutText(order.AccountID, account);
    COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
    Layout layout;
    int& width = layout.width;
    Show(dialog, [&](COrderConfirmDlg&, HWND window) {
      HWND list = ::GetDlgItem(window, kConfirmList);
      RECT rect{};
      ::GetWindowRect(list, &rect);
      RECT client{};
      ::GetClientRect(list, &client);
      // The client width, without the border, since that is the room the columns have.
      width = client.right;
      // Labels are in column 1 and values in column 2. The two alone must fill the client area, so
      // column 0 is left out of the sum.
      const int label = ListView_GetColumnWidth(list, 1);
      EXPECT_EQ(label, ListView_GetColumnWidth(list, 2));
      EXPECT_GE(label, 100);
      EXPECT_EQ(2 * label, width) << "no vertical scroll bar takes room from the columns";
      EXPECT_EQ(0, ::GetWindowLongW(list, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) << "every row in view";
      RECT confirm{};
      ::GetWindowRect(::GetDlgItem(window, kConfirmButton), &confirm);
      RECT cancel{};
      ::GetWindowRect(::GetDlgItem(window, kConfirmCancelButton), &cancel);
      // The border on one side: a window 204 wide with a client area of 200 has 2. Halving is
      // right only without a vertical scroll bar, which would widen one side and is ruled out just
      // above.
      const int frame = (rect.right - rect.left - client.right) / 2;
      // CONFIRM belongs under the middle of the first column, and CANCEL one column further right.
      // The 2 pixels allow for the integer halves.
      EXPECT_NEAR(rect.left + frame + label / 2, (confirm.left + confirm.right) / 2, 2);
      EXPECT_NEAR(rect.left + frame + label + label / 2, (cancel.left + cancel.right) / 2, 2);
      EXPECT_GT(confirm.top, rect.bottom) << "the buttons below the list";
      // FromHandlePermanent finds only an object already attached to the handle and makes no
      // temporary one, so a non-null result is the dialog's own list and the cast to its class
      // holds.
      auto* grid = static_cast<CGridListCtrlEx*>(CWnd::FromHandlePermanent(list));
      ASSERT_NE(nullptr, grid);
      // This changes the column widths, so it must come after every check of the layout and after
      // `width` has been taken.
      grid->FitAllColumns(TRUE);
      layout.fitted_labels = ListView_GetColumnWidth(list, 1);
      layout.fitted_values = ListView_GetColumnWidth(list, 2);
    });
    return layout;
  };
  for (const auto& [account, language] : {std::pair<std::string, int>{"A1", kEnglish}, {"A1", kSimplifiedChinese}}) {
    SCOPED_TRACE(account + " in language " + std::to_string(language));
    const Layout layout = lay_out(account, language);
    EXPECT_LE(2 * std::max({layout.fitted_labels, layout.fitted_values, 100}), layout.width) << "no text cut";
  }
  const Layout long_value = lay_out("A-VERY-LONG-ACCOUNT-NUMBER-0123456789", kEnglish);
  // Makes sure that the long account number really made the values the wider column; otherwise the
  // next check would say nothing about it.
  ASSERT_GT(long_value.fitted_values, long_value.fitted_labels);
  EXPECT_EQ(2 * long_value.fitted_values, long_value.width) << "both columns take the wider one's width";
  // Every form shows the time of day, wider than 100 pixels: narrower fitted columns only by
  // their widths.
  const struct {
    int labels;
    int values;
    int width;
  } kWidths[] = {{60, 90, 100}, {100, 40, 100}, {101, 90, 101}, {60, 130, 130}};
  // ColumnWidth is the largest of the two widths and 100: 60 and 90 give 100, 101 and 90 give 101,
  // 60 and 130 give 130. It needs no dialog, so the cases around the limit can be tried directly.
  for (const auto& c : kWidths) {
    EXPECT_EQ(c.width, COrderConfirmDlg::ColumnWidth(c.labels, c.values)) << c.labels << " and " << c.values;
  }
  EXPECT_EQ(200, 2 * COrderConfirmDlg::ColumnWidth(60, 90)) << "the list";
}

TEST_F(OrderConfirmDlgTest, AMarketMakerOrderWithoutAutoSettleLeavesTheSettleFiguresEmpty) {
  // A market maker's labels come from the language library alone.
  UiLanguage ui(kEnglish);
  tagMARKET_MAKING_REQUESTCREATE_FIELD order;
  testsupport::PutText(order.AccountID, "A1");
  testsupport::PutText(order.Symbol, "HSIF4");
  testsupport::PutText(order.BidPrice, "16990");
  order.BidQty = 3;
  testsupport::PutText(order.AskPrice, "17010");
  order.AskQty = 4;
  order.AutoSettle = 0;
  testsupport::PutText(order.Settle_Symbol, "HSIG4");
  // The settle sources are numbers that the dialog turns into names: 1 here shows as HKF and the 2
  // below as NHK once auto settle is on.
  order.Settle_Symbol_Src = 1;
  // The three spreads, 7, 8 and 9, all differ, so a value in the wrong row would be noticed.
  order.SettleSpread = 7;
  testsupport::PutText(order.Settle_Symbol_1, "HSIH4");
  order.Settle_Symbol_1_Src = 2;
  order.SettleSpread_1 = 8;
  order.SettleBoundSpread = 9;
  order.Symbol_1_Src = 4;
  // The list names the feed with the number 4, the same as Symbol_1_Src, which is how row 14 comes
  // to read "Feed four".
  COrderConfirmDlg dialog(nullptr, &order, 40, 40, {{4, "Feed four"}}, 0, 0, CString());
  Show(dialog, [](COrderConfirmDlg& shown, HWND) {
    // Row 35 is the highest one read below. The exact number of rows is not fixed by this test.
    ASSERT_GT(shown.GetRowCount(), 35);
    EXPECT_EQ(u"16990", OrderConfirmText(shown.GetRowValueText(2))) << "the bid and ask as entered, ungrouped";
    EXPECT_EQ(u"4", OrderConfirmText(shown.GetRowValueText(5)));
    EXPECT_EQ(u"Feed four", OrderConfirmText(shown.GetRowValueText(14)));
    EXPECT_EQ(u"HSIG4", OrderConfirmText(shown.GetRowValueText(29)));
    EXPECT_EQ(u"HSIH4", OrderConfirmText(shown.GetRowValueText(32)));
    // Source and spread of the first settle symbol, the same for the second, and the bound spread.
    // The symbols themselves, in rows 29 and 32, show even without auto settle.
    for (int row : {30, 31, 33, 34, 35}) EXPECT_TRUE(shown.GetRowValueText(row).IsEmpty()) << row;
  });
  // The same figures as before with the switch turned on, so what was set all along now appears in
  // the rows that were empty.
  order.AutoSettle = 1;
  // No feed names this time: HKF and NHK do not come from that list.
  COrderConfirmDlg settling(nullptr, &order, 40, 40, {}, 0, 0, CString());
  Show(settling, [](COrderConfirmDlg& shown, HWND) {
    EXPECT_EQ(u"HKF", OrderConfirmText(shown.GetRowValueText(30)));
    EXPECT_EQ(u"7", OrderConfirmText(shown.GetRowValueText(31)));
    EXPECT_EQ(u"NHK", OrderConfirmText(shown.GetRowValueText(33)));
    EXPECT_EQ(u"9", OrderConfirmText(shown.GetRowValueText(35)));
  });
}

TEST_F(OrderConfirmDlgTest, ALanguageChangeRelabelsTheRowsThatAreLeft) {
  tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm();
  COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
  Show(dialog, [](COrderConfirmDlg& shown, HWND) {
    // The language changes while the dialog is open, so the rows already exist and SetLang has to
    // rename them in place.
    UiLanguage simplified(kSimplifiedChinese);
    shown.SetLang(kSimplifiedChinese);
    // Still twelve: rows this form does not have must not come back with the new labels.
    ASSERT_EQ(12, shown.GetRowCount());
    EXPECT_NE(u"Margin Requirement", OrderConfirmText(shown.GetRowLabel(10)));
    EXPECT_FALSE(shown.GetRowLabel(11).IsEmpty()) << "the date row keeps a label after the rows removed";
  });
}

// Watches the confirmation's end: a margin that arrives as it is destroyed, and what of it
// is still queued for the window once the window proc has had WM_DESTROY.
HWND g_ending_window = nullptr;
// Starts at -1, which stays if the watcher never saw the window go, so a hook that did not run
// cannot pass for an empty queue.
int g_margins_left = -1;
// A WH_CALLWNDPROC hook is called before the window procedure gets the message. A margin posted on
// WM_DESTROY is thus already queued when the dialog handles that message, and on WM_NCDESTROY that
// handling is over. A hook has no argument for data of the caller's, hence the globals.
LRESULT CALLBACK WatchTheEnd(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code >= 0 && call->hwnd == g_ending_window) {
    if (call->message == WM_DESTROY) {
      ::PostMessageW(call->hwnd, WM_MARGIN_PREVIEW, reinterpret_cast<WPARAM>(new MarginPreviewResult{0, 5}), 0);
    } else if (call->message == WM_NCDESTROY) {
      g_margins_left = 0;
      MSG message;
      // Limited to this window and this message, so nothing else is taken from the queue. Taking a
      // margin also means owning it, so the record is deleted here.
      while (::PeekMessageW(&message, call->hwnd, WM_MARGIN_PREVIEW, WM_MARGIN_PREVIEW, PM_REMOVE)) {
        ++g_margins_left;
        delete reinterpret_cast<MarginPreviewResult*>(message.wParam);
      }
    }
  }
  // Everything is passed on, watched or not, so other hooks still get it; Windows ignores the
  // first argument.
  return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(OrderConfirmDlgTest, AConfirmationThatClosesAsItsMarginArrivesFreesTheMargin) {
  // The margin's record belongs to whoever takes the message; one still queued when the
  // window goes would be dropped with it and never freed.
  tagCLIENT_ORDER_REQUESTCREATE order = OrderToConfirm("HSIF4", "0");
  COrderConfirmDlg dialog(nullptr, &order, 40, 40, 0, CString());
  // Hooks this thread only, the one that runs the dialog, which is why no module handle is needed.
  HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &WatchTheEnd, nullptr, ::GetCurrentThreadId());
  ASSERT_NE(nullptr, hook);
  // Until `look` sets the handle, the hook lets every message by. The CANCEL click that follows in
  // Show then brings the window's end under watch.
  Show(dialog, [](COrderConfirmDlg&, HWND window) { g_ending_window = window; });
  ::UnhookWindowsHookEx(hook);
  // Cleared because Windows may give the same handle value to a later window.
  g_ending_window = nullptr;
  // 0 means the dialog took the posted margin out of the queue while handling WM_DESTROY; 1 would
  // mean it was left behind, and -1 that the end was not seen.
  EXPECT_EQ(0, g_margins_left);
}

}  // namespace
}  // namespace order_ticket_test
