// The frame's open position summary pane: one tab per market in the order the markets
// start, each delivery replacing only its own rows, the stock options' Covered column, the
// font reaching every tab, and its pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "account/positions/open_position_summary.h"
#include "common_api/symbol_position_summary.h"
#include "document_fixture.h"
#include "mfc/frame_wnd.h"
#include "mfc/frame_wnd_ex.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using testsupport::PutText;

// One row of a delivery, with zero in the fields not set here. The 1000 on both sides cancels out,
// so the net cell is PrevNet + LongQty - ShortQty: a net of 2 gives 1 + 1,002 - 1,000 = 3, and a
// net of -3 gives 1 + 997 - 1,000 = -2.
PositionSummaryPtr SummaryRow(const char* symbol, int type, const char* currency, int net = 2) {
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  PutText(item.Symbol, symbol);
  item.TicksPerPoint = 1;
  item.PrevNet = 1;
  item.LongQty = net + 1000;
  item.ShortQty = 1000;
  // Each sum is its quantity times 100, so the average price is 100 on both sides, the same as for
  // the one previous contract.
  item.LongSum = item.LongQty * 100.0;
  item.ShortSum = item.ShortQty * 100.0;
  item.PrevSum = 100;
  item.CoverQty = 1;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetAccountType(static_cast<korvane_common::MarginAccountTypeType>(type));
  summary->SetInputCurrency(currency);
  summary->SetSummaryData(&item);
  return summary;
}

std::string Symbols(const CPositionSumaryWnd* window) {
  std::string symbols;
  // A market without a tab gives "none", so it can't be mistaken for a tab that is there but holds
  // no rows, which gives an empty text.
  if (window == nullptr) return "none";
  for (const auto& row : window->GetRows()) symbols += (symbols.empty() ? "" : ",") + row->get_symbol();
  return symbols;
}

class OpenPositionSummaryTest : public DocumentTest {
 protected:
  OpenPositionSummaryTest() {
    // The tab labels are compared in English, so the language is set before the pane makes any
    // tab.
    UseLanguage(0);
    frame_ = new CFrameWnd;
    EXPECT_TRUE(frame_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 760, 300)));
    frame_->ShowWindow(SW_SHOW);
    app_.m_pMainWnd = frame_;
    EXPECT_TRUE(
        pane_.Create(u"OPEN POSITION", frame_, CRect(0, 0, 720, 240), TRUE, 1011, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pane_.MoveWindow(0, 0, 720, 240);
    win32::PumpUntilIdleForTesting();
  }
  // Taken down from the inside out: the app lets go of its main window, the pane goes while its
  // parent still exists, then the frame. A CFrameWnd deletes itself once its window is destroyed,
  // so frame_ is not deleted here and must not be used afterwards.
  ~OpenPositionSummaryTest() override {
    app_.m_pMainWnd = nullptr;
    pane_.DestroyWindow();
    frame_->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }
  // The rows come by value because the pane takes a pointer to a vector it may change; callers can
  // then pass a braced list.
  void All(int type, const char* currency, PositionSummaries rows) {
    pane_.UpdateAllSummaries(static_cast<korvane_common::MarginAccountTypeType>(type), currency, &rows);
  }
  CString Label(int tab) {
    CString label;
    pane_.GetTabs().GetTabLabel(tab, label);
    return label;
  }

  CWinAppEx app_;
  CFrameWnd* frame_ = nullptr;
  COpenPositionSummary pane_;
};

// A tab is named by a market flag, 1 for HK futures, 2 for stock options and 4 for global futures,
// while a delivery names an account type: types 0 and 3 land in tab 1, type 2 in tab 4, and type 1
// belongs to tab 2.
TEST_F(OpenPositionSummaryTest, MarketsComeAndGoAsTabsAndEachDeliveryReplacesItsOwnRows) {
  pane_.AddMarketTab(1);
  pane_.AddMarketTab(4);
  pane_.AddMarketTab(1);
  ASSERT_EQ(pane_.GetTabs().GetTabsNum(), 2) << "a market once";
  EXPECT_EQ(Label(0), CString(u"HK Futures"));
  EXPECT_EQ(Label(1), CString(u"Global Futures"));

  All(0, "HKD", {SummaryRow("HSIF4", 0, "HKD"), SummaryRow("MHIF4", 0, "HKD")});
  All(3, "CNY", {SummaryRow("CNHF4", 3, "CNY")});
  // This HKD list no longer names HSIF4 and MHIF4, so both go, while CNHF4 came with another
  // delivery and keeps its place in front.
  All(0, "HKD", {SummaryRow("HHIF4", 0, "HKD")});
  EXPECT_EQ(Symbols(pane_.GetMarketWindow(1)), "CNHF4,HHIF4") << "the CNY rows stay";
  All(2, "USD", {SummaryRow("ESZ4", 2, "USD")});
  // In the global tab another currency does not keep rows apart: ESZ4 came as USD and still goes
  // when the JPY rows arrive.
  All(2, "JPY", {SummaryRow("NKZ4", 2, "JPY")});
  EXPECT_EQ(Symbols(pane_.GetMarketWindow(4)), "NKZ4") << "the second global delivery alone";
  All(1, "HKD", {SummaryRow("TCH.C", 1, "HKD")});
  EXPECT_EQ(Symbols(pane_.GetMarketWindow(2)), "none") << "no stock option tab, no rows";

  CPositionSumaryWnd* futures = pane_.GetMarketWindow(1);
  ASSERT_NE(futures, nullptr);
  EXPECT_EQ(futures->GetList().GetItemCount(), 2);
  EXPECT_EQ(futures->GetList().GetColumnCount(), CPositionSumaryWnd::kAveragePriceColumn + 1)
      << "futures end with Net Ave.Price";
  pane_.AddMarketTab(2);
  CPositionSumaryWnd* options = pane_.GetMarketWindow(2);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetList().GetColumnHeading(CPositionSumaryWnd::kCoveredColumn), CString(u"Covered"));

  struct Case {
    int column;
    const char16_t* text;
  } cases[] = {{CPositionSumaryWnd::kCodeColumn, u"HHIF4"}, {CPositionSumaryWnd::kPrevNetColumn, u"1"},
               {CPositionSumaryWnd::kLongColumn, u"1,002"}, {CPositionSumaryWnd::kShortColumn, u"1,000"},
               {CPositionSumaryWnd::kNetColumn, u"3"},      {CPositionSumaryWnd::kCoveredColumn, u"1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    // CellText works from the row alone, without the list on screen. Row 1 is HHIF4, after the
    // CNHF4 that stayed.
    EXPECT_EQ(CPositionSumaryWnd::CellText(*futures->GetRows()[1], c.column), CString(c.text));
  }

  // A font change reaches every tab, the global futures' too.
  pane_.SetFont(140);
  // All three tabs must be open here, as the window is used without a null check.
  for (int flag : {1, 2, 4}) {
    SCOPED_TRACE(flag);
    EXPECT_NE(pane_.GetMarketWindow(flag)->GetList().GetFont(), nullptr);
  }
  pane_.RemoveMarketTab(4);
  // Removing a market that has no tab changes nothing, so tabs 1 and 2 are left.
  pane_.RemoveMarketTab(4);
  EXPECT_EQ(pane_.GetTabs().GetTabsNum(), 2);
  EXPECT_EQ(pane_.GetMarketWindow(4), nullptr);
}

// The pane as a person sees it, in English and in simplified Chinese, with two tabs.
TEST_F(OpenPositionSummaryTest, PicturesInEnglishAndSimplifiedChinese) {
  testsupport::TempFolderForTesting folder;
  pane_.AddMarketTab(1);
  pane_.AddMarketTab(2);
  All(0, "HKD", {SummaryRow("HSIF4", 0, "HKD"), SummaryRow("MHIF4", 0, "HKD", -3)});
  All(1, "HKD", {SummaryRow("TCH.C", 1, "HKD")});
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    pane_.SetLang(language);
    // The futures tab is brought to the front because its list is the one rendered and measured
    // below.
    pane_.GetTabs().SetActiveTab(0);
    // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN takes in the tabs and
    // lists, so the picture does not show the texts of the previous language.
    pane_.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    win32::PumpUntilIdleForTesting();
    const std::string name = language == 0 ? "open_position_summary_en_US" : "open_position_summary_zh_CN";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_.GetSafeHwnd(), folder.Native(name + ".png")));
    // With the variable set, a copy is kept in that folder; the temporary folder's picture is made
    // either way.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_.GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
    CSummaryList& list = pane_.GetMarketWindow(1)->GetList();
    // The list is rendered by itself because GetCellRect answers in the list's own coordinates,
    // which would not fit a picture of the whole pane.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list.GetSafeHwnd());
    CRect cell;
    list.GetCellRect(0, CPositionSumaryWnd::kCodeColumn, LVIR_BOUNDS, cell);
    EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << "the code is drawn";
    EXPECT_EQ(Label(1), CString(language == 0 ? u"Stock Options" : u"股票期权"));
  }
  // The loop ends in Chinese, so the English set by the constructor is put back.
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
