// CGridMode: the mode a pane gives its multipurpose grid to show a container of rows. T is
// the container: a random-access sequence of boost::shared_ptr<Item> (a std::vector or
// std::deque of them, or a pane class that behaves as one); Item is the pane's row class.
// The mode keeps all rows of the last container given, moves the rows that pass every
// column filter to its front, sorts them by up to three sort levels, and hands a copy of
// them to the window, which shows them as an owner-data list.
//
// Set-up: construct with the strategy (CAsynGridMode with a CGridTaskAsynProcessStrategy,
// CSynGridMode with a CGridTaskSynProcessStrategy), give it the cell texts
// (SetGetItemTextFunc) and, to keep the selection across refreshes, a row matcher
// (SetItemMatchFunc); hand it to the grid (SetMode) before the columns are inserted (each
// adds its sorter and filter), then SetData from any thread. A pane may derive its own mode
// and override GetItemText, which filtering and sorting use as well.
//
// Threads: with the asynchronous strategy the data, the filters, the sort levels and the
// visible rows change only on the GRID thread (SetData and RemoveItemIf queue their work
// there, after the grid's tasks queued before); the shown rows and the remembered selection
// only on the UI thread, which swaps in a private copy while the GRID thread waits. The text
// getter is called on both threads, so rows must not change under it. With the synchronous
// strategy everything happens at once on the calling thread.
//
// A column without a filter filters nothing; filter and sorter indexes out of range are
// ignored. The pane deletes the mode after its grid was closed (SafeCloseGridList).
//
// A pane whose rows have a key (SetItemKeyFunc) spares UpdateOrAddItem the look at every
// row, and an update queued behind another of the same mode leaves the hand-over of the
// shown rows to the last one, so that a burst of updates copies the rows to the window once.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_H_
#define TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_H_

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_parent_mode.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/modes/grid_adv_sorter.h"
#include "ui/grid/modes/grid_filter_algorithm.h"
#include "ui/grid/modes/grid_mode_support.h"

template <class T>
class CGridMode : public CGridParentMode {
 public:
  using Container = T;
  using Row = typename T::value_type;
  using Item = typename Row::element_type;
  using Rows = std::vector<Row>;

  // Takes ownership of the strategy.
  explicit CGridMode(CGridTaskProcessStrategy* pStrategy) : CGridParentMode(pStrategy) {
    m_SortTextGetter = [this](const Row& row, int nCol) { return GetItemText(row, nCol); };
    m_FilterAlgorithm.SetTextGetter([this](const Row& row, int nCol) { return GetItemText(row, nCol); });
  }
  // No work of the mode runs once its rows begin to go, whether or not its grid was closed.
  ~CGridMode() override { GetProcessStrategy().Retire(); }

  // --- What the grid asks -------------------------------------------------------------

  int GetItemCount() override { return static_cast<int>(m_ShownRows.size()); }
  void AddSorter(boost::shared_ptr<CGridSorter> sorter) override {
    std::lock_guard<std::mutex> guard(m_SortersLock);
    m_Sorters.push_back(sorter);
  }
  void AddFilter(boost::shared_ptr<CGridFilter> filter) override { m_FilterAlgorithm.AddFilter(filter); }
  int GetSorterCount() override {
    std::lock_guard<std::mutex> guard(m_SortersLock);
    return static_cast<int>(m_Sorters.size());
  }

  // The column's filter, filled from the rows on its first use while there are rows; for a
  // column without one, an empty filter that rejects nothing.
  boost::shared_ptr<CGridFilter> GetFilter(int nCol) override {
    boost::shared_ptr<CGridFilter> filter = m_FilterAlgorithm.GetFilter(nCol);
    if (!filter) return boost::shared_ptr<CGridFilter>(new CGridFilter);
    if (filter->IsEnabled() || !m_pData || m_pData->empty()) return filter;
    if (filter->IsAdvFilter()) {
      if (auto* advanced = dynamic_cast<CGridAdvFilter<Item>*>(filter.get())) {
        advanced->InitFilter(Rows(m_pData->begin(), m_pData->end()));
      }
    } else {
      std::vector<CString> texts;
      GetColumnStringList(nCol, texts);
      filter->SetTypes(texts);
    }
    return filter;
  }

  // Header-filter reset: every filter gets an empty list of chosen values and is switched
  // off, so that it narrows nothing until the user sets it again. The rows are filtered
  // again at the next SetData or refresh.
  void ResetFilters() {
    for (const boost::shared_ptr<CGridFilter>& filter : m_FilterAlgorithm.Filters()) {
      if (!filter) continue;
      filter->SetTypes(std::vector<CString>());
      filter->SetEnabled(false);
    }
  }

  void DoSortColumn(const std::vector<std::pair<int, bool>>& levels) override {
    m_SortLevels = levels;
    SortItems();
    UpdateListItems();
  }

  // Narrows the visible rows by the column's filter; when that hides none, the hidden rows
  // that now pass every filter come back behind them.
  void DoFilterColumn(int nCol) override {
    if (!m_pData) return;
    const auto first = m_pData->begin();
    const auto check = m_FilterAlgorithm.CheckOf(nCol);
    const auto candidate = std::stable_partition(
        first, first + m_nVisible, [this, &check](const Row& row) { return !m_FilterAlgorithm.Rejects(check, row); });
    if (candidate == first + m_nVisible) {
      const auto checks = m_FilterAlgorithm.ActiveChecks();
      const auto widened = std::stable_partition(first + m_nVisible, m_pData->end(), [this, &checks](const Row& row) {
        return m_FilterAlgorithm.PassesAll(checks, row);
      });
      m_nVisible = static_cast<size_t>(widened - first);
    } else {
      m_nVisible = static_cast<size_t>(candidate - first);
    }
    m_bMovedSinceShown = true;
    SortItems();
    UpdateListItems();
  }

  // Forgets the levels; the rows are neither sorted nor shown again.
  void DoClearSorter() override { m_SortLevels.clear(); }

  CString GetCellText(int nRow, int nCol) override {
    if (nRow < 0 || nRow >= GetItemCount()) return CString();
    return GetItemText(m_ShownRows[static_cast<size_t>(nRow)], nCol);
  }

  void OnItemSelectionChanged(std::vector<int> rows) override {
    m_SelectedRows.clear();
    for (int nRow : rows) m_SelectedRows.push_back(GetItemAt(nRow));
  }

  bool IsEnableCustomSelect() const override { return static_cast<bool>(m_RowMatcher); }

  // Every row's text, hidden rows included, in the data's order.
  void GetColumnStringList(int nCol, std::vector<CString>& texts) const override {
    if (!m_pData) return;
    auto* self = const_cast<CGridMode*>(this);
    for (const Row& row : *m_pData) texts.push_back(self->GetItemText(row, nCol));
  }

  // --- What the pane calls ------------------------------------------------------------

  // Removes the first row the predicate matches and shows the rest, unfiltered and
  // unsorted again; where the strategy runs the mode's work, after the work queued before.
  virtual void RemoveItemIf(boost::function<bool(Row)> predicate) {
    GetProcessStrategy().fireUpdateValueIf([this, predicate] { RemoveFirstMatch(predicate); });
  }
  // Every row that `same` matches with `item` is given to `update` (row, item); when none
  // matches and `add` accepts the item, the item is appended. Then the rows are filtered,
  // sorted and shown again. Where the strategy runs the mode's work, after the work queued
  // before; an empty `add` adds nothing.
  void UpdateOrAddItem(Row item, boost::function<bool(Row, Row)> same, boost::function<int(Row, Row)> update,
                       boost::function<bool(Row)> add) {
    ++m_nQueuedUpdates;
    GetProcessStrategy().fireUpdateValueIf([this, item, same, update, add] {
      // The last of the updates queued shows the rows, for them all.
      const bool last = --m_nQueuedUpdates == 0;
      OnUpdateOrAdd(item, same, update, add, last);
    });
  }
  // As UpdateOrAddItem, but every row that `same` matches with `item` is replaced by the
  // item itself, so that a row once shown is never changed under a reader: the caller hands
  // a changed copy, not the row.
  void ReplaceOrAddItem(Row item, boost::function<bool(Row, Row)> same, boost::function<bool(Row)> add) {
    ++m_nQueuedUpdates;
    GetProcessStrategy().fireUpdateValueIf([this, item, same, add] {
      const bool last = --m_nQueuedUpdates == 0;
      if (item && same && !ReplaceMatches(item, same)) ApplyUpdateOrAdd(item, same, {}, add);
      if (last) HandOverOwed();
    });
  }
  // Removes every row the predicate accepts, then filters, sorts and shows the rest. Where
  // the strategy runs the mode's work.
  void RemoveItemsIf(boost::function<bool(Row)> predicate) {
    GetProcessStrategy().fireUpdateValueIf([this, predicate] { RemoveAllMatches(predicate); });
  }
  // The pane's text of the cell, or an empty text without a getter.
  virtual CString GetItemText(Row row, int nCol) { return m_TextGetter ? m_TextGetter(row, nCol) : CString(); }
  // After RemoveItemIf or RemoveItemsIf removed rows, where the strategy runs the mode's
  // work; RowCount already counts the rows left.
  virtual void OnItemRemoved() {}

  // A complete new container; applied where the strategy runs the mode's work.
  void SetData(boost::shared_ptr<T> data) {
    GetProcessStrategy().fireGridDataChang([this, data] { OnDataChanged(data); });
  }
  // Appends the rows to the container, or makes them the container when there is none; their
  // texts join the column filters' values, then the rows are filtered, sorted and shown
  // again, once for them all. Where the strategy runs the mode's work.
  void AppendItems(boost::shared_ptr<T> rows) {
    GetProcessStrategy().fireGridRowAdd([this, rows] { OnItemsAppended(rows); });
  }
  // The container's last row is new: its texts join the column filters' values, then the
  // rows are filtered, sorted and shown again. Where the strategy runs the mode's work.
  void AddLastItem() {
    GetProcessStrategy().fireGridRowAdd([this] { OnLastItemAdded(); });
  }
  // As AddLastItem, for a container that still begins with the rows last shown, in their
  // places, with any rows appended after them (the caller removed and moved none since) and
  // texts changed anywhere: a synchronous mode without a filter in use or a sort level shows
  // the appended rows without comparing every shown row again, which a big list would pay
  // for each row it gains or changes.
  void ShowAppendedRows() {
    GetProcessStrategy().fireGridRowAdd([this] { OnRowsAppended(); });
  }
  // Erases the row at `position` of the container (nothing for a position outside it), then
  // filters, sorts and shows the rest. Where the strategy runs the mode's work.
  void RemoveItem(int position) {
    GetProcessStrategy().fireUpdateValueIf([this, position] { OnItemErased(position); });
  }
  // The first row of the container that `match` holds for is handed to `update`; when that
  // answers true, the rows are filtered, sorted and shown again. No match changes nothing.
  // Where the strategy runs the mode's work.
  void UpdateItem(boost::function<bool(Row)> match, boost::function<bool(Row)> update) {
    GetProcessStrategy().fireUpdateValueIf([this, match, update] { OnUpdateItem(match, update); });
  }
  // As UpdateItem when a row matches; otherwise `row` joins the container (an empty one made
  // when there is none) when `insertIf` is empty or answers true, and is shown in its
  // filtered and sorted place.
  void InsertOrUpdateItem(Row row, boost::function<bool(Row)> match, boost::function<bool(Row)> insertIf,
                          boost::function<bool(Row)> update) {
    GetProcessStrategy().fireUpdateValueIf(
        [this, row, match, insertIf, update] { OnInsertOrUpdateItem(row, match, insertIf, update); });
  }
  // The shown row, or an empty pointer. UI thread.
  Row GetItemAt(int nRow) const {
    if (nRow < 0 || nRow >= static_cast<int>(m_ShownRows.size())) return Row();
    return m_ShownRows[static_cast<size_t>(nRow)];
  }
  void SetGetItemTextFunc(boost::function<CString(Row, int)> getter) { m_TextGetter = getter; }
  // Whether a remembered row and a shown one are the same row.
  void SetItemMatchFunc(boost::function<bool(Row, Row)> matcher) { m_RowMatcher = matcher; }
  // A row's key: UpdateOrAddItem then asks its `same` only of the rows whose key is the
  // item's, so `same` must match no row of another key, and a row's key must not change
  // while the container holds it. Set before the first SetData.
  void SetItemKeyFunc(boost::function<CString(Row)> key) {
    m_KeyGetter = key;
    m_bKeyIndexValid = false;
  }

 protected:
  // The rows of the container, hidden ones included; where the strategy runs the mode's work.
  size_t RowCount() const { return m_pData ? m_pData->size() : 0; }

  void OnDataChanged(boost::shared_ptr<T> data) {
    if (!data) return;
    if (data != m_pData) m_pData = data;
    m_bKeyIndexValid = false;
    m_nVisible = m_pData->size();
    LearnRows(m_pData->begin(), m_pData->end());
    FilterItems();
    SortItems();
    UpdateListItems();
  }

  void OnItemsAppended(const boost::shared_ptr<T>& rows) {
    if (!rows) return;
    if (!m_pData) {
      OnDataChanged(rows);
      return;
    }
    if (rows->empty()) return;
    const std::ptrdiff_t before = static_cast<std::ptrdiff_t>(m_pData->size());
    m_pData->insert(m_pData->end(), rows->begin(), rows->end());
    m_bKeyIndexValid = false;
    LearnRows(m_pData->begin() + before, m_pData->end());
    FilterItems();
    SortItems();
    UpdateListItems();
  }

  void OnLastItemAdded() {
    if (!m_pData || m_pData->empty()) return;
    m_bKeyIndexValid = false;
    LearnRows(m_pData->end() - 1, m_pData->end());
    FilterItems();
    SortItems();
    UpdateListItems();
  }

  void OnRowsAppended() {
    if (!m_pData || m_pData->empty()) return;
    m_bKeyIndexValid = false;
    const bool synchronous = dynamic_cast<const CGridTaskSynProcessStrategy*>(&GetProcessStrategy()) != nullptr;
    if (!synchronous || m_bMovedSinceShown || !m_SortLevels.empty() || !m_FilterAlgorithm.ActiveChecks().empty() ||
        m_ShownRows.size() > m_pData->size()) {
      OnLastItemAdded();
      return;
    }
    LearnRows(m_pData->end() - 1, m_pData->end());
    m_nVisible = m_pData->size();
    m_ShownRows.insert(m_ShownRows.end(), m_pData->begin() + static_cast<std::ptrdiff_t>(m_ShownRows.size()),
                       m_pData->end());
    GetProcessStrategy().fireGridUIDataChange([this] { OnShownRowsChanged(); });
  }

  // Whether a row matched.
  bool OnUpdateItem(const boost::function<bool(Row)>& match, const boost::function<bool(Row)>& update) {
    if (!m_pData || !match) return false;
    const auto found = std::find_if(m_pData->begin(), m_pData->end(), [&match](const Row& row) { return match(row); });
    if (found == m_pData->end()) return false;
    if (update && update(*found)) {
      LearnRows(found, found + 1);
      FilterItems();
      SortItems();
      UpdateListItems();
    }
    return true;
  }

  void OnInsertOrUpdateItem(const Row& row, const boost::function<bool(Row)>& match,
                            const boost::function<bool(Row)>& insertIf, const boost::function<bool(Row)>& update) {
    if (OnUpdateItem(match, update) || !row) return;
    if (insertIf && !insertIf(row)) return;
    if (!m_pData) m_pData = boost::make_shared<T>();
    m_pData->push_back(row);
    OnLastItemAdded();
  }

  void OnItemErased(int position) {
    if (!m_pData || position < 0 || static_cast<size_t>(position) >= m_pData->size()) return;
    m_pData->erase(m_pData->begin() + position);
    m_bKeyIndexValid = false;
    FilterItems();
    SortItems();
    UpdateListItems();
  }

  // Passing rows first, in their order; the rest after them.
  void FilterItems() {
    if (!m_pData) return;
    const auto checks = m_FilterAlgorithm.ActiveChecks();
    if (checks.empty()) {
      m_nVisible = m_pData->size();
      return;
    }
    const auto end = std::stable_partition(m_pData->begin(), m_pData->end(), [this, &checks](const Row& row) {
      return m_FilterAlgorithm.PassesAll(checks, row);
    });
    m_nVisible = static_cast<size_t>(end - m_pData->begin());
    m_bMovedSinceShown = true;
  }

  // Sorts the visible rows by the levels, the last level first and each later pass stable,
  // so the first level decides and the others break its ties.
  void SortItems() {
    if (!m_pData) return;
    bool first = true;
    for (auto level = m_SortLevels.rbegin(); level != m_SortLevels.rend(); ++level) {
      if (level->first < 0 || level->first >= GetSorterCount()) continue;
      SortVisibleBy(level->first, level->second, first);
      first = false;
      m_bMovedSinceShown = true;
    }
  }

  void UpdateListItems() {
    m_eOwed = kOweNothing;
    m_AppendedRows.clear();
    // Run at once, the hand-over reads the data itself; a row shown before in the same
    // place is kept, so that a big list that gained one row costs no copy of its rows.
    if (dynamic_cast<const CGridTaskSynProcessStrategy*>(&GetProcessStrategy()) != nullptr) {
      GetProcessStrategy().fireGridUIDataChange([this] { OnUIDataChangedInPlace(); });
      return;
    }
    // The copy travels behind a pointer: the call is handed on by value on its way to the
    // UI thread, and each of those copies would copy every row pointer again.
    auto rows = boost::make_shared<Rows>();
    if (m_pData) rows->assign(m_pData->begin(), m_pData->begin() + m_nVisible);
    GetProcessStrategy().fireGridUIDataChange([this, rows] { OnUIDataChanged(*rows); });
  }

  // Takes the rows, leaving the ones shown before in their place.
  void OnUIDataChanged(Rows& rows) {
    m_bMovedSinceShown = false;
    m_ShownRows.swap(rows);
    OnShownRowsChanged();
  }

  void OnUIDataChangedInPlace() {
    m_bMovedSinceShown = false;
    const size_t count = m_pData ? m_nVisible : 0;
    if (m_ShownRows.size() > count) m_ShownRows.resize(count);
    m_ShownRows.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const Row& row = (*m_pData)[i];
      if (i == m_ShownRows.size()) {
        m_ShownRows.push_back(row);
      } else if (m_ShownRows[i] != row) {
        m_ShownRows[i] = row;
      }
    }
    OnShownRowsChanged();
  }

  void OnShownRowsChanged() {
    CMultipurposeGridListCtrl* grid = GetGridPtr();
    grid_modes::ShowRowCount(grid, static_cast<int>(m_ShownRows.size()));
    if (!m_ShownRows.empty() && m_RowMatcher) grid_modes::SelectRows(grid, KeptSelection());
    grid_modes::DelayUpdate(grid);
  }

 private:
  // The filters in use learn the values of the rows from `first` to `last`.
  template <class Iterator>
  void LearnRows(Iterator first, Iterator last) {
    const auto filters = m_FilterAlgorithm.Filters();
    for (int nCol = 0; nCol < static_cast<int>(filters.size()); ++nCol) {
      CGridFilter* filter = filters[static_cast<size_t>(nCol)].get();
      if (filter == nullptr || !filter->IsEnabled()) continue;
      auto* advanced = filter->IsAdvFilter() ? dynamic_cast<CGridAdvFilter<Item>*>(filter) : nullptr;
      for (auto it = first; it != last; ++it) {
        const Row& row = *it;
        if (advanced != nullptr) {
          advanced->UpdateRange(row);
        } else if (!filter->IsAdvFilter()) {
          filter->AddType(GetItemText(row, nCol));
        }
      }
    }
  }

  void SortVisibleBy(int nCol, bool ascending, bool unstable) {
    const auto begin = m_pData->begin();
    const auto end = begin + m_nVisible;
    boost::shared_ptr<CGridSorter> kept;
    {
      std::lock_guard<std::mutex> guard(m_SortersLock);
      if (nCol >= 0 && static_cast<size_t>(nCol) < m_Sorters.size()) kept = m_Sorters[static_cast<size_t>(nCol)];
    }
    const CGridSorter* sorter = kept.get();
    if (sorter == nullptr) return;
    if (sorter->IsAdvSorter()) {
      const auto* advanced = dynamic_cast<const CGridAdvSorter<Item>*>(sorter);
      if (advanced == nullptr) return;
      const auto less = [advanced, ascending](const Row& a, const Row& b) {
        return ascending ? advanced->CompareItem(a, b) : advanced->CompareItem(b, a);
      };
      unstable ? std::sort(begin, end, less) : std::stable_sort(begin, end, less);
      return;
    }
    // Each row's text is read once per pass, not once per comparison (and a keyed sorter's
    // key made once from it), and the pass orders the rows' places, so that the sort moves
    // small numbers instead of texts and rows.
    std::vector<uint32_t> order(m_nVisible);
    std::iota(order.begin(), order.end(), 0u);
    if (sorter->HasSortKey()) {
      std::vector<CGridSortKey> keys;
      keys.reserve(m_nVisible);
      for (auto row = begin; row != end; ++row) keys.push_back(sorter->SortKey(m_SortTextGetter(*row, nCol)));
      const auto less = [ascending, &keys](uint32_t a, uint32_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
      };
      unstable ? std::sort(order.begin(), order.end(), less) : std::stable_sort(order.begin(), order.end(), less);
    } else {
      std::vector<CString> texts;
      texts.reserve(m_nVisible);
      for (auto row = begin; row != end; ++row) texts.push_back(m_SortTextGetter(*row, nCol));
      const auto less = [sorter, ascending, &texts](uint32_t a, uint32_t b) {
        return ascending ? sorter->Compare(texts[a], texts[b]) : sorter->Compare(texts[b], texts[a]);
      };
      unstable ? std::sort(order.begin(), order.end(), less) : std::stable_sort(order.begin(), order.end(), less);
    }
    Rows sorted;
    sorted.reserve(m_nVisible);
    for (uint32_t place : order) sorted.push_back(std::move(begin[place]));
    std::move(sorted.begin(), sorted.end(), begin);
  }

  void RemoveFirstMatch(const boost::function<bool(Row)>& predicate) {
    if (!m_pData || m_pData->empty() || !predicate) return;
    const auto found =
        std::find_if(m_pData->begin(), m_pData->end(), [&predicate](const Row& row) { return predicate(row); });
    if (found == m_pData->end()) return;
    const size_t index = static_cast<size_t>(found - m_pData->begin());
    m_pData->erase(found);
    m_bKeyIndexValid = false;
    OnItemRemoved();
    if (index < m_nVisible) --m_nVisible;
    UpdateListItems();
  }

  void OnUpdateOrAdd(const Row& item, const boost::function<bool(Row, Row)>& same,
                     const boost::function<int(Row, Row)>& update, const boost::function<bool(Row)>& add, bool show) {
    if (item && same) ApplyUpdateOrAdd(item, same, update, add);
    if (show) HandOverOwed();
  }

  void ApplyUpdateOrAdd(const Row& item, const boost::function<bool(Row, Row)>& same,
                        const boost::function<int(Row, Row)>& update, const boost::function<bool(Row)>& add) {
    bool found = false;
    const auto visit = [&](const Row& row) {
      if (!same(row, item)) return;
      found = true;
      if (update) update(row, item);
    };
    if (m_KeyGetter) {
      if (!m_bKeyIndexValid) IndexKeys();
      const auto [first, last] = m_KeyIndex.equal_range(m_KeyGetter(item));
      for (auto it = first; it != last; ++it) visit(it->second);
    } else if (m_pData) {
      for (const Row& row : *m_pData) visit(row);
    }
    if (!found && (!add || !add(item))) return;
    // Without a filter in use or a sort level, and with every row visible, no row moves: the
    // window's rows stay as they are, and gain the added row at their end.
    const bool in_place = m_SortLevels.empty() && m_FilterAlgorithm.ActiveChecks().empty() &&
                          m_nVisible == (m_pData ? m_pData->size() : 0);
    if (!found) {
      if (!m_pData) m_pData = boost::make_shared<T>();
      m_pData->push_back(item);
      if (m_KeyGetter && m_bKeyIndexValid) m_KeyIndex.emplace(m_KeyGetter(item), item);
      LearnRows(m_pData->end() - 1, m_pData->end());
    }
    if (!in_place || m_eOwed == kOweAllRows) {
      FilterItems();
      SortItems();
      m_eOwed = kOweAllRows;
      return;
    }
    if (!found) {
      m_nVisible = m_pData->size();
      m_AppendedRows.push_back(item);
      m_eOwed = kOweAppendedRows;
    } else if (m_eOwed == kOweNothing) {
      m_eOwed = kOweRedraw;
    }
  }

  // Puts `item` in the place of every row `same` matches; whether one did. The window's
  // rows still hold the old ones, so the whole list is owed to it.
  bool ReplaceMatches(const Row& item, const boost::function<bool(Row, Row)>& same) {
    if (!m_pData) return false;
    bool found = false;
    if (m_KeyGetter) {
      if (!m_bKeyIndexValid) IndexKeys();
      const auto [first, last] = m_KeyIndex.equal_range(m_KeyGetter(item));
      for (auto it = first; it != last; ++it) {
        if (!same(it->second, item)) continue;
        const Row old = it->second;
        std::replace(m_pData->begin(), m_pData->end(), old, item);
        it->second = item;
        found = true;
      }
    } else {
      for (Row& row : *m_pData) {
        if (!same(row, item)) continue;
        row = item;
        found = true;
      }
    }
    if (!found) return false;
    FilterItems();
    SortItems();
    m_eOwed = kOweAllRows;
    return true;
  }

  // Gives the window what the updates since the last hand-over changed.
  void HandOverOwed() {
    switch (m_eOwed) {
      case kOweNothing:
        return;
      case kOweRedraw:
        m_eOwed = kOweNothing;
        GetProcessStrategy().fireGridUIDataChange([this] { OnShownRowsChanged(); });
        return;
      case kOweAppendedRows: {
        m_eOwed = kOweNothing;
        auto rows = boost::make_shared<Rows>();
        rows->swap(m_AppendedRows);
        GetProcessStrategy().fireGridUIDataChange([this, rows] {
          m_ShownRows.insert(m_ShownRows.end(), rows->begin(), rows->end());
          OnShownRowsChanged();
        });
        return;
      }
      case kOweAllRows:
        UpdateListItems();
        return;
    }
  }

  void IndexKeys() {
    m_KeyIndex.clear();
    if (m_pData) {
      for (const Row& row : *m_pData) m_KeyIndex.emplace(m_KeyGetter(row), row);
    }
    m_bKeyIndexValid = true;
  }

  void RemoveAllMatches(const boost::function<bool(Row)>& predicate) {
    if (!m_pData || m_pData->empty() || !predicate) return;
    const size_t before = m_pData->size();
    m_pData->erase(
        std::remove_if(m_pData->begin(), m_pData->end(), [&predicate](const Row& row) { return predicate(row); }),
        m_pData->end());
    if (m_pData->size() == before) return;
    m_bKeyIndexValid = false;
    OnItemRemoved();
    FilterItems();
    SortItems();
    UpdateListItems();
  }

  // The shown indexes of the remembered rows that are still shown; the others are forgotten.
  std::vector<int> KeptSelection() {
    std::vector<int> indexes;
    for (auto kept = m_SelectedRows.begin(); kept != m_SelectedRows.end();) {
      const auto shown = std::find_if(m_ShownRows.begin(), m_ShownRows.end(),
                                      [this, &kept](const Row& row) { return m_RowMatcher(*kept, row); });
      if (shown == m_ShownRows.end()) {
        kept = m_SelectedRows.erase(kept);
        continue;
      }
      indexes.push_back(static_cast<int>(shown - m_ShownRows.begin()));
      ++kept;
    }
    return indexes;
  }

  Rows m_ShownRows;
  // Grown on the UI thread as columns come, read by the GRID thread's sorts.
  mutable std::mutex m_SortersLock;
  std::vector<boost::shared_ptr<CGridSorter>> m_Sorters;
  std::vector<std::pair<int, bool>> m_SortLevels;
  boost::function<CString(Row, int)> m_SortTextGetter;
  CGridFilterAlgorithm<T> m_FilterAlgorithm;
  Rows m_SelectedRows;
  boost::function<bool(Row, Row)> m_RowMatcher;
  boost::shared_ptr<T> m_pData;
  // The rows from the start of the data up to this count pass every filter, in display order.
  size_t m_nVisible = 0;
  // The mode moved rows of the container (filtered or sorted them) after it last showed them.
  bool m_bMovedSinceShown = false;
  boost::function<CString(Row, int)> m_TextGetter;
  // The rows by their key, while m_bKeyIndexValid; rebuilt on the first update after the
  // container changed otherwise.
  boost::function<CString(Row)> m_KeyGetter;
  std::unordered_multimap<CString, Row> m_KeyIndex;
  bool m_bKeyIndexValid = false;
  // UpdateOrAddItem calls whose work has not run yet.
  std::atomic<int> m_nQueuedUpdates{0};
  // What the updates whose hand-over was left to a later one changed: nothing, the texts
  // of shown rows, those and rows appended (m_AppendedRows), or the rows' order.
  enum Owed { kOweNothing, kOweRedraw, kOweAppendedRows, kOweAllRows };
  Owed m_eOwed = kOweNothing;
  Rows m_AppendedRows;
};

// The mode as the asynchronous strategy uses it: the data, filters and sorting on the GRID
// thread, the window on the UI thread.
template <class T>
class CAsynGridMode : public CGridMode<T> {
 public:
  explicit CAsynGridMode(CGridTaskProcessStrategy* pStrategy) : CGridMode<T>(pStrategy) {}

 private:
  // Kept for derived modes; read by nothing here.
  boost::shared_ptr<void> m_pReserved;
};

// The mode as the synchronous strategy uses it: everything at once on the calling thread,
// so the owner may also re-apply the filters, the sort levels and the hand-over to the
// window itself, one step at a time.
template <class T>
class CSynGridMode : public CGridMode<T> {
 public:
  explicit CSynGridMode(CGridTaskProcessStrategy* pStrategy) : CGridMode<T>(pStrategy) {}

  using CGridMode<T>::FilterItems;
  using CGridMode<T>::SortItems;
  using CGridMode<T>::UpdateListItems;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MODES_GRID_MODE_H_
