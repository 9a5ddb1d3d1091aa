/*
 * Checks the ladder settings in two layers: the comma-separated text on its own, then a live pane
 * that asks for, stores and shows such texts. The text tests flatten a settings object with Values
 * and compare all fifteen positions at once, so a change in a field the case doesn't mention fails
 * too. The pane tests look at the request texts sent and hand the server's replies straight to the
 * pane's handlers, so no server takes part.
 */
#include "depth_ladder/ladder_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_ladder/ladder_order_dock_pane.h"
#include "ladder_gesture_fixture.h"
#include "win32/modal_responder.h"

namespace {

// The order is that of the fields in the settings text, so an index here is also a position
// between commas: 4 is StopLimitToler, 12 is FreezeLimit, 14 is BindAdvKChart.
std::vector<double> Values(const LadderSettings& s) {
  return {double(s.QtyButton1),     double(s.QtyButton2),      double(s.QtyButton3),
          double(s.QtyButton4),     double(s.StopLimitToler),  double(s.StopLimitTriggerPrice),
          double(s.MarketBuyToler), double(s.MarketSellToler), double(s.MarketCloseAllToler),
          s.BullBearStopGain,       s.BullBearStopLoss,        s.BullBearLossGain,
          double(s.FreezeLimit),    double(s.BindAdvOrder),    double(s.BindAdvKChart)};
}

const std::vector<double> kDefaults = {1, 2, 3, 4, 5, 0, 5, 5, 5, 0, 0, 0, 20, 0, 0};

// Positions count from 0: {{12, 30}} gives the defaults with FreezeLimit 30 instead of 20.
std::vector<double> DefaultsWith(std::vector<std::pair<int, double>> changes) {
  std::vector<double> values = kDefaults;
  for (const auto& [index, value] : changes) values[static_cast<size_t>(index)] = value;
  return values;
}

// An empty position keeps its default, while a position with unreadable text becomes 0: "1,,3"
// leaves QtyButton2 at 2, but " -7,x" sets it to 0. Positions after the fifteenth are ignored.
TEST(LadderSettingsTextTest, LoadedTextsTakeWhatFitsAndKeepDefaultsForTheRest) {
  struct Case {
    const char* text;
    std::vector<double> values;
  } const cases[] = {
      {"2,4,6,8,3,1,2,2,2,1.5,2.0,0.0,30,1,0", {2, 4, 6, 8, 3, 1, 2, 2, 2, 1.5, 2.0, 0.0, 30, 1, 0}},
      {"10,20", DefaultsWith({{0, 10}, {1, 20}})},
      {",,,,,,,,,,,,5", kDefaults},
      {",,,,,,,,,,,,150", kDefaults},
      {",,,,,,,,,,,,,,1", DefaultsWith({{14, 1}})},
      {"", kDefaults},
      {"1,,3", DefaultsWith({{0, 1}, {2, 3}})},
      {" -7,x", DefaultsWith({{0, -7}, {1, 0}})},
      // Outside what the dialog offers, or overflowing: the default stays.
      {"100,-100,99999999999999999999,4,501,4,-501,5,5,1e300,nan,-100001,30,2,-1", DefaultsWith({{12, 30}})},
      {"1,2,3,4,5,0,5,5,5,0,0,0,20,0,0,9,9", kDefaults},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(ParseLadderSettingsText(c.text)), c.values) << c.text;
  }
}

// The three BullBear values are written with a decimal even at zero, the whole numbers without
// one, so a default text holds both "0" and "0.0".
TEST(LadderSettingsTextTest, TheWrittenTextRoundTripsAndWritesZeroAsZeroPointZero) {
  LadderSettings settings;
  EXPECT_EQ(LadderSettingsText(settings), "1,2,3,4,5,0,5,5,5,0.0,0.0,0.0,20,0,0");
  settings.QtyButton1 = -3;
  settings.BullBearStopGain = 1.5;
  settings.FreezeLimit = 30;
  settings.BindAdvKChart = 1;
  const std::string text = LadderSettingsText(settings);
  EXPECT_EQ(text, "-3,2,3,4,5,0,5,5,5,1.5,0.0,0.0,30,0,1");
  EXPECT_EQ(Values(ParseLadderSettingsText(text)), Values(settings));
}

class LadderStoredSettingsTest : public ladder_testing::LadderGestureTest {};

TEST_F(LadderStoredSettingsTest, ALoadAsksForTheSymbolsSettingsAndTheReplyReplacesThem) {
  EXPECT_EQ(Sent("UI_SETTING", {"ActionType=\"2\"", "FormID=\"2\"", "Symbol=\"HSIF4\"", "ParameterList=\"\""}).size(),
            1u);
  // A quantity other than zero has to be in the edit first, or the zero expected after the load
  // would prove nothing.
  pane_->m_nOrderQty = 7;
  pane_->UpdateData(FALSE);
  pane_->SetSymbol(u"HHIF4");
  EXPECT_EQ(Sent("UI_SETTING", {"ActionType=\"2\"", "Symbol=\"HHIF4\""}).size(), 1u);
  EXPECT_EQ(pane_->GetDlgItemInt(8149), 0u) << "a load clears the quantity";

  pane_->ProcessLoadSettingFromServer(u"9,8,7,6,3,1,2,2,2,1.5,2.0,0.0,30,1,0");
  EXPECT_EQ(pane_->GetSettings().FreezeLimit, 30);
  CString caption;
  pane_->GetDlgItemText(8160, caption);
  EXPECT_EQ(caption, CString(u"9")) << "the buttons show the loaded steps";
  // The empty reply comes while other values are loaded, which shows that a reply starts from the
  // defaults and isn't merged into the current settings.
  pane_->ProcessLoadSettingFromServer(u"");
  EXPECT_EQ(Values(pane_->GetSettings()), kDefaults);
}

TEST_F(LadderStoredSettingsTest, AnUpdateSendsTheWholeTextAndARefusalWarns) {
  LadderSettings settings = pane_->GetSettings();
  settings.BullBearStopLoss = 2.5;
  pane_->SetSettings(settings);
  pane_->UpdateSettingToServer();
  EXPECT_EQ(Sent("UI_SETTING", {"ActionType=\"1\"", "FormID=\"2\"", "Symbol=\"HSIF4\"",
                                "ParameterList=\"1,2,3,4,5,0,5,5,5,0.0,2.5,0.0,20,0,0\""})
                .size(),
            1u);
  std::vector<std::u16string> texts;
  {
    // The responder answers the message box in the user's place and keeps its text, so the modal
    // call returns and the test can go on.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      texts.push_back(request.text);
      return win32::ModalReply::End(IDOK);
    });
    // 1 reports a stored update and 0 a refused one; checking between the two calls ties the
    // single warning to the refusal.
    pane_->ProcessUpdateSettingToServer(1);
    EXPECT_TRUE(texts.empty()) << "stored";
    pane_->ProcessUpdateSettingToServer(0);
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], u"Warning: Failed to update Ladder Order setting to server.");
  EXPECT_EQ(pane_->GetSettings().BullBearStopLoss, 2.5) << "the values stay as the user set them";
}

}  // namespace
