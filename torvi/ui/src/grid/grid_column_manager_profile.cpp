/*
 * Saves and restores a grid's column layout, meaning which columns show, in what order and how
 * wide, in named profiles. Resizing, picking columns and losing focus save the live layout; column
 * setup, a profile switch and a reset load one. Both directions share the applying flag, which
 * blocks saves while a load is changing the grid. The first load also records the grid as built,
 * to serve as the default layout.
 */
#include "ui/grid/grid_column_manager_profile.h"

#include "base/logging.h"
#include "config_store/config_data.h"
#include "module/widget_module_handle.h"
#include "ui/grid/config/grid_column_config_win_app.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/resource_ids.h"

namespace {

CString IndexedKey(LPCWSTR format, int index) {
  CString key;
  key.Format(format, index);
  return key;
}

}  // namespace

CGridColumnManagerProfile::CGridColumnManagerProfile(const CString& viewName)
    : m_pColumnConfig(new CGridColumnConfigWinApp(viewName)) {}

// The manager takes over pConfig and holds it for its own lifetime.
CGridColumnManagerProfile::CGridColumnManagerProfile(CGridColumnConfigProfiles* pConfig) : m_pColumnConfig(pConfig) {}

CGridColumnManagerProfile::~CGridColumnManagerProfile() = default;

BOOL CGridColumnManagerProfile::HasColumnsDefault(CGridListCtrlEx& /*owner*/, CString& title) {
  title = widget_module::LoadWidgetString(widget_ids::kResetColumnsText);
  return m_pColumnConfig->HasDefaultConfig() ? TRUE : FALSE;
}

void CGridColumnManagerProfile::ResetColumnsDefault(CGridListCtrlEx& owner) {
  m_pColumnConfig->ResetConfigDefault();
  LoadConfiguration(owner, *m_pColumnConfig);
}

CString CGridColumnManagerProfile::HasColumnProfiles(CGridListCtrlEx& /*owner*/, CStringArray& profiles,
                                                     CString& title) {
  title = widget_module::LoadWidgetString(widget_ids::kColumnProfilesText);
  m_pColumnConfig->GetProfiles(profiles);
  return m_pColumnConfig->GetActiveProfile();
}

void CGridColumnManagerProfile::SwichColumnProfile(CGridListCtrlEx& owner, const CString& profile) {
  // The live layout must be saved before the switch, while the old profile is still active;
  // afterwards it would be written into the new one.
  SaveConfiguration(owner, *m_pColumnConfig);
  m_pColumnConfig->SetActiveProfile(profile);
  LoadConfiguration(owner, *m_pColumnConfig);
}

void CGridColumnManagerProfile::OnColumnSetup(CGridListCtrlEx& owner) { LoadConfiguration(owner, *m_pColumnConfig); }

void CGridColumnManagerProfile::OnOwnerKillFocus(CGridListCtrlEx& owner) { SaveConfiguration(owner, *m_pColumnConfig); }

void CGridColumnManagerProfile::OnColumnResize(CGridListCtrlEx& owner) { SaveConfiguration(owner, *m_pColumnConfig); }

void CGridColumnManagerProfile::OnColumnPick(CGridListCtrlEx& owner) { SaveConfiguration(owner, *m_pColumnConfig); }

void CGridColumnManagerProfile::AddColumnProfile(const CString& profile) { m_pColumnConfig->AddProfile(profile); }

void CGridColumnManagerProfile::DeleteColumnProfile(const CString& profile) { m_pColumnConfig->DeleteProfile(profile); }

void CGridColumnManagerProfile::SaveColumnConfiguration(int nConfigCol, int nOwnerCol, CGridListCtrlEx& owner,
                                                        CGridColumnConfig& config) {
  // The key uses the position among the stored visible columns, not the grid's column index, so it
  // pairs with ColumnData of the same number.
  config.SetIntSetting(IndexedKey(u"ColumnWidth_%d", nConfigCol), owner.GetColumnWidth(nOwnerCol));
}

void CGridColumnManagerProfile::LoadColumnConfiguration(int nConfigCol, int nOwnerCol, CGridListCtrlEx& owner,
                                                        CGridColumnConfig& config) {
  if (!owner.IsColumnResizable(nOwnerCol)) return;
  const int width = config.GetIntSetting(IndexedKey(u"ColumnWidth_%d", nConfigCol), 0);
  if (width < 0) return;
  // Column 0 keeps its width, and so does the whole grid when columns are set to fit
  // automatically.
  if (nOwnerCol > 0 && nOwnerCol < owner.GetColumnTraitSize() && !CConfigData::GetInstance()->IsFitCol()) {
    owner.SetColumnWidth(nOwnerCol, width);
  }
}

// Fills order from its right end and returns the first slot used. With four columns whose data
// equal their indexes, and stored data 2 then 0, column 0 goes to slot 3 and column 2 to slot 2,
// so 2 is returned. The caller puts the hidden columns 3 and 1 into slots 1 and 0, giving 1, 3, 2,
// 0.
int CGridColumnManagerProfile::PlaceStoredColumns(CGridListCtrlEx& owner, CGridColumnConfig& config, int visibleCount,
                                                  std::vector<int>& order, std::vector<bool>& placed) {
  const int count = static_cast<int>(order.size());
  int next = count;
  for (int i = visibleCount - 1; i >= 0 && next > 0; --i) {
    const int subItem = config.GetIntSetting(IndexedKey(u"ColumnData_%d", i), 0);
    for (int nCol = 0; nCol < count; ++nCol) {
      // Skipping placed columns lets two columns with equal data each be matched once, and stops a
      // repeated stored entry from taking the same column twice.
      if (placed[static_cast<size_t>(nCol)] || owner.GetColumnData(nCol) != subItem ||
          owner.IsColumnAlwaysHidden(nCol)) {
        continue;
      }
      owner.GetColumnTrait(nCol)->visible = 1;
      LoadColumnConfiguration(i, nCol, owner, config);
      placed[static_cast<size_t>(nCol)] = true;
      order[static_cast<size_t>(--next)] = nCol;
      break;
    }
  }
  // Columns that must be visible but were not stored go to the left of the stored ones, before the
  // caller hides the rest.
  for (int nCol = count - 1; nCol >= 0 && next > 0; --nCol) {
    if (placed[static_cast<size_t>(nCol)] || !owner.IsColumnAlwaysVisible(nCol)) continue;
    owner.GetColumnTrait(nCol)->visible = 1;
    placed[static_cast<size_t>(nCol)] = true;
    order[static_cast<size_t>(--next)] = nCol;
  }
  return next;
}

void CGridColumnManagerProfile::LoadConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) {
  // Must run before any stored layout is applied, or the default would record a changed grid
  // instead of the one built.
  if (!m_pColumnConfig->HasDefaultConfig()) {
    SaveConfiguration(owner, m_pColumnConfig->GetDefaultConfig());
  }
  // Setting widths below can lead back to OnColumnResize. Without the flag that would save a
  // half-applied layout over the settings still being read.
  m_ApplyingConfiguration = 1;
  const int visibleCount = config.GetIntSetting(u"ColumnVisibleCount", 0);
  const int totalCount = config.GetIntSetting(u"ColumnTotalCount", 0);
  const int count = owner.GetColumnCount();
  // A layout of fewer columns than the grid has is ignored: the grid stays as built.
  if (count == 0 || count > totalCount) {
    m_ApplyingConfiguration = 0;
    return;
  }
  // One of more columns than the grid has, or that names more visible columns than it held,
  // is damaged: reading it would cost a lookup for every count it claims. The section is
  // rewritten with the default layout, which the grid then shows.
  if (totalCount > count || visibleCount < 0 || visibleCount > totalCount) {
    m_ApplyingConfiguration = 0;
    LOG(WARNING) << "column layout of " << count << " columns refused: it stores " << visibleCount << " visible of "
                 << totalCount << " columns";
    // The reset loads again through this method. The second flag stops endless recursion should
    // the default layout be refused too, and a config other than the active one is not reset.
    if (&config == m_pColumnConfig.get() && !m_ResettingRefusedLayout) {
      m_ResettingRefusedLayout = true;
      ResetColumnsDefault(owner);
      m_ResettingRefusedLayout = false;
    }
    return;
  }
  std::vector<int> order(static_cast<size_t>(count));
  // Taken before anything moves, so a hidden column can remember the position it had on screen.
  std::vector<int> current(static_cast<size_t>(count));
  owner.GetColumnOrderArray(current.data(), count);
  owner.SetRedraw(FALSE);
  std::vector<bool> placed(static_cast<size_t>(count), false);
  int next = PlaceStoredColumns(owner, config, visibleCount, order, placed);
  // If nothing was placed, next still equals count and the grid is left alone rather than having
  // every column hidden.
  if (next < count) {
    for (int nCol = count - 1; nCol >= 0 && next > 0; --nCol) {
      if (placed[static_cast<size_t>(nCol)]) continue;
      CGridColumnTrait* trait = owner.GetColumnTrait(nCol);
      const auto position = std::find(current.begin(), current.end(), nCol) - current.begin();
      trait->positionBeforeHide = static_cast<int>(position);
      // The width has to be read before it is set to 0 on the next line, or showing the column
      // again would have no width to return to.
      trait->widthBeforeHide = owner.GetColumnWidth(nCol);
      owner.SetColumnWidthUnchecked(nCol, 0);
      trait->visible = 0;
      placed[static_cast<size_t>(nCol)] = true;
      order[static_cast<size_t>(--next)] = nCol;
    }
    // By now next has reached 0 and each column fills exactly one slot, as the list view needs a
    // complete order.
    owner.SetColumnOrderArray(count, order.data());
  }
  m_ApplyingConfiguration = 0;
  owner.SetRedraw(TRUE);
  owner.Invalidate(TRUE);
  owner.UpdateWindow();
}

void CGridColumnManagerProfile::SaveConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config) {
  if (m_ApplyingConfiguration) return;
  // Clears old keys first: going from five visible columns to three would otherwise leave
  // ColumnData_3 and ColumnData_4 behind.
  config.RemoveCurrentConfig();
  const int count = owner.GetColumnCount();
  std::vector<int> order(static_cast<size_t>(count));
  if (count > 0 && !owner.GetColumnOrderArray(order.data(), count)) return;
  int stored = 0;
  // Walks the columns in display order and numbers the visible ones without gaps. For order 2, 0,
  // 1 with column 0 hidden, entry 0 describes column 2 and entry 1 column 1, with a visible count
  // of 2 and a total of 3.
  for (int nCol : order) {
    if (!owner.IsColumnVisible(nCol)) continue;
    config.SetIntSetting(IndexedKey(u"ColumnData_%d", stored), owner.GetColumnData(nCol));
    SaveColumnConfiguration(stored, nCol, owner, config);
    ++stored;
  }
  config.SetIntSetting(u"ColumnVisibleCount", stored);
  // The total includes hidden columns; loading compares it with the grid to detect a layout made
  // for another set of columns.
  config.SetIntSetting(u"ColumnTotalCount", count);
}
