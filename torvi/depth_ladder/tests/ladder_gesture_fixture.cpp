/*
 * Puts a live order pane into a host window, loads a market into it and lets tests drive it with
 * list notifications and real clicks. Orders go straight into the pane's book, outgoing requests
 * are read back from the environment, and message boxes are recorded by a scoped responder. The
 * language and bull/bear settings sit in singletons that outlive a test, so they are set before
 * the pane is created.
 */
#include "ladder_gesture_fixture.h"

#include <cfloat>
#include <cstring>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "mfc/common_controls.h"
#include "mfc/wnd.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace ladder_testing {

namespace {

constexpr int kBoxTitle = 9010;
constexpr int kBoxText = 9012;

// The buffer starts zeroed, so a control that does not exist gives an empty string; text beyond
// 511 units is cut.
std::string BoxItemText(HWND dialog, int id) {
  char16_t text[512] = {};
  ::GetDlgItemTextW(dialog, id, reinterpret_cast<LPWSTR>(text), 512);
  return win32::Utf16ToUtf8(text);
}

}  // namespace

void LadderGestureTest::Pump() { PumpThroughPreTranslate(); }

void LadderGestureTest::SetUp() {
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  CCommData::GetInstance()->SetBullBearType(0);
  ASSERT_TRUE(host_.CreateHost(CSize(420, 760)));
  pane_ = new CLadderOrderDockPane;
  ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44914));
  pane_->MoveWindow(0, 0, 420, 760);
  Pump();
  pane_->SetSymbol(u"HSIF4");
  PutHsiMarket("9000");
  pane_->Update_Item();
  pane_->Update_UIRefresh(false);
  Pump();
  ASSERT_EQ(Row(kClose), 1500);
}

void LadderGestureTest::TearDown() {
  // gtest runs TearDown even after a failed assertion in SetUp, so the pane may be null or have no
  // window.
  if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
  pane_ = nullptr;
  CCommData::GetInstance()->SetBullBearType(0);
  kit_testing::UiTest::TearDown();
}

void LadderGestureTest::File(const std::vector<FiledOrder>& orders) {
  std::vector<COrderItem::Record> records;
  for (const FiledOrder& filed : orders) {
    COrderItem::Record record;
    std::strcpy(record.OrderNo, filed.number);
    std::strcpy(record.Symbol, "HSIF4");
    std::strcpy(record.Exchange, "HKF");
    std::strcpy(record.InputDateTime, filed.input_time);
    record.Side = filed.side;
    record.Price = filed.price;
    record.Qty = filed.qty;
    record.LeavesQty = filed.leaves;
    record.Status = filed.status;
    record.OthersOrder = filed.others;
    if (filed.trigger != 0) {
      record.TriggerOrder = 1;
      record.TriggerType = 11;
    }
    records.push_back(record);
  }
  // The column's current data is passed along because the book files nothing for data that has
  // since been cleared.
  pane_->Book().SaveUnFilledOrderList(pane_->Column().Data(), records);
}

void LadderGestureTest::Notify(UINT code, int row, int column) {
  NMITEMACTIVATE notice{};
  notice.hdr.hwndFrom = pane_->GetList()->GetSafeHwnd();
  notice.hdr.idFrom = 8000;
  notice.hdr.code = code;
  notice.iItem = row;
  notice.iSubItem = column;
  pane_->SendMessage(WM_NOTIFY, 8000, reinterpret_cast<LPARAM>(&notice));
  Pump();
}

void LadderGestureTest::ClickCell(int row, int column) {
  CLadderOrderList& list = *pane_->GetList();
  // A row scrolled out of view has its rectangle outside the client area, where a click would miss
  // the list, so scroll and pump before measuring.
  list.EnsureVisible(row, FALSE);
  Pump();
  CRect cell;
  ASSERT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  Pump();
}

std::vector<std::string> LadderGestureTest::Sent(const std::string& kind, std::vector<std::string> parts) {
  // The opening bracket and trailing space make the kind match as a whole element name, not as
  // part of a longer one.
  parts.insert(parts.begin(), "<" + kind + " ");
  return environment_.Sent(parts);
}

// Boxes are answered while the returned object lives, and it must not outlive the fixture it
// captures. Modal windows that are not a CTrvMessageBox get the same answer but are not recorded.
std::unique_ptr<win32::testing::ScopedModalResponder> LadderGestureTest::AnswerBoxes(int answer) {
  return std::make_unique<win32::testing::ScopedModalResponder>([this, answer](const win32::ModalRequest& request) {
    if (DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(request.window)) != nullptr) {
      boxes_.push_back({BoxItemText(request.window, kBoxTitle), BoxItemText(request.window, kBoxText)});
    }
    return win32::ModalReply::End(answer);
  });
}

}  // namespace ladder_testing
