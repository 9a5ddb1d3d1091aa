// CCommClassSel (template 1110): the small modal pop-up in which an account executive picks
// the commission class of each login channel of an account. The opener lends it the
// account's channel rows and the classes offered, runs it, and after IDOK reads the classes
// picked by row (a second pick in a row replaces the first; an unchanged pick counts too).
// It sends nothing itself and can be dragged by any point. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMM_CLASS_SEL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMM_CLASS_SEL_H_

#include <map>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_torvi_list.h"

class CApiDataAccountCommissionclass;
class CApiDataCommissionclass;

class CCommClassSel : public CDialog {
  DECLARE_DYNAMIC(CCommClassSel)

 public:
  static constexpr UINT kTemplateId = 1110;
  static constexpr UINT kList = 1072;
  static constexpr UINT kTitle = 1185;
  static constexpr UINT kHeadingsText = 1305;
  static constexpr UINT kTitleText = 1306;
  static constexpr UINT kButtonsText = 1307;

  explicit CCommClassSel(CWnd* parent = nullptr);
  ~CCommClassSel() override;
  INT_PTR DoModal() override;

  // Borrowed; set before DoModal.
  CApiDataAccountCommissionclass* m_pChannels = nullptr;
  CApiDataCommissionclass* m_pClasses = nullptr;
  // Row to the class picked in it.
  std::map<int, CString> m_mapChosen;

  CGridTorviList& GetList() { return m_listChannels; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnClassChosen(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The children's texts and the headings in the UI language.
  void ApplyLanguage();

  CFont m_fontTitle;
  CFont m_fontList;
  CGridTorviList m_listChannels;
  CStatic m_staticTitle;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMM_CLASS_SEL_H_
