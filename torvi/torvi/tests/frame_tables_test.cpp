// The main frame's fixed tables: the panes' captions and icons and the commands that open
// them, the ribbon's texts after a language change, and the version test of the new-version
// announcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell_frame_fixture.h"
#include "torvi/message_dock_pane.h"
#include "torvi/pane_table.h"
#include "torvi/ribbon_texts.h"
#include "torvi/version_check.h"
#include "torviapi/df_push_records.h"

namespace {

TEST(PaneTableTest, EveryIdGetsItsCaptionTextAndIconFromOneTable) {
  const struct {
    UINT id;
    UINT text_id;
    int icon;
    bool second_list;
  } cases[] = {
      {41105, 32895, 26, false},                             // a depth pane of the range
      {41199, 32895, 26, false},                             // its last ID
      {41300, 44006, 28, false},                             // a tick chart
      {41400, 32890, 10, false},                             // the default K-line chart
      {42299, 44085, 0, false},                              // a client message pane
      {44700, 44796, 26, false},                             // a depth order pane
      {31004, 31001, 5, false},                              // the second market-maker pane
      {32888, 32888, 9, false},                              // the system message pane
      {32921, 44621, 59, false},                             // a single pane with another caption text
      {44911, 44912, 24, true},                              // the only icon of the second list
      {32919, 129, 58, false},                               // neither range nor single pane
      {32900, 32900, 18, false}, {44690, 44690, 54, false},  // its caption is the program's own text
      {12345, 12345, -1, false},                             // nothing known: its own text, no icon
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(torvi::PaneTitleTextId(c.id), c.text_id);
    bool second_list = !c.second_list;
    EXPECT_EQ(torvi::PaneIconIndex(c.id, &second_list), c.icon);
    EXPECT_EQ(second_list, c.second_list);
  }
}

TEST(PaneTableTest, TheRangesDoNotCollideWithTheSinglePanes) {
  for (const torvi::SinglePane& single : torvi::SinglePanes()) {
    for (const torvi::PaneRange& range : torvi::PaneRanges()) {
      EXPECT_FALSE(single.id >= range.first_id && single.id <= range.last_id) << single.id;
    }
  }
}

TEST(PaneTableTest, TheTableDispatchesItsPaneCommandsAndLeavesTheFramesOwnToTheMessageMap) {
  const struct {
    UINT command;
    bool dispatched;
  } cases[] = {
      {44623, true},   // the price alert pane, a single pane
      {32884, true},   // the order history pane, inside the show-pane block
      {32893, true},   // a new market price pane
      {44962, true},   // a new ladder order pane
      {32900, false},  // the user master: a right decides what it shows
      {32885, false},  // the order module's advanced order
      {44006, false},  // the tick chart, opened through its message
      {41105, false},  // a pane of a range, shown again by its own ID
      {12345, false},
  };
  for (const auto& c : cases) EXPECT_EQ(torvi::IsPaneTableCommand(c.command), c.dispatched) << c.command;

  const torvi::RangeOpener* tick_data = torvi::FindRangeOpener(32896);
  ASSERT_NE(nullptr, tick_data);
  EXPECT_EQ(&torvi::kTickDataPanes, tick_data->range);
  EXPECT_EQ(27, tick_data->icon) << "the tick data command's own icon, not the range's";
  const torvi::RangeOpener* depth_order = torvi::FindRangeOpener(44795);
  ASSERT_NE(nullptr, depth_order);
  EXPECT_EQ(44794u, depth_order->text_id);
  EXPECT_EQ(&TorviPaneClasses::depth_order, depth_order->library);
}

// The table's commands as a person gives them, through the signed-on frame's command routing,
// with each library's pane stood in for by a plain RC pane: each opens its pane.
class PaneTableCommandTest : public torvi_test::ShellFrameTest {
 protected:
  PaneTableCommandTest() {
    for (const torvi::SinglePane& single : torvi::SinglePanes()) {
      if (single.maker == torvi::PaneMaker::kLibrary)
        (hooks_.panes.*single.library).runtime_class = RUNTIME_CLASS(CRCDockablePane);
    }
    for (UINT command : kRangeOpeners) {
      (hooks_.panes.*torvi::FindRangeOpener(command)->library).runtime_class = RUNTIME_CLASS(CRCDockablePane);
    }
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The frame's panes with IDs from `first` to `last`.
  int PanesBetween(UINT first, UINT last) {
    int count = 0;
    for (UINT id = first; id <= last; ++id) count += Frame()->FindPaneByID(id) != nullptr ? 1 : 0;
    return count;
  }

  // A new market price, tick data, depth order and ladder order pane.
  static constexpr UINT kRangeOpeners[] = {32893, 32896, 44795, 44962};
};

TEST_F(PaneTableCommandTest, EachCommandTheTableDispatchesOpensItsPane) {
  ASSERT_TRUE(StartAndSettle());
  for (const torvi::SinglePane& single : torvi::SinglePanes()) {
    if (single.maker != torvi::PaneMaker::kLibrary || !torvi::IsPaneTableCommand(single.id)) continue;
    SCOPED_TRACE(single.id);
    ASSERT_EQ(nullptr, Frame()->FindPaneByID(single.id));
    Command(single.id);
    win32::PumpUntilIdleForTesting();
    EXPECT_NE(nullptr, Frame()->FindPaneByID(single.id)) << "the single pane's command opened nothing";
  }
  for (UINT command : kRangeOpeners) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(torvi::IsPaneTableCommand(command));
    const torvi::PaneRange& range = *torvi::FindRangeOpener(command)->range;
    const int before = PanesBetween(range.first_id, range.last_id);
    Command(command);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(before + 1, PanesBetween(range.first_id, range.last_id)) << "the command opened no new pane of its range";
  }
}

TEST_F(PaneTableCommandTest, EveryIdOfARangeReachesAHandlerOfTheFrame) {
  ASSERT_TRUE(StartAndSettle());
  for (const torvi::PaneRange& range : torvi::PaneRanges()) {
    for (UINT id : {range.first_id, range.last_id}) {
      SCOPED_TRACE(id);
      AFX_CMDHANDLERINFO info{nullptr, nullptr};
      EXPECT_TRUE(Frame()->OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << "a pane of the range is not shown by its ID";
      EXPECT_EQ(Frame(), info.pTarget);
    }
  }
}

TEST(PaneTableTest, ASinglePaneIsFoundByTheLibraryThatMakesIt) {
  EXPECT_EQ(44623u, torvi::SinglePaneId(&TorviPaneClasses::price_alert));
  EXPECT_EQ(44911u, torvi::SinglePaneId(&TorviPaneClasses::auto_reverse));
  EXPECT_EQ(0u, torvi::SinglePaneId(&TorviPaneClasses::order_query)) << "no single pane of its own";
}

TEST(PaneTableTest, ARibbonGroupsButtonsComeInTheRibbonsOrder) {
  const auto commands = [](torvi::RibbonGroup group) {
    std::vector<UINT> ids;
    for (const torvi::RibbonButton& button : torvi::RibbonButtonsOf(group)) ids.push_back(button.command);
    return ids;
  };
  EXPECT_EQ((std::vector<UINT>{32887, 32892, 30545, 44795}), commands(torvi::RibbonGroup::kPriceDepthMenu));
  EXPECT_EQ((std::vector<UINT>{32885, 32139, 44962, 44601, 32914}), commands(torvi::RibbonGroup::kOrderEntry));
  for (const torvi::RibbonButton& button : torvi::RibbonButtonsOf(torvi::RibbonGroup::kPriceDepthMenu)) {
    EXPECT_EQ(torvi::RibbonPlace::kHidden, button.place) << button.command << " is a line of the depth button's menu";
  }
}

TEST(PaneTableTest, APanesButtonShowsThePanesCaptionTextAndIcon) {
  const struct {
    torvi::RibbonGroup group;
    UINT command;
    UINT text_id;
    int image;
  } cases[] = {
      {torvi::RibbonGroup::kTools, 44623, 44624, 60},           // the price alert pane
      {torvi::RibbonGroup::kTools, 32926, 32926, 62},           // the server connect status pane
      {torvi::RibbonGroup::kAutoReverse, 44911, 44912, 24},     // an icon of the second list
      {torvi::RibbonGroup::kOrderEntry, 32885, 30461, 5},       // a new advanced order pane
      {torvi::RibbonGroup::kOrderEntry, 44962, 44963, 26},      // a new ladder order pane
      {torvi::RibbonGroup::kPriceDepthMenu, 44795, 44796, 26},  // a new depth order pane
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const std::vector<torvi::RibbonButton> buttons = torvi::RibbonButtonsOf(c.group);
    const auto button = std::find_if(buttons.begin(), buttons.end(),
                                     [&c](const torvi::RibbonButton& row) { return row.command == c.command; });
    ASSERT_NE(buttons.end(), button);
    EXPECT_EQ(c.text_id, button->text_id);
    EXPECT_EQ(c.image, button->image);
    EXPECT_EQ(nullptr, button->fixed_text);
  }
}

TEST(PaneTableTest, ACaptionIsItsTextsFirstLineWithoutLeadingBlanksOrAmpersands) {
  EXPECT_EQ(torvi::CaptionOf(u"  &Order && Trade\nsecond line"), CString(u"Order  Trade"));
  EXPECT_EQ(torvi::CaptionOf(u" &Market\r\nPrice", false), CString(u"&Market"));
  EXPECT_EQ(torvi::CaptionOf(u""), CString(u""));
}

TEST(RibbonTextTableTest, ElementsTakeTheirMappedTextOrTheirOwn) {
  EXPECT_EQ(torvi::RibbonTextTableSize(), 146u);
  const struct {
    UINT element;
    UINT text;
  } cases[] = {{30518, 30449}, {30517, 30448}, {32139, 30462}, {44369, 44365}, {44370, 44366},
               {57609, 30086}, {30098, 30098}, {44875, 44875}, {30515, 30515}, {1, 1}};
  for (const auto& c : cases) EXPECT_EQ(torvi::RibbonTextId(c.element), c.text) << c.element;
}

TEST(VersionCheckTest, ANewerVersionKeepsTheThirdFieldAndRanksTheOthersInOrder) {
  const struct {
    const char* current;
    const char* candidate;
    bool newer;
  } cases[] = {
      {"1.21.10.28162", "1.21.10.28163", true},
      {"1.21.10.28162", "1.22.10.0", true},
      {"1.21.10.28162", "2.0.10.0", true},
      {"1.21.10.28162", "0.22.10.0", false},  // the first field ranks first
      {"1.21.10.28162", "1.21.11.0", false},  // a different third field is never newer
      {"1.21.10.28162", "1.21.10.28162", false},
      {"1.21.10.28162", "1.21.10", false},        // fewer than four fields
      {"1.21.10.28162", "1..21.10.28163", true},  // empty fields are dropped
      {"1.21.10.28162", "1.21.10.28163.0.9", true},
      {"1.21.10.28162", "x.21.10.28163", false},  // no digits read as 0
      {"", "1.21.10.28163", false},
      {"1.21.10.28162", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNewerVersion(c.current, c.candidate), c.newer) << c.current << " / " << c.candidate;
  }
}

TEST(SystemMessageLinesTest, EachLineTakesThePushsTimeAndStaysWithinItsFields) {
  tagSYMBOL_EXCHANGEMESSAGE_RSP record;
  record.Count = 2;
  record.Items = new tagSYMBOL_EXCHANGEMESSAGE_RSP::_ItemDataStream[2];
  std::memcpy(record.TimeStamp, "20261217093015", 14);
  std::strcpy(record.Items[0].LineText, "A");
  std::strcpy(record.Items[1].LineText, "B");
  EXPECT_EQ(CMessageDockPane::FormatLines(record), CString(u"09:30:15  A\r\n09:30:15  B\r\n"));

  // A time stamp that fills its field and a line without its terminator are read within
  // their widths; a stamp without a time gives the lines alone.
  std::memset(record.TimeStamp, '1', sizeof(record.TimeStamp));
  std::memset(record.Items[0].LineText, 'x', sizeof(record.Items[0].LineText));
  record.Count = 1;
  EXPECT_EQ(CMessageDockPane::FormatLines(record),
            CString(u"11:11:11  ") + CString(std::u16string(255, u'x').c_str()) + CString(u"\r\n"));
  std::memset(record.TimeStamp, 0, sizeof(record.TimeStamp));
  std::memcpy(record.TimeStamp, "2026", 4);
  std::strcpy(record.Items[0].LineText, "C");
  EXPECT_EQ(CMessageDockPane::FormatLines(record), CString(u"  C\r\n"));
  record.Count = -1;
  EXPECT_EQ(CMessageDockPane::FormatLines(record), CString(u""));
}

}  // namespace
