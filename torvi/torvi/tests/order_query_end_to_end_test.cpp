// The account executive's order enquiry end to end: ae01, which leads ae02, signs on to the
// test broker, opens the pane by its run-time class as the stored pane list does, sees its
// own entry in the "By Me" book with its owner boxes, ticks "By My Clients" and gets its
// clients' orders, a client's order entered in the client's own sign-on coming by the push
// and filling in two pushes with the fill pop-up, and cancels its own order from the working
// list's context menu; and ae02, which leads no one, sees its boxes hidden.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "order_query/order_query_document.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "order_query_end_to_end_fixture.h"
#include "testsupport/api_thread_for_testing.h"
#include "testsupport/pump_for_testing.h"

namespace torvi_test {
namespace {

TEST_F(OrderQueryEndToEndTest, TheExecutiveTicksItsClientsInSeesAClientsOrderFillAndCancelsFromTheMenu) {
  PlaceOrders();
  StartWithStoredPane();
  FindPane();
  COrderQueryView& view = *pane_->GetView();

  // The "By Me" book: the executive's own entry and not the client's. An executive who leads
  // another has its owner boxes, with By Me alone ticked at the first start.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(own_) >= 0; })) << own_;
  EXPECT_EQ(RowOf(earlier_client_), -1) << "not the executive's entry";
  ExpectOwnerBoxes(true, {1, 0, 0, 0});

  // A click on "By My Clients" loads the clients' orders beside the executive's own.
  CWnd* my_clients = view.GetDlgItem(COrderQueryView::kByMyClientsCheck);
  TickMyClients();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(earlier_client_) >= 0 && RowOf(own_) >= 0; }))
      << earlier_client_;
  EXPECT_EQ(static_cast<CButton*>(my_clients)->GetCheck(), 1);

  // A client's order, entered in the client's own sign-on, comes by the executive's push.
  client_ = Create(*trader_, "A1", "TRADER01", 1, close_ - 110);
  ASSERT_FALSE(client_.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(client_) >= 0; })) << client_;

  // One that fills in two pushes, one lot at a time: the filled row and the fill pop-up.
  EXPECT_NE(broker_.server().RunControlLine("fill-next-order-in-parts 1").find("fills 1 at a time"), std::string::npos);
  const std::string filled = Create(*trader_, "A1", "TRADER01", 1, close_ * 2);
  ASSERT_FALSE(filled.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(filled, true) >= 0; })) << "part-filled";
  broker_.server().StepPrices();
  // The book belongs to the API thread, whose pushes write it: its filled map is read there.
  const auto wholly_filled = [&] {
    bool in_book = false;
    const COrderQueryDocument* document = pane_->GetDocument();
    EXPECT_TRUE(testsupport::RunOnApiThreadForTesting([&] {
      const auto& fills = document->GetFilledMap();
      const auto found = fills.find(filled);
      in_book = found != fills.end() && found->second && found->second->GetRecord().Status == 8;
    }));
    return in_book;
  };
  ASSERT_TRUE(testsupport::PumpUntil([&] { return wholly_filled() && RowOf(filled, true) >= 0 && RowOf(filled) < 0; }))
      << "wholly filled, in the filled list alone";
  CEventInformationDlg* popup = view.GetEventPopup(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(testsupport::PumpUntil([&] { return popup->IsWindowVisible() != FALSE; })) << "the fill pop-up";

  for (int language : {2, 0}) {
    const char* suffix = language == 0 ? "en" : "zh_CN";
    SwitchTo(language);
    WritePng((std::string("book_") + suffix).c_str());
    WriteMenuPng(own_, (std::string("menu_") + suffix).c_str());
    WriteStatusPopupPng(own_, (std::string("status_popup_") + suffix).c_str());
  }

  // A right-click on the executive's own order and Cancel, confirmed: the book has it
  // cancelled and, as a finished order is, hidden, so it leaves the working list ("Hidden" is
  // not ticked). The row shows "Cancelled" only until the hiding reaches it, however long that
  // takes on a loaded machine, so that moment is not waited for.
  COrderQueryUnFilledView* working = view.GetUnFilledView();
  int menus = 0;
  answer_ = [&menus](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kPopupMenu) {
      ++menus;
      return win32::ModalReply::End(static_cast<INT_PTR>(COrderQueryUnFilledView::kCancelCommand));
    }
    return win32::ModalReply::End(IDOK);
  };
  box_answer_ = IDOK;
  RightClick(own_);
  EXPECT_EQ(menus, 1);
  // The book belongs to the API thread, whose pushes write it: it is read there.
  const auto cancelled_and_hidden = [&] {
    bool done = false;
    const COrderQueryDocument* document = pane_->GetDocument();
    EXPECT_TRUE(testsupport::RunOnApiThreadForTesting([&] {
      const auto& today = document->GetTodayMap();
      const auto found = today.find(own_);
      done = found != today.end() && found->second && found->second->GetRecord().Status == 5 &&
             found->second->GetShowFlag() == 0;
    }));
    return done;
  };
  EXPECT_TRUE(testsupport::PumpUntil([&] { return cancelled_and_hidden() && RowOf(own_) < 0; }))
      << "the cancelled order is hidden and leaves the working list";
  // The list is read here, where it is drawn.
  const auto status_of = [&](const std::string& order_no) {
    const int row = RowOf(order_no);
    return row < 0 ? std::string() : Utf8(working->GetGrid().GetItemText(row, COrderQueryUnFilledView::kStatusColumn));
  };
  ASSERT_GE(RowOf(client_), 0) << "the client's order is listed";
  EXPECT_NE(status_of(client_), "Cancelled") << "the client's order is left alone";

  CloseProgram();
}

TEST_F(OrderQueryEndToEndTest, AnExecutiveWhoLeadsNoOneHasItsOwnerBoxesHiddenAndTickedForEveryOwnerButOtherAes) {
  // The led executive signs on: its leader list names it alone.
  login_ = testsupport::kLedAeUser;
  const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(broker_.seed());
  ASSERT_NE(future, nullptr);
  symbol_ = future->code;
  close_ = static_cast<int>(future->close);
  ae_desk_ = broker_.Connect(testsupport::kLedAeUser, testsupport::kLedAePassword);
  ASSERT_TRUE(ae_desk_->LogOn("K1"));
  own_ = Create(*ae_desk_, "K1", testsupport::kLedAeId, 0, close_ - 100);
  ASSERT_FALSE(own_.empty());
  trader_ = broker_.Connect(testsupport::kLedAeClient, testsupport::kLedAeClientPassword);
  ASSERT_TRUE(trader_->LogOn("K1"));
  earlier_client_ = Create(*trader_, "K1", "TRADER03", 1, close_ - 105);
  ASSERT_FALSE(earlier_client_.empty());
  StartWithStoredPane();
  FindPane();
  COrderQueryView& view = *pane_->GetView();

  // The boxes hide and take By Me, By My Clients and By Other Clients; the market boxes move
  // to where By Me is. The book was asked for By Me, and the hiding asks for nothing more.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(own_) >= 0; })) << own_;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !view.GetDlgItem(COrderQueryView::kByMeCheck)->IsWindowVisible(); }));
  ExpectOwnerBoxes(false, {1, 0, 1, 1});
  CRect by_me;
  CRect market_row;
  view.GetDlgItem(COrderQueryView::kByMeCheck)->GetWindowRect(&by_me);
  view.GetDlgItem(COrderQueryView::kFirstSeparator)->GetWindowRect(&market_row);
  EXPECT_EQ(market_row.left, by_me.left) << "the market row starts where By Me is";
  EXPECT_EQ(RowOf(earlier_client_), -1) << "the hiding loads nothing again";

  // A pushed client order passes whatever the boxes say.
  client_ = Create(*trader_, "K1", "TRADER03", 1, close_ - 110);
  ASSERT_FALSE(client_.empty());
  EXPECT_TRUE(testsupport::PumpUntil([&] { return RowOf(client_) >= 0; })) << client_;

  CloseProgram();
}

}  // namespace
}  // namespace torvi_test
