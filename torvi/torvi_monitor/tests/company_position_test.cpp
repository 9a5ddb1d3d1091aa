// The company position pane as a person sees it: both markets asked for at opening, the
// sums of every level (category, class, expiry, call and put side, symbol; under NHK the
// symbol's market group), zeros shown, rows without a category or without symbol details
// left out, the ratio bars' parts and texts read from the pixels, the text colours and the
// bold market rows from the paint's calls, the background colours, F5 (nothing while a
// refresh is outstanding, an older answer dropped, empty and refused answers letting F5 work
// again), an opened node still open after F5, "&" shown, and pictures in English and
// simplified Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "monitor/company_position.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/position_value_replies.h"
#include "win32/gdi_testing.h"
#include "win32/input.h"
#include "win32/recording_dc.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Handle = CCompanyPosition::Handle;
using Tree = CCompanyPositionTree;

// One position row in short form; Reply spreads it over the answer's fields. type, stock and call
// become SymbolType, StockSymbol and CallOptions, from which the pane picks the category and the
// call or put side. Under HKF, type 1 with stock 0 goes to INDEX FUTURES, type 2 to INDEX OPTIONS
// or, with stock 1, to STOCK OPTIONS.
struct Line {
  const char* symbol;
  const char* symbol_class;
  int type;
  int stock;
  int call;
  const char* expiry;
  int prev_long;
  int prev_short;
  int long_qty;
  int short_qty;
};

// Turns the lines into a heap-allocated answer and works out the derived fields. HSIF4 with 12, 4,
// 30, 10 gets PrevNet 12 - 4 = 8, TotalLong 12 + 30 = 42 and TotalShort 4 + 10 = 14. The net of
// the totals, 28, is not filled in, so what column 9 shows is the pane's own sum. The texts are
// copied unchecked and must fit their fields.
tagCOMPANY_POSITION_QUERYVALUE_RSP* Reply(const std::vector<Line>& lines) {
  auto* reply = new tagCOMPANY_POSITION_QUERYVALUE_RSP;
  reply->TotalItem = static_cast<int>(lines.size());
  reply->Items = new tagCOMPANY_POSITION_QUERYVALUE_RSP::_ItemDataStream[lines.size()];
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    auto& item = reply->Items[i];
    std::strcpy(item.Symbol, line.symbol);
    std::strcpy(item.SymbolClass, line.symbol_class);
    std::strcpy(item.ExpiryDate, line.expiry);
    item.SymbolType = line.type;
    item.StockSymbol = line.stock;
    item.CallOptions = line.call;
    item.PrevLong = line.prev_long;
    item.PrevShort = line.prev_short;
    item.PrevNet = line.prev_long - line.prev_short;
    item.LongQty = line.long_qty;
    item.ShortQty = line.short_qty;
    item.TotalLong = line.prev_long + line.long_qty;
    item.TotalShort = line.prev_short + line.short_qty;
  }
  return reply;
}

// Symbol details of an NHK symbol in the data cache, under a code no other test uses.
void AddDetails(const char* symbol, const char* symbol_class, const char* market) {
  // The details go into the cache behind CCommData::GetInstance, which is not part of the pane or
  // the fixture, and are stored under the symbol's full code, backslashes included.
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  std::strcpy(record.Symbol, symbol);
  std::strcpy(record.Class, symbol_class);
  std::strcpy(record.Exchange, "NHK");
  std::strcpy(record.Market, market);
  record.TotalItem = 1;
  CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &record);
}

// The rows are out of order on purpose of the checks below: HSI stands before HHI and a put before
// the calls, so the order in the tree is the pane's own. HSIO spans two expiry months and both
// sides, which gives the lower levels something to add up. ZCPSTOCK, of type 3, belongs to no
// category, and its nines would show in any sum that took it in.
const std::vector<Line> kHkf = {
    {"HSIF4", "HSI", 1, 0, 0, "20240228", 12, 4, 30, 10},
    {"HSIG4", "HSI", 1, 0, 0, "20240327", 3, 8, 5, 5},
    {"HHIF4", "HHI", 1, 0, 0, "20240228", 0, 2, 0, 5},
    {"HSI16400PF", "HSIO", 2, 0, 0, "20240228", 0, 6, 1, 3},
    {"HSI16400CF", "HSIO", 2, 0, 1, "20240228", 10, 0, 4, 2},
    {"HSI16600CF", "HSIO", 2, 0, 1, "20240228", 2, 2, 1, 0},
    {"HSI16400CG", "HSIO", 2, 0, 1, "20240327", 1, 0, 2, 0},
    {"ZCPR&D300C4", "ZCPR&D", 2, 1, 1, "20240228", 1, 1, 1, 4},
    {"ZCPSTOCK", "ZCPSTK", 3, 0, 0, "", 9, 9, 9, 9},
};
// The last two rows must not appear: XX has no symbol details, and ES has them but is a stock
// future. Their sevens and eights would show at once in the CME sums, where the previous long is 2
// + 1 = 3.
const std::vector<Line> kNhk = {
    {"ZCPCME\\NQ\\2403", "NQ", 1, 0, 0, "20240315", 2, 1, 3, 1},
    {"ZCPCME\\QNO\\2403\\C17300", "QNO", 2, 0, 1, "20240315", 1, 0, 2, 1},
    {"ZCPCBT\\ZB\\2403", "ZB", 1, 0, 0, "20240319", 4, 0, 0, 0},
    {"ZCPNONE\\XX\\2403", "XX", 1, 0, 0, "20240319", 7, 7, 7, 7},
    {"ZCPCME\\ES\\2403", "ES", 1, 1, 0, "20240315", 8, 8, 8, 8},
};

class CompanyPositionTest : public MonitoringPaneTest {
 protected:
  // The details are cached before any answer arrives, because an NHK row is grouped by the market
  // found in them. "ZCPNONE\\XX\\2403" gets none.
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    AddDetails("ZCPCME\\NQ\\2403", "NQ", "CME");
    AddDetails("ZCPCME\\QNO\\2403\\C17300", "QNO", "CME");
    AddDetails("ZCPCBT\\ZB\\2403", "ZB", "CBT");
    AddDetails("ZCPCME\\ES\\2403", "ES", "CME");
    Open();
  }
  // The pane is a child of the fixture's frame_ and is destroyed before the base class tears down;
  // the pointer is cleared as it no longer names a window.
  void TearDown() override {
    if (pane_ != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    MonitoringPaneTest::TearDown();
  }

  // Also used to open a second pane within a test. sent_ is not emptied, so the new pane's two
  // requests follow the old ones and a caller must note the size beforehand to find them.
  void Open() {
    pane_ = new CCompanyPosition;
    // Set before Create, so that both opening requests are recorded.
    pane_->SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Company position", frame_, WS_CHILD | WS_VISIBLE, 32921));
    pane_->SetWindowPos(nullptr, 0, 0, 1280, 520, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  // Gives "?" for a request of another kind, which makes the comparison fail with a readable text
  // instead of reading through a null pointer.
  std::string Exchange(size_t index) {
    auto handle = boost::dynamic_pointer_cast<CAPI_company_position_queryvalue>(sent_.at(index));
    return handle ? std::string(handle->GetData().Exchange) : std::string("?");
  }
  void Answer(size_t index, const std::vector<Line>& lines) { Deliver(sent_.at(index), Reply(lines)); }
  // Relies on the order of a refresh: HKF's request first, NHK's right behind it.
  void AnswerBoth(size_t first) {
    Answer(first, kHkf);
    Answer(first + 1, kNhk);
  }
  void F5() {
    // The key goes to the window with the focus, so the tree must have it first.
    pane_->GetTree().SetFocus();
    PressKey(VK_F5);
  }
  Tree& TreeCtrl() { return pane_->GetTree(); }
  // Finds the first child whose column 0 holds exactly this text, as stored and not as drawn: a
  // class "ZCPR&D" has to be asked for as "ZCPR&&D". A null parent gives null.
  static CTreeListItem* Child(CTreeListItem* parent, const char* text) {
    for (CTreeListItem* child = parent ? parent->GetChild() : nullptr; child; child = child->GetNextSibling()) {
      if (Utf8(CString(child->GetText(0))) == text) return child;
    }
    return nullptr;
  }
  // The node down a path of texts from the root.
  CTreeListItem* Node(const std::vector<const char*>& path) {
    CTreeListItem* node = TreeCtrl().GetRootItem();
    // Once a step finds nothing, node stays null through the rest of the path, so a wrong path
    // ends as null and does not crash.
    for (const char* text : path) node = Child(node, text);
    return node;
  }
  // The texts in tree order, so comparing them checks the sorting too; a null parent gives an
  // empty list.
  static std::vector<std::string> Children(CTreeListItem* parent) {
    std::vector<std::string> texts;
    for (CTreeListItem* child = parent ? parent->GetChild() : nullptr; child; child = child->GetNextSibling()) {
      texts.push_back(Utf8(CString(child->GetText(0))));
    }
    return texts;
  }
  // Columns 1 to 5 and 7 to 9, separated by blanks.
  static std::string Numbers(CTreeListItem* node) {
    // A node that is not there reads as "missing", so the comparison fails and names the path
    // instead of crashing.
    if (node == nullptr) return "missing";
    std::string numbers;
    for (int column : {1, 2, 3, 4, 5, 7, 8, 9}) {
      numbers += (numbers.empty() ? "" : " ") + Utf8(CString(node->GetText(column)));
    }
    return numbers;
  }
  // The row's place on the screen: its index among the shown rows.
  int RowOf(CTreeListItem* wanted) {
    int row = 0;
    bool found = false;
    std::vector<CTreeListItem*> pending;
    for (CTreeListItem* child = TreeCtrl().GetRootItem()->GetChild(); child; child = child->GetNextSibling())
      pending.insert(pending.begin(), child);
    while (!pending.empty() && !found) {
      CTreeListItem* node = pending.back();
      pending.pop_back();
      if (node == wanted) {
        found = true;
        break;
      }
      ++row;
      // The children of a closed node take no rows, so they are not walked.
      if (node->GetState(TLIS_EXPANDED) == 0) continue;
      std::vector<CTreeListItem*> children;
      for (CTreeListItem* child = node->GetChild(); child; child = child->GetNextSibling()) children.push_back(child);
      // Pushed in reverse, so that the first child is on top of the stack and is visited next.
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found ? row : -1;
  }
  int HeaderHeight() {
    CRect header;
    ::GetWindowRect(::GetWindow(TreeCtrl().GetSafeHwnd(), GW_CHILD), &header);
    // The header is taken to be the tree window's first child window.
    return header.Height();
  }
  // The cell of a shown row, in the tree's client coordinates.
  CRect Cell(CTreeListItem* node, int column) {
    // Adds up the widths of the columns to the left, then counts rows down from the header. This
    // holds while the tree is not scrolled and the node is shown; a hidden node's row of -1 would
    // give the place above the first row.
    int left = 0;
    for (int at = 0; at < column; ++at) left += TreeCtrl().GetColumnWidth(at);
    const int top = HeaderHeight() + RowOf(node) * TreeCtrl().GetItemHeight();
    return CRect(left, top, left + TreeCtrl().GetColumnWidth(column), top + TreeCtrl().GetItemHeight());
  }
  // Double-clicks the node's row, which opens a closed node and closes an open one. The place is
  // worked out anew for each call, since opening a node moves the rows below it. A parent must be
  // open before its child, or the row check fails.
  void Open(CTreeListItem* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_GE(RowOf(node), 0);
    const CRect cell = Cell(node, 0);
    // Aims four pixels inside the right edge of column 0, a place that does not depend on how far
    // the row's level is indented.
    win32::DoubleClickForTesting(TreeCtrl().GetSafeHwnd(), POINT{cell.right - 4, cell.CenterPoint().y});
    win32::PumpUntilIdleForTesting();
  }

  CCompanyPosition* pane_ = nullptr;
  // The requests of both markets in sending order. It is kept through F5 and reopening, so the
  // indexes grow by two with each refresh.
  std::vector<Handle> sent_;
};

TEST_F(CompanyPositionTest, BothMarketsAreAskedAtOpeningAndEveryLevelShowsTheSumsOfItsRows) {
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(Exchange(0), "HKF");
  EXPECT_EQ(Exchange(1), "NHK");
  EXPECT_TRUE(pane_->IsBusy());
  AnswerBoth(0);
  EXPECT_FALSE(pane_->IsBusy());
  EXPECT_EQ(Children(TreeCtrl().GetRootItem()), (std::vector<std::string>{"HKF", "NHK"}));
  EXPECT_NE(TreeCtrl().GetRootItem()->GetChild()->GetState(TLIS_EXPANDED), 0u) << "the market opens";
  CTreeListItem* hkf = Node({"HKF"});
  EXPECT_EQ(Children(hkf), (std::vector<std::string>{"INDEX FUTURES", "INDEX OPTIONS", "STOCK OPTIONS"}))
      << "the row of symbol type 3 is left out";
  // Each list reads previous long, short and net, today's long and short, then total long, short
  // and net. HSIO in 2024-02 adds one put and two calls: previous long 0 + 10 + 2 = 12, short 6 +
  // 0 + 2 = 8, net 4; today 1 + 4 + 1 = 6 and 3 + 2 + 0 = 5; totals 12 + 6 = 18 and 8 + 5 = 13,
  // net 5.
  const struct {
    std::vector<const char*> path;
    std::string numbers;
  } cases[] = {
      {{"HKF", "INDEX FUTURES"}, "15 14 1 35 20 50 34 16"},
      {{"HKF", "INDEX FUTURES", "HSI"}, "15 12 3 35 15 50 27 23"},
      {{"HKF", "INDEX FUTURES", "HSI", "HSIF4"}, "12 4 8 30 10 42 14 28"},
      {{"HKF", "INDEX FUTURES", "HHI", "HHIF4"}, "0 2 -2 0 5 0 7 -7"},
      {{"HKF", "INDEX OPTIONS", "HSIO"}, "13 8 5 8 5 21 13 8"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02"}, "12 8 4 6 5 18 13 5"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Call"}, "12 2 10 5 2 17 4 13"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Put", "HSI16400PF"}, "0 6 -6 1 3 1 9 -8"},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-03", "Call", "HSI16400CG"}, "1 0 1 2 0 3 0 3"},
      {{"HKF", "STOCK OPTIONS", "ZCPR&&D", "2024-02", "Call", "ZCPR&&D300C4"}, "1 1 0 1 4 2 5 -3"},
      {{"NHK", "CBT", "INDEX FUTURES", "ZB", "ZCPCBT\\ZB\\2403"}, "4 0 4 0 0 4 0 4"},
      {{"NHK", "CME"}, "3 1 2 5 2 8 3 5"},
      {{"NHK", "CME", "INDEX OPTIONS", "QNO", "2024-03", "Call", "ZCPCME\\QNO\\2403\\C17300"}, "1 0 1 2 1 3 1 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Numbers(Node(c.path)), c.numbers) << c.path.back();
  }
  EXPECT_EQ(Children(Node({"HKF", "INDEX OPTIONS", "HSIO", "2024-02"})), (std::vector<std::string>{"Call", "Put"}))
      << "calls before puts, although the put came first";
  EXPECT_EQ(Children(Node({"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Call"})),
            (std::vector<std::string>{"HSI16400CF", "HSI16600CF"}));
  EXPECT_EQ(Children(Node({"NHK"})), (std::vector<std::string>{"CBT", "CME"}))
      << "no group for a symbol without details";
  EXPECT_EQ(Children(Node({"NHK", "CME"})), (std::vector<std::string>{"INDEX FUTURES", "INDEX OPTIONS"}))
      << "no NHK stock futures";
  EXPECT_EQ(TreeCtrl().GetItemData(Node({"HKF"})), 0u) << "the market rows carry no sums";
  EXPECT_EQ(TreeCtrl().GetColumnWidth(Tree::kTodayRatioColumn), 200);
  EXPECT_EQ(TreeCtrl().GetColumnWidth(Tree::kTotalRatioColumn), 200);

  // A refresh keeps every group seen, with zeros when the answer has none of its rows.
  F5();
  ASSERT_EQ(sent_.size(), 4u);
  Answer(2, kHkf);
  // NHK now answers with the NQ row alone. CBT stays with zeros, and CME falls from both rows'
  // sums to NQ's own figures: 2, 1, net 1, then 3 and 1, totals 5 and 2, net 3.
  Answer(3, {kNhk[0]});
  EXPECT_EQ(Children(Node({"NHK"})), (std::vector<std::string>{"CBT", "CME"}));
  EXPECT_EQ(Numbers(Node({"NHK", "CBT"})), "0 0 0 0 0 0 0 0");
  EXPECT_EQ(Numbers(Node({"NHK", "CME"})), "2 1 1 3 1 5 2 3");
}

TEST_F(CompanyPositionTest, AStockOptionClassReadsItsSymbolNumberAndClassFromTheClassList) {
  // Must be in the class list before the answer comes, as the class row's text is looked up there:
  // the symbol number, a blank and the class, "00700 ZCPTCH".
  MarketClassCache::ClassItem item;
  std::strcpy(item.Class, "ZCPTCH");
  std::strcpy(item.Exchange, "HKF");
  std::strcpy(item.Market, "HKF");
  std::strcpy(item.SymbolNo, "00700");
  CCommData::GetInstance()->AddSymbolClass(&item);
  // Both rows have the same class. The stock option one gets the number in front, the index future
  // one does not, which shows that the category decides.
  Answer(0, {{"ZCPTCH300C4", "ZCPTCH", 2, 1, 1, "20240228", 1, 0, 0, 0},
             {"ZCPTCHF4", "ZCPTCH", 1, 0, 0, "20240228", 1, 0, 0, 0}});
  EXPECT_EQ(Numbers(Node({"HKF", "STOCK OPTIONS", "00700 ZCPTCH", "2024-02", "Call", "ZCPTCH300C4"})),
            "1 0 1 0 0 1 0 1");
  EXPECT_NE(Node({"HKF", "INDEX FUTURES", "ZCPTCH", "ZCPTCHF4"}), nullptr) << "an index row keeps its class text";
}

TEST_F(CompanyPositionTest, TheRatioBarsShowEachPartAndItsTextAboveAFifth) {
  // The long share of today's lots in each row: 30 of 40 is 75%, 0 of 5 is 0%, 1 of 5 is 20%, and
  // the last row has no lots to divide. The 20% row sits on the limit: a part's text is drawn
  // above a fifth, not at it.
  Answer(0, {{"ZCPA", "ZCPBAR", 1, 0, 0, "", 0, 0, 30, 10},
             {"ZCPB", "ZCPBAR", 1, 0, 0, "", 0, 0, 0, 5},
             {"ZCPC", "ZCPBAR", 1, 0, 0, "", 0, 0, 1, 4},
             {"ZCPD", "ZCPBAR", 1, 0, 0, "", 0, 0, 0, 0}});
  // HKF opens by itself; its category and class are opened here because a symbol row has pixels
  // only while it is shown.
  Open(Node({"HKF", "INDEX FUTURES"}));
  Open(Node({"HKF", "INDEX FUTURES", "ZCPBAR"}));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(TreeCtrl().GetSafeHwnd());
  // Counts the pixels of an area that pass the test; the right and bottom edges are not included.
  const auto count = [&image](const CRect& area, auto&& test) {
    int found = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) found += test(image.PixelAt(x, y)) ? 1 : 0;
    }
    return found;
  };
  // Near white is enough, so that the softened edges of the letters count as text as well.
  const auto white = [](COLORREF colour) {
    return GetRValue(colour) > 230 && GetGValue(colour) > 230 && GetBValue(colour) > 230;
  };
  const struct {
    const char* symbol;
    double blue_share;  // of the bar's width
    bool blue_text;
    bool red_text;
  } cases[] = {
      {"ZCPA", 0.75, true, true},
      {"ZCPB", 0.0, false, true},
      {"ZCPC", 0.2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    CRect bar = Cell(Node({"HKF", "INDEX FUTURES", "ZCPBAR", c.symbol}), Tree::kTodayRatioColumn);
    // The bar is measured two pixels wider than the column on each side: a column of 200 gives
    // 204, so 75% is 153 pixels of blue and 25% is 51 of red.
    bar.InflateRect(2, 0);
    // One line above the text: the parts' colours alone.
    const CRect line(bar.left, bar.top + 1, bar.right, bar.top + 2);
    const int blue = count(line, [](COLORREF colour) { return colour == Tree::kLongBar; });
    const int red = count(line, [](COLORREF colour) { return colour == Tree::kShortBar; });
    EXPECT_NEAR(blue, c.blue_share * bar.Width(), 2.0);
    EXPECT_NEAR(red, (1.0 - c.blue_share) * bar.Width(), 4.0) << "the grid line takes a pixel";
    // Where blue ends and red begins. For ZCPB this is the left edge, so the blue part is empty
    // and holds no white pixels.
    const int split = bar.left + static_cast<int>(c.blue_share * bar.Width());
    const CRect blue_part(bar.left, bar.top, split, bar.bottom - 1);
    // Stops two pixels short, which takes back the widening on the right, so that light pixels
    // beyond the column are not taken for text.
    const CRect red_part(split, bar.top, bar.right - 2, bar.bottom - 1);
    // Looks for white letters on the coloured part; more than ten pixels count as a text.
    EXPECT_EQ(count(blue_part, white) > 10, c.blue_text) << "75.0%";
    EXPECT_EQ(count(red_part, white) > 10, c.red_text) << "25.0% or 100.0%";
  }
  // A row of no lots shows no bar at all.
  const CRect none = Cell(Node({"HKF", "INDEX FUTURES", "ZCPBAR", "ZCPD"}), Tree::kTodayRatioColumn);
  EXPECT_EQ(count(none, [](COLORREF colour) { return colour == Tree::kLongBar || colour == Tree::kShortBar; }), 0);

  // The texts the bars carry.
  win32::ScopedGdiTraceForTesting trace;
  // The trace was started after the first picture, so the tree is marked for a new paint whose
  // calls it can record.
  TreeCtrl().Invalidate();
  win32::RenderWindowToImageForTesting(TreeCtrl().GetSafeHwnd());
  std::vector<std::string> texts;
  for (const auto& call : trace.calls()) {
    // A recorded call starts with DrawText(' which is ten characters long, so the text begins at
    // index 10 and runs to the next quote: "75.0%" is taken from 10 up to the quote at 15. Texts
    // without a percent sign at the end are passed over.
    if (call.call.rfind("DrawText('", 0) == 0 && call.call.find("%'") != std::string::npos) {
      texts.push_back(call.call.substr(10, call.call.find('\'', 10) - 10));
    }
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "75.0%"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "25.0%"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "100.0%"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "80.0%"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "20.0%"), texts.end()) << "a fifth has no text";
}

TEST_F(CompanyPositionTest, SymbolRowsColourTheirNumbersAndMarketRowsReadInBold) {
  // ZCPNEG is short before and in total: 11 - 22 = -11 and 44 - 66 = -22. ZCPEVEN comes out at 0
  // both times, and ZCPLONG at 15 - 4 = 11 in total.
  Answer(0, {{"ZCPNEG", "ZCPCOL", 1, 0, 0, "", 11, 22, 33, 44},
             {"ZCPEVEN", "ZCPCOL", 1, 0, 0, "", 5, 5, 13, 13},
             {"ZCPLONG", "ZCPCOL", 1, 0, 0, "", 7, 3, 8, 1}});
  Open(Node({"HKF", "INDEX FUTURES"}));
  Open(Node({"HKF", "INDEX FUTURES", "ZCPCOL"}));
  // Started after the nodes are open, so that the calls come from the one paint below, in which
  // the rows stand where Cell expects them.
  win32::ScopedGdiTraceForTesting trace;
  TreeCtrl().Invalidate();
  win32::RenderWindowToImageForTesting(TreeCtrl().GetSafeHwnd());
  // The colour a cell's text was drawn in; -1 when it was not drawn.
  const auto colour = [&](CTreeListItem* node, int column) -> long {
    const CRect cell = Cell(node, column);
    const std::string text = "DrawText('" + Utf8(CString(node->GetText(column))) + "',[";
    for (const auto& call : trace.calls()) {
      if (call.call.rfind(text, 0) != 0) continue;
      int left = 0, top = 0;
      if (std::sscanf(call.call.c_str() + text.size(), "%d,%d", &left, &top) != 2) continue;
      if (top == cell.top && left >= cell.left && left < cell.right) return static_cast<long>(call.text_color);
    }
    return -1;
  };
  const long normal = static_cast<long>(TreeCtrl().GetTextColor());
  const long blue = static_cast<long>(Tree::kLongText);
  const long red = static_cast<long>(Tree::kShortText);
  CTreeListItem* negative = Node({"HKF", "INDEX FUTURES", "ZCPCOL", "ZCPNEG"});
  CTreeListItem* even = Node({"HKF", "INDEX FUTURES", "ZCPCOL", "ZCPEVEN"});
  CTreeListItem* longer = Node({"HKF", "INDEX FUTURES", "ZCPCOL", "ZCPLONG"});
  // In a symbol row the long columns are blue and the short ones red, while a net follows its
  // sign. Zero differs by column: ZCPEVEN's previous net of 0 is blue, its total net of 0 has the
  // normal colour. Category rows keep the normal colour throughout the case tried here.
  const struct {
    CTreeListItem* node;
    int column;
    long colour;
  } cases[] = {
      {negative, 0, blue},
      {negative, 1, blue},
      {negative, 2, red},
      {negative, 3, red},
      {negative, 4, blue},
      {negative, 5, red},
      {negative, 7, blue},
      {negative, 8, red},
      {negative, 9, red},
      {even, 3, blue},
      {even, 9, normal},
      {longer, 9, blue},
      // The class row, selected by the double click that opened it, in the selection's colour.
      {Node({"HKF", "INDEX FUTURES", "ZCPCOL"}), 1, static_cast<long>(GetSysColor(COLOR_HIGHLIGHTTEXT))},
      {Node({"HKF", "INDEX FUTURES"}), 3, normal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colour(c.node, c.column), c.colour) << Utf8(CString(c.node->GetText(0))) << " column " << c.column;
  }
  bool bold_market = false;
  for (const auto& call : trace.calls()) {
    // Matches the market's own row by its text; its font weight is recorded with the call.
    if (call.call.rfind("DrawText('HKF'", 0) == 0) bold_market = call.font_weight == FW_BOLD;
  }
  EXPECT_TRUE(bold_market);
}

TEST_F(CompanyPositionTest, ChildrenTakeTheBackgroundOfTheirLevelAndPlace) {
  AnswerBoth(0);
  // The place among the sorted children picks the shade: HHI comes before HSI, so it is white and
  // HSI grey, though HSI was answered first. Put has its own yellow. The second symbol under Call,
  // HSI16600CF, is white, where HSIG4, second under a futures class, is grey. Categories under an
  // NHK market take white and grey, not the category shades of HKF.
  const struct {
    std::vector<const char*> path;
    COLORREF colour;
  } cases[] = {
      {{"HKF"}, RGB(192, 204, 207)},
      {{"NHK"}, RGB(132, 154, 159)},
      {{"HKF", "INDEX FUTURES"}, RGB(225, 231, 232)},
      {{"HKF", "INDEX OPTIONS"}, RGB(183, 196, 198)},
      {{"HKF", "INDEX FUTURES", "HHI"}, RGB(255, 255, 255)},
      {{"HKF", "INDEX FUTURES", "HSI"}, RGB(236, 239, 240)},
      {{"HKF", "INDEX FUTURES", "HSI", "HSIF4"}, RGB(255, 255, 255)},
      {{"HKF", "INDEX FUTURES", "HSI", "HSIG4"}, RGB(236, 239, 240)},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-03"}, RGB(236, 239, 240)},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Put"}, RGB(255, 255, 153)},
      {{"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Call", "HSI16600CF"}, RGB(255, 255, 255)},
      {{"NHK", "CME", "INDEX FUTURES"}, RGB(255, 255, 255)},
      {{"NHK", "CME", "INDEX OPTIONS"}, RGB(236, 239, 240)},
      {{"NHK", "CME", "INDEX OPTIONS", "QNO", "2024-03"}, RGB(255, 255, 255)},
      {{"NHK", "CME", "INDEX OPTIONS", "QNO", "2024-03", "Call", "ZCPCME\\QNO\\2403\\C17300"}, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    CTreeListItem* node = Node(c.path);
    // Fatal, as the colour is read through the pointer next. It is read from the node and not from
    // pixels, so the branches need not be open.
    ASSERT_NE(node, nullptr) << c.path.back();
    EXPECT_EQ(node->m_crBkColor, c.colour) << c.path.back();
  }
}

TEST_F(CompanyPositionTest, F5RefreshesOnlyWhenNothingIsOutstandingAndAnOlderAnswerIsDropped) {
  F5();
  EXPECT_EQ(sent_.size(), 2u) << "both markets still outstanding";
  // HKF's rows are enough to end the wait, although NHK's request is still unanswered; F5 may then
  // start the next refresh.
  Answer(0, kHkf);
  EXPECT_FALSE(pane_->IsBusy()) << "a market's rows end the wait";
  F5();
  ASSERT_EQ(sent_.size(), 4u);
  EXPECT_EQ(Exchange(2), "HKF");
  EXPECT_EQ(TreeCtrl().GetRootItem()->GetChild(), nullptr) << "emptied";
  // Request 1 belongs to the first refresh, while 2 and 3 are now outstanding, so its rows must
  // not enter the emptied tree.
  Answer(1, kNhk);
  EXPECT_EQ(Node({"NHK"}), nullptr) << "the answer to the earlier request";
  // Answered with NHK first, to show that the markets' order does not depend on which answer
  // arrives first.
  Answer(3, kNhk);
  Answer(2, kHkf);
  EXPECT_EQ(Children(TreeCtrl().GetRootItem()), (std::vector<std::string>{"HKF", "NHK"}));

  // Empty and refused answers end the wait too, so F5 works again.
  F5();
  ASSERT_EQ(sent_.size(), 6u);
  // Unlike an answer with rows, an empty one does not end the wait by itself: the pane stays busy
  // until the other market has answered or been refused.
  Answer(4, {});
  EXPECT_TRUE(pane_->IsBusy());
  EXPECT_EQ(Refuse(sent_.at(5), 8003), 8003);
  EXPECT_FALSE(pane_->IsBusy());
  EXPECT_EQ(TreeCtrl().GetRootItem()->GetChild(), nullptr) << "both markets left out";
  // The earlier F5 presses brought the count from 2 to 4 and to 6; two more requests show that the
  // pane is free again.
  F5();
  EXPECT_EQ(sent_.size(), 8u);
}

TEST_F(CompanyPositionTest, NodesTheUserOpenedAreOpenAgainAfterF5) {
  // Four nodes are opened and one of them is closed again, which leaves three keys. The markets,
  // open without a click, are not among them.
  AnswerBoth(0);
  Open(Node({"HKF", "INDEX FUTURES"}));
  Open(Node({"HKF", "INDEX FUTURES", "HSI"}));
  Open(Node({"HKF", "INDEX OPTIONS"}));
  Open(Node({"NHK", "CME"}));
  ASSERT_NE(Node({"HKF", "INDEX FUTURES", "HSI"})->GetState(TLIS_EXPANDED), 0u);
  // The second double click on an open node closes it, and its key must go too, or F5 would open
  // it again.
  Open(Node({"HKF", "INDEX OPTIONS"}));  // and closed again
  EXPECT_EQ(pane_->GetExpandedKeys().size(), 3u);
  F5();
  Answer(2, kHkf);
  Answer(3, kNhk);
  for (const std::vector<const char*>& path : std::vector<std::vector<const char*>>{
           {"HKF", "INDEX FUTURES"}, {"HKF", "INDEX FUTURES", "HSI"}, {"NHK", "CME"}}) {
    ASSERT_NE(Node(path), nullptr);
    EXPECT_NE(Node(path)->GetState(TLIS_EXPANDED), 0u) << path.back();
  }
  EXPECT_EQ(Node({"HKF", "INDEX OPTIONS"})->GetState(TLIS_EXPANDED), 0u);
  EXPECT_EQ(Node({"NHK", "CBT"})->GetState(TLIS_EXPANDED), 0u) << "CBT's INDEX FUTURES is another node than CME's";
  // A class that is gone is forgotten.
  F5();
  // HHIF4 alone comes back, so INDEX FUTURES stays and the class HSI disappears. Its key goes with
  // it, leaving those of INDEX FUTURES and CME.
  Answer(4, {kHkf[2]});
  Answer(5, kNhk);
  EXPECT_EQ(Node({"HKF", "INDEX FUTURES", "HSI"}), nullptr);
  EXPECT_EQ(pane_->GetExpandedKeys().size(), 2u);
}

TEST_F(CompanyPositionTest, AnAmpersandIsShownAndNotTakenForAMnemonic) {
  // The ampersand is in the class as well as in the symbol; the check is made on the class row,
  // which is shown once its category is open.
  Answer(0, {{"ZCPA&B", "ZCPR&D", 1, 0, 0, "", 1, 0, 0, 0}});
  Open(Node({"HKF", "INDEX FUTURES"}));
  CTreeListItem* node = Node({"HKF", "INDEX FUTURES", "ZCPR&&D"});
  ASSERT_NE(node, nullptr) << "the first ampersand doubled";
  win32::ScopedGdiTraceForTesting trace;
  TreeCtrl().Invalidate();
  win32::RenderWindowToImageForTesting(TreeCtrl().GetSafeHwnd());
  bool drawn = false;
  for (const auto& call : trace.calls()) {
    // The doubled text is right only together with the prefix rule: with DT_NOPREFIX both
    // ampersands would be drawn.
    if (call.call.rfind("DrawText('ZCPR&&D'", 0) == 0) drawn = call.call.find("DT_NOPREFIX") == std::string::npos;
  }
  EXPECT_TRUE(drawn) << "drawn with the prefix rule, which shows \"&&\" as \"&\"";
  // Drawn that way, "&&" shows the same pixels as one "&" written with DT_NOPREFIX: an
  // ampersand, no underline.
  const auto pixels = [this](const char16_t* text, UINT flags) {
    HDC dc = win32::CreateRecordingDCForTesting(160, 30);
    CDC* cdc = CDC::FromHandle(dc);
    CFont* old = cdc->SelectObject(TreeCtrl().GetFont());
    CRect room(0, 0, 160, 30);
    cdc->DrawText(CString(text), &room, flags | DT_SINGLELINE | DT_LEFT | DT_TOP);
    std::vector<COLORREF> shown;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 160; ++x) shown.push_back(win32::GetSurfacePixelForTesting(dc, x, y));
    }
    // The font belongs to the tree, so the old one is selected again before the device context is
    // deleted.
    cdc->SelectObject(old);
    ::DeleteDC(dc);
    return shown;
  };
  const std::vector<COLORREF> ampersand = pixels(u"ZCPR&&D", 0);
  EXPECT_EQ(ampersand, pixels(u"ZCPR&D", DT_NOPREFIX));
  // The counter-check: without it the equality above would also hold if the ampersand were dropped
  // in both drawings.
  EXPECT_NE(ampersand, pixels(u"ZCPRD", DT_NOPREFIX));
}

TEST_F(CompanyPositionTest, PicturesWithAnOptionBranchOpen) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    // Taken before the pane is reopened, so it is the index of the new pane's HKF request. SetUp
    // has already sent two, so the first pass uses 2 and 3 and the second 4 and 5.
    const size_t first = sent_.size();
    if (first > 0) {
      // A new pane is made after the language is set, so that its texts are created in that
      // language.
      pane_->DestroyWindow();
      Open();
    }
    AnswerBoth(first);
    // From the category down, since a node can be double-clicked only while its parent is open.
    // INDEX FUTURES stands above this branch and is opened last, which pushes the branch down.
    Open(Node({"HKF", "INDEX OPTIONS"}));
    Open(Node({"HKF", "INDEX OPTIONS", "HSIO"}));
    Open(Node({"HKF", "INDEX OPTIONS", "HSIO", "2024-02"}));
    Open(Node({"HKF", "INDEX OPTIONS", "HSIO", "2024-02", "Call"}));
    Open(Node({"HKF", "INDEX FUTURES"}));
    Picture(pane_->GetSafeHwnd(), std::string("company_position_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect client;
    pane_->GetClientRect(&client);
    // Guards against a blank picture in either language.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 800) << language;
  }
}

}  // namespace
}  // namespace torvi_test
