// CFilterDlg: the column filter pop-up a list pane opens under a column heading (template
// 30149). In value mode it offers one check box per distinct value, in text mode one edit.
// When it loses the activation (a loss within 500 ms of the previous one is ignored) it hides
// itself and posts 31027 to the notify window: wParam -1 in value mode, the set of unticked
// values then readable; wParam the list's ID and lParam the address of the text, which the
// pop-up keeps, in text mode. The values are fixed when the window is created. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_FILTER_DLG_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_FILTER_DLG_H_

#include <memory>
#include <set>
#include <vector>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CFilterDlg : public CDialog {
  DECLARE_DYNAMIC(CFilterDlg)

 public:
  enum : UINT { kTemplateId = 30149, kEdit = 30284 };
  static constexpr UINT kResultMessage = WM_USER + 0x7533;
  static constexpr DWORD kDeactivationPause = 500;

  explicit CFilterDlg(CWnd* pParent = nullptr);
  ~CFilterDlg() override;

  BOOL Create(CWnd* pParent);
  void AddValue(const CString& value);
  void ClearSelection() { m_setUnchecked.clear(); }
  void SetListID(const int& id) { m_nListID = id; }
  void SetMode(int mode) { m_nMode = mode; }
  void ShowFilter(const CString& text);

  int GetListWidth() const { return m_nListWidth; }
  int GetListHeight() const { return m_nListHeight; }
  const std::vector<std::unique_ptr<CButton>>& GetChecks() const { return m_vecChecks; }

  HWND m_hNotifyWnd = nullptr;
  std::set<CString> m_setUnchecked;

 protected:
  BOOL OnInitDialog() override;
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  CEdit m_editText;
  int m_nMode = 0;
  CString m_strText;
  int m_nListID = 0;
  std::set<CString> m_setValues;
  std::vector<std::unique_ptr<CButton>> m_vecChecks;
  CFont m_fontList;
  int m_nListWidth = 30;
  int m_nListHeight = 5;
  DWORD m_dwLastDeactivate = 0;
  bool m_bDeactivatedBefore = false;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_FILTER_DLG_H_
