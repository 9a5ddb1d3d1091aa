// CStaffSel: picks a team's leader among its members (dialog 30153), twelve to a page. The
// opener gives the team and the hierarchy's user directory, runs it modally and reads the
// chosen ID after IDOK; only the ID of a listed member is accepted, in its exact case. A
// captionless pop-up dragged by any free spot. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_STAFF_SEL_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_STAFF_SEL_H_

#include <vector>

#include "admin/teams_data.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/monitoring/color_head_list.h"

class CStaffSel : public CDialog {
  DECLARE_DYNAMIC(CStaffSel)

 public:
  enum : UINT {
    kTemplateId = 30153,
    kHeading = 30287,
    kPages = 30262,
    kList = 30231,
    kEdit = 30285,
    kOk = 30290,
    kCancel = 30291
  };
  static constexpr int kPerPage = 12;

  explicit CStaffSel(CWnd* pParent = nullptr);

  void SetTeam(const CString& team_id, const TeamUserDirectory* directory) {
    m_strTeamID = team_id;
    m_pDirectory = directory;
  }

  const std::vector<TeamUserRecord>& GetCandidates() const { return m_Candidates; }
  CColorHeadList& GetList() { return m_List; }

  CString m_strChosenID;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  LRESULT OnNcHitTest(CPoint point);
  void OnPageChanged();
  void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnOkButton() { OnOK(); }
  void OnCancelButton() { OnCancel(); }

  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(int page);

  const TeamUserDirectory* m_pDirectory = nullptr;
  CString m_strTeamID;
  std::vector<TeamUserRecord> m_Candidates;
  CColorHeadList m_List;
  CFont m_LabelFont;
};

// CTeamDuplicate: asks for the name of a new team (dialog 44376); OK only while a name is
// typed. The opener runs it modally and reads the name after IDOK. UI thread.
class CTeamDuplicate : public CDialog {
  DECLARE_DYNAMIC(CTeamDuplicate)

 public:
  enum : UINT { kTemplateId = 44376, kEdit = 44374, kPrompt = 44375 };
  static constexpr int kMaxName = 49;

  explicit CTeamDuplicate(CWnd* pParent = nullptr);

  CString m_strName;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnNameChanged();

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_STAFF_SEL_H_
