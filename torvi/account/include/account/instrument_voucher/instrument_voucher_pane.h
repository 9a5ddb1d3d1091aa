// InstrumentVoucherPane: the form that raises an instrument voucher: the account, the action
// (deposit or withdrawal), whether it is approved at once, the stock, the number of shares
// and a remark. SUBMIT sends one creation request and stays disabled until its answer; the
// answer clears the form, and after a success the user is asked whether to raise another
// (No closes the pane). The labels are striped red for a withdrawal and blue for a deposit.
//
// Refused with a message, nothing sent: a share box that is empty, 0 or beyond the int range,
// and an account or stock code longer than its request field (a cut key names another
// record). A remark longer than its field is cut.
//
// The main frame makes it for command 32922; its run-time class allows creation by name too.
// UI thread; the mode's answer comes back through a posted task.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_PANE_H_

#include <string>
#include <vector>

#include "account/instrument_voucher/instrument_voucher_mode.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/rc_pane_dialog.h"

class InstrumentVoucherPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(InstrumentVoucherPane)

 public:
  enum : UINT {
    kTemplate = 11596,
    kAccountEdit = 11164,
    kActionCombo = 1241,
    kApproveCombo = 11173,
    kStockEdit = 11170,
    kShareEdit = 11175,
    kShareSpin = 11177,
    kRemarkEdit = 11171,
    kAccountNameLabel = 11186,
    kDateLabel = 11187,
    kSubmitButton = 11191,
    kCancelButton = 11188,
  };

  InstrumentVoucherPane();
  ~InstrumentVoucherPane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int lang) override;
  void ResetComboxContent();

  std::string GetAccountID() const;
  std::string GetSymbol() const;
  std::u16string GetRemark() const;
  std::string GetRequestBy() const;
  // The share box read into the share; 0 for a text that is not a number from 1 to INT_MAX.
  int GetSharedNumber();
  int GetVoucherType() const;
  int GetVoucherStatus() const;
  int GetVoucherSrc() const { return 1; }
  int GetVoucherFrom() const { return 0; }
  bool IsSubmitEnabled() const { return m_bSubmitEnabled; }

  // The mode's result: the form cleared, then after a success the question.
  void InstrumentVoucherCreateHandler(bool ok);

  InstrumentVoucherMode& GetModeForTesting() { return m_Mode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSumbitButtonClick();
  void OnCancelButtonClick();
  void OnUpdateButton(CCmdUI* pCmdUI);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnAccountEditChange();
  void OnCbnSelchangeComboAction();

  DECLARE_MESSAGE_MAP()

 private:
  // A refusal's message, nothing sent.
  void Refuse(UINT text);
  void ClearForm();

  InstrumentVoucherMode m_Mode;
  CSearchAccountEdit m_AccountEdit;
  CComboBox m_ActionCombo;
  CComboBox m_ApproveCombo;
  CSpinButtonCtrl m_ShareSpin;
  CEdit m_StockEdit;
  CEdit m_ShareEdit;
  CEdit m_RemarkEdit;
  int m_nShare = 0;
  bool m_bSubmitEnabled = true;
  // Deposit even and odd labels, withdrawal even and odd labels.
  CBrush m_Brushes[4];
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_PANE_H_
