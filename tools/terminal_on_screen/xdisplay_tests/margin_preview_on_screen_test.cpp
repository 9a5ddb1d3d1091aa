// The margin preview on a real X server, opened from the ribbon as a person opens it, signed on
// as trader02 against the test broker: the balances of B1 show whole in their grid, its right
// column included, without a scroll bar, the order list's headings show whole, and the entry
// row's side buttons read BUY and SELL whole; each text measured in the font it is drawn in
// and its cell as the screen shows it.
// SHOW POS opens the open position view, which stays open until the program ends. In English
// and in simplified Chinese, with pictures of both windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "margin_probe/position_query_value_dlg.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_pane.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/header_ctrl.h"
#include "person_at_the_terminal.h"
#include "terminal_on_screen.h"
#include "ui/grid/grid_column_trait_text.h"

namespace torvi_xdisplay_test {
namespace {

constexpr UINT kPreviewMarginCommand = 32914;
constexpr int kShowPosButton = 17001;
constexpr int kBidAskColumn = 11;
constexpr int kAccountLabel = 17011;
// A heading is drawn this far inside each side of its header item.
constexpr int kHeadingMargin = 5;
constexpr COLORREF kDarkFace = RGB(128, 106, 57);
// The balance grid's rows, odd and even.
constexpr COLORREF kBalanceRowColours[] = {RGB(190, 168, 109), RGB(228, 219, 194)};

// The text's width in the font the column's trait draws the cell in.
int DrawnWidth(CGridListCtrlEx& grid, int row, int column, const CString& text) {
  LOGFONTW logfont{};
  grid.GetFont()->GetLogFont(&logfont);
  if (auto* trait = dynamic_cast<CGridColumnTraitText*>(grid.GetColumnTrait(column))) {
    trait->UpdateFont(grid, row, column, logfont);
  }
  CFont font;
  font.CreateFontIndirect(&logfont);
  CClientDC dc(&grid);
  CFont* previous = dc.SelectObject(&font);
  const int width = dc.GetTextExtent(text).cx;
  dc.SelectObject(previous);
  return width;
}

// A text that does not fit where the screen shows it.
struct Cut {
  std::string what;
  int width = 0;
  int room = 0;
};

std::string Described(const std::vector<Cut>& cuts) {
  std::string said;
  for (const Cut& cut : cuts) {
    said += cut.what + " needs " + std::to_string(cut.width) + " pixels and has " + std::to_string(cut.room) + "; ";
  }
  return said;
}

class MarginPreviewOnScreenTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<int> {
 protected:
  MarginPreviewOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "margin_preview_") {}

  // Every text of the balance grid that its cell, or the grid's client area, cuts.
  std::vector<Cut> BalanceCuts(CPreviewMarginPane& pane) {
    return Read<std::vector<Cut>>([&] {
      CAccountBalanceGrid& grid = pane.GetBalanceGridForTesting();
      CRect client;
      grid.GetClientRect(&client);
      std::vector<Cut> cuts;
      for (int row = 0; row < grid.GetItemCount(); ++row) {
        for (int column = 1; column <= CAccountBalanceGrid::kColumnCount; ++column) {
          const CString text = grid.GetItemText(row, column);
          CRect cell;
          grid.GetCellRect(row, column, LVIR_BOUNDS, cell);
          const int room = std::min(cell.right, client.right) - std::max(cell.left, client.left);
          const int width = DrawnWidth(grid, row, column, text);
          if (width > room) cuts.push_back({"\"" + Narrow(text) + "\" in row " + std::to_string(row), width, room});
        }
      }
      return cuts;
    });
  }

  // Every heading of the order list that its header item cuts.
  std::vector<Cut> HeadingCuts(CPreviewMarginPane& pane) {
    return Read<std::vector<Cut>>([&] {
      CHeaderCtrl& header = *pane.GetOrderGridForTesting().GetHeaderCtrl();
      CClientDC dc(&header);
      CFont* previous = dc.SelectObject(header.GetFont());
      std::vector<Cut> cuts;
      for (int column = 1; column < header.GetItemCount(); ++column) {
        const CString text = HeadingOf(header, column);
        CRect place;
        header.GetItemRect(column, &place);
        const int room = place.Width() - 2 * kHeadingMargin;
        const int width = dc.GetTextExtent(text).cx;
        if (width > room) cuts.push_back({"heading \"" + Narrow(text) + "\"", width, room});
      }
      dc.SelectObject(previous);
      return cuts;
    });
  }

  // BUY and SELL in the halves of the entry row's side cell, where they do not fit.
  std::vector<Cut> SideButtonCuts(CPreviewMarginPane& pane) {
    return Read<std::vector<Cut>>([&] {
      CPreviewMarginGrid& grid = pane.GetOrderGridForTesting();
      const int row = grid.GetItemCount() - 1;
      CRect cell;
      grid.GetCellRect(row, kBidAskColumn, LVIR_BOUNDS, cell);
      CRect buy;
      CRect sell;
      CGridColumnTraitBuySellCheckButton::SplitCell(cell, buy, sell);
      std::vector<Cut> cuts;
      for (const auto& [text, half] : {std::pair{u"BUY", buy}, std::pair{u"SELL", sell}}) {
        // Inside the button's raised frame.
        const int room = half.Width() - 2;
        const int width = DrawnWidth(grid, row, kBidAskColumn, text);
        if (width > room) cuts.push_back({Narrow(text), width, room});
      }
      return cuts;
    });
  }
};

TEST_P(MarginPreviewOnScreenTest, TheBalancesTheHeadingsAndTheSideButtonsShowWholeAndShowPosOpensItsView) {
  RunSession([&] {
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(kPreviewMarginCommand);
    auto* pane = NewPane<CPreviewMarginPane>(before, "Preview Margin");
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pane->GetBalanceGridForTesting().GetItemText(5, 4) == CString(u"AE01"); }))
        << "B1's balances, with its handling AE";
    HWND balances = Read<HWND>([&] { return pane->GetBalanceGridForTesting().GetSafeHwnd(); });
    // The pane is on top once the dark face of its ACCOUNT ID label shows where it is, around
    // the label's white text.
    const RECT label = Read<RECT>([&] {
      CRect place;
      pane->GetDlgItem(kAccountLabel)->GetWindowRect(&place);
      return RECT(place);
    });
    ASSERT_TRUE(screen().WaitUntil([&] {
      const kit_testing::XScreenImage shown = Shot(label);
      return shown.Count(torvi_test::ScreenColourOf(kDarkFace)) * 2 > shown.width * shown.height;
    })) << "the pane is not on top";
    SavePicture(Root(pane), "pane");

    const std::vector<Cut> balance_cuts = BalanceCuts(*pane);
    EXPECT_TRUE(balance_cuts.empty()) << Described(balance_cuts);
    EXPECT_FALSE(Read<bool>([&] { return (::GetWindowLongW(balances, GWL_STYLE) & WS_HSCROLL) != 0; }))
        << "the balances scroll sideways";
    const std::vector<Cut> heading_cuts = HeadingCuts(*pane);
    EXPECT_TRUE(heading_cuts.empty()) << Described(heading_cuts);
    const std::vector<Cut> side_cuts = SideButtonCuts(*pane);
    EXPECT_TRUE(side_cuts.empty()) << Described(side_cuts);

    // What the screen shows at the grid's right edge, row by row: the row's own colour, no text
    // running into the edge and no scroll bar.
    const std::vector<POINT> edge = Read<std::vector<POINT>>([&] {
      CAccountBalanceGrid& grid = pane->GetBalanceGridForTesting();
      CRect client;
      grid.GetClientRect(&client);
      std::vector<POINT> points;
      for (int row = 0; row < grid.GetItemCount(); ++row) {
        CRect cell;
        grid.GetCellRect(row, CAccountBalanceGrid::kColumnCount, LVIR_BOUNDS, cell);
        POINT at{client.right - 2, cell.CenterPoint().y};
        grid.ClientToScreen(&at);
        points.push_back(at);
      }
      return points;
    });
    for (const POINT& at : edge) {
      const std::uint32_t shown = screen().Pixel(at.x, at.y);
      EXPECT_TRUE(shown == torvi_test::ScreenColourOf(kBalanceRowColours[0]) ||
                  shown == torvi_test::ScreenColourOf(kBalanceRowColours[1]))
          << "at " << at.x << "," << at.y << " the screen shows " << std::hex << shown;
    }

    // SHOW POS opens the account's open position view; it stays open as the program ends.
    ClickAt(Centre(Read<HWND>([&] { return pane->GetDlgItem(kShowPosButton)->GetSafeHwnd(); })));
    CPositionQueryValueDlg* view = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      view = pane->GetControlForTesting().GetPositionView();
      return view != nullptr && view->IsWindowVisible();
    })) << "SHOW POS opened no view";
    HWND shown = Read<HWND>([&] { return view->GetSafeHwnd(); });
    EXPECT_TRUE(Mapped(shown)) << "the open position view is not on the screen";
    SavePicture(shown, "positions");
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, MarginPreviewOnScreenTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
