// The market-maker order list over the account document: the menu it offers by status and
// strategy, the status changes and cancels it sends from the tab's buttons and its menu, and
// the amendment from a picked bid price, caught before the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/market_maker/market_maker_list_view.h"
#include "order_list_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/widgets/list_popup.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

Record QuoteOf(const char* order_no, int status, int strategy = 0) {
  return testsupport::QuoteOfStrategy(OrderRecord(order_no, status), strategy);
}

class MarketMakerListTest : public OrderListTest<CMarketMakerListView> {
 protected:
  MarketMakerListTest() { ReplaceStandIn(host_.market_maker); }

  void Load(const std::vector<Record>& working) {
    LoadLists(working);
    DocumentHost::Pump();
  }
  int StatusChanges(const char* order_no, int to_status) {
    return Sent({"<MARKET_MAKING_REQUESTAMEND ", std::string("OrderNo=\"") + order_no + "\"", "Status=\"4\"",
                 "ToStatus=\"" + std::to_string(to_status) + "\""});
  }
};

TEST_F(MarketMakerListTest, TheMenuFollowsTheStatusAndTheStrategy) {
  Load({QuoteOf("Q1", 4), QuoteOf("S1", 4, 5), QuoteOf("I1", 3), QuoteOf("C1", 15)});
  struct Case {
    const char* order;
    std::vector<UINT> commands;
    bool cancel_enabled;
  };
  const Case cases[] = {
      {"Q1", {20000, 20001, 20003, 20004}, true},
      {"S1", {20001, 20003, 20004}, true},
      {"I1", {20000, 20001, 20002, 20004}, true},
      {"C1", {20000, 20001, 20004, 20005}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::vector<UINT> commands;
    bool cancel_enabled = false;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kPopupMenu) {
        for (int position = 0; position < ::GetMenuItemCount(request.menu); ++position) {
          const UINT command = ::GetMenuItemID(request.menu, position);
          if (command == 0 || command == static_cast<UINT>(-1)) continue;
          commands.push_back(command);
          if (command == CMarketMakerListView::kCancelCommand) {
            cancel_enabled = (::GetMenuState(request.menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0;
          }
        }
      }
      return ModalReply::End(0);
    });
    RightClick(RowOf(c.order));
    EXPECT_EQ(c.commands, commands);
    EXPECT_EQ(c.cancel_enabled, cancel_enabled);
  }
  // A pending quote may be inactivated, as the tab's Inactive All takes it.
  Record pending = QuoteOf("P1", 20);
  EXPECT_TRUE(view_->IsInactivatable(*Row(pending)));
  EXPECT_FALSE(view_->IsReleasable(*Row(pending)));
}

TEST_F(MarketMakerListTest, ReleaseOfTwoRowsAsksOnceAndCancelSkipsAnotherUsersQuote) {
  Record others = QuoteOf("X1", 3);
  others.OthersOrder = 1;
  Load({QuoteOf("Q1", 4), QuoteOf("I1", 3), others});
  Select({RowOf("Q1"), RowOf("I1")});
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(1); });
    view_->ReleaseSelection();
    EXPECT_EQ(1u, responder.requests().size());
  }
  EXPECT_EQ(1, StatusChanges("Q1", 1)) << "the quotes are not tested against the action";
  EXPECT_EQ(1, StatusChanges("I1", 1));

  Select({RowOf("I1"), RowOf("X1")});
  std::vector<int> allows(5, 0);
  view_->GetSelectionActions(allows[0], allows[1], allows[2], allows[3], allows[4]);
  EXPECT_EQ((std::vector<int>{1, 1, 0, 1, 0}), allows);
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(1); });
    view_->CancelSelection();
    EXPECT_EQ(1u, responder.requests().size()) << "one question";
    view_->InactivateSelection();
  }
  EXPECT_EQ(1, Sent({"<MARKET_MAKING_REQUESTCANCEL ", "OrderNo=\"I1\""}));
  EXPECT_EQ(0, Sent({"<MARKET_MAKING_REQUESTCANCEL ", "OrderNo=\"X1\""}));
  EXPECT_EQ(0, StatusChanges("X1", 3)) << "another user's quote keeps its state";
  EXPECT_EQ(1, StatusChanges("I1", 3));
}

TEST_F(MarketMakerListTest, APickedBidPriceGoesThroughTheDialog) {
  Load({QuoteOf("Q1", 4)});
  auto pick = [this](const char16_t* text) {
    view_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, 0, 0);
    CString picked(text);
    view_->SendMessage(WM_LIST_POPUP_PICKED, reinterpret_cast<WPARAM>(picked.GetString()),
                       MAKELPARAM(0, CMarketMakerListView::kBidPriceColumn));
    DocumentHost::Pump();
  };
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
    pick(u"99");
    EXPECT_TRUE(responder.requests().empty()) << "the quote's own price opens nothing";
    pick(u"98.5");
    EXPECT_EQ(1u, responder.requests().size()) << "the market-making dialog";
  }
  EXPECT_EQ(1, Sent({"<MARKET_MAKING_REQUESTAMEND ", "OrderNo=\"Q1\"", "Status=\"3\"", "BidPrice=\"98.5"}))
      << "confirmed without a change, the picked price still goes";
  EXPECT_EQ(99, view_->GetOrderItem(0)->GetRecord().BidPrice) << "the document's row keeps its price";
  EXPECT_EQ(0, view_->GetOrderItem(0)->GetRecord().TriggerType == 99 ? 1 : 0);
}

}  // namespace
}  // namespace account_testing
