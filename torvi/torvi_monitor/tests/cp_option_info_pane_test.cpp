// The client option position pane as the staff use it: the server's percentages in the combo
// box, the summary of the accounts at the chosen one with its colours, an account's trades
// below, the replies that no longer match what the pane shows dropped, F5, the headings in
// both languages, the mediator's rules on their own, and pictures in English and simplified
// Chinese.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "mfc/string_conversion.h"
#include "monitor/cp_option_data.h"
#include "monitor/cp_option_detail_view.h"
#include "monitor/cp_option_info_mediator.h"
#include "monitor/cp_option_info_pane.h"
#include "monitor/cp_option_summary_view.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/nested_position_replies.h"
#include "torviapi/replies/position_value_replies.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Handle = CCPOptionMode::Handle;
using Percentages = tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP;
using Summary = tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP;
using Detail = tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP;

// The drawn check compares pixels with these values exactly, so they must equal what the colour
// strategies write, not merely look alike.
constexpr COLORREF kOptionInfoRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Differs from red, green and blue above, so a strategy that leaves its arguments alone can be
// told from one that writes a colour.
constexpr COLORREF kUnchanged = RGB(1, 2, 3);

// One account line of a summary reply. The tests fill it by position, so the order account, calls,
// puts matters: swapping the two doubles would swap the red and the green cell.
struct SummaryRow {
  const char* account;
  double calls;
  double puts;
};

// One position of a detail reply, filled by position. The date is the server's text, not a parsed
// date; in buy_sell 1 shows as Buy, 2 as Sell and 0 as an empty side.
struct Trade {
  const char* symbol;
  const char* trade_date;
  int buy_sell;
  int qty;
  double price;
};

// Builds the server's answer as fractions, 0.15 for 15 %. The structure is made with new and
// returned raw; nothing in this function keeps or frees it.
Percentages* PercentageReply(const std::vector<double>& values) {
  auto* reply = new Percentages;
  reply->TotalItem = static_cast<int>(values.size());
  // An empty list gives a count of 0 and a null array, which is the form in which the tests send a
  // reply without rows.
  reply->Items = values.empty() ? nullptr : new Percentages::_ItemDataStream[values.size()];
  for (std::size_t i = 0; i < values.size(); ++i) reply->Items[i].Percentage = values[i];
  return reply;
}

// The percentage is a parameter of its own and is not taken from any request, so a test can answer
// a request with a value that no longer fits the pane.
Summary* SummaryReply(double percentage, const std::vector<SummaryRow>& rows) {
  auto* reply = new Summary;
  reply->Percentage = percentage;
  reply->TotalItem = static_cast<int>(rows.size());
  reply->Items = rows.empty() ? nullptr : new Summary::_ItemDataStream[rows.size()];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Unbounded copy: the account given by a test has to fit the field with its terminating zero.
    std::strcpy(reply->Items[i].AccountID, rows[i].account);
    reply->Items[i].TotalShortCallOptionsValue = rows[i].calls;
    reply->Items[i].TotalShortPutOptionsValue = rows[i].puts;
  }
  return reply;
}

// Order and trade number are the same for every position, so rows can be told apart by symbol
// only. Account and percentage are what the pane compares with its own state before it takes the
// trades.
Detail* DetailReply(const char* account, double percentage, const std::vector<Trade>& trades) {
  auto* reply = new Detail;
  std::strcpy(reply->AccountID, account);
  reply->Percentage = percentage;
  reply->PositionCount = static_cast<int>(trades.size());
  reply->PositionItems = trades.empty() ? nullptr : new Detail::_PositionItem[trades.size()];
  for (std::size_t i = 0; i < trades.size(); ++i) {
    Detail::_PositionItem& item = reply->PositionItems[i];
    std::strcpy(item.Symbol, trades[i].symbol);
    std::strcpy(item.OrderNo, "OP1");
    std::strcpy(item.TradeNo, "OT1");
    // Copies at most one character less than the field holds and pads shorter text with zeros, so
    // "" clears the copied bytes instead of leaving what was there.
    std::strncpy(item.TradeDate, trades[i].trade_date, sizeof(item.TradeDate) - 1);
    item.BuySell = trades[i].buy_sell;
    item.Qty = trades[i].qty;
    item.Price = trades[i].price;
  }
  return reply;
}

// Drives a real pane with a recording sender in place of the server. A user action makes the pane
// send a request, the request lands in sent_, Sent picks it out by type, and Deliver hands a built
// reply back through that same request. A test can therefore choose the order in which replies
// arrive, answer one request twice, or answer with data that does not belong to it.
class CPOptionInfoPaneTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    pane_ = new CCPOptionInfoPane;
    // Has to come before Create: the pane asks for the percentages while it opens, and every test
    // relies on finding that first request in sent_.
    pane_->GetMediator().GetMode().SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"STK OPT C/P", frame_, WS_CHILD | WS_VISIBLE, 32916));
    // Gives the lists room, since the tests click cells at their centre and count pixels in the
    // drawn window.
    pane_->SetWindowPos(nullptr, 0, 0, 900, 520, SWP_NOZORDER);
    SettleGrid();
  }

  CCPOptionSummaryView& SummaryView() { return *pane_->GetSummaryView(); }
  CCPOptionDetailView& DetailView() { return *pane_->GetDetailView(); }
  CMultipurposeGridListCtrl& SummaryList() { return SummaryView().GetList(); }
  CMultipurposeGridListCtrl& DetailList() { return DetailView().GetList(); }
  CComboBox& Box() { return pane_->GetPercentageBox(); }

  // Keeps the order of sending, so back() is the latest request of that type and at(n) the n-th,
  // counted from 0 among its own type. The result is a snapshot: after another action it must be
  // fetched again to see new requests.
  template <class H>
  std::vector<boost::shared_ptr<H>> Sent() const {
    std::vector<boost::shared_ptr<H>> found;
    for (const Handle& handle : sent_) {
      // The cast yields null for a request of another type, which is how the mixed list is
      // filtered.
      if (auto typed = boost::dynamic_pointer_cast<H>(handle)) found.push_back(typed);
    }
    return found;
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < Box().GetCount(); ++i) {
      CString text;
      Box().GetLBText(i, text);
      items.push_back(Utf8(text));
    }
    return items;
  }
  // Answers the latest percentage request, and may be called repeatedly for the same one. SetUp
  // guarantees that there is one, as the pane sends it on opening.
  void LoadPercentages(const std::vector<double>& values) {
    Deliver(Sent<CAPI_company_eopercentage_queryvalue>().back(), PercentageReply(values));
  }
  // The person picks the combo box's item.
  void Choose(int item) {
    ::SendMessageW(Box().GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    // Windows sends no CBN_SELCHANGE when the selection is set by CB_SETCURSEL, so the
    // notification a real pick would raise is sent to the pane by hand. Without it the box would
    // change and the pane would never hear of it.
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(CCPOptionInfoPane::kPercentageBox, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Box().GetSafeHwnd()));
    SettleGrid();
  }
  // The request index counts summary requests only, and at() throws if the pane has not sent that
  // many. The percentage goes into the reply and need not be the one that was asked.
  void AnswerSummary(std::size_t request, double percentage, const std::vector<SummaryRow>& rows) {
    Deliver(Sent<CAPI_company_eosymbolsummary_queryvalue>().at(request), SummaryReply(percentage, rows));
    SettleGrid();
  }
  // As with the summary, index, account and percentage are independent of each other, which lets a
  // test send a detail that is late or meant for another account.
  void AnswerDetail(std::size_t request, const char* account, double percentage, const std::vector<Trade>& trades) {
    Deliver(Sent<CAPI_client_eossymboldetail_queryvalue>().at(request), DetailReply(account, percentage, trades));
    SettleGrid();
  }
  // The person clicks the summary's row.
  void ClickSummaryRow(int row) {
    CRect cell;
    // A fatal assertion here leaves just this helper, so the calling test goes on after a failed
    // click; the failure is still recorded.
    ASSERT_TRUE(SummaryList().GetCellRect(row, 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(SummaryList().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    SettleGrid();
  }
  // Looks the account up in column 1, so no test depends on the order in which the grid puts its
  // rows. Gives -1 if the account is not shown.
  int SummaryRowOf(const char* account) {
    for (int row = 0; row < SummaryList().GetItemCount(); ++row) {
      if (Utf8(SummaryList().GetItemText(row, 1)) == account) return row;
    }
    return -1;
  }
  // The usual start: the broker's four percentages, 15 % chosen and its summary shown.
  void ShowSummaryAt15() {
    // Item 0 of this list is 0.15, and the answer goes to summary request 0. A test must therefore
    // call this before it makes any other choice.
    LoadPercentages({0.15, 0.125, 0.1, 1});
    Choose(0);
    AnswerSummary(0, 0.15, {{"AB01", -1234.5, 1234.5}, {"AB02", 1e-8, DBL_MAX}});
  }

  // Created anew for each test in SetUp. The test that destroys the window sets it to null itself.
  CCPOptionInfoPane* pane_ = nullptr;
  // Holds shared handles, so a request stays alive and can be answered even after the pane has
  // moved on or is gone.
  std::vector<Handle> sent_;
};

// A new list must not choose for the user: the box stays at -1 and no summary is asked until an
// item is picked.
TEST_F(CPOptionInfoPaneTest, ThePercentagesFillTheBoxWithoutAChoiceAndAnotherListReplacesThem) {
  // The pane asks for them once as it opens, on HKF, and for nothing else.
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_EQ(Sent<CAPI_company_eopercentage_queryvalue>().size(), 1u);
  EXPECT_STREQ(Sent<CAPI_company_eopercentage_queryvalue>()[0]->GetData().Exchange, "HKF");

  LoadPercentages({0.15, 0.125, 0.1, 1, 0});
  EXPECT_EQ(Items(), (std::vector<std::string>{"15%", "12.5%", "10%", "100%", "0%"}));
  EXPECT_EQ(Box().GetCurSel(), -1);
  // The selected percentage reads 0 both without a choice and for the item "0%", so
  // HasPercentageSelected is what tells the two apart.
  EXPECT_FALSE(pane_->HasPercentageSelected());
  EXPECT_EQ(pane_->GetSelectedPercentage(), 0);
  EXPECT_EQ(sent_.size(), 1u) << "nothing asked until the person chooses";

  Choose(1);
  EXPECT_EQ(pane_->GetSelectedPercentage(), 0.125);
  // A second list replaces every item and leaves no choice; an empty one changes nothing.
  LoadPercentages({0.2, 0.05});
  EXPECT_EQ(Items(), (std::vector<std::string>{"20%", "5%"}));
  EXPECT_EQ(Box().GetCurSel(), -1);
  LoadPercentages({});
  EXPECT_EQ(Items(), (std::vector<std::string>{"20%", "5%"}));
}

// Checks both directions of the conversion between fraction and text without going through the
// box.
TEST_F(CPOptionInfoPaneTest, PercentageTextsReadBackAsFractions) {
  // The fraction is shown times 100 with no trailing zeros: 0.125 becomes "12.5%", 1 becomes
  // "100%", and 0.0005 keeps both decimals as "0.05%".
  const struct {
    double fraction;
    const char* text;
  } kTexts[] = {{0.15, "15%"}, {0.125, "12.5%"}, {0.1, "10%"}, {1, "100%"}, {0, "0%"}, {0.0005, "0.05%"}};
  for (const auto& c : kTexts) EXPECT_EQ(Utf8(PercentageText(c.fraction)), c.text) << c.fraction;
  // Blanks around the number or before the sign do not matter. Text without a number gives 0, the
  // same result as "0%", so a caller cannot detect unreadable text from the value.
  const struct {
    const char16_t* text;
    double fraction;
  } kReads[] = {{u"12.5 %", 0.125}, {u"15%", 0.15}, {u" 100% ", 1}, {u"%", 0}, {u"abc", 0}, {u"", 0}};
  for (const auto& c : kReads) {
    // Compared with ==, so reading "15%" has to give the very double that the literal 0.15 gives.
    EXPECT_EQ(PercentageFromText(c.text), c.fraction) << Utf8(c.text);
  }
}

TEST_F(CPOptionInfoPaneTest, ChoosingAPercentageAsksItsSummaryWhoseValuesShowInRedAndGreen) {
  ShowSummaryAt15();
  const auto summaries = Sent<CAPI_company_eosymbolsummary_queryvalue>();
  ASSERT_EQ(summaries.size(), 1u);
  // The request carries the fraction, 0.15, and not the 15 shown in the box.
  EXPECT_EQ(summaries[0]->GetData().Percentage, 0.15);
  EXPECT_STREQ(summaries[0]->GetData().Exchange, "HKF");
  ASSERT_EQ(SummaryList().GetItemCount(), 2);

  const int ab01 = SummaryRowOf("AB01");
  const int ab02 = SummaryRowOf("AB02");
  // Row -1 would otherwise go on into the cell and colour checks below.
  ASSERT_GE(ab01, 0);
  ASSERT_GE(ab02, 0);
  // -1234.5 red, 1234.5 green; next to zero and left out both empty, their colour untouched.
  const struct {
    int row;
    int column;
    const char* text;
    COLORREF colour;
  } kCells[] = {{ab01, 2, "-1234.50", kOptionInfoRed},
                {ab01, 3, "1234.50", kGreen},
                {ab02, 2, "", kUnchanged},
                {ab02, 3, "", kUnchanged}};
  for (const auto& c : kCells) {
    EXPECT_EQ(Utf8(SummaryList().GetItemText(c.row, c.column)), c.text) << c.row << " " << c.column;
    // The flag selects which value the strategy judges: true for column 2, the calls, and false
    // for column 3, the puts.
    CGridCallOrPutColumnStrategy strategy(&SummaryView(), c.column == 2);
    COLORREF text = kUnchanged;
    COLORREF back = kUnchanged;
    // Both colours go in holding the marker, so an empty cell must leave the marker in place,
    // while a coloured one replaces the text colour and never the background.
    strategy.ApplyRowColor(SummaryList(), c.row, c.column, text, back);
    EXPECT_EQ(text, c.colour) << c.row << " " << c.column;
    EXPECT_EQ(back, kUnchanged);
  }
  // No row there: nothing changes.
  CGridCallOrPutColumnStrategy strategy(&SummaryView(), true);
  COLORREF text = kUnchanged;
  COLORREF back = kUnchanged;
  // Row 5 lies beyond the two rows shown.
  strategy.ApplyRowColor(SummaryList(), 5, 2, text, back);
  EXPECT_EQ(text, kUnchanged);

  // As drawn: red ink in the call cell of AB01, green in its put cell.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(SummaryList().GetSafeHwnd());
  // Counts pixels of exactly the given colour. Blended pixels at the edges of the letters do not
  // count, so the checks ask for more than none and not for a fixed number.
  const auto count = [&](int column, COLORREF colour) {
    CRect cell;
    EXPECT_TRUE(SummaryList().GetCellRect(ab01, column, LVIR_BOUNDS, cell));
    int found = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) found += image.PixelAt(x, y) == colour ? 1 : 0;
    }
    return found;
  };
  EXPECT_GT(count(2, kOptionInfoRed), 0);
  EXPECT_GT(count(3, kGreen), 0);
}

// Replies can overtake each other: 15 % is asked first and 10 % second, but the second is answered
// first. What counts is the percentage inside the reply, compared with the one chosen now.
TEST_F(CPOptionInfoPaneTest, OnlyTheSummaryOfThePercentageShownLastIsTaken) {
  LoadPercentages({0.15, 0.125, 0.1, 1});
  Choose(0);
  Choose(2);
  ASSERT_EQ(Sent<CAPI_company_eosymbolsummary_queryvalue>().size(), 2u);
  AnswerSummary(1, 0.1, {{"AB03", -1, 2}});
  ASSERT_EQ(SummaryList().GetItemCount(), 1);
  // The first one, late: dropped.
  AnswerSummary(0, 0.15, {{"AB01", -5, 5}, {"AB02", -6, 6}});
  ASSERT_EQ(SummaryList().GetItemCount(), 1);
  // Confirms that the row itself is still the one for 10 %, beyond the count being unchanged.
  EXPECT_EQ(Utf8(SummaryList().GetItemText(0, 1)), "AB03");
  // A reply without rows brings nothing.
  AnswerSummary(1, 0.1, {});
  // This reply does match the chosen percentage, yet having no rows it leaves AB03 standing
  // instead of emptying the list.
  EXPECT_EQ(SummaryList().GetItemCount(), 1);
}

// A detail is taken only if both its account and its percentage equal what the pane has selected
// at that moment; each part is broken in turn here.
TEST_F(CPOptionInfoPaneTest, SelectingAnAccountListsItsTradesAndAStaleDetailIsDropped) {
  ShowSummaryAt15();
  ClickSummaryRow(SummaryRowOf("AB01"));
  EXPECT_EQ(Utf8(SummaryView().GetSelectedAccount()), "AB01");
  auto details = Sent<CAPI_client_eossymboldetail_queryvalue>();
  // One click may send more than one request, so the test asks for at least one and looks at the
  // latest.
  ASSERT_FALSE(details.empty());
  EXPECT_STREQ(details.back()->GetData().AccountID, "AB01");
  EXPECT_EQ(details.back()->GetData().Percentage, 0.15);
  EXPECT_STREQ(details.back()->GetData().Exchange, "HKF");

  const std::size_t first = details.size() - 1;
  AnswerDetail(
      first, "AB01", 0.15,
      {{"HSI16400CF", "20240115", 2, 2, 1030}, {"HSI16600CF", "00000000", 0, 0, 0}, {"HSI17000PF", "", 1, 1, 5}});
  // The position with zero quantity and the one without a date are listed as well; neither is
  // filtered out.
  ASSERT_EQ(DetailList().GetItemCount(), 3);
  // Another account's trades, or another percentage's, do not replace them.
  AnswerDetail(first, "AB02", 0.15, {{"HSI17000CF", "20240118", 2, 3, 430}});
  AnswerDetail(first, "AB01", 0.125, {{"HSI17000CF", "20240118", 2, 3, 430}});
  // Account names are compared with case, so "ab01" does not count as AB01.
  AnswerDetail(first, "ab01", 0.15, {{"HSI17000CF", "20240118", 2, 3, 430}});
  EXPECT_EQ(DetailList().GetItemCount(), 3);

  // Selecting the other account empties the trades before its own are asked.
  ClickSummaryRow(SummaryRowOf("AB02"));
  EXPECT_EQ(DetailList().GetItemCount(), 0);
  // The earlier snapshot ends before this click, so it is fetched again; its size also serves as
  // the reference count for the check at the end.
  details = Sent<CAPI_client_eossymboldetail_queryvalue>();
  EXPECT_STREQ(details.back()->GetData().AccountID, "AB02");
  AnswerDetail(first, "AB01", 0.15, {{"HSI16400CF", "20240115", 2, 2, 1030}});
  EXPECT_EQ(DetailList().GetItemCount(), 0) << "the first account's late reply";

  // Another percentage clears the selected account, so its late detail is dropped too.
  Choose(1);
  // No summary is answered for the new percentage, so the summary list stays empty for the rest of
  // the test.
  EXPECT_TRUE(SummaryView().GetSelectedAccount().IsEmpty());
  AnswerDetail(details.size() - 1, "AB02", 0.15, {{"HSI17000CF", "20240118", 2, 3, 430}});
  EXPECT_EQ(DetailList().GetItemCount(), 0);
  // A selection notification for a row the emptied list no longer shows asks nothing.
  NMLISTVIEW change{};
  change.hdr.hwndFrom = SummaryList().GetSafeHwnd();
  change.hdr.idFrom = CCPOptionSummaryView::kListId;
  change.hdr.code = LVN_ITEMCHANGED;
  change.iItem = 0;
  // The old state stays zero from the initialiser, so the message reads as row 0 becoming
  // selected, although no such row exists any more.
  change.uNewState = LVIS_SELECTED;
  SummaryView().SendMessage(WM_NOTIFY, CCPOptionSummaryView::kListId, reinterpret_cast<LPARAM>(&change));
  // The count dates from before the percentage was changed, so this shows that neither that change
  // nor the notification asked for a detail.
  EXPECT_EQ(Sent<CAPI_client_eossymboldetail_queryvalue>().size(), details.size());
  EXPECT_TRUE(SummaryView().GetSelectedAccount().IsEmpty());
}

// Three positions cover the cases: A is a dated sale, B has every number zero, and C is an undated
// purchase.
TEST_F(CPOptionInfoPaneTest, TheTradesShowTheirDatesSidesAndAmounts) {
  ShowSummaryAt15();
  ClickSummaryRow(SummaryRowOf("AB01"));
  AnswerDetail(Sent<CAPI_client_eossymboldetail_queryvalue>().size() - 1, "AB01", 0.15,
               {{"A", "20240115", 2, 2, 1030}, {"B", "00000000", 0, 0, 0}, {"C", "", 1, 1, 5.5}});
  ASSERT_EQ(DetailList().GetItemCount(), 3);
  const auto row = [this](const char* symbol) {
    for (int at = 0; at < DetailList().GetItemCount(); ++at) {
      if (Utf8(DetailList().GetItemText(at, 1)) == symbol) return at;
    }
    return -1;
  };
  // Zero is treated differently by column: B shows its quantity as "0" but its price as empty. The
  // side colour is blue for 1 and red for both 2 and 0, so B counts as red although its side text
  // is empty.
  const struct {
    const char* symbol;
    const char* side;
    bool dated;
    const char* qty;
    const char* price;
    COLORREF colour;
  } kRows[] = {{"A", "Sell", true, "2", "1030.00", kOptionInfoRed},
               {"B", "", false, "0", "", kOptionInfoRed},
               {"C", "Buy", false, "1", "5.50", kBlue}};
  for (const auto& c : kRows) {
    const int at = row(c.symbol);
    ASSERT_GE(at, 0) << c.symbol;
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 2)), "OP1");
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 3)), "OT1");
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 4)), c.side) << c.symbol;
    // Only whether there is a date text is checked here; its wording is compared with the item's
    // own text at the end of the test.
    EXPECT_EQ(DetailList().GetItemText(at, 5).IsEmpty(), !c.dated) << c.symbol;
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 6)), c.qty) << c.symbol;
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 7)), c.price) << c.symbol;
    EXPECT_EQ(Utf8(DetailList().GetItemText(at, 8)), "") << "never covered";
    cp_option::CGridBuyOrSellColumnStrategy strategy(&DetailView());
    COLORREF text = kUnchanged;
    COLORREF back = kUnchanged;
    strategy.ApplyRowColor(DetailList(), at, 4, text, back);
    EXPECT_EQ(text, c.colour) << c.symbol;
    EXPECT_EQ(back, kUnchanged);
  }
  // Goes from the visible row to the data behind it, which proves that "20240115" was parsed into
  // a date and not just passed on as text.
  const auto item = DetailView().GetShownRow(row("A"));
  ASSERT_TRUE(item);
  const COleDateTime& date = item->GetTradeDate();
  ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(date.GetYear(), 2024);
  EXPECT_EQ(date.GetMonth(), 1);
  EXPECT_EQ(date.GetDay(), 15);
  EXPECT_EQ(Utf8(DetailList().GetItemText(row("A"), 5)), Utf8(item->GetTradeDateText()));
}

TEST_F(CPOptionInfoPaneTest, TradeDatesReadFromTheirDigits) {
  // Eight digits and the form with dashes are both read. A year alone, all zeros and impossible
  // parts such as month 13 with day 45 in "20241345" give a date that is not valid.
  const struct {
    const char16_t* text;
    bool valid;
    int year, month, day;
  } kDates[] = {{u"20240115", true, 2024, 1, 15}, {u"2024-01-15", true, 2024, 1, 15},
                {u"00000000", false, 0, 0, 0},    {u"", false, 0, 0, 0},
                {u"2024", false, 0, 0, 0},        {u"20241345", false, 0, 0, 0},
                {u"abc", false, 0, 0, 0}};
  for (const auto& c : kDates) {
    const COleDateTime date = TradeDateOf(c.text);
    // Fatal on a mismatch, so year, month and day are never read from a date that should have been
    // valid but is not.
    ASSERT_EQ(date.GetStatus() == COleDateTime::valid, c.valid) << Utf8(c.text);
    if (!c.valid) continue;
    EXPECT_EQ(date.GetYear(), c.year);
    EXPECT_EQ(date.GetMonth(), c.month);
    EXPECT_EQ(date.GetDay(), c.day);
  }
}

TEST_F(CPOptionInfoPaneTest, RefreshAsksTheSummaryAgainOnlyWithAPercentageChosen) {
  LoadPercentages({0.15, 0.1});
  const std::size_t before = sent_.size();
  // F5 without a choice: nothing sent, nothing emptied.
  pane_->SetFocus();
  // The key and the command below are two ways into the same refresh, and neither may send
  // anything while no percentage is chosen.
  PressKey(VK_F5);
  pane_->SendMessage(WM_COMMAND, CCPOptionInfoPane::kRefreshCommand, 0);
  EXPECT_EQ(sent_.size(), before);

  Choose(0);
  AnswerSummary(0, 0.15, {{"AB01", -1, -2}});
  ClickSummaryRow(0);
  AnswerDetail(Sent<CAPI_client_eossymboldetail_queryvalue>().size() - 1, "AB01", 0.15, {{"A", "20240115", 2, 2, 10}});
  ASSERT_EQ(DetailList().GetItemCount(), 1);
  // Taken after the click, so that a detail request sent by the refresh would show as a
  // difference.
  const std::size_t details = Sent<CAPI_client_eossymboldetail_queryvalue>().size();
  // F5 in the pane empties both views and asks the summary at 15 % again, and no detail.
  SummaryList().SetFocus();
  // The focus is in a child list this time, so the key has to find its way from there to the pane.
  PressKey(VK_F5);
  SettleGrid();
  const auto summaries = Sent<CAPI_company_eosymbolsummary_queryvalue>();
  // One request comes from the choice and one from F5.
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries.back()->GetData().Percentage, 0.15);
  EXPECT_EQ(SummaryList().GetItemCount(), 0);
  EXPECT_EQ(DetailList().GetItemCount(), 0);
  // The selection has to go with the rows; otherwise a late detail for AB01 would still match and
  // fill the emptied list.
  EXPECT_TRUE(SummaryView().GetSelectedAccount().IsEmpty());
  EXPECT_EQ(Sent<CAPI_client_eossymboldetail_queryvalue>().size(), details);
  // The refresh leaves the percentages alone: the one request is still that from opening.
  EXPECT_EQ(Sent<CAPI_company_eopercentage_queryvalue>().size(), 1u);
}

TEST_F(CPOptionInfoPaneTest, AnErrorReplyThrowsItsNumberAndLeavesTheListsEmpty) {
  EXPECT_EQ(Refuse(Sent<CAPI_company_eopercentage_queryvalue>().back(), 8003), 8003);
  EXPECT_EQ(Box().GetCount(), 0);
  // Asks for the list again after the refusal, so that the rest of the test runs on a new request
  // and shows that an error does not block later ones.
  pane_->GetMediator().RequestPercentageList();
  LoadPercentages({0.15});
  Choose(0);
  EXPECT_EQ(Refuse(Sent<CAPI_company_eosymbolsummary_queryvalue>().back(), 8102), 8102);
  SettleGrid();
  EXPECT_EQ(SummaryList().GetItemCount(), 0);
}

// A reply passes in two steps: the callback takes it and produces a closure, and the closure then
// applies it. The pane may be destroyed between them, so the steps are run by hand here instead of
// through Deliver.
TEST_F(CPOptionInfoPaneTest, AReplyAfterThePaneClosedReachesNothing) {
  LoadPercentages({0.15});
  Choose(0);
  // A copy of the shared handle, which keeps the request usable once the pane is gone.
  const Handle summary = Sent<CAPI_company_eosymbolsummary_queryvalue>().back();
  summary->SetAPIStructPtr(SummaryReply(0.15, {{"AB01", -1, -1}}));
  // The reply is taken on the API thread before the pane goes; its closure runs after.
  boost::function<void()> closure;
  summary->m_fnCallback(summary, &closure);
  // Shows that the reply was accepted while the pane lived; without a closure the call after the
  // destruction would test nothing.
  ASSERT_TRUE(closure);
  SettleGrid();
  pane_->DestroyWindow();
  pane_ = nullptr;
  SettleGrid();
  // No expectation follows, since there is no pane left to look at: the check is that the call
  // returns.
  closure();
  // And one that comes later still is not even loaded.
  boost::function<void()> later;
  summary->m_fnCallback(summary, &later);
  // With the pane gone the callback leaves the closure empty, so nothing is queued for later.
  EXPECT_FALSE(later);
}

TEST_F(CPOptionInfoPaneTest, TheMediatorMatchesWithinTheDoubleEpsilonAndDoesNothingWithoutItsParts) {
  // On its own: no pane, no views.
  {
    CCPOptionInfoMediator mediator;
    std::vector<Handle> sent;
    mediator.GetMode().SetSenderForTesting([&sent](const Handle& handle) { sent.push_back(handle); });
    mediator.SetLang();
    mediator.SetFont(12);
    mediator.OnCustomerSettingChange();
    mediator.Refresh();
    EXPECT_TRUE(sent.empty());
    // Zero is what an absent choice reads as, but it must not match, or a reply for 0 % would be
    // taken with nothing chosen.
    EXPECT_FALSE(mediator.MatchesPercentage(0));
    EXPECT_FALSE(mediator.MatchesPercentageAndAccount(u"", 0));
    std::vector<void*> visitors;
    mediator.GetVistors(visitors);
    // The mode is the one visitor the mediator has by itself; views and pane are absent from the
    // list until they exist.
    EXPECT_EQ(visitors, std::vector<void*>{&mediator.GetMode()});
  }
  LoadPercentages({0.15});
  Choose(0);
  const double chosen = pane_->GetSelectedPercentage();
  // The doubles next to 0.15 are about 2.8e-17 away, well inside the epsilon of about 2.2e-16, so
  // they match. A difference of 1e-6 is far outside it and does not.
  const struct {
    double percentage;
    bool matches;
  } kCases[] = {{0.15, true},
                {std::nextafter(0.15, 1.0), true},
                {std::nextafter(0.15, 0.0), true},
                {0.15 + 1e-6, false},
                {0.15 - 1e-6, false},
                {0.1, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(pane_->GetMediator().MatchesPercentage(c.percentage), c.matches) << c.percentage;
    // The free function has to agree with the mediator in each case, so that the two cannot drift
    // apart.
    EXPECT_EQ(SamePercentage(chosen, c.percentage), c.matches) << c.percentage;
  }
  // Without a selected account no detail matches, an empty one included.
  EXPECT_FALSE(pane_->GetMediator().MatchesPercentageAndAccount(u"AB01", 0.15));
}

TEST_F(CPOptionInfoPaneTest, TheLanguageRelabelsTheBoxAndBothViewsAndTheFontReachesThem) {
  // Language 2 comes first and 0 second, so the second round must replace the Chinese texts of the
  // first; labels set once and never changed could not pass both.
  const struct {
    int language;
    const char* label;
    const char* account;
    const char* covered;
  } kLanguages[] = {{2, "百分比:", "账户号码", "已备兑"}, {0, "Percentage:", "Account ID", "Covered"}};
  for (const auto& c : kLanguages) {
    UseLanguage(c.language);
    pane_->SendMessage(4425, static_cast<WPARAM>(c.language), 0);
    pane_->SetLang(c.language);
    CString label;
    pane_->GetDlgItem(CCPOptionInfoPane::kPercentageLabel)->GetWindowText(label);
    EXPECT_EQ(Utf8(label), c.label);
    EXPECT_EQ(Utf8(SummaryList().GetColumnHeading(1)), c.account);
    // Column 8 is the one that stays empty in the rows, so its heading is the only text there.
    EXPECT_EQ(Utf8(DetailList().GetColumnHeading(8)), c.covered);
  }
  // A font size rebuilds both lists' fonts.
  pane_->SetFont(14);
  // Checks that a font is set on each list, not its size.
  EXPECT_NE(SummaryList().GetFont(), nullptr);
  EXPECT_NE(DetailList().GetFont(), nullptr);
}

TEST_F(CPOptionInfoPaneTest, PicturesOfBothViewsInEnglishAndSimplifiedChinese) {
  ShowSummaryAt15();
  ClickSummaryRow(SummaryRowOf("AB01"));
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    // Both rounds answer the latest detail request, which the click before the loop made sure
    // exists.
    AnswerDetail(Sent<CAPI_client_eossymboldetail_queryvalue>().size() - 1, "AB01", 0.15,
                 {{"HSI16400CF", "20240115", 2, 2, 1030}, {"HSI16600CF", "20240117", 1, 1, 830}});
    // The columns as the grid refits them a second after rows came.
    SummaryList().FitAllColumns(FALSE);
    DetailList().FitAllColumns(FALSE);
    const std::string name = std::string("cp_option_info_") + (language == 0 ? "en" : "zh_CN");
    const std::string path = Picture(pane_->GetSafeHwnd(), name);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    // The parts are checked one by one, because ink somewhere in the pane would not reveal a blank
    // heading or an empty list.
    for (CWnd* part : {static_cast<CWnd*>(pane_->GetDlgItem(CCPOptionInfoPane::kPercentageLabel)),
                       static_cast<CWnd*>(SummaryList().GetHeaderCtrl()), static_cast<CWnd*>(&SummaryList()),
                       static_cast<CWnd*>(DetailList().GetHeaderCtrl()), static_cast<CWnd*>(&DetailList())}) {
      ASSERT_NE(part, nullptr);
      CRect rect;
      part->GetWindowRect(&rect);
      // The picture is of the pane, so the screen rectangle has to be brought into the pane's
      // client coordinates before pixels are looked up.
      pane_->ScreenToClient(&rect);
      EXPECT_GT(testsupport::InkInForTesting(image, rect), 0) << path;
    }
  }
}

}  // namespace
}  // namespace torvi_test
