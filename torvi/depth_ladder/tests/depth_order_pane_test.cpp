// The depth order pane as a trader uses it: a loaded symbol's column with its depth, own
// orders as "total(new)" and markers; clicks that order, take quantity off a price and
// cancel; the centring timer that leaves another window's focus alone; the presets kept on
// the trade server and their dialog; closing while its threads run; and its pictures.
#include "depth_ladder/depth_order_dock_pane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cstring>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "kit_testing/idle_steps.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

// The price around which the column is built: it lands on row 1500 of 3001, with 1500 rows on
// either side.
constexpr double kClose = 17250;
constexpr int kSymbolEdit = 8108;
constexpr int kQtyEdit = 8006;
constexpr int kSettingButton = 8122;

// Both singletons hold a language and both outlive a test, so they are switched together and
// TearDown sets them back to 0.
void UseLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

std::string PaneNarrow(const CString& text) {
  return win32::Utf16ToUtf8(std::u16string(text.GetString(), static_cast<size_t>(text.GetLength())));
}

std::u16string ItemText(HWND dialog, int id) {
  char16_t text[256] = {};
  ::GetDlgItemTextW(dialog, id, reinterpret_cast<LPWSTR>(text), 256);
  return text;
}

void ClickMiddle(HWND window) {
  RECT rect{};
  ::GetClientRect(window, &rect);
  win32::ClickForTesting(window, POINT{rect.right / 2, rect.bottom / 2});
}

// One line of an order table. leaves serves as both the quantity and the open quantity when File
// makes a record of it, so no part of these orders counts as filled.
struct Working {
  const char* number;
  int side;
  double price;
  int leaves;
  int status;
  int others = 0;
  const char* symbol = "HSIF4";
};

// RemainQty equals Qty even in a push with status 8, so the tests that expect an order to vanish
// rely on its status and not on its remaining quantity.
tagCLIENT_ORDER_PUSH_RSP Push(const char* number, const char* symbol, int side, double price, int qty, int status) {
  tagCLIENT_ORDER_PUSH_RSP push;
  std::strcpy(push.OrderNo, number);
  std::strcpy(push.Symbol, symbol);
  std::strcpy(push.Exchange, "HKF");
  push.BuySell = side;
  push.Price = price;
  push.Qty = qty;
  push.RemainQty = qty;
  push.Status = status;
  return push;
}

class DepthOrderPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    UseLanguage(0);
    ASSERT_TRUE(host_.CreateHost(CSize(420, 760)));
    pane_ = new CDepthOrderDockPane;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44694));
    pane_->MoveWindow(0, 0, 420, 760);
    Pump();
  }
  void TearDown() override {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    kit_testing::UiTest::TearDown();
    UseLanguage(0);
  }
  static void Pump() { ladder_testing::PumpThroughPreTranslate(); }

  // HSIF4 with its close at 17250, five bids from 17249 and asks from 17251, through both
  // workers' passes as their threads would run them.
  void LoadHsi(const char* stamp) {
    // The order matters: SetSymbol empties the column and the book, so the market data comes after
    // it. Update_Item then builds the rows, and Update_UIRefresh fills in the depth, which needs
    // rows to go into. Calling both here makes the result ready at once, without waiting for the
    // worker threads.
    pane_->SetSymbol(u"HSIF4");
    ladder_testing::PutHsiMarket(stamp);
    pane_->Update_Item();
    pane_->Update_UIRefresh(false);
    Pump();
    ASSERT_EQ(Row(kClose), 1500);
  }
  int Row(double price) { return pane_->Column().FindRow(price); }
  std::string Cell(double price, int column) { return PaneNarrow(pane_->GetCellText(Row(price), column)); }
  void File(const std::vector<Working>& orders) {
    std::vector<COrderItem::Record> records;
    for (const Working& order : orders) {
      COrderItem::Record record;
      std::strcpy(record.OrderNo, order.number);
      std::strcpy(record.Symbol, order.symbol);
      std::strcpy(record.Exchange, "HKF");
      std::strcpy(record.InputDateTime, "20240105 10:00:01");
      record.Side = order.side;
      record.Price = order.price;
      record.Qty = order.leaves;
      record.LeavesQty = order.leaves;
      record.Status = order.status;
      record.OthersOrder = order.others;
      records.push_back(record);
    }
    pane_->Book().SaveUnFilledOrderList(pane_->Column().Data(), records);
  }
  // Sends the list's notification straight to the pane, so a row need not be scrolled into view to
  // be clicked, as a mouse click would demand. The id 8000 is given both in the header and as
  // wParam, as WM_NOTIFY lays down.
  void Notify(UINT code, int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = pane_->GetList()->GetSafeHwnd();
    notice.hdr.idFrom = 8000;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    pane_->SendMessage(WM_NOTIFY, 8000, reinterpret_cast<LPARAM>(&notice));
    Pump();
  }
  void ClickButton(UINT id) {
    ClickMiddle(pane_->GetDlgItem(id)->GetSafeHwnd());
    Pump();
  }
  void SetQty(int qty) {
    pane_->SetDlgItemInt(kQtyEdit, static_cast<UINT>(qty));
    pane_->UpdateData(TRUE);
  }
  // The space after the kind ends the element name, so that a longer name beginning with the same
  // letters doesn't match.
  std::vector<std::string> Sent(const std::string& kind, std::vector<std::string> parts = {}) {
    parts.insert(parts.begin(), "<" + kind + " ");
    return environment_.Sent(parts);
  }
  std::vector<int> Widths() {
    std::vector<int> widths;
    for (int column = 1; column <= 9; ++column) widths.push_back(pane_->GetList()->GetColumnWidth(column));
    return widths;
  }

  // Declared first so that it is built before the host window and destroyed after it.
  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  CDepthOrderDockPane* pane_ = nullptr;
};

TEST_F(DepthOrderPaneTest, ALoadedSymbolShowsItsColumnDepthMarkersAndTitle) {
  EXPECT_TRUE(pane_->AreWorkersRunning());
  EXPECT_EQ(environment_.delegate().broadcasts.LiveCount("RegClientOrderPush"), 1);
  LoadHsi("61000");
  EXPECT_TRUE(pane_->IsFiveLevelMode()) << "an HKF symbol shows the five-level depth";
  EXPECT_EQ(pane_->GetList()->GetItemCount(), 3001);
  CString title;
  pane_->GetWindowText(title);
  EXPECT_EQ(PaneNarrow(title), "HSIF4(Hang Seng Index Futures 202402) -- Depth Order");
  CString shown;
  pane_->GetDlgItemText(kSymbolEdit, shown);
  EXPECT_EQ(PaneNarrow(shown), "HSIF4");
  EXPECT_EQ(PaneNarrow(pane_->GetCurrentSymbol()), "HSIF4");
  // The letters after a price mark the close, high, low and open. Column 4 holds bid depth and
  // column 6 ask depth, so 17249, a bid, is filled in column 4 and blank in column 6, while the
  // close lies between the two sides and has no bid depth.
  struct Case {
    double price;
    int column;
    const char* text;
  } const cells[] = {
      {17250, 5, "17250 C"}, {17260, 5, "17260 H"}, {17240, 5, "17240 L"}, {17245, 5, "17245 O"}, {17249, 4, "10"},
      {17249, 6, ""},        {17251, 6, "30"},      {17253, 6, "32"},      {17248, 1, "-"},       {17248, 3, "+"},
      {17248, 7, "+"},       {17248, 9, "-"},       {17250, 4, ""},        {17250, 2, ""},
  };
  for (const Case& c : cells) EXPECT_EQ(Cell(c.price, c.column), c.text) << c.price << " column " << c.column;
  EXPECT_EQ(pane_->GetPriceBidAskType(Row(17249)), 0);
  EXPECT_EQ(pane_->GetPriceBidAskType(Row(17251)), 1);
  EXPECT_EQ(pane_->GetPriceBidAskType(Row(17250)), -1);

  // A symbol of another exchange shows the long depth, and loading it empties everything.
  File({{"1", 1, 17248, 3, 4}});
  pane_->SetSymbol(u"CME\\NQ\\2403");
  EXPECT_FALSE(pane_->IsFiveLevelMode());
  EXPECT_EQ(Row(kClose), -1) << "the column waits for the new symbol's prices";
  EXPECT_EQ(pane_->Book().FindOrder("1"), nullptr);
  EXPECT_EQ(pane_->Market().GetHigh(), 0.0);
  EXPECT_EQ(Sent("CLIENT_ORDERS_LISTUNFILL").size(), 2u) << "each load asks for the working orders";
}

TEST_F(DepthOrderPaneTest, OwnOrdersShowTheirTotalAndTheNewOnesInBrackets) {
  LoadHsi("62000");
  // Status 1 makes an order new, while 24 and 4 leave it counted but outside the brackets: 10 + 5
  // at 17248 gives "15(10)". Order 4 has its others field set and is left out, so 17253 shows 4
  // and not 11. Order 5, with status 2, is left out too.
  File({{"1", 1, 17248, 10, 1},
        {"2", 1, 17248, 5, 24},
        {"3", 2, 17253, 4, 4},
        {"4", 2, 17253, 7, 1, 1},
        {"5", 1, 17247, 6, 2},
        {"6", 1, 30000, 9, 1}});
  struct Case {
    double price;
    int column;
    const char* text;
  } const cells[] = {
      {17248, 2, "15(10)"},
      {17253, 8, "4"},
      {17247, 2, ""},
      {17248, 8, ""},
  };
  for (const Case& c : cells) EXPECT_EQ(Cell(c.price, c.column), c.text) << c.price << " column " << c.column;
  EXPECT_EQ(PaneNarrow(CString(pane_->Book().GetBidOrderQtyFromMap(u"17,248").c_str())), "15")
      << "the price text form leaves the new orders out";
  EXPECT_EQ(Row(30000), -1) << "an order off the column counts but shows nowhere";

  // Status 8 alone would take the order out, as the next push without this fill type does: 15 - 10
  // leaves 5, and the brackets go because no new order remains at that price.
  tagCLIENT_ORDER_PUSH_RSP ignored = Push("1", "HSIF4", 1, 17248, 10, 8);
  ignored.FillType = 10;
  pane_->Book().HandleClientOrderPush(&ignored);
  EXPECT_EQ(Cell(17248, 2), "15(10)") << "fill type 10 changes nothing";
  const tagCLIENT_ORDER_PUSH_RSP filled = Push("1", "HSIF4", 1, 17248, 10, 8);
  pane_->Book().HandleClientOrderPush(&filled);
  EXPECT_EQ(Cell(17248, 2), "5");
  const tagCLIENT_ORDER_PUSH_RSP gone = Push("2", "HSIF4", 1, 17248, 5, 8);
  pane_->Book().HandleClientOrderPush(&gone);
  EXPECT_EQ(Cell(17248, 2), "") << "a filled price's cell empties";
  // Order 7 isn't in the filed list. Its 2 join the 4 already there to make 6, and with status 1
  // they also appear in the brackets.
  const tagCLIENT_ORDER_PUSH_RSP fresh = Push("7", "HSIF4", 2, 17253, 2, 1);
  pane_->Book().HandleClientOrderPush(&fresh);
  EXPECT_EQ(Cell(17253, 8), "6(2)") << "a pushed new order of the symbol is added";
}

TEST_F(DepthOrderPaneTest, TheThirdSizeLaysTheColumnsOutAndCenterWithoutAMarketGoesToTheMiddle) {
  // A fresh pane: its first two sizes leave the widths alone, the third re-lays them.
  pane_->DestroyWindow();
  pane_ = new CDepthOrderDockPane;
  ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44694));
  std::vector<bool> kept;
  for (int size = 0; size < 3; ++size) {
    // Width 7 is a marker: if it survives the resize, no layout took place. The heights 700, 701
    // and 702 differ, so each move is a real change of size.
    pane_->GetList()->SetColumnWidth(5, 7);
    pane_->MoveWindow(0, 0, 420, 700 + size);
    kept.push_back(pane_->GetList()->GetColumnWidth(5) == 7);
  }
  EXPECT_EQ(kept, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Widths(), (std::vector<int>{26, 66, 31, 44, 71, 44, 31, 66, 26}));

  pane_->SetSymbol(u"HSIF4");
  ladder_testing::PutHsiMarket("63000");
  pane_->Update_Item();
  Pump();
  // The column is built but no depth pass ran: no best bid or ask.
  pane_->Column().BestBid().store(DBL_MAX);
  pane_->Column().BestAsk().store(DBL_MAX);
  // With DBL_MAX on both sides there is no market to centre on, and the middle row is the target
  // instead. The list starts at the top so that a button that did nothing would fail the checks
  // below.
  pane_->GetList()->EnsureVisible(0, FALSE);
  ClickButton(8142);
  const int top = pane_->GetList()->GetTopIndex();
  const int per_page = pane_->GetList()->GetCountPerPage();
  EXPECT_LE(top, 1500);
  EXPECT_GE(top + per_page, 1500) << "row 1500 is shown";
  EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd());
}

// The centring timer after the column is built leaves the keyboard focus where the person is
// typing in another window; it gives the list the focus only when the focus is in the pane
// already.
class DepthOrderSelfCentringTest : public DepthOrderPaneTest {
 protected:
  // As a member it takes over the clock before SetUp creates the pane, so the pane's timer runs on
  // virtual time and Advance can fire it without waiting.
  base::VirtualTimeForTesting time_;
};

TEST_F(DepthOrderSelfCentringTest, TheTimerKeepsTheFocusOfAnotherWindowAndTakesItOnlyFromWithinThePane) {
  ladder_testing::TypingWindow other;
  const HWND high_button = pane_->GetDlgItem(8138)->GetSafeHwnd();
  const HWND list = pane_->GetList()->GetSafeHwnd();
  struct Case {
    const char* focus;
    HWND focused;
    HWND after;
  } const cases[] = {
      {"another window's edit", other.Edit(), other.Edit()},
      {"the pane's High button", high_button, list},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    LoadHsi("64000");  // builds the column afresh and starts the timer
    // Focus is set after LoadHsi, with the timer already running, so that what counts is where the
    // focus is when it fires. The list is then scrolled to the top, so that centring shows as a
    // changed top row.
    if (c.focused == other.Edit()) {
      ASSERT_TRUE(other.ClickIn());
    } else {
      ::SetFocus(c.focused);
    }
    pane_->GetList()->EnsureVisible(0, FALSE);
    Pump();
    const int away = pane_->GetList()->GetTopIndex();
    time_.Advance(base::TimeDelta::FromMilliseconds(1100));
    Pump();
    EXPECT_NE(pane_->GetList()->GetTopIndex(), away) << "the timer centred the list";
    EXPECT_EQ(::GetFocus(), c.after);
  }
  // The keys typed in the other window go on into its edit.
  ASSERT_TRUE(other.ClickIn());
  EXPECT_EQ(other.Type(u"C12"), "C12");
}

TEST_F(DepthOrderPaneTest, ClicksOrderTakeQuantityOffAndCancel) {
  LoadHsi("64000");
  // SetQty later copies the controls into the pane's members, so this value is written out to the
  // controls at once, or that copy could bring the old one back.
  pane_->m_nConfirm = 0;
  pane_->UpdateData(FALSE);
  File({{"1", 1, 17248, 3, 4}, {"2", 2, 17253, 2, 4}});
  // The filed orders are 3 at 17248 on the buy side and 2 at 17253 on the sell side. Taking 1 off
  // the first leaves 2, so an amend is expected rather than a cancel. The right clicks use
  // quantity 0, since a cancel doesn't depend on it.
  struct Case {
    const char* name;
    UINT code;
    double price;
    int column;
    int qty;
    const char* kind;  // null: nothing sent
    std::vector<std::string> parts;
  } const cases[] = {
      {"column 3 buys at the row", NM_CLICK, 17247, 3, 2, "CLIENT_ORDER_REQUESTCREATE", {"Price=\"17247.0\""}},
      {"column 7 sells at the row", NM_CLICK, 17254, 7, 1, "CLIENT_ORDER_REQUESTCREATE", {"Price=\"17254.0\""}},
      {"column 1 takes the quantity off the bids",
       NM_CLICK,
       17248,
       1,
       1,
       "CLIENT_ORDER_REQUESTAMEND",
       {"OrderNo=\"1\""}},
      {"a quantity of 0 does nothing", NM_CLICK, 17247, 3, 0, nullptr, {}},
      {"column 5 does nothing", NM_CLICK, 17247, 5, 2, nullptr, {}},
      {"a right click on the ask side cancels there",
       NM_RCLICK,
       17253,
       8,
       0,
       "CLIENT_ORDER_REQUESTCANCEL",
       {"OrderNo=\"2\""}},
      {"a right click on the price column does nothing", NM_RCLICK, 17248, 5, 0, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counts are taken before the click because the environment keeps the messages of earlier
    // cases; a case that sends nothing must leave all three unchanged.
    const size_t orders = Sent("CLIENT_ORDER_REQUESTCREATE").size();
    const size_t amends = Sent("CLIENT_ORDER_REQUESTAMEND").size();
    const size_t cancels = Sent("CLIENT_ORDER_REQUESTCANCEL").size();
    SetQty(c.qty);
    Notify(c.code, Row(c.price), c.column);
    if (c.kind == nullptr) {
      EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCREATE").size(), orders);
      EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTAMEND").size(), amends);
      EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCANCEL").size(), cancels);
    } else {
      const std::vector<std::string> sent = Sent(c.kind, c.parts);
      EXPECT_FALSE(sent.empty());
    }
  }
}

TEST_F(DepthOrderPaneTest, PresetsAddToTheQuantityAndEnterLoadsTheTypedSymbol) {
  LoadHsi("65000");
  // Each preset button adds its number to the quantity: the first and the fourth give 5 + 50 = 55.
  // Button 8137 sets it back to 0.
  pane_->SetSettings({5, 10, 20, 50});
  ClickButton(8118);
  ClickButton(8121);
  pane_->UpdateData(TRUE);
  EXPECT_EQ(pane_->m_nOrderQty, 55u);
  CString caption;
  pane_->GetDlgItemText(8121, caption);
  EXPECT_EQ(PaneNarrow(caption), "50");
  ClickButton(8137);
  pane_->UpdateData(TRUE);
  EXPECT_EQ(pane_->m_nOrderQty, 0u);

  CWnd* edit = pane_->GetDlgItem(kSymbolEdit);
  edit->SetWindowText(u"");
  edit->SetFocus();
  win32::TypeTextForTesting(u"hhif4");
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_EQ(pane_->GetSymbol(), "HHIF4") << "the typed text, in capitals";
}

TEST_F(DepthOrderPaneTest, StoredPresetTextsAreReadAsOutsideInput) {
  // The 9s passed in below show which places keep the caller's value. A number that can't be used,
  // such as 0, 1000, -3, abc or one too large, becomes its place's own default of 1, 2, 3 or 4.
  // Repeated commas count as one, and a fifth value is dropped. With "5,10" the third place gets
  // its default 3 and the fourth keeps its 9, while an empty text gives all four defaults.
  struct Case {
    const char* text;
    DepthOrderSettings expected;
  } const cases[] = {
      {"5,10,20,50", {5, 10, 20, 50}},        {"5,10", {5, 10, 3, 9}},         {"", {1, 2, 3, 4}},
      {",,5,,,10,20,50,70", {5, 10, 20, 50}}, {"0,1000,-3,abc", {1, 2, 3, 4}}, {"99999999999999999999,7", {1, 7, 3, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DepthOrderSettings read = ParseDepthOrderSettingsText(c.text, {9, 9, 9, 9});
    EXPECT_EQ(read.QtyButton1, c.expected.QtyButton1);
    EXPECT_EQ(read.QtyButton2, c.expected.QtyButton2);
    EXPECT_EQ(read.QtyButton3, c.expected.QtyButton3);
    EXPECT_EQ(read.QtyButton4, c.expected.QtyButton4);
  }
  EXPECT_EQ(DepthOrderSettingsText({5, 10, 20, 50}), "5,10,20,50");

  pane_->SetSymbol(u"HSIF4");
  EXPECT_EQ(Sent("UI_SETTING", {"ActionType=\"2\"", "FormID=\"1\"", "Symbol=\"HSIF4\""}).size(), 1u);
  pane_->ProcessLoadOrderQtySettingFromServer(CString(u"5,10,20,50"));
  CString caption;
  pane_->GetDlgItemText(8120, caption);
  EXPECT_EQ(PaneNarrow(caption), "20") << "the buttons show the loaded presets";
}

class DepthOrderSettingTest : public DepthOrderPaneTest {
 protected:
  using Drive = std::function<void(HWND, kit_testing::IdleSteps&)>;

  // The click doesn't return until the dialog closes, so its handling is prepared beforehand: the
  // responder catches the dialog, lets drive queue its steps and answers Drive, which leaves it
  // open while they run. A second dialog, or a request without a window, is cancelled. The inner
  // braces end the responder before the result is returned, so it answers only for this click.
  bool RunDialog(Drive drive) {
    bool opened = false;
    {
      win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
        if (opened || request.window == nullptr) return win32::ModalReply::End(IDCANCEL);
        opened = true;
        drive(request.window, steps_.emplace_back());
        return win32::ModalReply::Drive();
      });
      ClickButton(kSettingButton);
    }
    return opened;
  }
  std::vector<std::string> Updates() { return Sent("UI_SETTING", {"ActionType=\"1\"", "FormID=\"1\""}); }

  // A list keeps its elements in place when another is added, so the reference given to one
  // dialog's steps stays valid.
  std::list<kit_testing::IdleSteps> steps_;
};

TEST_F(DepthOrderSettingTest, UpdateStoresChangedPresetsAndTheServersRefusalWarns) {
  LoadHsi("66000");
  CRect pane_rect;
  pane_->GetWindowRect(&pane_rect);
  CRect placed;
  std::u16string first;
  ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
    // The step runs while the dialog is up and copies what it reads into locals of the test, since
    // the window is gone when RunDialog returns.
    steps.Then([&, dialog] {
      ::GetWindowRect(dialog, &placed);
      first = ItemText(dialog, 8126);
      ClickMiddle(::GetDlgItem(dialog, IDOK));
    });
  }));
  const CPoint centre = pane_rect.CenterPoint();
  EXPECT_EQ(placed.left, centre.x + 50);
  EXPECT_EQ(placed.top, centre.y - 100);
  EXPECT_EQ(first, u"1");
  EXPECT_TRUE(Updates().empty()) << "Update without a change sends nothing";

  ASSERT_TRUE(RunDialog([](HWND dialog, kit_testing::IdleSteps& steps) {
    // Selecting the whole text makes the typing replace the old 3. The click on Update is a step
    // of its own, so the typed keys are handled first.
    steps.Then([dialog] {
      HWND edit = ::GetDlgItem(dialog, 8132);
      ::SetFocus(edit);
      ::SendMessageW(edit, EM_SETSEL, 0, -1);
      win32::TypeTextForTesting(u"25");
    });
    steps.Then([dialog] { ClickMiddle(::GetDlgItem(dialog, IDOK)); });
  }));
  ASSERT_EQ(Updates().size(), 1u);
  EXPECT_NE(Updates()[0].find("ParameterList=\"1,2,25,4\""), std::string::npos) << Updates()[0];
  EXPECT_EQ(pane_->GetSettings().QtyButton3, 25);

  std::u16string warning;
  {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      warning = request.text;
      return win32::ModalReply::End(IDOK);
    });
    // 1 reports that the server stored the values and 0 that it refused. The accepted update comes
    // first, while warning is still empty, because nothing clears it between the calls.
    pane_->ProcessUpdateOrderQtySettingToServer(1);
    EXPECT_TRUE(warning.empty()) << "a stored update warns of nothing";
    pane_->ProcessUpdateOrderQtySettingToServer(0);
  }
  EXPECT_EQ(win32::Utf16ToUtf8(warning), "Warning: Failed to update Depth Order setting to server.");
  EXPECT_EQ(pane_->GetSettings().QtyButton3, 25) << "the pane keeps the user's values";
}

TEST_F(DepthOrderPaneTest, ClosingWhileTheThreadsRunAndAnswersAreUnderWay) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    pane_->SetSymbol(u"HSIF4");
    std::atomic<bool> stop{false};
    // The caches keep changing while the pane's own threads poll them.
    std::thread feed([&stop, round] {
      // The stamps of the rounds can't meet: round 0 uses at most 70001 to 70399, and round 1
      // starts at 71001. The upper limit ends the thread even if stop were never set.
      for (int i = 1; !stop.load() && i < 400; ++i) {
        ladder_testing::PutHsiMarket(std::to_string(70000 + round * 1000 + i).c_str());
        std::this_thread::yield();
      }
    });
    const tagCLIENT_ORDER_PUSH_RSP push = Push("9", "HSIF4", 1, 17248, 3, 1);
    for (int i = 0; i < 20; ++i) {
      environment_.delegate().broadcasts.Deliver("RegClientOrderPush", "B1",
                                                 boost::make_shared<tagCLIENT_ORDER_PUSH_RSP>(push));
      Pump();
    }
    // The pane is destroyed before stop is set, so the feed may still be writing while the workers
    // shut down. The join must come before the round ends, because the thread refers to stop on
    // this stack.
    pane_->DestroyWindow();
    stop.store(true);
    feed.join();
    EXPECT_EQ(environment_.delegate().broadcasts.LiveCount("RegClientOrderPush"), 0);
    pane_ = new CDepthOrderDockPane;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44694));
    pane_->MoveWindow(0, 0, 420, 760);
    Pump();
  }
}

TEST_F(DepthOrderPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  LoadHsi("67000");
  File({{"1", 1, 17248, 10, 1}, {"2", 1, 17248, 5, 24}, {"3", 2, 17253, 2, 4}});
  // The rows from 17248 to 17253 must be on screen, or their rectangles would lie outside the
  // picture.
  pane_->ScrollToPosInListCtrl(kClose);
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    pane_->ListCtrLayout();
    Pump();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect list;
    pane_->GetList()->GetWindowRect(&list);
    pane_->ScreenToClient(&list);
    // GetSubItemRect answers in the list's coordinates while the picture is of the whole pane, so
    // the rectangle is shifted by the list's place in the pane.
    auto cell = [&](double price, int column) {
      CRect rect;
      pane_->GetList()->GetSubItemRect(Row(price), column, LVIR_BOUNDS, rect);
      rect.OffsetRect(list.left, list.top);
      return rect;
    };
    EXPECT_GT(testsupport::InkInForTesting(image, cell(17248, 2)), 0) << "the own buy orders";
    EXPECT_GT(testsupport::InkInForTesting(image, cell(17251, 6)), 0) << "the ask depth";
    EXPECT_GT(testsupport::InkInForTesting(image, cell(17250, 5)), 0) << "the price";
    EXPECT_TRUE(ladder_testing::KeepPicture(pane_->GetSafeHwnd(),
                                            std::string("depth_order_pane_") + (language == 0 ? "en" : "zh_CN")));
  }
}

TEST_F(DepthOrderSettingTest, IsDrawnInBothLanguages) {
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    pane_->SetLang(language);
    std::u16string title;
    // Starting at -1 makes the check after the dialog fail if the step never ran.
    int inked = -1;
    ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog] {
        title = ItemText(dialog, 8124);
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
        CRect label;
        ::GetWindowRect(::GetDlgItem(dialog, 8134), &label);
        CRect box;
        ::GetWindowRect(dialog, &box);
        // Both rectangles are in screen coordinates; taking off the dialog's corner gives the
        // label's place in the picture, which begins at that corner.
        label.OffsetRect(-box.left, -box.top);
        inked = testsupport::InkInForTesting(image, label);
        EXPECT_TRUE(ladder_testing::KeepPicture(
            dialog, std::string("depth_order_settings_") + (language == 0 ? "en" : "zh_CN")));
        ClickMiddle(::GetDlgItem(dialog, IDCANCEL));
      });
    }));
    EXPECT_GT(inked, 0) << "the fourth preset's label is drawn";
    EXPECT_EQ(win32::Utf16ToUtf8(title), language == 0 ? "Depth Order - Setting" : "深度下单 - 设置");
  }
}

}  // namespace
