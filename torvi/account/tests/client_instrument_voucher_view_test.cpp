// The client's instrument voucher view in an account window's test frame over the document
// of A1, driven as the client drives it on a virtual wall clock: the days it may pick, the
// list REQUEST asks for, pushes that change or add rows, the row menu's cancel of a pending
// voucher, the quantity cells, the end of its subscription, and the document's safe close
// gathering its visitors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/instrument_voucher/client_instrument_voucher_view.h"
#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "document_fixture.h"
#include "instrument_voucher_fixture.h"
#include "mfc/menu.h"
#include "testsupport/main_window_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using Closure = InstrumentVoucherApprovalMode::Closure;

// The fields not set here are zero from the initialiser. The time is built as local time, so the
// day is 20 March in whatever zone the test runs, and noon keeps it well away from midnight.
base::Time March20() {
  base::Time::Exploded noon{};
  noon.year = 2024;
  noon.month = 3;
  noon.day_of_month = 20;
  noon.hour = 12;
  return base::Time::FromLocalExploded(noon);
}

class ClientInstrumentVoucherViewTest : public DocumentTest {
 protected:
  // The order counts: the virtual clock runs before anything can read the date, and the main
  // window, its global handle and the GRID thread stand before the view is made.
  ClientInstrumentVoucherViewTest() : clock_(March20()) {
    UseLanguage(0);
    main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
    WidgetModule::SetMainHWND(main_->GetSafeHwnd());
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    // This is an EXPECT because ASSERT returns from the function it stands in, which a constructor
    // does not allow.
    EXPECT_TRUE(grid_thread_->Start());
    view_ = host_.Add(new ClientInstrumentVoucherView);
    host_.frame().MoveWindow(0, 0, 900, 300);
    host_.frame().ShowWindow(SW_SHOW);
    view_->MoveWindow(0, 0, 880, 260);
    view_->ShowWindow(SW_SHOW);
    DocumentHost::Pump();
    // The initial update is called by hand, once the view has its size and is visible and the
    // pending messages have run.
    view_->OnInitialUpdate();
    DocumentHost::Pump();
  }
  // The tear-down first collects the visitors, as the document's safe close does, then lets
  // outstanding deliveries and grid work finish while the view still exists. The collected list
  // itself is not read.
  ~ClientInstrumentVoucherViewTest() override {
    std::vector<void*> visitors;
    view_->GetVistors(visitors);
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    // The view goes before the GRID thread; the host's frame, after this, takes the rest.
    view_->DestroyWindow();
    DocumentHost::Pump();
    // Grid tasks still queued are dropped after the view has gone and before the thread ends.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    // The global handle is emptied before its window is destroyed, so it never names a dead
    // window.
    WidgetModule::SetMainHWND(nullptr);
    main_.reset();
    UseLanguage(0);
  }

  CMultipurposeGridListCtrl& list() { return view_->GetListForTesting(); }
  // A list reply takes two steps: the mode turns the reply into a closure, and running that
  // closure fills the grid. The last visitor must be an InstrumentVoucherApprovalMode, since a
  // cast from a void pointer checks nothing.
  void AnswerList(const std::vector<client_instrumentvoucher_list_rsp::_ItemDataStream>& rows) {
    Closure closure;
    auto* mode = static_cast<InstrumentVoucherApprovalMode*>(Visitors().back());
    mode->OnClientListRsp(InstrumentReplied<CAPI_client_instrumentvoucher_list, client_instrumentvoucher_list_field>(
                              InstrumentReply<client_instrumentvoucher_list_rsp>(rows)),
                          &closure);
    // A failed ASSERT leaves only this helper and not the test that called it, so callers check
    // the number of rows themselves.
    ASSERT_TRUE(closure);
    closure();
    SettleCashVoucherGrid();
  }
  static client_instrumentvoucher_list_rsp::_ItemDataStream Row(const char* no, int type, int share, int status) {
    const InstrumentVoucher::ListItem item = InstrumentListRow(no, "A1", type, share, status);
    client_instrumentvoucher_list_rsp::_ItemDataStream row;
    // The row is a different type from the item, so the bytes are copied over. The assertion holds
    // the sizes equal but can't see a changed order of fields; both layouts have to be kept in
    // step by hand.
    static_assert(sizeof(row) == sizeof(item));
    std::memcpy(static_cast<void*>(&row), &item, sizeof(row));
    return row;
  }
  // A push of type 41 for A1, as its delivery runs it; how many subscribers it reached.
  int Push(const tag_instrumentvoucher_push_rsp& push) {
    tag_client_instrumentvoucher_push_rsp record;
    // Assigning through the base reference fills just the push fields, and the rest of the record
    // keeps its initial values.
    static_cast<InstrumentVoucherPushFields&>(record) = push;
    const int reached = delegate_->broadcasts.Deliver(
        "RegClientInstrumentVoucherPush", "A1", boost::make_shared<tag_client_instrumentvoucher_push_rsp>(record));
    // The messages are pumped first and the grid's work settled after, so a test can read the
    // cells as soon as Push returns.
    DocumentHost::Pump();
    SettleCashVoucherGrid();
    return reached;
  }
  std::vector<void*> Visitors() {
    std::vector<void*> visitors;
    view_->GetVistors(visitors);
    return visitors;
  }
  // Rows are found by the voucher number in column 1, because their position may change as rows
  // are added. The result is -1 when the voucher is not listed.
  int RowOf(const char* voucher_no) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      if (Utf8Of(list().GetItemText(row, 1)) == voucher_no) return row;
    }
    return -1;
  }
  // A missing voucher gives "(none)", so it can't be mistaken for a cell that is empty.
  std::string Cell(const char* voucher_no, int column) {
    const int row = RowOf(voucher_no);
    return row < 0 ? "(none)" : Utf8Of(list().GetItemText(row, column));
  }
  // Item -1 addresses all the rows, which clears the old selection first. The voucher must be in
  // the list, since a row of -1 in the second call would select them all.
  void Select(const char* voucher_no) {
    list().SetItemState(-1, 0, LVIS_SELECTED);
    list().SetItemState(RowOf(voucher_no), LVIS_SELECTED, LVIS_SELECTED);
  }
  int MenuItems() {
    CMenu menu;
    menu.CreatePopupMenu();
    view_->BuildMenu(menu);
    const int items = menu.GetMenuItemCount();
    menu.DestroyMenu();
    return items;
  }

  // The clock is declared first, so it is made before the other members and destroyed after them.
  base::VirtualTimeForTesting clock_;
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  ClientInstrumentVoucherView* view_ = nullptr;
};

TEST_F(ClientInstrumentVoucherViewTest, ThePickersTakeTheLastSevenDaysAndRequestAsksForThem) {
  // On 20 March the range reaches back seven days to 13 March, with both ends allowed.
  for (CDateTimeCtrl* picker : {&view_->GetFromPickerForTesting(), &view_->GetToPickerForTesting()}) {
    COleDateTime first;
    COleDateTime last;
    picker->GetRange(&first, &last);
    EXPECT_EQ("2024-03-13", Utf8Of(first.Format(u"%Y-%m-%d")));
    EXPECT_EQ("2024-03-20", Utf8Of(last.Format(u"%Y-%m-%d")));
  }
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENTVOUCHER_LIST"})) << "nothing before REQUEST";
  view_->GetFromPickerForTesting().SetTime(COleDateTime(2024, 3, 14, 0, 0, 0));
  view_->GetToPickerForTesting().SetTime(COleDateTime(2024, 3, 19, 0, 0, 0));
  // The message carries the button's number, the click code and its window handle, as a real click
  // would send them to the parent.
  view_->SendMessage(
      WM_COMMAND, MAKEWPARAM(ClientInstrumentVoucherView::kRequestButton, BN_CLICKED),
      reinterpret_cast<LPARAM>(view_->GetDlgItem(ClientInstrumentVoucherView::kRequestButton)->GetSafeHwnd()));
  // The request carries the picked days, the 14th and 19th, and not the ends of the range.
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_LIST", "AccountID=\"A1\"", "DateFrom=\"2024-03-14\"",
                     "DateTo=\"2024-03-19\""}));
  EXPECT_EQ(std::vector<std::string>{"RegClientInstrumentVoucherPush A1"},
            delegate_->broadcasts.CallsOf("RegClientInstrumentVoucherPush"));
  // A day past the range is not taken: the picker keeps to the last seven days.
  view_->GetFromPickerForTesting().SetTime(COleDateTime(2024, 3, 1, 0, 0, 0));
  COleDateTime from;
  view_->GetFromPickerForTesting().GetTime(from);
  // The stored value counts days, so adding 1.0 allows one day of slack. A picker that stayed at
  // the 14th or moved to the 13th passes, and one that accepted 1 March fails.
  EXPECT_LE(COleDateTime(2024, 3, 13, 0, 0, 0).m_dt, from.m_dt + 1.0);
}

TEST_F(ClientInstrumentVoucherViewTest, PushesChangeOrAddRowsAndTheMenuCancelsOnlyAPendingVoucher) {
  // The arguments of a row are voucher number, type, quantity and status. The four rows cover the
  // four statuses and both types.
  AnswerList({Row("V1", 1, 500, 1), Row("V2", 2, 300, 2), Row("V3", 2, 70, 3), Row("V4", 1, 9, 4)});
  ASSERT_EQ(4, list().GetItemCount());
  EXPECT_EQ("2024-03-01 09:30:05", Cell("V1", 2));
  EXPECT_EQ("00700", Cell("V1", 3));
  // The type picks the quantity's column: type 1 writes to column 6 and leaves 5 empty, type 2
  // writes to column 5. So V1 shows its 500 in column 6 and V2 its 300 in column 5.
  EXPECT_EQ("", Cell("V1", 5));
  EXPECT_EQ("500", Cell("V1", 6));
  EXPECT_EQ("300", Cell("V2", 5));
  EXPECT_EQ("Pending", Cell("V1", 7));
  EXPECT_EQ("by phone", Cell("V1", 8));
  struct Case {
    const char* voucher;
    int items;
  };
  // The status alone decides: V1 and V4 share type 1, yet only V1, with status 1, gets a menu
  // item.
  for (const Case& c : {Case{"V1", 1}, Case{"V2", 0}, Case{"V3", 0}, Case{"V4", 0}}) {
    Select(c.voucher);
    EXPECT_EQ(c.items, MenuItems()) << c.voucher;
  }
  Select("V1");
  view_->SendMessage(WM_COMMAND, ClientInstrumentVoucherView::kCancelCommand, 0);
  // The cancel asks for status 4 and repeats the voucher's own number and type.
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", "AccountID=\"A1\"", "VoucherNo=\"V1\"",
                     "VoucherType=\"1\"", "VoucherStatus=\"4\""}));
  EXPECT_EQ("Pending", Cell("V1", 7)) << "the row waits for the push";
  // Nothing selected: no cancel.
  list().SetItemState(-1, 0, LVIS_SELECTED);
  view_->SendMessage(WM_COMMAND, ClientInstrumentVoucherView::kCancelCommand, 0);
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE"}));

  // REQUEST was not pressed in this test, so the view is registered by hand before a push can
  // reach it.
  view_->InitRegAndReq();
  EXPECT_EQ(1, Push(InstrumentVoucherPush("V1", "A1", 1, 500, 4)));
  // The push found its row by voucher number and changed it in place, so there are still four.
  EXPECT_EQ(4, list().GetItemCount());
  EXPECT_EQ("Cancelled", Cell("V1", 7));
  EXPECT_EQ("500", Cell("V1", 6));
  EXPECT_EQ("by phone", Cell("V1", 8)) << "the other cells stay";
  // An unknown voucher number adds a row instead. V9 is of type 2, so its 25 lands in column 5.
  Push(InstrumentVoucherPush("V9", "A1", 2, 25, 1));
  EXPECT_EQ(5, list().GetItemCount());
  EXPECT_EQ("25", Cell("V9", 5));

  // The withdrawal's quantity sits in a pink 3D cell, its deposit cell is plain.
  list().FitAllColumns(TRUE);
  // The new column widths have to be painted before the window is rendered and its pixels read.
  win32::PumpUntilIdleForTesting();
  const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
  CRect withdrawal;
  CRect deposit;
  ASSERT_TRUE(list().GetCellRect(RowOf("V2"), 5, LVIR_BOUNDS, withdrawal));
  ASSERT_TRUE(list().GetCellRect(RowOf("V2"), 6, LVIR_BOUNDS, deposit));
  // The point lies 4 pixels inside the left edge at half height, where the face colour shows.
  EXPECT_EQ(RGB(255, 192, 203), image.PixelAt(withdrawal.left + 4, withdrawal.CenterPoint().y));
  EXPECT_NE(RGB(153, 204, 255), image.PixelAt(deposit.left + 4, deposit.CenterPoint().y));
  WriteCashVoucherPng(host_.frame().GetSafeHwnd(), "client_instrument_vouchers_en");
  // The language is switched first and the view told afterwards, so the headings are set from the
  // new texts.
  UseLanguage(2);
  view_->SetLang(2);
  EXPECT_EQ("凭证编号", Utf8Of(list().GetColumnHeading(1)));
  WriteCashVoucherPng(host_.frame().GetSafeHwnd(), "client_instrument_vouchers_zh_CN");

  // The end of the subscription empties the list; the account's pushes reach it no more.
  view_->UnRegAndReq();
  // The list is emptied through the grid's own work, so that has to finish before the rows are
  // counted.
  SettleCashVoucherGrid();
  EXPECT_EQ(0, list().GetItemCount());
  EXPECT_EQ(std::vector<std::string>{"UnRegClientInstrumentVoucherPush A1"},
            delegate_->broadcasts.CallsOf("UnRegClientInstrumentVoucherPush"));
  // While subscribed, a push for a voucher not in the list would add a row. Now it reaches no
  // subscriber and the list stays empty.
  EXPECT_EQ(0, Push(InstrumentVoucherPush("V1", "A1", 1, 500, 2)));
  EXPECT_EQ(0, list().GetItemCount());
}

TEST_F(ClientInstrumentVoucherViewTest, TheDocumentsSafeCloseGathersTheViewsVisitors) {
  std::vector<void*> visitors;
  document().GetVistors(visitors);
  // Each visitor the view reports must be in the document's list too. They are compared as plain
  // addresses, which is why the view is cast to a void pointer below.
  for (void* own : Visitors()) {
    EXPECT_NE(visitors.end(), std::find(visitors.begin(), visitors.end(), own));
  }
  EXPECT_EQ(visitors.end(), std::find(visitors.begin(), visitors.end(), static_cast<void*>(view_)))
      << "the view hands its owners over instead";
}

}  // namespace
}  // namespace account_testing
