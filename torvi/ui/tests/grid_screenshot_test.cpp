// A sorted multipurpose grid and the multiple-choice dialog drawn in English and simplified
// Chinese, written as PNG files for a person to look at; the pixels show text in the
// header, the cells, the list and the buttons.
#include <gmock/gmock.h>

#include <cstdio>

#include "config_store/res_mgr.h"
#include "grid_test_support.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/resource_ids.h"
#include "ui/widgets/multi_set_dialog.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

struct Language {
  const char* name;
  int index;  // CConfigData's: 0 English, 2 simplified Chinese
  std::vector<CString> headings;
  // The first cell of a row is empty because it falls to the hidden label column; that makes a
  // cell's position equal to its column index, while heading n belongs to column n + 1.
  std::vector<TextRowsMode::Row> rows;
};

const Language kLanguages[] = {
    {"en",
     0,
     {u"Symbol", u"Name", u"Last", u"Change"},
     {{u"", u"0700.HK", u"Tencent Holdings", u"312.40", u"+1.25%"},
      {u"", u"0005.HK", u"HSBC Holdings", u"61.05", u"-0.41%"},
      {u"", u"1299.HK", u"AIA Group", u"78.90", u"+0.13%"},
      {u"", u"0941.HK", u"China Mobile", u"70.15", u"-1.02%"}}},
    {"zh_CN",
     2,
     {u"\u4ee3\u7801", u"\u540d\u79f0", u"\u6700\u65b0\u4ef7", u"\u6da8\u8dcc"},
     {{u"", u"0700.HK", u"\u817e\u8baf\u63a7\u80a1", u"312.40", u"+1.25%"},
      {u"", u"0005.HK", u"\u6c47\u4e30\u63a7\u80a1", u"61.05", u"-0.41%"},
      {u"", u"1299.HK", u"\u53cb\u90a6\u4fdd\u9669", u"78.90", u"+0.13%"},
      {u"", u"0941.HK", u"\u4e2d\u56fd\u79fb\u52a8", u"70.15", u"-1.02%"}}},
};

class GridScreenshotTest : public GridTest {
 protected:
  // The language is state of the shared resource manager, so it is released here and the Chinese
  // of the last pass does not carry over into other tests.
  void TearDown() override {
    CResMgr::GetInstance()->FreeLangDLL();
    GridTest::TearDown();
  }
};

TEST_F(GridScreenshotTest, ASortedMultipurposeGridInEnglishAndChinese) {
  for (const Language& language : kLanguages) {
    CResMgr::GetInstance()->SwitchLang(language.index);
    // The grid keeps a pointer to the mode, so the mode is declared first and thus destroyed after
    // the grid.
    TextRowsMode mode(new CGridTaskAsynProcessStrategy);
    CMultipurposeGridListCtrl grid;
    CreateGrid(grid, LVS_OWNERDATA, CRect(0, 0, 520, 160));
    grid.SetMode(&mode);
    grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
    grid.InsertHiddenLabelColumn();
    for (size_t i = 0; i < language.headings.size(); ++i) {
      const int nCol = static_cast<int>(i) + 1;
      // The last two columns hold numbers and are right aligned. Only column 3 gets the price
      // sorter; the others compare as text.
      grid.InsertColumnTrait(
          nCol, language.headings[i], i >= 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, 80, nCol, nullptr,
          CGridHeaderCtrlTraitText::CreateInstance(),
          i == 2 ? static_cast<CGridSorter*>(CGridSorterPrice::CreateInstance()) : CGridSorter::CreateInstance());
    }
    grid.CreateViewListFont(90);
    mode.SetRows(language.rows);
    // Queued work has to finish before the click, and again after it, or the sort and the check
    // below could meet rows that are not there yet.
    DrainGridQueue();
    ClickHeading(grid, 3);
    DrainGridQueue();
    // By price the order is 61.05, 70.15, 78.90, 312.40. As text 312.40 would come first, so this
    // also shows that the price sorter was used. It asserts, so no picture of an unsorted grid is
    // written.
    ASSERT_EQ(mode.GetCellText(0, 3), CString(u"61.05"));
    grid.FitAllColumns(TRUE);
    // Row 1 is selected for the picture, while the ink is measured in row 0, whose cells are drawn
    // unselected.
    grid.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);

    const std::string path = TempPathForTesting(std::string("multipurpose_grid_") + language.name) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(grid.m_hWnd, path));
    std::printf("sorted grid (%s): %s\n", language.name, path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.m_hWnd);
    CRect header;
    grid.GetHeaderCtrl()->GetWindowRect(&header);
    grid.ScreenToClient(&header);
    EXPECT_EQ(header.Height(), 24);
    for (int nCol = 1; nCol <= 4; ++nCol) {
      CRect heading;
      grid.GetHeaderCtrl()->GetItemRect(nCol, &heading);
      // The limit only tells a drawn text from an empty area; whether the glyphs are the right
      // ones is left to the person looking at the file.
      EXPECT_GT(InkForTesting(image, heading), 15) << language.name << " heading " << nCol;
      CRect cell;
      grid.GetCellRect(0, nCol, LVIR_BOUNDS, cell);
      EXPECT_GT(InkForTesting(image, cell), 15) << language.name << " cell " << nCol;
    }
    grid.DestroyWindow();
  }
}

TEST_F(GridScreenshotTest, TheMultipleChoiceDialogInEnglishAndChinese) {
  for (const Language& language : kLanguages) {
    CResMgr::GetInstance()->SwitchLang(language.index);
    std::vector<MultiSetChoice> choices;
    for (const CString& heading : language.headings) choices.push_back({heading, 1});
    // One choice is left unselected so that the picture shows both states.
    choices[2].selected = 0;
    const std::string path = TempPathForTesting(std::string("multi_set_dialog_") + language.name) + ".png";
    std::vector<int> ink;
    CString confirm;
    // This runs inside DoModal, the only time the dialog's window exists. The ink and the button
    // text are therefore collected here and checked after the dialog has closed.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(request.window);
      CWnd* dialog = CWnd::FromHandle(request.window);
      dialog->GetDlgItemText(widget_ids::kMultiSetConfirm, confirm);
      for (int id : {widget_ids::kMultiSetList, widget_ids::kMultiSetConfirm, widget_ids::kMultiSetCancel,
                     widget_ids::kMultiSetOptionsLabel}) {
        CRect rect;
        GetWindowRect(GetDlgItem(request.window, id), &rect);
        CRect window;
        GetWindowRect(request.window, &window);
        // Both rectangles are in screen coordinates, but the image starts at the window's corner.
        // With the window at (100, 80), a control at (110, 200) is found at (10, 120) in the
        // image.
        rect.OffsetRect(-window.left, -window.top);
        ink.push_back(InkForTesting(image, rect));
      }
      // Ending the dialog here lets DoModal return without anyone pressing a button.
      return win32::ModalReply::End(IDCANCEL);
    });
    CMultiSetDialog dialog(&host_);
    dialog.SetChoices(&choices);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    std::printf("multiple choice (%s): %s\n", language.name, path.c_str());
    EXPECT_EQ(confirm, CString(language.index == 0 ? u"Confirm" : u"\u786e\u8ba4"));
    // If the responder never ran, the list would be empty and the loop below would pass without
    // checking anything.
    ASSERT_EQ(ink.size(), 4u);
    for (int pixels : ink) EXPECT_GT(pixels, 15) << language.name;
  }
}

}  // namespace
}  // namespace grid_test
