// The instrument transfer history pane as the AE reads it: the status and type texts with the
// status colours, the CSV file, REQUEST and its ten-second rest on virtual time with the
// dates it sends, no menu off the rows, and an error that keeps the rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "account/fund_transfer/instrument_transfer_history_pane.h"
#include "account_test_support.h"
#include "base/virtual_time_for_testing.h"
#include "fund_transfer_fixture.h"
#include "testsupport/list_menus_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "torviapi/api_handles.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using Closure = CInstrumentTransferHistoryPane::Closure;

// One row of the reply Answer builds. It holds what the tests vary; the account numbers, the date
// and the quantity are filled in by Answer itself.
struct Transfer {
  const char* symbol;
  const char* from_type;
  const char* to_type;
  int status;
  const char* exchange = "HKG";
};

class InstrumentTransferHistoryPaneTest : public FundTransferPaneTest {
 protected:
  void SetUp() override {
    // The host window comes first because the pane is created as its child. The pump at the end
    // lets the messages of the creation and the resize run before a test touches the controls.
    StartPaneHost("transfer_history", 2, 820, 320);
    pane_ = new CInstrumentTransferHistoryPane;
    ASSERT_TRUE(pane_->Create(u"history", host_, WS_CHILD | WS_VISIBLE, 44798));
    pane_->SetWindowPos(nullptr, 0, 0, 800, 300, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override { StopPaneHost(pane_); }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }

  // Hands the pane a reply as if the server had sent it. RequestHistory_RSP only gives back a
  // closure, so the rows can be read only after the closure has run and the grid has settled. An
  // ASSERT failing in here ends this helper, not the calling test.
  void Answer(const std::vector<Transfer>& transfers) {
    auto* reply = new tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP;
    reply->TotalItem = static_cast<int>(transfers.size());
    // An empty answer still gets an array of one element, while TotalItem stays 0: the count says
    // there are no rows.
    reply->Items =
        new tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP::_ItemDataStream[std::max<std::size_t>(transfers.size(), 1)];
    for (std::size_t i = 0; i < transfers.size(); ++i) {
      auto& row = reply->Items[i];
      testsupport::PutText(row.FromAccountNo, "B1");
      testsupport::PutText(row.FromAccountType, transfers[i].from_type);
      testsupport::PutText(row.ToAccountNo, "B1C");
      testsupport::PutText(row.ToAccountType, transfers[i].to_type);
      testsupport::PutText(row.InputDateTime, "2024-03-05 10:11:12");
      testsupport::PutText(row.SymbolNo, transfers[i].symbol);
      testsupport::PutText(row.Exchange, transfers[i].exchange);
      // The quantity follows the position, 100, 200, 300, so rows can be told apart; the first
      // row's "100" is checked below.
      row.Qty = 100 * static_cast<int>(i + 1);
      row.RecordStatus = transfers[i].status;
    }
    Closure closure;
    pane_->RequestHistory_RSP(Replied<CAPI_client_instrument_transfer_history_list_field>(reply), &closure);
    ASSERT_TRUE(closure);
    closure();
    SettleCashVoucherGrid();
  }
  std::string Cell(int row, int column) { return Utf8Of(list().GetItemText(row, column)); }
  // Asks the column strategy for the colours of the status column, 10, instead of reading pixels.
  // The odd starting colours are markers: a text colour the strategy never set comes back as
  // RGB(1, 2, 3), which no case expects.
  COLORREF StatusColour(int row) {
    CGridInstrumentTransferHistoryColumnStrategy<CInstrumentTransferHistoryPane> strategy(pane_);
    COLORREF text = RGB(1, 2, 3);
    COLORREF back = RGB(4, 5, 6);
    strategy.ApplyRowColor(list(), row, 10, text, back);
    EXPECT_EQ(RGB(4, 5, 6), back) << "the back colour is left alone";
    return text;
  }
  std::string Csv() {
    CString text;
    EXPECT_EQ(1, pane_->MakeCSVFile(text));
    return Utf8Of(text);
  }
  bool RequestEnabled() { return ::IsWindowEnabled(Item(pane_, 1204)) != FALSE; }

  CInstrumentTransferHistoryPane* pane_ = nullptr;
};

TEST_F(InstrumentTransferHistoryPaneTest, StatusesAndAccountTypesShowTheirTextsAndColours) {
  // Types 1, 2, 3 and 7 have texts, and so do statuses 4 and 15. Type 5 and status 9 stand for
  // codes without one: their cells stay empty. The colour expected for status 9 has its top byte
  // set, which RGB() never produces, so it can't be mistaken for a real colour.
  Answer({{"TCH", "1", "7", 4}, {"XYZ", "2", "3", 15}, {"ABC", "5", "1", 9}});
  ASSERT_EQ(3, list().GetItemCount());
  struct Case {
    const char* from_type;
    const char* to_type;
    const char* status;
    COLORREF colour;
  } cases[] = {{"Cash", "Collateral", "Success", RGB(0, 0, 255)},
               {"Margin", "Futures", "Failure.", RGB(123, 123, 192)},
               {"", "Cash", "", static_cast<COLORREF>(0xFFFFFFFF)}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(cases[row].from_type, Cell(row, 3)) << row;
    EXPECT_EQ(cases[row].to_type, Cell(row, 5)) << row;
    EXPECT_EQ(cases[row].status, Cell(row, 10)) << row;
    EXPECT_EQ(cases[row].colour, StatusColour(row)) << row;
  }
  EXPECT_EQ("B1", Cell(0, 2));
  EXPECT_EQ("TCH", Cell(0, 7));
  EXPECT_EQ("100", Cell(0, 8));
  EXPECT_EQ("HKG", Cell(0, 9));
  // Only checked for being filled, so the test does not depend on how the date is formatted.
  EXPECT_FALSE(Cell(0, 6).empty()) << "the parsed date-time";
}

TEST_F(InstrumentTransferHistoryPaneTest, TheCsvKeepsTenColumnsAndDropsTheCellsCommas) {
  // Before any answer the file already has its title and heading lines, each ended by \r\n.
  EXPECT_EQ(
      "Instrument Transfer History \r\n"
      "Client Code,From Account NO,From Account Type,To Account NO,To Account Type,Date Time,Symbol,Qty,Exchange,"
      "Status\r\n",
      Csv());
  // Commas are put into two cells and, below, into one heading, because the two are treated
  // differently: "T,CH" must come out as TCH, but "Qty, shares" unchanged.
  Answer({{"T,CH", "7", "1", 4, "H,KG"}});
  list().SetColumnHeading(8, u"Qty, shares");
  const std::string csv = Csv();
  std::istringstream lines(csv);
  std::string title, heading, row;
  // getline splits at \n only, so each line keeps its \r; the search for "Success\r" below relies
  // on that to prove the status is the last cell.
  std::getline(lines, title);
  std::getline(lines, heading);
  std::getline(lines, row);
  EXPECT_NE(std::string::npos, heading.find("Qty, shares")) << "a heading keeps its commas";
  // Searching backwards from position 0 can match only at the start of the row, so this is a
  // starts-with check.
  EXPECT_EQ(0, row.rfind(",B1,Collateral,B1C,Cash,", 0)) << "the hidden client code is an empty cell: " << row;
  EXPECT_NE(std::string::npos, row.find(",TCH,100,HKG,Success\r")) << row;
  // Ten columns need nine separators. A comma left in "T,CH" or "H,KG" would raise the count.
  EXPECT_EQ(9, std::count(row.begin(), row.end(), ','));
}

TEST_F(InstrumentTransferHistoryPaneTest, AFileThatCannotBeCreatedIsToldAndThePaneStays) {
  Answer({{"TCH", "7", "1", 4}});
  // Has to exist before the click, since the export runs while the click's messages are handled.
  testsupport::RefusedExportForTesting refused(11583);
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(0, 2, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
  EXPECT_EQ(1, list().GetItemCount());
}

TEST_F(InstrumentTransferHistoryPaneTest, RequestSendsTheDaysAndRestsTenSeconds) {
  // Declared before the press so that the rest the press starts is measured on virtual time and
  // moves only with Advance.
  base::VirtualTimeForTesting time;
  CDateTimeCtrl* from = static_cast<CDateTimeCtrl*>(pane_->GetDlgItem(1172));
  CDateTimeCtrl* to = static_cast<CDateTimeCtrl*>(pane_->GetDlgItem(1176));
  from->SetTime(COleDateTime(2024, 3, 1, 0, 0, 0));
  to->SetTime(COleDateTime(2024, 3, 31, 0, 0, 0));
  Press(pane_, 1204);
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST", "StartDate=\"20240301\"", "EndDate=\"20240331\""}));
  // Matches the start of a client code such as B1, so a count of 0 means the request named no such
  // client.
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST", "ClientCode=\"B"}));
  EXPECT_FALSE(RequestEnabled());
  Answer({{"TCH", "7", "1", 4}});
  // The answer is already in, but the button is still resting, so this press must send nothing and
  // the count stays at 1.
  Press(pane_, 1204);
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST"})) << "the answer does not end the rest";
  // Seconds 1 to 9 go by one at a time, so a button that wakes early is reported with its second.
  // The tenth step, after the loop, is the one that enables it.
  for (int second = 1; second < 10; ++second) {
    time.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(RequestEnabled()) << second;
  }
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(RequestEnabled());
  EXPECT_FALSE(pane_->IsRequesting());
}

TEST_F(InstrumentTransferHistoryPaneTest, NoMenuOffTheRowsAndAnErrorKeepsTheRows) {
  Answer({{"TCH", "7", "1", 4}});
  // One row is loaded first, so the list has both a row and empty space beside it.
  EXPECT_EQ(0, testsupport::MenusBesideTheRows(list().GetSafeHwnd()));
  Closure closure;
  // The failure leaves RequestHistory_RSP as a thrown 8003 before any closure is set. With nothing
  // to run, the row from the earlier answer stays; a successful answer with no items, below, does
  // clear it.
  EXPECT_EQ(8003, ThrownError([&] {
              pane_->RequestHistory_RSP(Failed<CAPI_client_instrument_transfer_history_list_field>(8003), &closure);
            }));
  EXPECT_FALSE(closure);
  EXPECT_EQ(1, list().GetItemCount());
  Answer({});
  EXPECT_EQ(0, list().GetItemCount()) << "an empty answer empties the list";
}

}  // namespace
}  // namespace account_testing
