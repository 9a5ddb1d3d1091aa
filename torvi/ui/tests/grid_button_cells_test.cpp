// Button cells as a user clicks them: image buttons and check boxes, the add and delete
// buttons, and the BUY/SELL halves with their drawing.
#include <gmock/gmock.h>

#include <vector>

#include "drawn_cell_support.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Row 4 is checked, the others not.
class RowCheckBox : public CGridColumnTraitCheckBox {
 private:
  // The image index doubles as the check state: row 4 shows image 1 and a click there asks for 0,
  // while row 2 shows image 0 and asks for 1.
  int GetImageIndex(CGridListCtrlEx& /*owner*/, const int& nRow) override { return nRow == 4 ? 1 : 0; }
};

// No button in row 1.
class PartialButtons : public CGridColumnTraitImageButtonEx {
 private:
  // An index of -1 means the row has no button: its drawing is left to the list and a click on it
  // reaches no handler.
  int GetImageIndex(CGridListCtrlEx& /*owner*/, const int& nRow) override { return nRow == 1 ? -1 : 0; }
};

// One state answers for whichever row is asked. A test changes it between draws: -1 presses
// neither half, 0 presses BUY, 1 presses SELL, and another number draws no buttons.
class SideButtons : public CGridColumnTraitBuySellCheckButton {
 public:
  int state = -1;

 private:
  int GetButtonState(int /*nRow*/) const override { return state; }
};

class ButtonCellsTest : public DrawnCellTest {
 protected:
  // The hidden label column takes index 0, so the column under test is 1. The six rows are added
  // before that column exists, which is why they carry no texts here.
  void SetUp() override {
    DrawnCellTest::SetUp();
    grid_.InsertHiddenLabelColumn();
    AddRows(grid_, {{}, {}, {}, {}, {}, {}});
  }
  // Writes the texts after the column is there, since the rows were added earlier. The default
  // width is odd on purpose of the split: 101 pixels make two halves of 50 with one pixel left
  // over.
  void Insert(int nCol, CGridColumnTrait* trait, int width = 101) {
    grid_.InsertColumnTrait(nCol, u"Button", LVCFMT_LEFT, width, nCol, trait);
    for (int nRow = 0; nRow < grid_.GetItemCount(); ++nRow) grid_.SetItemText(nRow, nCol, u"x");
  }
  // The queue is run dry after the click, so a handler reached through a posted message has been
  // called by the time the test looks at what it recorded.
  void Click(CPoint point) {
    win32::ClickForTesting(grid_.m_hWnd, point);
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(ButtonCellsTest, ACheckBoxAsksForTheOppositeStateOfItsRow) {
  std::vector<std::pair<int, int>> asked;
  auto* trait = new RowCheckBox;
  trait->Init(grid_, [&asked](int nRow, int value) { asked.push_back({nRow, value}); });
  Insert(1, trait, 60);
  EXPECT_EQ(trait->GetButtonCount(), 2);
  EXPECT_EQ(trait->GetImageList().GetImageCount(), 2) << "the system's two boxes";
  Click(CellCentre(grid_, 4, 1));
  Click(CellCentre(grid_, 2, 1));
  EXPECT_THAT(asked, ElementsAre(std::make_pair(4, 0), std::make_pair(2, 1)));
  EXPECT_FALSE(grid_.IsCellEditorOpen());
}

TEST_F(ButtonCellsTest, ARowWithoutAButtonIsTheListsAndItsClicksAreIgnored) {
  std::vector<int> clicked;
  auto* trait = new PartialButtons;
  CBitmap image;
  CClientDC screen(nullptr);
  // The bitmap is made from the screen's DC to get the screen's colour format; 17 by 15 is also
  // the size the library's own button images have in the next test.
  image.CreateCompatibleBitmap(&screen, 17, 15);
  trait->AddButton(&image, [&clicked](int nRow) { clicked.push_back(nRow); });
  Insert(1, trait, 60);
  Click(CellCentre(grid_, 1, 1));
  Click(CellCentre(grid_, 3, 1));
  EXPECT_THAT(clicked, ElementsAre(3));
  // CDRF_DODEFAULT hands the whole cell back to the list. For row 3 only the skip bit is compared,
  // because the trait may return other flags together with it.
  EXPECT_EQ(Draw(*trait, 1, 1, kPrePaint), CDRF_DODEFAULT);
  EXPECT_EQ(Draw(*trait, 3, 1, kPrePaint) & CDRF_SKIPDEFAULT, CDRF_SKIPDEFAULT);
  EXPECT_EQ(trait->OnSortRows(u"a", u"b", TRUE), 0) << "image buttons sort as equal";
}

TEST_F(ButtonCellsTest, TheAddAndDeleteButtonsCarryTheLibrarysImages) {
  std::vector<int> added;
  auto* trait = CGridColumnTraitAddDelButton::CreateInstance();
  // Two handlers are given, but only the first can be heard here: a cell shows button 0, the add
  // button, so the click in row 0 records 0 in the added list.
  trait->Init([&added](int nRow) { added.push_back(nRow); }, [](int) {});
  Insert(1, trait, 60);
  EXPECT_EQ(trait->GetImageList().GetImageCount(), 2);
  int cx = 0;
  int cy = 0;
  trait->GetImageList().GetIconSize(&cx, &cy);
  EXPECT_EQ(cx, 17);
  EXPECT_EQ(cy, 15);
  Click(CellCentre(grid_, 0, 1));
  EXPECT_THAT(added, ElementsAre(0)) << "every row shows button 0 unless the pane says other";
}

TEST_F(ButtonCellsTest, AHundredAndOnePixelCellHasTwoFiftyPixelHalvesAndCtrlClicksNothing) {
  std::vector<std::pair<int, int>> sides;
  auto* trait = new SideButtons;
  trait->SetEditHandleFunc([&sides](int nRow, int side) { sides.push_back({nRow, side}); });
  Insert(1, trait);
  CRect cell;
  ASSERT_TRUE(grid_.GetCellRect(2, 1, LVIR_BOUNDS, cell));
  ASSERT_EQ(cell.Width(), 101);
  CRect buy;
  CRect sell;
  // Counted from the cell's left edge, pixels 0 to 49 are BUY, 50 to 99 are SELL, and pixel 100
  // belongs to neither.
  CGridColumnTraitBuySellCheckButton::SplitCell(cell, buy, sell);
  EXPECT_EQ(buy.Width(), 50);
  EXPECT_EQ(sell.Width(), 50);
  const int y = cell.CenterPoint().y;
  // Offsets 49 and 50 lie on the two sides of the border between the halves, and right - 1 is
  // offset 100. Three clicks therefore give two calls: side 0, then side 1.
  Click(CPoint(cell.left + 49, y));
  Click(CPoint(cell.left + 50, y));
  Click(CPoint(cell.right - 1, y));
  EXPECT_THAT(sides, ElementsAre(std::make_pair(2, 0), std::make_pair(2, 1)))
      << "the last pixel column is neither half";
  // The key is held down only around this click and released before the check, so no later input
  // is taken as a Ctrl click.
  win32::KeyDownForTesting(VK_CONTROL);
  Click(CPoint(cell.left + 10, y));
  win32::KeyUpForTesting(VK_CONTROL);
  EXPECT_EQ(sides.size(), 2u) << "Ctrl+click starts no edit";
}

TEST_F(ButtonCellsTest, ThePressedHalfIsSunkenOnItsColourAndTheOtherRaisedOnGrey) {
  auto* trait = new SideButtons;
  Insert(1, trait);
  struct Case {
    int state;
    COLORREF buyFill;
    COLORREF sellFill;
    bool buyPressed;
    bool sellPressed;
  };
  // With -1 both halves keep their own colour, blue and red. Once a side is pressed, that side
  // keeps its colour and the other turns grey.
  const Case cases[] = {{-1, RGB(0, 0, 255), RGB(255, 0, 0), false, false},
                        {0, RGB(0, 0, 255), RGB(153, 153, 153), true, false},
                        {1, RGB(153, 153, 153), RGB(255, 0, 0), false, true}};
  CRect cell;
  grid_.GetCellRect(0, 1, LVIR_BOUNDS, cell);
  CRect buy;
  CRect sell;
  CGridColumnTraitBuySellCheckButton::SplitCell(cell, buy, sell);
  for (const Case& c : cases) {
    trait->state = c.state;
    Draw(*trait, 0, 1, kPostPaint);
    // The fill is read a few pixels inside the half, clear of its edge lines. The edge is read
    // separately below: dark grey 160 at the top left when sunken, light grey 240 when raised.
    EXPECT_EQ(Pixel(buy.left + 4, buy.top + 3), c.buyFill) << c.state;
    EXPECT_EQ(Pixel(sell.left + 4, sell.top + 3), c.sellFill) << c.state;
    EXPECT_EQ(Pixel(buy.left, buy.top), c.buyPressed ? RGB(160, 160, 160) : RGB(240, 240, 240));
    EXPECT_EQ(Pixel(sell.left + 1, sell.top + 1), c.sellPressed ? RGB(160, 160, 160) : RGB(240, 240, 240));
  }
  // The three draws above have already put BUY and SELL on this DC. Without clearing the record,
  // the check for no texts would find those.
  win32::ClearRecordedGdiCallsForTesting(dc_);
  trait->state = 7;
  Draw(*trait, 0, 1, kPostPaint);
  EXPECT_THAT(Texts(), IsEmpty()) << "another state draws no buttons";
  // The record is not cleared again: state 7 left nothing in it, so the two texts found now come
  // from this draw alone.
  trait->state = -1;
  Draw(*trait, 0, 1, kPostPaint);
  std::vector<std::string> texts;
  for (const DrawnText& text : Texts()) texts.push_back(text.text);
  EXPECT_THAT(texts, ElementsAre("BUY", "SELL"));
}

}  // namespace
}  // namespace grid_test
