// An order grid with its status, price, acknowledgement and show/hide cells, once with the
// status cell's choice pop-up open and once with the price pick-list open, in English and
// traditional Chinese, written as PNG files for a person to look at; the pixels show ink in
// the cells and in the pop-ups' texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_cells_fixture.h"
#include "shared_controls/today_order_list_popup.h"
#include "ui/widgets/list_popup.h"
#include "win32/listview.h"

namespace shared_controls_test {
namespace {

class OrderGridScreenshotTest : public OrderCellsTest {
 protected:
  // CCommData is reached through GetInstance and outlives the fixture, so the symbol this test
  // added is dealt with here, before the base class tears down.
  void TearDown() override {
    CCommData::GetInstance()->UpdateSymbolDetailCache("HSIZ4");
    OrderCellsTest::TearDown();
  }
  void Shoot(CWnd& window, const std::string& name) {
    const std::string path = TempPng(name);
    // The ASSERT returns from Shoot alone; the test goes on to its next picture.
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(window.GetSafeHwnd(), path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
  }
  // Counts over the whole image, borders included, so callers compare with a small floor such as
  // 20 instead of 0.
  static int InkOfWindow(CWnd& window) {
    const auto image = win32::RenderWindowToImageForTesting(window.GetSafeHwnd());
    return InkIn(image, CRect(0, 0, image.width, image.height));
  }
};

TEST_F(OrderGridScreenshotTest, TheOrderGridWithItsPopupsInEnglishAndChinese) {
  // Zeroed first, so that copying at most size - 1 characters always leaves a terminating null.
  SymbolCache::Record record{};
  std::strncpy(record.Symbol, "HSIZ4", sizeof(record.Symbol) - 1);
  // A price click opens its list only for a symbol with details, and "HSIZ4" is the symbol each
  // row has by default.
  CCommData::GetInstance()->AddToSymbolDetailTempMap("HSIZ4", &record);
  std::vector<OrderRowForTesting> rows;
  const int statuses[] = {1, 4, 4, 3, 8, 5};
  // The remainders mix the cell states: row 3 becomes order 1004 with status 3, side 1,
  // acknowledgement 3, shown 1 and a coloured quantity.
  for (int i = 0; i < 6; ++i) {
    OrderRowForTesting row;
    row.order.Format(u"%d", 1001 + i);
    row.status = statuses[i];
    row.flag = i == 2 ? 1.0 : 0.0;
    row.side = i % 2;
    row.ack = i % 4;
    row.shown = i % 2;
    row.coloured = i % 3 == 0 ? 1 : -1;
    rows.push_back(row);
  }
  // Built once for both languages; only the language setting changes between the rounds.
  Build(rows);
  for (auto [language, name] : {std::pair{0, "en"}, std::pair{1, "zh_TW"}}) {
    CConfigData::GetInstance()->SetLangue(language);
    // In the second round the first one's pick-list has not been closed by the test, so the host
    // takes the activation back before the next click.
    host_.SetActiveWindow();
    Pump();
    ClickCell(1, kStatus);
    // Fetched after the click and checked for null first, since the calls below go through the
    // pointer.
    CTodayOrderListPopup* popup = status_->GetPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsWindowVisible());
    const auto grid = Render();
    Shoot(grid_, std::string("order_grid_choice_") + name);
    Shoot(*popup, std::string("order_choice_popup_") + name);
    for (int row = 0; row < 6; ++row) {
      for (int column : {kOrder, kStatus, kPrice}) {
        EXPECT_GT(InkIn(grid, CellInWindow(row, column)), 0) << row << "/" << column;
      }
    }
    EXPECT_GT(InkOfWindow(*popup), 20);
    // The choices' badges: grey for inactivate, red for cancel, behind their texts.
    const auto popupImage = win32::RenderWindowToImageForTesting(popup->GetSafeHwnd());
    // Item rectangles are in the list's client coordinates while the image starts at the pop-up
    // window's corner, so each one is moved by the difference.
    CPoint origin(0, 0);
    popup->GetList().ClientToScreen(&origin);
    CRect popupWindow;
    popup->GetWindowRect(&popupWindow);
    for (auto [row, fill] : {std::pair{0, RGB(153, 153, 153)}, std::pair{1, RGB(255, 0, 0)}}) {
      CRect bounds;
      popup->GetList().GetItemRect(row, &bounds, LVIR_BOUNDS);
      bounds.OffsetRect(origin.x - popupWindow.left, origin.y - popupWindow.top);
      int filled = 0;
      for (int y = bounds.top; y < bounds.bottom; ++y) {
        // Only exact matches add 1, so text and its blended edges do not count as fill.
        for (int x = bounds.left; x < bounds.right; ++x) filled += popupImage.PixelAt(x, y) == fill;
      }
      // A third leaves room for the text and the margins: a row of 120 by 18 has 2160 pixels and
      // needs more than 720 in the badge's colour.
      EXPECT_GT(filled, bounds.Width() * bounds.Height() / 3) << row;
    }

    host_.SetActiveWindow();
    Pump();
    // Row 3 has a side of 1 and is not blocked, so its price cell may open the list.
    ClickCell(3, kPrice);
    CListPopup* pickList = price_->GetPickList();
    ASSERT_NE(pickList, nullptr);
    ASSERT_TRUE(pickList->IsWindowVisible());
    Shoot(grid_, std::string("order_grid_price_") + name);
    Shoot(*pickList, std::string("order_price_pick_list_") + name);
    EXPECT_GT(InkOfWindow(*pickList), 20);
  }
}

}  // namespace
}  // namespace shared_controls_test
