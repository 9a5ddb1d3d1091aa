// Row-command buttons, image buttons, quantity cells with their pick list and the notifying
// combo, clicked and drawn as the panes use them.
#include <gmock/gmock.h>

#include <boost/make_shared.hpp>

#include <list>
#include <vector>

#include "drawn_cell_support.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;

class RecordRow : public CGridColumnButtonCommand {
 public:
  explicit RecordRow(std::vector<std::pair<int, int>>* runs, int button) : runs_(runs), button_(button) {}
  void Execute(CGridListCtrlEx& /*grid*/, int row) override { runs_->push_back({button_, row}); }

 private:
  std::vector<std::pair<int, int>>* runs_;
  int button_;
};

// Row 2 shows no buttons.
class RowButtons : public CGridColumnTraitMultiButton {
 public:
  bool IsDrawButtonImage(int nRow) const override { return nRow != 2; }
};

class PickCellsTest : public DrawnCellTest {
 protected:
  void SetUp() override {
    DrawnCellTest::SetUp();
    // 20-pixel rows, as the quote board's.
    row_images_.Create(1, 19, ILC_COLOR32, 0, 0);
    grid_.SetImageList(&row_images_, LVSIL_SMALL);
    AddColumns(grid_, {u"Symbol"});
    AddRows(grid_, {{u"A"}, {u"B"}, {u"C"}, {u"D"}, {u"E"}, {u"F"}, {u"G"}, {u"H"}});
  }
  void Insert(int nCol, CGridColumnTrait* trait) {
    grid_.InsertColumnTrait(nCol, u"Cell", LVCFMT_LEFT, 80, nCol, trait);
  }
  void Click(CPoint point) {
    win32::ClickForTesting(grid_.m_hWnd, point);
    win32::PumpUntilIdleForTesting();
  }
  // A click at (x, y) from the cell's top-left corner.
  void ClickAt(const CRect& cell, int x, int y) { Click(CPoint(cell.left + x, cell.top + y)); }
  // A bitmap of one colour (black would be transparent).
  CBitmap* Picture(int width = 11, int height = 11, COLORREF colour = kPictureColour) {
    pictures_.emplace_back();
    CClientDC screen(nullptr);
    CBitmap& bitmap = pictures_.back();
    bitmap.CreateCompatibleBitmap(&screen, width, height);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, width, height, colour);
    memory.SelectObject(previous);
    return &bitmap;
  }

  static constexpr COLORREF kPictureColour = RGB(200, 30, 30);

  CImageList row_images_;
  std::list<CBitmap> pictures_;
};

TEST_F(PickCellsTest, AButtonRunsForAClickOnItAndNothingRunsInTheGapOrOnARowWithoutButtons) {
  std::vector<std::pair<int, int>> runs;
  auto* trait = new RowButtons;
  for (int button = 0; button < 3; ++button) {
    trait->AddButton(Picture(), boost::make_shared<RecordRow>(&runs, button));
  }
  Insert(2, trait);
  const CRect cell = Cell(5, 2);
  ASSERT_EQ(cell.Height(), 20);
  ClickAt(cell, 15, 9);
  ClickAt(cell, 11, 9);
  ClickAt(cell, 13, 4);
  ClickAt(cell, 13, 15);
  ClickAt(Cell(2, 2), 15, 9);
  EXPECT_THAT(runs, ElementsAre(std::make_pair(1, 5), std::make_pair(1, 5)))
      << "left and top edges are the button's, the bottom edge is not";
  EXPECT_FALSE(grid_.IsCellEditorOpen());
  EXPECT_EQ(Draw(*trait, 2, 2, kPrePaint), CDRF_DODEFAULT);
  EXPECT_EQ(Draw(*trait, 5, 2, kPrePaint), CDRF_SKIPDEFAULT);
  // Button 1 from x 13 to 24 and y 4 to 15 of the cell, the gaps in the list's background.
  EXPECT_EQ(Pixel(cell.left + 13, cell.top + 4), kPictureColour);
  EXPECT_EQ(Pixel(cell.left + 23, cell.top + 14), kPictureColour);
  EXPECT_EQ(Pixel(cell.left + 12, cell.top + 9), grid_.GetBkColor());
  EXPECT_EQ(Pixel(cell.left + 13, cell.top + 3), grid_.GetBkColor());
  EXPECT_EQ(Pixel(cell.left + 24, cell.top + 9), grid_.GetBkColor());
}

TEST_F(PickCellsTest, AnImageButtonClickPostsTheGridIdAndTheCellToTheParent) {
  grid_.ShowWindow(SW_HIDE);
  CGridListCtrlEx grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 200, 600, 380), &host_, 1001));
  AddColumns(grid, {u"A", u"B", u"C", u"D"});
  auto* trait = CGridColumnTraitImageButton::CreateInstance();
  trait->AddButton(Picture(17, 15));
  trait->AddButton(Picture(17, 15));
  ASSERT_EQ(trait->GetImageList().GetImageCount(), 2);
  grid.InsertColumnTrait(5, u"Go", LVCFMT_LEFT, 60, 5, trait);
  AddRows(grid, {{u"1"}, {u"2"}, {u"3"}, {u"4"}});
  win32::MessageSpyForTesting spy(host_.m_hWnd);
  spy.KeepOnly({WM_GRID_IMAGE_BUTTON_CLICKED});
  win32::ClickForTesting(grid.m_hWnd, CellCentre(grid, 3, 5));
  win32::PumpUntilIdleForTesting();
  const auto messages = spy.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].posted);
  EXPECT_EQ(messages[0].wParam, 1001u);
  EXPECT_EQ(messages[0].lParam, 327683);
  EXPECT_FALSE(grid.IsCellEditorOpen());

  EXPECT_EQ(trait->GetImageIndex(grid, 3), 1) << "the last row";
  EXPECT_EQ(trait->GetImageIndex(grid, 2), 0);
  AddRows(grid, {{u"5"}});
  EXPECT_EQ(trait->GetImageIndex(grid, 3), 0);
  EXPECT_EQ(trait->GetImageIndex(grid, 4), 1);
  CGridColumnTraitImageDelButton del;
  del.AddButton(Picture(17, 15));
  del.AddButton(Picture(17, 15));
  EXPECT_EQ(del.GetImageIndex(grid, 4), 0);
}

TEST_F(PickCellsTest, AnImageButtonCellIsFilledWithTheHighlightWhenSelected) {
  auto* trait = CGridColumnTraitImageButton::CreateInstance();
  trait->AddButton(Picture(17, 15));
  Insert(2, trait);
  grid_.SelectRow(1, TRUE);
  Draw(*trait, 1, 2, kPrePaint);
  Draw(*trait, 0, 2, kPrePaint);
  EXPECT_EQ(Pixel(Cell(1, 2).left + 2, Cell(1, 2).top + 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Pixel(Cell(0, 2).left + 2, Cell(0, 2).top + 2), grid_.GetBkColor());
  EXPECT_EQ(Pixel(Cell(0, 2).CenterPoint().x, Cell(0, 2).CenterPoint().y), kPictureColour) << "image 0, centred";
}

// Per row: the state the pane gives (-1 none), its quantity and whether it is locked.
struct QtyRow {
  int state;
  double quantity;
  bool locked;
};
const QtyRow kQtyRows[] = {{0, 2.0, false}, {0, 1.0, false}, {1, 5.0, true},  {-1, 9.0, false},
                           {1, 8.0, false}, {0, 3.0, false}, {0, 3.0, false}, {0, 3.0, false}};
std::vector<int> g_columns_asked;

int QtyOfRow(int row, int column, double& number, void* /*owner*/) {
  g_columns_asked.push_back(column);
  number = kQtyRows[row].quantity;
  return kQtyRows[row].state;
}
bool LockedRow(const int& row, void* /*owner*/) { return kQtyRows[row].locked; }

class QtyCellTest : public PickCellsTest {
 protected:
  void SetUp() override {
    PickCellsTest::SetUp();
    g_columns_asked.clear();
    trait_ = CGridColumnTraitQtyCell::CreateInstance(this, &QtyOfRow, &LockedRow, 1, 0);
    Insert(2, trait_);
    for (int row = 0; row < grid_.GetItemCount(); ++row) {
      CString text;
      text.Format(u"%d", static_cast<int>(kQtyRows[row].quantity));
      grid_.SetItemText(row, 2, text);
    }
  }
  bool PopupShown() const { return trait_->GetPopup() != nullptr && trait_->GetPopup()->IsWindowVisible(); }

  CGridColumnTraitQtyCell* trait_ = nullptr;
};

TEST_F(QtyCellTest, TheListOpensBesideTheCellOnlyForAFreeRowWithMoreThanOne) {
  win32::MessageSpyForTesting spy(host_.m_hWnd);
  spy.KeepOnly({WM_GRID_QTY_LIST_OPENING});
  for (int row : {1, 2, 3}) {
    Click(CellCentre(grid_, row, 2));
    EXPECT_FALSE(PopupShown()) << row;
  }
  EXPECT_TRUE(spy.messages().empty());
  Click(CellCentre(grid_, 0, 2));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(trait_->GetPushedRow(), 0);
  ASSERT_EQ(spy.messages().size(), 1u);
  EXPECT_EQ(spy.messages()[0].wParam, 0u);
  EXPECT_THAT(std::vector<CString>{trait_->GetPopup()->GetRowText(0)}, ElementsAre(u"1"));
  CRect cell = Cell(0, 2);
  grid_.ClientToScreen(&cell);
  CRect popup;
  trait_->GetPopup()->GetWindowRect(&popup);
  EXPECT_EQ(popup.TopLeft(), CPoint(cell.right, cell.top));
}

TEST_F(QtyCellTest, ThePushedRowIsWhiteOnBlueAndSunkenUntilTheListLosesActivation) {
  Click(CellCentre(grid_, 4, 2));
  ASSERT_TRUE(PopupShown());
  ASSERT_EQ(trait_->GetPushedRow(), 4);
  const CRect cell = Cell(4, 2);
  EXPECT_EQ(Draw(*trait_, 4, 2, kPrePaint, CDIS_SELECTED | CDIS_HOT | CDIS_FOCUS), CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT);
  EXPECT_EQ(draw_.nmcd.uItemState, static_cast<UINT>(CDIS_FOCUS)) << "selection is not shown";
  EXPECT_EQ(draw_.clrTextBk, RGB(0, 0, 255));
  EXPECT_EQ(draw_.clrText, RGB(255, 255, 255));
  Draw(*trait_, 4, 2, kPostPaint);
  EXPECT_EQ(Pixel(cell.left + 1, cell.top + 1), RGB(172, 172, 185)) << "sunken";
  EXPECT_EQ(Pixel(cell.right - 1, cell.bottom - 1), RGB(249, 249, 229));

  win32::ClickForTesting(host_.m_hWnd, POINT{620, 395});
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(trait_->GetPushedRow(), -1);
  Draw(*trait_, 4, 2, kPrePaint);
  EXPECT_EQ(draw_.clrTextBk, RGB(255, 192, 203)) << "row 4's state colour";
  EXPECT_EQ(draw_.clrText, RGB(0, 0, 0));
  Draw(*trait_, 4, 2, kPostPaint);
  EXPECT_EQ(Pixel(cell.left + 1, cell.top + 1), RGB(249, 249, 229)) << "raised";
  Draw(*trait_, 0, 2, kPrePaint);
  EXPECT_EQ(draw_.clrTextBk, RGB(153, 204, 255));
}

TEST_F(QtyCellTest, DrawingPassesNoColumnWithoutPassColumnButOpeningPassesTheRealOne) {
  Draw(*trait_, 0, 2, kPrePaint);
  Click(CellCentre(grid_, 0, 2));
  ASSERT_FALSE(g_columns_asked.empty());
  EXPECT_EQ(g_columns_asked.front(), -1);
  EXPECT_THAT(g_columns_asked, ::testing::Contains(2));
  EXPECT_THAT(g_columns_asked, ::testing::Each(::testing::AnyOf(-1, 2)));
  EXPECT_EQ(Draw(*trait_, 3, 2, kPrePaint), CDRF_DODEFAULT) << "state -1: a plain text cell";
}

TEST_F(QtyCellTest, ALockedColumnOpensNothingAndACopyHasNoListOfItsOwn) {
  Click(CellCentre(grid_, 0, 2));
  ASSERT_NE(trait_->GetPopup(), nullptr);
  const CGridColumnTraitQtyCell copy(*trait_);
  EXPECT_EQ(copy.GetPopup(), nullptr);
  auto* locked = CGridColumnTraitQtyCell::CreateInstance(this, &QtyOfRow, nullptr, 0, 1);
  Insert(3, locked);
  grid_.SetItemText(0, 3, u"2");
  Click(CellCentre(grid_, 0, 3));
  EXPECT_EQ(locked->GetPopup(), nullptr);
  EXPECT_EQ(grid_.EditCell(0, 3), nullptr);
}

TEST_F(PickCellsTest, ANotifyComboTellsItsWindowWhichRowWasEdited) {
  kit_testing::TestHost notify;
  ASSERT_TRUE(notify.CreateHost(CSize(50, 50)));
  auto* trait = CGridColumnTraitNotifyCombo::CreateInstance(&notify);
  trait->AddItem(1, u"Buy");
  trait->AddItem(2, u"Sell");
  Insert(2, trait);
  win32::MessageSpyForTesting spy(notify.m_hWnd);
  spy.KeepOnly({WM_GRID_NOTIFY_COMBO_ENDED});
  CWnd* combo = grid_.EditCell(7, 2);
  ASSERT_NE(combo, nullptr);
  win32::PumpUntilIdleForTesting();
  win32::TypeTextForTesting(u"Sell");
  PumpWithPreTranslate();
  win32::KeyPressForTesting(VK_RETURN);
  PumpWithPreTranslate();
  win32::PumpUntilIdleForTesting();
  const auto messages = spy.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].wParam, 7u);
  EXPECT_TRUE(messages[0].posted);
}

}  // namespace
}  // namespace grid_test
