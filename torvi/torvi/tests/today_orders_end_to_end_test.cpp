// The today-order tab's lists against the test broker, as trader02 works them in the running
// program: a stop-limit order sent through the order module's sender opens the trigger row,
// is amended through its dialog, shows its amendment in its details and is cancelled from
// it; a buy of 2 at the market filled in two parts
// is one row of the filled list with several fills, whose acknowledgement the broker keeps,
// whose details show both fills and whose FillOrderDetails export writes the broker's fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/filled/list_panel_down_view.h"
#include "account/order_details/today_order_details.h"
#include "account/today_orders/today_order_list.h"
#include "account/today_orders/today_order_view.h"
#include "account/trigger/trigger_list_view.h"
#include "kit_testing/idle_steps.h"
#include "order_ticket/adv_order_obj.h"
#include "shared_controls/sh_btn_splitter.h"
#include "testbroker/broker_server.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using testsupport::PutText;

constexpr char kAccount[] = "B1";
constexpr char kSymbol[] = "HSIF4";
// Far above the market, which walks about 17250: the stop never triggers.
constexpr int kStop = 34500;

std::string Text(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// The value control of row `row` (from 1) of a property dialog.
int ValueId(int row) {
  const int index = row - 1;
  return (index % 2 == 0 ? 3 + 2 * index : 2 * index) + 2;
}

void ClickCentre(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
}

// Clicks into an edit, deletes what it holds and types `text`.
void TypeInto(HWND edit, const std::u16string& text) {
  ClickCentre(edit);
  win32::KeyPressForTesting(VK_END);
  for (int i = ::GetWindowTextLengthW(edit); i > 0; --i) win32::KeyPressForTesting(VK_BACK);
  win32::TypeTextForTesting(text);
  win32::PumpUntilIdleForTesting();
}

// The row's first `columns` cells, each followed by "|".
std::vector<std::string> Rows(CGridListCtrlEx& list, int columns) {
  std::vector<std::string> rows;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::string shown;
    for (int column = 0; column < columns; ++column) shown += Text(list.GetItemText(row, column)) + "|";
    rows.push_back(shown);
  }
  return rows;
}

// `text` without its thousands separators.
std::string Plain(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return text;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class TodayOrdersEndToEndTest : public TorviAppTest {
 protected:
  TodayOrdersEndToEndTest() {
    UseProgramAccountHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CAccountDocument* Document() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
    return pane != nullptr ? pane->GetAccountDocument() : nullptr;
  }
  CTodayOrderView* Tab() {
    CAccountDocument* document = Document();
    return document != nullptr ? dynamic_cast<CTodayOrderView*>(document->GetTodayView()) : nullptr;
  }
  CTriggerListView* Triggers() {
    CAccountDocument* document = Document();
    return document != nullptr ? dynamic_cast<CTriggerListView*>(document->GetTriggerView()) : nullptr;
  }
  CListPanelDownView* Filled() {
    CAccountDocument* document = Document();
    return document != nullptr ? dynamic_cast<CListPanelDownView*>(document->GetFilledView()) : nullptr;
  }
  int RowHeight(TodayOrderRow row) {
    int current = 0;
    int minimum = 0;
    Tab()->GetSplitter()->GetRowInfo(static_cast<int>(row), current, minimum);
    return current;
  }
  // The list's row of the order; -1 when it is not listed.
  static int RowOf(CGridListCtrlEx& grid, const std::string& order_no, int column) {
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Text(grid.GetItemText(row, column)) == order_no) return row;
    }
    return -1;
  }
  // Right-clicks the row's Symbol cell, the menu answered with `menu_command_`.
  void RightClick(CGridListCtrlEx& grid, int row, int symbol_column = CListPanelDownView::kSymbolColumn) {
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, symbol_column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  void Press(CWnd& window, UINT id) {
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(window.GetDlgItem(id)->GetSafeHwnd()));
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  // What the modal windows are answered: a menu with `menu_command_`, a file dialog with
  // `save_path_`, a window of the test's own by `drive_`, a box with OK (its text kept).
  std::unique_ptr<win32::testing::ScopedModalResponder> Responder() {
    return std::make_unique<win32::testing::ScopedModalResponder>([this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu) return win32::ModalReply::End(menu_command_);
      if (request.kind == win32::ModalKind::kSaveFile) {
        return win32::ModalReply::File(std::u16string(save_path_.begin(), save_path_.end()));
      }
      if (request.kind == win32::ModalKind::kWindow && drive_ && drive_(request.window))
        return win32::ModalReply::Drive();
      boxes_.push_back(win32::Utf16ToUtf8(request.text));
      return win32::ModalReply::End(IDOK);
    });
  }

  kit_testing::IdleSteps steps_;
  UINT menu_command_ = 0;
  std::string save_path_;
  std::function<bool(HWND)> drive_;
  std::vector<std::string> boxes_;
};

TEST_F(TodayOrdersEndToEndTest, ATriggerOrderIsAmendedAndCancelledAndAFillInTwoPartsIsAcknowledgedShownAndExported) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tab() != nullptr && Triggers() != nullptr && Filled() != nullptr; }));
  const auto responder = Responder();

  // The stop-limit order, as the order pane's condition panel sends it.
  EXPECT_EQ(0, RowHeight(TodayOrderRow::kTrigger)) << "no trigger order yet";
  tagTRIGGER_ORDER_REQUESTCREATE stop;
  PutText(stop.AccountID, kAccount);
  PutText(stop.Symbol, kSymbol);
  PutText(stop.Exchange, "HKF");
  PutText(stop.Price, std::to_string(kStop));
  PutText(stop.TriggerPrice, std::to_string(kStop));
  PutText(stop.RequestBy, "trader02");
  stop.TriggerType = 11;
  stop.BuySell = 1;
  stop.Status = 1;
  stop.Qty = 1;
  CAdvOrderObj::Instance().SendTriggerOrder(&stop, nullptr);
  CTriggerListView& triggers = *Triggers();
  CGridListCtrlEx& trigger_grid = triggers.GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return trigger_grid.GetItemCount() == 1; }));
  EXPECT_GT(RowHeight(TodayOrderRow::kTrigger), 0) << "the trigger row opened with it";
  const std::string stop_no = Text(trigger_grid.GetItemText(0, CTriggerListView::kOrderNoColumn));
  ASSERT_FALSE(stop_no.empty());

  // Amended through its dialog from the row's menu: a new price and trigger price typed, OK
  // clicked.
  drive_ = [&](HWND window) {
    if (::GetDlgItem(window, ValueId(8)) == nullptr) return false;
    steps_.Then([window] { TypeInto(::GetDlgItem(window, ValueId(4)), u"34400"); });
    steps_.Then([window] { TypeInto(::GetDlgItem(window, ValueId(8)), u"34600"); });
    steps_.Then([window] { ClickCentre(::GetDlgItem(window, IDOK)); });
    return true;
  };
  menu_command_ = CTriggerListView::kAmendCommand;
  RightClick(trigger_grid, 0, CTriggerListView::kSymbolColumn);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const COrderItem::Record& record = triggers.GetOrderItem(0)->GetRecord();
    return record.Price == 34400 && record.TriggerPrice == 34600;
  })) << "the broker's amendment pushed back; boxes: "
      << testing::PrintToString(boxes_);

  // Order Details from the row's menu: the amendment's record, from 34,500 to 34,400.
  std::vector<std::string> amend_rows;
  drive_ = [&](HWND window) {
    auto* details = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(window));
    if (details == nullptr) return false;
    steps_.ThenWhen([details] { return details->List(CTodayOrderDetails::kAmendList).GetItemCount() >= 1; },
                    [&, details] {
                      amend_rows = Rows(details->List(CTodayOrderDetails::kAmendList), 7);
                      ::SendMessage(details->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
                    });
    return true;
  };
  menu_command_ = CTriggerListView::kDetailsCommand;
  RightClick(trigger_grid, 0, CTriggerListView::kSymbolColumn);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !amend_rows.empty(); })) << "the details dialog showed the amendment";
  drive_ = nullptr;
  ASSERT_EQ(1u, amend_rows.size()) << testing::PrintToString(amend_rows);
  // Its action, approval and the new and old prices.
  EXPECT_NE(std::string::npos, Plain(amend_rows[0]).find("|AmendPrice|Approve|34400|34500|")) << amend_rows[0];

  // Cancelled, the confirmation answered OK.
  trigger_grid.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  triggers.CancelSelection();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return trigger_grid.GetItemCount() == 0 || triggers.GetOrderItem(0)->GetRecord().Status == 5;
  })) << "cancelled at the broker";

  // Bought 2 at the market, filled one at a time.
  EXPECT_EQ("fill-next-order-in-parts: the next new order fills 1 at a time", Command("fill-next-order-in-parts 1"));
  tagCLIENT_ORDER_REQUESTCREATE buy;
  PutText(buy.AccountID, kAccount);
  PutText(buy.Symbol, kSymbol);
  PutText(buy.Exchange, "HKF");
  PutText(buy.Price, std::to_string(kStop));
  PutText(buy.RequestBy, "trader02");
  buy.BuySell = 1;
  buy.Status = 1;
  buy.Qty = 2;
  CAdvOrderObj::Instance().SendOrder(&buy, nullptr);
  CListPanelDownView& filled = *Filled();
  CGridListCtrlEx& filled_grid = filled.GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return filled_grid.GetItemCount() == 1 && filled.GetOrderItem(0)->GetRecord().Status == 8 &&
           CListPanelDownView::GetStatusValue(0, &filled) == 2;
  })) << "one row, filled at two moments";
  const std::string buy_no = filled.GetOrderItem(0)->GetRecord().OrderNo;

  // Acknowledged from the tab's button; the broker's push carries its state back.
  {
    CRect cell;
    ASSERT_TRUE(filled_grid.GetCellRect(0, CListPanelDownView::kStatusColumn, LVIR_BOUNDS, cell));
    win32::ClickForTesting(filled_grid.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  ASSERT_TRUE(
      testsupport::PumpUntil([&] { return Tab()->GetDlgItem(CTodayOrderView::kAckButton)->IsWindowEnabled(); }));
  Press(*Tab(), CTodayOrderView::kAckButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return filled.GetOrderItem(0)->GetRecord().AckStatus == 2; }))
      << "the broker keeps the acknowledgement";

  // Order Details from the row's menu: both fills.
  std::vector<std::string> fills;
  std::vector<std::string> fill_rows;
  int amendments = -1;
  drive_ = [&](HWND window) {
    auto* details = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(window));
    if (details == nullptr) return false;
    steps_.ThenWhen([details] { return details->List(CTodayOrderDetails::kFillList).GetItemCount() >= 2; },
                    [&, details] {
                      CGridListCtrlEx& list = details->List(CTodayOrderDetails::kFillList);
                      for (int row = 0; row < list.GetItemCount(); ++row) {
                        fills.push_back(Text(list.GetItemText(row, 5)));
                        std::string shown;
                        for (int column = 0; column < 9; ++column) shown += Text(list.GetItemText(row, column)) + "|";
                        fill_rows.push_back(shown);
                      }
                      amendments = details->List(CTodayOrderDetails::kAmendList).GetItemCount();
                      ::SendMessage(details->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
                    });
    return true;
  };
  menu_command_ = CListPanelDownView::kDetailsCommand;
  RightClick(filled_grid, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !fills.empty(); })) << "the details dialog showed its fills";
  EXPECT_EQ((std::vector<std::string>{"1", "1"}), fills) << "one lot at each moment";
  EXPECT_EQ(0, amendments) << "the order was never amended";
  drive_ = nullptr;

  // FillOrderDetails: two fill lines, as the broker's book has them.
  testsupport::TempFolderForTesting folder;
  save_path_ = folder.path() + "/details.csv";
  menu_command_ = CListPanelDownView::kFillOrderDetailsCommand;
  RightClick(filled_grid, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return filled.IsFillExportWritten(); }));
  const std::string csv = FileText(save_path_);
  std::vector<std::string> lines;
  for (std::size_t at = 0, next; (next = csv.find("\r\n", at)) != std::string::npos; at = next + 2) {
    lines.push_back(csv.substr(at, next - at));
  }
  ASSERT_EQ(3u, lines.size()) << csv;
  std::vector<std::string> file_prices;
  // Each line the order's and one of the broker's fills: its price among those the details
  // showed, one lot.
  for (std::size_t line = 1; line < lines.size(); ++line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0, next; (next = lines[line].find(" ,", at)) != std::string::npos; at = next + 2) {
      fields.push_back(lines[line].substr(at, next - at));
    }
    ASSERT_EQ(12u, fields.size()) << lines[line];
    EXPECT_EQ("\"" + buy_no + "\"", fields[0]);
    EXPECT_EQ("\"1\"", fields[9]) << "the filled quantity";
    const std::string price = fields[8].substr(1, fields[8].size() - 2);
    file_prices.push_back(price);
    bool shown = false;
    for (const std::string& row : fill_rows) shown = shown || row.find("|" + price + "|") != std::string::npos;
    EXPECT_TRUE(shown) << price << " among " << testing::PrintToString(fill_rows);
  }
  // Two fills, not one twice: each price as often in the file as among the details' fills
  // (two fills at one price in one second make two like lines).
  for (const std::string& price : file_prices) {
    const auto in_file = std::count(file_prices.begin(), file_prices.end(), price);
    const auto in_details = std::count_if(fill_rows.begin(), fill_rows.end(), [&](const std::string& row) {
      return row.find("|" + price + "|") != std::string::npos;
    });
    EXPECT_EQ(in_details, in_file) << price << " among " << testing::PrintToString(fill_rows);
  }
  EXPECT_TRUE(boxes_.empty() || boxes_.size() == 1) << testing::PrintToString(boxes_);
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
