// The account executive's order enquiry end to end: ae01 signs on to the test broker, opens
// the pane by its run-time class as the stored pane list does, sees its own entry in the
// "By Me" book with the owner boxes of an executive who leads no one, a client's order
// entered in the client's own sign-on coming by the push, and cancels its own order from
// the working list's context menu.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_dock_pane.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "testbroker/seed_data.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "torviapi/requests/order_entry_requests.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kPaneId = 41020;
constexpr int kSignOnLoginList = 8091;

std::string Utf8(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

class OrderQueryEndToEndTest : public TorviAppTest {
 protected:
  OrderQueryEndToEndTest() {
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The executive signs on with a device of its own; the market stays where it is.
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.RegisterDevice(testsupport::kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    sign_on_steps_ = [](HWND sign_on, kit_testing::IdleSteps& steps) {
      steps.Then([sign_on] {
        // The remembered login is the second trader's: the executive's is added to the list
        // and chosen, as a person who signed on as it before finds it there.
        HWND users = ::GetDlgItem(sign_on, kSignOnLoginList);
        ::SendMessageW(users, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"ae01"));
        ::SendMessageW(users, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"ae01"));
        ::SetDlgItemTextW(sign_on, kPasswordEdit, win32::Utf8ToUtf16(testsupport::kAePassword).c_str());
        Click(sign_on, kLoginButton);
      });
    };
    // The person picks the first of the executive's accounts the sign-on lists (OK), and
    // answers what the test says after that.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !signed_on_) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return answer_ ? answer_(request) : win32::ModalReply::End(IDCANCEL);
    };
  }

  ~OrderQueryEndToEndTest() override {
    ae_desk_.reset();
    trader_.reset();
  }

  void PlaceOrders() {
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      const testbroker::SeedClass* symbol_class = broker_.seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        close_ = static_cast<int>(symbol.close);
        break;
      }
    }
    ASSERT_FALSE(symbol_.empty());
    ae_desk_ = broker_.Connect(testsupport::kAeUser, testsupport::kAePassword);
    ASSERT_TRUE(ae_desk_->LogOn("AB01"));
    trader_ = broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    own_ = Create(*ae_desk_, "AB01", testsupport::kAeId, 0, close_ - 100);
    ASSERT_FALSE(own_.empty());
  }

  std::string Create(testsupport::TradeClientForTesting& client, const std::string& account,
                     const std::string& request_by, int from, int price) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, account);
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, std::to_string(price));
    testsupport::PutText(order.RequestBy, request_by);
    order.From = from;
    testsupport::ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_client_order_requestcreate(&order), &reply));
    return reply.answer.Get("OrderNo");
  }

  // The program's run with the pane made by its run-time class and the pane list stored,
  // then a start that brings it back from that list.
  void StartWithStoredPane() {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(COrderQueryDockPane), kPaneId, kPaneId, 129, 0), nullptr);
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    g_bExitWithoutAsking = TRUE;
    CloseAndRun();
    EndApplication();
    g_bExitWithoutAsking = FALSE;
    dialogs_.clear();
    boxes_.clear();
    ASSERT_TRUE(Start(SignOnAnswer::kSignOn, {"--enable-logging=stderr"}));
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
  }

  // The working list's row of the order, or -1.
  int RowOf(const std::string& order_no) {
    COrderQueryDocument::OrderGridMode* mode = pane_->GetDocument()->GetUnFilledGridMode();
    for (int row = 0; row < mode->GetItemCount(); ++row) {
      COrderQueryDocument::OrderRow item = mode->GetItemAt(row);
      if (item && Utf8(CString(item->GetRecord().OrderNo)) == order_no) return row;
    }
    return -1;
  }

  // The pane in the language, as the frame's language change brings it.
  void SwitchTo(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    win32::PumpUntilIdleForTesting();
  }

  void WritePng(const char* name) {
    const std::string path = testing::TempDir() + "order_query_e2e_" + name + "_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetParent()->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
    // The working list's two rows are drawn.
    CMultipurposeGridListCtrl& grid = pane_->GetView()->GetUnFilledView()->GetGrid();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.GetSafeHwnd());
    CRect rows;
    ASSERT_TRUE(grid.GetCellRect(1, 1, LVIR_BOUNDS, rows));
    rows.left = 0;
    rows.right = image.width;
    rows.top = 0;
    EXPECT_GT(testsupport::InkInForTesting(image, rows), 300) << name;
  }

  bool signed_on_ = false;
  std::function<win32::ModalReply(const win32::ModalRequest&)> answer_;
  std::unique_ptr<testsupport::TradeClientForTesting> ae_desk_;
  std::unique_ptr<testsupport::TradeClientForTesting> trader_;
  std::string symbol_;
  int close_ = 0;
  std::string own_;
  std::string client_;
  COrderQueryDockPane* pane_ = nullptr;
};

TEST_F(OrderQueryEndToEndTest, TheExecutiveSeesItsBookAndItsClientsNewOrderAndCancelsFromTheMenu) {
  PlaceOrders();
  StartWithStoredPane();
  pane_ = dynamic_cast<COrderQueryDockPane*>(Frame()->FindPaneByID(kPaneId));
  ASSERT_NE(pane_, nullptr) << "the pane from the stored pane list";
  pane_->GetParent()->SetWindowPos(nullptr, 0, 0, 1200, 640, SWP_NOMOVE | SWP_NOZORDER);
  win32::PumpUntilIdleForTesting();
  COrderQueryView& view = *pane_->GetView();

  // The "By Me" book: the executive's own entry. An executive who leads no one has no owner
  // boxes: they hide, take By Me, By My Clients and By Other Clients, and the market boxes
  // move to where By Me is.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(own_) >= 0; })) << own_;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !view.GetDlgItem(COrderQueryView::kByMeCheck)->IsWindowVisible(); }));
  const struct {
    UINT id;
    int checked;
  } kOwnerBoxes[] = {{COrderQueryView::kByMeCheck, 1},
                     {COrderQueryView::kByOtherAECheck, 0},
                     {COrderQueryView::kByMyClientsCheck, 1},
                     {COrderQueryView::kByOtherClientsCheck, 1}};
  for (const auto& box : kOwnerBoxes) {
    auto* button = static_cast<CButton*>(view.GetDlgItem(box.id));
    EXPECT_FALSE(button->IsWindowVisible()) << box.id;
    EXPECT_EQ(button->GetCheck(), box.checked) << box.id;
  }
  CRect by_me;
  CRect market_row;
  view.GetDlgItem(COrderQueryView::kByMeCheck)->GetWindowRect(&by_me);
  view.GetDlgItem(COrderQueryView::kFirstSeparator)->GetWindowRect(&market_row);
  EXPECT_EQ(market_row.left, by_me.left) << "the market row starts where By Me is";

  // A client's order, entered in the client's own sign-on, comes by the executive's push.
  client_ = Create(*trader_, "A1", "TRADER01", 1, close_ - 110);
  ASSERT_FALSE(client_.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(client_) >= 0; })) << client_;
  EXPECT_GE(RowOf(own_), 0);
  SwitchTo(2);
  WritePng("book_zh_CN");
  SwitchTo(0);
  WritePng("book_en");

  // A right-click on the executive's own order and Cancel, confirmed: the row shows "Cancelled".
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
  NMITEMACTIVATE notice{};
  notice.hdr.hwndFrom = working->GetGrid().GetSafeHwnd();
  notice.hdr.idFrom = COrderQueryUnFilledView::kGridId;
  notice.hdr.code = NM_RCLICK;
  notice.iItem = RowOf(own_);
  notice.iSubItem = 1;
  working->SendMessage(WM_NOTIFY, COrderQueryUnFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
  EXPECT_EQ(menus, 1);
  const auto cancelled = [&] {
    const auto& today = pane_->GetDocument()->GetTodayMap();
    const auto found = today.find(own_);
    return found != today.end() && Utf8(found->second->GetStatusText()) == "Cancelled";
  };
  ASSERT_TRUE(testsupport::PumpUntil(cancelled));
  const int row = RowOf(own_);
  ASSERT_GE(row, 0) << "the cancelled order stays listed";
  EXPECT_EQ(Utf8(working->GetGrid().GetItemText(row, COrderQueryUnFilledView::kStatusColumn)), "Cancelled");
  EXPECT_EQ(Utf8(pane_->GetDocument()->GetTodayMap().at(client_)->GetStatusText()) != "Cancelled", true)
      << "the client's order is left alone";

  g_bExitWithoutAsking = TRUE;
  CloseAndRun();
  EndApplication();
  g_bExitWithoutAsking = FALSE;
}

}  // namespace
}  // namespace torvi_test
