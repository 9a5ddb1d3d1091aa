// The pane in a test host frame, driven as a person would: its form, the Request button's
// busy state, the three views with their rows, cells and clicks, the export and the
// saved list states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "master_order_query/master_order_query_pane.h"
#include "master_order_query/master_order_views.h"
#include "master_order_test_support.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "shared_controls/embed_frame_wnd.h"
#include "shared_controls/order_details_seam.h"
#include "testsupport/refused_export_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace master_order_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Utf8(const CString& text) {
  // The view takes its length from the CString, and the tests compare the UTF-8 result with plain
  // literals, including the Chinese headings.
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_UTF8);
}

// The host's main frame: it answers 3125 as the program's does, by noting the account.
class HostFrame : public CFrameWndEx {
 public:
  std::vector<std::pair<WPARAM, std::string>> shown;

 protected:
  LRESULT OnShowPane(WPARAM wParam, LPARAM lParam) {
    // lParam carries a pointer to a CString that has to be valid while the message is handled. The
    // text is converted and stored before returning, so the later assertions do not depend on the
    // sender's object.
    shown.emplace_back(wParam, Utf8(*reinterpret_cast<CString*>(lParam)));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_MESSAGE(3125, &HostFrame::OnShowPane)
END_MESSAGE_MAP()

// A working buy with its side where an order push puts it, and a sell with it where the
// list replies store it.
std::vector<Record> BuyAndSell() {
  // Order sets BuySell to 1 on every record, so the sell below has BuySell 1 and Side 2 together.
  // The tests expect it to show as "Sell", which means a filled-in Side has to win over BuySell.
  Record buy = Order("U1", 4);
  buy.BuySell = 1;
  Record sell = Order("U2", 4);
  sell.Side = 2;
  return {buy, sell};
}

// The pane runs on its own command handler, not the one HandlerFixture builds. What the base class
// adds here is the symbol, the delegate and the `sent` list, into which the pane's handler is
// redirected.
class MasterOrderPaneTest : public ::testing::Test, public HandlerFixture {
 protected:
  void SetUp() override {
    // The language is process-wide state, so it is fixed to English before any window exists. The
    // caption checks rely on this whatever ran earlier.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    frame_ = new HostFrame;
    ASSERT_TRUE(frame_->Create(nullptr, u"Master orders"));
    frame_->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    CCommData::GetInstance()->SetMainWnd(frame_);
    CObject* made = RUNTIME_CLASS(CMasterOrderQueryPane)->CreateObject();
    // A failed creation and an object of another class both give a null pointer here, so one
    // assertion covers the two.
    pane_ = dynamic_cast<CMasterOrderQueryPane*>(made);
    ASSERT_NE(pane_, nullptr);
    // The sender is replaced before Create, so a request made while the window is being built
    // would also land in `sent`.
    pane_->GetCmdHander()->SetSenderForTesting([this](const Handle& handle) { sent.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"MASTER ORDERS", frame_, WS_CHILD | WS_VISIBLE, kPaneId));
    pane_->SetWindowPos(nullptr, 0, 0, 980, 660, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // The opener usually refers to a local of the test body, which is gone by now. It is therefore
    // cleared before more messages are pumped.
    SetOrderDetailsOpener(nullptr);
    CCommData::GetInstance()->SetMainWnd(nullptr);
    // An MFC frame deletes itself once its window is destroyed, so no delete follows. The pane is
    // its child, and its window goes down with it.
    if (frame_ != nullptr) frame_->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }

  CSuperCmdHander& pane_handler() { return *pane_->GetCmdHander(); }
  CWnd& button() { return *pane_->GetDlgItem(CMasterOrderQueryPane::kRequestButton); }
  void PressRequest() { master_order_testing::PressRequest(*pane_); }
  std::string Text(UINT id) {
    CString text;
    pane_->GetDlgItem(id)->GetWindowText(text);
    return Utf8(text);
  }
  std::string Cell(CMasterOrderListView& view, int row, int column) {
    return Utf8(view.GetGrid().GetItemText(row, column));
  }
  // The first page of each list: the trigger, unfilled and filled records.
  void AnswerFirstPages(const std::vector<Record>& trigger, const std::vector<Record>& unfilled,
                        const std::vector<Record>& filled) {
    // The last three handles belong to the newest request, in the order trigger, unfilled, filled.
    // After a second press `sent` holds six, and entries 3, 4 and 5 are answered. The table total
    // equals the number of records, so the first page is also the whole list.
    const int count = static_cast<int>(sent.size());
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_GE(count, 3);
    Answer(sent[static_cast<size_t>(count - 3)], Page(trigger, 0, static_cast<int>(trigger.size())));
    Answer(sent[static_cast<size_t>(count - 2)], Page(unfilled, 0, static_cast<int>(unfilled.size())));
    Answer(sent[static_cast<size_t>(count - 1)], Page(filled, 0, static_cast<int>(filled.size())));
    win32::PumpUntilIdleForTesting();
  }
  void WritePicture(const std::string& name) {
    // The process id keeps test processes that run side by side from overwriting each other's
    // pictures. A second copy is written only when the environment variable names a folder to keep
    // them in.
    const std::string file = "master_order_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), ::testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }

  static constexpr UINT kPaneId = 44731;
  // Time moves only when a test advances it, so the ten-second wait of the Request button is
  // checked exactly and costs no real time. As a member it is in place before SetUp creates the
  // pane.
  base::VirtualTimeForTesting clock_;
  HostFrame* frame_ = nullptr;
  CMasterOrderQueryPane* pane_ = nullptr;
};

TEST_F(MasterOrderPaneTest, AFreshPaneShowsTheDefaultsAndItsThreeEmptyViews) {
  for (UINT id : {11702u, 11703u, 11704u, 11705u, 31723u}) EXPECT_EQ(Text(id), "") << id;
  EXPECT_EQ(Text(31726), "2000");
  EXPECT_EQ(Text(31727), "0");
  EXPECT_EQ(Text(31731), "100");
  EXPECT_EQ(pane_->m_cbFrom.GetCurSel(), 0);
  EXPECT_EQ(pane_->m_cbOthers.GetCurSel(), 0);
  EXPECT_EQ(pane_->m_cbExchange.GetCurSel(), 0);
  // The account type differs from the other boxes: its default is entry 3, the ALL entry checked
  // below, and not entry 0.
  EXPECT_EQ(pane_->m_cbAccountType.GetCurSel(), 3);
  CString text;
  pane_->m_cbAccountType.GetLBText(3, text);
  EXPECT_EQ(Utf8(text), "ALL");
  pane_->m_cbExchange.GetLBText(2, text);
  EXPECT_EQ(Utf8(text), "NHK");
  ASSERT_NE(pane_->GetTriggerView(), nullptr);
  ASSERT_NE(pane_->GetUnFilledView(), nullptr);
  ASSERT_NE(pane_->GetFilledView(), nullptr);
  // Column 0 is the label column, so the data columns count from 1. The same numbers are used
  // below for visibility, cell text, clicks and filters.
  EXPECT_EQ(pane_->GetTriggerView()->GetGrid().GetColumnCount(), 19) << "the label column and 18";
  EXPECT_EQ(pane_->GetUnFilledView()->GetGrid().GetColumnCount(), 22);
  EXPECT_EQ(pane_->GetFilledView()->GetGrid().GetColumnCount(), 29);
  for (int column : {17, 18, 19, 20, 21, 22, 23, 27, 28}) {
    EXPECT_FALSE(pane_->GetFilledView()->GetGrid().IsColumnVisible(column)) << column;
  }
  EXPECT_TRUE(pane_->GetFilledView()->GetGrid().IsColumnVisible(24));
  EXPECT_FALSE(pane_->GetUnFilledView()->GetGrid().IsColumnVisible(20));
  // The filled view leaves a band of 27 pixels under its list, unless it is lower than that.
  CFilledView& filled = *pane_->GetFilledView();
  for (const auto& [height, list_height] : {std::pair{100, 73}, std::pair{20, 20}}) {
    // The size message is sent straight to the view with the height in the high word, without
    // moving the window. A height of 100 leaves 100 - 27 = 73 for the list; 20 is less than the
    // band, so the list keeps all 20.
    filled.SendMessage(WM_SIZE, 0, MAKELPARAM(300, height));
    CRect list;
    filled.GetGrid().GetWindowRect(&list);
    EXPECT_EQ(list.Height(), list_height) << height;
  }
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_THAT(visitors, ElementsAre(pane_->GetCmdHander()));
}

TEST_F(MasterOrderPaneTest, TheRequestButtonWaitsForTheFirstPagesOrTenSeconds) {
  PressRequest();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_FALSE(button().IsWindowEnabled());
  AnswerFirstPages({Order("T1", 3)}, {Order("U1", 4)}, {});
  EXPECT_TRUE(button().IsWindowEnabled()) << "all three first pages are in";

  PressRequest();
  ASSERT_EQ(sent.size(), 6u);
  // Entries 3, 4 and 5 are the second press's trigger, unfilled and filled requests. The filled
  // one is refused while the other two get empty pages, which still count as answers, so only the
  // refused list can keep the button disabled.
  AnswerError(sent[5], 77);
  Answer(sent[3], Page({}, 0, 0));
  Answer(sent[4], Page({}, 0, 0));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(button().IsWindowEnabled()) << "an error leaves the filled list pending";
  // Nine seconds and then one more pin the limit at ten: the button must still be off after the
  // first step and on after the second.
  clock_.Advance(base::TimeDelta::FromSeconds(9));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(button().IsWindowEnabled());
  clock_.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(button().IsWindowEnabled()) << "the timer brings it back";
}

TEST_F(MasterOrderPaneTest, TheFormIsSentAsTypedWithUpperCaseBoxesAndAnEmptyPageSizeAsZero) {
  struct Box {
    UINT id;
    const char16_t* typed;
  };
  for (const Box& box :
       {Box{11702, u"a1b"}, Box{11703, u"hsiz4"}, Box{11704, u"ae"}, Box{11705, u"me"}, Box{31723, u"hsi"}}) {
    // Each box gets the focus and real keystrokes, so the edit control's own handling of typed
    // characters is exercised as it would be for a user.
    pane_->GetDlgItem(box.id)->SetFocus();
    win32::PumpUntilIdleForTesting();
    win32::TypeTextForTesting(box.typed);
    win32::PumpUntilIdleForTesting();
  }
  pane_->GetDlgItem(31726)->SetWindowText(u"");
  win32::PumpUntilIdleForTesting();
  PressRequest();
  ASSERT_EQ(sent.size(), 3u);
  // The second handle is the unfilled request, the one that takes its page size from box 31726.
  // The reference points into the handle's data and stays good because `sent` keeps the handle
  // alive.
  const SuperOrdersList& record = *SentRecord(sent[1]);
  EXPECT_STREQ(record.AccountID, "A1B");
  EXPECT_STREQ(record.Symbol, "hsiz4") << "the symbol keeps its case";
  EXPECT_STREQ(record.HandlingAE, "AE");
  EXPECT_STREQ(record.RequestBy, "ME");
  EXPECT_STREQ(record.SymbolClass, "HSI");
  EXPECT_EQ(record.TotalItem, 0) << "an empty unfilled page size";
}

TEST_F(MasterOrderPaneTest, ALanguageChangeSelectsTheFirstItemsAgainAndTheRequestSendsThem) {
  pane_->m_cbOthers.SetCurSel(1);
  pane_->m_cbFrom.SetCurSel(2);
  pane_->m_cbAccountType.SetCurSel(0);
  // The language passed is the one already in use, and the selections are still reset. Callers
  // cannot expect SetLang to keep the user's choices when nothing changes.
  pane_->SetLang(0);
  EXPECT_EQ(pane_->m_cbOthers.GetCurSel(), 0);
  EXPECT_EQ(pane_->m_cbFrom.GetCurSel(), 0);
  EXPECT_EQ(pane_->m_cbAccountType.GetCurSel(), 3);
  PressRequest();
  ASSERT_EQ(sent.size(), 3u);
  // The list positions are not what is sent: entry 0 of both boxes goes out as 9, and the ALL
  // account type goes out as an empty string.
  EXPECT_EQ(SentRecord(sent[0])->Others, 9);
  EXPECT_EQ(SentRecord(sent[0])->From, 9);
  EXPECT_STREQ(SentRecord(sent[0])->AccountType, "");
}

TEST_F(MasterOrderPaneTest, TheViewsShowTheirRowsAndTheirStates) {
  Record partly = Order("U2", 4, 10, 6);
  Record working = Order("U1", 4, 10, 10);
  working.TriggerOrder = 1;
  Record trigger_done = Order("T2", 24, 10, 4);
  Record fill8 = Order("F1", 8);
  fill8.FillCount = 1;
  Record fill2 = Order("F2", 8);
  fill2.FillCount = 2;
  Record fill4 = Order("F3", 8);
  fill4.FillCount = 3;
  fill4.MutlFillDifPri = 1;
  Record part1 = Order("F4", 4, 10, 5);
  part1.FillQty = 5;
  part1.FillCount = 1;
  Record part3 = Order("F5", 4, 10, 5);
  part3.FillQty = 5;
  part3.FillCount = 2;
  Record full4 = Order("F6", 4, 10, 0);
  full4.FillQty = 10;
  full4.FillCount = 1;
  // Order gives every record an AckStatus of 1. This row and the next one replace it with 0 and 7,
  // and both must come out as acknowledgement value 1 below.
  full4.AckStatus = 0;
  Record ack7 = Order("F7", 8);
  ack7.AckStatus = 7;
  PressRequest();
  AnswerFirstPages({Order("T1", 24), trigger_done}, {working, partly},
                   {fill8, fill2, fill4, part1, part3, full4, ack7});

  CFilledView& filled = *pane_->GetFilledView();
  ASSERT_EQ(filled.GetGrid().GetItemCount(), 7);
  double value = 0;
  std::vector<int> states;
  for (int row = 0; row < 7; ++row) states.push_back(CFilledView::GetFillState(row, &filled));
  // With status 8, one fill gives 8, two give 2, and three with MutlFillDifPri set give 4. With
  // status 4 and 5 of 10 left, one fill gives 1 and two give 3. Status 4 with nothing left gives
  // 4.
  EXPECT_THAT(states, ElementsAre(8, 2, 4, 1, 3, 4, 8));
  EXPECT_EQ(CFilledView::GetAckValue(5, 26, value, &filled), 1) << "Ack 0";
  EXPECT_EQ(CFilledView::GetAckValue(6, 26, value, &filled), 1) << "Ack 7";
  EXPECT_EQ(CFilledView::GetFillState(7, &filled), -1) << "below the rows";
  EXPECT_EQ(Cell(filled, 0, 1), "F1");
  EXPECT_EQ(Cell(filled, 0, 3), "A1");

  CUnFilledView& unfilled = *pane_->GetUnFilledView();
  ASSERT_EQ(unfilled.GetGrid().GetItemCount(), 2);
  // An order with all 10 left reports its own status, 4. The next has 6 of 10 left and reports 106
  // instead, as the trigger order with 4 of 10 left does further down.
  EXPECT_EQ(CUnFilledView::GetStatusState(0, 2, value, &unfilled), 4);
  EXPECT_EQ(value, 1) << "the trigger fact is the extra value";
  EXPECT_EQ(CUnFilledView::GetStatusState(1, 2, value, &unfilled), 106);
  // The same variable held 1 after the previous row, so this proves that the call writes 0 back
  // and does not merely leave the value alone.
  EXPECT_EQ(value, 0);

  CTriggerView& trigger = *pane_->GetTriggerView();
  EXPECT_EQ(CTriggerView::GetStatusState(0, 2, value, &trigger), 24);
  EXPECT_EQ(CTriggerView::GetStatusState(1, 2, value, &trigger), 106);
  WritePicture("views_en");

  // Simplified Chinese: the form and the headings follow the language message.
  CConfigData::GetInstance()->SetLangue(2);
  // Both singletons are switched before SetLang, so that the pane finds the new language in place
  // when it refreshes its texts.
  CResMgr::GetInstance()->SwitchLang(2);
  pane_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Utf8(filled.GetGrid().GetColumnHeading(11)), "成交价");
  EXPECT_EQ(Utf8(trigger.GetGrid().GetColumnHeading(9)), "条件");
  CString all;
  pane_->m_cbFrom.GetLBText(0, all);
  EXPECT_EQ(Utf8(all), "全部");
  WritePicture("views_zh_CN");
  // The singletons outlive the test. SetUp would reset them for this fixture, but
  // ViewWithoutPaneTest does not, so the language is put back here.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

TEST_F(MasterOrderPaneTest, AnAccountClickAsksForTheAccountPaneAndADoubleClickOpensTheDetails) {
  std::vector<std::pair<std::string, int>> opened;
  SetOrderDetailsOpener([&opened](LPCWSTR order_no, LPCWSTR, int multi_price, int) {
    opened.emplace_back(Utf8(CString(order_no)), multi_price);
  });
  Record multi = Order("F9", 8);
  multi.MutlFillDifPri = 1;
  PressRequest();
  AnswerFirstPages({}, {}, {multi});
  CFilledView& filled = *pane_->GetFilledView();
  // The arguments are row and column. The first call hits the row but not the account column 3;
  // the second hits the account column but row 1, below the only row.
  filled.OnListClick(0, 2);
  filled.OnListClick(1, 3);
  EXPECT_TRUE(frame_->shown.empty()) << "another column, or below the rows";
  filled.OnListClick(0, 3);
  ASSERT_EQ(frame_->shown.size(), 1u);
  EXPECT_EQ(frame_->shown[0].first, 3138u);
  EXPECT_EQ(frame_->shown[0].second, "A1");
  // Row 3 does not exist and -1 stands for no row, so neither may open anything. Row 0 then passes
  // on the order number and its MutlFillDifPri of 1.
  filled.OnListDblClick(3);
  filled.OnListDblClick(-1);
  EXPECT_TRUE(opened.empty());
  filled.OnListDblClick(0);
  EXPECT_THAT(opened, ElementsAre(std::make_pair(std::string("F9"), 1)));
}

TEST_F(MasterOrderPaneTest, ARequestResetsTheHeaderFiltersTheUserSetOverTheOldRows) {
  PressRequest();
  AnswerFirstPages({}, BuyAndSell(), {});
  CMultipurposeGridListCtrl& grid = pane_->GetUnFilledView()->GetGrid();
  CSuperCmdHander::OrderMode& mode = *pane_handler().GetUnFilledMode();
  // The filter carries the number of the grid column it works on, 8 for the side. The plain
  // pointer is used again after the second request, so the mode has to reset this filter object in
  // place and not replace it.
  auto* sides = dynamic_cast<CGridTypeFilter*>(mode.GetFilter(8).get());
  ASSERT_NE(sides, nullptr);
  std::vector<std::pair<CString, int>> types;
  sides->GetTypeList(types);
  ASSERT_EQ(types.size(), 2u);
  // The order of the type list is not assumed. Row 0 is the buy, so if entry 0 has its text, entry
  // 1 is unchecked, and otherwise entry 0; either way the sell is hidden.
  sides->SetCheck(types[0].first == grid.GetItemText(0, 8) ? 1 : 0, 0);
  mode.DoFilterColumn(8);
  ASSERT_EQ(grid.GetItemCount(), 1) << "the user hid the sells";

  PressRequest();
  // Checked before any answer arrives: the filter is cleared by the request itself, not by the new
  // rows.
  EXPECT_FALSE(sides->IsFiltered());
  AnswerFirstPages({}, BuyAndSell(), {});
  EXPECT_EQ(grid.GetItemCount(), 2) << "the new rows are all shown";
}

TEST_F(MasterOrderPaneTest, TheSideCellsAreDrawnBlueForABuyAndRedForASell) {
  PressRequest();
  AnswerFirstPages({}, BuyAndSell(), {});
  CMultipurposeGridListCtrl& grid = pane_->GetUnFilledView()->GetGrid();
  ASSERT_EQ(grid.GetItemCount(), 2);
  // Row -1 addresses every row. Nothing may stay selected, since selection colours could take the
  // place of the side colour being checked.
  grid.SetItemState(-1, 0, LVIS_SELECTED);
  // The colour the text of row `row`'s side cell was drawn in.
  const auto side_colour = [&](int row, const win32::ScopedGdiTraceForTesting& trace) {
    CRect cell;
    grid.GetSubItemRect(row, 8, LVIR_BOUNDS, cell);
    // A drawing call belongs to the cell when it contains the quoted cell text and the cell's top
    // coordinate. If none matches, the result is CLR_INVALID, which equals neither expected
    // colour, so text that was not drawn fails the test.
    const std::string wanted = "'" + Utf8(grid.GetItemText(row, 8)) + "'";
    for (const auto& call : trace.calls()) {
      const bool in_row = call.call.find("," + std::to_string(cell.top)) != std::string::npos;
      if (call.call.find(wanted) != std::string::npos && in_row) return call.text_color;
    }
    return CLR_INVALID;
  };
  // The trace has to exist before the grid is painted. Invalidating first makes the rendering draw
  // all rows again.
  win32::ScopedGdiTraceForTesting trace;
  grid.Invalidate();
  win32::RenderWindowToImageForTesting(grid.GetSafeHwnd());
  EXPECT_EQ(Utf8(grid.GetItemText(0, 8)), "Buy");
  EXPECT_EQ(Utf8(grid.GetItemText(1, 8)), "Sell");
  EXPECT_EQ(side_colour(0, trace), RGB(0, 0, 255)) << "a buy";
  EXPECT_EQ(side_colour(1, trace), RGB(204, 0, 0)) << "a sell";
}

TEST_F(MasterOrderPaneTest, AClickOnTheAccountCellAsksForTheAccountPaneAndOtherClicksDoNothing) {
  PressRequest();
  AnswerFirstPages({}, {}, {Order("F1", 8)});
  CMultipurposeGridListCtrl& grid = pane_->GetFilledView()->GetGrid();
  const auto click_cell = [&](int column, int below) {
    CRect cell;
    ASSERT_TRUE(grid.GetSubItemRect(0, column, LVIR_BOUNDS, cell));
    // Real mouse input is used here, so the path from the grid's click to the view's handler is
    // covered too. `below` moves the point down in pixels; 60 puts it under the only row.
    win32::ClickForTesting(grid.GetSafeHwnd(), CPoint(cell.CenterPoint().x, cell.CenterPoint().y + below));
    win32::PumpUntilIdleForTesting();
  };
  click_cell(2, 0);
  click_cell(3, 60);
  EXPECT_TRUE(frame_->shown.empty()) << "another column, or below the rows";
  click_cell(3, 0);
  ASSERT_EQ(frame_->shown.size(), 1u);
  EXPECT_EQ(frame_->shown[0].first, 3138u);
  EXPECT_EQ(frame_->shown[0].second, "A1");
}

TEST_F(MasterOrderPaneTest, ALanguageChangeFitsTheFilledColumnsOnlyWhileTheFitPreferenceIsOn) {
  PressRequest();
  AnswerFirstPages({}, {}, {Order("F1", 8)});
  CFilledView& filled = *pane_->GetFilledView();
  CMultipurposeGridListCtrl& grid = filled.GetGrid();
  struct Case {
    int list_column_setting;
    int language;
    bool fitted;
  };
  for (const Case& c : {Case{1, 2, false}, Case{0, 2, true}, Case{0, 0, true}}) {
    CConfigData::GetInstance()->SetListCol(c.list_column_setting);
    // The width is forced to 5 before each language change, so anything wider afterwards can only
    // come from a refit. Setting 1 leaves the columns alone and setting 0 fits them. The last case
    // also returns to English for the heading check.
    grid.SetColumnWidth(11, 5);
    CConfigData::GetInstance()->SetLangue(c.language);
    CResMgr::GetInstance()->SwitchLang(c.language);
    pane_->SetLang(c.language);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(grid.GetColumnWidth(11) > 5, c.fitted) << c.list_column_setting << " " << c.language;
  }
  EXPECT_EQ(Utf8(grid.GetColumnHeading(11)), "F.Price") << "back in English";
  // The preference lives in a singleton and would otherwise carry over to later tests.
  CConfigData::GetInstance()->SetListCol(0);
}

TEST_F(MasterOrderPaneTest, TheExportWritesTheVisibleColumnsAndReplacesALongerFile) {
  Record quoted = Order("U\"1", 4);
  PressRequest();
  AnswerFirstPages({}, {quoted}, {});
  testsupport::TempFolderForTesting folder;
  // The file is filled with 5000 x's and closed before the export. An export that wrote over the
  // start without truncating would leave some of them behind, and the search for 'x' would find
  // them.
  const std::string path = folder.path() + "/orders.csv";
  { std::ofstream(path) << std::string(5000, 'x'); }
  CUnFilledView& unfilled = *pane_->GetUnFilledView();
  ASSERT_TRUE(unfilled.WriteCsv(CString(win32::MultiByteToWide(path, CP_UTF8).c_str())));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  const std::string header = text.substr(0, text.find("\r\n") + 2);
  // Every cell ends in a comma, the last one included, so commas count columns: 22 less the label
  // column less the hidden From gives 20. Showing From raises it to 21 further down.
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), 20) << "From starts hidden";
  EXPECT_THAT(header, HasSubstr("\"Order No.\" ,\"Status\" ,"));
  EXPECT_TRUE(header.size() > 5 && header.substr(header.size() - 5) == "\" ,\r\n");
  EXPECT_THAT(text, HasSubstr("\"U\"\"1\" ,")) << "a quote inside a value is doubled";
  EXPECT_EQ(text.find('x'), std::string::npos);

  unfilled.GetGrid().ShowColumn(20, TRUE);
  // The user widens From and drags it to the front; the file keeps the column-number order.
  unfilled.GetGrid().SetColumnWidth(20, 60);
  CHeaderCtrl* headings = unfilled.GetGrid().GetHeaderCtrl();
  CRect from;
  headings->GetItemRect(20, &from);
  ASSERT_GT(from.Width(), 4);
  win32::DragForTesting(headings->m_hWnd, from.CenterPoint(), CPoint(1, from.CenterPoint().y), 8);
  win32::PumpUntilIdleForTesting();
  std::vector<int> order(static_cast<size_t>(headings->GetItemCount()));
  ASSERT_TRUE(unfilled.GetGrid().GetColumnOrderArray(order.data(), static_cast<int>(order.size())));
  // The label column keeps position 0 even though the drop point is at the far left, so the front
  // place for a data column is position 1.
  ASSERT_EQ(order[1], 20) << "dragged to the front";
  const std::string shown = Utf8(unfilled.BuildCsvText());
  EXPECT_EQ(std::count(shown.begin(), shown.begin() + static_cast<long>(shown.find("\r\n")), ','), 21);
  EXPECT_THAT(shown, HasSubstr("\"FIFO\" ,\"From\" ,\"BrokerID\" ,")) << "From in its column-number place";
  testsupport::RefusedExportForTesting refused;
  // A file that cannot be written must give a false result and exactly one message to the user.
  EXPECT_FALSE(unfilled.WriteCsv(CString(win32::Utf8ToUtf16(refused.path()).c_str())));
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(MasterOrderPaneTest, SavingWritesTheThreeListStatesAndLoadingAppliesThem) {
  // Column 27 starts hidden. It is shown, saved and hidden again, so only the loaded state can
  // make it visible at the end.
  pane_->GetFilledView()->GetGrid().ShowColumn(27, TRUE);
  ASSERT_TRUE(pane_->SaveState(u"MasterOrderTest", 7, static_cast<UINT>(-1)));
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  // The section has to be built from the same name, index and id that SaveState was given; other
  // arguments would open a different section.
  ASSERT_TRUE(settings.Open(pane_->GetSectionStr(u"MasterOrderTest", 7, static_cast<UINT>(-1)).GetString()));
  for (const char16_t* key : {u"TriListState", u"UnfillListState", u"FilledListState"}) {
    CString status;
    EXPECT_TRUE(settings.Read(key, status));
    EXPECT_FALSE(status.IsEmpty()) << Utf8(CString(key));
  }
  pane_->GetFilledView()->GetGrid().ShowColumn(27, FALSE);
  pane_->LoadState(u"MasterOrderTest", 7, static_cast<UINT>(-1));
  EXPECT_TRUE(pane_->GetFilledView()->GetGrid().IsColumnVisible(27)) << "the saved state is applied";
}

TEST_F(MasterOrderPaneTest, ARightClickOffersTheExportOnlyWithRowsAndTheMenuWritesTheChosenFile) {
  CUnFilledView& unfilled = *pane_->GetUnFilledView();
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/chosen.csv";
  std::vector<win32::ModalKind> asked;
  // The responder stands in for the user in both modal steps: it picks the export command in the
  // popup menu and answers the file dialog with the path. The recorded kinds show that the menu
  // came first.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    asked.push_back(request.kind);
    if (request.kind == win32::ModalKind::kPopupMenu) return win32::ModalReply::End(CUnFilledView::kExportCommand);
    return win32::ModalReply::File(win32::MultiByteToWide(path, CP_UTF8));
  });
  auto right_click = [&] {
    // Both right clicks use the same point, so the presence of rows is the only difference between
    // no menu and a menu.
    win32::ClickForTesting(unfilled.GetGrid().GetSafeHwnd(), POINT{40, 30}, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  };
  right_click();
  EXPECT_TRUE(asked.empty()) << "no menu on an empty list";
  PressRequest();
  AnswerFirstPages({}, {Order("U7", 4)}, {});
  right_click();
  EXPECT_THAT(asked, ElementsAre(win32::ModalKind::kPopupMenu, win32::ModalKind::kSaveFile));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_THAT(content.str(), HasSubstr("\"U7\" ,"));
}

class ViewWithoutPaneTest : public ::testing::Test, public HandlerFixture {};

TEST_F(ViewWithoutPaneTest, AViewOutsideTheEnquiryPaneShowsAnEmptyListAndIgnoresClicks) {
  auto* host = new CFrameWndEx;
  ASSERT_TRUE(host->Create(nullptr, u"Other host"));
  auto* frame = new CEmbedFrameWnd;
  frame->AddView(RUNTIME_CLASS(CFilledView));
  frame->AddView(RUNTIME_CLASS(CUnFilledView));
  frame->AddView(RUNTIME_CLASS(CTriggerView));
  CCreateContext context;
  ASSERT_TRUE(frame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), host, nullptr, 0, &context));
  std::vector<std::pair<std::string, int>> opened;
  SetOrderDetailsOpener([&opened](LPCWSTR order_no, LPCWSTR, int multi_price, int) {
    opened.emplace_back(Utf8(CString(order_no)), multi_price);
  });
  for (int row = 0; row < 3; ++row) {
    // The three views are put through the same checks, so it does not matter which splitter row
    // each one landed in.
    auto* view = dynamic_cast<CMasterOrderListView*>(frame->GetSplitter().GetPane(row, 0));
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_INITIALUPDATE, 0, 0);
    win32::PumpUntilIdleForTesting();
    // Without the enquiry pane around it a view has no handler. Row lookups, clicks and double
    // clicks must all cope with that null.
    EXPECT_EQ(view->GetCmdHander(), nullptr);
    EXPECT_EQ(view->GetGrid().GetItemCount(), 0);
    EXPECT_FALSE(view->GetRowItem(0));
    view->OnListClick(0, 3);
    view->OnListDblClick(0);
  }
  EXPECT_TRUE(opened.empty());
  // This fixture has no TearDown, so the opener, which refers to the local list, is cleared by
  // hand before the host is destroyed.
  SetOrderDetailsOpener(nullptr);
  host->DestroyWindow();
  win32::PumpUntilIdleForTesting();
}

}  // namespace
}  // namespace master_order_testing
