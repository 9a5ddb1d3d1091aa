// The order details dialog as a person sees it: the order's two lists from the detail
// answer, the record requests that follow, the fills, amendments, market-making record and
// credit decisions as their answers come, the sections opening, the layout, Escape, and
// pictures in English and simplified Chinese. Requests are caught before the wire; the test's
// thread plays the API thread where it hands the dialog an answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/order_details/today_order_details.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "document_fixture.h"
#include "kit_testing/idle_steps.h"
#include "module/account_strings.h"
#include "shared_controls/order_details_seam.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/credit_order_approval_replies.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/order_push_history_split_replies.h"
#include "ui/widget_module.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {
namespace {

using Detail = tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream;
using Fill = tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream;
using Amendment = tagCLIENT_ORDER_LISTAMENDMENT_RSP::_ItemDataStream;
using Closure = CTodayOrderDetails::Closure;

// The orders, the fills and the symbol record the fixture registers share this code. They have to
// agree, because the record's decimals decide how a price reads: with two, 10.5 shows as 10.50.
constexpr char kSymbol[] = "ODTF4";

// Clears the whole field before copying at most N - 1 characters, so the text always ends in a
// zero and a longer one is cut. N is deduced from the array, so a plain char pointer does not
// compile here.
template <std::size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// The defaults describe a buy with nothing filled yet, since the leaves equal the quantity. A
// filled part is expressed by lowering `leaves`: 100 with 40 left means 60 done.
Detail OrderOf(int status, int quantity = 100, int leaves = 100) {
  Detail detail;
  Put(detail.OrderNo, "OD1");
  Put(detail.AccountID, "A1");
  Put(detail.Exchange, "HKF");
  Put(detail.Symbol, kSymbol);
  detail.Side = 1;
  detail.Price = 10.5;
  detail.Status = status;
  detail.OrderQty = quantity;
  detail.LeavesQty = leaves;
  return detail;
}

// Builds a list reply on the heap. The reply and its item array both leave through the returned
// pointer, and the callers here pass it straight to Replied. Reply has to be named by the caller,
// while Item follows from the vector.
template <class Reply, class Item>
Reply* ListReply(const std::vector<Item>& items) {
  auto* reply = new Reply;
  reply->TotalItem = static_cast<int>(items.size());
  // An empty list still gets an array of one element, so Items points at a real object while
  // TotalItem stays 0.
  reply->Items = new Item[items.size() > 0 ? items.size() : 1];
  for (size_t index = 0; index < items.size(); ++index) reply->Items[index] = items[index];
  return reply;
}

// The order number matches the one the tests open the dialog with. The time is the same for all
// fills, so they differ only in trade number, price and quantity.
Fill FillAt(const char* trade_no, double price, int quantity = 1) {
  Fill fill;
  Put(fill.OrderNo, "OD1");
  Put(fill.TradeNo, trade_no);
  Put(fill.FillSymbol, kSymbol);
  Put(fill.FillDateTime, "20261220093000000");
  fill.FillPrice = price;
  fill.FillQty = quantity;
  fill.BuySell = 1;
  return fill;
}

// `type` goes into Status and `approval` into StatusFlag5. Quantity (3 to 5) and price (10.4 to
// 10.5) both differ from their old values whatever the type, so a test can tell whether the dialog
// goes by the type or merely by what changed.
Amendment AmendmentOf(int type, int approval) {
  Amendment amendment;
  Put(amendment.OrderNo, "OD1");
  amendment.SeqNo = 1;
  amendment.Status = type;
  amendment.StatusFlag5 = approval;
  amendment.Qty = 5;
  amendment.OldQty = 3;
  amendment.Price = 10.5;
  amendment.OldPrice = 10.4;
  return amendment;
}

// The dialog is modal, so a test does its work inside the callback given to Run and copies what it
// sees into locals there; the lists and window sizes can't be read once DoModal has returned. The
// language, the market-making switch and the main window handle are shared beyond a single dialog,
// which is why the fixture sets and resets them.
class OrderDetailsTest : public DocumentTest {
 protected:
  OrderDetailsTest() : main_(std::make_unique<testsupport::MainWindowForTesting>(true)) {
    WidgetModule::SetMainHWND(main_->GetSafeHwnd());
    testsupport::SymbolDatabaseForTesting::Record future;
    std::strcpy(future.Symbol, kSymbol);
    std::strcpy(future.Exchange, "HKF");
    std::strcpy(future.StatusFlag, "00001010000000000000");
    // Two decimals for the common symbol; the tests' expected texts such as 10.50 and 10.25 rest
    // on this.
    future.DecInPremium = 2;
    symbols_.Add(future);
    UseLanguage(0);
  }
  // Puts the shared settings back even when a test stopped at a failed assertion, so the next one
  // starts in English with the market-making records off. The body runs before main_ is destroyed,
  // so the main window handle is withdrawn while its window still exists.
  ~OrderDetailsTest() override {
    UseLanguage(0);
    CCommData::GetInstance()->SetMMOrderType(0);
    WidgetModule::SetMainHWND(nullptr);
  }

  // Opens the dialog for `order_no`; `drive` acts once it is shown, then Escape closes it.
  INT_PTR Run(CTodayOrderDetails& dialog, const CString& order_no,
              const std::function<void(CTodayOrderDetails&)>& drive) {
    // The number has to be set before DoModal, because the order request has already gone out by
    // the time `drive` runs.
    dialog.SetOrderNumber(order_no);
    kit_testing::IdleSteps steps;
    // Must be in place before DoModal, which does not return until the dialog closes. Only the
    // dialog under test is driven; another modal window, such as a message box, is ended with IDOK
    // so that the test can't hang on it.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.window != nullptr && request.window == dialog.GetSafeHwnd()) {
        steps.Then([&] {
          drive(dialog);
          // Lets messages the callback left in the queue be handled while the dialog is still
          // open. The IDCANCEL command sent next is what Escape produces, and it becomes DoModal's
          // result.
          win32::PumpUntilIdleForTesting();
          ::SendMessage(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDOK);
    });
    return dialog.DoModal();
  }
  // The order's answer, as the delivery hands it to the dialog.
  static void AnswerOrder(CTodayOrderDetails& dialog, const Detail& detail) {
    // A handler does its work in two steps: it reads the reply at once and may leave a closure
    // with the rest. Here the closure is run directly afterwards, so the lists are up to date when
    // this returns. It can also stay empty, so it is tested before the call.
    Closure closure;
    dialog.OnOrderDetailRsp(
        Replied<CAPI_simple_order_detail_list>(ListReply<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(std::vector<Detail>{detail})),
        &closure);
    if (closure) closure();
  }
  // The same two steps for the other list answers, with the handler passed as a member pointer.
  // HandleType and Reply must belong together and are named by the caller. Item is deduced from
  // the vector, which a bare braced list does not allow, so callers spell out the vector's type.
  template <class HandleType, class Reply, class Item>
  static void Answer(CTodayOrderDetails& dialog,
                     void (CTodayOrderDetails::*handler)(const CTodayOrderDetails::Handle&, Closure*),
                     const std::vector<Item>& items) {
    Closure closure;
    (dialog.*handler)(Replied<HandleType>(ListReply<Reply>(items)), &closure);
    if (closure) closure();
  }
  static void AnswerFills(CTodayOrderDetails& dialog, const std::vector<Fill>& fills) {
    Answer<CAPI_client_order_listexecutions_field, tagCLIENT_ORDER_LISTEXECUTIONS_RSP>(
        dialog, &CTodayOrderDetails::OnExecutionListRsp, fills);
  }
  static void AnswerAmendments(CTodayOrderDetails& dialog, const std::vector<Amendment>& rows) {
    Answer<CAPI_client_order_listamendment_field, tagCLIENT_ORDER_LISTAMENDMENT_RSP>(
        dialog, &CTodayOrderDetails::OnAmendmentListRsp, rows);
  }
  static CString Cell(CTodayOrderDetails& dialog, UINT list, int row, int column) {
    return dialog.List(list).GetItemText(row, column);
  }
  // Height of the whole window, frame included. Tests compare two readings, so the frame cancels
  // out and only the growth is left.
  static int WindowHeight(CTodayOrderDetails& dialog) {
    CRect rect;
    dialog.GetWindowRect(&rect);
    return rect.Height();
  }

  std::unique_ptr<testsupport::MainWindowForTesting> main_;
};

// Each case answers one order and reads its status cell both as text and as the code and value
// from GetStatusCellValue. A null text stands for the common wording of status 4.
TEST_F(OrderDetailsTest, TheOrdersStatusCellFollowsItsFillsAndLanguage) {
  struct Case {
    int status, quantity, leaves, fill_count, trigger, language;
    const char16_t* text;
    int code;
    double value;
  };
  // Read only to show that the common wording isn't empty. Otherwise the cases with a null text
  // could pass by comparing two empty strings.
  const CString plain_queue =
      CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(4));
  // With 40 of 100 left, 60 are filled: one fill reads as partial, three as multi partial, and the
  // code is 106 for status 24 and status 4 alike. Status 4 with all 100 left keeps its own code 4.
  // A filled order keeps code 8 however many fills it took; only the text changes.
  const Case cases[] = {
      {24, 100, 40, 1, 0, 0, u"Partially Filled", 106, 0.0},
      {24, 100, 40, 3, 0, 0, u"Multi Partially Filled", 106, 0.0},
      {4, 100, 40, 3, 0, 1, u"多部分成交", 106, 0.0},
      {24, 100, 40, 3, 0, 2, u"多部分成交", 106, 0.0},
      {4, 100, 100, 0, 0, 0, nullptr, 4, 0.0},
      {4, 100, 100, 0, 1, 0, nullptr, 4, 1.0},
      {8, 100, 0, 1, 0, 0, u"Filled", 8, 0.0},
      {8, 100, 0, 2, 0, 0, u"Multi Filled", 8, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " fills " << c.fill_count << " language "
                                    << c.language);
    UseLanguage(c.language);
    // Fetched after the language is set, so that it is in the same language as the dialog's cell.
    const CString queue_text =
        CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(4));
    CTodayOrderDetails dialog(nullptr);
    CString status;
    double value = 0;
    int code = 0;
    Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
      Detail detail = OrderOf(c.status, c.quantity, c.leaves);
      detail.FillCount = c.fill_count;
      detail.TriggerOrder = c.trigger;
      AnswerOrder(shown, detail);
      status = Cell(shown, CTodayOrderDetails::kOrderList, 0, 2);
      code = CTodayOrderDetails::GetStatusCellValue(0, 2, value, &shown);
    });
    EXPECT_EQ(c.text != nullptr ? CString(c.text) : queue_text, status);
    EXPECT_EQ(c.code, code);
    EXPECT_EQ(c.value, value) << "a queued trigger order marks its status cell";
  }
  EXPECT_FALSE(plain_queue.IsEmpty());
  double value = 0;
  // Without a dialog to ask, the answer is -1, which is none of the codes above.
  EXPECT_EQ(-1, CTodayOrderDetails::GetStatusCellValue(0, 2, value, nullptr));
}

// Each case changes one queued order and reads its price and conditions cells. A null `conditions`
// means that the column itself must be hidden, which is different from a visible column with empty
// text.
TEST_F(OrderDetailsTest, PricesAndConditionsOfTheOrderRow) {
  struct Case {
    const char* name;
    std::function<void(Detail&)> change;
    int decimals;
    const char16_t* price;
    const char16_t* conditions;  // null: the column is hidden
  };
  const Case cases[] = {
      {"plain", [](Detail&) {}, 2, u"10.50", nullptr},
      {"AO",
       [](Detail& d) {
         // Here OI decides the price cell: 1 shows AO and 3 shows Auction in place of a number,
         // the latter even though the price is still 10.5.
         d.OI = 1;
         d.Price = 0;
       },
       2, u"AO", nullptr},
      {"auction", [](Detail& d) { d.OI = 3; }, 2, u"Auction", nullptr},
      {"two-sided",
       [](Detail& d) {
         // A two-sided order shows both quotes in one cell. The next case sets the flag without
         // quotes, and the cell falls back to the order's single price.
         d.MMOrder = 1;
         d.BidPrice = 10.5;
         d.AskPrice = 10.6;
       },
       2, u"10.50 | 10.60", nullptr},
      {"two-sided without quotes", [](Detail& d) { d.MMOrder = 1; }, 2, u"10.50", nullptr},
      {"stop without step",
       [](Detail& d) {
         // Without a step value only the stop level 12 is shown, and the trigger price 11 is left
         // out of the conditions. The symbol has no decimals, hence 12 and not 12.00.
         d.TriggerOrder = 1;
         d.TriggerType = 8;
         d.TriggerTolerPrice = 12;
         d.TriggerPrice = 11;
       },
       0, u"11", u"SL >= 12"},
      {"stop with step",
       [](Detail& d) {
         // The step adds the bracketed part. For a buy, the stop is at or above 12.00, the trigger
         // at or below 11.00, and the step 0.5 is shown with a minus sign.
         d.TriggerOrder = 1;
         d.TriggerType = 8;
         d.TriggerTolerPrice = 12;
         d.TriggerPrice = 11;
         d.TriggerStepValue = 0.5;
       },
       2, u"10.50", u"SL >= 12.00, (Tr <= 11.00, -0.50)"},
      {"sell stop",
       [](Detail& d) {
         // Selling mirrors the buy: both comparisons turn round and the same step of 0.5 is shown
         // with a plus sign.
         d.Side = 2;
         d.TriggerOrder = 1;
         d.TriggerType = 8;
         d.TriggerTolerPrice = 9;
         d.TriggerPrice = 10;
         d.TriggerStepValue = 0.5;
       },
       2, u"10.50", u"SL <= 9.00, (Tr >= 10.00, +0.50)"},
      {"up trigger",
       [](Detail& d) {
         d.TriggerOrder = 1;
         // Type 12 takes its level from TriggerPrice, where the stop's first level comes from
         // TriggerTolerPrice.
         d.TriggerType = 12;
         d.TriggerPrice = 11;
       },
       2, u"10.50", u"UP >= 11.00"},
      {"unlisted trigger",
       [](Detail& d) {
         // A trigger type without a wording gives empty text, yet the column stays visible because
         // the order is a trigger order.
         d.TriggerOrder = 1;
         d.TriggerType = 99;
       },
       2, u"10.50", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::SymbolDatabaseForTesting::Record symbol;
    std::strcpy(symbol.Symbol, "ODTD0");
    std::strcpy(symbol.Exchange, "HKF");
    symbol.DecInPremium = c.decimals;
    // Cases without decimals need a symbol of their own, since the fixture's symbol is registered
    // with two.
    if (c.decimals == 0) symbols_.Add(symbol);
    CTodayOrderDetails dialog(nullptr);
    CString price, conditions;
    BOOL conditions_shown = FALSE;
    Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
      Detail detail = OrderOf(4);
      if (c.decimals == 0) Put(detail.Symbol, "ODTD0");
      c.change(detail);
      detail.Price = c.name == std::string("AO") ? 0 : detail.Price;
      AnswerOrder(shown, detail);
      price = Cell(shown, CTodayOrderDetails::kOrderList, 0, 7);
      conditions = Cell(shown, CTodayOrderDetails::kOrderList, 0, 6);
      // Visibility is read separately because the text alone can't tell a hidden column from the
      // empty text of an unlisted trigger type.
      conditions_shown = shown.List(CTodayOrderDetails::kOrderList).IsColumnVisible(6);
    });
    if (c.decimals != 0) EXPECT_EQ(CString(c.price), price);
    EXPECT_EQ(c.conditions != nullptr, conditions_shown != FALSE);
    if (c.conditions != nullptr) EXPECT_EQ(CString(c.conditions), conditions);
  }
}

TEST_F(OrderDetailsTest, TheRecordRequestsFollowTheOrderAndTheMarketMakingSwitch) {
  for (const int mm_type : {0, 1}) {
    SCOPED_TRACE(mm_type);
    // Set before the dialog is built and opened, so that the whole run sees one value of the
    // switch.
    CCommData::GetInstance()->SetMMOrderType(mm_type);
    // The count may already include earlier requests, from the previous pass for instance, so the
    // check below is on the difference.
    const int before = Sent({"<CLIENT_ORDER_LISTMM "});
    CTodayOrderDetails dialog(nullptr);
    BOOL band_visible = TRUE;
    int columns = 0;
    Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
      EXPECT_GE(Sent({"<SIMPLE_ORDER_DETAIL_LIST ", "OrderNo=\"OD1\""}), 1);
      Detail detail = OrderOf(24);
      // The order is a market-making one in both passes, which leaves the switch as the only thing
      // that can make the request and the band differ.
      detail.MMOrder = 1;
      AnswerOrder(shown, detail);
      band_visible = ::IsWindowVisible(::GetDlgItem(shown.GetSafeHwnd(), CTodayOrderDetails::kMMBand));
      columns = shown.List(CTodayOrderDetails::kOrderList2).GetColumnCount();
    });
    EXPECT_GE(Sent({"<CLIENT_ORDER_LISTEXECUTIONS ", "OrderNo=\"OD1\""}), 1);
    EXPECT_GE(Sent({"<CLIENT_ORDER_LISTAMENDMENT ", "OrderNo=\"OD1\""}), 1);
    EXPECT_GE(Sent({"<CREDIT_ORDERDETAILS_LIST ", "OrderNo=\"OD1\""}), 1);
    // With the switch at 0 the count must not move; with 1 it must rise by exactly one, so a
    // repeated request would fail as well.
    EXPECT_EQ(before + mm_type, Sent({"<CLIENT_ORDER_LISTMM "})) << "asked only while the records are on";
    EXPECT_EQ(mm_type == 1, band_visible != FALSE);
    EXPECT_EQ(11, columns) << "the label column and ten";
  }
}

TEST_F(OrderDetailsTest, AnOrderNumberTooLongForTheFieldAsksNothing) {
  const CString number(u"ORD123456789012345678");  // 21 characters
  ASSERT_EQ(21, number.GetLength());
  const int before = Sent({"<SIMPLE_ORDER_DETAIL_LIST "});
  CTodayOrderDetails dialog(nullptr);
  // Starts at -1 so that a callback that never ran can't pass for an empty list.
  int rows = -1;
  EXPECT_EQ(IDCANCEL, Run(dialog, number, [&](CTodayOrderDetails& shown) {
              rows = shown.List(CTodayOrderDetails::kOrderList).GetItemCount();
            }));
  // The dialog still opens, with no row and no order request, and closes in the usual way; the
  // number is neither cut short nor sent.
  EXPECT_EQ(before, Sent({"<SIMPLE_ORDER_DETAIL_LIST "}));
  EXPECT_EQ(0, rows);
}

// Three fills of one complete an order for three. The order's answer alone makes it a multi fill,
// through FillCount; the fills' answer then decides whether the prices differ, and changes the
// status cell of the row already shown.
TEST_F(OrderDetailsTest, FillsAtSeveralPricesMarkTheFilledOrderAndOpenTheSectionOnce) {
  struct Case {
    std::vector<double> prices;
    bool several;
  };
  // 10.25 against 10.0 counts as another price and gives code 107. A difference of 5e-8 is taken
  // as the same price, so the order stays at code 8; the comparison has a tolerance and isn't
  // exact.
  const Case cases[] = {{{10.0, 10.0, 10.25}, true}, {{10.0, 10.0, 10.0}, false}, {{10.0, 10.0 + 5e-8, 10.0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prices.back());
    CTodayOrderDetails dialog(nullptr);
    CString status, price;
    int code = 0, rows = 0, grown = 0, fill_height = 0;
    Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
      Detail detail = OrderOf(8, 3, 0);
      detail.FillCount = 3;
      AnswerOrder(shown, detail);
      std::vector<Fill> fills;
      // The vector's size is read before the new fill goes in, so the trade numbers run T0, T1,
      // T2. The temporary string lives until the statement ends, and FillAt has copied it by then.
      for (double p : c.prices) fills.push_back(FillAt(("T" + std::to_string(fills.size())).c_str(), p));
      CRect list;
      shown.List(CTodayOrderDetails::kFillList).GetWindowRect(&list);
      fill_height = list.Height();
      // Measured after the order's answer, so that only the growth caused by the fills is counted.
      const int before = WindowHeight(shown);
      AnswerFills(shown, fills);
      grown = WindowHeight(shown) - before;
      status = Cell(shown, CTodayOrderDetails::kOrderList, 0, 2);
      price = Cell(shown, CTodayOrderDetails::kFillList, 2, 4);
      rows = shown.List(CTodayOrderDetails::kFillList).GetItemCount();
      code = shown.GetStatusCode();
    });
    EXPECT_EQ(3, rows);
    EXPECT_EQ(c.several ? CString(u"Filled (Multi Price)") : CString(u"Multi Filled"), status);
    EXPECT_EQ(c.several ? 107 : 8, code);
    // This can be read after the dialog has closed because it is kept in the dialog object and not
    // in a window.
    EXPECT_EQ(c.several, dialog.HasSeveralFillPrices());
    EXPECT_EQ(c.several ? CString(u"10.25") : CString(u"10.00"), price);
    EXPECT_GT(fill_height, 0);
    EXPECT_EQ(fill_height, grown) << "the open section grows once more by the fill list's height";
  }
}

// The type decides which columns are shown and filled, and StatusFlag5 decides the approval text
// and the row's colour mark. Columns are hidden for the list as a whole, while cells are left
// empty row by row.
TEST_F(OrderDetailsTest, AmendmentsShowTheirKindsValuesAndApproval) {
  Amendment quantity = AmendmentOf(1, 1);
  Amendment two_sided = AmendmentOf(3, 3);
  two_sided.SeqNo = 2;
  // The flag makes the row show the bid and ask pairs, such as 4 | 6 for the quantity, in place of
  // the single price and quantity that AmendmentOf filled in.
  two_sided.MMOrder = 1;
  two_sided.BidPrice = 10.1;
  two_sided.AskPrice = 10.3;
  two_sided.OldBidPrice = 10.0;
  two_sided.OldAskPrice = 10.2;
  two_sided.BidQty = 4;
  two_sided.AskQty = 6;
  two_sided.OldBidQty = 2;
  two_sided.OldAskQty = 3;
  Amendment one_sided = AmendmentOf(3, 2);
  Amendment conditions = AmendmentOf(7, 0);
  // Old and new are made equal so that the condition is the only change. The price and quantity
  // cells must then be empty and their columns hidden.
  conditions.Qty = conditions.OldQty = 5;
  conditions.Price = conditions.OldPrice = 10.5;
  Put(conditions.Condition, "SL >= 12");
  Put(conditions.OldCondition, "SL >= 11");

  struct Case {
    const char* name;
    std::vector<Amendment> rows;
    std::vector<int> shown;                           // of columns 4 to 11
    // The first entry of a row is column 2, so an index is the column less two. Columns 10 and 11
    // are checked for visibility only.
    std::vector<std::vector<const char16_t*>> cells;  // per row: columns 2 to 9
  };
  const Case cases[] = {
      {"quantity only", {quantity}, {6, 7}, {{u"AmendQty", u"Approve", u"", u"", u"5", u"3", u"", u""}}},
      {"two-sided and one-sided",
       {two_sided, one_sided},
       {4, 5, 6, 7},
       {{u"AmendPriceQty", u"Pending", u"10.10 | 10.30", u"10.00 | 10.20", u"4 | 6", u"2 | 3", u"", u""},
        {u"AmendPriceQty", u"Reject", u"10.50", u"10.40", u"5", u"3", u"", u""}}},
      {"conditions only",
       {conditions},
       {8, 9},
       {{u"Amend Condition", u"", u"", u"", u"", u"", u"SL >= 12", u"SL >= 11"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTodayOrderDetails dialog(nullptr);
    std::vector<int> shown_columns;
    std::vector<std::vector<CString>> cells;
    std::vector<int> marks;
    bool opened = false;
    int grown = 0;
    Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
      AnswerOrder(shown, OrderOf(24));
      const int before = WindowHeight(shown);
      AnswerAmendments(shown, c.rows);
      grown = WindowHeight(shown) - before;
      COrderDetailsList& list = shown.List(CTodayOrderDetails::kAmendList);
      for (int column = 4; column <= 11; ++column) {
        if (list.IsColumnVisible(column)) shown_columns.push_back(column);
      }
      for (int row = 0; row < list.GetItemCount(); ++row) {
        cells.emplace_back();
        for (int column = 2; column <= 9; ++column) cells.back().push_back(list.GetItemText(row, column));
        // The mark is stored as the row's item data. The cast to int makes the default colour's
        // mark comparable with -1.
        marks.push_back(static_cast<int>(list.GetItemData(row)));
      }
      opened = ::IsWindowVisible(list.GetSafeHwnd()) != FALSE;
    });
    EXPECT_EQ(c.shown, shown_columns);
    // Has to stop the test here, as the loops below index the expected cells by the actual row.
    ASSERT_EQ(c.cells.size(), cells.size());
    for (size_t row = 0; row < cells.size(); ++row) {
      for (size_t column = 0; column < cells[row].size(); ++column) {
        EXPECT_EQ(CString(c.cells[row][column]), cells[row][column]) << "row " << row << " column " << column + 2;
      }
    }
    EXPECT_TRUE(opened);
    // The growth is the same for one row and for two, so the section opens by a set height and not
    // by its row count.
    EXPECT_EQ(92, grown);
    if (c.rows[0].StatusFlag5 == 1) {
      EXPECT_EQ(0, marks[0]) << "an approval is drawn blue";
    }
    if (c.rows.size() == 2) {
      EXPECT_EQ(-1, marks[0]) << "a pending one in the default colour";
      EXPECT_EQ(1, marks[1]) << "a rejection in red";
    }
  }
}

// The credit wordings are asked of a dialog that has not been opened, with the language as an
// argument: 0 English, 1 traditional and 2 simplified Chinese. The market-making record is then
// answered in an open dialog.
TEST_F(OrderDetailsTest, CreditAndMarketMakingRecords) {
  CCommData::GetInstance()->SetMMOrderType(1);
  CTodayOrderDetails dialog(nullptr);
  ApiCreditOrderData staff;
  staff.CreditReason = u"CID:5";
  staff.Action = 2;
  ApiCreditOrderData amend_price;
  amend_price.Action = 1;
  amend_price.Status = 2;
  EXPECT_EQ(CString(u"Staff"), dialog.CreditActionText(staff, 0));
  EXPECT_EQ(CString(u"职员"), dialog.CreditActionText(staff, 2));
  EXPECT_EQ(CString(u"職員"), dialog.CreditActionText(staff, 1));
  EXPECT_EQ(CString(u"Amend Qty"), dialog.CreditActionText(amend_price, 0));
  EXPECT_EQ(CString(u"Reject"), dialog.CreditStatusText(amend_price, 0));
  // A status without a wording gives empty text.
  amend_price.Status = 9;
  EXPECT_EQ(CString(), dialog.CreditStatusText(amend_price, 0));

  using MMItem = tagCLIENT_ORDER_LISTMM_RSP::_ItemDataStream;
  // Two records are answered although the dialog lists one. The second has another symbol, so the
  // symbol cell shows which of them was taken.
  MMItem first, second;
  Put(first.Symbol, kSymbol);
  // These fields arrive as text and are formatted again for display: the bid with the symbol's two
  // decimals as 10.50, the threshold with six as 0.250000.
  Put(first.BidPrice, "10.5");
  Put(first.Threshold, "0.25");
  first.StrategyID = 3;
  Put(second.Symbol, "OTHER");
  int rows = 0, grown = 0;
  CString symbol, bid, threshold;
  Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
    Detail detail = OrderOf(24);
    detail.MMOrder = 1;
    AnswerOrder(shown, detail);
    const int before = WindowHeight(shown);
    Answer<CAPI_client_order_listmm, tagCLIENT_ORDER_LISTMM_RSP>(shown, &CTodayOrderDetails::OnMMListRsp,
                                                                 std::vector<MMItem>{first, second});
    grown = WindowHeight(shown) - before;
    rows = shown.List(CTodayOrderDetails::kMMList).GetItemCount();
    symbol = Cell(shown, CTodayOrderDetails::kMMList, 0, 1);
    bid = Cell(shown, CTodayOrderDetails::kMMList, 0, 2);
    threshold = Cell(shown, CTodayOrderDetails::kMMList, 0, 15);
    // An error answer of the record is dropped without a word.
    Closure closure;
    shown.OnMMListRsp(Failed<CAPI_client_order_listmm>(8103), &closure);
    EXPECT_FALSE(closure);
    // The fills' handler treats the same failure differently: the error code leaves it as an
    // exception, where the market-making handler returns with no closure.
    EXPECT_EQ(8103, ThrownError([&] {
                shown.OnExecutionListRsp(Failed<CAPI_client_order_listexecutions_field>(8103), &closure);
              }));
  });
  EXPECT_EQ(1, rows) << "only the first record";
  EXPECT_EQ(CString(kSymbol), symbol);
  EXPECT_EQ(CString(u"10.50"), bid);
  EXPECT_EQ(CString(u"0.250000"), threshold);
  EXPECT_EQ(65, grown);
}

// The credit records as the dialog lists them: a staff hold rejected by its AE, then a
// quantity amendment's approval; the first answer with rows opens the section.
TEST_F(OrderDetailsTest, TheCreditRecordsAreListedWithTheirDecisions) {
  using CreditItem = tagCREDIT_ORDERDETAILS_LIST_RSP::_ItemDataStream;
  CreditItem staff, amendment;
  staff.CreditSeqNo = 1;
  staff.Status = 2;
  staff.Action = 2;
  staff.OrderQty = 2;
  Put(staff.CreditReason, "CID:5");
  Put(staff.AppRejBy, "AE01");
  Put(staff.AppRejComment, "checked");
  amendment.CreditSeqNo = 2;
  amendment.Status = 1;
  amendment.Action = 1;
  // Large enough to show the digit grouping, 1,200. The old quantity 2 fills the cell that stays
  // empty for the first record.
  amendment.OrderQty = 1200;
  amendment.OldOrderQty = 2;
  std::vector<std::vector<CString>> cells;
  int before = 0, grown = 0;
  CTodayOrderDetails dialog(nullptr);
  Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
    AnswerOrder(shown, OrderOf(5));
    before = WindowHeight(shown);
    Answer<CAPI_credit_orderdetails_list_field, tagCREDIT_ORDERDETAILS_LIST_RSP>(
        shown, &CTodayOrderDetails::OnCreditListRsp, std::vector<CreditItem>{staff, amendment});
    grown = WindowHeight(shown) - before;
    for (int row = 0; row < shown.List(CTodayOrderDetails::kCreditList).GetItemCount(); ++row) {
      cells.push_back({});
      // Only the columns with a checked value are read, in the order of the expected lists below.
      for (int column : {1, 2, 3, 6, 7, 8, 10})
        cells.back().push_back(Cell(shown, CTodayOrderDetails::kCreditList, row, column));
    }
  });
  ASSERT_EQ(2u, cells.size());
  EXPECT_EQ((std::vector<CString>{u"1", u"Reject", u"Staff", u"2", u"", u"AE01", u"checked"}), cells[0])
      << "no old quantity: the cell stays empty";
  // The wording for status 1 is taken from CreditStatusText, so the second row checks that the
  // list shows that same text.
  ApiCreditOrderData approved;
  approved.Status = 1;
  EXPECT_EQ((std::vector<CString>{u"2", dialog.CreditStatusText(approved, 0), u"Amend Qty", u"1,200", u"2", u"", u""}),
            cells[1]);
  EXPECT_GT(grown, 0) << "the section opened";
}

// No answer is handed over here, so the layout and Escape are tested on a dialog still waiting for
// its order.
TEST_F(OrderDetailsTest, ALowDialogPlacesOnlyTheFirstListAndEscapeCloses) {
  CTodayOrderDetails dialog(nullptr);
  CRect before_second, after_second, first;
  CString split_prompt;
  const INT_PTR result = Run(dialog, u"OD1", [&](CTodayOrderDetails& shown) {
    const HWND second = shown.List(CTodayOrderDetails::kOrderList2).GetSafeHwnd();
    ::GetWindowRect(second, &before_second);
    // Only the size message is sent and the window itself isn't resized; the layout works from the
    // 300 by 60 in the message. The first list keeps its height of 65 even though that is more
    // than 60, and the second stays where it was.
    shown.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 60));
    ::GetWindowRect(second, &after_second);
    ::GetWindowRect(shown.List(CTodayOrderDetails::kOrderList).GetSafeHwnd(), &first);
    split_prompt = shown.List(CTodayOrderDetails::kSplitList).GetPrompt();
  });
  EXPECT_EQ(IDCANCEL, result) << "Escape closes with the answers still out";
  EXPECT_EQ(before_second, after_second);
  EXPECT_EQ(300, first.Width()) << "the first list is placed at the new width";
  EXPECT_EQ(65, first.Height());
  EXPECT_EQ(CString(u"Please select fill item in the Fill Records."), split_prompt);
}

// Here the dialog is created behind ShowOrderDetails, so the test has no object of its own and
// finds it through the window handle in the modal request. A window of another class gives null
// and is ended.
TEST_F(OrderDetailsTest, TheSeamOpensTheDialogAndPicturesInEnglishAndSimplifiedChinese) {
  ASSERT_TRUE(HasOrderDetailsOpener()) << "the library offers its dialog to every order list";
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    CCommData::GetInstance()->SetMMOrderType(1);
    int ink = 0;
    CString title;
    kit_testing::IdleSteps steps;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      auto* shown = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(request.window));
      if (shown == nullptr) return win32::ModalReply::End(IDOK);
      // `shown` is captured by value because it is a local of the responder's call, which has
      // returned by the time the step runs. The rest belongs to the loop body and outlives the
      // dialog.
      steps.Then([&, shown] {
        Detail detail = OrderOf(8, 3, 0);
        detail.FillCount = 2;
        detail.MMOrder = 1;
        detail.BidPrice = 10.5;
        detail.AskPrice = 10.6;
        AnswerOrder(*shown, detail);
        // The two fills add up to the order's quantity, 2 + 1 = 3.
        AnswerFills(*shown, {FillAt("T1", 10.5, 2), FillAt("T2", 10.6, 1)});
        AnswerAmendments(*shown, {AmendmentOf(1, 1), AmendmentOf(2, 3)});
        using MMItem = tagCLIENT_ORDER_LISTMM_RSP::_ItemDataStream;
        MMItem record;
        Put(record.Symbol, kSymbol);
        Put(record.BidPrice, "10.5");
        Put(record.AskPrice, "10.6");
        Answer<CAPI_client_order_listmm, tagCLIENT_ORDER_LISTMM_RSP>(*shown, &CTodayOrderDetails::OnMMListRsp,
                                                                     std::vector<MMItem>{record});
        // Lets the layout and painting caused by the answers finish before the window is drawn
        // into the picture.
        win32::PumpUntilIdleForTesting();
        char16_t text[128] = {};
        ::GetWindowTextW(shown->GetSafeHwnd(), text, 127);
        title = text;
        // One name for each language, so the second picture does not overwrite the first.
        const std::string name = language == 0 ? "order_details_en_US" : "order_details_zh_CN";
        const std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32::RenderWindowToPngForTesting(shown->GetSafeHwnd(), path));
        std::printf("%s: %s\n", name.c_str(), path.c_str());
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(shown->GetSafeHwnd());
        ink = testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
        ::SendMessage(shown->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
      });
      return win32::ModalReply::Drive();
    });
    // Returns only once the step above has closed the dialog, so the ink and the title are filled
    // in when they are checked.
    ShowOrderDetails(u"OD1", u"A1", 1, 0);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(language == 0 ? CString(u"ORDER DETAILS INFORMATION - OD1") : CString(u"订单详细资料 - OD1"), title);
  }
}

}  // namespace
}  // namespace account_testing
