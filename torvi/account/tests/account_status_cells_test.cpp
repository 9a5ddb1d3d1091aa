// The account library's status and button cells drawn on a recording DC and clicked: the
// status chips' colours, the pop-up rows' cells, the fail count, the password reset, the
// order details' action and status, profit and loss colours and the highlighted row.
#include <gmock/gmock.h>

#include <optional>

#include "account/account_status_cells.h"
#include "account/client_info_option_popups.h"
#include "account_cells_fixture.h"
#include "config_store/config_data.h"
#include "win32/modal_responder.h"
#include "win32/system_metrics.h"

namespace account_cells_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the recorded drawing calls and the messages sent to the host with what a cell's row,
// text and item data ask for. The drawing tests build a trait on the stack, draw one cell with it
// and read Fills, Frames and Texts, clearing the record first so that older calls are not read
// again. The click tests hand a trait to the grid as a column and click the list window, so
// pop-ups, questions and pressed rows arise as they do for a user. Item data with all bits set
// makes a trait leave its cell to the list.
constexpr DWORD kLeftToList = 0xFFFFFFFF;
// The trait drew the cell itself but filled nothing; a cell left to the list is nullopt instead.
const std::string kNoFill;

class StatusCellsTest : public CellsTest {
 protected:
  // The texts start at column 1: in row 1, column 2 reads OFF and column 3 reads Trigger. The base
  // goes first, because the grid has to exist before it can be filled.
  void SetUp() override {
    CellsTest::SetUp();
    // Row 4 is the list's last (add) row.
    Build(grid_, 4, 90,
          {{u"Trading", u"Active", u"New", u"0"},
           {u"Activity", u"OFF", u"Trigger", u"1"},
           {u"Status", u"ALL OFF", u"Amend", u"2"},
           {u"Other", u"Work", u"", u"3"},
           {u"Add", u"", u"", u""}});
  }
  // Draws the cell with the row's item data set first; nullopt when the trait left it to
  // the list (nothing drawn, the default result).
  std::optional<std::string> FillOf(CGridColumnTrait& trait, int row, int col, DWORD data) {
    grid_.SetItemData(row, data);
    // Only this draw may be in the record when it is judged below.
    ClearDrawing();
    const LRESULT result = Draw(trait, row, col);
    // The default result must go with an empty record: a trait that drew and then let the list
    // draw as well would paint the cell twice.
    if (result == CDRF_DODEFAULT) {
      EXPECT_THAT(Calls(), IsEmpty()) << "row " << row;
      return std::nullopt;
    }
    EXPECT_EQ(result, CDRF_SKIPDEFAULT);
    const std::vector<std::string> fills = Fills();
    // The first fill is the cell's background.
    return fills.empty() ? kNoFill : fills.front();
  }
};

TEST_F(StatusCellsTest, StatusChipsTakeTheirRowsColoursAndLeaveAllBitsRowsToTheList) {
  CGridColumnTraitActiveCell trait;
  struct Case {
    int row;
    DWORD data;
    std::optional<std::string> fill;
  };
  // The same data gives different colours by row: 2 is #808080 in row 0 but #ff0000 in rows 1 and
  // 2. In row 2 the values 2, 7 and 8 share one colour, and row 3 is drawn without a fill.
  const Case cases[] = {
      {0, 1, "#ffd700"},
      {0, 2, "#808080"},
      {0, 0, "#ff0000"},
      {1, 1, "#ffd700"},
      {1, 2, "#ff0000"},
      {2, 2, "#ff0000"},
      {2, 7, "#ff0000"},
      {2, 8, "#ff0000"},
      {2, 1, "#ffd700"},
      {3, 1, kNoFill},
      {0, kLeftToList, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FillOf(trait, c.row, 2, c.data), c.fill) << "row " << c.row << " data " << c.data;
    // A cell left to the list has no frame or text to look at.
    if (!c.fill) continue;
    // One letter stands for one frame, so a chip has two.
    EXPECT_EQ(Frames(), "RR") << c.row;
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].font_weight, 700);
    EXPECT_EQ(Texts()[0].font_face, u"Arial");
    EXPECT_THAT(Texts()[0].call, ::testing::HasSubstr("DT_CENTER|DT_VCENTER|DT_SINGLELINE"));
  }
  ClearDrawing();
  EXPECT_EQ(Draw(trait, 0, 2, kPostPaint), CDRF_DODEFAULT);
  EXPECT_THAT(Calls(), IsEmpty()) << "only the pre-paint stage draws";
}

TEST_F(StatusCellsTest, TheOtherCellsFillFrameAndSkipAsTheirKindSays) {
  // Two colours that no cell uses by itself, so a fill taken from the list is easy to tell:
  // #040506 turns up in row 0 and #010203 in row 1.
  grid_.SetRowColor(RGB(1, 2, 3), RGB(4, 5, 6));
  CGridColumnTraitActiveOffCell activeOff;
  CGridColumnTraitFailCountResetCell resetRow;
  // Drawing asks neither callback, so both may be null.
  CGridColumnTraitFailCountCell failCount(nullptr, nullptr);
  CGridColumnTraitReSetCell reset;
  CGridColumnTraitOrderDetailsActionCell action;
  struct Case {
    const char* name;
    CGridColumnTrait* trait;
    int row;
    int col;
    DWORD data;
    std::optional<std::string> fill;
    std::string frames;
  };
  // Row 4 is the add row, so the fail count and the password are left to the list there. The
  // action cell goes by its text: New and Trigger share #cc99ff, Amend gets #7b7bc0, and an empty
  // text is left to the list.
  const Case cases[] = {
      {"option row 0 of value 1", &activeOff, 0, 1, 1, "#ffd700", "R"},
      {"option row 0 of value 2", &activeOff, 0, 1, 2, "#040506", "R"},
      {"option row 1", &activeOff, 1, 1, 1, "#010203", "R"},
      {"reset row 0", &resetRow, 0, 1, 1, "#ffd700", "R"},
      {"fail count row 0", &failCount, 0, 4, 0, "#ffd700", "RR"},
      {"fail count row 2", &failCount, 2, 4, 0, kNoFill, "RR"},
      {"fail count left to the list", &failCount, 2, 4, kLeftToList, std::nullopt, ""},
      {"fail count last row", &failCount, 4, 4, 0, std::nullopt, ""},
      {"password", &reset, 1, 3, 0, "#ffad00", "RR"},
      {"password last row", &reset, 4, 3, 0, std::nullopt, ""},
      {"action New", &action, 0, 3, 0, "#cc99ff", "SS"},
      {"action Trigger", &action, 1, 3, 0, "#cc99ff", "SS"},
      {"action Amend", &action, 2, 3, 0, "#7b7bc0", "SS"},
      {"action empty", &action, 3, 3, 0, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FillOf(*c.trait, c.row, c.col, c.data), c.fill) << c.name;
    EXPECT_EQ(Frames(), c.frames) << c.name;
  }
  // The password button's frame goes under its text.
  FillOf(reset, 1, 3, 0);
  const std::vector<std::string> calls = Calls();
  // rfind from position 0 is a test for the start of the string.
  const auto text =
      std::find_if(calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("DrawText(", 0) == 0; });
  ASSERT_NE(text, calls.end());
  // One fill and two frames of four edges: 1 + 2 * 4 = 9.
  EXPECT_EQ(Paints().size(), 9u) << "the fill and the frames' eight edges";
  // Solid rectangles are painted with ExtTextOut, so one after the DrawText would cover the text.
  EXPECT_EQ(std::count_if(text, calls.end(), [](const std::string& call) { return call.rfind("ExtTextOut", 0) == 0; }),
            0);
}

TEST_F(StatusCellsTest, TheOrderDetailsStatusIsLeftPlacedInItsCodesColourWithoutAFrame) {
  CGridColumnTraitOrderDetailsStatusCell status;
  // The item data is the status code: 0 is blue, 1 red and 2 black.
  const std::pair<DWORD, COLORREF> cases[] = {{0, RGB(0, 0, 255)}, {1, RGB(204, 0, 0)}, {2, RGB(0, 0, 0)}};
  for (const auto& [data, colour] : cases) {
    grid_.SetItemData(0, data);
    ClearDrawing();
    // A known colour to start from, so that the last check can tell whether the cell put it back.
    SetTextColor(dc_, RGB(0, 0, 0));
    EXPECT_EQ(Draw(status, 0, 1), CDRF_SKIPDEFAULT);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].color, colour) << data;
    EXPECT_THAT(Texts()[0].call, ::testing::Not(::testing::HasSubstr("DT_CENTER")));
    const CRect cell = Cell(0, 1);
    // The text rectangle begins 5 pixels inside the cell: a cell starting at 90 would give "[95,".
    EXPECT_THAT(Texts()[0].call, ::testing::HasSubstr("[" + std::to_string(cell.left + 5) + ","));
    EXPECT_EQ(Frames(), "");
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0)) << "the colour is put back";
  }
  // A selected row takes the system's highlight as its background.
  grid_.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  ClearDrawing();
  Draw(status, 2, 1);
  EXPECT_THAT(Fills(), ElementsAre(Hex(GetSysColor(COLOR_HIGHLIGHT))));
}

TEST_F(StatusCellsTest, AProfitOrLossTakesTheUpOrDownColourByItsCallback) {
  // Set before the two colours are read, so the expected values and the drawn ones come from the
  // same setting.
  CConfigData::GetInstance()->SetPriceUpOrDownColor(0);
  const COLORREF up = CConfigData::GetInstance()->GetPriceUpColor();
  const COLORREF down = CConfigData::GetInstance()->GetPriceDownColor();
  const COLORREF list = RGB(0, 0, 0);
  int answer = 0;
  std::vector<int> asked_columns;
  // The callback's answer picks the colour; the value it is handed starts at 0 and is left alone
  // here.
  CGridColumnTraitPositionPLCell withCallback([&](int, int column, double* value) {
    asked_columns.push_back(column);
    EXPECT_EQ(*value, 0.0);
    return answer;
  });
  struct Case {
    int answer;
    COLORREF colour;
    bool newFont;
  };
  // 0 is up and 1 is down. 2 and -1 change nothing, while 5 keeps the list's colour but still
  // reports a new font.
  const Case cases[] = {{0, up, true}, {1, down, true}, {2, list, false}, {-1, list, false}, {5, list, true}};
  for (const Case& c : cases) {
    answer = c.answer;
    const LRESULT result = Draw(withCallback, 1, 2);
    EXPECT_EQ(draw_.clrText, c.colour) << c.answer;
    // Masked, because the result may carry other flags besides this one.
    EXPECT_EQ((result & CDRF_NEWFONT) != 0, c.newFont) << c.answer;
    EXPECT_EQ(result & CDRF_SKIPDEFAULT, 0) << "the list draws the cell";
  }
  // The callback is asked with column -1, not with column 2, which is being drawn.
  EXPECT_THAT(asked_columns, ::testing::Each(-1));
  // Back to the answer that would colour the cell, so the unchanged colour shows that the later
  // stage does not act on it.
  answer = 0;
  EXPECT_EQ(Draw(withCallback, 1, 2, kPostPaint), CDRF_DODEFAULT);
  EXPECT_EQ(draw_.clrText, list);
  // Without a callback the new font flag is the whole result and the colour stays the list's.
  CGridColumnTraitPositionPLCell noCallback(nullptr);
  EXPECT_EQ(Draw(noCallback, 1, 2), CDRF_NEWFONT);
  EXPECT_EQ(draw_.clrText, list);
}

TEST_F(StatusCellsTest, TheSpecialRowIsHighlightedFromColumnTwoOnInBoldThenPlain) {
  CGridRowTraitSingleSpecial row;
  // -1 means that no row is special.
  EXPECT_EQ(row.GetSpecialRow(), -1);
  row.SetSpecialRow(1);
  ClearDrawing();
  EXPECT_EQ(DrawRow(row, 1, 2), CDRF_SKIPDEFAULT);
  EXPECT_THAT(Fills(), ElementsAre(Hex(GetSysColor(COLOR_HIGHLIGHT))));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "OFF");
  EXPECT_EQ(Texts()[0].color, RGB(255, 255, 255));
  EXPECT_EQ(Texts()[0].font_weight, 700);
  ClearDrawing();
  EXPECT_EQ(DrawRow(row, 1, 3), CDRF_SKIPDEFAULT);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "Trigger");
  EXPECT_NE(Texts()[0].font_face, u"Arial") << "later columns keep the current font";
  // Column 1 of the special row and column 2 of another row fail one condition each, and both stay
  // with the list.
  for (const auto& [nRow, nCol] : {std::pair{1, 1}, std::pair{0, 2}}) {
    ClearDrawing();
    EXPECT_EQ(DrawRow(row, nRow, nCol) & CDRF_SKIPDEFAULT, 0);
    EXPECT_THAT(Texts(), IsEmpty());
  }
}

// --- Clicks -------------------------------------------------------------------------------

class StatusCellClicksTest : public StatusCellsTest {
 protected:
  // Clicks the middle of the cell and waits until the queue is idle, so pop-ups and posted
  // messages are done when it returns.
  void ClickCell(int row, int col) {
    win32::ClickForTesting(grid_.m_hWnd, CellCentre(row, col));
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(StatusCellClicksTest, AStatusClickPressesTheCellAndOpensOneOptionPopupBesideIt) {
  // Not deleted here: the trait is handed to the grid together with its column.
  auto* trait = new CGridColumnTraitActiveCell;
  // The column is replaced by one with the trait under test, since a click reaches a trait through
  // its column.
  grid_.DeleteColumn(2);
  grid_.InsertColumnTrait(2, u"", LVCFMT_CENTER, 90, 2, trait);
  grid_.SetItemData(0, 1);
  grid_.SetItemData(1, 7);
  ClickCell(0, 2);
  EXPECT_EQ(trait->GetPressedRow(), 0);
  CClientInfoActiveOff* popup = trait->GetPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsWindowVisible());
  EXPECT_EQ(popup->GetKind(), 0);
  EXPECT_EQ(popup->GetRowCount(), 4) << "the choices of an active account";
  CRect cell = Cell(0, 2);
  // GetWindowRect gives screen coordinates, so the cell is converted before the two are compared.
  // The pop-up's top left corner meets the cell's top right one.
  grid_.ClientToScreen(&cell);
  CRect window;
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.TopLeft(), CPoint(cell.right, cell.top));
  EXPECT_FALSE(grid_.IsCellEditorOpen()) << "the click starts no in-place editor";
  ClearDrawing();
  Draw(*trait, 0, 2);
  // While its pop-up is open the cell is drawn pressed: blue fill, another pair of frames and
  // white text, although item data 1 in this row would give #ffd700.
  EXPECT_THAT(Fills(), ElementsAre("#0000ff"));
  EXPECT_EQ(Frames(), "SS");
  EXPECT_EQ(Texts()[0].color, RGB(255, 255, 255));

  // A second click, on row 1, uses the same window and moves it.
  ClickCell(1, 2);
  // The trait keeps one pop-up; the clicked row decides its kind and choices, four for row 0 and
  // one for row 1.
  EXPECT_EQ(trait->GetPopup(), popup);
  EXPECT_EQ(popup->GetKind(), 1);
  EXPECT_EQ(popup->GetRowCount(), 1);
  EXPECT_EQ(popup->GetRowText(0), CString(u"Active"));
  cell = Cell(1, 2);
  grid_.ClientToScreen(&cell);
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.TopLeft(), CPoint(cell.right, cell.top));

  // Editing the pressed row opens nothing; another row gets the pop-up as its editor.
  EXPECT_EQ(trait->OnEditBegin(grid_, trait->GetPressedRow(), 2), nullptr);
  EXPECT_FALSE(popup->IsWindowVisible());
  // Row 1 is the pressed one, so row 0 counts as another row here.
  EXPECT_EQ(trait->OnEditBegin(grid_, 0, 2), popup);
  EXPECT_TRUE(popup->IsWindowVisible());

  // Losing the activation hides it and releases the cell.
  popup->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_FALSE(popup->IsWindowVisible());
  EXPECT_EQ(trait->GetPressedRow(), -1);
}

TEST_F(StatusCellClicksTest, APasswordResetIsSentOnlyWhenConfirmedAndNeverForTheLastRow) {
  auto* trait = new CGridColumnTraitReSetCell;
  grid_.DeleteColumn(3);
  grid_.InsertColumnTrait(3, u"", LVCFMT_CENTER, 90, 3, trait);
  // Neither a row nor the -1 for none, so it shows when the question was not asked.
  int pressed_while_asked = -2;
  INT_PTR answer = IDOK;
  // Answers the message box at once; without it the click would wait for a person. The answer is
  // captured by reference, so a later assignment changes the next reply.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
    pressed_while_asked = trait->GetPressedRow();
    return win32::ModalReply::End(answer);
  });
  ClickCell(2, 3);
  ASSERT_EQ(responder.requests().size(), 1u);
  // The cell is pressed while the question is open and is released once it is answered.
  EXPECT_EQ(pressed_while_asked, 2);
  std::vector<win32::SpiedMessage> resets = HostMessages(WM_ACCOUNT_PASSWORD_RESET);
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_EQ(resets[0].message, 3525u);
  EXPECT_EQ(resets[0].wParam, 0u);
  // The row is in the low word and the column in the high word: row 2, column 3 gives 0x00030002.
  EXPECT_EQ(resets[0].lParam, MAKELPARAM(2, 3));
  EXPECT_EQ(trait->GetPressedRow(), -1);

  answer = IDCANCEL;
  ClickCell(1, 3);
  EXPECT_EQ(responder.requests().size(), 2u);
  EXPECT_EQ(HostMessages(WM_ACCOUNT_PASSWORD_RESET).size(), 1u) << "a cancelled reset sends nothing";
  EXPECT_EQ(trait->GetPressedRow(), -1);
  ClearDrawing();
  Draw(*trait, 1, 3);
  EXPECT_THAT(Fills(), ElementsAre("#ffad00")) << "drawn unpressed again";

  // Row 4 is the add row, so neither the questions nor the messages may grow.
  ClickCell(4, 3);
  EXPECT_EQ(responder.requests().size(), 2u) << "the last row asks nothing";
  EXPECT_EQ(HostMessages(WM_ACCOUNT_PASSWORD_RESET).size(), 1u);
}

TEST_F(StatusCellClicksTest, AFailCountOpensTheResetPopupUnlessRefusedAndItsResetCallsBackWithTheRow) {
  std::vector<int> resets;
  std::vector<int> asked;
  // Captured by reference, so setting it later lets the next click through.
  bool may_open = false;
  auto* trait = CGridColumnTraitFailCountCell::CreateInstance([&](int row) { resets.push_back(row); },
                                                              [&](int row) {
                                                                asked.push_back(row);
                                                                return may_open;
                                                              });
  grid_.DeleteColumn(4);
  grid_.InsertColumnTrait(4, u"", LVCFMT_CENTER, 90, 4, trait);
  ClickCell(1, 4);
  // The permission is asked with the clicked row first; when it is refused, no pop-up is made and
  // the cell is not pressed.
  EXPECT_THAT(asked, ElementsAre(1));
  EXPECT_EQ(trait->GetPopup(), nullptr);
  EXPECT_EQ(trait->GetPressedRow(), -1);

  may_open = true;
  ClickCell(2, 4);
  EXPECT_EQ(trait->GetPressedRow(), 2);
  EXPECT_EQ(trait->GetClickedRow(), 2);
  CClientInfoFailCountReset* popup = trait->GetPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsWindowVisible());
  ASSERT_EQ(popup->GetRowCount(), 1);
  EXPECT_EQ(popup->GetRowText(0), CString(u"Reset"));
  CRect row;
  popup->GetList().GetItemRect(0, &row, LVIR_BOUNDS);
  win32::ClickForTesting(popup->GetList().m_hWnd, row.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(popup->IsWindowVisible());
  // The pop-up's own row 0 was clicked, but the callback gets 2, the grid row the pop-up was
  // opened for.
  EXPECT_THAT(resets, ElementsAre(2));

  CGridColumnTraitFailCountCell silent(nullptr, nullptr);
  silent.OnResetChosen();  // nothing to call
}

}  // namespace
}  // namespace account_cells_testing
