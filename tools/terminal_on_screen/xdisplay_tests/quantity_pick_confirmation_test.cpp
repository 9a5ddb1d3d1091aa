// The unfilled list's O.Qty pick on a real X server when the person has asked for
// confirmations, signed on as trader02 against the test broker: Preference > Options,
// the Display page's "Default Check Check Confirm" set to Yes and applied; an order of 2 lots
// from the advanced order pane; the row's O.Qty cell clicked and 1 picked from its list.
// The amendment's confirmation shows the new quantity, and once confirmed the row shows 1
// and the broker holds the order for 1 lot. On a desktop with a window manager, in English
// and in simplified Chinese; the price is amended first through the Amend button, as a
// person walking through the README's first session does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "config_store/config_data.h"
#include "kit_testing/window_manager_for_testing.h"
#include "mfc/property_sheet.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "person_at_the_terminal.h"
#include "testbroker/broker_options.h"
#include "testbroker/broker_server.h"
#include "testsupport/first_session_controls.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/options/option_property_sheet.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"

namespace torvi_xdisplay_test {
namespace {

using namespace testsupport::first_session;

constexpr UINT kPickOptionsElement = 44488;
constexpr int kPickDisplayPageTab = 2;
constexpr int kPickConfirmYesRadio = 44413;
constexpr int kPickSymbolEdit = 2035;
// Under the seed's close of 17250, so the order waits in the queue.
constexpr int kPickPrice = 17000;
constexpr int kPickQtyRow = 4;
constexpr int kPickMarginRow = 6;
// The account's second user reads the broker's book.
constexpr char kPickBookReader[] = "partner02";

class QuantityPickConfirmationTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<int> {
 protected:
  QuantityPickConfirmationTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "quantity_pick_") {
    // The reader's device is in the seed the broker starts from, started again as the
    // fixture starts it.
    broker_.RegisterDevice(kPickBookReader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    broker_.server().RunControlLine("push-rates-on-registration on");
  }

  // --- What the person reads, on the UI thread.
  CListPanelUpView* Unfilled() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetClientAccountPane());
    CAccountDocument* document = pane != nullptr ? pane->GetAccountDocument() : nullptr;
    return document != nullptr ? dynamic_cast<CListPanelUpView*>(document->GetUnFillView()) : nullptr;
  }
  int RowOf(const std::string& order) {
    CGridListCtrlEx& grid = Unfilled()->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Narrow(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn)) == order) return row;
    }
    return -1;
  }
  std::string Cell(const std::string& order, int column) {
    const int row = RowOf(order);
    return row < 0 ? std::string("-") : Narrow(Unfilled()->GetGrid().GetItemText(row, column));
  }
  CListPopup* QuantityPicks() {
    auto* trait =
        dynamic_cast<CGridColumnTraitQtyCell*>(Unfilled()->GetGrid().GetColumnTrait(CListPanelUpView::kQtyColumn));
    return trait != nullptr ? trait->GetPopup() : nullptr;
  }

  // --- What the person does, on their own thread.
  void ClickControl(HWND dialog, int id) {
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(dialog, id); })));
  }

  // Preference > Options, its Display page, "Default Check Check Confirm" Yes, Apply&Close.
  void AskForConfirmations() {
    ClickRibbon(kPickOptionsElement);
    HWND sheet = NextDialog<COptionPropertySheet>("the options sheet");
    ASSERT_NE(sheet, nullptr);
    const POINT tab = Read<POINT>([&] {
      CTabCtrl* tabs = static_cast<COptionPropertySheet*>(CWnd::FromHandlePermanent(sheet))->GetTabControl();
      CRect place;
      tabs->GetItemRect(kPickDisplayPageTab, &place);
      tabs->ClientToScreen(&place);
      return place.CenterPoint();
    });
    ClickAt(tab);
    HWND page = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      page = static_cast<COptionPropertySheet*>(CWnd::FromHandlePermanent(sheet))->DisplayPage().GetSafeHwnd();
      return page != nullptr && ::IsWindowVisible(page);
    })) << "the Display page";
    ClickControl(page, kPickConfirmYesRadio);
    ASSERT_TRUE(WaitFor([&] { return ::IsDlgButtonChecked(page, kPickConfirmYesRadio) == BST_CHECKED; }));
    SavePicture(sheet, "display_page");
    ClickControl(sheet, COptionPropertySheet::kApplyCloseButton);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(sheet); })) << "Apply&Close";
    EXPECT_FALSE(Read<bool>([] { return CConfigData::GetInstance()->IsCheckConfirm(); }))
        << "the stored choice confirms";
  }

  // 2 lots of the future bought from the advanced order pane, its confirmation answered;
  // the order's number.
  std::string OrderTwoLots() {
    HWND pane = Read<HWND>([] {
      auto* ticket = dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
      return ticket != nullptr ? ticket->GetPaneWindow().GetSafeHwnd() : HWND{};
    });
    EXPECT_NE(pane, nullptr) << "the first start's advanced order pane";
    if (pane == nullptr) return {};
    TypeInto(pane, kPickSymbolEdit, kFuture);
    screen().PressKey("Return");
    EXPECT_TRUE(WaitFor([] {
      auto* ticket = dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
      return ticket != nullptr && ticket->GetSymbolText() == CString(u"HSIF4") && ticket->GetTickSize() > 0;
    })) << "the pane took the symbol";
    TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(kPickPrice), Grouped(kPickPrice));
    TypeInto(pane, IAdvOrderPane::kQtyEdit, "2");
    EXPECT_TRUE(Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) == BST_CHECKED; }))
        << "the preference ticks the pane's Confirm";
    ClickControl(pane, kBuyButton);
    HWND confirm = NextDialog<COrderConfirmDlg>("the order confirmation");
    if (confirm == nullptr) return {};
    ClickControl(confirm, kOrderConfirmButton);
    std::string order;
    EXPECT_TRUE(WaitFor([&] {
      CGridListCtrlEx& grid = Unfilled()->GetGrid();
      for (int row = 0; row < grid.GetItemCount(); ++row) {
        if (Narrow(grid.GetItemText(row, CListPanelUpView::kQtyColumn)) == "2") {
          order = Narrow(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn));
          return !order.empty();
        }
      }
      return false;
    })) << "the order's row";
    return order;
  }

  // The row selected, Amend pressed, a price one tick higher typed and the amendment
  // dialog's CONFIRM pressed.
  void AmendThePrice(const std::string& order) {
    ClickAt(CellCentre(order, CListPanelUpView::kBuySellColumn));
    HWND tab = Read<HWND>([&] {
      auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetClientAccountPane());
      return dynamic_cast<CTodayOrderView*>(pane->GetAccountDocument()->GetTodayView())->GetSafeHwnd();
    });
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowEnabled(::GetDlgItem(tab, CTodayOrderView::kAmendButton)) != FALSE; }))
        << "the selection enables Amend";
    ClickControl(tab, CTodayOrderView::kAmendButton);
    HWND amendment = NextDialog<COrderAmendmentDlg>("the amendment dialog");
    ASSERT_NE(amendment, nullptr);
    TypeInto(amendment, kAmendPriceEdit, std::to_string(kPickPrice + 1), Grouped(kPickPrice + 1));
    ClickControl(amendment, kAmendSubmitButton);
    EXPECT_TRUE(WaitFor([&] { return Cell(order, CListPanelUpView::kPriceColumn) == Grouped(kPickPrice + 1); }))
        << "the row shows " << Read<std::string>([&] { return Cell(order, CListPanelUpView::kPriceColumn); });
  }
  POINT CellCentre(const std::string& order, int column) {
    return Read<POINT>([&] {
      CGridListCtrlEx& grid = Unfilled()->GetGrid();
      CRect place;
      grid.GetCellRect(RowOf(order), column, LVIR_BOUNDS, place);
      grid.ClientToScreen(&place);
      return place.CenterPoint();
    });
  }

  // The broker's quantity of `order`, as the account's second user reads its book.
  std::string BookedQty(const std::string& order) {
    auto reader = broker_.Connect(kPickBookReader, testsupport::kSecondTraderPassword);
    if (!reader->LogOn("B1")) return "no logon";
    testsupport::ReplyView book;
    tagCLIENT_ORDERS_LISTUNFILL request{};
    std::strcpy(request.AccountID, "B1");
    if (!reader->WaitForReply(reader->api()->Req_client_orders_listunfill(&request), &book)) return "no answer";
    for (const auto& row : book.answer.children()) {
      if (row.Get("OrderNo") == order) return row.Get("OrderQty");
    }
    return "not in " + book.xml;
  }

  std::string order_;
  // The person's desktop frames and activates the windows, as the one the pick was made on.
  kit_testing::WindowManagerForTesting desktop_;
};

TEST_P(QuantityPickConfirmationTest, APickedQuantityIsAmendedOnceConfirmed) {
  ASSERT_TRUE(desktop_.running()) << desktop_.error();
  RunSession([&] {
    AskForConfirmations();
    if (::testing::Test::HasFatalFailure()) return;
    order_ = OrderTwoLots();
    ASSERT_FALSE(order_.empty());
    AmendThePrice(order_);
    if (::testing::Test::HasFatalFailure()) return;

    // The O.Qty cell's list offers what is below the order's 2: the person picks 1.
    ClickAt(CellCentre(order_, CListPanelUpView::kQtyColumn));
    ASSERT_TRUE(WaitFor([&] { return QuantityPicks() != nullptr && QuantityPicks()->IsWindowVisible(); }))
        << "the O.Qty cell's pick list";
    ASSERT_TRUE(Mapped(Read<HWND>([&] { return QuantityPicks()->GetSafeHwnd(); })));
    EXPECT_EQ("1", Read<std::string>([&] { return Narrow(QuantityPicks()->GetRowText(0)); }));
    const POINT pick = Read<POINT>([&] {
      CListCtrl& list = QuantityPicks()->GetList();
      CRect place;
      list.GetItemRect(0, &place, LVIR_BOUNDS);
      list.ClientToScreen(&place);
      return place.CenterPoint();
    });
    ClickAt(pick);

    HWND confirm = NextDialog<CAmendConfirm>("the amendment's confirmation");
    ASSERT_NE(confirm, nullptr);
    const auto dialog = [confirm] { return static_cast<CAmendConfirm*>(CWnd::FromHandlePermanent(confirm)); };
    EXPECT_TRUE(WaitFor([&] { return !dialog()->GetRowValue(kPickMarginRow).IsEmpty(); })) << "its margin";
    EXPECT_EQ("1", Read<std::string>([&] { return Narrow(dialog()->GetRowValue(kPickQtyRow)); }));
    SavePicture(confirm, "amend_confirmation");
    ClickControl(confirm, kAmendConfirmButton);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(confirm) || !::IsWindowVisible(confirm); })) << "CONFIRM closed it";
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, CListPanelUpView::kQtyColumn) == "1"; }))
        << "the row shows " << Read<std::string>([&] { return Cell(order_, CListPanelUpView::kQtyColumn); });
    SavePicture(Read<HWND>([&] { return Unfilled()->GetSafeHwnd(); }), "amended_row");
  });
  ASSERT_FALSE(order_.empty());
  EXPECT_EQ("1", BookedQty(order_));
}

INSTANTIATE_TEST_SUITE_P(Languages, QuantityPickConfirmationTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
