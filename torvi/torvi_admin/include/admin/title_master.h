// CTitleMaster: the staff titles and the rights each grants (template 30143). The upper list
// (30229) holds the titles with the names of their rights and ends in an empty row for a new
// title, added by typing its name there and clicking the add image; the delete image of a
// row deletes its title after a confirmation. The lower lists (30248 and 30252) show every
// right, split between them, as check boxes: clicking a title ticks its rights, and Apply
// stores the ticked set for it. Only a holder of rights 3 and 6 edits; anyone else sees the
// lists. UI thread; the answers are read on the API thread and applied on the UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_MASTER_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_MASTER_H_

#include <functional>
#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/monitoring/color_head_list.h"
#include "shared_controls/monitoring/grid_no_head_list.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
class CCmdUI;

// A right as the rights reply lists it.
struct ApiTitleSettingData {
  CString rights_id;
  CString name;
  CString desc;
};

// A title as the title reply lists it: its right IDs from the front, up to the first empty one.
struct ApiTitleMasterData {
  static constexpr int kRightSlots = 100;
  CString title_id;
  CString name;
  CString rights[kRightSlots];
};

class CTitleMaster : public CRCPaneDialog {
  DECLARE_SERIAL(CTitleMaster)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;

  enum : UINT {
    kTemplateId = 30143,
    kTitleList = 30229,
    kRightsCaption = 30269,
    kLeftRights = 30248,
    kRightRights = 30252,
    kApply = 30396,
  };

  CTitleMaster();
  ~CTitleMaster() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  // Where the requests go; the trading API by default.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

  // The rights, then the titles.
  void Load();
  // API thread: the answers, read into plain data handed to the UI thread through `out`.
  void OnRightsRsp(const Handle& handle, Closure* out);
  void OnTitlesRsp(const Handle& handle, Closure* out);
  void OnInsertRsp(const Handle& handle, Closure* out);
  void OnDeleteRsp(int request, const Handle& handle, Closure* out);
  void OnSettingsRsp(const Handle& handle, Closure* out);
  // UI thread.
  void ApplyRights(const std::vector<ApiTitleSettingData>& rights);
  void ApplyTitles(const std::vector<ApiTitleMasterData>& titles);

  // The right IDs of a comma-separated text as an ascending set without repeats, joined by ",".
  static CString NormaliseRightIds(const CString& ids);

  CColorHeadList& GetTitleList() { return m_TitleList; }
  CGridNoHeadList& GetRightsList(int side) { return side == 0 ? m_LeftRights : m_RightRights; }
  bool IsTicked(int side, int row) const;
  bool IsApplyEnabled() const { return m_bApplyEnabled; }
  int GetSelectedRow() const { return m_nSelectedRow; }
  const CString& GetSavedRightIds() const { return m_strSavedRightIds; }
  const std::map<int, CString>& GetPendingDeletions() const { return m_PendingDeletions; }
  bool CanEdit() const { return m_bCanEdit; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnClickTitleList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnApply();
  void OnUpdateApply(CCmdUI* pCmdUI);
  LRESULT OnDataFeedConnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void InitLists();
  void Send(const Handle& handle);
  void SetApplyEnabled(bool enabled);
  void SelectRow(int row);
  void RebuildTicks(const CString& rights_text);
  void ToggleRight(int side, int row, int wanted);
  CString TickedRightIds() const;
  // The right IDs of the rights named in a comma-separated text, in list order.
  CString RightIdsOfNames(const CString& names) const;
  CString RightNameOf(const CString& id) const;
  void AddTitle();
  void DeleteTitle(int row);
  void OnDeleteResult(int request, bool success);
  void OnInsertResult(const CString& title_id);
  void AppendEmptyRow();
  void FinishTitleColumns();

  CColorHeadList m_TitleList;
  CGridNoHeadList m_LeftRights;
  CGridNoHeadList m_RightRights;
  CFont m_PaneFont;
  std::vector<bool> m_Ticks[2];
  int m_nSelectedRow = -1;
  CString m_strRightsAtSelection;
  CString m_strSavedRightIds;
  bool m_bApplyEnabled = true;
  bool m_bCanEdit = false;
  int m_nRequest = 0;
  std::map<int, CString> m_PendingDeletions;
  Sender m_Sender;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_MASTER_H_
