// The option and reset pop-ups of the client information cells: the rows each kind offers
// for a value and a state button, their size, what a click posts or calls, and what losing
// the activation does.
#include <gmock/gmock.h>

#include <memory>

#include "account/account_status_cells.h"
#include "account/client_info_option_popups.h"
#include "account_cells_fixture.h"
#include "module/account_module.h"

namespace account_cells_testing {
namespace {

using ::testing::ElementsAreArray;

// The grid is the pop-ups' owner and the host is their parent window; what a choice posts is read
// back from the host's spied messages.
class OptionPopupsTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    Build(grid_, 2, 80, {{u"a", u"b"}});
  }
  // The account resources are in scope while Create loads the dialog template. A null second
  // argument means that no cell trait stands behind these pop-ups.
  std::unique_ptr<CClientInfoActiveOff> MakePopup(int controlId) {
    auto popup = std::make_unique<CClientInfoActiveOff>(controlId, nullptr);
    account::ScopedAccountResources resources;
    EXPECT_TRUE(popup->Create(CClientInfoActiveOff::kTemplate, &host_));
    popup->SetOwnerWindow(grid_.m_hWnd);
    return popup;
  }
  static std::vector<CString> Rows(CClientInfoPopupBase& popup) {
    std::vector<CString> rows;
    for (int i = 0; i < popup.GetRowCount(); ++i) rows.push_back(popup.GetRowText(i));
    return rows;
  }
  // The item data of a row is the state value that the row stands for, kept apart from its text.
  static std::vector<unsigned> Values(CClientInfoPopupBase& popup) {
    std::vector<unsigned> values;
    for (int i = 0; i < popup.GetRowCount(); ++i)
      values.push_back(static_cast<unsigned>(popup.GetList().GetItemData(i)));
    return values;
  }
  // The click goes to the middle of the row's rectangle, so the pop-up is shown first. Pumping
  // afterwards delivers what the click posted before the caller counts messages.
  void ClickRow(CClientInfoPopupBase& popup, int row) {
    popup.ShowWindow(SW_SHOW);
    CRect rect;
    popup.GetList().GetItemRect(row, &rect, LVIR_BOUNDS);
    win32::ClickForTesting(popup.GetList().m_hWnd, rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(OptionPopupsTest, EachKindOffersItsRowsForTheValueAndControl) {
  struct Case {
    int kind;
    unsigned value;
    int control;
    std::vector<CString> rows;
    std::vector<unsigned> values;
  };
  // Kind 0 leaves out the row of the current value, and SUSPENDED is missing as well for 5 and 6;
  // value 3 offers nothing. Kind 1 offers the opposite state: 1 gives OFF, while 2 and 7 give
  // Active. Kind 2 does the same but takes its words from the control: 11183 speaks of YES and NO,
  // 11179 of ON and OFF, and the unknown 4242 falls back to Active.
  const Case cases[] = {
      {0, 1, 0, {u"NO OPEN", u"NO B/S", u"ALL OFF", u"SUSPENDED"}, {6, 5, 7, 8}},
      {0, 2, 0, {u"Active", u"NO OPEN", u"NO B/S", u"ALL OFF", u"SUSPENDED"}, {1, 6, 5, 7, 8}},
      {0, 5, 0, {u"Active", u"NO OPEN", u"ALL OFF"}, {1, 6, 7}},
      {0, 6, 0, {u"Active", u"NO B/S", u"ALL OFF"}, {1, 5, 7}},
      {0, 7, 0, {u"Active", u"NO OPEN", u"NO B/S", u"SUSPENDED"}, {1, 6, 5, 8}},
      {0, 8, 0, {u"Active", u"NO OPEN", u"NO B/S", u"ALL OFF"}, {1, 6, 5, 7}},
      {0, 3, 0, {}, {}},
      {1, 2, 0, {u"Active"}, {1}},
      {1, 7, 0, {u"Active"}, {1}},
      {1, 1, 0, {u"OFF"}, {2}},
      {2, 0, 11179, {u"ON"}, {1}},
      {2, 0, 11180, {u"ON"}, {1}},
      {2, 0, 11811, {u"ON"}, {1}},
      {2, 0, 11183, {u"YES"}, {1}},
      {2, 0, 4242, {u"Active"}, {1}},
      {2, 1, 11183, {u"NO"}, {2}},
      {2, 1, 11179, {u"OFF"}, {2}},
      {5, 1, 0, {}, {}},
  };
  for (const Case& c : cases) {
    auto popup = MakePopup(c.control);
    popup->SetListKind(c.kind, 2);
    popup->FillOptionList(&c.value);
    EXPECT_THAT(Rows(*popup), ElementsAreArray(c.rows)) << c.kind << "/" << c.value << "/" << c.control;
    EXPECT_THAT(Values(*popup), ElementsAreArray(c.values)) << c.kind << "/" << c.value;
    CRect window;
    popup->GetWindowRect(&window);
    // Without a row there is no cell 0 to measure, so the size checks below are left out.
    if (c.rows.empty()) {
      EXPECT_EQ(window.Size(), CSize(0, 0)) << "no row, no pop-up";
      continue;
    }
    CRect cell;
    // The window fits its rows exactly: one cell wide and as many cells high as there are rows, so
    // five rows give five cell heights.
    popup->GetList().GetCellRect(0, 1, LVIR_BOUNDS, cell);
    EXPECT_GE(popup->GetList().GetColumnWidth(1), 62);
    EXPECT_EQ(window.Width(), cell.Width());
    EXPECT_EQ(window.Height(), cell.Height() * static_cast<int>(c.rows.size()));
    popup->DestroyWindow();
  }
}

TEST_F(OptionPopupsTest, AShortOptionIsWidenedTo62Pixels) {
  auto popup = MakePopup(0);
  popup->SetListKind(1, 2);
  const unsigned value = 1;
  // Value 1 of kind 1 gives the single row "OFF". The exact width is checked here, where the table
  // test accepts any width from 62 up.
  popup->FillOptionList(&value);
  EXPECT_EQ(popup->GetList().GetColumnWidth(1), 62);
  CRect window;
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.Width(), 62);
}

TEST_F(OptionPopupsTest, AClickHidesThePopupAndPostsTheChoiceToTheOwnersParent) {
  struct Case {
    int kind;
    unsigned value;
    int control;
    int row;
    UINT message;
    LPARAM lParam;
  };
  // For kinds 0 and 1 the lParam holds the chosen value in the high word and the kind in the low
  // word. Row 1 for value 1 is NO B/S, value 5, so kind 0 posts 5 << 16; Active under kind 1 posts
  // (1 << 16) | 1. Kind 2 uses another message that carries the control's id and not the value.
  const Case cases[] = {
      {0, 1, 0, 1, 3524, (5 << 16) | 0},
      {1, 7, 0, 0, 3524, (1 << 16) | 1},
      {2, 1, 11183, 0, 3530, 11183},
  };
  for (const Case& c : cases) {
    // The spy is emptied so that the count of one below belongs to this case alone.
    spy_->Clear();
    auto popup = MakePopup(c.control);
    popup->SetListKind(c.kind, 2);
    popup->FillOptionList(&c.value);
    ClickRow(*popup, c.row);
    EXPECT_FALSE(popup->IsWindowVisible());
    const std::vector<win32::SpiedMessage> posted = HostMessages(c.message);
    ASSERT_EQ(posted.size(), 1u) << c.kind;
    EXPECT_TRUE(posted[0].posted);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_EQ(posted[0].lParam, c.lParam) << c.kind;
  }
}

TEST_F(OptionPopupsTest, LosingTheActivationHidesItAndTellsTheOwnerNothingIsOpen) {
  auto popup = MakePopup(0);
  // Starts at a row number, so the -1 found at the end must have been written by the pop-up.
  int pressed = 3;
  popup->SetResultPtr(&pressed);
  popup->SetListKind(1, 2);
  const unsigned value = 2;
  popup->FillOptionList(&value);
  popup->ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  // Making the host active takes the activation from the pop-up, as a click elsewhere would.
  host_.SetActiveWindow();
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(popup->IsWindowVisible());
  EXPECT_EQ(pressed, -1);
  EXPECT_TRUE(HostMessages(WM_CLIENT_INFO_OPTION_PICKED).empty());
}

TEST_F(OptionPopupsTest, TheResetPopupHasOneResetRowThatCallsItsCellTrait) {
  std::vector<int> resets;
  // The trait is declared before the pop-up that points to it and so outlives it. Its callback
  // records the row it is called with, which is how the click is seen here, as no message is
  // posted.
  CGridColumnTraitFailCountCell trait([&](int row) { resets.push_back(row); }, nullptr);
  CClientInfoFailCountReset popup(&trait);
  {
    account::ScopedAccountResources resources;
    ASSERT_TRUE(popup.Create(CClientInfoFailCountReset::kTemplate, &host_));
  }
  popup.SetOwnerWindow(grid_.m_hWnd);
  const unsigned value = 9;
  popup.InitResetList(&value);
  EXPECT_THAT(Rows(popup), ElementsAreArray({CString(u"Reset")}));
  EXPECT_THAT(Values(popup), ElementsAreArray({1u}));
  ClickRow(popup, 0);
  EXPECT_FALSE(popup.IsWindowVisible());
  EXPECT_THAT(resets, ElementsAreArray({-1})) << "the trait's clicked row, none yet";
  EXPECT_TRUE(HostMessages(WM_CLIENT_INFO_OPTION_PICKED).empty()) << "the reset pop-up posts nothing";
  EXPECT_TRUE(HostMessages(WM_CLIENT_INFO_STATE_PICKED).empty());
  popup.DestroyWindow();
}

}  // namespace
}  // namespace account_cells_testing
