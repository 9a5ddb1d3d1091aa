// The filled order list over the account document: its cell values, the columns it sets
// up, and the acknowledgements it sends from the tab's button and the Ack cell's pop-up,
// caught before the wire.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/filled/list_panel_down_view.h"
#include "account/split_order_seam.h"
#include "account/today_orders/today_order_list.h"
#include "config_store/config_data.h"
#include "module/account_strings.h"
#include "order_list_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/order_details_seam.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/resource_ids.h"
#include "ui/widget_module.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Runs the real filled list over the account document. Load() puts records into the document, the
// list shows them as rows, and a test then acts on the list through messages, clicks or direct
// calls. What the list would send is counted with Sent(), so a test checks both the view's answer
// and the request that followed.
class FilledListTest : public OrderListTest<CListPanelDownView> {
 protected:
  FilledListTest() {
    // The real list takes the stand-in's place.
    ReplaceStandIn(host_.filled);
  }

  // The first list given to LoadLists stays empty, so only filled orders are loaded. The pump lets
  // queued messages run before a test asks for rows.
  void Load(const std::vector<Record>& filled) {
    LoadLists({}, filled);
    DocumentHost::Pump();
  }
  // Counts requests that carry both this order number and this state; one for another order, or
  // with another AckStatus, does not count.
  int Acks(const char* order_no, int ack_status) {
    return Sent({"<CLIENT_ORDERFILL_REQUESTACK ", std::string("OrderNo=\"") + order_no + "\"",
                 "AckStatus=\"" + std::to_string(ack_status) + "\""});
  }
  // The Ack cell's pop-up opened on the row and its entry `choice` picked.
  void ChooseAck(int row, int choice, int column = CListPanelDownView::kAckColumn) {
    // The first message opens the pop-up on the row; the second carries the picked entry, with the
    // row in the low word and the column in the high word of its last parameter.
    view_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, static_cast<WPARAM>(row), 0);
    view_->SendMessage(WM_ORDER_CELL_CHOICE, static_cast<WPARAM>(choice), MAKELPARAM(row, column));
    DocumentHost::Pump();
  }
};

// LeavesQty is derived from the other two quantities, so a partial fill leaves the rest of the
// order open and the record stays consistent. The acknowledgement states used in these tests are 1
// waiting, 2 done and 3 standby.
Record Filled(const char* order_no, int status, int fill_count, int fill_qty, int ack = 1) {
  Record record = OrderRecord(order_no, status);
  record.FillCount = fill_count;
  record.FillQty = fill_qty;
  record.LeavesQty = record.Qty - fill_qty;
  record.AckStatus = ack;
  return record;
}

TEST_F(FilledListTest, TheStatusCellShowsOneFillSeveralFillsAndMarketMaking) {
  Record market_maker = Filled("M1", 8, 1, 10);
  market_maker.MMOrder = 1;
  Load({Filled("F1", 8, 1, 10), Filled("F2", 8, 2, 10), market_maker, Filled("W1", 4, 1, 4), Filled("W2", 24, 1, 10),
        Filled("W3", 4, 2, 6), Filled("R1", 2, 0, 0), Filled("P1", 1, 0, 0), Filled("I1", 3, 1, 3)});
  // Status 8 gives 8 for one fill and 2 for several; status 4 gives 1 and 3 in the same way. M1
  // has the same status and fills as F1, but its market-making mark wins and gives 4. The
  // remaining statuses pass through unchanged. The value alone therefore does not name the status:
  // 2 comes from both F2 and R1, and 3 from both W3 and I1.
  const struct {
    const char* order;
    int value;
  } cases[] = {{"F1", 8}, {"F2", 2}, {"M1", 4}, {"W1", 1}, {"W2", 24}, {"W3", 3}, {"R1", 2}, {"P1", 1}, {"I1", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    EXPECT_EQ(c.value, CListPanelDownView::GetStatusValue(RowOf(c.order), view_));
  }
  // Row 99 lies past the nine loaded rows.
  EXPECT_EQ(-1, CListPanelDownView::GetStatusValue(99, view_)) << "a row without an order";
  double unused = 0;
  EXPECT_EQ(-1, CListPanelDownView::GetAckValue(99, CListPanelDownView::kAckColumn, unused, view_));
}

TEST_F(FilledListTest, TheAckValueSideAndOrderNoValuesFollowTheRecord) {
  // State 7 is none of the known ones, to show what the Ack cell falls back to.
  Record sell = Filled("S1", 8, 1, 10, 7);
  sell.BuySell = 2;
  Record settling = Filled("T1", 8, 1, 10, 3);
  // A filled-in settle order number is what sets this order apart from a plain one.
  testsupport::PutText(settling.SettleOrderNo, "X9");
  Record others = Filled("O1", 8, 1, 10, 2);
  others.OthersOrder = 1;
  Load({sell, settling, others});
  double unused = 0;
  EXPECT_EQ(1, CListPanelDownView::GetAckValue(RowOf("S1"), 27, unused, view_)) << "an unknown state reads Waiting";
  EXPECT_EQ(3, CListPanelDownView::GetAckValue(RowOf("T1"), 27, unused, view_));
  EXPECT_EQ(2, CListPanelDownView::GetAckValue(RowOf("O1"), 27, unused, view_));
  // 1 is the sell colour and 0 the buy colour. A missing row also gives 1, so a caller cannot tell
  // it from a sell by this value.
  EXPECT_EQ(1, view_->GetSideValue(RowOf("S1"), 7, unused));
  EXPECT_EQ(0, view_->GetSideValue(RowOf("T1"), 7, unused));
  EXPECT_EQ(1, view_->GetSideValue(99, 7, unused)) << "no order reads as the sell colour";
  // The order number cell sorts orders into kinds: 99 with a settle order number, 1 for an order
  // marked OthersOrder, 0 for a plain one and -1 for no order. The returned 99 has nothing to do
  // with the missing row 99 asked for below.
  EXPECT_EQ(99, CListPanelDownView::GetOrderNoValue(RowOf("T1"), view_));
  EXPECT_EQ(1, CListPanelDownView::GetOrderNoValue(RowOf("O1"), view_));
  EXPECT_EQ(0, CListPanelDownView::GetOrderNoValue(RowOf("S1"), view_));
  EXPECT_EQ(-1, CListPanelDownView::GetOrderNoValue(99, view_));
}

TEST_F(FilledListTest, TheColumnsTakeTheLanguageHeadingsAndHideTheAckColumn) {
  Load({Filled("F1", 8, 1, 10, 2)});
  CMultipurposeGridListCtrl& grid = view_->GetGrid();
  // Column indexes start at 0, so the count is one more than the last index.
  EXPECT_EQ(CListPanelDownView::kLastColumn + 1, grid.GetHeaderCtrl()->GetItemCount());
  // Hidden columns still exist and keep their headings, which is why both are checked for every
  // entry.
  const struct {
    int column;
    const char16_t* heading;
    bool shown;
  } cases[] = {{1, u"Order No.", true},  {2, u"Status", true},
               {4, u"Name", false},      {12, u"F.Price", true},
               {14, u"Fill Time", true}, {20, u"O.Qty", false},
               {22, u"T+1", true},       {24, u"Order Time", false},
               {27, u"Ack", false},      {28, u"Exchange Order NO.", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(CString(c.heading), grid.GetColumnHeading(c.column));
    EXPECT_EQ(c.shown, grid.IsColumnVisible(c.column));
  }
  // Besides being shown or hidden now, two columns are pinned by their traits: Ack as hidden,
  // Order No. as visible.
  EXPECT_EQ(1, grid.GetColumnTrait(CListPanelDownView::kAckColumn)->alwaysHidden);
  EXPECT_EQ(1, grid.GetColumnTrait(CListPanelDownView::kOrderNoColumn)->alwaysVisible);
  EXPECT_EQ(CString(u"F1"), view_->GetCellText(view_->GetOrderItem(0), CListPanelDownView::kOrderNoColumn));
  // The text of a hidden column can still be read; state 2 reads "Done".
  EXPECT_EQ(CString(u"Done"), view_->GetCellText(view_->GetOrderItem(0), CListPanelDownView::kAckColumn));
  EXPECT_EQ(CString(u"FUTA4"), view_->GetCellText(view_->GetOrderItem(0), CListPanelDownView::kSymbolColumn));
}

TEST_F(FilledListTest, TheAckButtonSendsOnlyTheWaitingFills) {
  // Only A1 can be acknowledged: D1 is done already, and Q1 is waiting but has status 4 with a
  // fill of 4, so it is not finished.
  Load({Filled("D1", 8, 1, 10, 2), Filled("A1", 8, 1, 10, 1), Filled("Q1", 4, 1, 4, 1)});
  EXPECT_EQ(-1, view_->AckFilledOrders(false)) << "no selection";
  int cancel = 0, amend = 0, inactivate = 0, release = 0, ack = 0;
  Select({RowOf("D1"), RowOf("Q1")});
  EXPECT_EQ(0, view_->HasAckableSelection());
  view_->GetSelectionActions(cancel, amend, inactivate, release, ack);
  EXPECT_EQ(0, ack);

  // One row that qualifies is enough to offer the action for a mixed selection; the sending then
  // skips the other two.
  Select({RowOf("D1"), RowOf("A1"), RowOf("Q1")});
  EXPECT_EQ(1, view_->HasAckableSelection());
  view_->GetSelectionActions(cancel, amend, inactivate, release, ack);
  EXPECT_EQ(1, ack);
  // The filled list offers none of the four actions that would change an order.
  EXPECT_EQ(0, cancel + amend + inactivate + release);
  view_->AckSelection();
  EXPECT_EQ(1, Acks("A1", 2));
  EXPECT_EQ(1, Sent({"<CLIENT_ORDERFILL_REQUESTACK "})) << "exactly one request";
  // This "A1" is the account, which only happens to have the same text as the order number.
  EXPECT_EQ(1,
            Sent({"<CLIENT_ORDERFILL_REQUESTACK ", "AccountID=\"A1\"", "RequestBy=\"trader01\"", "Exchange=\"HKF\""}));
}

TEST_F(FilledListTest, TheAckPopupsChoicesSetTheFillsState) {
  Load({Filled("D1", 8, 1, 10, 2), Filled("S1", 8, 1, 10, 3), Filled("W1", 8, 1, 10, 1), Filled("Q1", 4, 1, 4, 1)});
  // What an entry asks for depends on the row's state. Entry 0 turns done D1 back to waiting (1)
  // and standby S1 to done (2), while entry 1 turns waiting W1 to standby (3). The choices -1 and
  // 7 name no entry, and Q1 is not finished, so these three send nothing.
  const struct {
    const char* order;
    int choice;
    int sent_status;  // 0: nothing sent
  } cases[] = {
      {"D1", 0, 1}, {"S1", 0, 2}, {"W1", 1, 3}, {"D1", 2, 1}, {"W1", -1, 0}, {"W1", 7, 0}, {"Q1", 0, 0},
  };
  int before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.order) + " choice " + std::to_string(c.choice));
    // D1 is sent state 1 twice in this table, so each case is measured against the count before it
    // instead of against 1.
    const int sent_before = c.sent_status ? Acks(c.order, c.sent_status) : 0;
    ChooseAck(RowOf(c.order), c.choice);
    // Opening the pop-up makes its row the current one, even when the choice then sends nothing.
    EXPECT_EQ(c.order, view_->GetCurrentOrderNo());
    // The total over all orders catches a request sent for the wrong order or with the wrong
    // state, which the narrower count would miss.
    const int all = Sent({"<CLIENT_ORDERFILL_REQUESTACK "});
    if (c.sent_status != 0) {
      EXPECT_EQ(sent_before + 1, Acks(c.order, c.sent_status));
      EXPECT_EQ(before + 1, all);
    } else {
      EXPECT_EQ(before, all);
    }
    before = all;
  }
  // A choice from another column changes no state.
  ChooseAck(RowOf("W1"), 1, CListPanelDownView::kStatusColumn);
  EXPECT_EQ(before, Sent({"<CLIENT_ORDERFILL_REQUESTACK "}));
}

// Binary mode keeps the "\r\n" line ends as they were written. A file that cannot be opened gives
// an empty text, so the caller's checks on the content fail.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(FilledListTest, TheMenusExportWritesTheShownColumnsAndRows) {
  // The quote inside the order number tests the escaping in the file.
  Record quoted = Filled("Q\"1", 8, 1, 10);
  Load({quoted, Filled("F2", 8, 2, 10)});
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/fills.csv";
  std::vector<std::u16string> menu_texts;
  // One responder answers both windows of the export: the menu with the export command, then the
  // save dialog with the path in the temporary folder.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    if (request.kind == ModalKind::kSaveFile) return ModalReply::File(std::u16string(path.begin(), path.end()));
    if (request.kind == ModalKind::kPopupMenu) {
      WCHAR text[256] = {};
      // The entry's text is read here, while the menu is open, and compared after the click.
      GetMenuStringW(request.menu, CListPanelDownView::kFillOrdersCommand, text, 256, MF_BYCOMMAND);
      menu_texts.push_back(text);
      return ModalReply::End(CListPanelDownView::kFillOrdersCommand);
    }
    return ModalReply::End(0);
  });
  CRect cell;
  // The click goes to the cell's real position in the grid, so it also tests that a right-click
  // makes F2 the current order.
  view_->GetGrid().GetCellRect(RowOf("F2"), CListPanelDownView::kSymbolColumn, LVIR_BOUNDS, cell);
  win32::ClickForTesting(view_->GetGrid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  DocumentHost::Pump();
  EXPECT_EQ("F2", view_->GetCurrentOrderNo());
  ASSERT_EQ(1u, menu_texts.size());
  EXPECT_EQ(u"Export to CSV", menu_texts[0]);
  // The menu is request 0 and the save dialog request 1, whose suggested file name must start with
  // "FillOrders".
  ASSERT_EQ(2u, responder.requests().size());
  EXPECT_EQ(0u, responder.requests()[1].file.find(u"FillOrders"));
  const std::string csv = FileText(path);
  // Each cell is quoted and followed by " ,", the last one included. Hidden columns such as Name,
  // O.Qty and Ack have no place here, so a change of the default columns changes this text too.
  const std::string header =
      "\"Order No.\" ,\"Status\" ,\"Symbol\" ,\"Buy/Sell\" ,\"F.Price\" ,\"F.Qty\" ,\"Fill Time\" ,\"Fill Date\" ,"
      "\"T+1\" ,\"Settle Order No.\" ,\"Exchange Order NO.\" ,\r\n";
  EXPECT_EQ(0u, csv.find(header)) << csv;
  // The leading "\r\n" ties the match to the start of a line; the order number Q"1 is written as
  // "Q""1".
  EXPECT_NE(std::string::npos, csv.find("\r\n\"Q\"\"1\" ,")) << "a quote inside a text is doubled: " << csv;
  EXPECT_NE(std::string::npos, csv.find("\r\n\"F2\" ,")) << csv;
  // The header and the two orders, each closed by a line end.
  EXPECT_EQ(3, std::count(csv.begin(), csv.end(), '\n'));
}

TEST_F(FilledListTest, AnEmptyListExportsTheHeaderAndAnUnwritableFileIsNamed) {
  Load({});
  testsupport::TempFolderForTesting folder;
  std::string path = folder.path() + "/empty.csv";
  std::vector<std::u16string> messages;
  // The responder holds `path` by reference, so giving it a new value below sends the second
  // export elsewhere.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    if (request.kind == ModalKind::kSaveFile) return ModalReply::File(std::u16string(path.begin(), path.end()));
    // The message box's title and text controls.
    WCHAR title[512] = {};
    WCHAR text[512] = {};
    ::GetDlgItemTextW(request.window, 9010, title, 512);
    ::GetDlgItemTextW(request.window, 9012, text, 512);
    // Title and text go into one string, so a check finds its words in either of them.
    messages.push_back(std::u16string(title) + u"\n" + text);
    return ModalReply::End(1);
  });
  EXPECT_TRUE(view_->ExportFillOrders());
  const std::string csv = FileText(path);
  EXPECT_EQ(0u, csv.find("\"Order No.\" ,")) << csv;
  EXPECT_EQ(1, std::count(csv.begin(), csv.end(), '\n')) << "the header line alone";
  EXPECT_TRUE(messages.empty());

  // The folder in the middle does not exist, so the file cannot be created. The export must then
  // return false and show one message that names the file.
  path = folder.path() + "/no such folder/fills.csv";
  EXPECT_FALSE(view_->ExportFillOrders());
  ASSERT_EQ(1u, messages.size());
  EXPECT_NE(std::u16string::npos, messages[0].find(u"could not be written"))
      << std::string(messages[0].begin(), messages[0].end());
  EXPECT_NE(std::u16string::npos, messages[0].find(u"fills.csv"));
}

TEST_F(FilledListTest, PngInEnglishAndSimplifiedChinese) {
  // The five rows cover the cells that look different: one fill, several fills on the sell side,
  // market making, a partial fill and an order marked OthersOrder.
  Record sell = Filled("S1", 8, 2, 10);
  sell.BuySell = 2;
  Record market_maker = Filled("M1", 8, 1, 10);
  market_maker.MMOrder = 1;
  Record others = Filled("X1", 4, 1, 4);
  others.OthersOrder = 1;
  Load({Filled("F1", 8, 1, 10), sell, market_maker, Filled("W1", 4, 1, 4), others});
  // Language 0 is English and 2 is Simplified Chinese. The strings and the list are switched
  // separately, the strings first so that the list reads the new ones.
  for (int language : {0, 2}) {
    UseLanguage(language);
    view_->SetLang(language);
    DocumentHost::Pump();
    // The process id keeps test runs at the same time from writing to one file.
    const std::string path =
        testing::TempDir() + "filled_list_" + (language == 0 ? "en_" : "zh_CN_") + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), path));
    std::printf("Filled list: %s\n", path.c_str());
    // With the variable set, a second copy goes to that folder under a fixed name without the
    // process id.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(
          view_->GetSafeHwnd(), std::string(kept) + "/filled_list_" + (language == 0 ? "en" : "zh_CN") + ".png"));
    }
    // The header and the five rows are drawn.
    CRect rows;
    view_->GetGrid().GetClientRect(&rows);
    // A strip 130 pixels high from the top of the grid is measured, so an empty area below cannot
    // count for the rows.
    rows.bottom = rows.top + 130;
    EXPECT_GT(testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(view_->GetSafeHwnd()), rows), 2000);
  }
  // The loop ended in Chinese, so the heading must be the Chinese one. English is then put back
  // for what runs next.
  EXPECT_EQ(CString(u"成交价"), view_->GetGrid().GetColumnHeading(12));
  UseLanguage(0);
}

// The list tells the today-order tab, three parents up, of its clicks, right-clicks and
// selections (message 3035: which list, and for a right-click the row's acknowledgement
// state); an empty list's right-click shows no menu.
TEST_F(FilledListTest, TheListTellsTheTabOfClicksRightClicksAndSelections) {
  // The nesting rebuilds the depth the list expects: its parent is `inner`, then `middle`, then
  // `tab`, which receives the notices.
  CWnd tab;
  CWnd middle;
  CWnd inner;
  ASSERT_TRUE(tab.Create(nullptr, u"tab", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1080, 280), &host_.frame(), 71));
  ASSERT_TRUE(middle.Create(nullptr, u"middle", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1080, 280), &tab, 72));
  ASSERT_TRUE(inner.Create(nullptr, u"inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1080, 280), &middle, 73));
  view_->SetParent(&inner);
  win32::MessageSpyForTesting spy(tab.GetSafeHwnd());
  spy.KeepOnly({3035});
  int menus = 0;
  // Counts the menus and closes each without a choice, so no command runs.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    menus += request.kind == ModalKind::kPopupMenu;
    return ModalReply::End(0);
  });
  // A cell whose click opens nothing.
  const auto click = [&](const char* order, win32::MouseButtonForTesting button) {
    // Without an order the click lands 10 pixels above the bottom edge, on empty grid space;
    // otherwise it lands on the order's Status cell.
    CGridListCtrlEx& grid = view_->GetGrid();
    CPoint point;
    if (order == nullptr) {
      CRect client;
      grid.GetClientRect(&client);
      point = CPoint(client.CenterPoint().x, client.bottom - 10);
    } else {
      CRect cell;
      grid.GetCellRect(RowOf(order), CListPanelDownView::kStatusColumn, LVIR_BOUNDS, cell);
      point = cell.CenterPoint();
    }
    win32::ClickForTesting(grid.GetSafeHwnd(), point, button);
    DocumentHost::Pump();
  };
  using B = win32::MouseButtonForTesting;
  // For a right-click the low word is 2 and the high word the acknowledgement state: standby S1
  // gives 2 + 3 * 65536 = 196610. W1 has status 24 and reports 2 although its record says 1. With
  // no row the high word stays 0. A selecting click names the list in the first parameter instead.
  const struct {
    const char* name;
    std::vector<Record> rows;
    std::function<void()> act;
    WPARAM list;
    LPARAM detail;
    int menus;
  } cases[] = {
      {"an empty list's right-click", {}, [&] { click(nullptr, B::kRight); }, 0, 2, 0},
      {"an empty list's click", {}, [&] { click(nullptr, B::kLeft); }, 0, 0, 0},
      {"a working order's right-click",
       {Filled("W1", 24, 1, 4, 1)},
       [&] { click("W1", B::kRight); },
       0,
       MAKELPARAM(2, 2),
       1},
      {"a filled standby order's right-click",
       {Filled("S1", 8, 1, 10, 3)},
       [&] { click("S1", B::kRight); },
       0,
       MAKELPARAM(2, 3),
       1},
      {"a row selected by a click",
       {Filled("F1", 8, 1, 10, 1), Filled("F2", 8, 1, 10, 1)},
       [&] { click("F2", B::kLeft); },
       CListPanelDownView::kFilledList,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.rows);
    // Loading the rows may cause notices of its own, so the spy is cleared after it and before the
    // click.
    spy.Clear();
    menus = 0;
    c.act();
    std::vector<std::pair<WPARAM, LPARAM>> notices;
    for (const auto& message : spy.messages()) notices.emplace_back(message.wParam, message.lParam);
    ASSERT_FALSE(notices.empty());
    // One click may cause several notices; the last one is what the tab is left with.
    EXPECT_EQ(std::make_pair(c.list, c.detail), notices.back());
    EXPECT_EQ(c.menus, menus);
  }
  // The list must go back under the frame before the three local windows end, because destroying a
  // window destroys its children too.
  view_->SetParent(&host_.frame());
}

// A heading string with fewer headings than columns renames the first columns only, and an
// empty heading ends the walk.
TEST_F(FilledListTest, AShortHeadingStringRenamesOnlyTheFirstColumns) {
  CMultipurposeGridListCtrl& grid = view_->GetGrid();
  // In the second case the walk takes "Order" and "Status2", meets the empty third heading and
  // stops, so "Product" and "Called" are never used. The empty string stops at once and renames
  // nothing.
  const struct {
    const char16_t* headings;
    std::vector<std::u16string> expected;  // columns 1 to 4
  } cases[] = {
      {u"No.|State", {u"No.", u"State", u"Symbol", u"Name"}},
      {u"Order|Status2||Product|Called", {u"Order", u"Status2", u"Symbol", u"Name"}},
      {u"", {u"Order No.", u"Status", u"Symbol", u"Name"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.headings, c.headings + std::char_traits<char16_t>::length(c.headings)));
    // The full headings are set first, so names left by the case before cannot pass for this
    // case's result.
    view_->SetLang(0);
    {
      // The replaced string lasts only for this block, so SetLang has to read it inside.
      account::ScopedAccountStringForTesting headings(11580, c.headings);
      view_->SetLang(0);
    }
    for (int column = 1; column <= 4; ++column) {
      EXPECT_EQ(CString(c.expected[column - 1].c_str()), grid.GetColumnHeading(column)) << column;
    }
    // The last column is far beyond any of the short strings and must keep its name.
    EXPECT_EQ(CString(u"Exchange Order NO."), grid.GetColumnHeading(28));
  }
  // The replaced string is gone by now, so this brings back the normal headings.
  view_->SetLang(0);
}

// The Fill Time header's filter over the document's synchronous grid mode: its popup opens on
// the fills' earliest and latest times, and each bound moved filters the rows at once, before
// anything else runs; a switch of account resets it, and the next popup is built anew.
TEST_F(FilledListTest, TheFillTimeFilterNarrowsTheRowsAtOnceAndIsResetForAnotherAccount) {
  // The time is a run of digits, date first: the ending 093000 reads as 9:30:00.
  const auto at = [](const char* order, const char* time) {
    Record record = Filled(order, 8, 1, 10);
    testsupport::PutText(record.ExeDateTime, time);
    return record;
  };
  // The range comes back to the UI thread through the main window; the headers' filter
  // pop-ups are used rather than the filter row.
  testsupport::MainWindowForTesting main(true);
  // Puts the shared settings back even when an ASSERT leaves the test early. It is declared after
  // `main`, so it runs first and the widget module lets go of the window before that window ends.
  // The old filter setting is read here, before it is changed below.
  struct Restore {
    int column_filter = CConfigData::GetInstance()->IsColFilter();
    ~Restore() {
      WidgetModule::SetMainHWND(nullptr);
      CConfigData::GetInstance()->SetColFilter(column_filter);
    }
  } restore;
  WidgetModule::SetMainHWND(main.GetSafeHwnd());
  CConfigData::GetInstance()->SetColFilter(0);
  Load({at("E1", "20240315093000"), at("N1", "20240315110000"), at("L1", "20240315144500")});
  // The day is COleDateTime's zero day, so the value holds a time alone and compares equal to what
  // the pickers return.
  const auto time = [](int hour, int minute) { return COleDateTime(1899, 12, 30, hour, minute, 0); };
  CMultipurposeGridListCtrl& grid = view_->GetGrid();
  auto* filter = dynamic_cast<CGridHeaderCtrlTraitTimeFilter*>(view_->GetFilterHeaderTrait());
  ASSERT_NE(nullptr, filter);
  // Clicks 5 pixels inside the right edge of the Fill Time header, where its filter opens. The
  // result is null if no pop-up came, so callers check it first.
  const auto open = [&] {
    CRect item;
    grid.GetHeaderCtrl()->GetItemRect(CListPanelDownView::kFillTimeColumn, &item);
    win32::ClickForTesting(grid.GetHeaderCtrl()->m_hWnd, CPoint(item.right - 5, item.CenterPoint().y));
    DocumentHost::Pump();
    return filter->GetDialog();
  };
  const auto picker = [](CDialog& dialog, int id) {
    COleDateTime value;
    static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(id))->GetTime(value);
    return value;
  };
  // Sorted, so the checks do not depend on the order of the rows in the grid.
  const auto shown = [&] {
    std::vector<std::string> orders;
    for (int row = 0; row < grid.GetItemCount(); ++row) orders.push_back(view_->GetOrderItem(row)->GetRecord().OrderNo);
    std::sort(orders.begin(), orders.end());
    return orders;
  };
  CGridDateRangeFilterDlg* dialog = open();
  ASSERT_NE(nullptr, dialog);
  EXPECT_EQ(time(9, 30), picker(*dialog, widget_ids::kFilterAfterPicker)) << "the earliest fill";
  EXPECT_EQ(time(14, 45), picker(*dialog, widget_ids::kFilterBeforePicker)) << "the latest fill";
  // The bounds add up from case to case. From 10:00 drops E1 (9:30); up to 12:00 also drops L1
  // (14:45); moving the first back to 9:30 returns E1, and the second back to 14:45 returns L1.
  // The last two also show that a fill exactly on a bound is kept.
  const struct {
    int bound;
    COleDateTime value;
    std::vector<std::string> rows;
  } cases[] = {
      {widget_ids::kFilterAfterPicker, time(10, 0), {"L1", "N1"}},
      {widget_ids::kFilterBeforePicker, time(12, 0), {"N1"}},
      {widget_ids::kFilterAfterPicker, time(9, 30), {"E1", "N1"}},
      {widget_ids::kFilterBeforePicker, time(14, 45), {"E1", "L1", "N1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rows));
    auto* bound = static_cast<CDateTimeCtrl*>(dialog->GetDlgItem(c.bound));
    bound->SetTime(c.value);
    // The notice that a user's change in the picker would cause is built by hand and sent to the
    // dialog; GDT_VALID says that the picker holds a time.
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = bound->m_hWnd;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(c.bound);
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(c.bound), reinterpret_cast<LPARAM>(&change));
    // No pumping: the synchronous mode has filtered already.
    EXPECT_EQ(c.rows, shown());
  }
  // The reset drops the pop-up, so the old `dialog` pointer must not be used after it.
  view_->ResetFillTimeFilter();
  EXPECT_EQ(nullptr, filter->GetDialog());
  // Both times lie outside the old range of 9:30 to 14:45, so a bound left over from the first
  // account would hide both rows.
  Load({at("X1", "20240316081500"), at("Y1", "20240316160000")});
  dialog = open();
  ASSERT_NE(nullptr, dialog) << "built anew";
  EXPECT_EQ(time(8, 15), picker(*dialog, widget_ids::kFilterAfterPicker));
  EXPECT_EQ(time(16, 0), picker(*dialog, widget_ids::kFilterBeforePicker));
  EXPECT_EQ((std::vector<std::string>{"X1", "Y1"}), shown());
  // The pop-up sits in a parent window of its own, which is hidden before the test ends.
  dialog->GetParent()->ShowWindow(SW_HIDE);
}

// Ties the list to its place: the tab creates this class for its lowest row, and the document
// finds the view as its filled list.
TEST_F(FilledListTest, TheTodayOrderTabsLowestRowIsTheFilledList) {
  EXPECT_EQ(RUNTIME_CLASS(CListPanelDownView), TodayOrderListClass(TodayOrderRow::kFilled));
  EXPECT_EQ(IOrderListView::kFilledList, view_->GetOrderListKind());
  EXPECT_EQ(view_, document().GetFilledView());
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

using FillExportOrder = CListPanelDownView::FillExportOrder;
using FillExportRow = CListPanelDownView::FillExportRow;

// Plays the server's side of the detail export. Start() asks for a file and requests the details
// of each order; a detail answer makes the list ask for that order's fills, and the fills complete
// the order. The file is written when the last order has been dealt with. Each answer carries the
// export's number, which ties it to the export that asked.
class FillDetailsExportTest : public FilledListTest {
 protected:
  // A right-click on the row takes in the list's orders; its menu closes unused.
  void TakeInOrders() {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
    CRect cell;
    view_->GetGrid().GetCellRect(0, CListPanelDownView::kSymbolColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(view_->GetGrid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    DocumentHost::Pump();
  }
  // Starts an export into `path`; the message boxes it shows later are kept.
  int Start(const std::string& path) {
    // This responder lives only until Start() returns. A box shown by a later answer needs the one
    // in Answering().
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kSaveFile) return ModalReply::File(std::u16string(path.begin(), path.end()));
      return ModalReply::End(0);
    });
    const int number = view_->ExportFillOrderDetails();
    // The save dialog is the first window of the export and suggests a name starting with
    // "FillOrderDetails".
    EXPECT_EQ(0u, responder.requests()[0].file.find(u"FillOrderDetails"));
    return number;
  }
  // The order's half of each line in the file. A test passes nullptr in its place for an order
  // whose details could not be had.
  static std::shared_ptr<const FillExportOrder> Detail(const char16_t* order_no, const char16_t* symbol, int quantity,
                                                       double price) {
    auto detail = std::make_shared<FillExportOrder>();
    detail->order_no = order_no;
    detail->symbol = symbol;
    detail->order_qty = quantity;
    detail->price = price;
    detail->input_time = u"20261220093000";
    return detail;
  }
  // The fill's half of a line; only price and quantity vary, so a line can be recognised by them.
  static FillExportRow FillRow(const char16_t* order_no, double price, int quantity) {
    FillExportRow row;
    row.order_no = order_no;
    row.fill_symbol = kFuture;
    row.fill_price = price;
    row.fill_qty = quantity;
    row.buy_sell = 1;
    row.fill_date_time = u"20261220093100";
    row.clear_date = u"20261220";
    return row;
  }
  // Runs the step with message boxes answered and their texts kept in `boxes_`.
  void Answering(const std::function<void()>& step) {
    // The last answer both writes the file and shows the message box, so the responder has to be
    // in place around the answers.
    ScopedModalResponder responder([this](const ModalRequest& request) {
      // The message box's title and text controls.
      WCHAR title[512] = {};
      WCHAR text[512] = {};
      ::GetDlgItemTextW(request.window, 9010, title, 512);
      ::GetDlgItemTextW(request.window, 9012, text, 512);
      boxes_.push_back(std::u16string(title) + u"\n" + text);
      return ModalReply::End(IDOK);
    });
    step();
  }

  // One entry for each box, title and text together. Entries are added over several Answering()
  // calls and not cleared between them.
  std::vector<std::u16string> boxes_;
};

TEST_F(FillDetailsExportTest, EveryAnswerCountsAndTheFileNamesTheOrdersWithoutFills) {
  Load({Filled("F1", 8, 1, 10), Filled("F2", 8, 1, 10), Filled("F3", 8, 1, 10)});
  TakeInOrders();
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/details.csv";
  const int number = Start(path);
  ASSERT_GT(number, 0);
  // The details of all three orders are asked for at the start, before any answer is in.
  for (const char* order : {"F1", "F2", "F3"}) {
    EXPECT_EQ(1, Sent({"<SIMPLE_ORDER_DETAIL_LIST ", std::string("OrderNo=\"") + order + "\""})) << order;
  }
  Answering([&] {
    view_->OnFillExportDetail(number, u"F1", Detail(u"F1", u"HS\"I", 1234567, 100));
    EXPECT_EQ(1, Sent({"<CLIENT_ORDER_LISTEXECUTIONS ", "OrderNo=\"F1\""}));
    // Four fills, among them two at the same price, a negative and a zero quantity. Each keeps its
    // own line; nothing is merged or left out.
    view_->AppendFillDetails(
        number, u"F1",
        {FillRow(u"F1", 100, 1), FillRow(u"F1", 100, 2), FillRow(u"F1", 101, -1234), FillRow(u"F1", 101, 0)});
    view_->OnFillExportDetail(number, u"F2", Detail(u"F2", u"HSI", 5, 100));
    // An empty list of fills is an answer too: F2 is finished with it and will be named in the
    // message.
    view_->AppendFillDetails(number, u"F2", {});
    EXPECT_FALSE(view_->IsFillExportWritten()) << "F3 has not answered";
    // Without details no fills can follow, so this one answer finishes F3. As the last one open,
    // it causes the file to be written.
    view_->OnFillExportDetail(number, u"F3", nullptr);
  });
  EXPECT_TRUE(view_->IsFillExportWritten());
  EXPECT_EQ(0, Sent({"<CLIENT_ORDER_LISTEXECUTIONS ", "OrderNo=\"F3\""})) << "no details, no fills asked";
  const std::string csv = FileText(path);
  EXPECT_EQ(0u,
            csv.find("\"Order No\" ,\"Order Symbol\" ,\"Order QTY\" ,\"Order Price\" ,\"Status\" ,\"Input DateTime\" ,"
                     "\"Buy/Sell\" ,\"Filled Symbol\" ,\"Filled Price\" ,\"Filled QTY\" ,\"Filled DateTime\" ,"
                     "\"Clear Date\" ,\r\n"))
      << csv;
  EXPECT_EQ(5, std::count(csv.begin(), csv.end(), '\n')) << "the header and F1's four fills: " << csv;
  EXPECT_NE(std::string::npos, csv.find("\"F1\" ,\"HS\"\"I\" ,\"1,234,567\" ,")) << "a quote in the symbol is doubled";
  EXPECT_NE(std::string::npos, csv.find(",\"-1,234\" ,")) << csv;
  // A quantity of zero is written as "0" and not left blank, and the date texts go into the file
  // as they were received.
  EXPECT_NE(std::string::npos, csv.find(",\"0\" ,\"20261220093100\" ,\"20261220\" ,\r\n")) << csv;
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_NE(std::u16string::npos, boxes_[0].find(u"F2"));
  EXPECT_NE(std::u16string::npos, boxes_[0].find(u"F3"));
  // F1 has fills, so the message must not name it.
  EXPECT_EQ(std::u16string::npos, boxes_[0].find(u"F1"));
}

TEST_F(FillDetailsExportTest, ASecondExportDropsTheFirstsAnswersAndAnUnwritableFileIsNamed) {
  Load({Filled("F1", 8, 1, 10)});
  TakeInOrders();
  testsupport::TempFolderForTesting folder;
  const std::string first_path = folder.path() + "/first.csv";
  const std::string second_path = folder.path() + "/no such folder/second.csv";
  const int first = Start(first_path);
  // The second export starts while the first still waits, and takes a new number. From here on
  // only answers with that number count.
  const int second = Start(second_path);
  ASSERT_NE(first, second);
  Answering([&] {
    view_->OnFillExportDetail(first, u"F1", Detail(u"F1", u"HSI", 1, 100));
    view_->AppendFillDetails(first, u"F1", {FillRow(u"F1", 100, 1)});
  });
  EXPECT_FALSE(view_->IsFillExportWritten()) << "the first export's answers count for nothing";
  EXPECT_TRUE(boxes_.empty());
  Answering([&] {
    view_->OnFillExportDetail(second, u"F1", Detail(u"F1", u"HSI", 1, 100));
    view_->AppendFillDetails(second, u"F1", {FillRow(u"F1", 100, 1), FillRow(u"F1", 100, 1)});
  });
  // This turns true once the last answer is in, even though the file could not be created; the
  // failure shows only in the message box.
  EXPECT_TRUE(view_->IsFillExportWritten());
  // The dropped export must not have created its file, although all its answers came.
  EXPECT_FALSE(std::filesystem::exists(first_path));
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_NE(std::u16string::npos, boxes_[0].find(u"second.csv")) << "the file that could not be written is named";
  EXPECT_NE(std::u16string::npos, boxes_[0].find(u"could not be written"));
  // The text stays available although the file failed. Its three lines are the header and two
  // fills, equal in every field and still both kept.
  EXPECT_EQ(3, std::count(view_->GetFillExportText().GetString(),
                          view_->GetFillExportText().GetString() + view_->GetFillExportText().GetLength(), u'\n'));
}

TEST_F(FillDetailsExportTest, TheMenuOpensDetailsAndTheSplitGoesThroughTheSeam) {
  Load({Filled("F1", 8, 1, 10)});
  std::vector<std::u16string> shown, split;
  // Takes the place of the real details window and notes what it was asked to show.
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int, int) {
    shown.push_back(std::u16string(order_no) + u"/" + account);
  });
  SetSplitOrderOpener([&split](const CString& order_no) { split.push_back(order_no.GetString()); });
  {
    ScopedModalResponder responder([](const ModalRequest& request) {
      return ModalReply::End(
          request.kind == ModalKind::kPopupMenu ? static_cast<int>(CListPanelDownView::kDetailsCommand) : 0);
    });
    CRect cell;
    view_->GetGrid().GetCellRect(0, CListPanelDownView::kSymbolColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(view_->GetGrid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    DocumentHost::Pump();
  }
  // The split command is sent straight to the list and acts on the order that the right-click
  // above made current.
  view_->SendMessage(WM_COMMAND, CListPanelDownView::kSplitCommand, 0);
  // Both openers are shared and hold references to this test's local lists, so they are put back
  // before the test ends. Doing it ahead of the checks keeps a failed check from getting in the
  // way.
  SetOrderDetailsOpener(&AccountModule::ShowOrderDetails);
  SetSplitOrderOpener(nullptr);
  // Order number and account: the details opener needs both, while the split opener gets the order
  // number alone.
  EXPECT_EQ(std::vector<std::u16string>{u"F1/A1"}, shown);
  EXPECT_EQ(std::vector<std::u16string>{u"F1"}, split);
}

}  // namespace
}  // namespace account_testing
