// The market-making orders list in the order enquiry pane: its context menu by the quote's
// strategy, status and owner, the status changes from the menu, the buttons and the Status
// cell's pop-up, each by its own test, the cancels, the order number click, and the
// buttons its selection enables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "mfc/menu.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query_pane_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "torviapi/packed_fields.h"
#include "win32/modal_responder.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;

// Loads quotes of chosen status, strategy and owner into the pane and checks what the
// market-making list offers, asks and sends for them. The fixture selects rows, plays grid
// notifications and builds menus on the pane's own view, and its counters look through the
// requests sent so far for given fragments. Those counts add up over a whole test, so later
// expectations include what earlier steps sent. Status changes and cancels ask a question before
// sending, so the tests that trigger them first install a responder that answers IDOK.
Record Quote(const char* order_no, int status, int strategy = 0) {
  return testsupport::QuoteOfStrategy(OrderRecord(order_no, status), strategy);
}

// Right 1 is granted before each test and withdrawn after it, because Amend and Cancel in the menu
// depend on it and no test should inherit another's rights.
class MMOrderListTest : public PaneTest {
 protected:
  void SetUp() override {
    Open();
    list_ = View().GetMMOrderView();
    // A fatal failure in SetUp keeps the test body from running, so the helpers can use list_
    // without checking it again.
    ASSERT_NE(nullptr, list_);
    GrantRights({"1"});
  }
  void TearDown() override { GrantRights({}); }

  void Load(const std::vector<Record>& quotes) {
    LoadBook(quotes);
    Settle();
  }
  // Finds the row by order number, so the tests do not depend on how the list arranges its quotes.
  // An unknown number records a failure and gives -1, but the calling test goes on.
  int RowOf(const char* order_no) {
    for (int row = 0; row < Book().GetMMOrderGridMode()->GetItemCount(); ++row) {
      if (TextOf(list_->GetRowOrder(row)->GetRecord().OrderNo) == order_no) return row;
    }
    ADD_FAILURE() << order_no << " is not listed";
    return -1;
  }
  // Clears each row before selecting one, since the actions work on whatever is selected. This
  // changes the grid's state only; tests that look at the buttons also send the view a selection
  // notice.
  void Select(const char* order_no) {
    CMultipurposeGridListCtrl& grid = list_->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) grid.SetItemState(row, 0, LVIS_SELECTED);
    grid.SetItemState(RowOf(order_no), LVIS_SELECTED, LVIS_SELECTED);
  }
  // Plays the notification that the grid would send to its parent. The row is passed on unchecked,
  // so a click below the last row can be played as well.
  void Notify(UINT code, int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryMMOrderView::kGridId;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    list_->SendMessage(WM_NOTIFY, COrderQueryMMOrderView::kGridId, reinterpret_cast<LPARAM>(&notice));
  }
  // The menu items of the quote.
  std::vector<std::string> MenuOf(const char* order_no) {
    // BuildContextMenu takes no order, so the quote it judges must be made the current one first.
    list_->SetCurrentOrder(list_->GetRowOrder(RowOf(order_no)));
    CMenu menu;
    list_->BuildContextMenu(menu);
    // Items are numbered from the amend command, which makes Amend "0"; a trailing g marks a
    // greyed item.
    return MenuItemsOf(menu, COrderQueryMMOrderView::kAmendCommand);
  }
  // Counts the status change requests that hold all the given parts. An empty list counts every
  // one sent since the test began, which is how the tests notice an unwanted request.
  int StatusChanges(const std::vector<std::string>& parts) {
    std::vector<std::string> all{"<MARKET_MAKING_REQUESTAMEND ", "Status=\"4\""};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }
  int Cancels(const char* order_no) { return Sent({"_REQUESTCANCEL ", std::string("OrderNo=\"") + order_no + "\""}); }

  COrderQueryMMOrderView* list_ = nullptr;
};

TEST_F(MMOrderListTest, TheMenuFollowsTheStrategyTheStatusTheOwnerAndTheRight) {
  Record others = Quote("X1", 4);
  others.OthersOrder = 1;
  Load({Quote("S0", 4, 0), Quote("S5", 4, 5), Quote("SN", 4, -1), Quote("A14", 14), Quote("C15", 15), Quote("I3", 3),
        Quote("N1", 1), others});
  // 0 Amend, 1 Cancel, 2 Inactive, 3 Release, 4 Order Details (greyed without the dialog),
  // 5 Abort amendment.
  struct Case {
    const char* order;
    std::vector<std::string> items;
  };
  // S5 and SN share S0's status but lose Amend through their strategy, and nothing else. At status
  // 3 Release takes the place of Inactive. Statuses 14 and 15 keep Cancel visible but greyed and
  // add Abort amendment. Another user's quote, X1, has only greyed items left.
  const Case cases[] = {
      {"S0", {"0", "1", "2", "4g"}},   {"S5", {"1", "2", "4g"}},
      {"SN", {"1", "2", "4g"}},        {"A14", {"0", "1g", "4g", "5"}},
      {"C15", {"0", "1g", "4g", "5"}}, {"I3", {"0", "1", "3", "4g"}},
      {"N1", {"0", "1", "2", "4g"}},   {"X1", {"1g", "4g"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.items, MenuOf(c.order)) << c.order;
  // The menu is built anew on each call, so the withdrawn right shows at once. Inactive stays, as
  // it does not depend on right 1.
  GrantRights({});
  EXPECT_THAT(MenuOf("S0"), ElementsAre("2", "4g")) << "no Amend nor Cancel without right 1";
}

// The quotes the list holds are New, Inactive, Queue, Amending or Cancelling; a quote that
// moved on since is judged by the same tests.
TEST(MMOrderTestsTest, EachActionsTestByStatusStrategyAndOwner) {
  struct Case {
    int status;
    int strategy;
    int others;
    const char* tests;  // amend, inactivate, release, cancel
  };
  // The digits follow the order of the calls in the loop. Status 3 gives "1011": it may be
  // amended, released and cancelled, but not inactivated again. A strategy of 5 or -1 turns off
  // the first digit alone, and another user's quote fails all four.
  const Case cases[] = {
      {4, 0, 0, "1101"}, {4, 5, 0, "0101"}, {4, -1, 0, "0101"}, {20, 0, 0, "1101"}, {23, 0, 0, "0001"},
      {3, 0, 0, "1011"}, {5, 0, 0, "1000"}, {15, 0, 0, "1000"}, {1, 0, 0, "1101"},  {4, 0, 1, "0000"},
  };
  for (const Case& c : cases) {
    Record record = Quote("M1", c.status, c.strategy);
    record.OthersOrder = c.others;
    // The tests are called on the class with nothing but an item, so neither a pane nor a loaded
    // list is needed here.
    const COrderItem item(record, false);
    std::string tests;
    for (bool passes : {COrderQueryMMOrderView::CanAmend(item), COrderQueryMMOrderView::CanInactivate(item),
                        COrderQueryMMOrderView::CanRelease(item), COrderQueryMMOrderView::CanCancel(item)}) {
      tests += passes ? '1' : '0';
    }
    EXPECT_EQ(c.tests, tests) << "status " << c.status << ", strategy " << c.strategy << ", others " << c.others;
  }
}

TEST_F(MMOrderListTest, StatusChangesSendOnlyForQuotesThatPassTheActionsTest) {
  Record others = Quote("X1", 4);
  others.OthersOrder = 1;
  Load({Quote("Q4", 4), Quote("N1", 1), Quote("I3", 3), Quote("A14", 14), others});
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  struct Case {
    const char* order;
    bool release;
    const char* from;  // null: nothing sent
    const char* to;
  };
  // Releasing leads to status 1 and inactivating to status 3. I3 is used twice on purpose: sending
  // its release does not alter the quote held here, so it still counts as inactive and the second
  // attempt sends nothing.
  const Case cases[] = {
      {"Q4", true, nullptr, nullptr},  {"Q4", false, "4", "3"},         {"N1", false, "1", "3"},
      {"I3", true, "3", "1"},          {"I3", false, nullptr, nullptr}, {"A14", true, nullptr, nullptr},
      {"X1", false, nullptr, nullptr},
  };
  int sent = 0;
  for (const Case& c : cases) {
    Select(c.order);
    list_->ChangeStatusOfSelected(c.release);
    if (c.from != nullptr) {
      ++sent;
      EXPECT_EQ(1,
                StatusChanges({std::string("OrderNo=\"") + c.order + "\"", std::string("FromStatus=\"") + c.from + "\"",
                               std::string("ToStatus=\"") + c.to + "\"", "RequestBy=\"AE01\""}))
          << c.order;
    }
    // Compared after every case against the running total, so a refused case that sent something
    // would show up here.
    EXPECT_EQ(sent, StatusChanges({})) << c.order << (c.release ? " released" : " inactivated");
  }
  // The question is put even when the quote then fails the test: seven cases give seven questions
  // but only three requests.
  EXPECT_EQ(std::size(cases), responder.requests().size()) << "one question each";
}

TEST_F(MMOrderListTest, TheButtonsFollowTheSelectionAndActOnIt) {
  Load({Quote("Q4", 4, 5), Quote("I3", 3), Quote("C15", 15)});
  constexpr UINT kButtons[] = {COrderQueryView::kCancelButton,     COrderQueryView::kAmendButton,
                               COrderQueryView::kReleaseButton,    COrderQueryView::kInactiveButton,
                               COrderQueryView::kAckButton,        COrderQueryView::kDeleteAllButton,
                               COrderQueryView::kReleaseAllButton, COrderQueryView::kInactiveAllButton};
  // Gives one digit for each button in the order of kButtons, the same order as the expected
  // strings.
  const auto enabled = [this, &kButtons] {
    std::string states;
    for (UINT id : kButtons) states += View().GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
    return states;
  };
  struct Case {
    const char* order;
    const char* buttons;  // Cancel, Amend, Release, Inactive, ACK, Delete All, Release All, Inactive All
  };
  // Q4 reads "10010111": Cancel and Inactive are on, Amend is off because of strategy 5, Release
  // and ACK are off, and the three buttons for all orders stay on. C15 has Cancel enabled
  // although, as shown below, pressing it sends nothing.
  for (const Case& c : {Case{"Q4", "10010111"}, Case{"I3", "11100111"}, Case{"C15", "11000111"}}) {
    Select(c.order);
    // Selecting through the grid's state is not enough here; this notice tells the view which list
    // its buttons should follow.
    View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kMarketMakerList, 0);
    EXPECT_EQ(c.buttons, enabled()) << c.order;
  }
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  // C15 is still selected from the last pass of the loop, so this and the Cancel click below act
  // on a cancelling quote.
  list_->ChangeStatusOfSelected(true);
  EXPECT_EQ(1u, responder.requests().size()) << "asked";
  EXPECT_EQ(0, StatusChanges({})) << "a cancelling quote is not released";
  View().SendMessage(WM_COMMAND, MAKEWPARAM(COrderQueryView::kCancelButton, BN_CLICKED), 0);
  Settle();
  EXPECT_EQ(0, Cancels("C15")) << "a cancelling quote is not cancelled again";
  Select("I3");
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kMarketMakerList, 0);
  View().SendMessage(WM_COMMAND, MAKEWPARAM(COrderQueryView::kReleaseButton, BN_CLICKED), 0);
  // The release just sent has not changed I3 in the list, so the same quote can still be
  // cancelled.
  View().SendMessage(WM_COMMAND, MAKEWPARAM(COrderQueryView::kCancelButton, BN_CLICKED), 0);
  Settle();
  EXPECT_EQ(1, StatusChanges({"OrderNo=\"I3\"", "FromStatus=\"3\"", "ToStatus=\"1\""}));
  EXPECT_EQ(1, Cancels("I3"));
}

TEST_F(MMOrderListTest, TheStatusCellsChoicesAskAndSendByTheQuotesStatus) {
  Record others = Quote("X1", 4);
  others.OthersOrder = 1;
  Load({Quote("Q4", 4), Quote("I3", 3), others});
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  // Plays the pop-up in its real order: editing begins on the row, then the choice arrives with
  // row and column packed into one parameter. Choice 0 switches the status, 4 to 3 or 3 to 1, and
  // choice 1 cancels.
  const auto choose = [this](const char* order, int choice) {
    list_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, static_cast<WPARAM>(RowOf(order)), 0);
    list_->SendMessage(WM_ORDER_CELL_CHOICE, static_cast<WPARAM>(choice),
                       MAKELPARAM(RowOf(order), COrderQueryMMOrderView::kStatusColumn));
    Settle();
  };
  choose("Q4", 0);
  choose("I3", 0);
  choose("X1", 0);
  choose("X1", 1);
  EXPECT_EQ(1, StatusChanges({"OrderNo=\"Q4\"", "FromStatus=\"4\"", "ToStatus=\"3\""}));
  EXPECT_EQ(1, StatusChanges({"OrderNo=\"I3\"", "FromStatus=\"3\"", "ToStatus=\"1\""}));
  EXPECT_EQ(0, StatusChanges({"OrderNo=\"X1\""}));
  EXPECT_EQ(0, Cancels("X1"));
  choose("Q4", 1);
  EXPECT_EQ(1, Cancels("Q4"));
  // The three questions are Q4's and I3's status changes and Q4's cancel. X1 is turned away before
  // any question, unlike in ChangeStatusOfSelected, which asks first.
  EXPECT_EQ(3u, responder.requests().size()) << "no question for another user's quote";
}

TEST_F(MMOrderListTest, TheOrderNumberOpensTheMarketMakerTicketWithTheBidAndAsk) {
  Load({Quote("M1", 4)});
  TicketRecordingMaster master;
  // The recording master lives on this test's stack, so the former one is kept and put back before
  // the test ends.
  IMaster* const before = SetMasterOrderQuery(&master);
  Notify(NM_CLICK, RowOf("M1"), COrderQueryMMOrderView::kOrderNoColumn);
  // Only one quote is loaded, so row 4 does not exist; the click is expected to open an empty
  // ticket instead of being ignored.
  Notify(NM_CLICK, 4, COrderQueryMMOrderView::kOrderNoColumn);
  EXPECT_THAT(master.calls, ElementsAre("mm ticket A1 FUTA4 99 101", "empty ticket -1 floating"));
  SetMasterOrderQuery(before);
  const OrderRow item = list_->GetRowOrder(RowOf("M1"));
  EXPECT_EQ(u"AE01", Text(list_->GetRowText(item, 10)));
  EXPECT_EQ(u"", Text(list_->GetRowText(item, 12))) << "no input time, no text";
  EXPECT_EQ(u"", Text(list_->GetRowText(item, 13)));
  EXPECT_EQ(14, list_->GetGrid().GetColumnCount() - 1) << "one column for each heading";
}

// The preferences' hot keys: `same` gives cancel and amend one key.
void SetHotKeys(bool same) {
  CConfigData* config = CConfigData::GetInstance();
  config->SetCancellOrderEdit(same ? u"113,0" : u"");
  config->SetAmendOrderEdit(same ? u"113,0" : u"");
  config->SetInactiveOrderEdit(u"");
  config->SetReleaseOrderEdit(u"");
  config->SetAckOrderEdit(u"");
  config->SavePreferenceInfo();
  config->LoadPreferenceInfo();
}

TEST_F(MMOrderListTest, HotKeysActOnTheActiveListTheFirstMatchWinning) {
  Load({Quote("Q4", 4)});
  SetHotKeys(true);
  CConfigData* config = CConfigData::GetInstance();
  // Hands the key straight to PreTranslateMessage, whose result tells whether the view consumed it
  // or would let it pass on.
  const auto press = [this](WORD key) {
    MSG message{};
    message.hwnd = View().GetSafeHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = key;
    const BOOL consumed = View().PreTranslateMessage(&message);
    Settle();
    return consumed;
  };
  Select("Q4");
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kMarketMakerList, 0);
  std::vector<win32::ModalKind> asked;
  {
    win32::testing::ScopedModalResponder responder([&asked](const win32::ModalRequest& request) {
      asked.push_back(request.kind);
      return win32::ModalReply::End(IDOK);
    });
    // The test means nothing unless both actions really share a key, so this is settled before
    // anything is pressed.
    ASSERT_EQ(config->GetCancellVirtualKeyCode(), config->GetAmendVirtualKeyCode());
    EXPECT_TRUE(press(config->GetCancellVirtualKeyCode()));
    EXPECT_EQ(1, Cancels("Q4")) << "the key cancels";
    EXPECT_EQ(1u, asked.size()) << "the cancel question alone: no amendment dialog";
    EXPECT_TRUE(press(config->GetInactiveVirtualKeyCode())) << "consumed";
    EXPECT_TRUE(press(config->GetReleaseVirtualKeyCode())) << "consumed";
    // Q4 has status 4 and would pass the inactivate test, so the zero comes from the key being
    // swallowed, not from the quote being refused.
    EXPECT_EQ(0, StatusChanges({})) << "inactivate and release keys do nothing on this list";
    EXPECT_EQ(1u, asked.size());
  }
  // The configuration is a single shared instance and has been saved, so the shared key is cleared
  // again for the tests that follow.
  SetHotKeys(false);
}

}  // namespace
}  // namespace order_query_testing
