// The quantity pick list open beside its cell, a currency rich edit showing a negative
// amount and the property grid with three price rows, drawn in English and simplified
// Chinese and written as PNG files for a person to look at; the pixels show ink in the
// rows and texts.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "grid_test_support.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"
#include "ui/widgets/ox_numeric_rich_edit.h"
#include "ui/widgets/property_grid_dialog.h"
#include "ui/widgets/property_grid_property.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// One pass of each test: the name goes into file names and failure messages, the index into both
// language settings, and the texts onto the windows drawn.
struct Language {
  const char* name;
  int index;  // 0 English, 2 simplified Chinese
  const char16_t* headings[2];
  const char16_t* amount;
  const char16_t* title;
  const char16_t* rows[3];
};

const Language kLanguages[] = {
    {"en", 0, {u"Symbol", u"Quantity"}, u"Cash amount", u"Amend Trigger Order", {u"Price", u"Trigger", u"Stop"}},
    {"zh_CN",
     2,
     {u"\u4ee3\u7801", u"\u6570\u91cf"},
     u"\u73b0\u91d1\u91d1\u989d",
     u"\u4fee\u6539\u89e6\u53d1\u8ba2\u5355",
     {u"\u4ef7\u683c", u"\u89e6\u53d1\u4ef7", u"\u6b62\u635f\u4ef7"}},
};

// Pixels clearly darker than light backgrounds (text, not the pastel row colours).
int Ink(const win32::WindowImageForTesting& image, const CRect& rect) {
  // A pixel counts when its brightest channel is below 120. Black text counts; pure blue (0, 0,
  // 255) and the red (200, 0, 0) do not, since one channel is high.
  int ink = 0;
  // The rectangle is clipped to the image, so a part outside is skipped and an empty rectangle
  // gives 0.
  for (int y = std::max(rect.top, 0); y < std::min<int>(rect.bottom, image.height); ++y) {
    for (int x = std::max(rect.left, 0); x < std::min<int>(rect.right, image.width); ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      ink += std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 120 ? 1 : 0;
    }
  }
  return ink;
}

// Goes through screen coordinates into the client coordinates of the window, which the tests use
// as pixel positions in its image. Both corners are mapped in one call.
CRect RectIn(HWND window, HWND child) {
  CRect rect;
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Answers 8 for any row, matching the "8" the test writes into the quantity column.
int LotsOfRow(int /*row*/, int /*column*/, double& number, void* /*owner*/) {
  number = 8;
  return 0;
}

class PickListScreenshotTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    AfxInitRichEdit2();
    // The configuration is a singleton that outlives the test, so its language is remembered here
    // and put back in TearDown.
    saved_language_ = CConfigData::GetInstance()->GetLangue();
  }
  void TearDown() override {
    CResMgr::GetInstance()->FreeLangDLL();
    CConfigData::GetInstance()->SetLangue(saved_language_);
    GridTest::TearDown();
  }
  // Renders twice, once into a file for a person and once into memory for the pixel checks. It
  // returns a value, so it can use EXPECT but not ASSERT.
  static win32::WindowImageForTesting WritePng(HWND window, const std::string& what, const Language& language) {
    const std::string path = TempPathForTesting(what + "_" + language.name) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
    // The path is printed because the file stays behind and its name differs from run to run.
    std::printf("%s (%s): %s\n", what.c_str(), language.name, path.c_str());
    return win32::RenderWindowToImageForTesting(window);
  }
  // Two singletons hold the language, one for the texts and one for the configured choice; both
  // are set so they agree.
  static void Use(const Language& language) {
    CResMgr::GetInstance()->SwitchLang(language.index);
    CConfigData::GetInstance()->SetLangue(language.index);
  }

 private:
  int saved_language_ = 0;
};

TEST_F(PickListScreenshotTest, TheQuantityPickListOpenBesideItsCell) {
  for (const Language& language : kLanguages) {
    Use(language);
    CGridListCtrlEx grid;
    CreateGrid(grid, 0, CRect(10, 10, 260, 200));
    // The hidden label column takes index 0, which is why the visible columns are 1 and 2.
    grid.InsertHiddenLabelColumn();
    grid.InsertColumnTrait(1, language.headings[0], LVCFMT_LEFT, 90, 1, CGridColumnTraitText::CreateInstance());
    auto* lots = CGridColumnTraitQtyCell::CreateInstance(this, &LotsOfRow, nullptr, 1, 1);
    grid.InsertColumnTrait(2, language.headings[1], LVCFMT_RIGHT, 90, 2, lots);
    AddRows(grid, {{u"700"}, {u"5"}, {u"1299"}});
    for (int row = 0; row < 3; ++row) grid.SetItemText(row, 2, u"8");
    win32::ClickForTesting(grid.m_hWnd, CellCentre(grid, 1, 2));
    // The click only posts work; the popup is looked up after the queue has drained.
    win32::PumpUntilIdleForTesting();
    CListPopup* popup = lots->GetPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsWindowVisible());

    CRect cell;
    grid.GetCellRect(1, 2, LVIR_BOUNDS, cell);
    const win32::WindowImageForTesting shownGrid = WritePng(grid.m_hWnd, "quantity_cell", language);
    // Sampled four pixels inside the corner, clear of the cell's border and its right-aligned
    // text.
    EXPECT_EQ(shownGrid.PixelAt(cell.left + 4, cell.top + 4), RGB(0, 0, 255)) << "the pushed row";
    const win32::WindowImageForTesting shownPopup = WritePng(popup->m_hWnd, "quantity_pick_list", language);
    for (int row = 0; row < popup->GetRowCount(); ++row) {
      CRect bounds;
      popup->GetList().GetItemRect(row, &bounds, LVIR_BOUNDS);
      // Item rectangles are relative to the list, while the image shows the whole popup, so they
      // are moved by the list's position in it.
      bounds.OffsetRect(RectIn(popup->m_hWnd, popup->GetList().m_hWnd).TopLeft());
      bounds.right = bounds.left + popup->GetList().GetColumnWidth(1);
      EXPECT_GT(Ink(shownPopup, bounds), 4) << language.name << " row " << row;
      EXPECT_LE(bounds.bottom, RectIn(popup->m_hWnd, popup->GetDownButton().m_hWnd).top) << "above ▼";
      CRect client;
      popup->GetList().GetClientRect(&client);
      // Compares the row's bottom, measured from the list's top edge, with the list's client
      // height; two pixels of tolerance cover the border.
      EXPECT_LE(bounds.bottom - RectIn(popup->m_hWnd, popup->GetList().m_hWnd).top, client.bottom + 2)
          << "nothing covers the row";
    }
    EXPECT_GT(Ink(shownPopup, RectIn(popup->m_hWnd, popup->GetDownButton().m_hWnd)), 4) << "▼";
    host_.SetFocus();
    grid.DestroyWindow();
  }
}

TEST_F(PickListScreenshotTest, ACurrencyEditShowingANegativeAmount) {
  for (const Language& language : kLanguages) {
    Use(language);
    kit_testing::TestHost host;
    ASSERT_TRUE(host.CreateHost(CSize(260, 80)));
    host.background = RGB(255, 255, 255);
    CStatic label;
    ASSERT_TRUE(label.Create(language.amount, WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 30), &host));
    COXCurrencyRichEdit amount;
    ASSERT_TRUE(amount.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 34, 200, 60), &host, 61320));
    ASSERT_TRUE(amount.SetCurrencyName(u"HK$"));
    amount.SetNegativeTextColor(RGB(200, 0, 0));
    ASSERT_TRUE(amount.SetValue(-12.5));
    CString text;
    amount.GetWindowText(text);
    // The sign is shown by brackets, the currency name stands inside them and two decimals are
    // filled in: -12.5 becomes (HK$12.50).
    ASSERT_EQ(text, CString(u"(HK$12.50)"));
    const win32::WindowImageForTesting image = WritePng(host.m_hWnd, "currency_rich_edit", language);
    EXPECT_GT(Ink(image, CRect(10, 10, 250, 30)), 20) << "the label";
    // Counted separately because Ink ignores this text: its red channel of 200 is above the limit
    // of 120. The looser bounds also accept slightly blended glyph edges.
    int red = 0;
    for (int y = 34; y < 60; ++y) {
      for (int x = 10; x < 200; ++x) {
        const COLORREF pixel = image.PixelAt(x, y);
        red += GetRValue(pixel) > 150 && GetGValue(pixel) < 90 && GetBValue(pixel) < 90 ? 1 : 0;
      }
    }
    EXPECT_GT(red, 20) << "the negative amount in its colour";
  }
}

TEST_F(PickListScreenshotTest, ThePropertyGridWithThreePriceRows) {
  for (const Language& language : kLanguages) {
    Use(language);
    // Declared before the dialog, so the values its properties point at outlive it.
    double prices[] = {101.25, 100.50, 99.75};
    PropertyGridDialog dialog(language.title);
    for (int row = 0; row < 3; ++row) {
      dialog.AddProperty(new PropertyGridPriceProperty(language.rows[row], 2, 0, 0.25, &prices[row]));
    }
    // Must exist before DoModal, which does not return until the dialog ends. The callback runs
    // while the dialog is up, takes the picture and then closes it with IDCANCEL.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      const win32::WindowImageForTesting image = WritePng(request.window, "property_grid", language);
      EXPECT_EQ(image.width, 300);
      for (HWND child = ::GetWindow(request.window, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        if (id == 7060 || id == 7061 || !::IsWindowVisible(child)) continue;
        const CRect rect = RectIn(request.window, child);
        // Controls up to 20 pixels wide are passed over, as are hidden ones and the two IDs above;
        // the others must show some text.
        if (rect.Width() > 20) {
          EXPECT_GT(Ink(image, rect), 4) << language.name << " control " << id;
        }
      }
      return win32::ModalReply::End(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

}  // namespace
}  // namespace grid_test
