// The order enquiry pane's actions end to end, signed on as ae01 against the test broker: a
// client's trigger order inactivated and released from its context menu, a client's fill
// acknowledged with the ACK button showing "Done", the order details of a client's filled
// order showing its fill, a market-making quote amended through the
// market-maker dialog from its list, a quote inactivated from its status cell's pop-up after a
// cancel left unconfirmed, and Delete All cancelling the executive's working, trigger
// and market-making orders after one question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "account/order_details/today_order_details.h"
#include "kit_testing/idle_steps.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query/order_query_view.h"
#include "order_query_end_to_end_fixture.h"
#include "order_ticket/msg_bok.h"
#include "testsupport/api_thread_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/order_list_requests.h"

namespace torvi_test {
namespace {

class OrderQueryActionsEndToEndTest : public OrderQueryEndToEndTest {
 protected:
  // The market-maker list's bid and ask price columns.
  static constexpr int kBidPriceColumn = 6;
  static constexpr int kAskPriceColumn = 8;
  // The market-maker dialog's rows of the bid and ask prices, after the account, the order
  // number and the symbol.
  static constexpr int kBidPriceRow = 3;
  static constexpr int kAskPriceRow = 5;
  // The owner code of the executive's working list that takes every order of its book.
  static constexpr int kEveryOwner = 14;

  // The value edit of a row of the dialog (0 the first): the property grid numbers its rows'
  // name and value controls two apart, the even rows from 3 and the odd ones from 2.
  static int ValueEditId(int row) { return (row % 2 == 0 ? 3 + 2 * row : 2 * row) + 2; }

  // A person retyping a dialog's edit: a click into it, its text selected from the end back
  // to the start, and the new text typed. It is all input, so it is taken after the input
  // given before it and before the input given after it.
  static void RetypeByHand(HWND dialog, int id, const std::string& text) {
    HWND edit = ::GetDlgItem(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    RECT rect{};
    ::GetClientRect(edit, &rect);
    win32::ClickForTesting(edit, POINT{rect.right / 2, rect.bottom / 2});
    win32::KeyPressForTesting(VK_END);
    win32::KeyDownForTesting(VK_SHIFT);
    win32::KeyPressForTesting(VK_HOME);
    win32::KeyUpForTesting(VK_SHIFT);
    win32::TypeTextForTesting(win32::Utf8ToUtf16(text));
  }

  static void ClickDialogButton(HWND dialog, int id) {
    HWND button = ::GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    RECT rect{};
    ::GetClientRect(button, &rect);
    win32::ClickForTesting(button, POINT{rect.right / 2, rect.bottom / 2});
  }

  // A price as a list or the broker writes it, read as a number; -1 for no number.
  static double PriceOf(std::string text) {
    std::erase(text, ',');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? -1 : value;
  }

  // The quote's row of the broker's book, as the executive's working list answers it; an
  // empty row when it is not there.
  testbroker::AnswerElement BookedQuote(const std::string& quote) {
    tagAE_ORDERS_LISTUNFILL request;
    testsupport::PutText(request.HandlingAE, testsupport::kAeId);
    request.RequestByFlag = kEveryOwner;
    testsupport::ReplyView reply;
    EXPECT_TRUE(ae_desk_->WaitForReply(ae_desk_->api()->Req_ae_orders_listunfill(&request), &reply));
    for (const testbroker::AnswerElement& row : reply.answer.children()) {
      if (row.Get("OrderNo") == quote) return row;
    }
    return testbroker::AnswerElement();
  }

  // The sign-on with the pane, short enough for its buttons to stay on the screen below the
  // frame's bands.
  void StartWithShortPane() {
    ASSERT_NO_FATAL_FAILURE(StartWithStoredPane());
    ASSERT_NO_FATAL_FAILURE(FindPane());
    pane_->GetParent()->SetWindowPos(nullptr, 0, 0, 1200, 480, SWP_NOMOVE | SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }

  // The sign-on with the pane, and, once the executive's own book is in, the clients' orders
  // beside it.
  void StartWithClients() {
    ASSERT_NO_FATAL_FAILURE(StartWithShortPane());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(own_) >= 0; })) << own_;
    TickMyClients();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(earlier_client_) >= 0; })) << earlier_client_;
  }

  // The start with the clients' orders, then a client's order on `account` that fills at once,
  // in the filled list.
  void StartWithClientFill(const char* account, std::string* filled) {
    PlaceOrders();
    ASSERT_NO_FATAL_FAILURE(StartWithClients());
    *filled = Create(*trader_, account, "TRADER01", 1, close_ * 2);
    ASSERT_FALSE(filled->empty());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(*filled, true) >= 0; })) << *filled;
  }

  // The order's status in the book's today map; -1 while it is not there. The book belongs
  // to the API thread, whose pushes write it: it is read there.
  int StatusOf(const std::string& order_no) {
    int status = -1;
    const COrderQueryDocument* document = pane_->GetDocument();
    EXPECT_TRUE(testsupport::RunOnApiThreadForTesting([&] {
      const auto& today = document->GetTodayMap();
      const auto found = today.find(order_no);
      if (found != today.end() && found->second) status = found->second->GetRecord().Status;
    })) << order_no;
    return status;
  }

  // A right-click on the order's row of a list, with `command` chosen from its menu and
  // every question after it confirmed; how many menus opened.
  int ChooseFromMenu(CMultipurposeGridListCtrl& grid, COrderQueryDocument::OrderGridMode* mode,
                     const std::string& order_no, UINT command) {
    int menus = 0;
    answer_ = [&menus, command](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(IDOK);
      ++menus;
      return win32::ModalReply::End(static_cast<INT_PTR>(command));
    };
    const int row = RowIn(mode, order_no);
    EXPECT_GE(row, 0) << order_no;
    if (row >= 0) ClickCell(grid, row, 3, win32::MouseButtonForTesting::kRight);
    answer_ = nullptr;
    return menus;
  }
};

TEST_F(OrderQueryActionsEndToEndTest, AClientsTriggerOrderIsInactivatedThenReleasedFromItsContextMenu) {
  PlaceOrders();
  const std::string trigger = testsupport::PlaceTriggerOrder(*trader_, {"A1", symbol_, "TRADER01", 1, close_ - 115});
  ASSERT_FALSE(trigger.empty());
  ASSERT_NO_FATAL_FAILURE(StartWithClients());
  COrderQueryDocument& book = *pane_->GetDocument();
  COrderQueryTriggerView& list = *pane_->GetView()->GetTriggerView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowIn(book.GetTriggerGridMode(), trigger) >= 0; }))
      << "the client's trigger order in the trigger list";
  EXPECT_EQ(StatusOf(trigger), 20) << "Pending";
  EXPECT_EQ(RowOf(trigger), -1) << "not among the working orders";

  EXPECT_EQ(
      ChooseFromMenu(list.GetGrid(), book.GetTriggerGridMode(), trigger, COrderQueryTriggerView::kInactiveCommand), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf(trigger) == 27; })) << "inactivated";
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowIn(book.GetTriggerGridMode(), trigger);
    return row >= 0 && book.GetTriggerGridMode()->GetItemAt(row)->GetRecord().Status == 27;
  })) << "the list's row follows";

  EXPECT_EQ(ChooseFromMenu(list.GetGrid(), book.GetTriggerGridMode(), trigger, COrderQueryTriggerView::kReleaseCommand),
            1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf(trigger) == 20; })) << "released";
  EXPECT_GE(RowIn(book.GetTriggerGridMode(), trigger), 0);
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, AFillIsAcknowledgedWithTheAckButtonAndItsRowShowsDone) {
  std::string filled;
  ASSERT_NO_FATAL_FAILURE(StartWithClientFill("A1", &filled));
  COrderQueryFilledView& list = *pane_->GetView()->GetFilledView();
  EXPECT_NE(Utf8(list.GetGrid().GetItemText(RowOf(filled, true), COrderQueryFilledView::kAckColumn)), "Done");

  ClickCell(list.GetGrid(), RowOf(filled, true), 3);
  ASSERT_TRUE(list.HasAckableSelection());
  ClickButton(COrderQueryView::kAckButton);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowOf(filled, true);
    return row >= 0 && Utf8(list.GetGrid().GetItemText(row, COrderQueryFilledView::kAckColumn)) == "Done";
  })) << "the acknowledged row";
  CloseProgram();
}

// Order Details from the filled list's menu of a client's order of the day, on A2, which the
// executive handles but does not hold: the dialog shows the broker's fill, and no request
// of the details is refused (a refusal would raise the error box).
TEST_F(OrderQueryActionsEndToEndTest, TheOrderDetailsOfAClientsFilledOrderShowItsFillWithoutAnError) {
  std::string filled;
  ASSERT_NO_FATAL_FAILURE(StartWithClientFill("A2", &filled));
  COrderQueryFilledView& list = *pane_->GetView()->GetFilledView();

  int fills = -1;
  CString fill_qty;
  kit_testing::IdleSteps steps;
  answer_ = [&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kPopupMenu)
      return win32::ModalReply::End(COrderQueryFilledView::kDetailsCommand);
    auto* dialog = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(request.window));
    if (dialog == nullptr) return win32::ModalReply::End(IDCANCEL);
    steps.ThenWhen([dialog] { return dialog->List(CTodayOrderDetails::kFillList).GetItemCount() > 0; },
                   [&, dialog] {
                     fills = dialog->List(CTodayOrderDetails::kFillList).GetItemCount();
                     fill_qty = dialog->List(CTodayOrderDetails::kFillList).GetItemText(0, 5);
                     ::SendMessage(dialog->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
                   });
    return win32::ModalReply::Drive();
  };
  ClickCell(list.GetGrid(), RowOf(filled, true), 3, win32::MouseButtonForTesting::kRight);
  EXPECT_TRUE(steps.done()) << "the details show a fill";
  EXPECT_EQ(1, fills);
  EXPECT_EQ(CString(u"2"), fill_qty);
  answer_ = nullptr;
  // Every answer to the details' requests is in once a later request is answered.
  SettleTerminalRequests();
  for (POSITION at = CMsgBok::OpenBoxes().GetHeadPosition(); at != nullptr;) {
    const CMsgBok* box = CMsgBok::OpenBoxes().GetNext(at);
    ADD_FAILURE() << "an error box: " << box->GetErrorNo();
  }
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, AMarketMakingQuoteIsAmendedThroughTheMarketMakerDialogAndItsBidAndAskChange) {
  PlaceOrders();
  const std::string quote =
      testsupport::PlaceMarketMakingOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 130});
  ASSERT_FALSE(quote.empty());
  ASSERT_NO_FATAL_FAILURE(StartWithShortPane());
  COrderQueryDocument& book = *pane_->GetDocument();
  COrderQueryDocument::OrderGridMode* quotes = book.GetMMOrderGridMode();
  CMultipurposeGridListCtrl& grid = pane_->GetView()->GetMMOrderView()->GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowIn(quotes, quote) >= 0; }))
      << "the quote in the market-maker list";
  const auto quoted = [&](int column) {
    const int row = RowIn(quotes, quote);
    return row < 0 ? -1 : PriceOf(Utf8(grid.GetItemText(row, column)));
  };
  {
    const COrderQueryDocument::OrderRow listed = quotes->GetItemAt(RowIn(quotes, quote));
    EXPECT_EQ(listed->GetRecord().StrategyID, 0) << "the working list says the quote is of no strategy";
    ASSERT_TRUE(COrderQueryMMOrderView::CanAmend(*listed));
  }
  EXPECT_EQ(quoted(kBidPriceColumn), close_ - 130);
  EXPECT_EQ(quoted(kAskPriceColumn), close_ - 110);
  const int new_bid = close_ - 135;
  const int new_ask = close_ - 105;

  // Amend from the quote's menu; in the dialog the person retypes the bid, then the ask, and
  // confirms.
  int dialogs = 0;
  answer_ = [&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kPopupMenu)
      return win32::ModalReply::End(static_cast<INT_PTR>(COrderQueryMMOrderView::kAmendCommand));
    if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && dialogs++ == 0) {
      RetypeByHand(request.window, ValueEditId(kBidPriceRow), std::to_string(new_bid));
      RetypeByHand(request.window, ValueEditId(kAskPriceRow), std::to_string(new_ask));
      ClickDialogButton(request.window, IDOK);
      return win32::ModalReply::Drive();
    }
    return win32::ModalReply::End(IDOK);
  };
  ClickCell(grid, RowIn(quotes, quote), 3, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  answer_ = nullptr;
  ASSERT_EQ(dialogs, 1) << "the market-maker dialog";

  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowIn(quotes, quote);
    if (row < 0) return false;
    const COrderItem::Record& record = quotes->GetItemAt(row)->GetRecord();
    return record.BidPrice == new_bid && record.AskPrice == new_ask;
  })) << "the amended quote in the list's row";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return quoted(kBidPriceColumn) == new_bid; }))
      << "the list shows the new bid";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return quoted(kAskPriceColumn) == new_ask; }))
      << "the list shows the new ask";

  const testbroker::AnswerElement booked = BookedQuote(quote);
  EXPECT_EQ(booked.Get("MMOrder"), "1") << "the broker's book holds the quote";
  EXPECT_EQ(PriceOf(booked.Get("BidPrice")), new_bid) << "the broker's bid";
  EXPECT_EQ(PriceOf(booked.Get("AskPrice")), new_ask) << "the broker's ask";
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, AQuoteLeftUncancelledAtTheQuestionIsThenInactivatedFromItsStatusCell) {
  PlaceOrders();
  const std::string quote =
      testsupport::PlaceMarketMakingOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 130});
  ASSERT_FALSE(quote.empty());
  ASSERT_NO_FATAL_FAILURE(StartWithShortPane());
  COrderQueryDocument& book = *pane_->GetDocument();
  COrderQueryMMOrderView& list = *pane_->GetView()->GetMMOrderView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowIn(book.GetMMOrderGridMode(), quote) >= 0; })) << quote;
  EXPECT_EQ(StatusOf(quote), 4) << "Queue";
  CMultipurposeGridListCtrl& grid = list.GetGrid();
  auto* status = dynamic_cast<CGridColumnTraitStatusCell*>(grid.GetColumnTrait(COrderQueryMMOrderView::kStatusColumn));
  ASSERT_NE(status, nullptr);

  // A click on the quote's status cell and on a line of its pop-up ("Inactive" first,
  // "Cancelled" second), the question that follows answered with `answer`; how many
  // questions were asked.
  const auto choose = [&](int line, INT_PTR answer) {
    int questions = 0;
    answer_ = [&questions, answer](const win32::ModalRequest&) {
      ++questions;
      return win32::ModalReply::End(answer);
    };
    box_answer_ = answer;
    const std::size_t boxes = boxes_.size();
    ClickCell(grid, RowIn(book.GetMMOrderGridMode(), quote), COrderQueryMMOrderView::kStatusColumn);
    CTodayOrderListPopup* popup = status->GetPopup();
    EXPECT_TRUE(popup != nullptr && popup->IsWindowVisible()) << "the status pop-up";
    CRect item;
    if (popup != nullptr && popup->GetList().GetItemRect(line, &item, LVIR_BOUNDS)) {
      win32::ClickForTesting(popup->GetList().GetSafeHwnd(), item.CenterPoint());
      win32::PumpUntilIdleForTesting();
    }
    answer_ = nullptr;
    box_answer_ = IDOK;
    return questions + static_cast<int>(boxes_.size() - boxes);
  };
  // The executive picks Cancelled and thinks better of it at the question: the quote stays
  // queued. Then Inactive, confirmed, which the quote as its row shows it now allows.
  EXPECT_EQ(choose(1, IDCANCEL), 1) << "the cancel question";
  EXPECT_EQ(choose(0, IDOK), 1) << "the inactivate question";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return StatusOf(quote) == 3; })) << "inactivated: " << StatusOf(quote);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowIn(book.GetMMOrderGridMode(), quote);
    return row >= 0 && book.GetMMOrderGridMode()->GetItemAt(row)->GetRecord().Status == 3;
  })) << "the quote's row follows";
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, DeleteAllAsksOnceThenCancelsTheExecutivesWorkingTriggerAndMarketMakingOrders) {
  PlaceOrders();
  const std::string trigger =
      testsupport::PlaceTriggerOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 120});
  const std::string quote =
      testsupport::PlaceMarketMakingOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 130});
  ASSERT_FALSE(trigger.empty());
  ASSERT_FALSE(quote.empty());
  ASSERT_NO_FATAL_FAILURE(StartWithShortPane());
  COrderQueryDocument& book = *pane_->GetDocument();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return RowOf(own_) >= 0 && RowIn(book.GetTriggerGridMode(), trigger) >= 0 &&
           RowIn(book.GetMMOrderGridMode(), quote) >= 0;
  })) << "the executive's working, trigger and market-making orders";

  int questions = 0;
  answer_ = [&questions](const win32::ModalRequest& request) {
    if (request.kind != win32::ModalKind::kPopupMenu) ++questions;
    return win32::ModalReply::End(IDOK);
  };
  // A click on a working row wakes the buttons.
  ClickCell(pane_->GetView()->GetUnFilledView()->GetGrid(), RowOf(own_), 3);
  const std::size_t boxes = boxes_.size();
  ClickButton(COrderQueryView::kDeleteAllButton);
  answer_ = nullptr;
  EXPECT_EQ(questions + static_cast<int>(boxes_.size() - boxes), 1) << "one question for every order";
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return StatusOf(own_) == 5 && StatusOf(trigger) == 5 && StatusOf(quote) == 5;
  })) << "the three cancelled: "
      << StatusOf(own_) << " " << StatusOf(trigger) << " " << StatusOf(quote);

  // The client's order, not in the executive's book, still works. The executive's own
  // cancelled order has left the working list: the account window of AB01, picked at the
  // sign-on, heard of its cancel and hid it for the server too.
  TickMyClients();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(earlier_client_) >= 0; })) << earlier_client_;
  EXPECT_EQ(StatusOf(earlier_client_), 4) << "Queue";
  win32::PumpUntilIdleForTesting();
  CloseProgram();
}

}  // namespace
}  // namespace torvi_test
