/*
 * Lets a test body on the UI thread work with a second, GRID thread that runs queued tasks. New
 * rows pass through the mode's strategy into Apply, which filters and sorts them, and then through
 * the strategy again to replace the rows the grid reads. DrainGridQueue belongs between queuing
 * work and checking its result; it needs both the main window that SetUp registers and a running
 * GRID thread. The other helpers turn clicks, menus, rendered pixels and the registry profile into
 * values that a test can compare.
 */
#include "grid_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/win_app.h"
#include "torvi_core/taskmanage.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {

LRESULT MainWindowForTesting::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // lParam points to the sender's own function object. It is called in place and not deleted, so
  // the sender must keep it alive until this returns 0.
  if (message == WidgetModule::kRunOnMainThreadMessage) {
    (*reinterpret_cast<boost::function<void()>*>(lParam))();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL GridHost::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  const BOOL handled = TestHost::OnNotify(wParam, lParam, pResult);
  if (handled) return TRUE;
  parent_notices.push_back(header->code);
  if (header->code == LVN_COLUMNCLICK) {
    column_clicks.push_back(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
  }
  if (header->code == LVN_ENDLABELEDIT) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
    // The text is copied, because the notice's pointer is only good while the message is handled.
    // A cancelled edit arrives with a null pointer and is kept as an empty text.
    end_edits.push_back(
        {header->idFrom, info->item.iItem, info->item.iSubItem, info->item.mask,
         (info->item.mask & LVIF_TEXT) && info->item.pszText != nullptr ? CString(info->item.pszText) : CString(),
         info->item.lParam, info->item.iImage});
  }
  // For this notice a TRUE result stops the edit and FALSE lets it start. Returning TRUE from the
  // handler only says that the result has been set.
  if (header->code == LVN_BEGINLABELEDIT) {
    *pResult = refuse_edit;
    return TRUE;
  }
  return FALSE;
}

// --- TextRowsMode -----------------------------------------------------------------------

void TextRowsMode::SetRows(std::vector<Row> rows) {
  // The rows are captured by value, since an asynchronous strategy may run this after the caller's
  // vector is gone.
  GetProcessStrategy().fireGridDataChang([this, rows] {
    rows_ = rows;
    for (size_t nCol = 0; nCol < filters_.size(); ++nCol) {
      // An enabled filter learns texts it hasn't met before the rows are filtered. One not yet
      // enabled is skipped here and filled in GetFilter. Each row needs at least one cell per
      // filter.
      if (!filters_[nCol]->IsEnabled()) continue;
      for (const Row& row : rows_) filters_[nCol]->AddType(row[nCol]);
    }
    Apply();
  });
}

boost::shared_ptr<CGridFilter> TextRowsMode::GetFilter(int nCol) {
  if (nCol < 0 || nCol >= static_cast<int>(filters_.size())) return {};
  const boost::shared_ptr<CGridFilter>& filter = filters_[static_cast<size_t>(nCol)];
  // The types are gathered on request, from the rows held now. With no rows the filter is handed
  // out as it is.
  if (!filter->IsEnabled() && !rows_.empty()) {
    std::vector<CString> texts;
    GetColumnStringList(nCol, texts);
    filter->SetTypes(texts);
  }
  return filter;
}

void TextRowsMode::GetColumnStringList(int nCol, std::vector<CString>& texts) const {
  for (const Row& row : rows_) texts.push_back(row[static_cast<size_t>(nCol)]);
}

void TextRowsMode::DoSortColumn(const std::vector<std::pair<int, bool>>& levels) {
  // The levels are kept, so that later data and filter changes are sorted the same way until
  // DoClearSorter empties them.
  levels_ = levels;
  sorts_.push_back(levels);
  sort_threads_.push_back(GetCurrentThreadId());
  Apply();
}

void TextRowsMode::DoFilterColumn(int nCol) {
  filtered_columns_.push_back(nCol);
  Apply();
}

void TextRowsMode::Apply() {
  // Starting again from rows_ brings back hidden rows, and the original order once no levels are
  // left.
  visible_.clear();
  for (const Row& row : rows_) {
    bool passes = true;
    for (size_t nCol = 0; nCol < filters_.size() && passes; ++nCol) {
      // Filter answers true for a row to hide. A column that isn't filtering lets every row
      // through, and the first refusal ends the loop.
      passes = !filters_[nCol]->IsFiltered() || !filters_[nCol]->Filter(row[nCol]);
    }
    if (passes) visible_.push_back(row);
  }
  // The least important level is sorted first and the stable sort keeps its order among later
  // ties. With levels on columns 1 and 2, rows are sorted by 2, then by 1, so 1 decides and 2
  // settles its ties.
  for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
    const int nCol = level->first;
    if (nCol < 0 || nCol >= static_cast<int>(sorters_.size())) continue;
    const CGridSorter& sorter = *sorters_[static_cast<size_t>(nCol)];
    const bool ascending = level->second;
    std::stable_sort(visible_.begin(), visible_.end(), [&](const Row& a, const Row& b) {
      // Descending swaps the arguments instead of negating the answer. Negating would call equal
      // cells smaller both ways, which std::stable_sort does not allow.
      return ascending ? sorter.Compare(a[nCol], b[nCol]) : sorter.Compare(b[nCol], a[nCol]);
    });
  }
  Show();
}

void TextRowsMode::Show() {
  // The queued function gets its own copy, as another Apply may rebuild visible_ before it runs.
  const std::vector<Row> copy = visible_;
  GetProcessStrategy().fireGridUIDataChange([this, copy] {
    shown_ = copy;
    if (CMultipurposeGridListCtrl* grid = GetGridPtr()) {
      // shown_ is replaced before the count changes, so the grid never asks for rows by a count
      // the new data lacks. The flags hold back the repaint and the scrolling that a new count
      // brings, hence the explicit Invalidate.
      grid->SetItemCountEx(static_cast<int>(shown_.size()), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
      grid->Invalidate();
      grid->DelayUpdateGrid();
    }
  });
}

CString TextRowsMode::GetCellText(int nRow, int nCol) {
  if (nRow < 0 || nRow >= static_cast<int>(shown_.size())) return CString();
  const Row& row = shown_[static_cast<size_t>(nRow)];
  if (nCol < 0 || nCol >= static_cast<int>(row.size())) return CString();
  return row[static_cast<size_t>(nCol)];
}

// --- GridTest ---------------------------------------------------------------------------

void GridTest::SetUp() {
  ASSERT_TRUE(host_.CreateHost(CSize(640, 420)));
  ASSERT_TRUE(main_.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  WidgetModule::SetMainHWND(main_.m_hWnd);
  // The task manager is shared between tests, so leftovers are cleared before the new GRID thread
  // could pick them up.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  ASSERT_TRUE(grid_thread_->Start());
  CConfigData* preferences = CConfigData::GetInstance();
  saved_fit_columns_ = preferences->GetListClo();
  saved_col_filter_ = preferences->IsColFilter() ? 1 : 0;
}

void GridTest::TearDown() {
  // The drain comes first because it needs the GRID thread and the main window, both taken away
  // below.
  DrainGridQueue();
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_.reset();
  WidgetModule::SetMainHWND(nullptr);
  CConfigData* preferences = CConfigData::GetInstance();
  preferences->SetListCol(saved_fit_columns_);
  preferences->SetColFilter(saved_col_filter_);
  kit_testing::UiTest::TearDown();
}

void GridTest::CreateGrid(CGridListCtrlEx& grid, DWORD style, CRect rect) {
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | style, rect, &host_, kGridId));
}

void GridTest::AddColumns(CGridListCtrlEx& grid, const std::vector<CString>& headings, int width) {
  grid.InsertHiddenLabelColumn();
  for (const CString& heading : headings) {
    // The count before the insertion is the new column's index. The hidden label column is 0, so
    // the first heading becomes column 1.
    const int nCol = grid.GetColumnCount();
    grid.InsertColumnTrait(nCol, heading, LVCFMT_LEFT, width, nCol, CGridColumnTraitText::CreateInstance());
  }
}

void GridTest::AddRows(CGridListCtrlEx& grid, const std::vector<std::vector<CString>>& rows) {
  for (const auto& cells : rows) {
    const int nRow = grid.InsertItem(grid.GetItemCount(), u"");
    for (size_t i = 0; i < cells.size(); ++i) {
      // Cell 0 goes to column 1, since column 0 is the hidden label, inserted empty.
      grid.SetItemText(nRow, static_cast<int>(i) + 1, cells[i]);
    }
  }
}

void GridTest::PumpUntil(const std::function<bool()>& done) {
  for (;;) {
    win32::PumpUntilIdleForTesting();
    if (done()) return;
    // The thread sleeps until another message arrives, so the condition has to be one that a
    // message handled here makes true.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
  }
}

void GridTest::PumpWithPreTranslate() {
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A message consumed by pre-translation is not dispatched as well, so a key taken by a cell
      // editor doesn't act twice.
      if (AfxPreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
  }
}

void GridTest::DrainGridQueue() {
  // The GRID thread only sends the inner function; the flag is set and read on the UI thread, so a
  // plain bool will do. The captured reference stays valid because PumpUntil doesn't return before
  // the flag is set.
  bool done = false;
  auto marker = boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&done] { WidgetModule::SendFuncToMainThread([&done] { done = true; }); });
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(marker);
  PumpUntil([&done] { return done; });
}

CPoint GridTest::HeadingCentre(CGridListCtrlEx& grid, int nCol) {
  CRect item;
  grid.GetHeaderCtrl()->GetItemRect(nCol, &item);
  return item.CenterPoint();
}

CPoint GridTest::CellCentre(CGridListCtrlEx& grid, int nRow, int nCol) {
  CRect cell;
  grid.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
  return cell.CenterPoint();
}

void GridTest::ClickHeading(CGridListCtrlEx& grid, int nCol) {
  win32::ClickForTesting(grid.GetHeaderCtrl()->m_hWnd, HeadingCentre(grid, nCol));
  win32::PumpUntilIdleForTesting();
}

void GridTest::RightClickHeading(CGridListCtrlEx& grid, int nCol) {
  win32::ClickForTesting(grid.GetHeaderCtrl()->m_hWnd, HeadingCentre(grid, nCol), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
}

// --- Menus ------------------------------------------------------------------------------

namespace {

CString ItemText(HMENU menu, int position) {
  WCHAR text[256] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return CString(text);
}

}  // namespace

std::vector<MenuEntry> MenuEntries(HMENU menu, int depth) {
  std::vector<MenuEntry> entries;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (state & MF_SEPARATOR) continue;
    // GetMenuItemID gives -1 for an entry that opens a submenu, so such entries are listed with
    // command 0.
    HMENU submenu = GetSubMenu(menu, position);
    entries.push_back({ItemText(menu, position), submenu != nullptr ? 0u : GetMenuItemID(menu, position),
                       (state & MF_CHECKED) != 0, (state & MF_GRAYED) != 0, depth});
    if (submenu != nullptr) {
      // A submenu's entries follow their parent directly, one depth further in, before the
      // parent's next sibling.
      for (const MenuEntry& entry : MenuEntries(submenu, depth + 1)) entries.push_back(entry);
    }
  }
  return entries;
}

win32::testing::ModalResponder ChooseMenuItem(std::vector<CString> path) {
  // The path is copied into the responder, which is called after this function has returned. Each
  // name but the last picks the submenu to search next, and the last one ends the menu with its
  // command.
  return [path](const win32::ModalRequest& request) {
    HMENU menu = request.menu;
    for (size_t level = 0; menu != nullptr && level < path.size(); ++level) {
      HMENU next = nullptr;
      for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (ItemText(menu, position) != path[level]) continue;
        if (level + 1 == path.size()) {
          return win32::ModalReply::End(static_cast<INT_PTR>(GetMenuItemID(menu, position)));
        }
        next = GetSubMenu(menu, position);
        break;
      }
      // Without a match this is null, which ends the search with the reply 0. An empty path gets
      // the same reply.
      menu = next;
    }
    return win32::ModalReply::End(0);
  };
}

int InkForTesting(const win32::WindowImageForTesting& image, const CRect& rect) {
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      // A pixel counts when its channels add up to less than 330. Grey 109 gives 327 and counts,
      // grey 110 gives 330 and doesn't, and pure red counts with 255.
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 110) ++ink;
    }
  }
  return ink;
}

std::string TempPathForTesting(const std::string& name) {
  // The process id keeps test processes running side by side apart. Within one process the same
  // name gives the same path again.
  return testing::TempDir() + name + "_" + std::to_string(getpid());
}

std::vector<int> ColumnOrder(CGridListCtrlEx& grid) {
  std::vector<int> order(static_cast<size_t>(grid.GetColumnCount()));
  if (!order.empty()) grid.GetColumnOrderArray(order.data(), static_cast<int>(order.size()));
  return order;
}

std::vector<CString> ColumnTexts(CGridListCtrlEx& grid, int nCol) {
  std::vector<CString> texts;
  for (int nRow = 0; nRow < grid.GetItemCount(); ++nRow) {
    texts.push_back(grid.GetItemText(nRow, nCol));
  }
  return texts;
}

ProfileForTesting::ProfileForTesting(const std::string& name) : file_(TempPathForTesting(name)) {
  // A file left under the same name goes first, so the profile starts empty. The registry file is
  // set before the application object that will use it exists.
  std::remove(file_.c_str());
  win32::SetRegistryFileForTesting(file_);
  app_ = std::make_unique<CWinApp>(u"GridProfileTest");
  app_->SetRegistryKey(u"TorviGridTest");
}

ProfileForTesting::~ProfileForTesting() {
  // The application object goes before the file that holds its profile.
  app_.reset();
  std::remove(file_.c_str());
}

CString ProfileForTesting::Read(const CString& section, const CString& key) {
  // The default text tells a missing key from one stored with an empty value.
  return app_->GetProfileString(section, key, u"<none>");
}

void ProfileForTesting::Write(const CString& section, const CString& key, const CString& value) {
  app_->WriteProfileString(section, key, value);
}

}  // namespace grid_test
