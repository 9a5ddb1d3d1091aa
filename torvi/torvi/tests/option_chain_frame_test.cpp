// The option chain in the signed-on main frame against the test broker: the ribbon's options
// price command opens an option price pane, a date picked under HSIO in its class tree shows
// the chain's calls and puts by strike with live prices, the month's HSI future in the
// header's strip and the list scrolled to the strike at the money; a double click on a
// call's ask fills the advanced order pane at that price, a price picked from a put's bid
// enters a sell that the broker books, the Greeks toggle asks the statistics in the advanced
// mode and shows the implied volatilities, and the tabs come back after a layout save and
// restart and after the main frame closes the pane and 32894 opens it again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "quoteboard/option_chain_cells.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_frames.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/option_tree_view.h"
#include "quoteboard/options_price_model.h"
#include "quoteboard/quote_cell_traits.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kOptionsPriceCommand = 32894;
constexpr int kCallAskColumn = 14;
constexpr int kPutBidColumn = 18;
// The price view's "no confirmation" choice.
constexpr int kConfirmNoRadio = 6088;
// The second user of trader02's account, through whom the test reads the broker's book.
constexpr char kBookReader[] = "partner02";
constexpr char kAccount[] = "B1";

bool IsPrice(double price) { return price > 0 && price < 1e300; }

class OptionChainFrameTest : public TorviAppTest {
 protected:
  OptionChainFrameTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.bind_master_to_modules = program.bind_master_to_modules;
    hooks_.set_master_market = program.set_master_market;
    hooks_.make_order_reflector = program.make_order_reflector;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.panes.options_price = program.panes.options_price;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    CConfigData::GetInstance()->SetUIStyle(0);
  }

  testsupport::LogCaptureForTesting log_;

  bool StartAndSettle() {
    if (!Start()) return false;
    win32::PumpUntilIdleForTesting();
    return Frame() != nullptr;
  }
  std::vector<COptionPriceDockPane*> OptionPanes() {
    std::vector<COptionPriceDockPane*> panes;
    for (UINT id = torvi::kOptionsPricePanes.first_id; id <= torvi::kOptionsPricePanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<COptionPriceDockPane*>(Frame()->FindPaneByID(id))) panes.push_back(pane);
    }
    return panes;
  }
  COptionPriceDockPane* OpenOptionPane() {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kOptionsPriceCommand, 0);
    win32::PumpUntilIdleForTesting();
    std::vector<COptionPriceDockPane*> panes = OptionPanes();
    return panes.empty() ? nullptr : panes.back();
  }
  static COptionPriceView* PriceView(COptionPriceDockPane& pane, int tab) {
    COptionPriceDocument* document = pane.GetMainFrame()->TabDocument(tab);
    for (POSITION at = document ? document->GetFirstViewPosition() : nullptr; at != nullptr;) {
      if (auto* view = dynamic_cast<COptionPriceView*>(document->GetNextView(at))) return view;
    }
    return nullptr;
  }
  // The tree item of the class `code`, its branches opened on the way.
  static HTREEITEM FindClass(CTreeCtrl& tree, HTREEITEM item, const std::string& code) {
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
      const DWORD_PTR data = tree.GetItemData(item);
      if (data != 0 && data != COptionTreeView::kDateItem &&
          reinterpret_cast<const MarketClassCache::ClassItem*>(data)->Class == code) {
        return item;
      }
      if (data != 0) continue;
      tree.Expand(item, TVE_EXPAND);
      if (HTREEITEM found = FindClass(tree, tree.GetChildItem(item), code)) return found;
    }
    return nullptr;
  }
  // The first row whose call (or put) has a price that `price` reads; -1 after the wait.
  static int WaitForRowWith(COptionPriceDocument& document, bool put, double (OptionPrice::*price)() const) {
    int found = -1;
    testsupport::PumpUntil([&] {
      const std::vector<OptionChainPair> rows = document.CopyRows();
      for (size_t at = 0; at < rows.size(); ++at) {
        const boost::shared_ptr<OptionPrice>& side = put ? rows[at].get<2>() : rows[at].get<1>();
        if (side && IsPrice(((*side).*price)())) {
          found = static_cast<int>(at);
          return true;
        }
      }
      return false;
    });
    return found;
  }
  // The broker's book of the account, its unfilled orders and then its filled ones, as
  // another user of it lists them through the real session.
  std::vector<testbroker::AnswerElement> Book() {
    if (!book_reader_) {
      book_reader_ = broker_.Connect(kBookReader, testsupport::kSecondTraderPassword);
      EXPECT_TRUE(book_reader_->LogOn(kAccount));
    }
    CTorviApi* api = book_reader_->api();
    testsupport::ReplyView unfilled;
    tagCLIENT_ORDERS_LISTUNFILL unfilled_request{};
    std::strcpy(unfilled_request.AccountID, kAccount);
    EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listunfill(&unfilled_request), &unfilled));
    testsupport::ReplyView filled;
    tagCLIENT_ORDERS_LISTFILL filled_request{};
    std::strcpy(filled_request.AccountID, kAccount);
    EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listfill(&filled_request), &filled));
    std::vector<testbroker::AnswerElement> orders(unfilled.answer.children().begin(), unfilled.answer.children().end());
    for (const auto& order : filled.answer.children()) orders.push_back(order);
    return orders;
  }
  std::unique_ptr<testsupport::TradeClientForTesting> book_reader_;

  // The put and the price picked from its bid's pick-list: the list runs up from the bid,
  // so the last row is the bid itself. An empty symbol after a failure.
  struct Picked {
    std::string symbol;
    CString price;
  };
  Picked PickPutBid(COptionPriceDockPane& pane, COptionPriceView& view) {
    COptionPriceDocument* document = pane.GetMainFrame()->TabDocument(0);
    const int row = WaitForRowWith(*document, true, &OptionPrice::GetBid);
    EXPECT_GE(row, 0) << "a put's bid reached the chain";
    if (row < 0) return {};
    COptionPriceList& grid = view.GetFrame()->GetListView()->GetList();
    grid.EnsureVisible(row, FALSE);
    win32::PumpUntilIdleForTesting();
    CRect cell;
    EXPECT_TRUE(grid.GetCellRect(row, kPutBidColumn, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    auto* bid = dynamic_cast<CGridColumnTraitOpSideCell*>(grid.GetColumnTrait(kPutBidColumn));
    CListPopup* picks = bid != nullptr ? bid->GetPickList() : nullptr;
    EXPECT_TRUE(picks != nullptr && picks->IsWindowVisible()) << "the bid's pick-list";
    if (picks == nullptr || picks->GetRowCount() < 1) return {};
    const int last = picks->GetRowCount() - 1;
    Picked picked{document->RowAt(row).get<2>()->GetSymbolText(), picks->GetRowText(last)};
    CRect item;
    picks->GetList().GetItemRect(last, &item, LVIR_BOUNDS);
    win32::ClickForTesting(picks->GetList().GetSafeHwnd(), item.CenterPoint());
    win32::PumpUntilIdleForTesting();
    return picked;
  }
  // The broker's order of `symbol` once it books one; an empty element after the wait.
  testbroker::AnswerElement BookedOf(const std::string& symbol) {
    testbroker::AnswerElement booked;
    testsupport::PumpUntil([&] {
      for (const auto& order : Book()) {
        if (order.Get("Symbol") == symbol) booked = order;
      }
      return !booked.Get("OrderNo").empty();
    });
    return booked;
  }

  // Opens the tree as a person does, expands HSIO and double-clicks its first date.
  static void PickFirstHsioDate(COptionPriceView& view) {
    COptionPriceFrame* frame = view.GetFrame();
    ASSERT_NE(frame, nullptr);
    if (!view.IsTreeShown()) win32::ClickForTesting(view.GetDlgItem(6074)->GetSafeHwnd(), POINT{4, 4});
    win32::PumpUntilIdleForTesting();
    COptionTreeView* tree_view = frame->GetTreeView();
    ASSERT_NE(tree_view, nullptr);
    CTreeCtrl& tree = tree_view->GetTreeCtrl();
    HTREEITEM hsio = FindClass(tree, tree.GetRootItem(), "HSIO");
    ASSERT_NE(hsio, nullptr) << "the class tree lists HSIO";
    tree.Expand(hsio, TVE_EXPAND);
    win32::PumpUntilIdleForTesting();
    HTREEITEM date = tree.GetChildItem(hsio);
    ASSERT_NE(date, nullptr) << "HSIO's dates under it";
    ASSERT_EQ(COptionTreeView::kDateItem, tree.GetItemData(date))
        << win32::Utf16ToUtf8(tree.GetItemText(date).GetString());
    tree.SelectItem(date);
    tree.EnsureVisible(date);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(date, &label, TRUE));
    win32::DoubleClickForTesting(tree.GetSafeHwnd(), label.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(OptionChainFrameTest, TheRibbonCommandOpensAChainThatOrdersAtACallsAskAndShowsTheGreeks) {
  ASSERT_TRUE(StartAndSettle());
  const size_t before = OptionPanes().size();
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(before + 1, OptionPanes().size()) << "32894 opened an option price pane";
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(view, nullptr);
  PickFirstHsioDate(*view);
  COptionPriceDocument* document = pane->GetMainFrame()->TabDocument(0);
  EXPECT_EQ("HSIO", document->GetClassText());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document->GetRowCount() > 0; })) << "the chain's rows";
  const std::vector<OptionChainPair> rows = document->CopyRows();
  for (const OptionChainPair& row : rows) {
    if (row.get<1>()) EXPECT_FALSE(row.get<1>()->IsOptionPut()) << row.get<0>();
    if (row.get<2>()) EXPECT_TRUE(row.get<2>()->IsOptionPut()) << row.get<0>();
  }
  auto model = document->GetModel();
  ASSERT_TRUE(model);
  // The strip shows the month's future, whose price the poll brings; the list stands at the
  // strike at the money of the future's price.
  COptionListView* chain = view->GetFrame()->GetListView();
  ASSERT_NE(chain, nullptr);
  CMultiHeadCtrl& header = chain->GetList().GetHeader();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return header.m_pUnderlying && header.m_pUnderlying->GetSymbol() == "HSIF4" &&
           IsPrice(header.m_pUnderlying->GetLastPrice());
  })) << "the HSI future in the strip";
  EXPECT_EQ("HSIF4", model->GetUnderlyingSymbol());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document->GetAtmScrolls() > 0; })) << "scrolled to the money";
  double strike = 0;
  int position = 0;
  ASSERT_TRUE(model->FindAtm(model->GetUnderlyingPrice(), &strike, &position)) << model->GetUnderlyingPrice();
  int atm_row = -1;
  for (int at = 0; at < document->GetRowCount() && atm_row < 0; ++at) {
    std::string digits;
    const std::string text = document->RowAt(at).get<0>();
    for (char c : text) {
      if (c != ',') digits += c;
    }
    if (!digits.empty() && std::stod(digits) == strike) atm_row = at;
  }
  ASSERT_GE(atm_row, 0) << strike;
  const int top = chain->GetList().GetTopIndex();
  EXPECT_LE(top, atm_row);
  EXPECT_LT(atm_row, top + chain->GetList().GetCountPerPage()) << "the row at the money is in sight";

  // The prices follow: a call's ask arrives from the caches through the poll.
  int row = -1;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const std::vector<OptionChainPair> now = document->CopyRows();
    for (size_t at = 0; at < now.size(); ++at) {
      if (now[at].get<1>() && now[at].get<1>()->GetAsk() > 0 && now[at].get<1>()->GetAsk() < 1e300) {
        row = static_cast<int>(at);
        return true;
      }
    }
    return false;
  })) << "a call's ask reached the chain";
  const OptionChainPair chosen = document->RowAt(row);
  const double ask = chosen.get<1>()->GetAsk();
  // The feed moves the ask meanwhile: the order takes the one the row held at the click.
  COptionListView* list = view->GetFrame()->GetListView();
  ASSERT_NE(list, nullptr);
  list->GetList().EnsureVisible(row, FALSE);
  win32::PumpUntilIdleForTesting();
  CRect cell;
  ASSERT_TRUE(list->GetList().GetCellRect(row, kCallAskColumn, LVIR_BOUNDS, cell));
  win32::DoubleClickForTesting(list->GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  AdvanceOrderModule::IOrderTicket& orders = *AdvanceOrderModule::IOrderTicket::GetInstance();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg()) != nullptr; }))
      << "the advanced order pane opened";
  auto* advanced = dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg());
  EXPECT_EQ(CString(win32::MultiByteToWide(chosen.get<1>()->GetSymbolText(), CP_ACP).c_str()),
            advanced->GetSymbolText());
  const double later = document->RowAt(row).get<1>()->GetAsk();
  EXPECT_TRUE(advanced->GetPrice() == ask || advanced->GetPrice() == later)
      << advanced->GetPrice() << " against the call's ask " << ask << " then " << later;

  // The Greeks: the statistics are asked again in the advanced mode, and the bid and ask
  // cells show their implied volatilities.
  list->SendMessage(WM_COMMAND, 50024, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(list->IsGreeksShown());
  EXPECT_TRUE(log_.WaitForText("AdvMode=\"1\"")) << "the statistics query in the advanced mode";
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const CString text = list->GetList().GetItemText(row, kCallAskColumn);
    return text.Find(u'%') >= 0;
  })) << win32::Utf16ToUtf8(list->GetList().GetItemText(row, kCallAskColumn).GetString());
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// A price picked from a put's bid is a sell of that put at that price, which the broker
// books for the account (and fills, the bid lying under the last).
TEST_F(OptionChainFrameTest, APricePickedFromAPutsBidEntersASellThatTheBrokerBooks) {
  broker_.RegisterDevice(kBookReader);
  broker_.Start();
  ASSERT_TRUE(StartAndSettle());
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(pane, nullptr);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(view, nullptr);
  // Orders without the confirmation, which the person agrees to.
  win32::ClickForTesting(view->GetDlgItem(kConfirmNoRadio)->GetSafeHwnd(), POINT{4, 4});
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(view->IsConfirmOn());
  PickFirstHsioDate(*view);
  const Picked picked = PickPutBid(*pane, *view);
  ASSERT_FALSE(picked.symbol.empty());

  const testbroker::AnswerElement booked = BookedOf(picked.symbol);
  ASSERT_FALSE(booked.Get("OrderNo").empty()) << "the broker books the sell of " << picked.symbol;
  EXPECT_EQ("2", booked.Get("Side")) << "a sell";
  EXPECT_DOUBLE_EQ(CConfigData::GetInstance()->FractionToDouble(picked.price), std::stod(booked.Get("Price")));
  EXPECT_EQ(std::to_string(view->GetQty()), booked.Get("OrderQty"));
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The price view's confirm choice starts at Yes, as the preferences enable the order
// confirmation: a picked price is sent only once the person confirms it.
TEST_F(OptionChainFrameTest, APickedPriceIsSentOnlyAfterTheConfirmation) {
  broker_.RegisterDevice(kBookReader);
  broker_.Start();
  int asked = 0;
  INT_PTR answer = IDCANCEL;
  dialog_answer_ = [&](const win32::ModalRequest& request) {
    if (dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(request.window)) == nullptr) {
      return win32::ModalReply::End(IDCANCEL);
    }
    ++asked;
    return win32::ModalReply::End(answer);
  };
  ASSERT_TRUE(StartAndSettle());
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(pane, nullptr);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsConfirmOn()) << "Yes, as the preference enables the confirmation";
  PickFirstHsioDate(*view);
  const Picked declined = PickPutBid(*pane, *view);
  ASSERT_FALSE(declined.symbol.empty());
  EXPECT_EQ(1, asked);
  answer = IDOK;
  const Picked confirmed = PickPutBid(*pane, *view);
  EXPECT_EQ(2, asked);
  ASSERT_FALSE(BookedOf(confirmed.symbol).Get("OrderNo").empty()) << "the confirmed sell is booked";
  // The market moves meanwhile, and may have put the first bid on another put.
  int declined_orders = 0;
  for (const auto& order : Book()) declined_orders += order.Get("Symbol") == declined.symbol;
  EXPECT_EQ(declined.symbol == confirmed.symbol ? 1 : 0, declined_orders) << "the declined one was never sent";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(OptionChainFrameTest, TabsComeBackAfterARestartAndWhenTheClosedPaneOpensAgain) {
  ASSERT_TRUE(StartAndSettle());
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(pane, nullptr);
  const UINT id = static_cast<UINT>(pane->GetDlgCtrlID());
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(view, nullptr);
  PickFirstHsioDate(*view);
  CString second(u"Second");
  pane->GetMainFrame()->SendMessage(WM_OPTION_NEW_TAB, reinterpret_cast<WPARAM>(&second), 0);
  win32::PumpUntilIdleForTesting();
  const std::string date = pane->GetMainFrame()->TabDocument(0)->GetDateText();
  ASSERT_FALSE(date.empty()) << pane->GetMainFrame()->TabDocument(0)->GetClassText();
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();

  ASSERT_TRUE(StartAndSettle());
  auto* again = dynamic_cast<COptionPriceDockPane*>(Frame()->FindPaneByID(id));
  ASSERT_NE(again, nullptr) << "the layout brought the pane back";
  ASSERT_EQ(2, again->GetMainFrame()->GetTabCount());
  EXPECT_EQ("HSIO", again->GetMainFrame()->TabDocument(0)->GetClassText());
  EXPECT_EQ(date, again->GetMainFrame()->TabDocument(0)->GetDateText());
  EXPECT_EQ(CString(u"Second"), again->GetMainFrame()->TabDocument(1)->GetTitle());

  // Closed through the main frame as the user closes it, then opened again with 32894: the
  // same window ID (6138).
  Frame()->ClosePane(again->GetParent(), again);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Frame()->FindPaneByID(id) == nullptr; })) << "the pane went";
  COptionPriceDockPane* reopened = OpenOptionPane();
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(id, static_cast<UINT>(reopened->GetDlgCtrlID())) << "the first free ID is the closed one";
  ASSERT_EQ(2, reopened->GetMainFrame()->GetTabCount());
  EXPECT_EQ("HSIO", reopened->GetMainFrame()->TabDocument(0)->GetClassText());
  EXPECT_EQ(date, reopened->GetMainFrame()->TabDocument(0)->GetDateText());
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
