// What the grid tests share: a shown host window, the main window that runs functions
// sent to the UI thread, the GRID thread, preferences put back after each test, a grid
// factory, a small multipurpose-grid mode over rows of texts, and pumping until the GRID
// queue has run what was queued.

#ifndef TORVI_UI_TESTS_GRID_TEST_SUPPORT_H_
#define TORVI_UI_TESTS_GRID_TEST_SUPPORT_H_

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_parent_mode.h"
#include "ui/grid/grid_sorter.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

class CMultipurposeGridListCtrl;

namespace grid_test {

inline constexpr UINT kGridId = 4100;

// Runs functions sent with WidgetModule::SendFuncToMainThread, as the main frame does.
class MainWindowForTesting : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// An end-of-edit notice as the grid's parent received it.
struct EndEditNotice {
  UINT_PTR id_from;
  int row;
  int col;
  UINT mask;
  CString text;
  LPARAM param;
  int image;
};

// The host keeps the notices that reached it past the grid's own handlers (the codes, the
// column of each LVN_COLUMNCLICK and each LVN_ENDLABELEDIT).
class GridHost : public kit_testing::TestHost {
 public:
  std::vector<UINT> parent_notices;
  std::vector<int> column_clicks;
  std::vector<EndEditNotice> end_edits;
  // Answers LVN_BEGINLABELEDIT with this.
  LRESULT refuse_edit = FALSE;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Rows of texts, filtered by the column filters and sorted by the sorters as the grid
// hands them over, on whichever thread its strategy chooses.
class TextRowsMode : public CGridParentMode {
 public:
  using Row = std::vector<CString>;

  explicit TextRowsMode(CGridTaskProcessStrategy* strategy) : CGridParentMode(strategy) {}

  // New rows, applied through the strategy as new data is.
  void SetRows(std::vector<Row> rows);

  int GetItemCount() override { return static_cast<int>(shown_.size()); }
  void AddSorter(boost::shared_ptr<CGridSorter> sorter) override { sorters_.push_back(sorter); }
  void AddFilter(boost::shared_ptr<CGridFilter> filter) override { filters_.push_back(filter); }
  boost::shared_ptr<CGridFilter> GetFilter(int nCol) override;
  int GetSorterCount() override { return static_cast<int>(sorters_.size()); }
  void DoSortColumn(const std::vector<std::pair<int, bool>>& levels) override;
  void DoFilterColumn(int nCol) override;
  void DoClearSorter() override { levels_.clear(); }
  CString GetCellText(int nRow, int nCol) override;
  void OnItemSelectionChanged(std::vector<int> rows) override { selections_.push_back(rows); }
  bool IsEnableCustomSelect() const override { return false; }
  void GetColumnStringList(int nCol, std::vector<CString>& texts) const override;

  // What the mode saw, for the tests.
  std::vector<std::vector<std::pair<int, bool>>> sorts_;
  std::vector<int> filtered_columns_;
  std::vector<std::vector<int>> selections_;
  std::vector<DWORD> sort_threads_;
  size_t FilterCount() const { return filters_.size(); }

 private:
  void Apply();
  void Show();

  std::vector<Row> rows_;
  std::vector<Row> visible_;
  std::vector<Row> shown_;
  std::vector<boost::shared_ptr<CGridSorter>> sorters_;
  std::vector<boost::shared_ptr<CGridFilter>> filters_;
  std::vector<std::pair<int, bool>> levels_;
};

// Counts the cell texts read from it (LVM_GETITEMTEXTW): of `column` only, or of every
// column while it is -1.
class TextReadCountingGrid : public CGridListCtrlEx {
 public:
  int column = -1;
  int reads = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == LVM_GETITEMTEXTW && (column < 0 || reinterpret_cast<const LVITEMW*>(lParam)->iSubItem == column)) {
      ++reads;
    }
    return CGridListCtrlEx::WindowProc(message, wParam, lParam);
  }
};

class GridTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown report grid over most of the host, with the given extra styles.
  void CreateGrid(CGridListCtrlEx& grid, DWORD style = 0, CRect rect = CRect(10, 10, 610, 390));
  // The hidden label column, then one text column per heading.
  static void AddColumns(CGridListCtrlEx& grid, const std::vector<CString>& headings, int width = 90);
  static void AddRows(CGridListCtrlEx& grid, const std::vector<std::vector<CString>>& rows);

  // Handles the UI thread's messages until the GRID queue has run everything queued before.
  void DrainGridQueue();
  // Handles the UI thread's messages until `done` answers true.
  static void PumpUntil(const std::function<bool()>& done);
  // Handles the queued messages as the framework's loop does, pre-translating each (the
  // cell editors take their keys there).
  static void PumpWithPreTranslate();

  // The point of the middle of column nCol's heading, in the header's client coordinates.
  static CPoint HeadingCentre(CGridListCtrlEx& grid, int nCol);
  static CPoint CellCentre(CGridListCtrlEx& grid, int nRow, int nCol);
  static void ClickHeading(CGridListCtrlEx& grid, int nCol);
  static void RightClickHeading(CGridListCtrlEx& grid, int nCol);

  GridHost host_;
  MainWindowForTesting main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;

 private:
  int saved_fit_columns_ = 0;
  int saved_col_filter_ = 0;
};

// Answers one pop-up menu with the command of the item whose text is `path`: the entry
// names from the top menu down ("Column Profiles", "Special"). 0 when it is not there.
win32::testing::ModalResponder ChooseMenuItem(std::vector<CString> path);
// The texts and commands of a menu's entries, sub-menus as "text>" with their entries after.
struct MenuEntry {
  CString text;
  UINT command;
  bool checked;
  bool grayed;
  int depth;
};
std::vector<MenuEntry> MenuEntries(HMENU menu, int depth = 0);

// Dark pixels in `rect` of a rendered window: the ink of texts, lines, icons and arrows.
int InkForTesting(const win32::WindowImageForTesting& image, const CRect& rect);

// A native path for a temporary file of this process.
std::string TempPathForTesting(const std::string& name);

// The column order, left to right, and the texts of one column, top to bottom.
std::vector<int> ColumnOrder(CGridListCtrlEx& grid);
std::vector<CString> ColumnTexts(CGridListCtrlEx& grid, int nCol);

// An application object whose profile is the registry, kept in a file of the test's own
// that goes with the object.
class ProfileForTesting {
 public:
  explicit ProfileForTesting(const std::string& name);
  ProfileForTesting(const ProfileForTesting&) = delete;
  ProfileForTesting& operator=(const ProfileForTesting&) = delete;
  ~ProfileForTesting();

  CWinApp& app() { return *app_; }
  CString Read(const CString& section, const CString& key);
  void Write(const CString& section, const CString& key, const CString& value);

 private:
  std::string file_;
  std::unique_ptr<CWinApp> app_;
};

}  // namespace grid_test

#endif  // TORVI_UI_TESTS_GRID_TEST_SUPPORT_H_
