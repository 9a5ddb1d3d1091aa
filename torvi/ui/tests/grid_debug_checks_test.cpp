// The debug checks of the grids' promises: each broken promise reaches the check failure
// handler with its own text. A failed debug check does not stop the program, so the handler
// of each case leaves the child process with code 7 before the broken call can do harm.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/logging.h"
#include "grid_mode_support.h"
#include "grid_test_support.h"
#include "test_main/broken_checks.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/widget_module.h"

namespace grid_test {
namespace {

// Pairs calls that each break one rule of the grid, header, mode or main window with the text the
// failed check must give. The table goes to a shared helper, and each case ends in a child process
// of its own, so what a case builds or breaks never reaches the next one.
class GridDebugChecksDeathTest : public GridTest {};

TEST_F(GridDebugChecksDeathTest, EachBrokenPromiseFailsItsCheck) {
  // Without the checks nothing would stop the broken calls, so the test is skipped and none of
  // them is made.
  if (!DCHECK_IS_ON()) GTEST_SKIP() << "DCHECKs are off in this build";
  // The lambdas hold these objects by reference. Two cases call CreateGrid on the same grid, which
  // works because each does so in its own child process.
  CGridListCtrlEx grid;
  CMultipurposeGridListCtrl multipurpose;
  CWnd other_main;
  const std::vector<test_main::BrokenPromise> cases = {
      {"a column trait handed over twice",
       [&] {
         CreateGrid(grid);
         CGridColumnTrait* trait = CGridColumnTraitText::CreateInstance();
         // This first call is a proper one; the check must fail at the second, which hands over
         // the same pointer.
         grid.InsertColumnTrait(0, u"first", LVCFMT_LEFT, 50, 0, trait);
         grid.InsertColumnTrait(1, u"second", LVCFMT_LEFT, 50, 1, trait);
       },
       "a column trait is handed over once"},
      {"a header trait handed over twice",
       [&] {
         CGridHeaderCtrl header;
         CGridHeaderCtrlTrait* trait = CGridHeaderCtrlTraitText::CreateInstance();
         header.InsertHeaderCtrlTrait(0, trait);
         header.InsertHeaderCtrlTrait(1, trait);
       },
       "a header trait is handed over once"},
      {"a header trait asked beyond the traits",
       [&] {
         CreateGrid(grid);
         AddColumns(grid, {u"only"});
         // The expected text is a pattern: its brackets are escaped, and the number of traits is
         // left open, so only the asked index, 2, is fixed.
         grid.GetGridHeaderCtrl()->GetHearderCtrlTrait(2);
       },
       "nCol < GetHeaderCtrlTraitSize\\(\\) \\(2 vs\\. [0-9]+\\)"},
      {"a mode given after the columns",
       [&] {
         CreateGrid(multipurpose, LVS_OWNERDATA);
         // The hidden label column already counts as a column, so a mode set after it comes too
         // late.
         multipurpose.InsertHiddenLabelColumn();
         auto* mode = new CSynGridMode<Orders>(new CGridTaskSynProcessStrategy);
         multipurpose.SetMode(mode);
       },
       "the mode comes before the columns"},
      {"a mode without a strategy", [] { new CSynGridMode<Orders>(nullptr); }, "every mode has its strategy"},
      {"a second main window while the first is set",
       [&] {
         // A failed ASSERT_TRUE leaves only this lambda, and SetMainHWND is then not reached.
         ASSERT_TRUE(
             other_main.CreateEx(0, AfxRegisterWndClass(0), u"other main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
         WidgetModule::SetMainHWND(other_main.GetSafeHwnd());
       },
       "one main window at a time"},
  };
  test_main::ExpectEachBrokenPromiseFailsItsCheck(cases);
}

}  // namespace
}  // namespace grid_test
