// Pictures of the account library's cells as a person sees them, in English and in
// simplified Chinese: the client information's status, reset and fail-count cells with the
// option pop-up open, the 22-row margin value sheet with a folded column, and market price
// and profit and loss cells. Each is written as a PNG and checked for ink.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "account/account_status_cells.h"
#include "account/client_info_option_popups.h"
#include "account/market_price_cell.h"
#include "account/property_value_cells.h"
#include "account_cells_fixture.h"
#include "account_test_support.h"
#include "config_store/config_data.h"
#include "testsupport/ink_for_testing.h"

namespace account_cells_testing {
namespace {

// `number` selects the language, `name` keeps the picture files of the two languages apart, and
// `rows` are the labels of the first text column.
struct Language {
  int number;
  const char* name;
  const char16_t* rows[4];
};

const Language kLanguages[] = {
    {0, "en_US", {u"Trading", u"Activity", u"Status", u"Login"}},
    {2, "zh_CN", {u"交易权限", u"账户活动", u"状态", u"登录"}},
};

class CellsPngTest : public CellsTest {
 protected:
  void TearDown() override {
    // Goes back to language 0 first; the base class then restores the preferences saved in SetUp,
    // so its values are the last ones written.
    account_testing::UseLanguage(0);
    CellsTest::TearDown();
  }
  // Writes the window's picture and answers its ink inside `rect` (the whole window when
  // empty).
  int Write(HWND window, const std::string& name, CRect rect = CRect()) {
    const std::string path = testing::TempDir() + name + ".png";
    // Not a fatal check: the ink is counted on a second rendering in memory, so that result is
    // reported even when the file could not be written.
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
    if (rect.IsRectEmpty()) rect = CRect(0, 0, image.width, image.height);
    return testsupport::InkInForTesting(image, rect);
  }
  // The grid's cell positions are relative to its own client area, which its border shifts within
  // the host. Going through screen coordinates turns them into the host's, as needed for a picture
  // of the host window.
  CRect CellInHost(int row, int col) {
    CRect cell = Cell(row, col);
    grid_.ClientToScreen(&cell);
    host_.ScreenToClient(&cell);
    return cell;
  }
};

TEST_F(CellsPngTest, StatusResetAndFailCountCellsWithTheOptionPopupOpen) {
  for (const Language& language : kLanguages) {
    account_testing::UseLanguage(language.number);
    // The second language starts with a new grid, so no column, text or pop-up of the first one is
    // left in its picture.
    if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 680, 200), &host_, kGridId));
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"", LVCFMT_LEFT, 160, 1, CGridColumnTraitText::CreateInstance());
    // Kept only to reach the pop-up after the click; the test does not delete it.
    auto* status = new CGridColumnTraitActiveCell;
    grid_.InsertColumnTrait(2, u"", LVCFMT_CENTER, 120, 2, status);
    grid_.InsertColumnTrait(3, u"", LVCFMT_CENTER, 80, 3, new CGridColumnTraitReSetCell);
    grid_.InsertColumnTrait(4, u"", LVCFMT_CENTER, 80, 4,
                            CGridColumnTraitFailCountCell::CreateInstance(nullptr, nullptr));
    const char16_t* states[] = {u"Active", u"OFF", u"ALL OFF", u"Work"};
    const DWORD data[] = {1, 2, 7, 0};
    for (int row = 0; row < 5; ++row) {
      grid_.InsertItem(row, u"");
      // The last row stays blank. The arrays of labels, states and data have four entries, so
      // filling a fifth row would read past their ends.
      if (row == 4) break;
      grid_.SetItemText(row, 1, language.rows[row]);
      grid_.SetItemText(row, 2, states[row]);
      grid_.SetItemText(row, 3, u"***");
      grid_.SetItemText(row, 4, CString(std::to_string(row).c_str()));
      grid_.SetItemData(row, data[row]);
    }
    // Clicking the status cell of row 0 is what opens the pop-up, and the messages must be pumped
    // before it can be expected to show.
    win32::ClickForTesting(grid_.m_hWnd, CellCentre(0, 2));
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(status->GetPopup(), nullptr);
    ASSERT_TRUE(status->GetPopup()->IsWindowVisible());
    // The ink is counted in the status cell of row 1, below the clicked one. The pop-up is a
    // window of its own and gets its own picture.
    EXPECT_GT(Write(host_.m_hWnd, std::string("status_cells_") + language.name, CellInHost(1, 2)), 0);
    EXPECT_GT(Write(status->GetPopup()->m_hWnd, std::string("status_popup_") + language.name), 0)
        << "the pop-up's options";
    // The wording shows that the options follow the language in use, which ink alone could not
    // tell.
    EXPECT_EQ(status->GetPopup()->GetRowText(0), CString(language.number == 0 ? u"NO OPEN" : u"禁止开仓"));
    // Hidden before the next round destroys the grid it was opened from.
    status->GetPopup()->ShowWindow(SW_HIDE);
  }
}

// Gives the value columns all three answers in one sheet: -1 for row 4, 1 for row 5 and 0 for the
// others.
int Colour(unsigned row, int, int*, void*) { return row == 4 ? -1 : row == 5 ? 1 : 0; }

TEST_F(CellsPngTest, TheMarginValueSheetWithAFoldedColumn) {
  for (const Language& language : kLanguages) {
    account_testing::UseLanguage(language.number);
    if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 680, 460), &host_, kGridId));
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"type", LVCFMT_LEFT, 150, 1, new CGridColumnTraitProperty(language.number));
    CGridColumnTraitValue* folded = nullptr;
    for (int col = 2; col <= 4; ++col) {
      auto* value = new CGridColumnTraitValue(nullptr, &Colour);
      value->m_Background = col == 3 ? RGB(248, 248, 248) : RGB(255, 255, 255);
      if (col == 4) {
        // Set before the column is inserted, so the column is folded from its first painting. Its
        // width of 20 pixels is given separately below.
        value->m_bExpanded = false;
        folded = value;
      }
      grid_.InsertColumnTrait(col, u"", LVCFMT_LEFT, col == 4 ? 20 : 150, col, value);
    }
    const char16_t* markets[] = {u"HKFE", u"SEHK", u"GLOBAL"};
    for (int row = 0; row < 22; ++row) {
      grid_.InsertItem(row, u"");
      // Row 0 is the heading: no label, and the market names in columns 2 to 4. The other rows
      // repeat the four labels, so row 5 gets rows[1] and "5000.25" in each value column.
      grid_.SetItemText(row, 1, row == 0 ? CString(u"") : CString(language.rows[row % 4]));
      for (int col = 2; col <= 4; ++col) {
        grid_.SetItemText(row, col,
                          row == 0 ? CString(markets[col - 2]) : CString((std::to_string(row * 1000) + ".25").c_str()));
      }
    }
    win32::PumpUntilIdleForTesting();
    // This cell holds "3000.25" in an open column, which proves that values are drawn at all
    // before the folded column is checked for none.
    EXPECT_GT(Write(host_.m_hWnd, std::string("margin_sheet_") + language.name, CellInHost(3, 2)), 0);
    // Column 4 was given the same text as the open ones, so zero ink means that the trait holds it
    // back. The cell is reduced by 3 pixels on each side to keep its border lines out of the
    // count.
    EXPECT_EQ(Write(host_.m_hWnd, std::string("margin_sheet_folded_") + language.name,
                    [&] {
                      CRect cell = CellInHost(3, 4);
                      cell.DeflateRect(3, 3);
                      return cell;
                    }()),
              0)
        << "the folded column shows no text";
    ASSERT_NE(folded, nullptr);
  }
}

TEST_F(CellsPngTest, MarketPriceAndProfitAndLossCells) {
  // Turns the price sub-menu off for this test; the fixture's TearDown puts the saved setting
  // back.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  for (const Language& language : kLanguages) {
    account_testing::UseLanguage(language.number);
    if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 680, 200), &host_, kGridId));
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"", LVCFMT_LEFT, 160, 1, CGridColumnTraitText::CreateInstance());
    // The callback serves two questions. Asked with column -1, it gives 2 for even rows and 1 for
    // odd ones; asked with another column, it gives the price. Row 2 therefore answers 2 and
    // 100.25.
    grid_.InsertColumnTrait(2, u"", LVCFMT_CENTER, 120, 2,
                            CreateMarketCellTrait(
                                [](int row, int column, double* value) {
                                  *value = column == -1 ? (row % 2 == 0 ? 2 : 1) : 98.25 + row;
                                  // Rows 0 to 3 return 0, 1, 2 and 0, so the four rows cover all
                                  // three results.
                                  return row % 3;
                                },
                                nullptr, nullptr, nullptr));
    // The callback's result goes with the sign of the text set below: 0 for the even rows' gains,
    // 1 for the odd rows' losses.
    grid_.InsertColumnTrait(3, u"", LVCFMT_RIGHT, 120, 3,
                            new CGridColumnTraitPositionPLCell([](int row, int, double*) { return row % 2; }));
    for (int row = 0; row < 4; ++row) {
      grid_.InsertItem(row, u"");
      grid_.SetItemText(row, 1, language.rows[row]);
      // Matches the price from the callback: row 1 shows "99.25", and 98.25 + 1 is the same value.
      grid_.SetItemText(row, 2, CString((std::to_string(98 + row) + ".25").c_str()));
      grid_.SetItemText(row, 3, row % 2 == 0 ? CString(u"1,250.00") : CString(u"-830.50"));
    }
    win32::PumpUntilIdleForTesting();
    EXPECT_GT(Write(host_.m_hWnd, std::string("market_price_cells_") + language.name, CellInHost(0, 2)), 0);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_.m_hWnd);
    const CRect up = CellInHost(0, 2);
    // The price is centred in a cell 120 pixels wide, so a point 4 pixels in from the corner meets
    // the background and not a digit.
    EXPECT_EQ(image.PixelAt(up.left + 4, up.top + 4), CConfigData::GetInstance()->GetPriceUpColor());
  }
}

}  // namespace
}  // namespace account_cells_testing
