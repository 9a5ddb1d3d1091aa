// The parameter panel under the available reports: the lines of a report selected before the
// settings came, what values and ids give which lines, and its scrolling; hosted by the
// available reports pane, which shows a selected report's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "available_reports_fixture.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/controls.h"
#include "report_desk/available_report_param_dlg.h"
#include "report_desk/report_dialog_seams.h"
#include "report_dialog_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/scroll_bar.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Ids 3, 5 and 7 have settings and 9 has none, which the case of an id without a setting relies
// on. The name becomes the label with a colon added, as "Account:".
const std::vector<SettingRow> kPanelSettings = {
    {3, "Account", 1, "A/All,B/Bonds", "A"},
    {5, "Date", 2, "", ""},
    {7, "Note", 0, "", ""},
};

// Runs the panel alone in a host window. Each test decides when the settings request is answered,
// and whether with rows or an error, so the state before the reply can be checked too.
class ParamPanelTest : public ReportDialogTest {
 protected:
  void SetUp() override {
    ReportDialogTest::SetUp();
    ASSERT_TRUE(panel_.CreatePanel(&host_));
    // At 60 pixels two lines fit, as their content is 55 high; three lines need 80.
    panel_.MoveWindow(0, 0, 400, 60);
    panel_.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    panel_.DestroyWindow();
    ReportDialogTest::TearDown();
  }
  // The ids whose lines show, top to bottom, with their values.
  std::vector<std::pair<int, CString>> Shown() {
    std::vector<std::pair<int, CString>> lines;
    // Pairs of top and id, so that sorting puts the lines in the order they appear on the panel,
    // whatever order the ids are probed in.
    std::vector<std::pair<int, int>> order;
    // 9 is probed as well, so a line wrongly made for an id without a setting would show up in the
    // result.
    for (int id : {3, 5, 7, 9}) {
      CStatic* value = panel_.ValueForTesting(id);
      // A missing control and a hidden one both count as no line. IsWindowVisible also needs the
      // parents to be visible, which is why SetUp shows the panel.
      if (value == nullptr || !value->IsWindowVisible()) continue;
      CRect place;
      value->GetWindowRect(&place);
      panel_.ScreenToClient(&place);
      order.push_back({place.top, id});
    }
    std::sort(order.begin(), order.end());
    for (const auto& [top, id] : order) {
      CString text;
      panel_.ValueForTesting(id)->GetWindowText(text);
      lines.push_back({id, text});
    }
    return lines;
  }
  // Gives the label's top in the panel's client coordinates, so it drops below zero as the content
  // scrolls up: 5 at rest, -7 after 12 pixels. The id must have a line, since the label is used
  // unchecked.
  int LineTop(int id) {
    CRect place;
    panel_.LabelForTesting(id)->GetWindowRect(&place);
    panel_.ScreenToClient(&place);
    return place.top;
  }

  CAvailableReportParamDlg panel_;
};

TEST_F(ParamPanelTest, AReportSelectedBeforeTheSettingsShowsItsLinesOnceTheyCome) {
  ASSERT_EQ(Count<CAPI_report_settings_list>(), 1u);
  // The panel has to keep these ids and values until the reply, because they are not given again
  // after AnswerSettings.
  panel_.SetReportParams({3, 5}, u"All,2024-01-31");
  EXPECT_EQ(panel_.GetContentHeightForTesting(), 0);
  AnswerSettings(kPanelSettings);
  const std::vector<std::pair<int, CString>> expected = {{3, u"All"}, {5, u"2024-01-31"}};
  EXPECT_EQ(Shown(), expected);
  CString label;
  panel_.LabelForTesting(3)->GetWindowText(label);
  EXPECT_EQ(label, CString(u"Account:"));
  // Lines start at 5 and are 25 apart: 5, then 30, with the content ending at 5 + 2 * 25 = 55.
  EXPECT_EQ(LineTop(3), 5);
  EXPECT_EQ(LineTop(5), 30);
  EXPECT_EQ(panel_.GetContentHeightForTesting(), 55);
}

TEST_F(ParamPanelTest, TheLinesFollowTheIdsAndValuesGiven) {
  AnswerSettings(kPanelSettings);
  struct Case {
    const char* what;
    std::vector<int> ids;
    const char16_t* values;
    std::vector<std::pair<int, CString>> lines;
  };
  // Values pair with ids by position. An id without a setting still uses up its value, so 9 takes
  // "x" and 7 gets "memo". An id beyond the last value gets no line, but a trailing comma counts
  // as an empty value and does give one.
  const Case cases[] = {
      {"two values for three ids", {3, 5, 7}, u"All,2024-01-31", {{3, u"All"}, {5, u"2024-01-31"}}},
      {"an id without a setting", {3, 9, 7}, u"All,x,memo", {{3, u"All"}, {7, u"memo"}}},
      {"no values", {3, 5}, u"", {}},
      {"a trailing comma", {3, 7}, u"All,", {{3, u"All"}, {7, u""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel_.SetReportParams(c.ids, c.values);
    EXPECT_EQ(Shown(), c.lines);
    // With the settings loaded, no lines still leave the top margin of 5, unlike the 0 before they
    // come.
    EXPECT_EQ(panel_.GetContentHeightForTesting(), 5 + 25 * static_cast<int>(c.lines.size()));
  }
  // The line after the id without a setting moved up into its place.
  panel_.SetReportParams({3, 9, 7}, u"All,x,memo");
  EXPECT_EQ(LineTop(7), 30);
}

TEST_F(ParamPanelTest, ScrollingMovesTheLinesWithinTheRange) {
  AnswerSettings(kPanelSettings);
  // Three lines in a 20-pixel panel: content 80, page 20, so the bar stops at 61 while the
  // steps go on to 80.
  panel_.MoveWindow(0, 0, 400, 20);
  panel_.SetReportParams({3, 5, 7}, u"All,2024-01-31,memo");
  ASSERT_EQ(panel_.GetContentHeightForTesting(), 80);
  struct Case {
    const char* what;
    int start;  // the position before the request
    UINT code;
    int track;
    int position;  // after it
    int moved;     // how far the content went up
  };
  // The bar's last position is 80 - 20 + 1 = 61. A page is 5 pixels: from 58 the content goes to
  // 63 while the bar stops at 61. A step up is cut at the top, so from 3 it moves only 3. Thumb
  // position and end scroll change nothing; thumb tracking does the moving.
  const Case cases[] = {
      {"line down", 0, SB_LINEDOWN, 0, 1, 1},        {"line down at the last page", 60, SB_LINEDOWN, 0, 60, 0},
      {"line up", 4, SB_LINEUP, 0, 3, -1},           {"line up at the top", 0, SB_LINEUP, 0, 0, 0},
      {"page down", 0, SB_PAGEDOWN, 0, 5, 5},        {"page down past the last page", 58, SB_PAGEDOWN, 0, 61, 5},
      {"page up", 30, SB_PAGEUP, 0, 25, -5},         {"page up near the top", 3, SB_PAGEUP, 0, 0, -3},
      {"thumb track", 0, SB_THUMBTRACK, 12, 12, 12}, {"top", 14, SB_TOP, 0, 0, -14},
      {"bottom", 0, SB_BOTTOM, 0, 61, 80},           {"thumb position", 6, SB_THUMBPOSITION, 40, 6, 0},
      {"end scroll", 6, SB_ENDSCROLL, 0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bar and content can differ after a case, as after "bottom" with 61 and 80, so both go back
    // to 0 before the next start is set.
    panel_.SendMessage(WM_VSCROLL, SB_TOP, 0);
    // Thumb tracking serves to set the start; the position travels in the high word of wParam.
    panel_.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, c.start), 0);
    ASSERT_EQ(::GetScrollPos(panel_.GetSafeHwnd(), SB_VERT), c.start);
    panel_.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.track), 0);
    EXPECT_EQ(::GetScrollPos(panel_.GetSafeHwnd(), SB_VERT), c.position);
    // The content moves by the step, also where the bar stops short of the last page.
    EXPECT_EQ(LineTop(3), 5 - c.start - c.moved);
  }
  // A new selection starts from the top again.
  panel_.SetReportParams({3, 5, 7}, u"All,2024-01-31,memo");
  // The last case left the content 6 pixels up, so this holds only if SetReportParams resets the
  // scroll even for the same ids and values.
  EXPECT_EQ(LineTop(3), 5);
  EXPECT_EQ(::GetScrollPos(panel_.GetSafeHwnd(), SB_VERT), 0);
}

TEST_F(ParamPanelTest, AnErrorReplyShowsNoLines) {
  EXPECT_TRUE(AnswerError(Last<CAPI_report_settings_list>(), 8001));
  panel_.SetReportParams({3}, u"All");
  EXPECT_EQ(panel_.LabelForTesting(3), nullptr);
  // The height is 0 as before any reply, not the bare margin of 5.
  EXPECT_EQ(panel_.GetContentHeightForTesting(), 0);
}

// The available reports pane with the library's own panel.
class PaneParamPanelTest : public AvailableReportsTest {
 protected:
  // The base class has already opened a pane, so it is closed and its requests cleared, which
  // makes the new pane's request number 0. The maker is reset before OpenPane so that the new pane
  // gets the library's panel.
  void SetUp() override {
    AvailableReportsTest::SetUp();
    ClosePane();
    sent_.clear();
    report_desk::SetAvailableReportParamPanelMaker(nullptr);
    OpenPane();
  }
};

TEST_F(PaneParamPanelTest, ASelectedReportShowsItsParameterLinesUnderTheList) {
  auto* panel = dynamic_cast<CAvailableReportParamDlg*>(pane_->GetParamPanelForTesting());
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_NE(dynamic_cast<CAPI_report_settings_list*>(sent_[0].get()), nullptr);
  auto* reply = new _report_settings_list_rsp_t;
  // TotalItem has to match the length of the array below.
  reply->TotalItem = 2;
  reply->Items = new report_settings_item_t[2]();
  reply->Items[0].ParamID = 3;
  PutText(reply->Items[0].ParamName, "Account");
  reply->Items[1].ParamID = 5;
  PutText(reply->Items[1].ParamName, "Date");
  // False is the expected result here, yet the reply does arrive: the lines checked below need its
  // settings.
  EXPECT_TRUE(AnswerWith(0, [reply](CAPITrait& handle) { handle.SetAPIStructPtr(reply); }) == false);
  HandOver(u"R1", u"20240131093000");
  ClickCell(RowOf(u"R1"), CAvailableReportsPane::kReportNoColumn);
  ASSERT_TRUE(panel->IsWindowVisible());
  CString value;
  panel->ValueForTesting(5)->GetWindowText(value);
  EXPECT_EQ(value, CString(u"2024-01-31"));
  EXPECT_TRUE(panel->LabelForTesting(3)->IsWindowVisible());
  // The pane must list the panel among its visitors; the entries are untyped, so the match is by
  // address.
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_NE(std::find(visitors.begin(), visitors.end(), static_cast<void*>(panel)), visitors.end());
  WritePicture("param_panel_en");
  // The configuration and the resources change first, so that the pane finds language 2 in place
  // when SetLang reaches it.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  pane_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  const auto image = win32::RenderWindowToImageForTesting(panel->GetSafeHwnd());
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, 200, 60)), 50) << "the two lines";
  WritePicture("param_panel_zh_CN");
}

}  // namespace
}  // namespace report_desk_testing
