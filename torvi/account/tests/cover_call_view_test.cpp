// The COVER CALL tab as a person uses it: the rows of the account's cover calls with the
// covering stock of each symbol's class, the pick list that creates, amends or cancels a
// cover, the amend box that amends (never creates) and refuses more than it allows, the
// pink covered cell, and a success shown on its row.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "account/positions/cover_call_cells.h"
#include "account/positions/cover_call_view.h"
#include "cash_voucher_fixture.h"
#include "cells/covered_qty_drawing.h"
#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "fund_transfer_fixture.h"
#include "mfc/string_conversion.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widget_module.h"
#include "ui/widgets/list_popup.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

// Has no trade number: Answer makes it by putting "T" before the order number.
struct CoverRow {
  const char* order_no;
  const char* symbol;
  int qty;
  int cover_qty;
};

// Hosts the real view in a frame, with a main window and a running grid thread. Because grid work
// is done on that thread, a test has to Settle before it reads cells.
class CoverCallViewTest : public DocumentTest {
 protected:
  CoverCallViewTest() {
    UseLanguage(0);
    std::strcpy(CCommData::GetInstance()->m_UserLogin.AccountID, "A1");
    main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
    WidgetModule::SetMainHWND(main_->GetSafeHwnd());
    // The task manager is shared by the whole process, so tasks left from an earlier test are
    // dropped before this fixture's grid thread starts.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    EXPECT_TRUE(grid_thread_->Start());
    host_.frame().MoveWindow(0, 0, 900, 400);
    host_.frame().ShowWindow(SW_SHOW);
    MarketClassCache::ClassItem item;
    // Makes HKB a known class whose stock is 00005. A class that is not added, such as ZZZ in the
    // tests, leaves the stock columns blank.
    std::strcpy(item.Class, "HKB");
    std::strcpy(item.Exchange, "HKF");
    std::strcpy(item.StatusFlag, "20000");
    std::strcpy(item.SymbolNo, "00005");
    // Copies 8 units for the 7 characters of the name, so that the terminator goes with them;
    // strcpy does not take char16_t.
    std::char_traits<char16_t>::copy(item.EDesc, u"HK Bank", 8);
    CCommData::GetInstance()->AddSymbolClass(&item);
  }
  // The order matters: pending work is finished while the view is still there, the view goes while
  // the grid thread and main window still exist, and the main handle is reset before its window is
  // freed. The shared class map and login are cleared last, so that the next test starts without
  // them.
  ~CoverCallViewTest() override {
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    // The pictures test destroys its own view and sets this pointer to null, hence the check.
    if (view_ != nullptr) view_->DestroyWindow();
    DocumentHost::Pump();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    main_.reset();
    CCommData::GetInstance()->ClearSymbolmap();
    std::memset(CCommData::GetInstance()->m_UserLogin.AccountID, 0, sizeof(logon_rsp::AccountID));
  }

  // Follows the order of opening a tab: size and show the view, let it build itself in
  // OnInitialUpdate, then InitRegAndReq, which sends the account's query. The rows are still
  // missing on return; Answer supplies them.
  CCoverCallView& Open() {
    view_ = host_.Add(new CCoverCallView);
    view_->MoveWindow(0, 0, 880, 360);
    view_->ShowWindow(SW_SHOW);
    view_->OnInitialUpdate();
    view_->InitRegAndReq();
    DocumentHost::Pump();
    return *view_;
  }
  // Waits for the grid's own work first and then runs the messages which that work may have posted
  // to the window.
  void Settle() {
    SettleCashVoucherGrid();
    DocumentHost::Pump();
  }
  // Stands in for the server's reply to Open's query. The account has to be the login's "A1" for
  // the model to accept it; otherwise the closure stays empty and the assertion fails.
  void Answer(const std::vector<CoverRow>& rows) {
    auto* reply = new tagCLIENT_COVERCALL_QUERYVALUE_RSP;
    std::strcpy(reply->AccountID, "A1");
    reply->ItemCount = static_cast<int>(rows.size());
    reply->Items = new tagCLIENT_COVERCALL_QUERYVALUE_RSP::_ItemDataStream[rows.size()];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::strcpy(reply->Items[i].OrderNo, rows[i].order_no);
      std::strcpy(reply->Items[i].TradeNo, (std::string("T") + rows[i].order_no).c_str());
      std::strcpy(reply->Items[i].Symbol, rows[i].symbol);
      reply->Items[i].Qty = rows[i].qty;
      reply->Items[i].CoverQty = rows[i].cover_qty;
    }
    boost::function<void()> closure;
    view_->GetModel().API_client_covercall_queryvalue_RSP(Replied<CAPI_client_covercall_queryvalue_field>(reply),
                                                          &closure);
    // An ASSERT in a helper returns from the helper alone, so the calling test would go on with an
    // empty list.
    ASSERT_FALSE(closure.empty());
    closure();
    Settle();
  }
  std::u16string Text(int row, int column) { return view_->GetRowText(row, column).GetString(); }
  // The rectangle is in the list's own coordinates, which is what the clicks and the pixel check
  // on the list window need.
  CRect Cell(int row, int column) {
    CRect rect;
    view_->GetList().GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    return rect;
  }
  // The covered cell clicked: the pick list opens, or not.
  CListPopup* ClickCovered(int row) {
    win32::ClickForTesting(view_->GetList().GetSafeHwnd(), Cell(row, CCoverCallView::kCoveredColumn).CenterPoint());
    DocumentHost::Pump();
    // The popup object may exist while hidden, so both the pointer and the visibility are checked.
    // Null therefore means that no pick list is open.
    CListPopup* popup = view_->GetCoverQtyTrait()->GetPopup();
    return popup != nullptr && popup->IsWindowVisible() ? popup : nullptr;
  }
  // Delivers a choice without going through the popup. The view applies it to its current row, so
  // kEditStartMessage or a click has to set that row first. SendMessage returns after the
  // handling, so the text pointer in WPARAM stays valid throughout.
  void Pick(const char16_t* quantity) {
    view_->SendMessage(CCoverCallView::kPickedMessage, reinterpret_cast<WPARAM>(quantity), 0);
    DocumentHost::Pump();
  }

  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  CCoverCallView* view_ = nullptr;
};

TEST_F(CoverCallViewTest, TheRowsShowTheCoverCallsWithTheStockOfEachSymbolsClass) {
  CCoverCallView& view = Open();
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_QUERYVALUE", "AccountID=\"A1\""}));
  Answer({{"O1", "HKB", 500, 200}, {"O2", "ZZZ", 10, 4}, {"O3", "HKB", 12345, 0}});
  ASSERT_EQ(3, view.GetList().GetItemCount());
  EXPECT_EQ(u"O1", Text(0, 1));
  EXPECT_EQ(u"00005", Text(0, 3)) << "a symbol without details is its own class";
  EXPECT_EQ(u"HK Bank", Text(0, 4));
  EXPECT_EQ(u"", Text(1, 3)) << "an unknown class";
  EXPECT_EQ(u"", Text(1, 4));
  EXPECT_EQ(u"300", Text(0, 7));
  EXPECT_EQ(u"12,345", Text(2, 5));
  // The trade number is asked of the view by row; "TO2" is what Answer made from order O2.
  EXPECT_EQ(u"TO2", std::u16string(view.GetTradeNo(1).GetString()));
  EXPECT_FALSE(view.GetList().IsColumnVisible(CCoverCallView::kUncoveredColumn)) << "hidden at first";
  EXPECT_EQ(0, view.GetList().GetColumnWidth(CCoverCallView::kSpacerColumn));
  // The font and the language are set again because either could lay the columns out afresh and
  // reopen the zero-width spacer.
  view.SetFont(12);
  view.SetLang(0);
  EXPECT_EQ(0, view.GetList().GetColumnWidth(CCoverCallView::kSpacerColumn)) << "the spacer stays closed";
  EXPECT_EQ(u"Covered Qty", std::u16string(view.GetList().GetColumnHeading(6).GetString()));
}

TEST_F(CoverCallViewTest, ThePickListCreatesAmendsOrCancelsAndIsBoundByNetOrCovered) {
  CCoverCallView& view = Open();
  Answer({{"O1", "HKB", 10, 4}, {"O2", "HKB", 2, 4}, {"O3", "HKB", 5, 0}, {"O4", "HKB", 0, 0}});
  // The limit is the larger of net and covered. Row 0 has net 10 and covered 4, so 10; row 1 has
  // net 2 and covered 4, so 4, which lets an existing cover beyond the net still be picked.
  struct Case {
    int row;
    int maximum;
  } bounds[] = {{0, 10}, {1, 4}};
  for (const Case& c : bounds) {
    CListPopup* popup = ClickCovered(c.row);
    ASSERT_NE(nullptr, popup) << c.row;
    EXPECT_EQ(c.row, view.GetCurrentRow());
    int net = 0;
    int covered = 0;
    view.GetCurrentRowQty(net, covered);
    EXPECT_EQ(c.maximum, std::max(net, covered)) << c.row;
    // Hides this row's list so that the next ClickCovered cannot mistake it for one that the new
    // click opened.
    popup->ShowWindow(SW_HIDE);
  }
  EXPECT_EQ(nullptr, ClickCovered(3)) << "net and covered both 0: nothing to pick";
  EXPECT_EQ(-1, view.GetCoverQtyTrait()->GetEditRow());

  // The row's covered quantity decides the request. O3 has 0 covered, so picking 3 creates; O1 has
  // 4 covered, so 6 amends and 0 cancels.
  struct PickCase {
    int row;
    const char16_t* quantity;
    const char* request;
  } picks[] = {
      {2, u"3", "CLIENT_COVERCALL_REQUESTCREATE"},
      {0, u"6", "CLIENT_COVERCALL_REQUESTAMEND"},
      {0, u"0", "CLIENT_COVERCALL_REQUESTCANCEL"},
  };
  for (const PickCase& p : picks) {
    view.SendMessage(CCoverCallView::kEditStartMessage, static_cast<WPARAM>(p.row), 0);
    const std::string order = "OrderNo=\"" + std::string(CW2A(Text(p.row, 1).c_str())) + "\"";
    // Counts before and after the pick, so the check holds whatever was sent earlier for the same
    // order.
    const int before = Sent({p.request, order});
    Pick(p.quantity);
    EXPECT_EQ(before + 1, Sent({p.request, order})) << p.request;
  }
  // The covered quantity itself sends nothing.
  view.SendMessage(CCoverCallView::kEditStartMessage, 0, 0);
  // The amend to 6 above was sent but not answered, so O1 is still covered by 4 and picking 4
  // changes nothing.
  Pick(u"4");
  EXPECT_EQ(0, Sent({"CLIENT_COVERCALL_REQUESTAMEND", "CoverQty=\"4\""}));
}

TEST_F(CoverCallViewTest, TheAmendBoxAmendsRefusesTooManyAndASuccessShowsOnTheRow) {
  CCoverCallView& view = Open();
  Answer({{"O1", "HKB", 5, 0}, {"O2", "HKB", 10, 4}});
  // A person types the quantity and confirms; a refusal's box is read and closed.
  std::vector<std::string> boxes;
  // One responder serves both windows that can come up: a window with the quantity edit is the
  // amend box and gets filled in, while another is taken as the refusal's message box, whose text
  // is kept.
  auto respond = [&](const char16_t* quantity) {
    return [&, quantity](const win32::ModalRequest& request) {
      if (::GetDlgItem(request.window, CCoverCallAmendDlg::kQuantityEdit) != nullptr) {
        ::SetDlgItemTextW(request.window, CCoverCallAmendDlg::kQuantityEdit, quantity);
        ::PostMessageW(request.window, WM_COMMAND, CCoverCallAmendDlg::kConfirmButton, 0);
        // The confirm was posted rather than sent, so it is handled by the dialog's own loop once
        // the responder has returned Drive.
        return win32::ModalReply::Drive();
      }
      boxes.push_back(BoxText(request.window));
      return win32::ModalReply::End(IDOK);
    };
  };
  const auto double_click = [&](int row) {
    // Double-clicking the order column, not the covered cell, opens the amend box. The box is
    // modal, so the scoped responder has to be in place before this call.
    win32::DoubleClickForTesting(view.GetList().GetSafeHwnd(), Cell(row, 1).CenterPoint());
    DocumentHost::Pump();
  };
  {
    win32::testing::ScopedModalResponder responder(respond(u"3"));
    double_click(0);
  }
  // The contrast with the pick list: for a row with nothing covered the list sends a create, but
  // the box sends an amend.
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_REQUESTAMEND", "OrderNo=\"O1\"", "CoverQty=\"3\""}))
      << "the box amends even what nothing covered";
  EXPECT_EQ(0, Sent({"CLIENT_COVERCALL_REQUESTCREATE"}));
  {
    // O2 has net 10 and covered 4, so its limit is 10 and 11 is the first quantity refused.
    win32::testing::ScopedModalResponder responder(respond(u"11"));
    double_click(1);
  }
  ASSERT_EQ(1u, boxes.size());
  EXPECT_NE(std::string::npos, boxes[0].find("from 1 to 10")) << boxes[0];
  EXPECT_EQ(0, Sent({"CLIENT_COVERCALL_REQUESTAMEND", "CoverQty=\"11\""}));

  // The server's success on the current row: covered 7 of a net 10 leaves 3; of 5 none.
  view.OnCoverQtyChanged(u"O2", 7);
  Settle();
  EXPECT_EQ(u"7", Text(1, 6));
  EXPECT_EQ(u"3", Text(1, 7));
  // Makes O1 the current row before its success arrives, since the double-click had left O2
  // current. For O1, 5 - 7 would be -2 and is shown as 0.
  view.SendMessage(CCoverCallView::kEditStartMessage, 0, 0);
  view.OnCoverQtyChanged(u"O1", 7);
  Settle();
  EXPECT_EQ(u"0", Text(0, 7));
}

TEST_F(CoverCallViewTest, TheCoveredCellIsPinkEvenSelectedAndTheAmendSpinStopsAtZero) {
  CCoverCallView& view = Open();
  Answer({{"O1", "HKB", 5, 2}});
  // Selected on purpose: a selected row normally takes the highlight colour, and the covered cell
  // has to keep its own fill.
  view.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  const auto image = win32::RenderWindowToImageForTesting(view.GetList().GetSafeHwnd());
  const CRect covered = Cell(0, CCoverCallView::kCoveredColumn);
  // Sampled just inside the top left corner. The check compares one exact colour, so a point on
  // the border or on a digit would fail.
  const CPoint inside(covered.left + 6, covered.top + 4);
  EXPECT_EQ(account_cells::kCoveredQtyFill, image.PixelAt(inside.x, inside.y));

  bool stepped = false;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    // Builds by hand the notification an up-down control sends before it changes its position,
    // with a step of -1 from the starting 0.
    NMUPDOWN down{};
    down.hdr.hwndFrom = ::GetDlgItem(request.window, CCoverCallAmendDlg::kSpin);
    down.hdr.idFrom = CCoverCallAmendDlg::kSpin;
    down.hdr.code = UDN_DELTAPOS;
    down.iDelta = -1;
    ::SendMessageW(request.window, WM_NOTIFY, CCoverCallAmendDlg::kSpin, reinterpret_cast<LPARAM>(&down));
    BOOL read = FALSE;
    // Read as signed, so a wrong -1 would come back as -1. GetDlgItemInt also returns 0 on
    // failure, so `read` is needed to tell a real 0 from an empty or unreadable edit.
    stepped = ::GetDlgItemInt(request.window, CCoverCallAmendDlg::kQuantityEdit, &read, TRUE) == 0 && read;
    return win32::ModalReply::End(IDCANCEL);
  });
  CCoverCallAmendDlg dialog(nullptr, 1);
  dialog.SetMaxQty(5);
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_TRUE(stepped) << "spinning down from 0 leaves 0";
}

TEST_F(CoverCallViewTest, PicturesOfTheTabAndItsAmendBoxInEnglishAndSimplifiedChinese) {
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::string suffix = language == 0 ? "_en_US" : "_zh_CN";
    CCoverCallView& view = Open();
    Answer({{"O1", "HKB", 500, 200}, {"O2", "HKB", 10, 4}, {"O3", "ZZZ", 2, 4}});
    // Saves the window as a PNG in the test's temporary folder and prints the path for a person to
    // look at. The returned ink count is the automatic part of the check: above 0 means that
    // something was drawn.
    const auto picture = [&](HWND window, const std::string& name) {
      const std::string path = testing::TempDir() + name + suffix + ".png";
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
      std::printf("%s%s: %s\n", name.c_str(), suffix.c_str(), path.c_str());
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
      return testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
    };
    EXPECT_GT(picture(view.GetSafeHwnd(), "cover_call_tab"), 0);
    int ink = 0;
    // The amend box exists only while DoModal runs, so its picture is taken in the responder and
    // the ink is carried out through the captured variable.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      ink = picture(request.window, "cover_call_amend");
      return win32::ModalReply::End(IDCANCEL);
    });
    CCoverCallAmendDlg dialog(nullptr, 1);
    dialog.SetMaxQty(10);
    dialog.DoModal();
    EXPECT_GT(ink, 0);
    view.DestroyWindow();
    // Stops the fixture's destructor from destroying the last view a second time.
    view_ = nullptr;
    DocumentHost::Pump();
  }
}

}  // namespace
}  // namespace account_testing
