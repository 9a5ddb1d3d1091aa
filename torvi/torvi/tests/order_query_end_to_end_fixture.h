// What the order enquiry pane's end-to-end tests share: an account executive (ae01 unless
// the test names another) signs on to the test broker through the sign-on dialog, with the
// pane brought back from the stored pane list, and the helpers that find its rows, click
// them and write its pictures.

#ifndef TORVI_TORVI_TESTS_ORDER_QUERY_END_TO_END_FIXTURE_H_
#define TORVI_TORVI_TESTS_ORDER_QUERY_END_TO_END_FIXTURE_H_

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "account/event_information_dlg.h"
#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "order_query/order_query_dock_pane.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/today_order_list_popup.h"
#include "testbroker/seed_data.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/looking_window_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {

class OrderQueryEndToEndTest : public TorviAppTest {
 protected:
  static constexpr UINT kPaneId = 41020;
  static constexpr int kSignOnLoginList = 8091;

  static std::string Utf8(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

  OrderQueryEndToEndTest() {
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The executive signs on with a device of its own; the market stays where it is.
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.RegisterDevice(testsupport::kLedAeUser);
    broker_.RegisterDevice(testsupport::kLedAeClient);
    broker_.RegisterDevice(testsupport::kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    sign_on_steps_ = [this](HWND sign_on, kit_testing::IdleSteps& steps) {
      steps.Then([this, sign_on] {
        // The remembered login is the second trader's: the executive's is added to the list
        // and chosen, as a person who signed on as it before finds it there.
        const std::u16string login = win32::Utf8ToUtf16(login_);
        HWND users = ::GetDlgItem(sign_on, kSignOnLoginList);
        ::SendMessageW(users, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(login.c_str()));
        ::SendMessageW(users, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(login.c_str()));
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

  // The executive's own desk entry, in a second sign-on of its own, and a client's order of
  // before the start.
  void PlaceOrders() {
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(broker_.seed());
    ASSERT_NE(future, nullptr);
    symbol_ = future->code;
    close_ = static_cast<int>(future->close);
    ae_desk_ = broker_.Connect(testsupport::kAeUser, testsupport::kAePassword);
    ASSERT_TRUE(ae_desk_->LogOn("AB01"));
    trader_ = broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    own_ = Create(*ae_desk_, "AB01", testsupport::kAeId, 0, close_ - 100);
    ASSERT_FALSE(own_.empty());
    earlier_client_ = Create(*trader_, "A1", "TRADER01", 1, close_ - 105);
    ASSERT_FALSE(earlier_client_.empty());
  }

  std::string Create(testsupport::TradeClientForTesting& client, const std::string& account,
                     const std::string& request_by, int from, int price, int qty = 2) {
    return testsupport::PlaceOrder(client, {account, symbol_, request_by, from, price, qty});
  }

  // The program's run with the pane made by its run-time class and the pane list stored,
  // then a start that brings it back from that list.
  void StartWithStoredPane() {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(COrderQueryDockPane), kPaneId, kPaneId, 129, 0), nullptr);
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    EndWithoutAsking();
    dialogs_.clear();
    boxes_.clear();
    ASSERT_TRUE(Start(SignOnAnswer::kSignOn, {"--enable-logging=stderr"}));
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
  }

  // The pane from the stored pane list, sized as a person would have it.
  void FindPane() {
    pane_ = dynamic_cast<COrderQueryDockPane*>(Frame()->FindPaneByID(kPaneId));
    ASSERT_NE(pane_, nullptr) << "the pane from the stored pane list";
    pane_->GetParent()->SetWindowPos(nullptr, 0, 0, 1200, 640, SWP_NOMOVE | SWP_NOZORDER);
    // The panes are MDI children: the person brings the pane's own to the front.
    HWND client = Frame()->m_hWndMDIClient;
    for (HWND window = pane_->GetSafeHwnd(); window != nullptr; window = ::GetParent(window)) {
      if (::GetParent(window) == client) {
        Frame()->MDIActivate(CWnd::FromHandle(window));
        break;
      }
    }
    win32::PumpUntilIdleForTesting();
  }

  // The program ends without its closing question.
  void CloseProgram() { EndWithoutAsking(); }

  // A click on "By My Clients", once the book let it be clicked.
  void TickMyClients() {
    CWnd* my_clients = pane_->GetView()->GetDlgItem(COrderQueryView::kByMyClientsCheck);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return my_clients->IsWindowEnabled() != FALSE; }));
    CRect box;
    my_clients->GetClientRect(&box);
    win32::ClickForTesting(my_clients->GetSafeHwnd(), CPoint(6, box.CenterPoint().y));
    win32::PumpUntilIdleForTesting();
  }

  // The working list's row of the order, or -1; the filled list's with `filled`.
  int RowOf(const std::string& order_no, bool filled = false) {
    COrderQueryDocument* document = pane_->GetDocument();
    return RowIn(filled ? document->GetFilledGridMode() : document->GetUnFilledGridMode(), order_no);
  }

  // The order's row in one of the document's lists, or -1.
  static int RowIn(COrderQueryDocument::OrderGridMode* mode, const std::string& order_no) {
    for (int row = 0; row < mode->GetItemCount(); ++row) {
      COrderQueryDocument::OrderRow item = mode->GetItemAt(row);
      if (item && Utf8(CString(item->GetRecord().OrderNo)) == order_no) return row;
    }
    return -1;
  }

  // A click on the middle of a list's cell, with the left or the right button.
  static void ClickCell(CMultipurposeGridListCtrl& grid, int row, int column,
                        win32::MouseButtonForTesting button = win32::MouseButtonForTesting::kLeft) {
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, column, LVIR_BOUNDS, cell)) << row;
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint(), button);
    win32::PumpUntilIdleForTesting();
  }

  // A click on one of the form view's buttons.
  void ClickButton(UINT id) {
    CWnd* button = pane_->GetView()->GetDlgItem(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->IsWindowEnabled()) << id;
    CRect place;
    button->GetWindowRect(&place);
    ASSERT_EQ(::WindowFromPoint(place.CenterPoint()), button->GetSafeHwnd()) << id << ": the button is in sight";
    button->GetClientRect(&place);
    win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  // The pane in the language, as the frame's language change brings it.
  void SwitchTo(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    win32::PumpUntilIdleForTesting();
  }

  static std::string PngPath(const std::string& name) {
    return testing::TempDir() + "order_query_e2e_" + name + "_" + std::to_string(getpid()) + ".png";
  }

  void WritePng(const char* name) {
    const std::string path = PngPath(name);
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

  // The four owner boxes are shown or hidden, and ticked as given: By Me, By Other AE, By My
  // Clients, By Other Clients.
  void ExpectOwnerBoxes(bool visible, std::array<int, 4> checked) {
    COrderQueryView& view = *pane_->GetView();
    const UINT kOwnerBoxes[] = {COrderQueryView::kByMeCheck, COrderQueryView::kByOtherAECheck,
                                COrderQueryView::kByMyClientsCheck, COrderQueryView::kByOtherClientsCheck};
    for (std::size_t i = 0; i < checked.size(); ++i) {
      auto* button = static_cast<CButton*>(view.GetDlgItem(kOwnerBoxes[i]));
      EXPECT_EQ(button->IsWindowVisible() != FALSE, visible) << kOwnerBoxes[i];
      EXPECT_EQ(button->GetCheck(), checked[i]) << kOwnerBoxes[i];
    }
  }

  // A right-click on the order's row of the working list, as a person makes it.
  void RightClick(const std::string& order_no) {
    COrderQueryUnFilledView* working = pane_->GetView()->GetUnFilledView();
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = working->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryUnFilledView::kGridId;
    notice.hdr.code = NM_RCLICK;
    notice.iItem = RowOf(order_no);
    notice.iSubItem = 1;
    working->SendMessage(WM_NOTIFY, COrderQueryUnFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
  }

  // Pictures of the working list's context menu on the order, looked at while it is up.
  void WriteMenuPng(const std::string& order_no, const char* name) {
    testsupport::LookingWindowForTesting looker;
    ASSERT_TRUE(looker.CreateEx(0, AfxRegisterWndClass(0), u"look", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    int text_ink = 0;
    looker.look = [&] {
      if (HWND menu = ::FindWindowW(u"#32768", nullptr)) {
        const std::string path = PngPath(name);
        EXPECT_TRUE(win32::RenderWindowToPngForTesting(menu, path));
        std::printf("%s\n", path.c_str());
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(menu);
        text_ink = testsupport::InkInForTesting(image, CRect(22, 0, image.width, image.height));
      }
      win32::KeyPressForTesting(VK_ESCAPE);
    };
    answer_ = [&looker](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu) {
        looker.PostMessage(testsupport::LookingWindowForTesting::kLook, 0, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    };
    RightClick(order_no);
    win32::PumpUntilIdleForTesting();
    answer_ = nullptr;
    looker.DestroyWindow();
    EXPECT_GT(text_ink, 300) << name << ": the items' texts";
  }

  // A picture of the status pop-up that a click on the order's status cell opens.
  void WriteStatusPopupPng(const std::string& order_no, const char* name) {
    CMultipurposeGridListCtrl& grid = pane_->GetView()->GetUnFilledView()->GetGrid();
    auto* status =
        dynamic_cast<CGridColumnTraitStatusCell*>(grid.GetColumnTrait(COrderQueryUnFilledView::kStatusColumn));
    ASSERT_NE(status, nullptr);
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(RowOf(order_no), COrderQueryUnFilledView::kStatusColumn, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    CTodayOrderListPopup* popup = status->GetPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsWindowVisible()) << name;
    const std::string path = PngPath(name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(popup->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
    const auto image = win32::RenderWindowToImageForTesting(popup->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 20) << name;
    popup->ShowWindow(SW_HIDE);
    win32::PumpUntilIdleForTesting();
  }

  std::string login_ = testsupport::kAeUser;
  bool signed_on_ = false;
  std::function<win32::ModalReply(const win32::ModalRequest&)> answer_;
  std::unique_ptr<testsupport::TradeClientForTesting> ae_desk_;
  std::unique_ptr<testsupport::TradeClientForTesting> trader_;
  std::string symbol_;
  int close_ = 0;
  std::string own_;
  std::string earlier_client_;
  std::string client_;
  COrderQueryDockPane* pane_ = nullptr;
};

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_ORDER_QUERY_END_TO_END_FIXTURE_H_
