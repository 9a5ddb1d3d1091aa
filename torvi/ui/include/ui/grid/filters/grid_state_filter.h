// The state filter family: a type filter column whose values are not cell texts but a state
// that each row object carries (an order's state, a side), templates over the pane's row
// class Item and the state's enumeration Enum. The popup is the type filter's; it lists the
// texts of the states met in the column (the text getter, asked anew on the UI thread at
// each opening, so texts follow the language), and unchecked states hide their rows. The
// column sorts by the numeric state values.
//
//   CGridHeaderCtrlTraitStateFilter<Item, Enum>  the header trait (owns its task creator)
//   CGridStateFilter<Item, Enum>                 the filter: its states in the order they
//                                                were first met, each checked or not; only
//                                                ever appended to, so indexes stay valid
//   CGridStateSorter<Item, Enum>                 orders rows by their state value
//   CStateFilterTaskCreator<Item, Enum>          the tasks behind the popup:
//     CGridListStateFilerGetStateListTask, CGridListStateFilerStateChangedTask,
//     CGridListStateFilerStateChangedAllTask
//
// The filter's list is read and changed only where the grid's mode works (the GRID thread
// with the asynchronous strategy); the state getter runs there, the text getter only on the
// UI thread while the GRID thread waits.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_STATE_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_STATE_FILTER_H_

#include <algorithm>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/filters/grid_adv_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/modes/grid_adv_sorter.h"
#include "ui/grid/modes/grid_mode_support.h"
#include "ui/grid/tasks/grid_list_parent_task.h"
#include "ui/widget_module.h"

template <class Item, class Enum>
class CGridStateFilter : public CGridAdvFilter<Item> {
 public:
  using StateGetter = boost::function<Enum(boost::shared_ptr<Item>)>;
  using TextGetter = boost::function<CString(boost::shared_ptr<Item>)>;
  // Each state's text getter, bound to the first row met with the state, and its check.
  using StateList = std::vector<std::pair<boost::function<CString()>, int>>;
  using typename CGridAdvFilter<Item>::Rows;

  CGridStateFilter(StateGetter state, TextGetter text) : m_State(state), m_Text(text) {}

  bool IsFiltered() override {
    return this->m_bEnabled && !m_Entries.empty() &&
           std::any_of(m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return entry.checked == 0; });
  }
  BOOL Filter(const CString& /*cellText*/) override { return FALSE; }
  void SetTypes(const std::vector<CString>& /*types*/) override {}
  void AddType(const CString& /*type*/) override {}
  bool IsAdvFilter() override { return true; }

  void InitFilter(const Rows& rows) override {
    m_Entries.clear();
    for (const auto& row : rows) AppendIfNew(row);
    this->m_bEnabled = true;
  }
  // A state met for the first time enters checked, so its rows show.
  void UpdateRange(boost::shared_ptr<Item> row) override {
    if (this->m_bEnabled && !m_Entries.empty()) AppendIfNew(row);
  }
  BOOL FilterItem(boost::shared_ptr<Item> row) override {
    if (!IsFiltered()) return FALSE;
    const Entry* entry = EntryOf(m_State(row));
    return entry != nullptr && entry->checked == 0 ? TRUE : FALSE;
  }

  void GetStateList(StateList& states) const {
    for (const Entry& entry : m_Entries) states.emplace_back(entry.text, entry.checked);
  }
  // Throws std::out_of_range for an index outside the list.
  void SetCheck(int nIndex, int nCheck) { m_Entries.at(static_cast<size_t>(nIndex)).checked = nCheck; }
  void SetAllCheck(int nCheck) {
    for (Entry& entry : m_Entries) entry.checked = nCheck;
  }

 private:
  struct Entry {
    Enum state;
    int checked;
    boost::function<CString()> text;
  };

  const Entry* EntryOf(Enum state) const {
    for (const Entry& entry : m_Entries) {
      if (entry.state == state) return &entry;
    }
    return nullptr;
  }
  void AppendIfNew(const boost::shared_ptr<Item>& row) {
    const Enum state = m_State(row);
    if (EntryOf(state) != nullptr) return;
    const TextGetter text = m_Text;
    m_Entries.push_back({state, 1, [text, row] { return text ? text(row) : CString(); }});
  }

  std::vector<Entry> m_Entries;
  StateGetter m_State;
  TextGetter m_Text;
};

template <class Item, class Enum>
class CGridStateSorter : public CGridAdvSorter<Item> {
 public:
  using StateGetter = boost::function<Enum(boost::shared_ptr<Item>)>;

  explicit CGridStateSorter(StateGetter state) : m_State(state) {}

  bool CompareItem(boost::shared_ptr<Item> left, boost::shared_ptr<Item> right) const override {
    return static_cast<int>(m_State(left)) < static_cast<int>(m_State(right));
  }

 private:
  StateGetter m_State;
};

// The column's state filter, or null when the column has another kind of filter.
template <class Item, class Enum>
CGridStateFilter<Item, Enum>* StateFilterOf(const boost::shared_ptr<CGridFilter>& filter) {
  return dynamic_cast<CGridStateFilter<Item, Enum>*>(filter.get());
}

template <class Item, class Enum>
class CGridListStateFilerGetStateListTask : public CAsynGridColumnParentTask {
 public:
  using Callback = boost::function<void(GridTypeList)>;
  using StateList = typename CGridStateFilter<Item, Enum>::StateList;

  void SetCallback(Callback callback) { m_Callback = callback; }
  void Run() override {
    if (!m_Callback) return;
    boost::shared_ptr<CGridFilter> filter = grid_modes::FilterOf(m_pGrid, m_nCol);
    CGridStateFilter<Item, Enum>* states = StateFilterOf<Item, Enum>(filter);
    if (states == nullptr) return;
    StateList list;
    states->GetStateList(list);
    WidgetModule::SendFuncToMainThread([this, list] { DeliverStateList(list); });
  }
  // The texts are asked here, on the UI thread.
  virtual void DeliverStateList(StateList states) {
    GridTypeList list;
    for (const auto& [text, checked] : states) list.emplace_back(text(), checked);
    m_Callback(list);
  }

 private:
  Callback m_Callback;
};

template <class Item, class Enum>
class CGridListStateFilerStateChangedTask : public CAsynGridColumnParentTask {
 public:
  void SetStateIndex(int nIndex) { m_nIndex = nIndex; }
  void SetCheck(int nCheck) { m_nCheck = nCheck; }
  void Run() override {
    boost::shared_ptr<CGridFilter> filter = grid_modes::FilterOf(m_pGrid, m_nCol);
    CGridStateFilter<Item, Enum>* states = StateFilterOf<Item, Enum>(filter);
    if (states == nullptr) return;
    states->SetCheck(m_nIndex, m_nCheck);
    grid_modes::RefilterColumn(m_pGrid, m_nCol);
  }

 private:
  int m_nIndex = -1;
  int m_nCheck = 1;
};

template <class Item, class Enum>
class CGridListStateFilerStateChangedAllTask : public CAsynGridColumnParentTask {
 public:
  void SetCheck(int nCheck) { m_nCheck = nCheck; }
  void Run() override {
    boost::shared_ptr<CGridFilter> filter = grid_modes::FilterOf(m_pGrid, m_nCol);
    CGridStateFilter<Item, Enum>* states = StateFilterOf<Item, Enum>(filter);
    if (states == nullptr) return;
    states->SetAllCheck(m_nCheck);
    grid_modes::RefilterColumn(m_pGrid, m_nCol);
  }

 private:
  int m_nCheck = 1;
};

template <class Item, class Enum>
class CStateFilterTaskCreator : public CTypeFilterTaskCreatorInterface {
 public:
  void CreateGetTypeListTask(CMultipurposeGridListCtrl* grid, int nCol,
                             boost::function<void(GridTypeList)> onList) override {
    auto task = MakeTask<CGridListStateFilerGetStateListTask<Item, Enum>>(grid, nCol);
    task->SetCallback(onList);
    grid_modes::ProcessTask(grid, task);
  }
  void CreateTypeChangeTask(CMultipurposeGridListCtrl* grid, int nCol, int nIndex, int nCheck) override {
    auto task = MakeTask<CGridListStateFilerStateChangedTask<Item, Enum>>(grid, nCol);
    task->SetStateIndex(nIndex);
    task->SetCheck(nCheck);
    grid_modes::ProcessTask(grid, task);
  }
  void CreateTypeChangeAllTask(CMultipurposeGridListCtrl* grid, int nCol, int nCheck) override {
    auto task = MakeTask<CGridListStateFilerStateChangedAllTask<Item, Enum>>(grid, nCol);
    task->SetCheck(nCheck);
    grid_modes::ProcessTask(grid, task);
  }

 private:
  template <class Task>
  static boost::shared_ptr<Task> MakeTask(CMultipurposeGridListCtrl* grid, int nCol) {
    auto task = boost::make_shared<Task>();
    task->SetGridPtr(grid);
    task->SetGridColumn(nCol);
    return task;
  }
};

template <class Item, class Enum>
class CGridHeaderCtrlTraitStateFilter : public CGridHeaderCtrlTraitTypeFilter {
 public:
  using StateGetter = boost::function<Enum(boost::shared_ptr<Item>)>;
  using TextGetter = boost::function<CString(boost::shared_ptr<Item>)>;

  CGridHeaderCtrlTraitStateFilter(StateGetter state, TextGetter text)
      : CGridHeaderCtrlTraitTypeFilter(new CStateFilterTaskCreator<Item, Enum>), m_State(state), m_Text(text) {}
  ~CGridHeaderCtrlTraitStateFilter() override = default;

  static CGridHeaderCtrlTraitStateFilter* CreateInstance(StateGetter state, TextGetter text) {
    return new CGridHeaderCtrlTraitStateFilter(state, text);
  }

  boost::shared_ptr<CGridSorter> CreateSorter() const override {
    return boost::make_shared<CGridStateSorter<Item, Enum>>(m_State);
  }
  boost::shared_ptr<CGridFilter> CreateFilter() const override {
    return boost::make_shared<CGridStateFilter<Item, Enum>>(m_State, m_Text);
  }

 private:
  StateGetter m_State;
  TextGetter m_Text;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_STATE_FILTER_H_
