// CClientLimitSettingDlg (template 11794): the small modal dialog in which an account
// executive reads or changes a client's margin or credit limit per currency. The opener sets
// the mode (1 margin on FIO, 2 credit on FIO, 3 margin on EO, 4 credit on EO), the read-only
// flag and the amounts, and reads the amounts back after "Update". An amount that is not a
// number once its separators are gone keeps the dialog open with a message; an empty box is 0.
// It can be dragged by any point. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_LIMIT_SETTING_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_LIMIT_SETTING_DLG_H_

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CClientLimitSettingDlg : public CDialog {
  DECLARE_DYNAMIC(CClientLimitSettingDlg)

 public:
  static constexpr UINT kTemplateId = 11794;
  enum Control : UINT {
    kTitle = 11795,
    kTotalLabel = 11797,
    kTotalEdit = 11801,
    kHkdLabel = 11798,
    kHkdEdit = 11809,
    kCnyLabel = 11799,
    kCnyEdit = 11810,
    kUsdLabel = 11800,
    kUsdEdit = 11811,
  };

  explicit CClientLimitSettingDlg(CWnd* parent = nullptr);
  ~CClientLimitSettingDlg() override;

  void SetTotalLimit(double amount) { m_dTotal = amount; }
  void SetHkdLimit(double amount) { m_dHkd = amount; }
  void SetCnyLimit(double amount) { m_dCny = amount; }
  void SetUsdLimit(double amount) { m_dUsd = amount; }
  void SetAnchor(int x, int y) {
    m_ptAnchor.x = x;
    m_ptAnchor.y = y;
  }
  INT_PTR DoModal() override;

  int m_nMode = 0;
  int m_bReadOnly = 1;
  double m_dTotal = 0;
  double m_dHkd = 0;
  double m_dCny = 0;
  double m_dUsd = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  POINT m_ptAnchor{};
  CFont m_fontTitle;
};

// The amount a limit box holds without its separators; false when it holds no number (an
// empty box is 0).
bool ReadLimitAmount(const CString& text, double& amount);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_LIMIT_SETTING_DLG_H_
