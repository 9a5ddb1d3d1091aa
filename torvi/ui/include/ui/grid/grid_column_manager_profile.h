// CGridColumnManagerProfile: keeps a grid's visible columns, their order and widths under
// named profiles of the application profile, and offers "Reset Columns" and the profile
// switcher in the header menu. The layout as the pane built it is captured in memory the
// first time a layout is loaded. Saving is automatic: on focus loss, a resize, a column
// shown or hidden, and before a profile switch.
//
// Stored layouts are outside input: a layout that covers fewer columns than the grid has,
// or names more visible columns than it has in all, is ignored; entries that name no
// column, name one twice or carry a negative width are skipped.
//
// Made with new by the pane, owned by the grid from SetupColumnConfig on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_PROFILE_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_PROFILE_H_

#include <memory>
#include <vector>

#include "ui/grid/grid_column_manager.h"

class CGridColumnConfig;
class CGridColumnConfigProfiles;

class CGridColumnManagerProfile : public CGridColumnManager {
 public:
  // Keeps the layouts in the application profile under `viewName` ("list\CAuditTrailList").
  explicit CGridColumnManagerProfile(const CString& viewName);
  // Takes the store over.
  explicit CGridColumnManagerProfile(CGridColumnConfigProfiles* pConfig);
  CGridColumnManagerProfile(const CGridColumnManagerProfile&) = delete;
  CGridColumnManagerProfile& operator=(const CGridColumnManagerProfile&) = delete;
  ~CGridColumnManagerProfile() override;

  BOOL HasColumnsDefault(CGridListCtrlEx& owner, CString& title) override;
  void ResetColumnsDefault(CGridListCtrlEx& owner) override;
  CString HasColumnProfiles(CGridListCtrlEx& owner, CStringArray& profiles, CString& title) override;
  void SwichColumnProfile(CGridListCtrlEx& owner, const CString& profile) override;
  void OnColumnSetup(CGridListCtrlEx& owner) override;
  void OnOwnerKillFocus(CGridListCtrlEx& owner) override;
  void OnColumnResize(CGridListCtrlEx& owner) override;
  void OnColumnPick(CGridListCtrlEx& owner) override;

  virtual void AddColumnProfile(const CString& profile);
  virtual void DeleteColumnProfile(const CString& profile);
  virtual void LoadConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config);
  virtual void SaveConfiguration(CGridListCtrlEx& owner, CGridColumnConfig& config);

  CGridColumnConfigProfiles& GetConfig() { return *m_pColumnConfig; }

 protected:
  virtual void SaveColumnConfiguration(int nConfigCol, int nOwnerCol, CGridListCtrlEx& owner,
                                       CGridColumnConfig& config);
  virtual void LoadColumnConfiguration(int nConfigCol, int nOwnerCol, CGridListCtrlEx& owner,
                                       CGridColumnConfig& config);

  std::unique_ptr<CGridColumnConfigProfiles> m_pColumnConfig;
  int m_ApplyingConfiguration = 0;
  // Set while a refused layout is replaced by the one captured as built.
  bool m_ResettingRefusedLayout = false;

 private:
  // Places the stored columns from the right; answers the first position not filled.
  int PlaceStoredColumns(CGridListCtrlEx& owner, CGridColumnConfig& config, int visibleCount, std::vector<int>& order,
                         std::vector<bool>& placed);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_PROFILE_H_
