// The depth panes of a client whose login is its account's ID, in the signed-on main frame
// against the test broker: 32887 opens the five-level pane, whose tree adds seed futures by
// a double click, Enter and a drag onto the list, each following the broker's depth, and a
// confirmed pick in a bid column sells at that price into the broker's book; the long depth
// pane lists the broker's long depth symbols, shows a symbol's order-size buckets in its
// distributed view and buys at an ask level on a double click. The broker's market moves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "depth_ladder/price_depth_pane.h"
#include "depth_ladder/price_depth_traits.h"
#include "order_ticket/order_confirm_dlg.h"
#include "price_depth_test_support.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testbroker/broker_options.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/split_child_frame.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/treeview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kPriceDepthCommand = 32887;
constexpr UINT kLongPriceDepthCommand = 32892;
constexpr int kTreeControl = 8038;
constexpr int kDepthListControl = 8011;
constexpr int kBestBidColumn = 8;
constexpr UINT kDistributed = 8022;
constexpr char kClientAccount[] = "L1";

std::string PaneText(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// A bucket's text, "quantity(orders)combinations", read back; 0 for what it leaves out.
struct Bucket {
  int qty = 0;
  int orders = 0;
  int combo = 0;
};
Bucket BucketOf(const CString& text) {
  Bucket bucket;
  std::sscanf(PaneText(text).c_str(), "%d(%d)%d", &bucket.qty, &bucket.orders, &bucket.combo);
  return bucket;
}

class DepthPaneClientEndToEndTest : public TorviAppTest {
 protected:
  DepthPaneClientEndToEndTest() : TorviAppTest(Device::kRegistered, User::kAccountLogin) {
    UseProgramTradingPaneHooks({&TorviPaneClasses::price_depth, &TorviPaneClasses::long_price_depth});
    // The market moves when a test steps it, so that a price read stays the price ordered at.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    // After the sign-on: drags are driven, menus and confirmations answered by the test.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kDragDrop) return win32::ModalReply::Drive();
      if (request.kind == win32::ModalKind::kPopupMenu && menu_answer_) return menu_answer_(request);
      if (dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(request.window)) != nullptr) {
        ++confirmations_;
        return win32::ModalReply::End(IDOK);
      }
      return win32::ModalReply::End(IDOK);
    };
  }

  void SignOn() {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
  }

  // The broker's book of the account, unfilled orders then filled ones, as a second session
  // of the same login lists them.
  std::vector<testbroker::AnswerElement> Book() {
    if (!book_reader_) {
      book_reader_ = broker_.Connect(kClientAccount, testsupport::kAccountLoginPassword);
      EXPECT_TRUE(book_reader_->LogOn(kClientAccount));
    }
    CTorviApi* api = book_reader_->api();
    std::vector<testbroker::AnswerElement> orders;
    testsupport::ReplyView unfilled;
    tagCLIENT_ORDERS_LISTUNFILL unfilled_request{};
    std::strcpy(unfilled_request.AccountID, kClientAccount);
    EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listunfill(&unfilled_request), &unfilled));
    for (const auto& order : unfilled.answer.children()) orders.push_back(order);
    testsupport::ReplyView filled;
    tagCLIENT_ORDERS_LISTFILL filled_request{};
    std::strcpy(filled_request.AccountID, kClientAccount);
    EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listfill(&filled_request), &filled));
    for (const auto& order : filled.answer.children()) orders.push_back(order);
    return orders;
  }
  // Whether the book holds an order of the symbol, side (1 buy, 2 sell) and price.
  bool BookHolds(const std::string& symbol, int side, double price) {
    for (const auto& order : Book()) {
      if (order.Get("Symbol") == symbol && order.Get("BuySell") == std::to_string(side) &&
          std::stod(order.Get("Price")) == price) {
        return true;
      }
    }
    return false;
  }

  std::function<win32::ModalReply(const win32::ModalRequest&)> menu_answer_;
  std::unique_ptr<testsupport::TradeClientForTesting> book_reader_;
  int confirmations_ = 0;
};

// The tree's item of a symbol, found as a person opens the branches; null when none.
HTREEITEM FindSymbolItem(CSymbolTreeCtrl& tree, HTREEITEM item, const std::string& code, int depth = 0) {
  for (; item != nullptr && depth < 6; item = tree.GetNextSiblingItem(item)) {
    if (tree.IsProductSelected(item) && PaneText(tree.GetItemText(item)).rfind(code, 0) == 0) return item;
    if (tree.IsProductSelected(item)) continue;
    tree.Expand(item, TVE_EXPAND);
    win32::PumpUntilIdleForTesting();
    if (HTREEITEM found = FindSymbolItem(tree, tree.GetChildItem(item), code, depth + 1)) return found;
  }
  return nullptr;
}

// A point on the item's text, inside the tree's narrow pane.
POINT ItemPoint(CSymbolTreeCtrl& tree, HTREEITEM item) {
  tree.EnsureVisible(item);
  CRect bounds;
  tree.GetItemRect(item, &bounds, TRUE);
  return POINT{bounds.left + 4, bounds.CenterPoint().y};
}

TEST_F(DepthPaneClientEndToEndTest, TheTreeAddsFuturesThatFollowTheBrokerAndABidPickSellsIntoTheBook) {
  SignOn();
  Frame()->SendMessage(WM_COMMAND, kPriceDepthCommand, 0);
  win32::PumpUntilIdleForTesting();
  auto* pane = dynamic_cast<CPriceDepthPane*>(Frame()->FindPaneByID(kPriceDepthCommand));
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetListView(), nullptr);
  EXPECT_EQ(PaneText(pane->GetClientCode()), kClientAccount) << "the signed-on user's ID";
  auto cell = [pane](int row, int column) { return PaneText(pane->GetListCellText(row, column)); };
  auto codes = [&] {
    std::vector<std::string> listed;
    for (int row = 0; row < pane->GetListRowCount(); row += 2) listed.push_back(cell(row, 2));
    return listed;
  };

  pane->ShowSymbolTree(TRUE);
  win32::PumpUntilIdleForTesting();
  CWnd* tree_window = pane->GetSplitFrame()->GetLeftPane()->GetDlgItem(kTreeControl);
  auto* tree = DYNAMIC_DOWNCAST(CSymbolTreeCtrl, CWnd::FromHandlePermanent(tree_window->GetSafeHwnd()));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tree->GetRootItem() != nullptr; })) << "the classes are listed";

  // A double click on HSIF4.
  HTREEITEM first = FindSymbolItem(*tree, tree->GetRootItem(), "HSIF4");
  ASSERT_NE(first, nullptr);
  win32::DoubleClickForTesting(tree->GetSafeHwnd(), ItemPoint(*tree, first));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return codes() == std::vector<std::string>{"HSIF4"}; }));

  // Enter on HSIG4.
  HTREEITEM second = FindSymbolItem(*tree, tree->GetRootItem(), "HSIG4");
  ASSERT_NE(second, nullptr);
  tree->SelectItem(second);
  tree->SetFocus();
  win32::KeyPressForTesting(VK_RETURN);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return codes() == std::vector<std::string>{"HSIF4", "HSIG4"}; }));

  // HHIF4 dragged from the tree onto the list.
  HTREEITEM third = FindSymbolItem(*tree, tree->GetRootItem(), "HHIF4");
  ASSERT_NE(third, nullptr);
  auto* depth_list = dynamic_cast<CGridListCtrlEx*>(
      CWnd::FromHandlePermanent(pane->GetSplitFrame()->GetRightPane()->GetDlgItem(kDepthListControl)->GetSafeHwnd()));
  ASSERT_NE(depth_list, nullptr);
  CWnd& list = *depth_list;
  CRect list_area;
  list.GetWindowRect(&list_area);
  tree->ScreenToClient(&list_area);
  win32::DragForTesting(tree->GetSafeHwnd(), ItemPoint(*tree, third), list_area.CenterPoint(), 10);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return codes() == std::vector<std::string>{"HSIF4", "HSIG4", "HHIF4"};
  })) << "dropped on the list";

  // The broker's depth reaches every block's best bid and ask, prices and quantities.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return BestLevelsShown(*pane, 3); }))
      << "HSIF4 " << cell(0, 8) << " / " << cell(0, 10);
  // and follows it as the market moves.
  const std::string before = cell(0, 8);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    broker_.server().StepPrices();
    return cell(0, 8) != before;
  })) << "HSIF4's best bid stays "
      << before;

  // A pick of HSIF4's best bid with confirmation: the sell is confirmed and booked.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  pane->CheckRadioButton(8042, 8043, 8042);
  auto* trait = dynamic_cast<CGridColumnTraitPriceExSubMenu*>(depth_list->GetColumnTrait(kBestBidColumn));
  ASSERT_NE(trait, nullptr);
  CString shown = pane->GetListCellText(0, kBestBidColumn);
  shown.Remove(u',');
  const double price = std::stod(PaneText(shown));
  CWnd* popup = trait->OnEditBegin(*depth_list, 0, kBestBidColumn);
  ASSERT_NE(popup, nullptr);
  popup->ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  CListPopup& picks = *trait->GetPopup();
  CRect bounds;
  ASSERT_TRUE(picks.GetList().GetItemRect(picks.GetRowCount() - 1, &bounds, LVIR_BOUNDS)) << "the clicked price itself";
  win32::ClickForTesting(picks.GetList().m_hWnd, bounds.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(confirmations_, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return BookHolds("HSIF4", 2, price); })) << "a sell at " << price;
}

TEST_F(DepthPaneClientEndToEndTest, TheLongPaneListsTheBrokersSymbolsShowsTheBucketsAndBuysAtAnAsk) {
  SignOn();
  Frame()->SendMessage(WM_COMMAND, kLongPriceDepthCommand, 0);
  win32::PumpUntilIdleForTesting();
  auto* pane = dynamic_cast<CLongPriceDepthPane*>(Frame()->FindPaneByID(kLongPriceDepthCommand));
  ASSERT_NE(pane, nullptr);
  CGridTorviList& grid = pane->GetGrid();

  // The menu lists the broker's long depth symbols; picking the first loads it.
  std::vector<std::string> listed;
  menu_answer_ = [&](const win32::ModalRequest& request) {
    listed.clear();
    UINT first = 0;
    for (UINT id = 900; id <= 1000; ++id) {
      WCHAR text[64] = {};
      if (::GetMenuStringW(request.menu, id, text, 64, MF_BYCOMMAND) <= 0) break;
      if (first == 0) first = id;
      listed.push_back(win32::Utf16ToUtf8(text));
    }
    return win32::ModalReply::End(static_cast<INT_PTR>(first));
  };
  auto right_click = [&] {
    CRect client;
    grid.GetClientRect(&client);
    win32::ClickForTesting(grid.GetSafeHwnd(), POINT{client.Width() / 2, client.bottom - 4},
                           win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  };
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    right_click();
    return !listed.empty();
  })) << "the long depth symbols arrive";
  EXPECT_EQ(listed, (std::vector<std::string>{"HSIF4", "HSIG4", "HSIH4", "HSIJ4", "HHIF4", "HHIG4", "HHIH4", "HHIJ4",
                                              "MHIF4", "MHIG4", "MHIH4", "MHIJ4"}));
  EXPECT_EQ(PaneText(pane->GetSymbol()), "HSIF4");

  // Distributed: each best level's demand and orders as the broker split them, the 1-5 lot,
  // 6-50 lot and larger buckets adding up to the level's total.
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(kDistributed, BN_CLICKED),
                    reinterpret_cast<LPARAM>(pane->GetDlgItem(kDistributed)->GetSafeHwnd()));
  EXPECT_EQ(pane->GetShowStyle(), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return grid.GetItemCount() >= 5 && !grid.GetItemText(0, 5).IsEmpty(); }));
  EXPECT_GT(grid.GetColumnWidth(3), 0) << "the buckets are shown";
  // The columns of a side: total, 1-5, 6-50 and above 50.
  const struct {
    const char* side;
    int total, small, middle, large;
  } sides[] = {{"bid", 4, 3, 2, 1}, {"ask", 7, 8, 9, 10}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    const Bucket total = BucketOf(grid.GetItemText(0, side.total));
    const Bucket small = BucketOf(grid.GetItemText(0, side.small));
    const Bucket middle = BucketOf(grid.GetItemText(0, side.middle));
    const Bucket large = BucketOf(grid.GetItemText(0, side.large));
    EXPECT_GT(small.qty, 0) << PaneText(grid.GetItemText(0, side.small));
    EXPECT_GT(small.orders, 0);
    EXPECT_EQ(total.qty, small.qty + middle.qty + large.qty) << PaneText(grid.GetItemText(0, side.total));
    EXPECT_EQ(total.orders, small.orders + middle.orders + large.orders);
    EXPECT_EQ(total.combo, total.qty / 10) << "a tenth in combinations";
    EXPECT_EQ(small.combo + middle.combo, total.combo);
  }

  // A double click on the second ask level buys at its price, once confirmed.
  CString shown = grid.GetItemText(1, 6);
  shown.Remove(u',');
  const double price = std::stod(PaneText(shown));
  CRect ask;
  ASSERT_TRUE(grid.GetSubItemRect(1, 6, LVIR_BOUNDS, ask));
  win32::DoubleClickForTesting(grid.GetSafeHwnd(), ask.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(confirmations_, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return BookHolds("HSIF4", 1, price); })) << "a buy at " << price;
}

}  // namespace
}  // namespace torvi_test
