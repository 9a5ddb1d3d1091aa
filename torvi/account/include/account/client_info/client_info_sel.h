// CClientInfoSel (template 1087): the modal pop-up in which an account executive picks the
// AE who handles an account. The opener sets the title and mode 0 and adds one row per AE
// ("user ID|user name"); after IDOK it reads the chosen row's texts. OK stays disabled until
// a row is chosen, and again after a click into the list's empty part. It can be dragged by
// any point and sends nothing itself. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_SEL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_SEL_H_

#include <vector>

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_torvi_list.h"

class CClientInfoSel : public CDialog {
  DECLARE_DYNAMIC(CClientInfoSel)

 public:
  static constexpr UINT kTemplateId = 1087;
  enum Control : UINT {
    kTitle = 1147,
    kList = 1071,
    kChosenId = 1150,
    kOk = 1141,
    kCancel = 1144,
    kUnusedCombo = 1281,
  };
  static constexpr UINT kHeadingsText = 1433;

  explicit CClientInfoSel(CWnd* parent = nullptr);
  ~CClientInfoSel() override;

  void SetTitle(LPCWSTR title) { m_strTitle = title; }
  void SetMode(const int& mode) { m_nMode = mode; }
  void AddRow(LPCWSTR row) { m_vecRows.emplace_back(row); }
  INT_PTR DoModal() override;

  const CString& GetChosenId() const { return m_strChosenId; }
  const CString& GetChosenName() const { return m_strChosenName; }
  const CString& GetChosenThird() const { return m_strChosenThird; }
  CGridTorviList& GetList() { return m_List; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnOkClicked() { EndDialog(IDOK); }
  void OnCancelClicked() { EndDialog(IDCANCEL); }
  LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void FillList();
  // The children's texts and the list's headings in the UI language.
  void ApplyLanguage();

  CGridTorviList m_List;
  CString m_strTitle;
  int m_nMode = 0;
  std::vector<CString> m_vecRows;
  CFont m_fontTitle;
  CString m_strChosenId;
  CString m_strChosenName;
  CString m_strChosenThird;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_SEL_H_
